/*
 * Builds the modal message shown when the drawing file was written but no application opens it.
 * The window has three labels and two buttons. Only the middle label changes, through
 * Montre_Fichier; the other two hold fixed text. The constructor sets the window's properties
 * first, then creates the controls and wires them. Each button's handler records the choice in
 * Imprimer and hides the window, so the caller can still read Imprimer after the modal showing
 * ends. Escape is routed through PushButton1's own press, so it behaves exactly like a click on
 * "Fermer".
 */
#include "column/DialFichierDessin.h"

#include "platform/Label.h"
#include "platform/PushButton.h"

DialFichierDessin::DialFichierDessin()
{
    Layout();
    CreateControls();
}

DialFichierDessin& DialFichierDessin::Instance()
{
    return platform::SharedInstance<DialFichierDessin>::Get();
}

void DialFichierDessin::Layout()
{
    SetTitle("Dessin \u00e0 l'\u00e9cran");
    // With no close box on a modal window, the only ways out are the two buttons and Escape.
    SetKind(Kind::Modal);
    SetSize(460, 184);
    SetCloseBox(false);
    SetMinimizeBox(false);
}

void DialFichierDessin::CreateControls()
{
    _CreateControls0();
}

void DialFichierDessin::_CreateControls0()
{
    auto& avant = Create<platform::Label>("StaticText1");
    avant.SetBounds(16, 14, 428, 32);
    avant.SetMultiline(true);
    avant.SetText("Aucune application de ce syst\u00e8me n'ouvre les dessins Dravex : la feuille ne peut "
                  "pas \u00eatre affich\u00e9e. Elle est enregistr\u00e9e dans le fichier :");

    // Selectable, so that the path can be copied to where a CAD program is.
    auto& fichier = Create<platform::Label>("StaticText2");
    // This label starts empty; Montre_Fichier is the only place that gives it text.
    fichier.SetBounds(28, 52, 416, 32);
    fichier.SetMultiline(true);
    fichier.SetSelectable(true);

    auto& apres = Create<platform::Label>("StaticText3");
    apres.SetBounds(16, 86, 428, 56);
    apres.SetMultiline(true);
    // The quoted captions are held inside their guillemets by no-break spaces.
    apres.SetText("Pour obtenir la feuille, imprimez-la : le dialogue d'impression propose aussi "
                  "\u00ab\u00a0Imprimer dans un fichier (PDF)\u00a0\u00bb. Pour que les feuilles suivantes "
                  "aillent directement \u00e0 l'impression, choisissez \u00ab\u00a0Dessin \u00e0 "
                  "l'imprimante\u00a0\u00bb dans le menu Options.");

    auto& fermer = Create<platform::PushButton>("PushButton1");
    fermer.SetBounds(254, 150, 90, 20);
    fermer.SetCaption("Fermer");
    // This is also the Cancel button; Event_KeyDown still presses it explicitly for Escape.
    fermer.SetCancel(true);
    fermer.SetTabIndex(1);

    auto& imprimer = Create<platform::PushButton>("PushButton2");
    imprimer.SetBounds(354, 150, 90, 20);
    imprimer.SetCaption("Imprimer\u2026");
    imprimer.SetDefault(true);
    // Although "Imprimer…" sits to the right, it takes tab index 0 and is the default, so focus
    // starts on it and Return chooses printing.
    imprimer.SetTabIndex(0);

    // Handlers are attached only after both buttons exist. Each lambda captures this, the window
    // that owns the buttons.
    fermer.Pressed = [this] { PushButton1_Pressed(); };
    imprimer.Pressed = [this] { PushButton2_Pressed(); };
}

platform::Label& DialFichierDessin::StaticText1() const { return ControlNamed<platform::Label>("StaticText1"); }
platform::Label& DialFichierDessin::StaticText2() const { return ControlNamed<platform::Label>("StaticText2"); }
platform::Label& DialFichierDessin::StaticText3() const { return ControlNamed<platform::Label>("StaticText3"); }
platform::PushButton& DialFichierDessin::PushButton1() const
{
    return ControlNamed<platform::PushButton>("PushButton1");
}
platform::PushButton& DialFichierDessin::PushButton2() const
{
    return ControlNamed<platform::PushButton>("PushButton2");
}

void DialFichierDessin::Montre_Fichier(const std::string& chemin)
{
    // The path is written exactly as given, with no shortening or checking.
    StaticText2().SetText(chemin);
}

// Hiding, not closing, ends the modal showing: the caller reads the choice,
// then closes the message.
void DialFichierDessin::PushButton1_Pressed()
{
    // Imprimer is set on every press, so after the window hides it always holds the last button
    // chosen.
    Imprimer = false;
    Hide();
}

void DialFichierDessin::PushButton2_Pressed()
{
    Imprimer = true;
    Hide();
}

bool DialFichierDessin::Event_KeyDown(const std::string& key)
{
    // Any other key returns false, which leaves it to the window's normal handling.
    if (key != "\x1b")
        return false;
    // Pressing the button runs PushButton1_Pressed, so Escape clears Imprimer and hides the window
    // just as a click does.
    PushButton1().Press();
    return true;
}
