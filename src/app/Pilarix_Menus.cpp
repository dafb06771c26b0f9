// The application's menu commands and the enabling of its items.
#include "app/Pilarix.h"

#include "app/About.h"
#include "column/Module1_Poteaux.h"
#include "platform/Clipboard.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/PageSetup.h"
#include "platform/RuntimeErrors.h"
#include "shared/Menu.h"
#include "shared/Module1.h"
#include "takeoff/WMetre.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace {

platform::MenuItem& item(const char* name)
{
    return platform::Deref(Menu::Instance().Item(name), name);
}

// Option groups work as radio groups: the chosen item takes the mark from
// the others of its group.
void markOnly(const char* chosen, std::initializer_list<const char*> others)
{
    item(chosen).SetChecked(true);
    for (const char* other : others)
        item(other).SetChecked(false);
}

// A cell as the copied text holds it. A name pasted into a field may carry
// tabs and line breaks; copied as they are, they would split the row's line
// or shift its columns, so they are written as spaces, as in the take-off file.
std::string copiedCell(std::string text)
{
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return text;
}

} // namespace

void Pilarix::Event_MenuBarSelected()
{
    item("AppleAboutPilarix").SetEnabled(true);
    item("FileFimp").SetEnabled(true);
    item("MAfficheMetre").SetEnabled(true);
    WMetre& metre = WMetre::Instance();
    // The caption tells what choosing the item will do. The window system can
    // close the take-off window although it has no close box; the item must
    // then offer to show the new, hidden window, not to close it.
    item("MAfficheMetre").SetText(metre.Visible() ? "Fermer le m\u00e9tr\u00e9" : "Afficher le m\u00e9tr\u00e9");
    item("MEnregistreMetre").SetEnabled(metre.Visible() && metre.Est_Modifie && metre.ListBox1().RowCount() > 0);
    item("MImprimeMetre").SetEnabled(metre.Visible() && metre.ListBox1().RowCount() > 0);
    item("MCopieMetre").SetEnabled(metre.Visible() && metre.ListBox1().RowCount() > 0);
}

bool Pilarix::_AppleAboutPilarix_Action()
{
    // A new window each time; it opens itself and is not waited for.
    std::make_shared<About>()->Open();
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
    platform::Deref(Module1::MyPSetup.get(), "no page setup").ShowDialog();
    return false;
}

bool Pilarix::_MAfficheMetre_Action()
{
    WMetre& metre = WMetre::Instance();
    if (metre.Visible()) {
        metre.Hide();
        item("MAfficheMetre").SetText("Afficher le m\u00e9tr\u00e9");
    } else {
        metre.Show();
        item("MAfficheMetre").SetText("Fermer le m\u00e9tr\u00e9");
    }
    return false;
}

bool Pilarix::_MEnregistreMetre_Action()
{
    WMetre::Instance().Enregistre_Fichier();
    return false;
}

bool Pilarix::_MImprimeMetre_Action()
{
    WMetre::Instance().Imprime_Metre();
    return false;
}

// Each row's cells followed by a space and a tab, carriage returns between
// lines, and no line end after the ratio.
bool Pilarix::_MCopieMetre_Action()
{
    WMetre& metre = WMetre::Instance();
    const platform::ListBox& list = metre.ListBox1();
    const int rows = list.RowCount();
    std::string text;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 4; ++c)
            text += copiedCell(list.Cell(r, c)) + " \t";
        text += '\r';
    }
    text += '\r';
    text += "\tTotaux : \t" + metre.StaticText6().Text() + "\t" + metre.StaticText7().Text() + "\r";
    text += "\tRatio : \t" + metre.StaticText9().Text() + "\t kg/m3";
    platform::Clipboard::SetText(text);
    return false;
}
