// Vector shapes drawn into pictures and the recording context: text, figure
// and picture shapes, pictures of 72 per inch, transparent pictures.
#include "platform/FigureShape.h"
#include "platform/Graphics.h"
#include "platform/PageSetup.h"
#include "platform/Picture.h"
#include "platform/PictureShape.h"
#include "platform/PrintJob.h"
#include "platform/RecordingGraphics.h"
#include "platform/TestHooks.h"
#include "platform/TextShape.h"

#include "platform/PictureInk.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using platform::Color;
using platform::Picture;
using test::InkOf;
using test::White;

// Colours the pixel checks compare against; White comes from the test hooks and is the background
// of a new picture, as the checks on untouched pixels expect.
constexpr Color Black = Color::RGB(0, 0, 0);
constexpr Color Red = Color::RGB(255, 0, 0);
constexpr Color Blue = Color::RGB(0, 0, 255);

// Requires the same size and every pixel exactly equal, with no tolerance, so a shape must render
// bit for bit like the direct call it is compared with.
bool SamePixels(const Picture& a, const Picture& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                return false;
    return true;
}

// Builds a black text shape of the given text and size; position, rotation, font, style and
// opacity stay at the TextShape defaults.
platform::TextShape Texte(const std::string& text, double size)
{
    platform::TextShape s;
    s.Text = text;
    s.TextSize = size;
    s.FillColor = Black;
    return s;
}

TEST(Shapes, APictureHas72PixelsPerInchSoAPointOfTextIsAPixel)
{
    Picture picture(50, 50);
    platform::Graphics& g = picture.graphics();
    EXPECT_EQ(g.Resolution(), 72);
    g.SetTextSize(20);
    // A line of 20-point text is a little over 20 pixels, not 4/3 of it.
    EXPECT_GT(g.TextHeight(), 20);
    // A bound of 26 rules out a 96-per-inch reading, where 20 points would be 20 × 4/3 ≈ 26.7
    // pixels.
    EXPECT_LT(g.TextHeight(), 26);
    // PNG round trip keeps it.
    const auto copy = Picture::FromPNG(picture.ToPNG());
    // FromPNG answers null on a bad image; ASSERT stops here before the null would be
    // dereferenced.
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->graphics().Resolution(), 72);
}

TEST(Shapes, APrinterPageHasItsOwnResolution)
{
    // Resetting before and after keeps an unused answer from reaching another test.
    platform::TestHooks::Reset();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    platform::PageSetup setup;
    // The job's graphics then reports the 144 given here instead of the 72 a picture has; the job
    // writes into the temporary folder.
    platform::TestHooks::AnswerNextPrint(
        platform::TestHooks::PrintAnswer{144, 1, 1, dir.filePath("job.pdf").toStdString()});
    {
        // The inner scope ends the job before the hooks are reset and before the temporary folder
        // is removed.
        auto job = platform::PrintJob::Open(setup);
        ASSERT_NE(job, nullptr);
        EXPECT_EQ(job->graphics().Resolution(), 144);
    }
    platform::TestHooks::Reset();
}

TEST(Shapes, ATextShapeDrawsAsTheTurnedStringOfItsSizeAndLeavesTheContextAlone)
{
    // Three angles: none, 30 degrees, and a quarter turn the other way.
    for (double angle : {0.0, std::numbers::pi / 6, -std::numbers::pi / 2}) {
        Picture parShape(120, 120);
        Picture parTexte(120, 120);
        platform::Graphics& g = parShape.graphics();
        // The context gets a font, size, colour and bold that differ from the shape's, so any
        // shape setting left behind in the context shows in the checks below.
        g.SetTextFont("Serif");
        g.SetTextSize(7);
        g.SetForeColor(Blue);
        g.SetBold(true);
        platform::TextShape s = Texte("Pilarix", 18);
        s.Rotation = angle;
        s.X = 20;
        s.Y = 30;
        // The offset is added to the position.
        g.DrawShape(s, 40, 30);
        EXPECT_EQ(g.TextFont(), "Serif");
        EXPECT_EQ(g.TextSize(), 7);
        EXPECT_EQ(g.ForeColor(), Blue);
        EXPECT_TRUE(g.Bold());

        // Reference drawn directly with the shape's size and fill colour on a second picture of
        // the same size.
        platform::Graphics& t = parTexte.graphics();
        t.SetTextSize(18);
        t.SetForeColor(Black);
        t.DrawRotatedString("Pilarix", 60, 60, angle);
        // Without ink in the picture, two blank pictures would also compare equal.
        EXPECT_GT(InkOf(parShape).count, 0);
        EXPECT_TRUE(SamePixels(parShape, parTexte)) << angle;
    }
}

TEST(Shapes, ATextShapeShowsAsOpaqueAsItsFill)
{
    Picture picture(80, 40);
    platform::TextShape s = Texte("MMMM", 30);
    s.FillColor = Red;
    s.X = 40;
    s.Y = 30;
    // Opacity 0 must leave the white picture untouched.
    s.FillOpacity = 0;
    picture.graphics().DrawShape(s, 0, 0);
    EXPECT_EQ(InkOf(picture).count, 0);

    // Half opaque over white: no pixel is full red.
    s.FillOpacity = 50;
    picture.graphics().DrawShape(s, 0, 0);
    const auto ink = InkOf(picture);
    ASSERT_GT(ink.count, 0);
    // Every pixel in the bounding box of the ink is checked, not only the inked ones.
    for (int y = ink.top; y <= ink.bottom; ++y)
        for (int x = ink.left; x <= ink.right; ++x)
            EXPECT_NE(picture.Pixel(x, y), Red);
}

