// The section of the column: its bars, tie or hoop and pins, and its overall
// dimensions, from the top-left corner of its outline (SubDessin::xo, yo).
#include "column/TPoteau.h"

#include "column/BandeMur.h"
#include "column/SubDessin.h"
#include "column/TMur.h"
#include "drawing/document/WDessin.h"
#include "platform/RuntimeErrors.h"
#include "shared/Module1.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kAcier = 1.25; // tie, hoop, pins, closing strokes
constexpr double kCote = 0.25;

WDessin& Document()
{
    return platform::Deref(Module1::FDessin.get());
}

// A bar: a filled 5-point dot, whatever its diameter.
void Barre(double x1, double y1, double x2, double y2)
{
    Document().Add_Oval(x1, y1, x2, y2, 0.75, 7, 7, true);
}

} // namespace

void TPoteau::Coupe_Coffrage()
{
    const double X = SubDessin::xo;
    const double Y = SubDessin::yo;
    const double sx = ecx;
    const BandeMur::Cadre cadre = BandeMur::Cadre::DuPoteau(X, Y, a, b, Fl_sensdessin_a, ecx, ecy);
    const double XR = cadre.X1;
    const double YB = cadre.Y1;
    constexpr double kBeton = 0.75;

    if (Form == 1) {
        Document().Add_Oval(X, Y, XR, YB, kBeton, 7, 0, false);
    } else if (Chanfrein == 0) {
        Document().Add_Rect(X, Y, XR, YB, kBeton, 7, 0, false);
    } else {
        const double c = Chanfrein * sx;
        SubDessin::Ligne(X + c, Y, XR - c, Y, kBeton);
        SubDessin::Ligne(X + c, YB, XR - c, YB, kBeton);
        SubDessin::Ligne(X, Y + c, X, YB - c, kBeton);
        SubDessin::Ligne(XR, Y + c, XR, YB - c, kBeton);
        SubDessin::Ligne(X + c, Y, X, Y + c, kBeton);
        SubDessin::Ligne(XR - c, Y, XR, Y + c, kBeton);
        SubDessin::Ligne(X + c, YB, X, YB - c, kBeton);
        SubDessin::Ligne(XR - c, YB, XR, YB - c, kBeton);
    }

    // Walls stand against the outline's box, never clipped; one that would
    // reach further than the sheet is large cannot be drawn on it.
    const double portee =
        static_cast<double>(std::max(Document().Largeur_Dessin, Document().Hauteur_Dessin));
    for (std::int64_t k = 1; k <= 16; ++k) {
        const TMur& mur = platform::Deref(platform::At(Murs_Poteau, k).get());
        if (!mur.Fl_existe)
            continue;
        const auto bande = BandeMur::Position(k, cadre, mur.Epaisseur, mur.Decalage, ecx, ecy, portee);
        if (!bande)
            continue; // too thick or too far out to be drawn at this scale
        // A wall along a whole face shows its outer face first.
        const bool exterieurDAbord = (k == 5 || k == 13);
        const BandeMur::Cote premier = exterieurDAbord ? bande->Cote2() : bande->Cote1();
        const BandeMur::Cote second = exterieurDAbord ? bande->Cote1() : bande->Cote2();
        SubDessin::Ligne(premier.x1, premier.y1, premier.x2, premier.y2, kBeton);
        SubDessin::Ligne(second.x1, second.y1, second.x2, second.y2, kBeton);
        // The hatching wants its top-left corner first; a negative thickness
        // turns the band over, and its hatching must still lie between the
        // two faces drawn.
        if (BandeMur::Hachuree(mur.Nature_mur))
            SubDessin::Hachure(std::min(bande->x1, bande->x2), std::min(bande->y1, bande->y2),
                               std::max(bande->x1, bande->x2), std::max(bande->y1, bande->y2), 15);
    }
}

