#pragma once
// Line breaking shared by every drawing context, so that the height a
// context reports for a text is the height it draws, and the recording
// context of the tests breaks lines exactly where a real one would.
#include <string>
#include <vector>

namespace platform {

// The lines text is drawn on: a new line at every line end ("\n", "\r\n" or
// "\r"), and with a positive wrapWidth also between words, greedily, so that
// no line is wider than wrapWidth. A word wider than wrapWidth gets a line of
// its own rather than being cut. No text, no lines.
template <class MeasureWidth>
std::vector<std::string> WrapLines(const std::string& text, double wrapWidth, MeasureWidth width)
{
    std::vector<std::string> lines;
    if (text.empty())
        return lines;

    std::vector<std::string> paragraphs(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            paragraphs.emplace_back();
        } else {
            paragraphs.back() += c;
        }
    }

    for (const std::string& paragraph : paragraphs) {
        if (wrapWidth <= 0) {
            lines.push_back(paragraph);
            continue;
        }
        std::string line;
        bool lineHasWord = false;
        std::size_t start = 0;
        while (start <= paragraph.size()) {
            std::size_t end = paragraph.find(' ', start);
            if (end == std::string::npos)
                end = paragraph.size();
            const std::string word = paragraph.substr(start, end - start);
            const std::string candidate = lineHasWord ? line + ' ' + word : word;
            if (!lineHasWord || width(candidate) <= wrapWidth) {
                line = candidate;
            } else {
                lines.push_back(line);
                line = word;
            }
            lineHasWord = true;
            start = end + 1;
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace platform
