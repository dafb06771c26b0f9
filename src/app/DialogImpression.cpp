/*
 * Builds and updates the print progress box, a shared instance that is reached either directly or
 * as a Suivi_Impression. It shows one line on how to stop and a page counter. Nombre_Pages writes
 * the total and Page writes the current page; each one sets the text of a label and then refreshes
 * that label.
 */
#include "app/DialogImpression.h"

#include "platform/Label.h"

#include <string>

DialogImpression::DialogImpression()
{
    Layout();
    CreateControls();
}

DialogImpression& DialogImpression::Instance()
{
    return platform::SharedInstance<DialogImpression>::Get();
}

Suivi_Impression& DialogImpression::Suivi()
{
    // This is the same object seen through its Suivi_Impression base, with the signature that
    // Suivi_Impression::Remplace takes at start-up.
    return Instance();
}

void DialogImpression::Layout()
{
    // A small box without a title bar, which stays over the main window and
    // takes no place in the task bar; its title is never shown.
    SetTitle("Untitled");
    SetKind(Kind::PlainBox);
    SetSize(296, 65);
    SetCloseBox(true);
    SetMinimizeBox(true);
}

void DialogImpression::CreateControls()
{
    _CreateControls0();
}

void DialogImpression::_CreateControls0()
{
    struct LabelSpec {
        const char* name;
        int left, top, width;
        const char* caption;
    };
    // StaticText3 and StaticText5 start empty; Page fills the first and Nombre_Pages the second.
    // Each is 30 wide, which leaves room for several digits before "sur" at 157 and after it at
    // 183.
    const LabelSpec labels[] = {
        // The keys that the printing loop watches for (CancelKeystroke).
        {"StaticText1", 13, 13, 270, "Pour stopper l'impression, tapez \u00c9chap ou Ctrl+."},
        {"StaticText2", 13, 39, 102, "Impression page :"},
        {"StaticText3", 121, 39, 30, ""},
        {"StaticText4", 157, 39, 20, "sur"},
        {"StaticText5", 183, 39, 30, ""},
    };
    int tab = 0;
    for (const auto& l : labels) {
        auto& label = Create<platform::Label>(l.name);
        label.SetBounds(l.left, l.top, l.width, 16);
        label.SetText(l.caption);
        label.SetTextColor(platform::Color::RGB(0, 0, 0));
        // The tab order follows the order of the array.
        label.SetTabIndex(tab++);
    }
}

platform::Label& DialogImpression::StaticText1() const { return ControlNamed<platform::Label>("StaticText1"); }
platform::Label& DialogImpression::StaticText2() const { return ControlNamed<platform::Label>("StaticText2"); }
platform::Label& DialogImpression::StaticText3() const { return ControlNamed<platform::Label>("StaticText3"); }
platform::Label& DialogImpression::StaticText4() const { return ControlNamed<platform::Label>("StaticText4"); }
platform::Label& DialogImpression::StaticText5() const { return ControlNamed<platform::Label>("StaticText5"); }

void DialogImpression::Montre()
{
    Show();
}

void DialogImpression::Nombre_Pages(std::int64_t count)
{
    StaticText5().SetText(std::to_string(count));
    // Refresh asks for the label to be redrawn with its new count.
    StaticText5().Refresh();
}

void DialogImpression::Page(std::int64_t number)
{
    StaticText3().SetText(std::to_string(number));
    StaticText3().Refresh();
}

void DialogImpression::Ferme()
{
    // Per the header, a later use makes a new instance.
    Close();
}
