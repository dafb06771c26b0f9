#pragma once
#include <string>

namespace platform {

// A modal message box with one button; returns when it is dismissed.
void MessageBox(const std::string& text);

} // namespace platform
