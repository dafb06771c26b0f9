// The rounded rectangle's drawing: its fill, then its sides and corners.
#include "drawing/objects/Objet_RRect.h"

#include "drawing/geometry/Decoupe_Arc.h"
#include "drawing/objects/Contour.h"
#include "platform/Graphics.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPiSur2 = 1.5707963267948966;
constexpr double kPi = std::numbers::pi;
constexpr double k3PiSur2 = 4.71238898038469;

} // namespace

void Objet_RRect::Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom)
{
    Dessine_Ou_Rapporte("Objet_RRect:Dessine", [&] { Trace(g, xo, yo, zoom); });
}

void Objet_RRect::Trace(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom)
{
    const double ech = zoom;
    const double largeur = Max_x - Min_x;
    const double hauteur = Max_y - Min_y;
    const double dxo = static_cast<double>(xo);
    const double dyo = static_cast<double>(yo);

    // A line colour outside the palette stops the drawing before the fill.
    Couleur_Trait(g);
    // The fill takes the diameters as they are, not held to the box.
    Remplit(g, [&] {
        g.FillRoundRect(std::round((dxo + Min_x) * ech), std::round((dyo + Min_y) * ech), std::round(largeur * ech),
                        std::round(hauteur * ech), std::round(Diam1 * ech), std::round(Diam2 * ech));
    });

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

    const bool pointille = Commence_Pointille(ech, "dashed rounded rectangle without a pattern");

    // The step stops following the zoom from a zoom of some 2800 on.
    const Geometrie::Decoupe_Arc quart = Geometrie::Decoupe(kPiSur2, ech <= 1 ? 0.044 : 0.044 / ech);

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

    // Thick, the sides stop at the lines through the corner centres and
    // ring pieces along the quarter arcs close the joints.
    Contour contour(Largeur(ech));
    const double Q = contour.Largeur() / 2;
    // Along the middle; across, outer then inner, at each end.
    const double fins[4][4] = {{CL, T, CR, T}, {R, CT, R, CB}, {CR, B, CL, B}, {L, CB, L, CT}};
    const double epais[4][8] = {
        {CL, T - Q, CL, T + Q, CR, T - Q, CR, T + Q},
        {R + Q, CT, R - Q, CT, R + Q, CB, R - Q, CB},
        {CR, B + Q, CR, B - Q, CL, B + Q, CL, B - Q},
        {L - Q, CB, L + Q, CB, L - Q, CT, L + Q, CT},
    };
    const double Rx = rx * ech;
    const double Ry = ry * ech;
    for (int k = 0; k < 4; ++k) {
        contour.Troncon();
        if (contour.Epais()) {
            const auto& e = epais[k];
            contour.Ajoute(e[0], e[1], e[2], e[3]);
            contour.Ajoute(e[4], e[5], e[6], e[7]);
        } else {
            const auto& f = fins[k];
            contour.Ajoute(f[0], f[1]);
            contour.Ajoute(f[2], f[3]);
        }

        const Quart& q = quarts[k];
        const auto point = [&](double c, double s) {
            if (contour.Epais())
                contour.Ajoute(q.cx + (Rx + Q) * c, q.cy + (Ry + Q) * s, q.cx + (Rx - Q) * c, q.cy + (Ry - Q) * s);
            else
                contour.Ajoute(q.cx + Rx * c, q.cy + Ry * s);
        };
        contour.Troncon();
        point(q.px0, q.py0);
        for (double j = 1; j <= quart.cordes; ++j) {
            const double a = q.a0 + j * quart.pas;
            point(std::cos(a), std::sin(a));
        }
        if (quart.fermeture)
            point(q.px1, q.py1);
    }
    contour.Trace(g, pointille, ech);
}
