// Reading the main window's inputs and the BAEL 91 calculation of a column in
// centred compression. Lengths in m, concrete areas in m2, steel areas in
// cm2, strengths in MPa, loads in MN (MPa x m2 = MN).
#include "column/TPoteau.h"

#include "column/CalculBAEL.h"
#include "column/Poteaux.h"
#include "column/Saisie.h"
#include "platform/Label.h"
#include "platform/MenuItem.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "platform/PopupMenu.h"
#include "platform/TextField.h"
#include "shared/Module1.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// What a column can be, beyond the checks of the coded errors. Loads are
// held in MN; the free length is that of one storey or a tall hall, not a
// tower; a buckling coefficient is about 0.5 to 2. Within these, every
// result is a finite number.
constexpr double kChargeMaxi = 10000;
constexpr double kLongueurMaxi = 100;
constexpr double kCoefMaxi = 10;
// A side of a few centimetres already carries nothing; under 2 cm the reduced
// section (1 cm off each face) would vanish or turn negative.
constexpr double kCoteMini = 0.05;

double Valeur(const platform::TextField& field)
{
    return platform::ParseNumber(field.Text());
}

using Champ = std::pair<platform::TextField*, std::string>;

// A refused value sends the user back to its field: the keyboard focus goes
// there once the message is closed.
bool Refuse(platform::TextField& champ)
{
    champ.SetFocus();
    return false;
}

bool Refuse(std::int64_t code, platform::TextField& champ)
{
    Module1::Erreur(code);
    return Refuse(champ);
}

bool Refuse(const std::string& phrase, platform::TextField& champ)
{
    Saisie::Refus(phrase);
    return Refuse(champ);
}

// The side fields of the shape chosen, with the names the user sees beside them.
std::vector<Champ> ChampsCotes(Poteaux& w)
{
    switch (w.PopupMenu3().SelectedRow()) {
    case 0:
        return {{&w.EditField8(), "a=b"}};
    case 1:
        return {{&w.EditField9(), "\u00d8"}};
    case 2:
        return {{&w.EditField10(), "a"}, {&w.EditField11(), "b"}};
    default:
        return {};
    }
}

// The main window's numeric fields that this request reads.
std::vector<Champ> ChampsNumeriques(Poteaux& w)
{
    std::vector<Champ> champs = {{&w.EditField2(), "G"},  {&w.EditField3(), "Q"},
                                 {&w.EditField4(), "Fc28"}, {&w.EditField5(), "Fe"},
                                 {&w.EditField6(), "Coefficient de flambement"}, {&w.EditField7(), "Lo"}};
    if (!w.OptionsDimensionnement().Checked()) {
        const std::vector<Champ> cotes = ChampsCotes(w);
        champs.insert(champs.end(), cotes.begin(), cotes.end());
    }
    if (w.OptionsCalculcharge().Checked())
        champs.push_back({&w.EditField12(), "A"});
    return champs;
}

// The bounds of what a column can be, after the coded checks: a negative
// load would give a negative ultimate load, shown as a result, and values
// beyond any column's give results too large to show, or infinite.
bool DansLesBornes(Poteaux& w, bool dimensionnement)
{
    for (const auto& [charge, libelle, champ] : {std::tuple{Module1::G, "G", &w.EditField2()},
                                                 std::tuple{Module1::Q, "Q", &w.EditField3()}}) {
        if (charge < 0)
            return Refuse(std::string("La charge ") + libelle + " ne peut pas \u00eatre n\u00e9gative", *champ);
        if (charge > kChargeMaxi)
            return Refuse(std::string("La charge ") + libelle + " d\u00e9passe ce qu'un poteau peut porter", *champ);
    }
    if (Module1::Cf > kCoefMaxi)
        return Refuse("Le coef. de flambement doit \u00eatre d'au plus " + Module1::rtoa(kCoefMaxi, 0), w.EditField6());
    if (Valeur(w.EditField7()) > kLongueurMaxi)
        return Refuse("Lo doit \u00eatre d'au plus " + Module1::rtoa(kLongueurMaxi, 0) + " m", w.EditField7());
    if (dimensionnement)
        return true;
    // Each side as typed, before a rectangle's two are put in order.
    for (const auto& [champ, libelle] : ChampsCotes(w)) {
        const double cote = Valeur(*champ);
        if (cote < kCoteMini || cote > CalculBAEL::kCoteMaxi)
            return Refuse("\u00ab " + libelle + " \u00bb doit \u00eatre compris entre " + Module1::rtoa(kCoteMini, 2) +
                              " et " + Module1::rtoa(CalculBAEL::kCoteMaxi, 0) + " m",
                          *champ);
    }
    return true;
}

