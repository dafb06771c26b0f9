#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr char kSeparators[] = {'.', ','};

// Texts are written with '.' and shown with the separator under test.
std::string WithSeparator(std::string text, char separator)
{
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

class NumbersTest : public ::testing::Test {
protected:
    void TearDown() override { SetDecimalSeparatorForTest(std::nullopt); }
};

TEST_F(NumbersTest, DecimalSeparatorIsPointOrCommaAndCanBeFixed)
{
    const char system = DecimalSeparator();
    EXPECT_TRUE(system == '.' || system == ',');
    SetDecimalSeparatorForTest(',');
    EXPECT_EQ(DecimalSeparator(), ',');
    SetDecimalSeparatorForTest('.');
    EXPECT_EQ(DecimalSeparator(), '.');
    SetDecimalSeparatorForTest(std::nullopt);
    EXPECT_EQ(DecimalSeparator(), system);
}

struct FormatCase {
    double x;
    int decimals;
    const char* text;
};

const FormatCase kFormatCases[] = {
    {5, 3, "5.000"},
    {12.3456, 2, "12.35"},
    {123.456, 1, "123.5"},
    {-7.6, 0, "-8"},
    {3.6, 0, "4"},
    {1234567.891, 2, "1234567.89"},
    {0.5, 2, "0.50"},
    {0, 0, "0"},
    {1.23456789, 8, "1.23456789"},
    // Carries into the integer part.
    {9.996, 2, "10.00"},
    {-9.996, 2, "-10.00"},
    {99.5, 0, "100"},
    {0.999, 0, "1"},
    // Exact halves go away from zero.
    {0.125, 2, "0.13"},
    {2.5, 0, "3"},
    {-2.5, 0, "-3"},
    {0.5, 0, "1"},
    {-0.5, 0, "-1"},
    {1.5, 0, "2"},
    {0.375, 2, "0.38"},
    // Decimal halves whose double lies below or above the half.
    {2.675, 2, "2.67"},
    {1.005, 2, "1.00"},
    {0.15, 1, "0.1"},
    {0.35, 1, "0.3"},
    {0.05, 1, "0.1"},
    {1.45, 1, "1.4"},
    // Digits past the 17th are those of the exact binary value.
    {0.1, 20, "0.10000000000000000555"},
    // Nothing but zeros left: no minus sign.
    {-0.004, 2, "0.00"},
    {-0.4, 0, "0"},
    {-0.0, 2, "0.00"},
    {-0.0, 0, "0"},
    {-5e-324, 3, "0.000"},
    {5e-324, 0, "0"},
    // Large values, never grouped, never in exponent form.
    {1e15, 2, "1000000000000000.00"},
    {1e21, 0, "1000000000000000000000"},
    {-123456789012.345, 1, "-123456789012.3"},
    // No decimals asked for.
    {123.0, -2, "123"},
    {-123.5, -1, "-124"},
    // Not a number at all.
    {kInf, 2, "0.00"},
    {-kInf, 1, "0.0"},
    {kNaN, 0, "0"},
};

TEST_F(NumbersTest, FormatFixedWithEitherSeparator)
{
    for (const char separator : kSeparators) {
        SetDecimalSeparatorForTest(separator);
        for (const FormatCase& c : kFormatCases) {
            SCOPED_TRACE(testing::Message() << "x=" << c.x << " decimals=" << c.decimals
                                            << " separator=" << separator);
            EXPECT_EQ(FormatFixed(c.x, c.decimals), WithSeparator(c.text, separator));
        }
    }
}

TEST_F(NumbersTest, FormatFixedWritesEveryDecimalAskedFor)
{
    SetDecimalSeparatorForTest('.');
    const std::string text = FormatFixed(-1.5, 1500);
    ASSERT_EQ(text.size(), 3u + 1500u);
    EXPECT_EQ(text.substr(0, 4), "-1.5");
    EXPECT_EQ(text.find_first_not_of('0', 4), std::string::npos);

    // The smallest double needs 1074 decimals; the digit after is past it.
    const std::string tiny = FormatFixed(5e-324, 1075);
    EXPECT_EQ(tiny.substr(tiny.size() - 4), "6250");
}

struct ParseCase {
    const char* text;
    double value;
};

const ParseCase kParseCases[] = {
    {"12.5", 12.5},
    {"12,5", 12.5},
    {"  -3.25  ", -3.25},
    {"\t7\n", 7},
    {"+4", 4},
    {"007", 7},
    {".5", 0.5},
    {",5", 0.5},
    {"-,5", -0.5},
    {"5.", 5},
    {"5,", 5},
    // Exponents.
    {"1.5e3", 1500},
    {"1,5E-2", 0.015},
    {"2E+2", 200},
    {"-4e0", -4},
    // The longest number at the start counts.
    {"12abc", 12},
    {"1,5 m", 1.5},
    {"1 000", 1},
    {"1.2.3", 1.2},
    {"1,2,3", 1.2},
    {"1.234,5", 1.234},
    {"2e", 2},
    {"2e+", 2},
    {"2ex", 2},
    {"3e-x", 3},
    {"0x1A", 0},
    // No number.
    {"", 0},
    {"   ", 0},
    {"abc", 0},
    {"-", 0},
    {"+", 0},
    {".", 0},
    {",", 0},
    {"-.", 0},
    {"e5", 0},
    {".e5", 0},
    {"- 5", 0},
    {"--5", 0},
    // Beyond a double.
    {"1e999", 0},
    {"-1e999", 0},
    {"1e-999", 0},
    {"inf", 0},
    {"-infinity", 0},
    {"nan", 0},
};

TEST_F(NumbersTest, ParseNumberTakesEitherMarkWithEitherSeparator)
{
    for (const char separator : kSeparators) {
        SetDecimalSeparatorForTest(separator);
        for (const ParseCase& c : kParseCases) {
            SCOPED_TRACE(testing::Message() << "text=\"" << c.text << "\" separator=" << separator);
            // Exact: the parse must round correctly, as a C++ literal does.
            EXPECT_EQ(ParseNumber(c.text), c.value);
        }
    }
}

TEST_F(NumbersTest, ParseNumberGivesNoNegativeZero)
{
    EXPECT_FALSE(std::signbit(ParseNumber("-0")));
    EXPECT_FALSE(std::signbit(ParseNumber("-0,000")));
}

// A typed number is the whole text or nothing: the letter O read as zero,
// or a second mark, would give a number the user did not type.
TEST_F(NumbersTest, ParseTypedNumberTakesOnlyAWholeNumber)
{
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"", 0.0},         {"   ", 0.0},       {" 0.5 ", 0.5},     {"0,5", 0.5},     {"-2.5", -2.5},
        {"+3", 3.0},       {"1e3", 1000.0},    {".5", 0.5},        {"5.", 5.0},      {"\t12\n", 12.0},
        {"1e-400", 0.0},   {"O.5", {}},        {"0.5x", {}},       {"2.5.3", {}},    {"1,2,3", {}},
        {"1 000", {}},     {"nan", {}},        {"inf", {}},        {"-", {}},        {"1e400", {}},
        {"e5", {}},        {"2e", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto got = ParseTypedNumber(c.text);
        ASSERT_EQ(got.has_value(), c.value.has_value());
        if (got) {
            EXPECT_EQ(*got, *c.value);
        }
    }
    EXPECT_FALSE(ParseTypedNumber(std::string(10000, '9')).has_value()) << "beyond a double";
    EXPECT_EQ(ParseTypedNumber(std::string(10000, '0')), 0.0);
    EXPECT_FALSE(std::signbit(*ParseTypedNumber("-0")));
}

