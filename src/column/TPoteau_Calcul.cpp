// Reading the main window's inputs and the BAEL 91 calculation of a column in
// centred compression. Lengths in m, concrete areas in m2, steel areas in
// cm2, strengths in MPa, loads in MN (MPa x m2 = MN).
#include "column/TPoteau.h"

#include "app/Module1.h"
#include "column/Poteaux.h"
#include "platform/Label.h"
#include "platform/MenuItem.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "platform/PopupMenu.h"
#include "platform/TextField.h"

#include <utility>

namespace {

constexpr double kPi = 3.141592653589793;

// The design loop grows the side by 0.01 m up to this side and no further.
// Columns are far smaller; only loads beyond any building (or an ultimate
// load that overflows to infinity) reach it, and the loop must end.
constexpr double kCoteMaxi = 10.0;

double Valeur(const platform::TextField& field)
{
    return platform::ParseNumber(field.Text());
}

} // namespace

bool TPoteau::Lit_Donnees()
{
    Poteaux& w = Poteaux::Instance();
    const bool dimensionnement = w.OptionsDimensionnement().Checked();
    // Loads typed in tonnes are held in MN, 1 t counted as 0.01 MN.
    const double diviseur = w.ChargesEnTonnes().Checked() ? 100 : 1;

    Nom_Poteau = w.EditField1().Text();
    Module1::G = w.EditField2().Text().empty() ? 0 : Valeur(w.EditField2()) / diviseur;
    Module1::Q = w.EditField3().Text().empty() ? 0 : Valeur(w.EditField3()) / diviseur;
    Module1::Fc28 = platform::WholeNumber(Valeur(w.EditField4()));
    Module1::FeE = platform::WholeNumber(Valeur(w.EditField5()));
    Module1::Cf = Valeur(w.EditField6());

    if (Module1::Fc28 <= 0) {
        Module1::Erreur(3);
        return false;
    }
    // Every grade from 240 to 550 MPa passes, also those the message does not name.
    if (Module1::FeE < 240 || Module1::FeE > 550) {
        Module1::Erreur(4);
        return false;
    }
    if (Module1::Cf <= 0) {
        Module1::Erreur(5);
        return false;
    }
    L0 = Valeur(w.EditField7());
    if (L0 <= 0) {
        Module1::Erreur(6);
        return false;
    }

    a = 0;
    b = 0;
    Form = w.PopupMenu3().SelectedRow();
    // In design mode the section is what the calculation looks for.
    if (!dimensionnement) {
        switch (Form) {
        case 0:
            a = Valeur(w.EditField8());
            b = a;
            break;
        case 1:
            a = Valeur(w.EditField9());
            b = a;
            break;
        case 2:
            a = Valeur(w.EditField10());
            b = Valeur(w.EditField11());
            if (a > b)
                std::swap(a, b); // a is the smaller side
            break;
        default:
            break;
        }
        // A side of zero or less is no section: the calculation would divide
        // by it, or compute a negative area.
        if (a <= 0 || b <= 0) {
            Module1::Erreur(7);
            return false;
        }
    }
    return true;
}

bool TPoteau::Calcul()
{
    Poteaux& w = Poteaux::Instance();
    const bool dimensionnement = w.OptionsDimensionnement().Checked();
    const bool aciers = w.OptionsCalculaciers().Checked();
    const bool charge = w.OptionsCalculcharge().Checked();
    // Loads are held in MN; only their display is in tonnes (1 MN = 100 t).
    const std::int64_t k = w.ChargesEnTonnes().Checked() ? 100 : 1;

    Module1::Nu = 1.35 * Module1::G + 1.5 * Module1::Q;
    w.StaticNu().SetText(Module1::rtoa(static_cast<double>(k) * Module1::Nu, k == 1 ? 4 : 2));
    Module1::Ne = Module1::G + Module1::Q;

    if (dimensionnement) {
        if (Module1::Ne <= 0) {
            // Nothing is designed: the admissible load that follows would be
            // that of whatever section an earlier calculation left.
            Module1::Erreur(10);
            return false;
        }
        Dimensionnement();
    }

    if (aciers) {
        Cal_SAcier();
        w.StaticB().SetText(Module1::rtoa(10000 * Module1::S, 0));
        w.StaticLenda().SetText(Module1::rtoa(Module1::Lenda, 2));
        w.StaticA().SetText(Module1::rtoa(Module1::Sa, 2));
        Verif_Acier();
    }

    if (charge) {
        Cal_SAcier();
        w.StaticB().SetText(Module1::rtoa(10000 * Module1::S, 0));
        w.StaticLenda().SetText(Module1::rtoa(Module1::Lenda, 2));
        Module1::Sa = Valeur(w.EditField12());
        if (Module1::Sa < 0) {
            Module1::Sa = 0;
            Module1::Erreur(8);
        }
        // Under the perimeter minimum left by Cal_SAcier, or under 0.2 % of B;
        // the typed section is kept as it is.
        if (Module1::Sa < Module1::rel || Module1::Sa < 20 * Module1::S)
            Module1::Erreur(12);
        w.EditField12().SetText(Module1::rtoa(Module1::Sa, 2));
        Module1::rel = 500 * Module1::S; // 5 % of B, cm2
        if (Module1::Sa > Module1::rel) {
            Module1::Erreur(11);
            Module1::Sa = Module1::rel;
            w.EditField12().SetText(Module1::rtoa(Module1::Sa, 2));
        }
    }

    // The admissible load of the section: asked for in capacity mode, and
    // given in the steel mode when there is no load. 11500 = 1.15 x 10000,
    // the steel area being in cm2.
    if (Module1::Nu == 0 || charge) {
        Module1::Nu = (static_cast<double>(Module1::Fc28) * Module1::Br / 1.35 +
                       static_cast<double>(Module1::FeE) * Module1::Sa / 11500) *
                      Module1::Alpha;
        w.StaticNu().SetText(Module1::rtoa(static_cast<double>(k) * Module1::Nu, k == 1 ? 3 : 2));
    }
    // Above a slenderness of 70 neither alpha formula holds: the admissible
    // load shown is only indicative, and the user must be told so, as in the
    // other two modes.
    if (charge && Module1::Lenda > 70)
        Module1::Erreur(2);
    return true;
}

