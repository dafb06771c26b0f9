/*
 * Tests RecordingGraphics, a Graphics that paints nothing and writes one text line per primitive
 * instead. The tests also cover the fixed text metrics it reports and the shared line breaker
 * platform::WrapLines. Each parameterised suite pairs an input, a drawing lambda or a text, with
 * its expected log line or measure. The PrintTo overloads and Shown keep the parameters' printed
 * names readable.
 */
#include "platform/RecordingGraphics.h"

#include "platform/Picture.h"
#include "platform/TextWrap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <numbers>

namespace {

using platform::Color;
using platform::Graphics;
using platform::RecordingGraphics;

// Test names shown by ctest stay on one line and plain ASCII.
std::string Shown(const std::string& text)
{
    // Newline and carriage return become \n and \r; every other control byte, and each byte from
    // 0x7f up, becomes \xNN, so "é", two bytes in UTF-8, shows as two escapes. Quotes and
    // backslashes are left as they are.
    std::string s = "\"";
    for (unsigned char c : text) {
        if (c == '\n')
            s += "\\n";
        else if (c == '\r')
            s += "\\r";
        else if (c < 0x20 || c >= 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            s += hex;
        } else
            s += static_cast<char>(c);
    }
    return s + "\"";
}

struct LogCase {
    const char* name;
    std::function<void(Graphics&)> draw;
    const char* expected;
};

void PrintTo(const LogCase& c, std::ostream* os)
{
    *os << c.name;
}


class RecordingGraphicsLog : public ::testing::TestWithParam<LogCase> {};

TEST_P(RecordingGraphicsLog, WritesOneLinePerPrimitive)
{
    RecordingGraphics g;
    GetParam().draw(g);
    // Setters log nothing; their state shows only in the line of the next primitive, so each case
    // yields exactly one line.
    ASSERT_EQ(g.Log().size(), 1u);
    EXPECT_EQ(g.Log()[0], GetParam().expected);
}

// A fresh RecordingGraphics logs black, pen 1 and font "default" at size 12. Strings are quoted
// with quote, backslash and newline escaped so that an entry stays on one line. Numbers print
// without trailing zeros: 10.5 as 10.5 and 10 as 10.
INSTANTIATE_TEST_SUITE_P(
    Primitives, RecordingGraphicsLog,
    ::testing::Values(
        LogCase{"Line",
                [](Graphics& g) {
                    g.SetForeColor(Color::RGB(255, 0, 0));
                    g.SetPenSize(2);
                    g.DrawLine(10, 10, 50, 10.5);
                },
                "line 10,10 -> 50,10.5 colour 255,0,0 pen 2"},
        LogCase{"Rect", [](Graphics& g) { g.DrawRect(0, 0, 20, 10); }, "rect 0,0 20x10 colour 0,0,0 pen 1"},
        LogCase{"FillRect", [](Graphics& g) { g.FillRect(-5, 0, 20, 10); }, "fillrect -5,0 20x10 colour 0,0,0"},
        LogCase{"RoundRect", [](Graphics& g) { g.DrawRoundRect(1, 2, 30, 20, 8, 6); },
                "roundrect 1,2 30x20 corner 8x6 colour 0,0,0 pen 1"},
        LogCase{"FillRoundRect", [](Graphics& g) { g.FillRoundRect(1, 2, 30, 20, 8, 6); },
                "fillroundrect 1,2 30x20 corner 8x6 colour 0,0,0"},
        LogCase{"Oval", [](Graphics& g) { g.DrawOval(0, 0, 7, 7); }, "oval 0,0 7x7 colour 0,0,0 pen 1"},
        LogCase{"FillOval",
                [](Graphics& g) {
                    g.SetForeColor(Color::RGB(0, 128, 0));
                    g.FillOval(0, 0, 7, 7);
                },
                "filloval 0,0 7x7 colour 0,128,0"},
        LogCase{"Polygon", [](Graphics& g) { g.DrawPolygon({0, 0, 10, 0, 10, 10}); },
                "polygon 0,0 10,0 10,10 colour 0,0,0 pen 1"},
        LogCase{"FillPolygon", [](Graphics& g) { g.FillPolygon({0, 0, 10, 0, 10, 10}); },
                "fillpolygon 0,0 10,0 10,10 colour 0,0,0"},
        LogCase{"Picture", 
                [](Graphics& g) {
                    const platform::Picture logo(103, 135);
                    // A picture is logged by its own pixel size, 103x135, then by the size it is
                    // drawn at, here half of it.
                    g.DrawPicture(logo, 0, 0, 51.5, 67.5);
                },
                "picture 103x135 at 0,0 size 51.5x67.5"},
        LogCase{"PlainString", [](Graphics& g) { g.DrawString("text", 10, 20); },
                "string \"text\" at 10,20 font default size 12 colour 0,0,0"},
        LogCase{"StyledWrappedString",
                [](Graphics& g) {
                    g.SetTextFont("DejaVu Sans");
                    g.SetTextSize(9);
                    g.SetBold(true);
                    g.SetUnderline(true);
                    g.SetForeColor(Color::RGB(0, 0, 255));
                    // The fourth argument is the wrap width, logged as "wrap 100" before the font.
                    g.DrawString("a b", 10, 20, 100);
                },
                "string \"a b\" at 10,20 wrap 100 font DejaVu Sans size 9 bold underline colour 0,0,255"},
        LogCase{"StringStaysOnOneLine", [](Graphics& g) { g.DrawString("say \"hi\"\nbye\\", 0, 0); },
                "string \"say \\\"hi\\\"\\nbye\\\\\" at 0,0 font default size 12 colour 0,0,0"},
        LogCase{"RotatedString",
                [](Graphics& g) {
                    g.SetItalic(true);
                    // An angle of pi/2 is printed to six significant digits, 1.5708.
                    g.DrawRotatedString("N", 5, 6, std::numbers::pi / 2);
                },
                "rotated \"N\" at 5,6 angle 1.5708 font default size 12 italic colour 0,0,0"},
        LogCase{"StopIcon", [](Graphics& g) { g.DrawStopIcon(0, 0); }, "stopicon at 0,0"},
        LogCase{"NextPage", [](Graphics& g) { g.NextPage(); }, "nextpage"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordingGraphics, KeepsStateAcrossClear)
{
    RecordingGraphics g;
    g.SetForeColor(Color::RGB(1, 2, 3));
    g.SetPenSize(4);
    g.DrawLine(0, 0, 1, 1);
    // Clear empties the log but keeps colour 1,2,3 and pen 4 for the next line.
    g.Clear();
    EXPECT_TRUE(g.Log().empty());
    g.DrawRect(0, 0, 1, 1);
    EXPECT_EQ(g.Log(), std::vector<std::string>{"rect 0,0 1x1 colour 1,2,3 pen 4"});
}

TEST(RecordingGraphics, SizeAndPageRange)
{
    RecordingGraphics page;
    // An unsized RecordingGraphics is 612 by 792, with pages 0 to 0 until SetPageRange is called.
    EXPECT_EQ(page.Width(), 612);
    EXPECT_EQ(page.Height(), 792);
    EXPECT_EQ(page.FirstPage(), 0);
    EXPECT_EQ(page.LastPage(), 0);
    page.SetPageRange(2, 5);
    EXPECT_EQ(page.FirstPage(), 2);
    EXPECT_EQ(page.LastPage(), 5);

    RecordingGraphics canvas(300, 200);
    EXPECT_EQ(canvas.Width(), 300);
    EXPECT_EQ(canvas.Height(), 200);
}

struct MetricsCase {
    const char* text;
    double size;
    double width;
    double ascent;
    double lineHeight;
};

void PrintTo(const MetricsCase& c, std::ostream* os)
{
    *os << Shown(c.text) << " size " << c.size;
}

class RecordingGraphicsMetrics : public ::testing::TestWithParam<MetricsCase> {};

// Width is 0.6 of the size per character, ascent 0.8 and line height 1.2: at size 10, "abc" is 3 ×
// 6 = 18, with 8 and 12.
TEST_P(RecordingGraphicsMetrics, AreFixedFractionsOfTheSize)
{
    const MetricsCase& c = GetParam();
    RecordingGraphics g;
    g.SetTextSize(c.size);
    EXPECT_DOUBLE_EQ(g.StringWidth(c.text), c.width);
    EXPECT_DOUBLE_EQ(g.TextAscent(), c.ascent);
    EXPECT_DOUBLE_EQ(g.TextHeight(), c.lineHeight);
}

// Size 0 measures as 12: 3 × 7.2 = 21.6, 9.6 and 14.4. The last case has three characters spread
// over more bytes, and it measures 18 like "abc".
INSTANTIATE_TEST_SUITE_P(Sizes, RecordingGraphicsMetrics,
                         ::testing::Values(MetricsCase{"abc", 10, 18, 8, 12},
                                           MetricsCase{"", 10, 0, 8, 12},
                                           // Size 0 stands for the system's size.
                                           MetricsCase{"abc", 0, 21.6, 9.6, 14.4},
                                           // Characters, not bytes.
                                           MetricsCase{"é°→", 10, 18, 8, 12}));

struct HeightCase {
    const char* text;
    double wrapWidth;
    double height; // at size 10: 6 per character, 12 per line
};

void PrintTo(const HeightCase& c, std::ostream* os)
{
    *os << Shown(c.text) << " wrap " << c.wrapWidth;
}

class RecordingGraphicsStringHeight : public ::testing::TestWithParam<HeightCase> {};

// With a wrap width of 0, the text breaks only at its own line ends.
TEST_P(RecordingGraphicsStringHeight, CountsWrappedLines)
{
    RecordingGraphics g;
    g.SetTextSize(10);
    EXPECT_DOUBLE_EQ(g.StringHeight(GetParam().text, GetParam().wrapWidth), GetParam().height);
}

// "\r\n" and a lone "\r" each end a line, so "a\r\nb\rc" is 3 lines, or 36. At width 42, "one two"
// is 7 × 6 = 42 and fits exactly, leaving "three" on a second line; at 41.9 each word takes its
// own line. A word wider than the width, "unbreakable", is never split. "ab cd" at 12 breaks into
// two lines, and "ef" adds a third.
INSTANTIATE_TEST_SUITE_P(Texts, RecordingGraphicsStringHeight,
                         ::testing::Values(HeightCase{"", 0, 0},
                                           HeightCase{"one line", 0, 12},
                                           HeightCase{"a\nb", 0, 24},
                                           HeightCase{"a\r\nb\rc", 0, 36},
                                           HeightCase{"one two three", 1000, 12},
                                           HeightCase{"one two three", 42, 24},   // "one two" just fits
                                           HeightCase{"one two three", 41.9, 36}, // it does not
                                           HeightCase{"unbreakable", 6, 12},
                                           HeightCase{"ab cd\nef", 12, 36}));

struct WrapCase {
    const char* text;
    double wrapWidth; // one unit per character
    std::vector<std::string> lines;
};

void PrintTo(const WrapCase& c, std::ostream* os)
{
    *os << Shown(c.text) << " wrap " << c.wrapWidth;
}

class GraphicsWrapLines : public ::testing::TestWithParam<WrapCase> {};

TEST_P(GraphicsWrapLines, BreaksBetweenWordsAndAtLineEnds)
{
    const auto lines = platform::WrapLines(GetParam().text, GetParam().wrapWidth,
                                           [](const std::string& s) { return static_cast<double>(s.size()); });
    EXPECT_EQ(lines, GetParam().lines);
}

// Width is measured in bytes here. At 7, "one two" fits exactly; at 3, each word takes its own
// line. Two newlines in a row keep an empty line between them, and a line already within the width
// is left as typed.
INSTANTIATE_TEST_SUITE_P(
    Texts, GraphicsWrapLines,
    ::testing::Values(WrapCase{"one two three", 0, {"one two three"}},
                      WrapCase{"one two three", 7, {"one two", "three"}},
                      WrapCase{"one two three", 3, {"one", "two", "three"}},
                      WrapCase{"a\n\nb", 0, {"a", "", "b"}},
                      WrapCase{"a b\nc d", 3, {"a b", "c d"}},
                      // Spaces inside a line are kept as they were typed.
                      WrapCase{"a  b", 10, {"a  b"}}));

} // namespace
