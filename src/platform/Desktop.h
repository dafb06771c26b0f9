#pragma once
// What the desktop offers besides windows.
#include <string>

namespace platform {

// The system beep.
void Beep();

// Hands a file to the application the desktop opens it with, which comes to
// the front; false when the desktop could not hand it over, or knows no kind
// of file by that name (DesktopKnowsKindOf).
bool OpenWithDefaultApplication(const std::string& path);

// Whether the desktop knows the kind of file by its name: an application
// that reads a kind of file declares its name pattern when installed. A file
// of a kind no one declared would at best be opened by a guess from its
// contents (a drawing file as plain text), or silently not at all.
bool DesktopKnowsKindOf(const std::string& path);

struct ScreenSize {
    int width = 0;
    int height = 0;
};
// The available area of the main screen.
ScreenSize MainScreenSize();

// Whether the Option (Alt) key is held.
bool OptionKeyDown();

} // namespace platform
