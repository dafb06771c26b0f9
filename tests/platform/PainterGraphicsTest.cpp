/*
 * Draws onto an in-memory Picture through its Graphics and checks single pixel colours, or the
 * bounding box and count of non-white pixels from InkOf. The shape tests are table driven. Each
 * ShapeCase holds a drawing lambda and expected pixels, and is run on a fresh 40 by 30 picture
 * with a red pen. Other tests check pen width rounding, stretching one picture into another, and
 * that text metrics match where the glyphs land. That includes wrapped and rotated strings.
 */
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include "platform/PictureInk.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

namespace {

using platform::Color;
using platform::Graphics;
using platform::Picture;
using test::InkOf;
using test::White;

constexpr Color Red = Color::RGB(255, 0, 0);

// Pixel positions and the colour expected there.
struct Expect {
    // Pixel coordinates, with the origin at the top left.
    int x, y;
    Color colour;
};

// name labels the generated test and is printed by PrintTo; draw runs against the picture's
// Graphics.
struct ShapeCase {
    const char* name;
    std::function<void(Graphics&)> draw;
    std::vector<Expect> pixels;
};

// Lets gtest print a case by its name, as it cannot print the std::function member.
void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.name;
}


class PainterGraphicsShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PainterGraphicsShapes, PaintExactlyTheirPixels)
{
    // A fresh picture for each case; pixels the shape must not touch are expected to stay White.
    Picture picture(40, 30);
    Graphics& g = picture.graphics();
    g.SetForeColor(Red);
    GetParam().draw(g);
    for (const Expect& e : GetParam().pixels)
        EXPECT_EQ(picture.Pixel(e.x, e.y), e.colour) << "at " << e.x << "," << e.y;
}

// Sizes give pixel counts from the corner: FillRect(2, 3, 5, 4) paints x 2 to 6 and y 3 to 6, so
// (7, 6) and (6, 7) stay white. DrawRect(5, 5, 20, 10) frames x 5 to 24 and y 5 to 14.
INSTANTIATE_TEST_SUITE_P(
    Primitives, PainterGraphicsShapes,
    ::testing::Values(
        ShapeCase{"FillRect",
                  [](Graphics& g) { g.FillRect(2, 3, 5, 4); },
                  {{2, 3, Red}, {6, 6, Red}, {1, 3, White}, {7, 6, White}, {6, 7, White}}},
        // Outlines stay inside the area their fill would cover.
        ShapeCase{"RectFramesInsideItsBounds",
                  [](Graphics& g) { g.DrawRect(5, 5, 20, 10); },
                  {{5, 5, Red}, {24, 14, Red}, {24, 5, Red}, {25, 14, White}, {24, 15, White}, {10, 10, White}}},
        ShapeCase{"ThickRectGrowsInwards",
                  [](Graphics& g) {
                      // A three pixel pen covers x and y 5 to 7 on the top left, so (7, 7) is red
                      // and (8, 8) white.
                      g.SetPenSize(3);
                      g.DrawRect(5, 5, 20, 10);
                  },
                  {{7, 7, Red}, {22, 12, Red}, {8, 8, White}, {4, 4, White}, {25, 15, White}}},
        ShapeCase{"Line",
                  [](Graphics& g) { g.DrawLine(2, 5, 17, 5); },
                  {{2, 5, Red}, {9, 5, Red}, {17, 5, Red}, {9, 4, White}, {9, 6, White}, {19, 5, White}}},
        ShapeCase{"FillOval",
                  [](Graphics& g) { g.FillOval(0, 0, 20, 20); },
                  {{10, 10, Red}, {0, 10, Red}, {0, 0, White}, {19, 19, White}}},
        ShapeCase{"OvalIsARing",
                  [](Graphics& g) { g.DrawOval(0, 0, 20, 20); },
                  {{0, 10, Red}, {10, 19, Red}, {10, 10, White}, {0, 0, White}}},
        ShapeCase{"FillRoundRect",
                  [](Graphics& g) { g.FillRoundRect(0, 0, 30, 20, 12, 12); },
                  {{15, 0, Red}, {0, 10, Red}, {15, 10, Red}, {0, 0, White}, {29, 19, White}}},
        ShapeCase{"RoundRectIsARing",
                  [](Graphics& g) { g.DrawRoundRect(0, 0, 30, 20, 12, 12); },
                  {{15, 0, Red}, {0, 10, Red}, {15, 10, White}, {0, 0, White}}},
        ShapeCase{"FillPolygon",
                  [](Graphics& g) { g.FillPolygon({0, 0, 20, 0, 0, 20}); },
                  {{3, 3, Red}, {15, 2, Red}, {15, 15, White}}},
        // The closing edge, from the last point back to the first, is drawn too.
        ShapeCase{"PolygonIsClosed",
                  [](Graphics& g) { g.DrawPolygon({5, 5, 25, 5, 25, 20, 5, 20}); },
                  {{15, 5, Red}, {25, 12, Red}, {15, 20, Red}, {5, 12, Red}, {15, 12, White}}}),
    [](const auto& info) { return std::string(info.param.name); });

