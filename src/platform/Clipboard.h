#pragma once
#include <string>

namespace platform {

class Clipboard {
public:
    // Puts plain text on the system clipboard.
    static void SetText(const std::string& text);
    // The plain text on the system clipboard; empty when it holds none.
    static std::string Text();
};

} // namespace platform