// Tells the numbers ParseNumber gives as 0 because no double holds them from
// the zeros, the numbers too small to show and the texts that are no number.
TEST_F(NumbersTest, NumberTooLargeTellsOverflowFromZeroUnderflowAndText)
{
    const struct {
        std::string text;
        bool tooLarge;
        double value; // what ParseNumber gives, unchanged
    } cases[] = {
        {"1e400", true, 0},
        {"-1e400", true, 0},
        {" 1,5e309 cm", true, 0},
        {"0.000001e315", true, 0},
        {std::string(400, '9'), true, 0},
        {"1e99999999999999999999", true, 0},
        {"1.7976931348623157e308", false, 1.7976931348623157e308},
        {"12.5", false, 12.5},
        {"0", false, 0},
        {"0e99999999999999999999", false, 0},
        {"1e-400", false, 0},
        {"100e-326", false, 0},
        {"0.0000001e-320", false, 0},
        {"1e-99999999999999999999", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"abc", false, 0},
        {"", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberTooLarge(c.text), c.tooLarge);
        EXPECT_EQ(ParseNumber(c.text), c.value);
    }
}

TEST_F(NumbersTest, FormattedNumbersReadBackAsTheRoundedValue)
{
    const double values[] = {3.14159265, -2.71828, 1234.5678, 0.000123, -98765.4321, 1e-7, 42, -0.3};
    for (const char separator : kSeparators) {
        SetDecimalSeparatorForTest(separator);
        for (const double x : values) {
            for (int decimals = 0; decimals <= 6; ++decimals) {
                const std::string text = FormatFixed(x, decimals);
                SCOPED_TRACE(testing::Message() << "x=" << x << " decimals=" << decimals << " text=" << text);
                // None of the values is near a half, so plain rounding of the
                // scaled value agrees; the division is exact to the last bit.
                const double scale = std::pow(10.0, decimals);
                const double rounded = std::round(x * scale) / scale;
                EXPECT_EQ(ParseNumber(text), rounded == 0.0 ? 0.0 : rounded);
            }
        }
    }
}

