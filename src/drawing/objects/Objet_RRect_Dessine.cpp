// The rounded rectangle's drawing: its fill, then its sides and corners,
// thin or thick, solid or dashed.
#include "drawing/objects/Objet_RRect.h"

#include "drawing/objects/Dessine_Pointille.h"
#include "drawing/settings/WDModule1.h"
#include "platform/Graphics.h"
#include "platform/RuntimeErrors.h"

#include <cmath>
#include <vector>

namespace {

constexpr double kPiSur2 = 1.5707963267948966;
constexpr double kPi = 3.141592653589793;
constexpr double k3PiSur2 = 4.71238898038469;
// Beyond this many chords a quarter (a zoom of some 2800) the step no
// longer follows the zoom: a step that rounds to nothing would otherwise
// never reach the quarter's end.
constexpr double kMaxCordes = 100000;

} // namespace

void Objet_RRect::Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom)
{
    Dessine_Ou_Rapporte("Objet_RRect:Dessine", [&] { Trace(g, xo, yo, zoom); });
}

void Objet_RRect::Trace(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom)
{
    const double ech = zoom;
    const platform::Color trait = platform::At(WDModule1::mColors, CLine);
    g.SetForeColor(trait);
    double w = Ep_Trait * ech;
    if (w < 1)
        w = 1;
    const double largeur = Max_x - Min_x;
    const double hauteur = Max_y - Min_y;
    const double dxo = static_cast<double>(xo);
    const double dyo = static_cast<double>(yo);

    // The fill takes the diameters as they are, not held to the box.
    if (Rempli) {
        g.SetForeColor(platform::At(WDModule1::mColors, CFond));
        g.FillRoundRect(std::round((dxo + Min_x) * ech), std::round((dyo + Min_y) * ech), std::round(largeur * ech),
                        std::round(hauteur * ech), std::round(Diam1 * ech), std::round(Diam2 * ech));
        g.SetForeColor(trait);
    }

    const double rx = Rayon_x();
    const double ry = Rayon_y();
    const double L = (Min_x + dxo) * ech;
    const double T = (Min_y + dyo) * ech;
    const double R = (Max_x + dxo) * ech;
    const double B = (Max_y + dyo) * ech;
    const double CL = (Min_x + dxo + rx) * ech;
    const double CR = (Max_x + dxo - rx) * ech;
    const double CT = (Min_y + dyo + ry) * ech;
    const double CB = (Max_y + dyo - ry) * ech;

    const bool pointille = Dessine_Pointille::Commence_Contour(IsPointille, SPointille.get(), ech,
                                                               "dashed rounded rectangle without a pattern");

    double pas = ech <= 1 ? 0.044 : 0.044 / ech;
    double n = std::abs(kPiSur2 / pas);
    if (!(n <= kMaxCordes)) {
        pas = kPiSur2 / kMaxCordes;
        n = kMaxCordes;
    }
    const double cordes = std::trunc(n);
    const bool fermeture = n - cordes > 0;

    struct Quart {
        double cx, cy, a0;
        // Signs of the first and the end point's offsets from the centre.
        double px0, py0, px1, py1;
    };
    // Top-right, bottom-right, bottom-left, top-left, each after its side.
    const Quart quarts[4] = {
        {CR, CT, k3PiSur2, 0, -1, 1, 0},
        {CR, CB, 0, 1, 0, 0, 1},
        {CL, CB, kPiSur2, 0, 1, -1, 0},
        {CL, CT, kPi, -1, 0, 0, -1},
    };

    if (w < 2) {
        const auto trait_fin = [&](double x1, double y1, double x2, double y2) {
            if (pointille)
                Dessine_Pointille::Dessine_Ligne_fine_Pointille_Old(g, x1, y1, x2, y2, ech);
            else
                g.DrawLine(std::round(x1), std::round(y1), std::round(x2), std::round(y2));
        };
        const double cotes[4][4] = {{CL, T, CR, T}, {R, CT, R, CB}, {CR, B, CL, B}, {L, CB, L, CT}};
        const double Rx = rx * ech;
        const double Ry = ry * ech;
        for (int k = 0; k < 4; ++k) {
            trait_fin(cotes[k][0], cotes[k][1], cotes[k][2], cotes[k][3]);
            const Quart& q = quarts[k];
            double x0 = q.cx + q.px0 * Rx;
            double y0 = q.cy + q.py0 * Ry;
            for (double j = 1; j <= cordes; ++j) {
                const double a = q.a0 + j * pas;
                const double x1 = q.cx + Rx * std::cos(a);
                const double y1 = q.cy + Ry * std::sin(a);
                trait_fin(x0, y0, x1, y1);
                x0 = x1;
                y0 = y1;
            }
            if (fermeture)
                trait_fin(x0, y0, q.cx + q.px1 * Rx, q.cy + q.py1 * Ry);
        }
        return;
    }

    // Sides stop at the lines through the corner centres; ring pieces along
    // the quarter arcs close the joints.
    const double Q = w / 2;
    const double Rxo = rx * ech + Q;
    const double Ryo = ry * ech + Q;
    const double Rxi = rx * ech - Q;
    const double Ryi = ry * ech - Q;
    std::vector<double> coins(8);
    // Outer start, outer end, inner end, inner start.
    const auto piece = [&](double osx, double osy, double oex, double oey, double iex, double iey, double isx,
                           double isy) {
        if (pointille) {
            Dessine_Pointille::Dessine_Ligne_epaisse_Pointille_Old(g, osx, osy, isx, isy, oex, oey, iex, iey, ech,
                                                                   w);
        } else {
            coins[0] = std::round(osx);
            coins[1] = std::round(osy);
            coins[2] = std::round(oex);
            coins[3] = std::round(oey);
            coins[4] = std::round(iex);
            coins[5] = std::round(iey);
            coins[6] = std::round(isx);
            coins[7] = std::round(isy);
            g.FillPolygon(coins);
        }
    };
    const double cotes[4][8] = {
        {CL, T - Q, CR, T - Q, CR, T + Q, CL, T + Q},
        {R + Q, CT, R + Q, CB, R - Q, CB, R - Q, CT},
        {CR, B + Q, CL, B + Q, CL, B - Q, CR, B - Q},
        {L - Q, CB, L - Q, CT, L + Q, CT, L + Q, CB},
    };
    for (int k = 0; k < 4; ++k) {
        const auto& c = cotes[k];
        piece(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
        const Quart& q = quarts[k];
        double ox0 = q.cx + q.px0 * Rxo;
        double oy0 = q.cy + q.py0 * Ryo;
        double ix0 = q.cx + q.px0 * Rxi;
        double iy0 = q.cy + q.py0 * Ryi;
        const auto suivante = [&](double ox1, double oy1, double ix1, double iy1) {
            piece(ox0, oy0, ox1, oy1, ix1, iy1, ix0, iy0);
            ox0 = ox1;
            oy0 = oy1;
            ix0 = ix1;
            iy0 = iy1;
        };
        for (double j = 1; j <= cordes; ++j) {
            const double a = q.a0 + j * pas;
            const double cs = std::cos(a);
            const double sn = std::sin(a);
            suivante(q.cx + Rxo * cs, q.cy + Ryo * sn, q.cx + Rxi * cs, q.cy + Ryi * sn);
        }
        if (fermeture)
            suivante(q.cx + q.px1 * Rxo, q.cy + q.py1 * Ryo, q.cx + q.px1 * Rxi, q.cy + q.py1 * Ryi);
    }
}
