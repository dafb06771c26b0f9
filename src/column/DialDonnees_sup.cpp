/*
 * Builds the extra column-data dialog: labelled fields for levels, cover, spacings and bar sizes,
 * check boxes for the starters and the chamfers, two radio pairs and two buttons. The controls are
 * created in two passes with explicit tab indices, and only then are four handlers attached.
 * Ticking CheckBox2 enables the bar-stop pair held in Placard1, and ticking CheckBox3 enables the
 * chamfer field. Both buttons only hide the window; "Coupe ..." first sets Module1::Button_Coupe.
 * Closes from the window system are refused unless the application is quitting.
 */
#include "column/DialDonnees_sup.h"

#include "platform/CheckBox.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/PushButton.h"
#include "platform/RadioButton.h"
#include "platform/TextField.h"
#include "shared/Module1.h"

namespace {

// Every control joins the tab order in creation order; the two controls of
// the panel have an order of their own within it.
template <class C>
C& add(platform::Window& w, const char* name, int left, int top, int width, int height, int tab,
       platform::ContainerControl* container = nullptr)
{
    auto& control = w.Create<C>(name);
    // A null container leaves the control directly in the window; only RadioButton3 and
    // RadioButton4 are given Placard1.
    control.SetParentGroup(container);
    control.SetBounds(left, top, width, height);
    control.SetTabIndex(tab);
    return control;
}

// Labels take their size from the caller, since their widths range from 18 to 168.
platform::Label& label(platform::Window& w, const char* name, int left, int top, int width, int height,
                       const char* text, int tab)
{
    auto& l = add<platform::Label>(w, name, left, top, width, height, tab);
    l.SetText(text);
    return l;
}

// Every field is 22 high; only the left, top and width (80, or 50 for the narrow ones) vary.
platform::TextField& field(platform::Window& w, const char* name, int left, int top, int width, int tab)
{
    return add<platform::TextField>(w, name, left, top, width, 22, tab);
}

// For buttons, check boxes and radio buttons, which all take a caption; the container is forwarded
// so that the panel's radio buttons can join Placard1.
template <class C>
C& captioned(platform::Window& w, const char* name, int left, int top, int width, int height, const char* caption,
             int tab, platform::ContainerControl* container = nullptr)
{
    auto& control = add<C>(w, name, left, top, width, height, tab, container);
    control.SetCaption(caption);
    return control;
}

} // namespace

DialDonnees_sup::DialDonnees_sup()
{
    Layout();
    CreateControls();
}

DialDonnees_sup& DialDonnees_sup::Instance()
{
    return platform::SharedInstance<DialDonnees_sup>::Get();
}

void DialDonnees_sup::Layout()
{
    SetTitle("Donn\u00e9es suppl\u00e9mentaires poteau");
    SetKind(Kind::MovableModal);
    // 516 by 341 holds the label column at left 8, the fields at 145 and the buttons at 416.
    SetSize(516, 341);
    SetCloseBox(false);
    SetMinimizeBox(true);
    // Shown only once filled, modally, centred over the main window.
    SetVisibleOnOpen(false);
}

void DialDonnees_sup::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    // Handlers last: creating the controls runs none of them.
    PushButton1().Pressed = [this] { PushButton1_Pressed(); };
    CheckBox2().Action = [this] { CheckBox2_ValueChanged(); };
    PushButton2().Pressed = [this] { PushButton2_Pressed(); };
    CheckBox3().Action = [this] { CheckBox3_ValueChanged(); };
}

