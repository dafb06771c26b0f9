// The supplementary data of a column for its drawing, through their dialog.
#include "column/TPoteau.h"

#include "app/Module1.h"
#include "column/DialDonnees_sup.h"
#include "platform/CheckBox.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "platform/RadioButton.h"
#include "platform/TextField.h"

#include <cmath>

namespace {

double Valeur(const platform::TextField& field)
{
    return platform::ParseNumber(field.Text());
}

std::int64_t Entier(const platform::TextField& field)
{
    return platform::WholeNumber(Valeur(field));
}

// The bar choice divides by both spacings and, on a circle, adds bars until
// their spacing is met: one of zero or less would divide by zero or never
// end, and a vanishing one would put millions of bars on a face, which the
// sheet could not draw. Spacings under a centimetre (no bars fit closer) are
// refused and the dialog shown again as the user left it.
bool EspacementsAcceptes(const DialDonnees_sup& d)
{
    if (!(Valeur(d.EditField8()) >= 0.01)) {
        platform::MessageBox("L'espacement maxi. des aciers verticaux doit \u00eatre d'au moins " +
                             Module1::rtoa(0.01, 2) + " m \u2026!");
        return false;
    }
    if (!d.RadioButton1().Value() && Entier(d.EditField11()) <= 0) {
        platform::MessageBox("L'espacement des cadres fix\u00e9 doit \u00eatre sup\u00e9rieur \u00e0 0 \u2026!");
        return false;
    }
    return true;
}

} // namespace

void TPoteau::Donnees_sup()
{
    DialDonnees_sup& d = DialDonnees_sup::Instance();
    d.EditField1().SetText(Module1::rtoa(static_cast<double>(Nombre), 0));
    d.EditField1().SetSelectionLength(255); // typing replaces the count
    d.EditField2().SetText(Module1::rtoa(Niv_Bas, 3));
    d.EditField12().SetText(Module1::rtoa(Niv_Haut, 3));
    d.EditField3().SetText(Module1::rtoa(Arase, 3));
    d.EditField4().SetText(Module1::rtoa(Ep_plancher, 3));
    d.EditField5().SetText(Module1::rtoa(L_Att, 2));
    d.EditField6().SetText(Module1::rtoa(static_cast<double>(Nbdia), 0));
    d.EditField7().SetText(Module1::rtoa(Enro, 3));
    d.EditField8().SetText(Module1::rtoa(MaxBael, 2));
    d.EditField9().SetText(Module1::rtoa(static_cast<double>(NbFrette_b), 0));
    d.EditField10().SetText(Module1::rtoa(static_cast<double>(NbFrette_h), 0));
    d.EditField11().SetText(Module1::rtoa(static_cast<double>(Espact_utilisateur), 0));
    d.EditField13().SetText(Module1::rtoa(static_cast<double>(Module1::Fi_Trans_Util), 0));
    // The chamfer is held in m and typed in cm; the field keeps its value
    // even while the box is unticked and the field disabled.
    d.EditField14().SetText(Module1::rtoa(Chanfrein * 100, 1));
    if (Chanfrein > 0)
        d.CheckBox3().SetValue(true);
    if (Cadre_libre)
        d.RadioButton1().SetValue(true);
    else
        d.RadioButton2().SetValue(true);
    if (Fl_Arretsousdalle)
        d.RadioButton3().SetValue(true);
    else
        d.RadioButton4().SetValue(true);
    // Staggered starters are not offered on the condensed sheet.
    if (Module1::Fl_Dessin_Cond) {
        d.CheckBox2().SetEnabled(false);
        FL_Att_decal = false;
    }
    d.CheckBox2().SetValue(FL_Att_decal);
    d.CheckBox1().SetValue(Fl_cros);

    // Both buttons keep what was typed; the one that closes the dialog for
    // good tells whether the section options follow.
    do {
        Module1::Button_Coupe = false;
        d.ShowModal();
    } while (!EspacementsAcceptes(d));

    Nombre = Entier(d.EditField1());
    Niv_Bas = Valeur(d.EditField2());
    Niv_Haut = Valeur(d.EditField12());
    Arase = Valeur(d.EditField3());
    Ep_plancher = Valeur(d.EditField4());
    L_Att = Valeur(d.EditField5());
    Nbdia = Entier(d.EditField6());
    Enro = Valeur(d.EditField7());
    MaxBael = Valeur(d.EditField8());
    NbFrette_b = Entier(d.EditField9());
    NbFrette_h = Entier(d.EditField10());
    Espact_utilisateur = Entier(d.EditField11());
    Module1::Fi_Trans_Util = Entier(d.EditField13());
    Chanfrein = d.CheckBox3().Value() ? std::fabs(Valeur(d.EditField14()) / 100) : 0;
    Fl_cros = d.CheckBox1().Value();
    FL_Att_decal = d.CheckBox2().Value();
    Cadre_libre = d.RadioButton1().Value();
    Fl_Arretsousdalle = d.RadioButton3().Value();

    // The drawing and the bar choice use the height between the two levels;
    // the free length typed in the main window served the calculation only.
    L0 = Niv_Haut - Niv_Bas;
    Ht_Poutre = Niv_Haut - Arase - Ep_plancher;
    if (MaxBael > 0.4)
        MaxBael = 0.4;
    d.Close();

    if (Module1::Button_Coupe)
        Options_Coupe();
}
