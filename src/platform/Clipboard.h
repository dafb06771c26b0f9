#pragma once
#include <string>

namespace platform {

class Clipboard {
public:
    // Puts plain text on the system clipboard.
    static void SetText(const std::string& text);
};

} // namespace platform
