// The supplementary data of a column for its drawing, through their dialog.
#include "column/TPoteau.h"

#include "column/DialDonnees_sup.h"
#include "column/Saisie.h"
#include "platform/Application.h"
#include "platform/CheckBox.h"
#include "platform/Numbers.h"
#include "platform/RadioButton.h"
#include "platform/TextField.h"
#include "shared/Module1.h"

#include <cmath>

namespace {

// Levels are heights above a datum, a few thousand metres at most; the
// height between them is that of one storey or a tall hall, not a tower.
// Beyond these, the ties and bars of the sheet run into the millions.
constexpr double kNiveauMaxi = 10000;
constexpr double kHauteurMaxi = 100;
// The smallest longitudinal bar, m: the starters of Nbdia diameters are at
// least Nbdia times it long.
constexpr double kFiMini = 0.010;
// Concrete is poured at least this far above the bottom level: the bars
// that stop under the beam end 3 cm under the pour level.
constexpr double kArretBarres = 0.03;

double Valeur(const platform::TextField& field)
{
    return platform::ParseNumber(field.Text());
}

std::int64_t Entier(const platform::TextField& field)
{
    return platform::WholeNumber(Valeur(field));
}

// A refused value sends the user back to its field: the dialog shows again
// with the keyboard focus there, as the main window does.
bool Refuse(platform::TextField& champ)
{
    champ.SetFocus();
    return false;
}

bool Refuse(const std::string& phrase, platform::TextField& champ)
{
    Saisie::Refus(phrase);
    return Refuse(champ);
}

// The bar choice divides by both spacings and, on a circle, adds bars until
// their spacing is met: one of zero or less would divide by zero or never
// end, and a vanishing one would put millions of bars on a face, which the
// sheet could not draw. Spacings under a centimetre (no bars fit closer) are
// refused.
bool EspacementsAcceptes(const DialDonnees_sup& d)
{
    if (!(Valeur(d.EditField8()) >= 0.01))
        return Refuse("L'espacement maxi. des aciers verticaux doit \u00eatre d'au moins " + Module1::rtoa(0.01, 2) +
                          " m",
                      d.EditField8());
    if (!d.RadioButton1().Value() && Entier(d.EditField11()) <= 0)
        return Refuse("L'espacement des cadres fix\u00e9 doit \u00eatre sup\u00e9rieur \u00e0 0", d.EditField11());
    return true;
}

// Every field is a number, every count a whole one.
bool NombresAcceptes(const DialDonnees_sup& d)
{
    const std::pair<platform::TextField*, const char*> nombres[] = {
        {&d.EditField2(), "Niveau bas"},      {&d.EditField12(), "Niveau haut"},
        {&d.EditField3(), "Arase coulage"},   {&d.EditField4(), "Ep. plancher"},
        {&d.EditField5(), "Long. attentes"},  {&d.EditField7(), "Enrobage"},
        {&d.EditField8(), "Espact maxi. des aciers verticaux"}, {&d.EditField11(), "Espact cadres"},
    };
    if (!Saisie::Entier(d.EditField1(), "Nombre", 1))
        return Refuse(d.EditField1());
    for (const auto& [champ, libelle] : nombres)
        if (!Saisie::Nombre(*champ, libelle))
            return Refuse(*champ);
    const std::pair<platform::TextField*, const char*> comptes[] = {
        {&d.EditField6(), "Long. attentes en diam\u00e8tres"},
        {&d.EditField9(), "Frettage bas"},
        {&d.EditField10(), "Frettage haut"},
    };
    for (const auto& [champ, libelle] : comptes)
        if (!Saisie::Entier(*champ, libelle, 0))
            return Refuse(*champ);
    if (!Saisie::Nombre(d.EditField13(), "Diam\u00e8tre cadres"))
        return Refuse(d.EditField13());
    if (d.CheckBox3().Value() && !Saisie::Nombre(d.EditField14(), "Chanfreins"))
        return Refuse(d.EditField14());
    return true;
}

// The levels in their order: bottom, pour level at least 3 cm above it,
// slab on the pour level, its top at most the top level.
bool NiveauxAcceptes(const DialDonnees_sup& d)
{
    const double bas = Valeur(d.EditField2());
    const double haut = Valeur(d.EditField12());
    const double arase = Valeur(d.EditField3());
    const double plancher = Valeur(d.EditField4());
    if (std::fabs(bas) > kNiveauMaxi || std::fabs(haut) > kNiveauMaxi)
        return Refuse("Les niveaux doivent \u00eatre compris entre -" + Module1::rtoa(kNiveauMaxi, 0) + " et " +
                          Module1::rtoa(kNiveauMaxi, 0) + " m",
                      std::fabs(bas) > kNiveauMaxi ? d.EditField2() : d.EditField12());
    if (!(haut > bas))
        return Refuse("Le niveau haut doit \u00eatre au-dessus du niveau bas", d.EditField12());
    if (haut - bas > kHauteurMaxi)
        return Refuse("Le poteau doit avoir au plus " + Module1::rtoa(kHauteurMaxi, 0) +
                          " m de haut entre ses niveaux bas et haut",
                      d.EditField12());
    if (!(arase - bas > kArretBarres) || arase > haut)
        return Refuse("L'arase de coulage doit \u00eatre entre le niveau bas (plus " + Module1::rtoa(kArretBarres, 2) +
                          " m) et le niveau haut",
                      d.EditField3());
    if (plancher < 0 || arase + plancher > haut)
        return Refuse("L'\u00e9p. plancher doit \u00eatre positive et tenir entre l'arase de coulage et le niveau haut",
                      d.EditField4());
    return true;
}

// The starters, the cover, the tie diameter and the chamfers of the column
// of height h, sides a (the smaller) and b.
bool DetailsAcceptes(TPoteau& p, const DialDonnees_sup& d, double h)
{
    const double attentes = Valeur(d.EditField5());
    if (attentes < 0 || attentes > h)
        return Refuse("La long. des attentes doit \u00eatre positive et d'au plus la hauteur du poteau",
                      d.EditField5());
    if (static_cast<double>(Entier(d.EditField6())) * kFiMini > h)
        return Refuse("Les attentes en diam\u00e8tres doivent tenir dans la hauteur du poteau", d.EditField6());
    const double enrobage = Valeur(d.EditField7());
    if (enrobage < 0 || 2 * enrobage >= p.a)
        return Refuse("L'enrobage doit \u00eatre positif et laisser la place des aciers dans le poteau",
                      d.EditField7());
    if (!p.Fi_Serie(Entier(d.EditField13()))) {
        std::string serie;
        for (std::int64_t fi = 1; fi <= p.Fi_Maxi(); ++fi)
            if (p.Fi_Serie(fi))
                serie += (serie.empty() ? "" : ", ") + std::to_string(fi);
        return Refuse("Le diam\u00e8tre des cadres doit \u00eatre un diam\u00e8tre de barre (" + serie + " mm)",
                      d.EditField13());
    }
    if (d.CheckBox3().Value() && std::fabs(Valeur(d.EditField14())) / 100 > p.a / 2)
        return Refuse("Les chanfreins doivent \u00eatre d'au plus la moiti\u00e9 du petit c\u00f4t\u00e9",
                      d.EditField14());
    return true;
}

} // namespace

