// One row of the condensed sheet: name and count, a small section with its
// bars and marks, the bar schedule with the tie spacing, the side lengths and
// levels, and the section notes.
#include "column/TPoteau.h"

#include "column/SubDessin.h"
#include "drawing/settings/WDModule1.h"
#include "platform/PageSetup.h"
#include "platform/RuntimeErrors.h"
#include "shared/Module1.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

std::string Entier(double v)
{
    return Module1::rtoa(v, 0);
}

std::string Entier(std::int64_t v)
{
    return Module1::rtoa(static_cast<double>(v), 0);
}

// The tie spacing of the schedule: the half-spaced ties at the foot, the
// current ones, the half-spaced ones at the head.
std::string Espacement(const TPoteau& p)
{
    const double e = static_cast<double>(p.Espa_Trans);
    std::string pied;
    if (p.NbFrette_b > 0)
        pied = Entier(p.NbFrette_b) + "x" + Entier(e / 2) + " + ";
    const std::string courant = Entier(p.Nbbar_Trans - p.NbFrette_b - p.NbFrette_h) + "x" + Entier(e);
    std::string tete;
    if (p.NbFrette_h > 0)
        tete = " + " + Entier(p.NbFrette_h) + "x" + Entier(e / 2);
    return "Espa. = " + pied + courant + tete;
}

// The notes under the schedule, on one line in the cell that ends at the
// frame's right edge while they fit it whole, as they always were. Past
// that the line would lose the second note, or run over the frame and the
// legend: the notes are wrapped in the rows the schedule leaves free under
// its tie spacing, between the rules that close the "N°" and "Aciers"
// columns, and in the band's last row. espacement is the top of the tie
// spacing's row.
void Notes(const std::string& nota1, const std::string& nota2, double B, double espacement)
{
    const std::string ensemble = nota1 + " " + nota2;
    const double T = B - 88; // the band's top
    constexpr double kRangee = 19;
    constexpr int kRangees = 8; // seven schedule rows and the band's last
    const auto rangee = static_cast<int>(std::lround((espacement - (T - 1)) / kRangee)) + 1;
    std::vector<SubDessin::Rangee> libres;
    for (int j = rangee + 1; j <= kRangees; ++j)
        libres.push_back({T + kRangee * (j - 1), T + kRangee * j});
    if (libres.empty() || SubDessin::Tient_Cellule(ensemble, 302, 12, false, 296, 614)) {
        SubDessin::Texte_Cellule(ensemble, 302, B + 59, 12, false, 296, 614);
        return;
    }
    SubDessin::Textes_Rangees({nota1, nota2}, 325, libres, 12, 7, 319, 528);
}

} // namespace

void TPoteau::Dessine_Cond(std::int64_t k)
{
    const double B = 152 * static_cast<double>(k);
    WDModule1::rex = 28.46;

    // The take-off counts the concrete up to the slab's underside.
    VBeton = (Niv_Haut - Niv_Bas - Ep_plancher) * Aire_Section();

    // The scale search starts under the page's top margin. The page setup
    // gives the printable area's offset from the paper's top edge; the row
    // wants the paper's top edge seen from the printable area, hence the sign.
    const double p = -std::round(platform::Deref(Module1::MyPSetup.get()).PageTop());
    SubDessin::yo = std::abs(p) < 18 ? B - 67 : p + B - 49;
    Calcul_Echelle();
    ecx = ecc * WDModule1::rex;
    ecy = ecc * WDModule1::rex;

    SubDessin::xo = 80;
    SubDessin::yo = B - 37;
    // The name's cell lies between the frame's first two rules.
    SubDessin::Texte_Cellule(Nom_Poteau, 18, B - 37, 18, true, 10, 66);
    SubDessin::Texte(Entier(Nombre), 80, B - 37, 12, 0, false);

    SubDessin::xo = 140;
    SubDessin::yo = B - 55;
    Coupe_Coffrage();
    Coupe_Acier();
    if (Form == 1)
        Coupe_Repere_Rond();
    else
        Coupe_Repere_Rect();

    // The schedule's rows fall between the band's rules, 19 points apart.
    SubDessin::dy = 20;
    SubDessin::xo = 297;
    SubDessin::yo = B - 89;
    Nomenclature_Aciers();
    const double espacement = SubDessin::yo;
    SubDessin::Texte(Espacement(*this), SubDessin::xo + 30, SubDessin::yo + 15, 12, 0, false);

    SubDessin::xo = 532;
    SubDessin::yo = B - 74;
    const std::string cotes[] = {
        "A = " + Entier(100 * a),
        "B = " + Entier(100 * b),
        "N1 = " + SubDessin::Texte_Hauteur(Niv_Bas),
        "N2 = " + SubDessin::Texte_Hauteur(Arase),
        "N3 = " + SubDessin::Texte_Hauteur(Niv_Bas + L0),
    };
    for (std::size_t i = 0; i < std::size(cotes); ++i) {
        if (i > 0)
            SubDessin::yo = SubDessin::yo + 19;
        SubDessin::Texte(cotes[i], 532, SubDessin::yo, 12, 0, false);
    }

    SubDessin::xo = 302;
    SubDessin::yo = B + 59;
    Notes(Nota_Coupe1, Nota_Coupe2, B, espacement);
}
