#pragma once
// The prompt shown when the take-off window closes with rows not saved: save,
// save under a new name, abandon or print. The button pressed is kept in
// N_Button for the take-off window to act on.
#include "platform/Window.h"

#include <cstdint>
#include <string>

namespace platform {
class Label;
class PushButton;
} // namespace platform

class DMetre : public platform::Window {
public:
    DMetre();
    // The one prompt: made and shown by the first call after it closed.
    static DMetre& Instance();

    platform::Label& StaticText1() const;
    platform::Label& StaticText2() const;
    platform::PushButton& PushButton1() const;
    platform::PushButton& PushButton2() const;
    platform::PushButton& PushButton3() const;
    platform::PushButton& PushButton4() const;

    // Each keeps its number in N_Button and hides the prompt.
    void PushButton1_Pressed();
    void PushButton2_Pressed();
    void PushButton3_Pressed();
    void PushButton4_Pressed();
    void Event_Opening() override;
    bool Event_CancelClosing(bool appQuitting) override;
    // Escape, while the closing can still be given up and the session is
    // not ending: the prompt hides with no button pressed.
    bool Event_KeyDown(const std::string& key) override;

    // 1 "L'enregistrer", 2 "L'enregistrer sous", 3 "L'abandonner",
    // 4 "L'imprimer"; 0 until a button is pressed, and after Escape.
    std::int64_t N_Button = 0;
    // Whether the closing that asks can still be given up, as a quit can.
    bool Annulable = false;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
};
