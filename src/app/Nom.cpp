/*
 * Builds the site dialog: three captions, the three entry fields in the same rows, and a default
 * button, with the tab order running through the labels, then the fields, then the button.
 * Pressing the button, or closing the window other than by quitting, copies the three texts into
 * the module's site name, number and title and hides the window. The instance is shared.
 */
#include "app/Nom.h"

#include "platform/Label.h"
#include "platform/PushButton.h"
#include "platform/TextField.h"
#include "shared/Module1.h"

Nom::Nom()
{
    Layout();
    CreateControls();
}

Nom& Nom::Instance()
{
    return platform::SharedInstance<Nom>::Get();
}

void Nom::Layout()
{
    SetTitle("Nom");
    SetKind(Kind::Modal);
    SetSize(322, 163);
    SetCloseBox(false);
    SetMinimizeBox(true);
}

void Nom::CreateControls()
{
    _CreateControls0();
}

void Nom::_CreateControls0()
{
    struct LabelSpec {
        const char* name;
        int left, top, width, height;
        const char* caption;
    };
    // Each label sits 3 lower than its field (29 against 26), which centres 16-high text in a
    // 22-high field: (22 − 16) / 2 = 3.
    const LabelSpec labels[] = {
        {"StaticText1", 24, 29, 118, 16, "Nom du chantier :"},
        {"StaticText2", 24, 56, 118, 16, "N\u00b0 du chantier :"},
        {"StaticText3", 24, 84, 86, 16, "Intitul\u00e9 :"},
    };
    int tab = 0;
    for (const auto& l : labels) {
        auto& label = Create<platform::Label>(l.name);
        label.SetBounds(l.left, l.top, l.width, l.height);
        label.SetText(l.caption);
        label.SetTabIndex(tab++);
    }
    const char* fields[] = {"EditField1", "EditField2", "EditField3"};
    const int fieldTops[] = {26, 53, 81};
    for (int i = 0; i < 3; ++i) {
        auto& field = Create<platform::TextField>(fields[i]);
        field.SetBounds(139, fieldTops[i], 143, 22);
        field.SetTabIndex(tab++);
    }
    auto& button = Create<platform::PushButton>("PushButton1");
    button.SetBounds(126, 127, 75, 20);
    button.SetCaption("D'accord");
    button.SetDefault(true);
    button.SetTabIndex(tab);

    // The button's press runs PushButton1_Pressed, the same routine that a close by the window
    // system runs.
    button.Pressed = [this] { PushButton1_Pressed(); };
}

platform::Label& Nom::StaticText1() const { return ControlNamed<platform::Label>("StaticText1"); }
platform::Label& Nom::StaticText2() const { return ControlNamed<platform::Label>("StaticText2"); }
platform::Label& Nom::StaticText3() const { return ControlNamed<platform::Label>("StaticText3"); }
platform::TextField& Nom::EditField1() const { return ControlNamed<platform::TextField>("EditField1"); }
platform::TextField& Nom::EditField2() const { return ControlNamed<platform::TextField>("EditField2"); }
platform::TextField& Nom::EditField3() const { return ControlNamed<platform::TextField>("EditField3"); }
platform::PushButton& Nom::PushButton1() const { return ControlNamed<platform::PushButton>("PushButton1"); }

void Nom::PushButton1_Pressed()
{
    // Stored as typed: a site number may hold letters and blanks.
    Module1::Nom_chantier = EditField1().Text();
    Module1::Num_chantier = EditField2().Text();
    Module1::Int_chantier = EditField3().Text();
    // This hides rather than closes; start-up closes the dialog once ShowModal has returned.
    Hide();
}

bool Nom::Event_CancelClosing(bool appQuitting)
{
    // On quit it returns false and stores nothing; any other close stores the texts as the button
    // does and returns true.
    if (appQuitting)
        return false;
    PushButton1_Pressed();
    return true;
}
