// The elevations of the column's full sheet, drawn upwards from the column's
// bottom-left corner at its bottom level (SubDessin::xo, yo).
#include "column/TPoteau.h"

#include "app/Module1.h"
#include "column/SubDessin.h"

#include <algorithm>

namespace {

constexpr double kBeton = 0.75; // concrete outline and slab faces
constexpr double kCote = 0.25;  // dimension and extension lines, level marks

// A level mark at sheet height yl: a half triangle whose tip is 1 point above
// the level, its stem, and the level written on the shelf.
void Niveau(double X, double yl, const std::string& texte)
{
    SubDessin::Ligne(X - 55, yl - 1, X - 45, yl - 6, kCote);
    SubDessin::Ligne(X - 45, yl - 6, X - 65, yl - 6, kCote);
    SubDessin::Ligne(X - 55, yl - 1, X - 55, yl - 16, kCote);
    SubDessin::Ligne(X - 55, yl - 16, X - 85, yl - 16, kCote);
    SubDessin::Texte(texte, X - 85, yl - 20, 12, 0, false);
}

} // namespace

void TPoteau::Elevation_Coffrage()
{
    const double X = SubDessin::xo;
    const double Y = SubDessin::yo;
    const double sx = ecx;
    const double sy = ecy;
    const double W = Fl_sensdessin_a ? a : b;
    // Sheet y of a height h (m) above the bottom level; y grows downwards.
    const auto Yh = [&](double h) { return Y - h * sy; };

    SubDessin::Ligne(X, Y, X, Yh(HPot), kBeton);
    SubDessin::Ligne(X, Yh(HPot), X + W * sx, Yh(HPot), kBeton);
    SubDessin::Ligne(X + W * sx, Yh(HPot), X + W * sx, Y, kBeton);
    SubDessin::Ligne(X, Y, X + W * sx, Y, kBeton);
    if (Ep_plancher > 0.01) {
        SubDessin::Ligne(X - 65, Yh(L0), X + W * sx + 65, Yh(L0), kBeton);
        SubDessin::Ligne(X - 65, Yh(L0 - Ep_plancher), X + W * sx + 65, Yh(L0 - Ep_plancher), kBeton);
    }

    const double Htop = FL_Att_decal ? L0 + Long_Att : std::max(L0, HAcier);
    SubDessin::Ligne(X - 30, Y + 5, X - 30, Yh(Htop) - 5, kCote);
    SubDessin::Ligne(X - 65, Y, X - 25, Y, kCote);
    SubDessin::Ligne(X - 65, Yh(HPot), X - 25, Yh(HPot), kCote);
    SubDessin::Texte(SubDessin::Texte_Hauteur(HPot), X - 35, Yh(HPot / 2), 12, 2, false);
    const double d = L0 - HPot;
    if (d > 0.01)
        SubDessin::Texte(d < 1 ? SubDessin::Texte_Centimetres(d) : SubDessin::Texte_Hauteur(d), X - 35,
                         Yh(HPot + d / 2), 12, 2, false);
    if (Long_Att > 0.01) {
        const double Yb = FL_Att_decal ? Yh(L0 + Long_Att) : Yh(HAcier);
        SubDessin::Ligne(X - 35, Yb, X - 25, Yb, kCote);
        SubDessin::Texte(Long_Att < 1 ? Module1::rtoa(100 * Long_Att, 0) : Module1::rtoa(Long_Att, 2), X - 35,
                         Yh(L0 + Long_Att / 2), 12, 2, false);
    }

    Niveau(X, Y, SubDessin::Texte_Hauteur(Niv_Bas));
    Niveau(X, Yh(HPot), SubDessin::Texte_Hauteur(Arase));
    if (L0 - HPot > 0)
        Niveau(X, Yh(L0), SubDessin::Texte_Hauteur(Niv_Bas + L0));
}
