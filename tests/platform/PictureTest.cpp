/*
 * Checks platform::Picture from end to end. A new picture has its given size and is all white. Its
 * graphics context is one lasting object that keeps painting after pixels are read back. Reads
 * outside the picture throw, and a PNG round trip keeps every pixel. test::InkOf tells whether
 * anything was painted by counting the pixels that differ from white.
 */
#include "platform/Picture.h"

#include "platform/Graphics.h"
#include "platform/PictureInk.h"
#include "platform/RuntimeErrors.h"

#include <gtest/gtest.h>

namespace {

using platform::Color;
using platform::Picture;
using test::White;

TEST(Picture, StartsWhiteWithItsSize)
{
    Picture picture(7, 5);
    EXPECT_EQ(picture.Width(), 7);
    EXPECT_EQ(picture.Height(), 5);
    EXPECT_EQ(picture.graphics().Width(), 7);
    EXPECT_EQ(picture.graphics().Height(), 5);
    // A count of 0 means all 35 pixels of the 7 by 5 picture are still white.
    EXPECT_EQ(test::InkOf(picture).count, 0);
}

TEST(Picture, KeepsDrawingAfterItsPixelsWereRead)
{
    Picture picture(10, 10);
    platform::Graphics& g = picture.graphics();
    g.SetForeColor(Color::RGB(0, 0, 255));
    g.FillRect(0, 0, 5, 5);
    EXPECT_EQ(picture.Pixel(0, 0), Color::RGB(0, 0, 255));

    // Same context, state kept, painting resumes after the read.
    g.FillRect(5, 5, 5, 5);
    EXPECT_EQ(picture.Pixel(9, 9), Color::RGB(0, 0, 255));
    EXPECT_EQ(&picture.graphics(), &g);
}

TEST(Picture, PixelOutsideThrows)
{
    Picture picture(4, 3);
    // Each pair lies one step past an edge: columns run 0 to 3 and rows 0 to 2, so 4 and 3 are
    // already outside, while (3, 2) is the last valid corner.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {4, 0}, {0, 3}})
        EXPECT_THROW(picture.Pixel(x, y), platform::OutOfBoundsException) << x << "," << y;
    EXPECT_NO_THROW(picture.Pixel(3, 2));
}

TEST(Picture, SurvivesAPngRoundTrip)
{
    Picture picture(12, 9);
    platform::Graphics& g = picture.graphics();
    g.SetForeColor(Color::RGB(200, 30, 60));
    g.FillOval(1, 1, 8, 6);
    g.SetForeColor(Color::RGB(10, 120, 250));
    g.DrawLine(0, 8, 11, 0);

    const std::string png = picture.ToPNG();
    ASSERT_GE(png.size(), 8u);
    // The encoding must open with the eight bytes of the PNG signature.
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));

    const auto copy = Picture::FromPNG(png);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->Width(), 12);
    ASSERT_EQ(copy->Height(), 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(copy->Pixel(x, y), picture.Pixel(x, y)) << "at " << x << "," << y;

    // A decoded picture is drawn on like any other, with a fresh context.
    copy->graphics().FillRect(0, 0, 1, 1);
    // No colour was set on the copy's context and the fill comes out black, not in the colour last
    // set on the original's context.
    EXPECT_EQ(copy->Pixel(0, 0), Color::RGB(0, 0, 0));
}

TEST(Picture, UndecodableDataGivesNothing)
{
    // Empty bytes, plain text, and a correct signature followed only by zero bytes all fail to
    // decode.
    for (const std::string& bytes : {std::string(), std::string("not a picture"),
                                     std::string("\x89PNG\r\n\x1a\n", 8) + std::string(40, '\0')})
        EXPECT_EQ(Picture::FromPNG(bytes), nullptr);
}

TEST(Picture, MissingResourceGivesNothing)
{
    EXPECT_EQ(Picture::FromResource("NoSuchPicture.png"), nullptr);
    EXPECT_EQ(Picture::FromResource(""), nullptr);
}

} // namespace