// For a horizontal line, this counts the line's thickness.
int ColumnInk(const Picture& picture, int x)
{
    int n = 0;
    for (int y = 0; y < picture.Height(); ++y)
        n += picture.Pixel(x, y) != White;
    return n;
}

TEST(PainterGraphics, PenWidthIsWholeDeviceUnitsAndAtLeastOne)
{
    // Fractional sizes become whole pixels (2.4 gives 2), and any size below one, zero included,
    // draws one pixel.
    for (const auto& [size, thickness] : std::vector<std::pair<double, int>>{{3, 3}, {0.2, 1}, {0, 1}, {2.4, 2}}) {
        Picture picture(20, 20);
        Graphics& g = picture.graphics();
        g.SetPenSize(size);
        g.DrawLine(2, 10, 17, 10);
        EXPECT_EQ(ColumnInk(picture, 10), thickness) << "pen " << size;
        // PenSize reports the size as set, not the drawn width.
        EXPECT_EQ(g.PenSize(), size);
    }
}

TEST(PainterGraphics, ScalesAPictureIntoTheDestination)
{
    const Color a = Color::RGB(255, 0, 0), b = Color::RGB(0, 255, 0), c = Color::RGB(0, 0, 255),
                d = Color::RGB(0, 0, 0);
    Picture tiny(2, 2);
    Graphics& t = tiny.graphics();
    // Each colour fills one pixel of the 2 by 2 source.
    const std::pair<Color, std::pair<int, int>> quarters[] = {{a, {0, 0}}, {b, {1, 0}}, {c, {0, 1}}, {d, {1, 1}}};
    for (const auto& [colour, at] : quarters) {
        t.SetForeColor(colour);
        t.FillRect(at.first, at.second, 1, 1);
    }

    Picture picture(40, 30);
    // Stretching 2 by 2 into 20 by 10 makes each source pixel a 10 by 5 block. The red block spans
    // x 5 to 14 and y 5 to 9, and the black one spans x 15 to 24 and y 10 to 14.
    picture.graphics().DrawPicture(tiny, 5, 5, 20, 10);

    EXPECT_EQ(picture.Pixel(5, 5), a);
    EXPECT_EQ(picture.Pixel(14, 9), a);
    EXPECT_EQ(picture.Pixel(15, 5), b);
    EXPECT_EQ(picture.Pixel(24, 9), b);
    EXPECT_EQ(picture.Pixel(5, 10), c);
    EXPECT_EQ(picture.Pixel(14, 14), c);
    EXPECT_EQ(picture.Pixel(24, 14), d);
    const auto ink = InkOf(picture);
    // The black quarter counts as ink, since ink is any pixel that is not white, so all 200 pixels
    // count.
    EXPECT_EQ(ink.count, 20 * 10);
    EXPECT_EQ(ink.left, 5);
    EXPECT_EQ(ink.top, 5);
    EXPECT_EQ(ink.right, 24);
    EXPECT_EQ(ink.bottom, 14);
}

class PainterGraphicsText : public ::testing::Test {
protected:
    // picture must be declared before g, because members are initialised in order and g binds to
    // picture's Graphics.
    Picture picture{160, 80};
    Graphics& g = picture.graphics();
};