// A result too long for its label would show cut at the label's edge, as
// another number: it is replaced by the mark of a result not to be used and
// the user told why; nothing is drawn from it.
bool ResultatsLisibles(Poteaux& w)
{
    bool lisibles = true;
    for (const auto& [resultat, libelle] : {std::pair{&w.StaticNu(), "Nu"}, std::pair{&w.StaticB(), "B"},
                                            std::pair{&w.StaticLenda(), "Lenda"}, std::pair{&w.StaticA(), "A"}}) {
        if (!resultat->Visible() || resultat->TextFits())
            continue;
        resultat->SetText(Module1::kTropLong);
        if (lisibles)
            Saisie::Refus(std::string(libelle) + " est trop grand pour \u00eatre affich\u00e9 : les donn\u00e9es "
                                                 "d\u00e9passent ce qu'un poteau peut \u00eatre");
        lisibles = false;
    }
    return lisibles;
}

} // namespace

bool TPoteau::Lit_Donnees()
{
    Poteaux& w = Poteaux::Instance();
    const bool dimensionnement = w.OptionsDimensionnement().Checked();
    // Loads typed in tonnes are held in MN, 1 t counted as 0.01 MN.
    const double diviseur = w.ChargesEnTonnes().Checked() ? 100 : 1;

    // A text that is not wholly a number ("O.5", the letter O) would read as
    // another number, shown as if the user had typed it: it is refused before
    // anything is read. A blank field keeps its meaning (0).
    for (const auto& [champ, libelle] : ChampsNumeriques(w))
        if (!Saisie::Nombre(*champ, libelle))
            return Refuse(*champ);

    Nom_Poteau = w.EditField1().Text();
    Module1::G = w.EditField2().Text().empty() ? 0 : Valeur(w.EditField2()) / diviseur;
    Module1::Q = w.EditField3().Text().empty() ? 0 : Valeur(w.EditField3()) / diviseur;
    Module1::Fc28 = platform::WholeNumber(Valeur(w.EditField4()));
    Module1::FeE = platform::WholeNumber(Valeur(w.EditField5()));
    Module1::Cf = Valeur(w.EditField6());

    if (Module1::Fc28 <= 0)
        return Refuse(3, w.EditField4());
    // Judged on the number typed: 60,5 MPa is beyond the rules even though
    // its whole part is not.
    if (Valeur(w.EditField4()) > CalculBAEL::kFc28Maxi)
        return Refuse("Fc28 doit \u00eatre d'au plus " + Module1::rtoa(CalculBAEL::kFc28Maxi, 0) + " MPa (BAEL 91)",
                      w.EditField4());
    // Every grade from 240 to 550 MPa passes, also those the message does not name.
    if (Module1::FeE < 240 || Module1::FeE > 550)
        return Refuse(4, w.EditField5());
    if (Module1::Cf <= 0)
        return Refuse(5, w.EditField6());
    L0 = Valeur(w.EditField7());
    if (L0 <= 0)
        return Refuse(6, w.EditField7());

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
            for (const auto& [champ, libelle] : ChampsCotes(w))
                if (Valeur(*champ) <= 0)
                    return Refuse(*champ);
            return false;
        }
    }
    return DansLesBornes(w, dimensionnement);
}

