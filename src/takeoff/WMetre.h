#pragma once
// The quantity take-off window: one row per column type with its count,
// steel mass and concrete volume, and the totals below.
#include "platform/Window.h"

#include <cstdint>
#include <optional>

namespace platform {
class Label;
class ListBox;
class PushButton;
class TextField;
} // namespace platform

class WMetre : public platform::Window {
public:
    WMetre();
    // The one take-off window: made, hidden, by the first call.
    static WMetre& Instance();
    // The open take-off window, without making one.
    static WMetre* Existing();

    // Position and visibility of the take-off window as the preferences keep
    // them: the open window's, else those it had when it last closed.
    struct Placement {
        int left = 0;
        int top = 0;
        bool visible = false;
    };
    static std::optional<Placement> LastPlacement();

    platform::Label& StaticText1() const;
    platform::TextField& EditField1() const;
    platform::TextField& EditField2() const;
    platform::TextField& EditField3() const;
    platform::TextField& EditField4() const;
    platform::PushButton& PushButton1() const;
    platform::ListBox& ListBox1() const;
    platform::Label& StaticText16() const;
    platform::Label& StaticText17() const;
    platform::Label& StaticText2() const;
    platform::Label& StaticText3() const;
    platform::Label& StaticText4() const;
    platform::Label& StaticText5() const;
    platform::Label& StaticText6() const;
    platform::Label& StaticText7() const;
    platform::Label& StaticText8() const;
    platform::Label& StaticText9() const;
    platform::Label& StaticText10() const;

    void Event_Opening() override;
    void Event_Closing() override;

    // Saves the list as text; prints it.
    void Enregistre_Fichier();
    void Imprime_Metre();

    double VBeton = 0;
    double PAcier = 0;
    double Fm = 0;
    bool Est_Modifie = false;
    std::int64_t Row_Modif = 0;
    bool Modif_en_cours = false;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
};