// Tabs 0 to 29 are given here, one per control in creation order, so the tab order follows this
// list rather than the screen.
void DialDonnees_sup::_CreateControls0()
{
    // The default button, pressed by Return.
    captioned<platform::PushButton>(*this, "PushButton1", 416, 149, 75, 20, "D'accord", 0).SetDefault(true);
    label(*this, "StaticText1", 8, 16, 60, 16, "Nombre =", 1);
    field(*this, "EditField1", 145, 13, 80, 2);
    captioned<platform::CheckBox>(*this, "CheckBox1", 261, 16, 135, 20, "Attentes cross\u00e9es", 3);
    // The "libre" tie-spacing choice is created this early, though it sits at the foot of the
    // dialog (top 285); its partner RadioButton2 only comes at tab 25, so tabbing jumps between
    // rows.
    captioned<platform::RadioButton>(*this, "RadioButton1", 145, 285, 51, 20, "libre", 4);
    label(*this, "StaticText2", 8, 43, 110, 16, "Niveau bas (m) =", 5);
    field(*this, "EditField2", 145, 40, 80, 6);
    // High-level field; its label StaticText18 is only created in _CreateControls1, at tab 35.
    field(*this, "EditField12", 145, 67, 80, 7);
    label(*this, "StaticText3", 8, 97, 132, 16, "Arase coulage (m) =", 8);
    field(*this, "EditField3", 145, 94, 80, 9);
    label(*this, "StaticText4", 8, 124, 126, 16, "Ep. plancher (m) =", 10);
    field(*this, "EditField4", 145, 121, 80, 11);
    label(*this, "StaticText5", 8, 151, 132, 16, "Long. attentes =", 12);
    field(*this, "EditField5", 145, 148, 80, 13);
    // Second starter-length field beside EditField5; the labels "m ou" and "diamètres" at 228 and
    // 320 frame the pair.
    field(*this, "EditField6", 266, 148, 50, 14);
    label(*this, "StaticText6", 8, 178, 96, 19, "Enrobage (m) =", 15);
    field(*this, "EditField7", 145, 175, 80, 16);
    label(*this, "StaticText7", 8, 205, 132, 16, "Espact maxi. (m) =", 17);
    field(*this, "EditField8", 145, 202, 80, 18);
    label(*this, "StaticText8", 8, 232, 96, 16, "Frettage bas :", 19);
    field(*this, "EditField9", 145, 229, 80, 20);
    label(*this, "StaticText9", 8, 259, 110, 16, "Frettage haut :", 21);
    field(*this, "EditField10", 145, 256, 80, 22);
    label(*this, "StaticText10", 8, 286, 110, 19, "Espact cadres :", 23);
    // Fixed tie spacing, placed after RadioButton2 "fixé à" and before the "cm" label, though it
    // is created first.
    field(*this, "EditField11", 290, 283, 50, 24);
    captioned<platform::RadioButton>(*this, "RadioButton2", 225, 286, 57, 18, "fix\u00e9 \u00e0", 25);
    label(*this, "StaticText11", 200, 287, 18, 16, "ou", 26);
    label(*this, "StaticText12", 345, 286, 18, 16, "cm", 27);
    label(*this, "StaticText13", 228, 151, 34, 16, "m ou", 28);
    label(*this, "StaticText14", 320, 151, 67, 16, "diam\u00e8tres", 29);
}

// Continues the tabs at 30 to 38 for the window-level controls and then 41 to 43; the panel's two
// radio buttons count 0 and 1 within Placard1.
void DialDonnees_sup::_CreateControls1()
{
    captioned<platform::CheckBox>(*this, "CheckBox2", 261, 39, 135, 20, "Attentes d\u00e9cal\u00e9es", 30);
    label(*this, "StaticText15", 228, 204, 168, 16, "pour les aciers verticaux", 31);
    label(*this, "StaticText16", 228, 232, 135, 16, "demi espacement(s)", 32);
    label(*this, "StaticText17", 228, 259, 135, 16, "demi espacement(s)", 33);
    captioned<platform::PushButton>(*this, "PushButton2", 416, 186, 75, 20, "Coupe ...", 34);
    label(*this, "StaticText18", 8, 70, 120, 16, "Niveau haut (m) =", 35);
    label(*this, "StaticText19", 8, 313, 110, 16, "Diam\u00e8tre cadres :", 36);
    field(*this, "EditField13", 145, 310, 80, 37);
    // The radio buttons below are placed at 406,40 and 406,61, inside this panel's 108-by-50 area
    // from 399,36.
    auto& placard = add<platform::Panel>(*this, "Placard1", 399, 36, 108, 50, 38);
    // The bar-stop pair is a group of its own, apart from the tie-spacing pair.
    auto& dalle =
        captioned<platform::RadioButton>(*this, "RadioButton3", 406, 40, 99, 20, "sous dalle", 0, &placard);
    // "sous dalle" is selected but disabled, and "sous poutre" disabled, to match CheckBox2, which
    // nothing here ticks; since handlers are attached only after creation, this state has to be
    // set by hand.
    dalle.SetValue(true);
    dalle.SetEnabled(false);
    captioned<platform::RadioButton>(*this, "RadioButton4", 406, 61, 99, 20, "sous poutre", 1, &placard)
        .SetEnabled(false);
    captioned<platform::CheckBox>(*this, "CheckBox3", 261, 95, 96, 20, "Chanfreins =", 41);
    // Disabled to match CheckBox3, which nothing here ticks; CheckBox3_ValueChanged enables it on
    // a tick.
    field(*this, "EditField14", 362, 94, 50, 42).SetEnabled(false);
    label(*this, "StaticText20", 417, 97, 18, 16, "cm", 43);
}

