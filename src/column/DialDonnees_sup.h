#pragma once
// The supplementary-data dialog: the detailing data of a column that the
// drawing needs and the calculation does not. It holds no data and checks
// nothing; Donnees_sup fills it, shows it, reads it back and closes it.
#include "platform/Window.h"

namespace platform {
class CheckBox;
class Label;
class Panel;
class PushButton;
class RadioButton;
class TextField;
} // namespace platform

class DialDonnees_sup : public platform::Window {
public:
    DialDonnees_sup();
    // The one dialog, made afresh at the first call after each close.
    static DialDonnees_sup& Instance();

    // Controls, in creation order.
    platform::PushButton& PushButton1() const;
    platform::Label& StaticText1() const;
    platform::TextField& EditField1() const;
    platform::CheckBox& CheckBox1() const;
    platform::RadioButton& RadioButton1() const;
    platform::Label& StaticText2() const;
    platform::TextField& EditField2() const;
    platform::TextField& EditField12() const;
    platform::Label& StaticText3() const;
    platform::TextField& EditField3() const;
    platform::Label& StaticText4() const;
    platform::TextField& EditField4() const;
    platform::Label& StaticText5() const;
    platform::TextField& EditField5() const;
    platform::TextField& EditField6() const;
    platform::Label& StaticText6() const;
    platform::TextField& EditField7() const;
    platform::Label& StaticText7() const;
    platform::TextField& EditField8() const;
    platform::Label& StaticText8() const;
    platform::TextField& EditField9() const;
    platform::Label& StaticText9() const;
    platform::TextField& EditField10() const;
    platform::Label& StaticText10() const;
    platform::TextField& EditField11() const;
    platform::RadioButton& RadioButton2() const;
    platform::Label& StaticText11() const;
    platform::Label& StaticText12() const;
    platform::Label& StaticText13() const;
    platform::Label& StaticText14() const;
    platform::CheckBox& CheckBox2() const;
    platform::Label& StaticText15() const;
    platform::Label& StaticText16() const;
    platform::Label& StaticText17() const;
    platform::PushButton& PushButton2() const;
    platform::Label& StaticText18() const;
    platform::Label& StaticText19() const;
    platform::TextField& EditField13() const;
    platform::Panel& Placard1() const;
    platform::RadioButton& RadioButton3() const;
    platform::RadioButton& RadioButton4() const;
    platform::CheckBox& CheckBox3() const;
    platform::TextField& EditField14() const;
    platform::Label& StaticText20() const;

    void PushButton1_Pressed();
    void CheckBox2_ValueChanged();
    void PushButton2_Pressed();
    void CheckBox3_ValueChanged();
    bool Event_CancelClosing(bool appQuitting) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
};