TEST_F(NumbersTest, WholeNumberCutsTowardZeroAndGivesZeroOutsideTheSixtyFourBitRange)
{
    const struct {
        double x;
        std::int64_t whole;
    } cases[] = {
        {25.9, 25},
        {-25.9, -25},
        {-0.5, 0},
        {0.9, 0},
        {550, 550},
        {-9223372036854775808.0, std::numeric_limits<std::int64_t>::min()},
        {9223372036854774784.0, 9223372036854774784}, // the largest double under 2^63
        {9223372036854775808.0, 0},                   // 2^63
        {1e30, 0},
        {-1e30, 0},
        {kInf, 0},
        {-kInf, 0},
        {kNaN, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WholeNumber(c.x), c.whole) << c.x;
}

TEST_F(NumbersTest, ShortestTextReadsBackExactlyWithoutAnExponent)
{
    const double values[] = {0.1,    -2.5,  1.0 / 3,   123456789012345678.0, 1e300, -1e-300, 4.9406564584124654e-324,
                             1.7976931348623157e308, 36.75, 21.625};
    for (const char separator : kSeparators) {
        SetDecimalSeparatorForTest(separator);
        for (const double x : values) {
            const std::string text = ShortestText(x);
            SCOPED_TRACE(text.substr(0, 40));
            EXPECT_EQ(ParseNumber(text), x);
            // An exponent's sign would read as an operator in an expression.
            EXPECT_EQ(text.find_first_of("eE+"), std::string::npos);
            EXPECT_EQ(text.find(separator == '.' ? ',' : '.'), std::string::npos);
        }
    }
}

TEST_F(NumbersTest, ShortestTextOfPlainValues)
{
    SetDecimalSeparatorForTest(',');
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {10.5, "10,5"}, {0.4, "0,4"}, {2, "2"}, {-6, "-6"}, {0.0, "0"}, {-0.0, "0"},
        {kNaN, "NaN"},  {kInf, "INF"}, {-kInf, "-INF"}, {1e21, "1000000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortestText(c.x), c.text) << c.x;
}

} // namespace
} // namespace platform
