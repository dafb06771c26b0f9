#pragma once
#include "platform/Control.h"

#include <functional>

namespace platform {

// A single-line text field.
class TextField : public Control {
public:
    TextField(Window& window, const std::string& name);

    void SetText(const std::string& text);
    std::string Text() const;
    void SetReadOnly(bool on);
    void SetAlignment(int align); // 0 default/left, 2 centre, 3 right

    // Runs for every change of the text, by the user or by code.
    std::function<void()> TextChanged;
};

} // namespace platform