namespace {

// The calculation's data as the column, the shared state and the load-age
// marks hold them; the mode and the typed steel are the caller's.
DonneesBAEL Donnees(const TPoteau& c)
{
    Poteaux& w = Poteaux::Instance();
    DonneesBAEL d;
    d.G = Module1::G;
    d.Q = Module1::Q;
    d.Fc28 = Module1::Fc28;
    d.FeE = Module1::FeE;
    d.Cf = Module1::Cf;
    d.L0 = c.L0;
    d.Form = c.Form;
    d.a = c.a;
    d.b = c.b;
    // With both marks, the half before 90 days wins.
    if (w.Avant90jours().Checked())
        d.age = AgeChargeBAEL::Avant90jours;
    else if (w.Avant28jours().Checked())
        d.age = AgeChargeBAEL::Avant28jours;
    return d;
}

// A section calculated, into the shared state: rel is then the perimeter
// minimum and Sa the requirement, which may be negative.
void Range_Section(const SectionBAEL& s)
{
    Module1::Lenda = s.Lenda;
    Module1::Alpha = s.Alpha;
    Module1::S = s.S;
    Module1::Br = s.Br;
    Module1::rel = s.MiniPerimetre;
    Module1::Sa = s.SaRequis;
}

// The same, and into the B and Lenda labels.
void Ecrit_Section(const SectionBAEL& s)
{
    Range_Section(s);
    Poteaux& w = Poteaux::Instance();
    w.StaticB().SetText(Module1::rtoa(CalculBAEL::kCm2ParM2 * s.S, 0));
    w.StaticLenda().SetText(Module1::rtoa(s.Lenda, 2));
}

// The steel raised to the minima; rel is left at 5 % of B. While an error is
// shown the label holds the raised section, then the mark.
void Ecrit_Verification(const VerificationBAEL& v, double maxi)
{
    Poteaux& w = Poteaux::Instance();
    Module1::Sa = v.Sa;
    w.StaticA().SetText(Module1::rtoa(v.Sa, 2));
    Module1::rel = maxi;
    if (v.erreur != 0) {
        Module1::Erreur(v.erreur);
        w.StaticA().SetText(Module1::kTropLong);
    }
}

// The section found, in the side fields of the shape and the result labels.
void Ecrit_Dimensionnement(TPoteau& c, const DimensionnementBAEL& r)
{
    Poteaux& w = Poteaux::Instance();
    c.a = r.a;
    c.b = r.a; // a rectangle is designed as a square
    switch (c.Form) {
    case 0:
        w.EditField8().SetText(Module1::rtoa(c.a, 2));
        break;
    case 1:
        w.EditField9().SetText(Module1::rtoa(c.a, 2));
        break;
    case 2:
        w.EditField10().SetText(Module1::rtoa(c.a, 2));
        w.EditField11().SetText(Module1::rtoa(c.b, 2));
        break;
    default:
        break;
    }
    Ecrit_Section(r.section);
    w.StaticA().SetText(Module1::rtoa(r.section.SaRequis, 2));
    if (r.plafond)
        platform::MessageBox("Dimensionnement arr\u00eat\u00e9 \u00e0 10 m de c\u00f4t\u00e9 : la section affich\u00e9e "
                             "demande plus que les aciers minimaux \u2026!");
}

// The steel typed in the capacity mode, as adjusted, back into its field.
void Ecrit_AcierDonne(const AcierDonneBAEL& r, const SectionBAEL& s)
{
    Poteaux& w = Poteaux::Instance();
    Module1::Sa = r.SaDonnee;
    if (r.negatif)
        Module1::Erreur(CalculBAEL::kErreurAcierNegatif);
    // Under a minimum the typed section is kept as it is.
    if (r.sousMini)
        Module1::Erreur(CalculBAEL::kErreurSousMini);
    w.EditField12().SetText(Module1::rtoa(r.SaDonnee, 2));
    Module1::rel = s.MaxiPourcentage;
    if (r.surMaxi) {
        Module1::Erreur(CalculBAEL::kErreurAuDessusMaxi);
        Module1::Sa = r.Sa;
        w.EditField12().SetText(Module1::rtoa(r.Sa, 2));
    }
    // The calculation goes on with the section as adjusted, but the user is
    // sent back to the section typed.
    if (r.negatif || r.sousMini || r.surMaxi)
        w.EditField12().SetFocus();
}

} // namespace

