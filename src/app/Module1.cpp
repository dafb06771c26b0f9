/*
 * Holds the shared module's routines. Reset puts the module's variables back to empty, zero or
 * false. rtoa formats a number with a fixed count of decimals. Erreur shows a numbered message in
 * the shared error dialog and waits for it to be dismissed. Flamb and Change_Unite read the main
 * window's choices and write back the buckling coefficient and the load-unit labels.
 */
#include "app/Module1.h"

#include "app/DialErreur.h"
#include "column/Poteaux.h"
#include "platform/MenuItem.h"
#include "platform/PopupMenu.h"
#include "platform/TextField.h"
#include "platform/Label.h"
#include "platform/Numbers.h"
#include "platform/PageSetup.h"
#include "platform/TestHooks.h"

namespace Module1 {

void Reset()
{
    Nom_chantier.clear();
    Num_chantier.clear();
    Int_chantier.clear();
    Fc28 = FeE = 0;
    precedent_popupmenu1 = precedent_popupmenu2 = 0;
    // This clears the column slots, which Pilarix's Event_Opening fills again with new columns.
    MPoteaux = {};
    G = Q = Cf = Nu = Ne = S = Lenda = Sa = rel = Alpha = Br = 0;
    Button_Coupe = false;
    MyPSetup.reset();
    Norme_Din = false;
    Fl_Dessin_Cond = false;
    Num_Poteau = 0;
    Client.clear();
    FDessin.reset();
    grey = platform::Color{};
    Fi_Trans_Util = 0;
    PPopupMenu1 = PPopupMenu2 = PPopupMenu3 = 0;
}

std::string rtoa(double x, std::int64_t n)
{
    // A negative count is treated as 0, so rtoa(3.14159, -1) gives the same text as rtoa(3.14159,
    // 0).
    return platform::FormatFixed(x, n < 0 ? 0 : static_cast<int>(n));
}

void Erreur(std::int64_t n)
{
    DialErreur& dialog = DialErreur::Instance();
    dialog.StaticText1().SetText(dialog.Message(n));
    // ShowModal holds until the message is dismissed, and then the dialog is closed.
    dialog.ShowModal();
    dialog.Close();
}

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
        // For example, with bas 0 and haut 1 the coefficient is "1" for a building and "0.707"
        // otherwise; a bas of 2 or more leaves the field unchanged and still returns true.
        if (haut == 0)
            coefficient.SetText(batiment ? "0.7" : "0.5");
        else if (haut == 1)
            coefficient.SetText(batiment ? "1" : "0.707");
        else if (haut == 2)
            coefficient.SetText("2");
    } else if (bas == 1) {
        if (haut == 2) {
            // This pairing is refused: the error is shown, the coefficient keeps its old text, and
            // false is returned.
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
    // The unit text is copied from StaticText19 when loads are in tonnes and from StaticText13
    // otherwise, then written into the three unit labels.
    const std::string unit = w.ChargesEnTonnes().Checked() ? w.StaticText19().Text() : w.StaticText13().Text();
    w.Unite_G().SetText(unit);
    w.Unite_Q().SetText(unit);
    w.Unite_Nu().SetText(unit);
}

} // namespace Module1
