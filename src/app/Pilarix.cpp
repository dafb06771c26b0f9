#include "app/Pilarix.h"

#include "app/Error_Crash.h"
#include "app/Menu.h"
#include "app/Module1.h"
#include "app/Nom.h"
#include "column/Poteaux.h"
#include "column/TPoteau.h"
#include "platform/PageSetup.h"
#include "platform/PopupMenu.h"
#include "platform/RuntimeErrors.h"

#include <initializer_list>

namespace {

// Option groups work as radio groups: the chosen item takes the mark from
// the others of its group.
void markOnly(const char* chosen, std::initializer_list<const char*> group)
{
    Menu& bar = Menu::Instance();
    for (const char* name : group)
        platform::Deref(bar.Item(name)).SetChecked(false);
    platform::Deref(bar.Item(chosen)).SetChecked(true);
}

void mark(const char* name)
{
    platform::Deref(Menu::Instance().Item(name)).SetChecked(true);
}

} // namespace

Pilarix& App()
{
    auto* app = dynamic_cast<Pilarix*>(platform::Application::Instance());
    return platform::Deref(app, "no application");
}

std::unique_ptr<Pilarix> Pilarix::Create()
{
    Module1::Reset();
    std::unique_ptr<Pilarix> app(new Pilarix());
    app->DeclareFileType({"text", "", "TEXT", "R*ch", "", true});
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
    site.ShowModal();
    site.Close();

    Module1::grey = platform::Color::RGB(126, 126, 126);

    Lit_Preferences();
    Init_Defauts_DRVEX();
    Lit_Pref_DRVEX();
}

void Pilarix::Event_Closing()
{
    Ecrit_Preferences();
}

void Pilarix::Event_MenuBarSelected()
{
}

bool Pilarix::_AppleAboutPilarix_Action()
{
    return false;
}

bool Pilarix::_OptionsDessinimp_Action()
{
    markOnly("OptionsDessinimp", {"OptionsDessinecran"});
    return true;
}

bool Pilarix::_OptionsDessinecran_Action()
{
    markOnly("OptionsDessinecran", {"OptionsDessinimp"});
    return true;
}

bool Pilarix::_PoteauxBatiment_Action()
{
    markOnly("PoteauxBatiment", {"PoteauxAutres"});
    Module1::Flamb();
    return true;
}

bool Pilarix::_PoteauxAutres_Action()
{
    markOnly("PoteauxAutres", {"PoteauxBatiment"});
    Module1::Flamb();
    return true;
}

bool Pilarix::_Avant90jours_Action()
{
    markOnly("Avant90jours", {"Avant28jours", "Apres90jours"});
    return true;
}

bool Pilarix::_Avant28jours_Action()
{
    markOnly("Avant28jours", {"Apres90jours", "Avant90jours"});
    return true;
}

bool Pilarix::_Apres90jours_Action()
{
    markOnly("Apres90jours", {"Avant28jours", "Avant90jours"});
    return true;
}

bool Pilarix::_ChargesEnTonnes_Action()
{
    markOnly("ChargesEnTonnes", {"ChargesEnMegaNewton"});
    Module1::Change_Unite();
    return true;
}

bool Pilarix::_ChargesEnMegaNewton_Action()
{
    markOnly("ChargesEnMegaNewton", {"ChargesEnTonnes"});
    Module1::Change_Unite();
    return true;
}

bool Pilarix::_FileFimp_Action()
{
    return false;
}

bool Pilarix::_MAfficheMetre_Action()
{
    return false;
}

bool Pilarix::_MEnregistreMetre_Action()
{
    return false;
}

bool Pilarix::_MCopieMetre_Action()
{
    return false;
}

bool Pilarix::_MImprimeMetre_Action()
{
    return false;
}

void Pilarix::Init_Defauts_DRVEX()
{
    try {
        // The drawing engine's settings and tables are set here.
    } catch (...) {
        Error_Crash::Crash(std::current_exception(), "App1:Init_Defaut");
    }
}

void Pilarix::Lit_Pref_DRVEX()
{
    try {
        // The CAD application's preference file is read here.
    } catch (...) {
        Error_Crash::Crash(std::current_exception(), "App1:Lit_Preferences");
    }
}

void Pilarix::Ecrit_Preferences()
{
}

void Pilarix::Init_Preferences()
{
    Module1::Norme_Din = false;
    Module1::Fi_Trans_Util = 6;
    for (const char* item : {"OptionsCalculaciers", "OptionsDessinecran", "PoteauxBatiment", "Apres90jours",
                             "ChargesEnMegaNewton"})
        mark(item);
    // The main window's first use opens it, after the marks are in place.
    Poteaux& main = Poteaux::Instance();
    main.PopupMenu1().SetSelectedRow(0);
    main.PopupMenu2().SetSelectedRow(0);
    main.PopupMenu3().SetSelectedRow(0);
}

void Pilarix::Lit_Preferences()
{
    Init_Preferences();
    Module1::precedent_popupmenu1 = Poteaux::Instance().PopupMenu1().SelectedRow();
    Module1::precedent_popupmenu2 = Poteaux::Instance().PopupMenu2().SelectedRow();
    Module1::Num_Poteau = 0;
    Module1::Fl_Dessin_Cond = false;
}
