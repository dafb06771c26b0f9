#pragma once
// The section-options dialog: which of the sixteen wall positions around the
// column's cross-section carry a wall, and the two notes printed under the
// section. The column's Options_Coupe hands it its own wall records, shows
// it and reads the boxes and notes back; ticking a box opens the wall-type
// dialog for that wall.
#include "column/TMur.h"
#include "platform/Window.h"

#include <array>
#include <cstdint>
#include <memory>

namespace platform {
class CheckBox;
class Label;
class LineShape;
class PushButton;
class RectangleShape;
class TextField;
} // namespace platform

class DialCoupe : public platform::Window {
public:
    DialCoupe();
    // The one dialog, made afresh at the first call after each close.
    static DialCoupe& Instance();

    // Controls, in creation order: the button is control 0 and the box of
    // wall position N is control N.
    platform::PushButton& PushButton1() const;
    platform::CheckBox& CheckBox1() const;
    platform::CheckBox& CheckBox2() const;
    platform::CheckBox& CheckBox3() const;
    platform::CheckBox& CheckBox4() const;
    platform::CheckBox& CheckBox5() const;
    platform::CheckBox& CheckBox6() const;
    platform::CheckBox& CheckBox7() const;
    platform::CheckBox& CheckBox8() const;
    platform::CheckBox& CheckBox9() const;
    platform::CheckBox& CheckBox10() const;
    platform::CheckBox& CheckBox11() const;
    platform::CheckBox& CheckBox12() const;
    platform::CheckBox& CheckBox13() const;
    platform::CheckBox& CheckBox14() const;
    platform::CheckBox& CheckBox15() const;
    platform::CheckBox& CheckBox16() const;
    platform::Label& StaticText1() const;
    platform::TextField& EditField1() const;
    platform::RectangleShape& Rectangle1() const;
    platform::LineShape& Line1() const;
    platform::LineShape& Line2() const;
    platform::RectangleShape& Rectangle2() const;
    platform::LineShape& Line4() const;
    platform::LineShape& Line3() const;
    platform::RectangleShape& Rectangle3() const;
    platform::LineShape& Line5() const;
    platform::LineShape& Line6() const;
    platform::RectangleShape& Rectangle4() const;
    platform::LineShape& Line7() const;
    platform::LineShape& Line8() const;
    platform::RectangleShape& Rectangle5() const;
    platform::RectangleShape& Rectangle6() const;
    platform::RectangleShape& Rectangle7() const;
    platform::RectangleShape& Rectangle8() const;
    platform::RectangleShape& Rectangle9() const;
    platform::LineShape& Line17() const;
    platform::LineShape& Line18() const;
    platform::RectangleShape& Rectangle10() const;
    platform::LineShape& Line19() const;
    platform::LineShape& Line20() const;
    platform::RectangleShape& Rectangle11() const;
    platform::LineShape& Line21() const;
    platform::LineShape& Line22() const;
    platform::RectangleShape& Rectangle12() const;
    platform::LineShape& Line23() const;
    platform::LineShape& Line24() const;
    platform::RectangleShape& Rectangle13() const;
    platform::RectangleShape& Rectangle14() const;
    platform::RectangleShape& Rectangle15() const;
    platform::RectangleShape& Rectangle16() const;
    platform::LineShape& Line9() const;
    platform::LineShape& Line10() const;
    platform::LineShape& Line11() const;
    platform::LineShape& Line12() const;
    platform::LineShape& Line13() const;
    platform::LineShape& Line14() const;
    platform::LineShape& Line15() const;
    platform::LineShape& Line16() const;
    platform::LineShape& Line25() const;
    platform::LineShape& Line26() const;
    platform::LineShape& Line27() const;
    platform::LineShape& Line28() const;
    platform::LineShape& Line29() const;
    platform::LineShape& Line30() const;
    platform::LineShape& Line31() const;
    platform::LineShape& Line32() const;
    platform::TextField& EditField2() const;

    // The box of wall position i (1 to 16), reached as control i of the
    // creation order.
    platform::CheckBox& CaseMur(std::int64_t i) const;

    void PushButton1_Pressed();
    void CheckBox1_ValueChanged();
    void CheckBox2_ValueChanged();
    void CheckBox3_ValueChanged();
    void CheckBox4_ValueChanged();
    void CheckBox5_ValueChanged();
    void CheckBox6_ValueChanged();
    void CheckBox7_ValueChanged();
    void CheckBox8_ValueChanged();
    void CheckBox9_ValueChanged();
    void CheckBox10_ValueChanged();
    void CheckBox11_ValueChanged();
    void CheckBox12_ValueChanged();
    void CheckBox13_ValueChanged();
    void CheckBox14_ValueChanged();
    void CheckBox15_ValueChanged();
    void CheckBox16_ValueChanged();
    void Event_Closing() override;
    void Event_Opening() override;
    bool Event_CancelClosing(bool appQuitting) override;

    // Edits wall i (1 to 16) of LMurs_Poteau through the wall-type dialog.
    void Type_Mur(std::int64_t i);

    // The walls being edited, by position; element 0 is never used. While
    // the column's Options_Coupe runs they are the column's own records.
    std::array<std::shared_ptr<TMur>, 17> LMurs_Poteau;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
};
