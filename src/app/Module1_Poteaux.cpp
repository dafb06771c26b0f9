// The two helpers of the shared module that write the main window: they
// link with the main window's library, above the module's own.
#include "app/Module1.h"

#include "column/Poteaux.h"
#include "platform/Label.h"
#include "platform/MenuItem.h"
#include "platform/PopupMenu.h"
#include "platform/TextField.h"

namespace Module1 {

bool Flamb()
{
    Poteaux& w = Poteaux::Instance();
    const bool batiment = w.PoteauxBatiment().Checked();
    const int bas = w.PopupMenu2().SelectedRow();
    const int haut = w.PopupMenu1().SelectedRow();
    platform::TextField& coefficient = w.EditField6();
    // The coefficients are fixed texts with a period, whatever the system's
    // decimal mark: the typed-number conversion reads both marks.
    if (bas == 0) {
        if (haut == 0)
            coefficient.SetText(batiment ? "0.7" : "0.5");
        else if (haut == 1)
            coefficient.SetText(batiment ? "1" : "0.707");
        else if (haut == 2)
            coefficient.SetText("2");
    } else if (bas == 1) {
        if (haut == 2) {
            Erreur(1);
            return false;
        }
        if (batiment)
            coefficient.SetText("1");
        else if (haut == 0)
            coefficient.SetText("0.707");
        else if (haut == 1)
            coefficient.SetText("1");
    }
    return true;
}

void Change_Unite()
{
    Poteaux& w = Poteaux::Instance();
    const std::string unit = w.ChargesEnTonnes().Checked() ? w.StaticText19().Text() : w.StaticText13().Text();
    w.Unite_G().SetText(unit);
    w.Unite_Q().SetText(unit);
    w.Unite_Nu().SetText(unit);
}

} // namespace Module1
