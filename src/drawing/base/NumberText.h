#pragma once
// Numbers in the engine's text files and in the CAD application's preference
// files: a period as decimal mark whatever the user's settings, so the files
// read the same on every system.
#include <cstdint>
#include <string>
#include <string_view>

namespace NumberText {

// The shortest text that ToDouble reads back as exactly x.
std::string FromDouble(double x);

// The number at the start of text, after blanks and tabs: an optional sign,
// digits with an optional period and fraction, an optional exponent.
// Whatever follows is ignored. No number there (an empty text, a word,
// "inf", "nan") and numbers beyond the range of a double give 0, so a damaged
// file never hands the engine an infinity or a NaN.
double ToDouble(std::string_view text);

// The number of ToDouble truncated toward zero (2.9 gives 2, -0.5 gives 0),
// held at the ends of the 64-bit range.
std::int64_t ToWhole(std::string_view text);

// The k-th tab-separated field of a line, counted from 1; empty beyond the
// last one (and for k below 1).
std::string_view Champ(std::string_view ligne, std::int64_t k);

} // namespace NumberText
