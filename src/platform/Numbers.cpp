#include "platform/Numbers.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace platform {

namespace {

std::optional<char> g_separatorForTest;

char SystemDecimalSeparator()
{
    // Looking the locale up is not free and FormatFixed is called for every
    // number shown; the user's settings do not change under a running program.
    static const char separator = QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
    return separator;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits after the point needed to write |x| exactly: a double is an integer
// times 2^e, and 2^-n has exactly n decimals.
int ExactFractionDigits(double x)
{
    if (x == 0.0)
        return 0;
    int exponent = 0;
    std::frexp(x, &exponent);
    // x = m * 2^(exponent - 53) with an integer m of at most 53 bits.
    return std::clamp(std::numeric_limits<double>::digits - exponent, 0, 1074);
}

} // namespace

char DecimalSeparator()
{
    return g_separatorForTest ? *g_separatorForTest : SystemDecimalSeparator();
}

void SetDecimalSeparatorForTest(std::optional<char> separator)
{
    g_separatorForTest = separator;
}

std::string FormatFixed(double x, int decimals)
{
    decimals = std::max(decimals, 0);
    // No double has more than 1074 decimals, so digits past these are zeros;
    // the cap keeps the buffer arithmetic far from overflow.
    constexpr int kMaxSignificantDecimals = 1100;
    const int trailingZeros = std::max(decimals - kMaxSignificantDecimals, 0);
    decimals -= trailingZeros;
    if (!std::isfinite(x))
        x = 0.0;
    const bool negative = std::signbit(x);
    const double magnitude = std::fabs(x);

    // Printf-style rounding sends exact halves to even, so take the exact
    // expansion (with at least one digit past the kept ones) and round it here.
    const int precision = std::max(decimals, ExactFractionDigits(magnitude)) + 1;
    std::vector<char> buffer(static_cast<size_t>(precision) + 400);
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::fixed, precision);
    const std::string exact(buffer.data(), result.ptr);

    const size_t point = exact.find('.');
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, static_cast<size_t>(decimals));
    // The expansion is exact, so the first dropped digit alone decides: 5 or
    // more means at least half a unit, which rounds away from zero.
    if (exact[point + 1 + static_cast<size_t>(decimals)] >= '5') {
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    // A carry out of the leading digit has lengthened the integer part.
    const size_t integerLength = digits.size() - static_cast<size_t>(decimals);

    std::string text;
    text.reserve(digits.size() + 2);
    if (negative && digits.find_first_not_of('0') != std::string::npos)
        text += '-';
    text.append(digits, 0, integerLength);
    if (decimals > 0) {
        text += DecimalSeparator();
        text.append(digits, integerLength, std::string::npos);
        text.append(static_cast<size_t>(trailingZeros), '0');
    }
    return text;
}

namespace {

// The power of ten of the leading digit of a number written as ParseNumber
// normalises it ("-ddd.ddde-ddd", not zero): 0 or more for a magnitude of at
// least 1. Exponents are capped far beyond any double's.
long long DecimalOrder(const std::string& number)
{
    const size_t e = std::min(number.find('e'), number.size());
    const std::string mantissa = number.substr(0, e);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789");
    if (first == std::string::npos)
        return 0;
    const long long order = first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
    long long exponent = 0;
    bool negative = false;
    for (size_t i = e + 1; i < number.size(); ++i) {
        if (number[i] == '-')
            negative = true;
        else
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000000LL);
    }
    return order + (negative ? -exponent : exponent);
}

// ParseNumber's reading; tooLarge tells a number beyond the double range
// from a zero, and `used` is the count of characters the number took.
double ReadNumber(const std::string& text, bool& tooLarge, size_t& used)
{
    tooLarge = false;
    used = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && IsBlank(*p))
        ++p;

    // A normalised copy of the longest valid prefix, in the form from_chars
    // takes: no '+', '.' as the mark.
    std::string number;
    if (p != end && (*p == '+' || *p == '-')) {
        if (*p == '-')
            number += '-';
        ++p;
    }
    int mantissaDigits = 0;
    while (p != end && IsDigit(*p)) {
        number += *p++;
        ++mantissaDigits;
    }
    if (p != end && (*p == '.' || *p == ',')) {
        ++p;
        number += '.';
        while (p != end && IsDigit(*p)) {
            number += *p++;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return 0.0;
    used = static_cast<size_t>(p - text.data());
    // The exponent belongs to the number only when it has digits: "2e" and
    // "2e+" are 2 followed by text.
    if (p != end && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        std::string exponent = "e";
        if (q != end && (*q == '+' || *q == '-')) {
            if (*q == '-')
                exponent += '-';
            ++q;
        }
        if (q != end && IsDigit(*q)) {
            while (q != end && IsDigit(*q))
                exponent += *q++;
            number += exponent;
            used = static_cast<size_t>(q - text.data());
        }
    }

    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small to be told from zero is zero; too large is no number at all.
        tooLarge = DecimalOrder(number) >= 0;
        return 0.0;
    }
    if (result.ec != std::errc() || !std::isfinite(value)) {
        tooLarge = result.ec == std::errc();
        return 0.0;
    }
    // "-0" is zero; a negative zero would print as "-0" in other texts.
    return value == 0.0 ? 0.0 : value;
}

} // namespace

std::string ShortestText(double x)
{
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    if (x == 0.0)
        return "0";
    // The widest fixed form of a double, the smallest subnormal, takes 326
    // characters with its sign.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    const size_t point = text.find('.');
    if (point != std::string::npos)
        text[point] = DecimalSeparator();
    return text;
}

double ParseNumber(const std::string& text)
{
    bool tooLarge = false;
    size_t used = 0;
    return ReadNumber(text, tooLarge, used);
}

bool NumberTooLarge(const std::string& text)
{
    bool tooLarge = false;
    size_t used = 0;
    ReadNumber(text, tooLarge, used);
    return tooLarge;
}

std::optional<double> ParseTypedNumber(const std::string& text)
{
    bool tooLarge = false;
    size_t used = 0;
    const double value = ReadNumber(text, tooLarge, used);
    for (size_t i = used; i < text.size(); ++i)
        if (!IsBlank(text[i]))
            return std::nullopt;
    // Blank text is no number at all, and reads as the empty field it looks.
    if (used == 0)
        return 0.0;
    if (tooLarge)
        return std::nullopt;
    return value;
}

std::int64_t WholeNumber(double x)
{
    // -2^63 is a 64-bit number, 2^63 is not; NaN fails both tests.
    constexpr double kLimit = 9223372036854775808.0;
    if (!(x >= -kLimit && x < kLimit))
        return 0;
    return static_cast<std::int64_t>(x);
}

} // namespace platform