TEST_F(PainterGraphicsText, StringSitsOnItsBaseline)
{
    g.SetTextSize(12);
    const double x = 10, y = 40;
    g.DrawString("Pilar", x, y);

    const auto ink = InkOf(picture);
    ASSERT_GT(ink.count, 0);
    // Descent is the part of the line height below the baseline.
    const double descent = g.TextHeight() - g.TextAscent();
    EXPECT_GE(ink.left, x - 1);
    EXPECT_LE(ink.right, x + g.StringWidth("Pilar") + 1);
    EXPECT_GE(ink.top, y - g.TextAscent() - 1);
    // Ink must start above half the ascent, which shows y is the baseline rather than the top of
    // the text.
    EXPECT_LT(ink.top, y - g.TextAscent() / 2); // the capital reaches well above the baseline
    EXPECT_LE(ink.bottom, y + descent);
}

TEST_F(PainterGraphicsText, WrappedStringTakesTheHeightItReports)
{
    g.SetTextSize(10);
    const std::string text = "one two three";
    // The wrap width fits "three" with a pixel to spare, and the test expects three lines, one
    // word on each.
    const double wrap = g.StringWidth("three") + 1;
    const double lineHeight = g.TextHeight();
    EXPECT_DOUBLE_EQ(g.StringHeight(text, wrap), 3 * lineHeight);
    // A wrap width of 0 keeps the whole text on one line.
    EXPECT_DOUBLE_EQ(g.StringHeight(text, 0), lineHeight);

    const double y = 15;
    g.DrawString(text, 5, y, wrap);
    const auto ink = InkOf(picture);
    EXPECT_LE(ink.right, 5 + wrap);
    // y is the first baseline, so ink below the third line's top shows the third line was drawn.
    EXPECT_GT(ink.bottom, y + 2 * lineHeight - g.TextAscent());
}

TEST_F(PainterGraphicsText, SizeScalesTheMetricsAndZeroIsTheDefault)
{
    // Size 0 stands for the default size, which still has a positive line height.
    EXPECT_EQ(g.TextSize(), 0);
    EXPECT_GT(g.TextHeight(), 0);
    g.SetTextSize(12);
    const double width12 = g.StringWidth("Pilarix");
    g.SetTextSize(24);
    const double width24 = g.StringWidth("Pilarix");
    // Doubling the size should roughly double the width, within 0.2 of the ratio.
    EXPECT_NEAR(width24 / width12, 2.0, 0.2);
    EXPECT_GT(g.TextAscent(), 0);
    EXPECT_GT(g.TextHeight(), g.TextAscent());
}

TEST_F(PainterGraphicsText, RotatedStringTurnsClockwiseAboutItsCentre)
{
    g.SetTextSize(12);
    const std::string text = "Pilarix";
    const double width = g.StringWidth(text);
    const double ascent = g.TextAscent(), descent = g.TextHeight() - ascent;
    const double x = 80, y = 40;
    // A quarter turn about (x, y): the text should span y - width / 2 to y + width / 2, with its
    // ascent towards +x and its descent towards -x.
    g.DrawRotatedString(text, x, y, std::numbers::pi / 2);

    // A quarter turn: the text runs downwards and its top faces +x.
    const auto ink = InkOf(picture);
    ASSERT_GT(ink.count, 0);
    EXPECT_GE(ink.top, y - width / 2 - 1);
    EXPECT_LE(ink.bottom, y + width / 2 + 1);
    // Covering at least 70% of the width vertically shows the text was turned, not drawn flat.
    EXPECT_GT(ink.bottom - ink.top, width * 0.7);
    EXPECT_GE(ink.left, x - descent - 1);
    EXPECT_LE(ink.right, x + ascent + 1);
    EXPECT_GT(ink.right, x + ascent / 2);
}

TEST(PainterGraphics, StopIconFillsItsSquare)
{
    Picture picture(48, 48);
    // The icon must stay in the 32 by 32 square from (8, 4) to (39, 35) and ink more than a
    // quarter of it.
    picture.graphics().DrawStopIcon(8, 4);
    const auto ink = InkOf(picture);
    ASSERT_GT(ink.count, 32 * 32 / 4);
    EXPECT_GE(ink.left, 8);
    EXPECT_GE(ink.top, 4);
    EXPECT_LE(ink.right, 8 + 31);
    EXPECT_LE(ink.bottom, 4 + 31);
}

} // namespace
