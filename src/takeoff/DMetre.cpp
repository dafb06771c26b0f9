#include "takeoff/DMetre.h"

#include "platform/Application.h"
#include "platform/Color.h"
#include "platform/Label.h"
#include "platform/PushButton.h"
#include "takeoff/WMetre.h"

DMetre::DMetre()
{
    Layout();
    CreateControls();
}

DMetre& DMetre::Instance()
{
    return platform::SharedInstance<DMetre>::Get();
}

void DMetre::Layout()
{
    // Named after the take-off it asks about, among the program's windows.
    SetTitle(WMetre::kTitre);
    SetKind(Kind::Modal);
    SetSize(293, 204);
    SetCloseBox(false);
    SetMinimizeBox(true);
}

void DMetre::CreateControls()
{
    _CreateControls0();
}

void DMetre::_CreateControls0()
{
    int tab = 0;
    auto label = [&](const char* name, const char* text, int left, int top, int width, int height) {
        auto& l = Create<platform::Label>(name);
        l.SetBounds(left, top, width, height);
        l.SetText(text);
        l.SetTextColor(platform::Color{0, 0, 0});
        l.SetTabIndex(tab++);
    };
    auto button = [&](const char* name, const char* caption, int top) -> platform::PushButton& {
        auto& b = Create<platform::PushButton>(name);
        b.SetBounds(74, top, 150, 20);
        b.SetCaption(caption);
        b.SetTabIndex(tab++);
        return b;
    };
    label("StaticText1", "Le m\u00e9tr\u00e9 a \u00e9t\u00e9 modifi\u00e9 et non sauvegard\u00e9 !", 13, 11, 277, 22);
    label("StaticText2", "Voulez-vous :", 13, 38, 94, 16);
    auto& enregistrer = button("PushButton1", "L'enregistrer", 71);
    enregistrer.SetDefault(true);
    auto& enregistrerSous = button("PushButton2", "L'enregistrer sous", 104);
    auto& abandonner = button("PushButton3", "L'abandonner", 138);
    auto& imprimer = button("PushButton4", "L'imprimer", 172);

    enregistrer.Pressed = [this] { PushButton1_Pressed(); };
    enregistrerSous.Pressed = [this] { PushButton2_Pressed(); };
    abandonner.Pressed = [this] { PushButton3_Pressed(); };
    imprimer.Pressed = [this] { PushButton4_Pressed(); };
}

platform::Label& DMetre::StaticText1() const { return ControlNamed<platform::Label>("StaticText1"); }
platform::Label& DMetre::StaticText2() const { return ControlNamed<platform::Label>("StaticText2"); }
platform::PushButton& DMetre::PushButton1() const { return ControlNamed<platform::PushButton>("PushButton1"); }
platform::PushButton& DMetre::PushButton2() const { return ControlNamed<platform::PushButton>("PushButton2"); }
platform::PushButton& DMetre::PushButton3() const { return ControlNamed<platform::PushButton>("PushButton3"); }
platform::PushButton& DMetre::PushButton4() const { return ControlNamed<platform::PushButton>("PushButton4"); }

// Hiding, not closing, ends the modal showing: the take-off window reads the
// choice, then closes the prompt.
void DMetre::PushButton1_Pressed()
{
    N_Button = 1;
    Hide();
}

void DMetre::PushButton2_Pressed()
{
    N_Button = 2;
    Hide();
}

void DMetre::PushButton3_Pressed()
{
    N_Button = 3;
    Hide();
}

void DMetre::PushButton4_Pressed()
{
    N_Button = 4;
    Hide();
}

void DMetre::Event_Opening()
{
}

// The prompt has no close box: its four buttons are the only ways out, so
// unsaved rows never go without a choice. A close asked by the window system
// (a key or a menu of the desktop) is refused.
bool DMetre::Event_CancelClosing(bool appQuitting)
{
    return !appQuitting;
}

bool DMetre::Event_KeyDown(const std::string& key)
{
    // The session's end takes the way back from a prompt already open.
    const auto* app = platform::Application::Instance();
    const bool annulable = Annulable && !(app && app->IsEndingSession());
    if (key != "\x1b" || !annulable)
        return false;
    N_Button = 0;
    Hide();
    return true;
}