void TPoteau::Coupe_Acier()
{
    const double X = SubDessin::xo;
    const double Y = SubDessin::yo;
    const double sx = ecx;
    const double sy = ecy;
    const double Wx = Fl_sensdessin_a ? a : b;
    const double Wy = Fl_sensdessin_a ? b : a;
    const double X0 = X + Enro * sx;
    const double Y0 = Y + Enro * sy;
    const double w = (Wx - 2 * Enro) * sx;
    const double h = (Wy - 2 * Enro) * sy;

    if (Form == 1) {
        Document().Add_Oval(X0, Y0, X0 + w, Y0 + h, kAcier, 7, 0, false);
        const double cx = X0 + w / 2;
        const double cy = Y0 + h / 2;
        const double r = w / 2 - 4;
        double theta = 0;
        for (std::int64_t j = 1; j <= Nbbar_resist; ++j) {
            const double px = cx + r * std::cos(theta) - 3.25;
            const double py = cy + r * std::sin(theta) - 3.25;
            Barre(px, py, px + 5, py + 5);
            if (j == 1)
                SubDessin::Ligne(px + 5, py - 4, px - 5, py - 1, kAcier);
            if (j == 2)
                SubDessin::Ligne(px - 1, py + 8, px - 4, py - 3, kAcier);
            theta = theta + 2 * kPi / static_cast<double>(Nbbar_resist);
        }
        return;
    }

    Document().Add_RRect(X0, Y0, X0 + w, Y0 + h, 5, 5, kAcier, 7, 0, false);
    SubDessin::Ligne(X0 + 5, Y0, X0 + 11, Y0 + 6, kAcier);
    SubDessin::Ligne(X0, Y0 + 5, X0 + 6, Y0 + 11, kAcier);

    SubDessin::dx = 0;
    SubDessin::dy = 0;
    Barre(X0 + 2, Y0 + 2, X0 + 7, Y0 + 7);
    Barre(X0 + 2, Y0 + h - 7, X0 + 7, Y0 + h - 2);
    Barre(X0 + w - 7, Y0 + 2, X0 + w - 2, Y0 + 7);
    Barre(X0 + w - 7, Y0 + h - 7, X0 + w - 2, Y0 + h - 2);

    // Pins by the bar schedule's rule for each family, so that every pin
    // drawn is listed, marked and weighed: the extra bars along b are held
    // when some extra bars bear load or they are of 20 mm or more; those
    // along a when they bear load themselves or are of 20 mm or more.
    const bool epinglesB = Nbbar_Supb > 0 && (Nbbar_mini < Nbbar_resist || Fi_Supb >= 20);
    const bool epinglesA = Nbbar_Supa > 0 && (2 * Nbbar_Supb + Nbbar_mini < Nbbar_resist || Fi_Supa >= 20);
    const std::int64_t nx = Fl_sensdessin_a ? Nbbar_Supa : Nbbar_Supb;
    const std::int64_t ny = Fl_sensdessin_a ? Nbbar_Supb : Nbbar_Supa;
    const bool epinglesX = Fl_sensdessin_a ? epinglesA : epinglesB;
    const bool epinglesY = Fl_sensdessin_a ? epinglesB : epinglesA;

    if (ny > 0) {
        SubDessin::dy = h / static_cast<double>(ny + 1) - 3;
        for (std::int64_t i = 1; i <= ny; ++i) {
            const double yb = Y0 + static_cast<double>(i) * SubDessin::dy;
            Barre(X0 + 2, yb, X0 + 7, yb + 5);
            Barre(X0 + w - 7, yb, X0 + w - 2, yb + 5);
        }
        if (epinglesY) {
            for (std::int64_t i = 1; i <= ny; ++i) {
                const double yp = Y0 - 1 + static_cast<double>(i) * SubDessin::dy;
                SubDessin::Ligne(X0, yp, X0 + w, yp, kAcier);
                SubDessin::Ligne(X0, yp + 8, X0 + 12, yp + 8, kAcier);
                SubDessin::Ligne(X0 + w - 12, yp + 8, X0 + w, yp + 8, kAcier);
            }
        }
    }
    if (nx > 0) {
        SubDessin::dx = w / static_cast<double>(nx + 1) - 3;
        for (std::int64_t i = 1; i <= nx; ++i) {
            const double xb = X0 + static_cast<double>(i) * SubDessin::dx;
            Barre(xb, Y0 + 2, xb + 5, Y0 + 7);
            Barre(xb, Y0 + h - 7, xb + 5, Y0 + h - 2);
        }
        if (epinglesX) {
            for (std::int64_t i = 1; i <= nx; ++i) {
                const double xp = X0 - 1 + static_cast<double>(i) * SubDessin::dx;
                SubDessin::Ligne(xp, Y0, xp, Y0 + 12, kAcier);
                SubDessin::Ligne(xp, Y0 + h - 12, xp, Y0 + h, kAcier);
                SubDessin::Ligne(xp + 8, Y0, xp + 8, Y0 + h, kAcier);
            }
        }
    }
}

void TPoteau::Coupe_Cotation()
{
    const double X = SubDessin::xo;
    const double Y = SubDessin::yo;
    const double sx = ecx;
    const double sy = ecy;
    const double Wx = Fl_sensdessin_a ? a : b;
    const double Wy = Fl_sensdessin_a ? b : a;

    SubDessin::Ligne(X - 5, Y - 40, X + Wx * sx + 5, Y - 40, kCote);
    SubDessin::Ligne(X, Y - 45, X, Y - 35, kCote);
    SubDessin::Ligne(X + Wx * sx, Y - 45, X + Wx * sx, Y - 35, kCote);
    SubDessin::Texte(Module1::rtoa(100 * Wx, 0), X + Wx / 2 * sx, Y - 45, 12, 1, false);
    if (Form != 1) {
        SubDessin::Ligne(X - 40, Y - 5, X - 40, Y + Wy * sy + 5, kCote);
        SubDessin::Ligne(X - 45, Y, X - 35, Y, kCote);
        SubDessin::Ligne(X - 45, Y + Wy * sy, X - 35, Y + Wy * sy, kCote);
        SubDessin::Texte(Module1::rtoa(100 * Wy, 0), X - 45, Y + Wy / 2 * sy + 6, 12, 2, false);
    }
}
