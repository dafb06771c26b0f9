#pragma once
// The application object: start-up, the menu handlers, and quit.
#include "platform/Application.h"

#include <memory>

class Pilarix : public platform::Application {
public:
    // The program's early start-up: the module state, the file types, the
    // application object with its version, its menu bar and its handlers.
    static std::unique_ptr<Pilarix> Create();

    void Event_Closing() override;
    void Event_Opening() override;
    void Event_MenuBarSelected() override;

    bool _AppleAboutPilarix_Action();
    bool _OptionsDessinimp_Action();
    bool _OptionsDessinecran_Action();
    bool _PoteauxBatiment_Action();
    bool _PoteauxAutres_Action();
    bool _Avant90jours_Action();
    bool _Avant28jours_Action();
    bool _Apres90jours_Action();
    bool _ChargesEnTonnes_Action();
    bool _ChargesEnMegaNewton_Action();
    bool _FileFimp_Action();
    bool _MAfficheMetre_Action();
    bool _MEnregistreMetre_Action();
    bool _MCopieMetre_Action();
    bool _MImprimeMetre_Action();

    void Lit_Pref_DRVEX();
    void Init_Defauts_DRVEX();
    void Ecrit_Preferences();
    void Init_Preferences();
    void Lit_Preferences();

protected:
    Pilarix() = default;
    void Constructor();

private:
    // Writes "PilxPref"; false when the file could not be written whole,
    // and then the last good file is kept.
    bool Ecrit_Options();
    void _ApplicationAddMenuHandlers();
};

// The running application.
Pilarix& App();