bool TPoteau::Calcul()
{
    Poteaux& w = Poteaux::Instance();
    DonneesBAEL d = Donnees(*this);
    // The three marks are a radio group: one of them is always checked.
    if (w.OptionsDimensionnement().Checked())
        d.mode = ModeBAEL::Dimensionnement;
    else if (w.OptionsCalculcharge().Checked())
        d.mode = ModeBAEL::Charge;
    if (d.mode == ModeBAEL::Charge)
        d.SaDonnee = Valeur(w.EditField12());
    const ResultatBAEL r = CalculBAEL::Calcul(d);
    // Loads are held in MN; only their display is in tonnes (1 MN = 100 t).
    const std::int64_t k = w.ChargesEnTonnes().Checked() ? 100 : 1;

    Module1::Nu = r.NuUltime;
    w.StaticNu().SetText(Module1::rtoa(static_cast<double>(k) * Module1::Nu, k == 1 ? 4 : 2));
    Module1::Ne = r.Ne;
    if (!r.calcule) {
        // A design without load: no section, and no admissible load of
        // whatever section an earlier calculation left.
        return Refuse(CalculBAEL::kErreurSansCharge, w.EditField2());
    }

    switch (d.mode) {
    case ModeBAEL::Dimensionnement:
        Ecrit_Dimensionnement(*this, r.dimensionnement);
        Ecrit_Verification(r.verification, r.section.MaxiPourcentage);
        break;
    case ModeBAEL::Aciers:
        Ecrit_Section(r.section);
        w.StaticA().SetText(Module1::rtoa(r.section.SaRequis, 2));
        Ecrit_Verification(r.verification, r.section.MaxiPourcentage);
        break;
    case ModeBAEL::Charge:
        Ecrit_Section(r.section);
        Ecrit_AcierDonne(r.acierDonne, r.section);
        break;
    }

    // The admissible load of the section: asked for in the capacity mode, and
    // given in the steel mode when there is no load.
    if (r.chargeAdmissible) {
        Module1::Nu = r.NuAdmissible;
        w.StaticNu().SetText(Module1::rtoa(static_cast<double>(k) * Module1::Nu, k == 1 ? 3 : 2));
    }
    // The admissible load shown above a slenderness of 70 is only indicative,
    // and the user must be told so, as in the other two modes.
    if (r.acierDonne.elance)
        Module1::Erreur(CalculBAEL::kErreurElancement);
    return ResultatsLisibles(w);
}

void TPoteau::Cal_SAcier()
{
    Range_Section(CalculBAEL::Section(Donnees(*this), a, b, Module1::Nu, Module1::Ne));
}

void TPoteau::Verif_Acier()
{
    // The section Cal_SAcier left in the shared state, rel its perimeter minimum.
    SectionBAEL s;
    s.Lenda = Module1::Lenda;
    s.S = Module1::S;
    s.MiniPerimetre = Module1::rel;
    s.MiniPourcentage = CalculBAEL::MiniPourcentage(Module1::S);
    s.MaxiPourcentage = CalculBAEL::MaxiPourcentage(Module1::S);
    s.SaRequis = Module1::Sa;
    Ecrit_Verification(CalculBAEL::Verifie(s), s.MaxiPourcentage);
}

void TPoteau::Dimensionnement()
{
    const DimensionnementBAEL r = CalculBAEL::Dimensionne(Donnees(*this), Module1::Nu, Module1::Ne);
    Ecrit_Dimensionnement(*this, r);
    Ecrit_Verification(CalculBAEL::Verifie(r.section), r.section.MaxiPourcentage);
}
