// The full drawing sheet of one column: header, bar schedule, quantities and
// scales, the section with its notes and the elevations.
#include "column/TPoteau.h"

#include "column/SubDessin.h"
#include "drawing/document/WDessin.h"
#include "drawing/settings/WDModule1.h"
#include "platform/RuntimeErrors.h"
#include "shared/Module1.h"

#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

// The section's notes end at least this far from the page's right edge, as
// the condensed sheet's site line keeps from the page's edges: a text flush
// with the edge reads as cut there.
constexpr double kMargeNote = 10;
// The section's last note stands at least a line of 12 points above the
// title block's first baseline.
constexpr double kInterligneNote = 18;

} // namespace

double TPoteau::Aire_Section() const
{
    return (Form == 1) ? kPi * a * a / 4 : a * b;
}

void TPoteau::Dessine_Entier()
{
    WDessin& doc = platform::Deref(Module1::FDessin.get());
    WDModule1::rex = 72 / 2.54; // points per cm of paper

    const std::string compte = Nombre > 0 ? " - Nombre = " + std::to_string(Nombre) : std::string();
    SubDessin::Nomenclature_Entete(Module1::Nom_chantier, Module1::Num_chantier, Module1::Int_chantier,
                                   "Poteau n° : ", Nom_Poteau, compte);
    Nomenclature_Aciers();
    Calcul_Echelle();

    // The take-off counts the concrete up to the slab's underside; the sheet
    // shows the poured height.
    const double A = Aire_Section();
    VBeton = (Niv_Haut - Niv_Bas - Ep_plancher) * A;
    SubDessin::Nomenclature_PoidsVolume(Pda, HPot * A, ece, ecc);
    if (Module1::Fc28 > 25)
        SubDessin::Texte("Béton : Fc28 = " + std::to_string(Module1::Fc28) + " MPa", SubDessin::xo, SubDessin::yo,
                         14, 0, true);

    // The section in the right half, centred on the page's height.
    const double Hp = static_cast<double>(doc.Hauteur_Dessin);
    const double troisQuarts = static_cast<double>(3 * doc.Largeur_Dessin) / 4;
    ecx = ecc * WDModule1::rex;
    ecy = ecc * WDModule1::rex;
    doc.Echelle = 100 / ecc;
    if (Fl_sensdessin_a) {
        SubDessin::yo = Hp / 2 - (b / 2) * ecy;
        SubDessin::xo = troisQuarts - (b / 3) * ecx;
    } else {
        SubDessin::yo = Hp / 2 - (a / 2) * ecy;
        SubDessin::xo = troisQuarts - (b / 3) * ecx + 20;
    }
    Coupe_Coffrage();
    Coupe_Acier();
    Coupe_Cotation();
    if (Form == 1)
        Coupe_Repere_Rond();
    else
        Coupe_Repere_Rect();

    // Notes 80 points under the section, then the chamfer note. They start
    // near three quarters of the page's width, where a note of a line's
    // length would run off the page: a note too long for the room up to the
    // page's right edge wraps onto lines under it, down to a line's pitch
    // above the title block. Only past that are they all set smaller
    // together, then the longest cut, so that a short site instruction
    // stays whole beside a long note.
    SubDessin::yo = SubDessin::yo + (Fl_sensdessin_a ? b : a) * ecy + 80;
    std::vector<std::string> notes;
    for (const std::string* nota : {&Nota_Coupe1, &Nota_Coupe2})
        if (!nota->empty())
            notes.push_back(*nota);
    if (Form != 1 && Chanfrein > 0)
        notes.push_back("Chanfreins " + Module1::rtoa(100 * Chanfrein, 1) + " x " + Module1::rtoa(100 * Chanfrein, 1));
    const double xNote = SubDessin::xo - 15;
    SubDessin::Textes_Lignes(notes, xNote, SubDessin::yo, 12, xNote - kMargeNote,
                             static_cast<double>(doc.Largeur_Dessin), Hp - SubDessin::kCartoucheHaut - kInterligneNote);

    // The elevations from the column's bottom-left corner.
    SubDessin::xo = 140;
    SubDessin::yo = static_cast<double>(doc.Hauteur_Dessin - 50);
    ecx = ece * WDModule1::rex;
    ecy = ece * WDModule1::rex;
    doc.Echelle = 100 / ece;
    Elevation_Coffrage();
    Elevation_Aciers();
}
