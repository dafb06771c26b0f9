// The oval's drawing: its fill, then its outline as a chain of chords, thin
// or as a ring of quadrilaterals.
#include "drawing/objects/Objet_Oval.h"

#include "drawing/geometry/Decoupe_Arc.h"
#include "drawing/objects/Contour.h"
#include "platform/Graphics.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDeuxPi = 6.283185307179586;

} // namespace

void Objet_Oval::Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom)
{
    Dessine_Ou_Rapporte("Objet_Oval:Dessine", [&] { Trace(g, xo, yo, zoom); });
}

void Objet_Oval::Trace(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom)
{
    const double ech = zoom;
    const double W = Max_x - Min_x;
    const double H = Max_y - Min_y;
    const double dxo = static_cast<double>(xo);
    const double dyo = static_cast<double>(yo);

    Remplit(g, [&] {
        g.FillOval(std::round((dxo + Min_x) * ech), std::round((dyo + Min_y) * ech), std::round(ech * W),
                   std::round(ech * H));
    });
    const bool pointille = Commence_Pointille(ech, "dashed oval without a pattern");

    const double xc = (Min_x + Max_x) / 2 + dxo;
    const double yc = (Min_y + Max_y) / 2 + dyo;
    const double a = W / 2;
    const double b = H / 2;

    // The chord whose sagitta is a tenth of a device unit on the larger
    // device half-axis; a half-axis under 0.05 unit takes a fixed step.
    const double rx = a * ech;
    const double ry = b * ech;
    const double qx = (rx - 0.1) / rx;
    const double qy = (ry - 0.1) / ry;
    double pas = 0.132;
    if (-1 <= qx && qx <= 1 && -1 <= qy && qy <= 1)
        pas = std::min(2 * std::acos(qx), 2 * std::acos(qy));
    // The step stops following the size from a device half-axis of some 2e8
    // units on.
    const Geometrie::Decoupe_Arc tour = Geometrie::Decoupe(kDeuxPi, pas);

    // Thick, a ring between the ellipses grown and shrunk by half the width,
    // taken in points, so that the ring is w device units wide.
    Contour contour(Largeur(ech));
    const double ao = a + Ep_Trait / 2;
    const double bo = b + Ep_Trait / 2;
    const double ai = a - Ep_Trait / 2;
    const double bi = b - Ep_Trait / 2;
    const auto depart = [&] {
        if (contour.Epais())
            contour.Ajoute((xc + ao) * ech, yc * ech, (xc + ai) * ech, yc * ech);
        else
            contour.Ajoute((xc + a) * ech, yc * ech);
    };
    const auto suivant = [&](double c, double s) {
        if (contour.Epais())
            contour.Ajoute((xc + ao * c) * ech, (yc + bo * s) * ech, (xc + ai * c) * ech, (yc + bi * s) * ech);
        else
            contour.Ajoute((xc + a * c) * ech, (yc + b * s) * ech);
    };
    depart();
    for (double j = 1; j <= tour.cordes; ++j) {
        const double t = j * tour.pas;
        suivant(std::cos(t), std::sin(t));
    }
    if (tour.fermeture) {
        if (contour.Epais())
            suivant(1, 0);
        else
            depart();
    }
    contour.Trace(g, pointille, ech);
}
