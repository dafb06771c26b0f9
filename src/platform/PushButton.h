#pragma once
#include "platform/Control.h"

#include <functional>

namespace platform {

class PushButton : public Control {
public:
    PushButton(Window& window, const std::string& name);

    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    // The default button is pressed by Return or Enter anywhere in its window.
    void SetDefault(bool on);
    bool IsDefault() const { return default_; }
    void SetCancel(bool on) { cancel_ = on; }
    bool IsCancel() const { return cancel_; }

    // Presses the button as a click would: Pressed runs when it is enabled.
    void Press();
    std::function<void()> Pressed;

private:
    std::string caption_;
    bool default_ = false;
    bool cancel_ = false;
};

} // namespace platform
