// The standard palette: colour numbers 0 to 255.
#include "drawing/settings/WDModule1.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::Color;

// Each test starts from reset settings with the standard palette built once.
class Palette : public ::testing::Test {
protected:
    void SetUp() override
    {
        WDModule1::Reset();
        WDModule1::SetPalStandart();
    }
    // at() throws for a number outside the table, so a short table fails the test instead of being
    // read past its end.
    static Color At(int n) { return WDModule1::mColors.at(static_cast<size_t>(n)); }
};

TEST_F(Palette, HasOneColourPerNumber)
{
    EXPECT_EQ(WDModule1::mColors.size(), 256u);
    // Building the palette a second time gives the same 256 entries, so a rebuild replaces the
    // table rather than adding to it.
    const auto first = WDModule1::mColors;
    WDModule1::SetPalStandart();
    EXPECT_EQ(WDModule1::mColors, first);
}

TEST_F(Palette, NamedColoursGreysAndSamplesOfTheWheel)
{
    // Numbers 0 to 9 are named colours, 250 to 255 are greys, and 10 to 249 are the wheel.
    const struct {
        int n;
        int r, g, b;
    } cases[] = {
        {0, 255, 255, 255},   {1, 255, 0, 0},       {2, 255, 255, 0},     {3, 0, 255, 0},
        {4, 0, 255, 255},     {5, 0, 0, 255},       {6, 255, 0, 255},     {7, 0, 0, 0},
        {8, 152, 152, 152},   {9, 192, 192, 192},   {250, 84, 84, 84},    {251, 118, 118, 118},
        {252, 152, 152, 152}, {253, 187, 187, 187}, {254, 221, 221, 221}, {255, 255, 255, 255},
        // Pure hues repeat the named colours.
        {10, 255, 0, 0},      {50, 255, 255, 0},    {90, 0, 255, 0},      {130, 0, 255, 255},
        {170, 0, 0, 255},     {210, 255, 0, 255},
        // Exact halves 127.5 and 76.5 give 128 and 76.
        {11, 255, 128, 128},  {14, 128, 0, 0},      {16, 76, 0, 0},
        // Brightness 166 is 165.75 in the computation: 41 and 124, not 42 and 125.
        {22, 166, 41, 0},     {33, 166, 124, 83},   {28, 38, 10, 0},      {39, 38, 29, 19},
        {103, 83, 166, 104},  {187, 48, 38, 76},    {222, 166, 0, 124},   {249, 38, 19, 24},
    };
    for (const auto& c : cases)
        EXPECT_EQ(At(c.n), Color::RGB(c.r, c.g, c.b)) << "colour " << c.n;
}

TEST_F(Palette, TheWheelIsTheHsvConversionOfItsHuesAndLevels)
{
    // Rounded to the nearest integer, halves to even: the rule the table was
    // made with. A wrong entry in the table shows here.
    const double levels[5] = {1, 0.65, 0.5, 0.3, 0.15};
    for (int n = 10; n <= 249; ++n) {
        // Each block of ten numbers shares a hue 15 degrees apart (k from 0 to 23). Within a
        // block, each pair picks one of the five levels, even numbers have full saturation and odd
        // ones half. For n = 22: h = 15, v = 0.65 × 255 = 165.75, s = 1, sector 0, f = 0.25,
        // giving t = 41.4375 and so (166, 41, 0).
        const int k = (n - 10) / 10;
        const double h = 15.0 * k;
        const double v = 255 * levels[((n - 10) % 10) / 2];
        const double s = n % 2 == 0 ? 1 : 0.5;
        const int sector = static_cast<int>(h) / 60;
        const double f = h / 60 - sector;
        const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
        const double rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
        // nearbyint follows the current rounding mode, by default to nearest with halves to even.
        // For n = 11, p = t = 127.5 gives 128.
        const auto round = [](double x) { return static_cast<int>(std::nearbyint(x)); };
        EXPECT_EQ(At(n), Color::RGB(round(rgb[sector][0]), round(rgb[sector][1]), round(rgb[sector][2])))
            << "colour " << n;
    }
}

} // namespace
