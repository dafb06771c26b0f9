// The oval's drawing: its fill, then its outline as a chain of chords, thin
// or as a ring of quadrilaterals, solid or dashed.
#include "drawing/objects/Objet_Oval.h"

#include "drawing/objects/Dessine_Pointille.h"
#include "drawing/settings/WDModule1.h"
#include "platform/Graphics.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kDeuxPi = 6.283185307179586;
// Beyond this many chords (a device half-axis of some 2e8 units) the step
// no longer follows the size: a step that rounds to nothing would otherwise
// never get round the ellipse.
constexpr double kMaxCordes = 100000;

} // namespace

void Objet_Oval::Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom)
{
    Dessine_Ou_Rapporte("Objet_Oval:Dessine", [&] { Trace(g, xo, yo, zoom); });
}

void Objet_Oval::Trace(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom)
{
    const double ech = zoom;
    double w = ech * Ep_Trait;
    if (w < 1)
        w = 1;
    const double W = Max_x - Min_x;
    const double H = Max_y - Min_y;
    const double dxo = static_cast<double>(xo);
    const double dyo = static_cast<double>(yo);

    if (Rempli) {
        g.SetForeColor(platform::At(WDModule1::mColors, CFond));
        g.FillOval(std::round((dxo + Min_x) * ech), std::round((dyo + Min_y) * ech), std::round(ech * W),
                   std::round(ech * H));
    }
    g.SetForeColor(platform::At(WDModule1::mColors, CLine));

    const bool pointille =
        Dessine_Pointille::Commence_Contour(IsPointille, SPointille.get(), ech, "dashed oval without a pattern");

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
    double n = std::abs(kDeuxPi / pas);
    if (!(n <= kMaxCordes)) {
        pas = kDeuxPi / kMaxCordes;
        n = kMaxCordes;
    }
    const double cordes = std::trunc(n);
    // When the chords fall short of the full turn, a last one closes it.
    const bool fermeture = n - cordes > 0;

    if (w < 2) {
        double x0 = (xc + a) * ech;
        double y0 = yc * ech;
        const auto corde = [&](double x1, double y1) {
            if (pointille)
                Dessine_Pointille::Dessine_Ligne_fine_Pointille_Old(g, x0, y0, x1, y1, ech);
            else
                g.DrawLine(std::round(x0), std::round(y0), std::round(x1), std::round(y1));
            x0 = x1;
            y0 = y1;
        };
        for (double j = 1; j <= cordes; ++j) {
            const double t = j * pas;
            corde((xc + a * std::cos(t)) * ech, (yc + b * std::sin(t)) * ech);
        }
        if (fermeture)
            corde((xc + a) * ech, yc * ech);
        return;
    }

    // A ring w device units wide: the half width is taken in points.
    const double ao = a + Ep_Trait / 2;
    const double bo = b + Ep_Trait / 2;
    const double ai = a - Ep_Trait / 2;
    const double bi = b - Ep_Trait / 2;
    double ox0 = (xc + ao) * ech;
    double oy0 = yc * ech;
    double ix0 = (xc + ai) * ech;
    double iy0 = yc * ech;
    std::vector<double> coins(8);
    const auto quadrilatere = [&](double c, double s) {
        const double ox1 = (xc + ao * c) * ech;
        const double oy1 = (yc + bo * s) * ech;
        const double ix1 = (xc + ai * c) * ech;
        const double iy1 = (yc + bi * s) * ech;
        if (pointille) {
            Dessine_Pointille::Dessine_Ligne_epaisse_Pointille_Old(g, ox0, oy0, ix0, iy0, ox1, oy1, ix1, iy1, ech,
                                                                   w);
        } else {
            coins[0] = std::round(ox0);
            coins[1] = std::round(oy0);
            coins[2] = std::round(ox1);
            coins[3] = std::round(oy1);
            coins[4] = std::round(ix1);
            coins[5] = std::round(iy1);
            coins[6] = std::round(ix0);
            coins[7] = std::round(iy0);
            g.FillPolygon(coins);
        }
        ox0 = ox1;
        oy0 = oy1;
        ix0 = ix1;
        iy0 = iy1;
    };
    for (double j = 1; j <= cordes; ++j) {
        const double t = j * pas;
        quadrilatere(std::cos(t), std::sin(t));
    }
    if (fermeture)
        quadrilatere(1, 0);
}
