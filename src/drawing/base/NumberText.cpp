#include "drawing/base/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace NumberText {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string FromDouble(double x)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, result.ptr);
}

double ToDouble(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    // The sign is taken here and applied at the end because from_chars refuses a leading '+';
    // "-2.5" is read as 2.5, then negated.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The longest prefix of the form digits[.digits][e[sign]digits]; the
    // scan keeps from_chars away from "inf", "nan" and hexadecimal forms.
    const size_t start = i;
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // A period with no digit next to it, or a sign alone, is no number: "." and "-." give 0, while
    // ".5" and "5." are read.
    if (digits == 0)
        return 0;
    size_t end = i;
    // The exponent joins the number only when a digit follows it, so "2e+" and "2ex" read as 2.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            end = j;
        }
    }
    double value = 0;
    const auto result = std::from_chars(text.data() + start, text.data() + end, value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0;
    return negative ? -value : value;
}

std::int64_t ToWhole(std::string_view text)
{
    const double value = std::trunc(ToDouble(text));
    // 2^63 is exact as a double; casting a value out of range would be
    // undefined.
    constexpr double limit = 9223372036854775808.0;
    // For example, "1e19" is past 2^63 and gives the largest int64, while "-9223372036854775808"
    // equals -2^63 and casts exactly.
    if (value >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (value < -limit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::string_view Champ(std::string_view ligne, std::int64_t k)
{
    if (k < 1)
        return {};
    size_t debut = 0;
    for (std::int64_t i = 1; i < k; ++i) {
        const size_t tab = ligne.find('\t', debut);
        if (tab == std::string_view::npos)
            return {};
        debut = tab + 1;
    }
    const size_t tab = ligne.find('\t', debut);
    // The last field has no tab after it and runs to the end of the line: Champ("a\tb", 2) is "b",
    // and Champ("a\tb", 3) is empty.
    return ligne.substr(debut, tab == std::string_view::npos ? std::string_view::npos : tab - debut);
}

} // namespace NumberText
