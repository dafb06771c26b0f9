// The elevations of the column's full sheet, drawn upwards from the column's
// bottom-left corner at its bottom level (SubDessin::xo, yo).
#include "column/TPoteau.h"

#include "column/SubDessin.h"
#include "shared/Module1.h"

#include <algorithm>
#include <vector>

namespace {

constexpr double kBeton = 0.75; // concrete outline and slab faces
constexpr double kCote = 0.25;  // dimension and extension lines, level marks
constexpr double kAcier = 1.25; // bars, cranks and ties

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

void TPoteau::Elevation_Aciers()
{
    const double X = SubDessin::xo;
    const double Y = SubDessin::yo;
    const double sx = ecx;
    const double sy = ecy;
    const double W = Fl_sensdessin_a ? a : b;
    const auto Yh = [&](double h) { return Y - h * sy; };
    const double xL = X + Enro * sx;
    const double xR = X + W * sx - Enro * sx;
    // The bars stand 1 point above the bottom level.
    const double Ytop = Y - 1 - HAcier * sy;

    SubDessin::Ligne(xL + 2, Y - 1, xL + 2, Ytop, kAcier);
    SubDessin::Ligne(xR - 2, Y - 1, xR - 2, Ytop, kAcier);
    if (!FL_Att_decal && Fl_cros) {
        SubDessin::Ligne(xL + 2, Ytop, xL + 8, Ytop + 6, kAcier);
        SubDessin::Ligne(xR - 2, Ytop, xR - 8, Ytop + 6, kAcier);
    }

    if (FL_Att_decal) {
        // Lap: 45 diameters plus the anchorage allowances, and the beam and
        // slab when the bars stop under the beam.
        double R = 0.03 + 0.045 * static_cast<double>(Fi_resist) + 0.15;
        if (!Fl_Arretsousdalle)
            R = R + Ht_Poutre + Ep_plancher;
        const double xLp = xL + 0.05 * sy;
        const double xRp = xR - 0.05 * sy;
        const double yBas = Yh(L0 - R);
        const double yHaut = Yh(L0 + Long_Att);
        SubDessin::Ligne(xLp, yBas, xLp, yHaut, kAcier);
        if (Fl_cros)
            SubDessin::Ligne(xLp, yHaut, xLp + 6, yHaut + 6, kAcier);
        SubDessin::Ligne(xRp, yBas, xRp, yHaut, kAcier);
        if (Fl_cros)
            SubDessin::Ligne(xRp, yHaut, xRp - 6, yHaut + 6, kAcier);
        const double Ym = Yh(L0 + Long_Att / 2);
        SubDessin::Ligne(xLp, Ym, xLp + W * sx + 30, Ym, kCote);
        // The staggered starters are always the schedule's second row.
        SubDessin::Numerote(2, xLp + W * sx + 30, Ym);
    }

    // Intermediate bars, evenly spread over the face shown.
    const double Yi = FL_Att_decal ? Y - 1 - (L0 + Long_Att) * sy : Ytop;
    const auto Intermediaire = [&](double x) {
        SubDessin::Ligne(x, Y - 1, x, Yi, kAcier);
        if (Fl_cros)
            SubDessin::Ligne(x, Yi, x + 6, Yi + 6, kAcier);
    };
    if (Form == 1) {
        const std::int64_t c = (Nbbar_resist - 2) / 2 + 1;
        SubDessin::dx = (b * sx - 12) / static_cast<double>(c);
        for (std::int64_t i = 1; i <= c - 1; ++i)
            Intermediaire(X + 6 + static_cast<double>(i) * SubDessin::dx);
    } else {
        const std::int64_t c = Fl_sensdessin_a ? Nbbar_Supa : Nbbar_Supb;
        if (c > 0) {
            SubDessin::dx = (W * sx - 12) / static_cast<double>(c + 1);
            for (std::int64_t i = 1; i <= c; ++i)
                Intermediaire(X + 6 + static_cast<double>(i) * SubDessin::dx);
        }
    }

    // Ties: half spacings in the confined zones at both ends.
    const double s = static_cast<double>(Espa_Trans) / 100;
    const double fb = static_cast<double>(NbFrette_b);
    const double fh = static_cast<double>(NbFrette_h);
    const std::int64_t m = Nbbar_Trans - NbFrette_b - NbFrette_h;
    const double md = static_cast<double>(m);
    struct Cadre {
        double h;
        bool demi;
    };
    std::vector<Cadre> cadres;
    for (std::int64_t i = 1; i <= NbFrette_b; ++i)
        cadres.push_back({static_cast<double>(i) * s / 2, true});
    for (std::int64_t i = 1; i <= m; ++i)
        cadres.push_back({(fb / 2 + static_cast<double>(i)) * s, false});
    for (std::int64_t i = 1; i <= NbFrette_h; ++i)
        cadres.push_back({((fb + static_cast<double>(i)) / 2 + md) * s, true});
    for (const Cadre& c : cadres)
        SubDessin::Ligne(xL, Yh(c.h), xR, Yh(c.h), kAcier);

    // Their spacings, each written in the interval under its tick.
    const double xd = X + W * sx + 30;
    SubDessin::Ligne(xd, Y + 5, xd, Yh(((fb + fh) / 2 + md) * s) - 5, kCote);
    SubDessin::Ligne(xd - 5, Y, xd + 5, Y, kCote);
    const double espa = static_cast<double>(Espa_Trans);
    for (const Cadre& c : cadres) {
        const double y = Yh(c.h);
        // The text's drop under its tick, half its interval and 6 points,
        // is taken whole before it is added to the tick's height.
        if (c.demi) {
            const double g = (espa / 400) * sy + 6;
            SubDessin::Texte(Module1::rtoa(espa / 2, 0), xd + 10, y + g, 12, 0, false);
        } else {
            const double g = (espa / 200) * sy + 6;
            SubDessin::Texte(Module1::rtoa(espa, 0), xd + 10, y + g, 12, 0, false);
        }
        SubDessin::Ligne(xd - 5, y, xd + 5, y, kCote);
    }
}
