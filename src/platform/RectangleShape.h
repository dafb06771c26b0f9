#pragma once
#include "platform/Control.h"

namespace platform {

// A plain rectangle drawn on the window: border and optional fill.
class RectangleShape : public Control {
public:
    RectangleShape(Window& window, const std::string& name);

    void SetBorderColor(Color c);
    void SetFillColor(Color c);
    void SetFilled(bool on);
    void SetBorderWidth(int width);

    Color BorderColor() const { return border_; }
    Color FillColor() const { return fill_; }
    bool Filled() const { return filled_; }
    int BorderWidth() const { return borderWidth_; }

private:
    Color border_{};
    Color fill_ = Color::RGB(255, 255, 255);
    bool filled_ = false;
    int borderWidth_ = 1;
};

} // namespace platform
