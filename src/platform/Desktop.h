#pragma once
// What the desktop offers besides windows.
#include <string>

namespace platform {

// The system beep.
void Beep();

// Hands a file to the application the desktop opens it with, which comes to
// the front; false when the desktop could not hand it over.
bool OpenWithDefaultApplication(const std::string& path);

struct ScreenSize {
    int width = 0;
    int height = 0;
};
// The available area of the main screen.
ScreenSize MainScreenSize();

// Whether the Option (Alt) key is held.
bool OptionKeyDown();

} // namespace platform
