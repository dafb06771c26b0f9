#pragma once
// Comparisons of texts as the user reads them.
#include <string>

namespace platform {

// Whether two UTF-8 texts are the same when letter case is ignored, in every
// script ("poteau é" is "POTEAU É").
bool SameTextIgnoringCase(const std::string& a, const std::string& b);

} // namespace platform
