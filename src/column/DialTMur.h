#pragma once
// The wall-type dialog: concrete or blocks, thickness and offset in cm of one
// wall. It holds no data; the section-options dialog's Type_Mur fills it
// from the wall record, shows it and reads it back.
#include "platform/Window.h"

namespace platform {
class Label;
class PushButton;
class RadioButton;
class TextField;
} // namespace platform

class DialTMur : public platform::Window {
public:
    DialTMur();
    // The one dialog, made afresh at the first call after each close.
    static DialTMur& Instance();

    // Controls, in creation order.
    platform::PushButton& PushButton1() const;
    platform::RadioButton& RadioButton1() const;
    platform::Label& StaticText1() const;
    platform::TextField& EditField1() const;
    platform::RadioButton& RadioButton2() const;
    platform::Label& StaticText2() const;
    platform::Label& StaticText3() const;
    platform::TextField& EditField2() const;
    platform::Label& StaticText4() const;

    void PushButton1_Pressed();
    bool Event_CancelClosing(bool appQuitting) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
};