bool TPoteau::Donnees_sup()
{
    DialDonnees_sup& d = DialDonnees_sup::Instance();
    d.EditField1().SetText(Module1::rtoa(static_cast<double>(Nombre), 0));
    d.EditField1().SetSelectionLength(255); // typing replaces the count
    d.EditField1().SetFocus();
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
    // good tells whether the section options follow. A refused value shows
    // the dialog again as the user left it, before anything is computed or
    // drawn from it. Closed under the program's quitting, or once the
    // program is ending, the dialog was never confirmed: showing it again
    // would return at once, without end.
    for (;;) {
        Module1::Button_Coupe = false;
        if (!d.ShowModal()) {
            d.Close();
            return false;
        }
        if (!NombresAcceptes(d) || !EspacementsAcceptes(d) || !NiveauxAcceptes(d) ||
            !DetailsAcceptes(*this, d, Valeur(d.EditField12()) - Valeur(d.EditField2())))
            continue;
        Relit_Donnees_sup(d);
        if (FrettagesAcceptes(d))
            break;
    }
    d.Close();

    if (Module1::Button_Coupe)
        Options_Coupe();
    // The section options closed under the program's quitting: nothing is
    // drawn by a program that is ending.
    const platform::Application* app = platform::Application::Instance();
    return !app || !app->IsEnding();
}

void TPoteau::Relit_Donnees_sup(const DialDonnees_sup& d)
{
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
}

bool TPoteau::FrettagesAcceptes(const DialDonnees_sup& d)
{
    // The confinement ties take half spacings at both ends of the height
    // the ties fill; more than that height would count fewer ties than the
    // confinement alone and draw them above the column. The spacing is the
    // bar choice's.
    ChoixAciers();
    const double hauteur = FL_Att_decal ? HAcier : L0 - Ep_plancher;
    const double demi = static_cast<double>(Espa_Trans) / 200;
    const double n = static_cast<double>(NbFrette_b) + static_cast<double>(NbFrette_h);
    if (n * demi <= hauteur)
        return true;
    // The user is sent to the count that made the pair too many: the top
    // one when the bottom one fits alone.
    platform::TextField& champ =
        static_cast<double>(NbFrette_b) * demi <= hauteur ? d.EditField10() : d.EditField9();
    return Refuse("\u00ab Frettage bas \u00bb et \u00ab Frettage haut \u00bb doivent tenir dans la hauteur des cadres : "
                  "au plus " +
                      Module1::rtoa(std::floor(hauteur / demi), 0) + " demi-espacements de " +
                      Module1::rtoa(demi * 100, 1) + " cm",
                  champ);
}
