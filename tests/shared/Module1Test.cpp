/*
 * Tests Module1::rtoa, which writes a number with a fixed count of decimals in the system's
 * decimal mark, and platform::ParseNumber, which reads either mark back. The mark is forced for
 * each case and restored afterwards.
 */
#include "platform/Numbers.h"
#include "shared/Module1.h"

#include <gtest/gtest.h>

namespace {

struct RtoaCase {
    double x;
    std::int64_t n;
    const char* point;
    const char* comma;
};

class Rtoa : public ::testing::Test {
protected:
    void TearDown() override { platform::SetDecimalSeparatorForTest(std::nullopt); }
};

TEST_F(Rtoa, WritesFixedDecimalsWithTheSystemMark)
{
    const RtoaCase cases[] = {
        {5, 3, "5.000", "5,000"},
        {12.3456, 2, "12.35", "12,35"},
        {123.456, 1, "123.5", "123,5"},
        {9.996, 2, "10.00", "10,00"},
        {-9.996, 2, "-10.00", "-10,00"},
        {-7.6, 0, "-8", "-8"},
        {3.6, 0, "4", "4"},
        {3.4, 0, "3", "3"},
        {2.5, 0, "3", "3"},     // an exact half goes away from zero
        {-2.5, 0, "-3", "-3"},
        {0.125, 2, "0.13", "0,13"},
        {0.5, 2, "0.50", "0,50"},
        {0, 0, "0", "0"},
        {-0.004, 2, "0.00", "0,00"}, // no minus sign on a zero
        {1234567.891, 2, "1234567.89", "1234567,89"},
        {0.35, 4, "0.3500", "0,3500"},
    };
    // Each case runs under both marks, and only the separator differs between the two expected
    // texts. For example, 9.996 at 2 decimals rounds to 10.00, carrying into the whole part.
    for (const auto& c : cases) {
        platform::SetDecimalSeparatorForTest('.');
        EXPECT_EQ(Module1::rtoa(c.x, c.n), c.point) << c.x << " with " << c.n;
        platform::SetDecimalSeparatorForTest(',');
        EXPECT_EQ(Module1::rtoa(c.x, c.n), c.comma) << c.x << " with " << c.n;
    }
}

TEST_F(Rtoa, TextReadsBackAsTheRoundedValue)
{
    for (char mark : {'.', ','}) {
        platform::SetDecimalSeparatorForTest(mark);
        // -0.75 is an exact half at one decimal, so it rounds away from zero to -0.8, and that
        // text parses back to -0.8 under either mark.
        EXPECT_DOUBLE_EQ(platform::ParseNumber(Module1::rtoa(12.3456, 2)), 12.35);
        EXPECT_DOUBLE_EQ(platform::ParseNumber(Module1::rtoa(-0.75, 1)), -0.8);
    }
}

TEST(TypedNumber, AcceptsEitherDecimalMarkAndGivesZeroForNonNumbers)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"0,7", 0.7}, {"0.7", 0.7}, {"0.707", 0.707}, {"", 0}, {"abc", 0}, {"  2,5 ", 2.5}, {"-1.5", -1.5},
    };
    for (char mark : {'.', ','}) {
        platform::SetDecimalSeparatorForTest(mark);
        for (const auto& c : cases)
            EXPECT_DOUBLE_EQ(platform::ParseNumber(c.text), c.value) << '"' << c.text << "\" with " << mark;
    }
    // A plain TEST has no TearDown, so the mark is put back here.
    platform::SetDecimalSeparatorForTest(std::nullopt);
}

} // namespace
