// Numbers in the engine's files: a period as decimal mark, and every number
// written read back exactly.
#include "drawing/base/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Each case reads the number at the start of the text after any blanks; a dangling exponent such
// as "2e" keeps the number before it, and text with no plain decimal number at its start reads as
// 0. That covers a comma as the mark, a sign with no digits, nan, infinity, hex, a byte that is
// not a digit and exponents past the range of a double either way.
TEST(NumberText, ReadsTheNumberAtTheStartOfTheText)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"45", 45},         {"-2.5", -2.5},     {"+.5", 0.5},        {"2.", 2},         {"  \t3.25", 3.25},
        {"1e3", 1000},      {"1.5E-2", 0.015},  {"2e", 2},           {"2e+", 2},        {"12pt", 12},
        {"3.10abc", 3.1},   {"0,75", 0},        {"", 0},             {"-", 0},          {".", 0},
        {"abc", 0},         {"nan", 0},         {"-inf", 0},         {"infinity", 0},   {"0x1A", 0},
        {"1e999", 0},       {"-1e999", 0},      {"1e-999", 0},       {"\xFF" "1", 0},   {"- 1", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText::ToDouble(c.text), c.value) << '"' << c.text << '"';
}

// ToWhole drops the fraction toward zero, so −2.9 gives −2 and −0.5 gives 0, and a value past the
// 64-bit range is held at its nearest end: 1e300 gives the maximum and −1e300 the minimum.
TEST(NumberText, WholeNumbersAreTruncatedTowardZeroAndHeldInRange)
{
    const struct {
        const char* text;
        std::int64_t value;
    } cases[] = {
        {"2.9", 2},
        {"-2.9", -2},
        {"-0.5", 0},
        {"7", 7},
        {"1e300", std::numeric_limits<std::int64_t>::max()},
        {"-1e300", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"words", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText::ToWhole(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, WrittenNumbersReadBackExactly)
{
    // The list reaches the ends of the double range: DBL_MAX, the smallest normal DBL_MIN and the
    // smallest subnormal DBL_TRUE_MIN.
    for (double x : {0.0, -0.0, 1.0, 45.0, -45.0, 22.5, 0.1, 1.0 / 3, 2.8346457, 57.295779513082, 28.346456692913385,
                     1e21, 1e-7, 123456789012345.0, DBL_MAX, DBL_MIN, DBL_TRUE_MIN}) {
        const std::string text = NumberText::FromDouble(x);
        EXPECT_EQ(NumberText::ToDouble(text), x) << text;
        // Checked apart because −0.0 compares equal to 0.0, so only the sign bit shows whether
        // "-0" came back.
        EXPECT_EQ(std::signbit(NumberText::ToDouble(text)), std::signbit(x)) << text;
    }
    // Whole values are written with no decimal mark and others with no trailing zeros.
    EXPECT_EQ(NumberText::FromDouble(45), "45");
    EXPECT_EQ(NumberText::FromDouble(22.5), "22.5");
    EXPECT_EQ(NumberText::FromDouble(-0.25), "-0.25");
}

} // namespace
