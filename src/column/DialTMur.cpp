/*
 * Builds the movable modal wall-type dialog. It has one button, two radio buttons, two value
 * fields with "Epaisseur" and "Décalage" labels, and a "cm" label beside each field. Small helpers
 * in the anonymous namespace create each control by name, place it and give it a tab index, so the
 * creation code reads as one call per control. Tab indices 0 to 8 follow creation order.
 * "D'accord" only hides the window. A close asked for by the system is refused except while the
 * application quits.
 */
#include "column/DialTMur.h"

#include "platform/Label.h"
#include "platform/PushButton.h"
#include "platform/RadioButton.h"
#include "platform/TextField.h"

namespace {

constexpr platform::Color kBlack = platform::Color::RGB(0, 0, 0);

// The name given here is the one the accessors below look up with ControlNamed, so the two must
// stay identical. The control is returned so that callers can set a caption or text.
template <class C>
C& add(platform::Window& w, const char* name, int left, int top, int width, int height, int tab)
{
    auto& control = w.Create<C>(name);
    control.SetBounds(left, top, width, height);
    control.SetTabIndex(tab);
    return control;
}

// Every label is 16 high and black; only its position, width and text vary.
void label(platform::Window& w, const char* name, int left, int top, int width, const char* text, int tab)
{
    auto& l = add<platform::Label>(w, name, left, top, width, 16, tab);
    l.SetText(text);
    l.SetTextColor(kBlack);
}

// Both fields sit at left 94 and are 50 wide, so they end at 144 and line up in one column. The
// "cm" labels at 149 sit 5 px to their right.
void field(platform::Window& w, const char* name, int top, int tab)
{
    add<platform::TextField>(w, name, 94, top, 50, 22, tab).SetTextColor(kBlack);
}

// Radio buttons all start at left 18 and are 20 high; the callers give only their top, width and
// caption.
void radio(platform::Window& w, const char* name, int top, int width, const char* caption, int tab)
{
    add<platform::RadioButton>(w, name, 18, top, width, 20, tab).SetCaption(caption);
}

} // namespace

DialTMur::DialTMur()
{
    Layout();
    CreateControls();
}

DialTMur& DialTMur::Instance()
{
    return platform::SharedInstance<DialTMur>::Get();
}

void DialTMur::Layout()
{
    SetTitle("Type de mur");
    SetKind(Kind::MovableModal);
    SetSize(233, 123);
    SetCloseBox(false);
    SetMinimizeBox(true);
    // Shown only once filled, modally, in front of the section options.
    SetVisibleOnOpen(false);
}

void DialTMur::CreateControls()
{
    _CreateControls0();
}

void DialTMur::_CreateControls0()
{
    auto& ok = add<platform::PushButton>(*this, "PushButton1", 144, 24, 75, 20, 0);
    ok.SetCaption("D'accord");
    // As the default button, "D'accord" is pressed by Return.
    ok.SetDefault(true);
    // Both radio buttons start off: Type_Mur turns one on before showing.
    radio(*this, "RadioButton1", 13, 80, "B\u00e9ton", 1);
    label(*this, "StaticText1", 13, 71, 76, "Epaisseur =", 2);
    field(*this, "EditField1", 68, 3);
    radio(*this, "RadioButton2", 37, 85, "Parpaings", 4);
    label(*this, "StaticText2", 149, 71, 27, "cm", 5);
    label(*this, "StaticText3", 13, 95, 76, "D\u00e9calage =", 6);
    field(*this, "EditField2", 92, 7);
    label(*this, "StaticText4", 149, 95, 27, "cm", 8);

    // The handler is attached after every control is created. The lambda captures this, the window
    // that owns the button.
    ok.Pressed = [this] { PushButton1_Pressed(); };
}

void DialTMur::PushButton1_Pressed()
{
    // Hiding rather than closing keeps the controls alive, so Type_Mur can read the thickness,
    // offset and radio choice back afterwards.
    Hide();
}

// No close box and no cancel: "D'accord" is the only way out, so the wall
// always gets what the dialog shows. A close asked by the window system is
// refused.
bool DialTMur::Event_CancelClosing(bool appQuitting)
{
    // Returning true cancels the close. For example, appQuitting false gives true and the window
    // stays open; appQuitting true gives false and the quit goes ahead.
    return !appQuitting;
}

// Each accessor looks its control up by name on every call. Renaming a control in _CreateControls0
// means renaming it here too.
platform::PushButton& DialTMur::PushButton1() const { return ControlNamed<platform::PushButton>("PushButton1"); }
platform::RadioButton& DialTMur::RadioButton1() const { return ControlNamed<platform::RadioButton>("RadioButton1"); }
platform::Label& DialTMur::StaticText1() const { return ControlNamed<platform::Label>("StaticText1"); }
platform::TextField& DialTMur::EditField1() const { return ControlNamed<platform::TextField>("EditField1"); }
platform::RadioButton& DialTMur::RadioButton2() const { return ControlNamed<platform::RadioButton>("RadioButton2"); }
platform::Label& DialTMur::StaticText2() const { return ControlNamed<platform::Label>("StaticText2"); }
platform::Label& DialTMur::StaticText3() const { return ControlNamed<platform::Label>("StaticText3"); }
platform::TextField& DialTMur::EditField2() const { return ControlNamed<platform::TextField>("EditField2"); }
platform::Label& DialTMur::StaticText4() const { return ControlNamed<platform::Label>("StaticText4"); }
