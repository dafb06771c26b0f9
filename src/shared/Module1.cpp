/*
 * Puts the shared run-wide state back to its initial values, formats numbers with a fixed count of
 * decimals, and shows error messages through the shared error dialog.
 */
#include "shared/Module1.h"

#include "platform/Label.h"
#include "platform/Numbers.h"
#include "platform/PageSetup.h"
#include "platform/TestHooks.h"
#include "shared/DialErreur.h"

namespace Module1 {

void Reset()
{
    Nom_chantier.clear();
    Num_chantier.clear();
    Int_chantier.clear();
    Fc28 = FeE = 0;
    precedent_popupmenu1 = precedent_popupmenu2 = 0;
    MPoteaux = {};
    G = Q = Cf = Nu = Ne = S = Lenda = Sa = rel = Alpha = Br = 0;
    Button_Coupe = false;
    // Only these references are dropped; any other holder of the page setup or of the drawing
    // window keeps its object alive.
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
    // A negative count of decimals is clamped to 0, so rtoa(2.5, -1) formats 2.5 with no decimals.
    return platform::FormatFixed(x, n < 0 ? 0 : static_cast<int>(n));
}

void Erreur(std::int64_t n)
{
    DialErreur& dialog = DialErreur::Instance();
    // The label gets the message for code n before the dialog shows. Close runs only after
    // ShowModal has returned.
    dialog.StaticText1().SetText(dialog.Message(n));
    dialog.ShowModal();
    dialog.Close();
}

} // namespace Module1
