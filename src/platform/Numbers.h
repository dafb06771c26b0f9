#pragma once
// Conversions between numbers and the texts the user sees and types.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The decimal mark of the user's settings, '.' or ','. Marks of other scripts
// fall back to '.', so every text we write can be read back by ParseNumber.
char DecimalSeparator();

// Fixes the decimal mark for a test; std::nullopt returns to the system's.
void SetDecimalSeparatorForTest(std::optional<char> separator);

// x with exactly `decimals` digits after the decimal mark (none, and no mark,
// when decimals <= 0). The exact binary value is rounded, halves away from
// zero; no grouping separators; a value that rounds to zero has no minus
// sign. Infinities and NaN are written as zero.
std::string FormatFixed(double x, int decimals);

// x as plain text, with no pattern: the fewest digits that ParseNumber reads
// back as exactly x, the system's decimal mark, never an exponent (whose
// sign would read as an operator once the text stands in an expression),
// "0" for both zeros; "NaN", "INF" and "-INF" for values that are not finite.
std::string ShortestText(double x);

// The number at the start of text typed by the user: blanks around it are
// ignored, either '.' or ',' is accepted as the decimal mark whatever the
// system's, an exponent is optional, and whatever follows the longest valid
// number is ignored. Text that does not start with a number, and numbers too
// large for a double, give 0.
double ParseNumber(const std::string& text);

// Whether the number at the start of text, read as ParseNumber reads it, is
// too large for a double: a value no drawing or calculation can hold, which
// ParseNumber gives as 0.
bool NumberTooLarge(const std::string& text);

// The number that text typed by the user is as a whole: blanks around it are
// ignored and either decimal mark is taken, as ParseNumber does, but
// anything else left over ("O.5", "2.5.3", "1,2,3", "nan"), or a number too
// large for a double, gives std::nullopt, for the caller to refuse instead of
// reading a number the user did not type. Blank text gives 0.
std::optional<double> ParseTypedNumber(const std::string& text);

// x cut toward zero to a whole 64-bit number (25.9 gives 25, -0.5 gives 0),
// the way typed whole numbers are taken. A value that no 64-bit whole number
// holds gives 0, never an undefined conversion: a check for a positive
// value then refuses it as missing.
std::int64_t WholeNumber(double x);

} // namespace platform