void DialDonnees_sup::PushButton1_Pressed()
{
    // Hides without closing so the column can read every field; unlike PushButton2 it leaves
    // Module1::Button_Coupe as it was.
    Hide();
}

// The bar-stop choice only means something with staggered starters; the
// selection is kept while it is disabled.
void DialDonnees_sup::CheckBox2_ValueChanged()
{
    const bool decalees = CheckBox2().Value();
    RadioButton3().SetEnabled(decalees);
    RadioButton4().SetEnabled(decalees);
}

void DialDonnees_sup::PushButton2_Pressed()
{
    // Set before hiding, so that when the modal dialog returns the flag tells this button apart
    // from "D'accord".
    Module1::Button_Coupe = true;
    Hide();
}

void DialDonnees_sup::CheckBox3_ValueChanged()
{
    // The chamfer size field can be edited only while CheckBox3 is ticked.
    EditField14().SetEnabled(CheckBox3().Value());
}

// The dialog has no close box: its two buttons are the only ways out, and
// the column reads it back after either. A close asked by the window system
// (a key or a menu of the desktop) is refused.
bool DialDonnees_sup::Event_CancelClosing(bool appQuitting)
{
    // true cancels the close; false is returned only while the application quits.
    return !appQuitting;
}

// Each accessor looks its control up by name on every call; a name changed in _CreateControls0 or
// _CreateControls1 must be changed here too.
platform::PushButton& DialDonnees_sup::PushButton1() const { return ControlNamed<platform::PushButton>("PushButton1"); }
platform::Label& DialDonnees_sup::StaticText1() const { return ControlNamed<platform::Label>("StaticText1"); }
platform::TextField& DialDonnees_sup::EditField1() const { return ControlNamed<platform::TextField>("EditField1"); }
platform::CheckBox& DialDonnees_sup::CheckBox1() const { return ControlNamed<platform::CheckBox>("CheckBox1"); }
platform::RadioButton& DialDonnees_sup::RadioButton1() const { return ControlNamed<platform::RadioButton>("RadioButton1"); }
platform::Label& DialDonnees_sup::StaticText2() const { return ControlNamed<platform::Label>("StaticText2"); }
platform::TextField& DialDonnees_sup::EditField2() const { return ControlNamed<platform::TextField>("EditField2"); }
platform::TextField& DialDonnees_sup::EditField12() const { return ControlNamed<platform::TextField>("EditField12"); }
platform::Label& DialDonnees_sup::StaticText3() const { return ControlNamed<platform::Label>("StaticText3"); }
platform::TextField& DialDonnees_sup::EditField3() const { return ControlNamed<platform::TextField>("EditField3"); }
platform::Label& DialDonnees_sup::StaticText4() const { return ControlNamed<platform::Label>("StaticText4"); }
platform::TextField& DialDonnees_sup::EditField4() const { return ControlNamed<platform::TextField>("EditField4"); }
platform::Label& DialDonnees_sup::StaticText5() const { return ControlNamed<platform::Label>("StaticText5"); }
platform::TextField& DialDonnees_sup::EditField5() const { return ControlNamed<platform::TextField>("EditField5"); }
platform::TextField& DialDonnees_sup::EditField6() const { return ControlNamed<platform::TextField>("EditField6"); }
platform::Label& DialDonnees_sup::StaticText6() const { return ControlNamed<platform::Label>("StaticText6"); }
platform::TextField& DialDonnees_sup::EditField7() const { return ControlNamed<platform::TextField>("EditField7"); }
platform::Label& DialDonnees_sup::StaticText7() const { return ControlNamed<platform::Label>("StaticText7"); }
platform::TextField& DialDonnees_sup::EditField8() const { return ControlNamed<platform::TextField>("EditField8"); }
platform::Label& DialDonnees_sup::StaticText8() const { return ControlNamed<platform::Label>("StaticText8"); }
platform::TextField& DialDonnees_sup::EditField9() const { return ControlNamed<platform::TextField>("EditField9"); }
platform::Label& DialDonnees_sup::StaticText9() const { return ControlNamed<platform::Label>("StaticText9"); }
platform::TextField& DialDonnees_sup::EditField10() const { return ControlNamed<platform::TextField>("EditField10"); }
platform::Label& DialDonnees_sup::StaticText10() const { return ControlNamed<platform::Label>("StaticText10"); }
platform::TextField& DialDonnees_sup::EditField11() const { return ControlNamed<platform::TextField>("EditField11"); }
platform::RadioButton& DialDonnees_sup::RadioButton2() const { return ControlNamed<platform::RadioButton>("RadioButton2"); }
platform::Label& DialDonnees_sup::StaticText11() const { return ControlNamed<platform::Label>("StaticText11"); }
platform::Label& DialDonnees_sup::StaticText12() const { return ControlNamed<platform::Label>("StaticText12"); }
platform::Label& DialDonnees_sup::StaticText13() const { return ControlNamed<platform::Label>("StaticText13"); }
platform::Label& DialDonnees_sup::StaticText14() const { return ControlNamed<platform::Label>("StaticText14"); }
platform::CheckBox& DialDonnees_sup::CheckBox2() const { return ControlNamed<platform::CheckBox>("CheckBox2"); }
platform::Label& DialDonnees_sup::StaticText15() const { return ControlNamed<platform::Label>("StaticText15"); }
platform::Label& DialDonnees_sup::StaticText16() const { return ControlNamed<platform::Label>("StaticText16"); }
platform::Label& DialDonnees_sup::StaticText17() const { return ControlNamed<platform::Label>("StaticText17"); }
platform::PushButton& DialDonnees_sup::PushButton2() const { return ControlNamed<platform::PushButton>("PushButton2"); }
platform::Label& DialDonnees_sup::StaticText18() const { return ControlNamed<platform::Label>("StaticText18"); }
platform::Label& DialDonnees_sup::StaticText19() const { return ControlNamed<platform::Label>("StaticText19"); }
platform::TextField& DialDonnees_sup::EditField13() const { return ControlNamed<platform::TextField>("EditField13"); }
// The panel that groups RadioButton3 and RadioButton4.
platform::Panel& DialDonnees_sup::Placard1() const { return ControlNamed<platform::Panel>("Placard1"); }
platform::RadioButton& DialDonnees_sup::RadioButton3() const { return ControlNamed<platform::RadioButton>("RadioButton3"); }
platform::RadioButton& DialDonnees_sup::RadioButton4() const { return ControlNamed<platform::RadioButton>("RadioButton4"); }
platform::CheckBox& DialDonnees_sup::CheckBox3() const { return ControlNamed<platform::CheckBox>("CheckBox3"); }
platform::TextField& DialDonnees_sup::EditField14() const { return ControlNamed<platform::TextField>("EditField14"); }
platform::Label& DialDonnees_sup::StaticText20() const { return ControlNamed<platform::Label>("StaticText20"); }