TEST(Shapes, AFigureIsFilledAndBorderedAndTheContextKeepsItsPen)
{
    Picture picture(40, 40);
    platform::Graphics& g = picture.graphics();
    g.SetForeColor(Blue);
    g.SetPenSize(3);
    platform::FigureShape f;
    f.AddLine(10, 10, 30, 10);
    f.AddLine(30, 10, 30, 30);
    f.AddLine(30, 30, 10, 30);
    f.AddLine(10, 30, 10, 10);
    f.FillColor = Red;
    f.BorderColor = Black;
    // Offset 2,0 moves the square from x 10..30 to x 12..32, with y still 10..30.
    g.DrawShape(f, 2, 0);
    // 22,20 is inside and takes the fill; 22,10 is on the top edge and takes the border; 11 is
    // left of the moved edge at 12, and 35 is right of the edge at 32.
    EXPECT_EQ(picture.Pixel(22, 20), Red);
    EXPECT_EQ(picture.Pixel(22, 10), Black);
    EXPECT_EQ(picture.Pixel(11, 20), White); // moved by the offset
    EXPECT_EQ(picture.Pixel(35, 20), White);
    EXPECT_EQ(g.ForeColor(), Blue);
    EXPECT_EQ(g.PenSize(), 3);
    // Corners lists the start point of each line as x,y pairs, without the drawing offset.
    EXPECT_EQ(f.Corners(), (std::vector<double>{10, 10, 30, 10, 30, 30, 10, 30}));
}

TEST(Shapes, APictureShapeIsCentredOnItsPosition)
{
    auto image = std::make_shared<Picture>(10, 6);
    image->graphics().SetForeColor(Red);
    image->graphics().FillRect(0, 0, 10, 6);
    Picture picture(100, 80);
    platform::PictureShape p(image);
    p.X = 20;
    p.Y = 10;
    picture.graphics().DrawShape(p, 30, 30);
    const auto ink = InkOf(picture);
    // Position 20,10 plus offset 30,30 gives centre 50,40; the 10 by 6 image spans x 45..54 and y
    // 37..42, 60 pixels in all.
    EXPECT_EQ(ink.count, 60);
    EXPECT_EQ(ink.left, 45);
    EXPECT_EQ(ink.top, 37);
    EXPECT_EQ(ink.right, 54);
    EXPECT_EQ(ink.bottom, 42);
}

TEST(Shapes, ATransparentPictureShowsOnlyWhatWasDrawnOnIt)
{
    // Transparent answers null for a zero or negative size, as checked at the end.
    auto calque = Picture::Transparent(20, 20);
    ASSERT_NE(calque, nullptr);
    // White too shows: white is not the transparent colour.
    calque->graphics().SetForeColor(White);
    calque->graphics().FillRect(5, 5, 4, 4);
    Picture fond(20, 20);
    fond.graphics().SetForeColor(Black);
    fond.graphics().FillRect(0, 0, 20, 20);
    fond.graphics().DrawPicture(*calque, 0, 0, 20, 20);
    // Counting ink against black: only the 4 × 4 white square at 5,5 differs, 16 pixels, so the
    // rest of the layer hid nothing.
    const auto ink = InkOf(fond, Black);
    EXPECT_EQ(ink.count, 16);
    EXPECT_EQ(fond.Pixel(6, 6), White);
    EXPECT_EQ(fond.Pixel(15, 15), Black);

    EXPECT_EQ(Picture::Transparent(0, 10), nullptr);
    EXPECT_EQ(Picture::Transparent(10, -1), nullptr);
}

TEST(Shapes, TheRecordingContextLogsShapesAndTheirOffsets)
{
    platform::RecordingGraphics g;
    // The quotes in the text appear backslash-escaped in the log.
    platform::TextShape s = Texte("P1 \"a\"", 12.5);
    s.TextFont = "Helvetica";
    s.Bold = true;
    s.Underline = true;
    s.Rotation = 0.5;
    s.X = 10;
    s.Y = 20;
    g.DrawShape(s, 1, 2);
    platform::FigureShape f;
    f.AddLine(0, 0, 4, 0);
    f.AddLine(4, 0, 4, 3);
    f.AddLine(4, 3, 0, 0);
    f.FillColor = Red;
    f.BorderColor = Blue;
    g.DrawShape(f, 5, 6);
    platform::PictureShape p(std::make_shared<Picture>(8, 4));
    p.X = 3;
    p.Y = 2;
    g.DrawShape(p, 7, 8);
    // Colours log as r,g,b; opacity 100 is the default, since Texte leaves it unset; the figure
    // logs the start of each line and the picture its size and position.
    EXPECT_EQ(g.Log(), (std::vector<std::string>{
                           "textshape \"P1 \\\"a\\\"\" at 10,20 offset 1,2 angle 0.5 font Helvetica size 12.5 bold "
                           "underline colour 0,0,0 opacity 100",
                           "figure 0,0 4,0 4,3 offset 5,6 fill 255,0,0 border 0,0,255",
                           "pictureshape 8x4 at 3,2 offset 7,8",
                       }));
    // A recording context starts at 72 per inch and keeps the resolution it is given.
    EXPECT_EQ(g.Resolution(), 72);
    g.SetResolution(600);
    EXPECT_EQ(g.Resolution(), 600);
}

} // namespace