void TPoteau::Cal_SAcier()
{
    Poteaux& w = Poteaux::Instance();
    // Load-age divisor of alpha; with both marks, the later test wins.
    double d = 1.0;
    if (w.Avant28jours().Checked())
        d = 1.2;
    if (w.Avant90jours().Checked())
        d = 1.1;

    // Lenda = lf / i: i = a / 4 for a circle, a / (2 sqrt 3) otherwise, with
    // the factor written 3.4641 and not the exact 2 sqrt 3.
    const double k = Form == 1 ? 4.0 : 3.4641;
    Module1::Lenda = ((L0 * Module1::Cf) * k) / a;

    if (Module1::Lenda <= 50)
        Module1::Alpha = 0.85 / (1 + 0.2 * (Module1::Lenda / 35) * (Module1::Lenda / 35)) / d;
    else
        Module1::Alpha = 0.6 * (50 / Module1::Lenda) * (50 / Module1::Lenda) / d;

    // Br: 1 cm taken off each face. Perimeter minimum: 4 cm2 per metre of perimeter.
    if (Form == 1) {
        Module1::S = kPi * a * a / 4;
        Module1::Br = kPi * (a - 0.02) * (a - 0.02) / 4;
        Module1::rel = 12.566370614359172 * a;
    } else {
        Module1::S = a * b;
        Module1::Br = (a - 0.02) * (b - 0.02);
        Module1::rel = 8 * (a + b);
    }

    const double fc28 = static_cast<double>(Module1::Fc28);
    const double fe = static_cast<double>(Module1::FeE);
    // Ultimate check: 1.35 = 0.9 x 1.5 for the concrete, 1.15 for the steel.
    Module1::Sa = (1.15 / fe) * (Module1::Nu / Module1::Alpha - fc28 * Module1::Br / 1.35) * 10000;
    // Service check: concrete at 0.6 fc28, steel counted 15 times.
    const double as = (Module1::Ne / (0.6 * fc28) - Module1::S) / 15 * 10000;
    if (as > Module1::Sa)
        Module1::Sa = as;
}

void TPoteau::Verif_Acier()
{
    Poteaux& w = Poteaux::Instance();
    if (Module1::rel > Module1::Sa)
        Module1::Sa = Module1::rel;
    Module1::rel = 20 * Module1::S; // 0.2 % of B, cm2
    if (Module1::rel > Module1::Sa)
        Module1::Sa = Module1::rel;
    w.StaticA().SetText(Module1::rtoa(Module1::Sa, 2));
    Module1::rel = 500 * Module1::S; // 5 % of B, cm2
    if (Module1::Sa > Module1::rel) {
        Module1::Erreur(9);
        w.StaticA().SetText("\u2260\u2260\u2260\u2260\u2260");
    } else if (Module1::Lenda > 70) {
        Module1::Erreur(2);
        w.StaticA().SetText("\u2260\u2260\u2260\u2260\u2260");
    } else {
        w.StaticA().SetText(Module1::rtoa(Module1::Sa, 2));
    }
}

void TPoteau::Dimensionnement()
{
    Poteaux& w = Poteaux::Instance();
    // The side grows by repeated addition, as the results shown depend on
    // it: the eleventh side is 0.3000000000000001, not 0.3.
    a = 0.19;
    bool plafond = false;
    for (;;) {
        a = 0.01 + a;
        b = a; // a rectangle is designed as a square
        switch (Form) {
        case 0:
            w.EditField8().SetText(Module1::rtoa(a, 2));
            break;
        case 1:
            w.EditField9().SetText(Module1::rtoa(a, 2));
            break;
        case 2:
            w.EditField10().SetText(Module1::rtoa(a, 2));
            w.EditField11().SetText(Module1::rtoa(b, 2));
            break;
        default:
            break;
        }
        Cal_SAcier();
        w.StaticB().SetText(Module1::rtoa(10000 * Module1::S, 0));
        w.StaticLenda().SetText(Module1::rtoa(Module1::Lenda, 2));
        w.StaticA().SetText(Module1::rtoa(Module1::Sa, 2));
        // The section is found when the steel it needs is strictly under both
        // minima: the perimeter rule and 0.2 % of B.
        if (Module1::rel > Module1::Sa && 20 * Module1::S > Module1::Sa)
            break;
        // Half a step under the largest side, for the rounding the sum carries.
        if (a >= kCoteMaxi - 0.005) {
            plafond = true;
            break;
        }
    }
    if (plafond)
        platform::MessageBox("Dimensionnement arr\u00eat\u00e9 \u00e0 10 m de c\u00f4t\u00e9 : la section affich\u00e9e "
                             "demande plus que les aciers minimaux \u2026!");
    Verif_Acier();
}
