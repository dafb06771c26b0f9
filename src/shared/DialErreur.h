#pragma once
// The error dialog: the message of one error code, the stop icon, a beep and
// "D'accord". The messages are the contents of a list that lies below the
// window's edge and is never seen.
#include "platform/Window.h"

#include <cstdint>
#include <string>

namespace platform {
class Canvas;
class Graphics;
class Label;
class ListBox;
class PushButton;
} // namespace platform

class DialErreur : public platform::Window {
public:
    DialErreur();
    static DialErreur& Instance();

    platform::PushButton& PushButton1() const;
    platform::Canvas& Canvas1() const;
    platform::Label& StaticText1() const;
    platform::ListBox& ListBox1() const;

    // The text shown for an error code.
    std::string Message(std::int64_t code) const;

    void PushButton1_Pressed();
    void Canvas1_Paint(platform::Graphics& g);
    void Event_Opening() override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
};
