#pragma once
// Asks once, at start-up, for the site's name, number and title.
#include "platform/Window.h"

namespace platform {
class Label;
class PushButton;
class TextField;
} // namespace platform

class Nom : public platform::Window {
public:
    Nom();
    static Nom& Instance();

    platform::Label& StaticText1() const;
    platform::Label& StaticText2() const;
    platform::Label& StaticText3() const;
    platform::TextField& EditField1() const;
    platform::TextField& EditField2() const;
    platform::TextField& EditField3() const;
    platform::PushButton& PushButton1() const;

    void PushButton1_Pressed();
    // Closed by the window system, the dialog keeps what was typed, as
    // "D'accord" does.
    bool Event_CancelClosing(bool appQuitting) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
};
