#pragma once
// Told when the drawing file of "Dessin à l'écran" is written but no
// application of the system opens it: where the file is, and the way to the
// sheet that remains, the printer, whose dialog also prints into a PDF file.
// The choice is kept in Imprimer for the caller to act on.
#include "platform/Window.h"

#include <string>

namespace platform {
class Label;
class PushButton;
} // namespace platform

class DialFichierDessin : public platform::Window {
public:
    DialFichierDessin();
    // The one message: made and shown by the first call after it closed.
    static DialFichierDessin& Instance();

    platform::Label& StaticText1() const;
    platform::Label& StaticText2() const;
    platform::Label& StaticText3() const;
    platform::PushButton& PushButton1() const;
    platform::PushButton& PushButton2() const;

    // The file named in the message.
    void Montre_Fichier(const std::string& chemin);

    // "Imprimer…" sets Imprimer, "Fermer" clears it; both hide the message.
    void PushButton1_Pressed();
    void PushButton2_Pressed();
    // Escape gives the message up as "Fermer" does.
    bool Event_KeyDown(const std::string& key) override;

    bool Imprimer = false;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
};
