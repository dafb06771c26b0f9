/*
 * Encodes bytes as standard Base64 with '=' padding, optionally split into lines of lineLength
 * characters separated by newlines.
 */
#include "platform/Base64.h"

namespace platform {

std::string EncodeBase64(std::string_view bytes, std::size_t lineLength)
{
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string flat;
    flat.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8
                           | static_cast<unsigned char>(bytes[i + 2]);
        flat += alphabet[v >> 18 & 63];
        flat += alphabet[v >> 12 & 63];
        flat += alphabet[v >> 6 & 63];
        flat += alphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // One or two bytes are left over, and zeros fill the missing bytes; one byte gives two
    // characters and "==", two bytes give three characters and "=".
    if (rest > 0) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2)
            v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        flat += alphabet[v >> 18 & 63];
        flat += alphabet[v >> 12 & 63];
        flat += rest == 2 ? alphabet[v >> 6 & 63] : '=';
        flat += '=';
    }
    // A zero lineLength, or output that fits on one line, comes back unbroken; no newline follows
    // the last line.
    if (lineLength == 0 || flat.size() <= lineLength)
        return flat;

    std::string lines;
    lines.reserve(flat.size() + flat.size() / lineLength);
    for (std::size_t start = 0; start < flat.size(); start += lineLength) {
        if (start > 0)
            lines += '\n';
        lines.append(flat, start, lineLength);
    }
    return lines;
}

} // namespace platform
