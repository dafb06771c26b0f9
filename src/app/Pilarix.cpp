/*
 * Starts and stops the application. Create resets the state of both modules, gives the drawing
 * engine the print progress window and the crash report, then builds the application object with
 * its file type, version, menu bar and menu handlers. Event_Opening then makes the columns, asks
 * for the site, sets the grey, and reads the preferences, the drawing engine's defaults and its
 * own preferences, in that order. Event_Closing writes the preferences back, and App finds the
 * running application by downcast.
 */
#include "app/Pilarix.h"

#include "app/DialogImpression.h"
#include "app/Nom.h"
#include "column/Poteaux.h"
#include "column/TPoteau.h"
#include "drawing/base/DrawingCrash.h"
#include "drawing/document/WDessin.h"
#include "drawing/settings/Pref_DRVEX.h"
#include "drawing/settings/WDModule1.h"
#include "platform/PageSetup.h"
#include "platform/PopupMenu.h"
#include "platform/RuntimeErrors.h"
#include "shared/Error_Crash.h"
#include "shared/Menu.h"
#include "shared/Module1.h"

#include <initializer_list>

Pilarix& App()
{
    // The cast gives null when the running application is not a Pilarix; Deref is then handed that
    // null together with the message "no application".
    auto* app = dynamic_cast<Pilarix*>(platform::Application::Instance());
    return platform::Deref(app, "no application");
}

std::unique_ptr<Pilarix> Pilarix::Create()
{
    // Both modules are put back to their start values before anything else in start-up uses them.
    Module1::Reset();
    WDModule1::Reset();
    // Printing shows its progress in the application's window.
    Suivi_Impression::Remplace(&DialogImpression::Suivi);
    // An unexpected error in the drawing engine ends in the crash report.
    DrawingCrash::SetHandler(&Error_Crash::Crash);
    // The constructor is protected, so std::make_unique cannot reach it and the object is made
    // with new.
    std::unique_ptr<Pilarix> app(new Pilarix());
    // The take-off is saved as plain text that other programs open: its
    // save dialog offers and adds the ".txt" that such files carry here.
    app->DeclareFileType({"text", ".txt", "TEXT", "R*ch", "", true, "Texte"});
    app->Constructor();
    app->SetVersion({3, 2, 5, 0, 3, "3.25", "3.25", "3.25"});
    app->SetMenuBar(&Menu::Instance());
    app->_ApplicationAddMenuHandlers();
    return app;
}

void Pilarix::Constructor()
{
}

void Pilarix::_ApplicationAddMenuHandlers()
{
    // Each menu item name is paired with the member that handles it; a new menu item needs a row
    // here to get a handler.
    const struct {
        const char* item;
        bool (Pilarix::*handler)();
    } bindings[] = {
        {"AppleAboutPilarix", &Pilarix::_AppleAboutPilarix_Action},
        {"OptionsDessinimp", &Pilarix::_OptionsDessinimp_Action},
        {"OptionsDessinecran", &Pilarix::_OptionsDessinecran_Action},
        {"PoteauxBatiment", &Pilarix::_PoteauxBatiment_Action},
        {"PoteauxAutres", &Pilarix::_PoteauxAutres_Action},
        {"Avant90jours", &Pilarix::_Avant90jours_Action},
        {"Avant28jours", &Pilarix::_Avant28jours_Action},
        {"Apres90jours", &Pilarix::_Apres90jours_Action},
        {"ChargesEnTonnes", &Pilarix::_ChargesEnTonnes_Action},
        {"ChargesEnMegaNewton", &Pilarix::_ChargesEnMegaNewton_Action},
        {"FileFimp", &Pilarix::_FileFimp_Action},
        {"MAfficheMetre", &Pilarix::_MAfficheMetre_Action},
        {"MEnregistreMetre", &Pilarix::_MEnregistreMetre_Action},
        {"MCopieMetre", &Pilarix::_MCopieMetre_Action},
        {"MImprimeMetre", &Pilarix::_MImprimeMetre_Action},
    };
    for (const auto& b : bindings)
        AddMenuHandler(b.item, [this, h = b.handler] { return (this->*h)(); });
}

void Pilarix::Event_Opening()
{
    Module1::MyPSetup = std::make_shared<platform::PageSetup>();

    // The walls must exist before Init_TPoteau gives them their defaults.
    for (auto& column : Module1::MPoteaux) {
        column = std::make_shared<TPoteau>();
        for (size_t j = 1; j <= 16; ++j)
            column->Murs_Poteau[j] = std::make_shared<TMur>();
        column->Init_TPoteau();
    }

    Nom& site = Nom::Instance();
    // Start-up waits at this point until the site dialog is dismissed, then closes it.
    site.ShowModal();
    site.Close();

    Module1::grey = platform::Color::RGB(126, 126, 126);
    // The drawing engine's grey is copied from the module's grey, so both hold 126,126,126.
    WDModule1::Gris_Illisible = Module1::grey;

    WDessin::Retire_Restes(Poteaux::Fichier_Dessin);
    Lit_Preferences();
    // The defaults come before the engine's preference file, so the file overrides them and
    // anything it lacks keeps its default.
    Init_Defauts_DRVEX();
    Lit_Pref_DRVEX();
}

void Pilarix::Event_Closing()
{
    Ecrit_Preferences();
}

void Pilarix::Init_Defauts_DRVEX()
{
    // Each of these wrappers sends any exception to the crash report, with a label that names the
    // step.
    try {
        WDModule1::Init_Defauts();
    } catch (...) {
        Error_Crash::Crash(std::current_exception(), "App1:Init_Defaut");
    }
}

void Pilarix::Lit_Pref_DRVEX()
{
    try {
        Pref_DRVEX::Lit_Pref_DRVEX();
    } catch (...) {
        Error_Crash::Crash(std::current_exception(), "App1:Lit_Preferences");
    }
}
