// The rectangle's drawing: its fill, then its four sides, thin or thick,
// solid or dashed.
#include "drawing/objects/Objet_Rect.h"

#include "drawing/document/TPointille.h"
#include "drawing/objects/Dessine_Pointille.h"
#include "drawing/settings/WDModule1.h"
#include "platform/Graphics.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cmath>
#include <vector>

void Objet_Rect::Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom)
{
    Dessine_Ou_Rapporte("Objet_Rect:Dessine", [&] { Trace(g, xo, yo, zoom); });
}

void Objet_Rect::Trace(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom)
{
    const double ech = zoom;
    double w = Ep_Trait * ech;
    if (1 > w)
        w = 1;
    const double dxo = static_cast<double>(xo);
    const double dyo = static_cast<double>(yo);

    // The fill follows the box; origin and size are rounded each by itself.
    if (Rempli) {
        g.SetForeColor(platform::At(WDModule1::mColors, CFond));
        g.FillRect(std::round((dxo + Min_x) * ech), std::round((dyo + Min_y) * ech), std::round(ech * (Max_x - Min_x)),
                   std::round(ech * (Max_y - Min_y)));
    }
    g.SetForeColor(platform::At(WDModule1::mColors, CLine));

    bool pointille = false;
    if (IsPointille) {
        const TPointille& motif = platform::Deref(SPointille.get(), "dashed rectangle without a pattern");
        Dessine_Pointille::Init_Dessin_Pointille(&motif);
        pointille = !motif.TropPetit(ech);
    }

    // The outline follows the corners, in whatever order they stand.
    const Point& p0 = platform::At(LPoints, 0);
    const Point& p1 = platform::At(LPoints, 1);
    const double x0 = (p0.x + dxo) * ech;
    const double y0 = (p0.y + dyo) * ech;
    const double x1 = (p1.x + dxo) * ech;
    const double y1 = (p1.y + dyo) * ech;
    const double L = std::min(x0, x1);
    const double R = std::max(x0, x1);
    const double T = std::min(y0, y1);
    const double B = std::max(y0, y1);

    // Top left to right, right side down, bottom right to left, left side
    // up: a dash cut by a corner runs on along the next side.
    if (w < 2) {
        const double cotes[4][4] = {{L, T, R, T}, {R, T, R, B}, {R, B, L, B}, {L, B, L, T}};
        for (const auto& c : cotes) {
            if (pointille)
                Dessine_Pointille::Dessine_Ligne_fine_Pointille_Old(g, c[0], c[1], c[2], c[3], ech);
            else
                g.DrawLine(std::round(c[0]), std::round(c[1]), std::round(c[2]), std::round(c[3]));
        }
        return;
    }

    // Between the outer and the inner rectangle, half the width to each side
    // of the outline; the four pieces meet along the corners' diagonals.
    const double Q = w / 2;
    const double cotes[4][8] = {
        {L - Q, T - Q, R + Q, T - Q, R - Q, T + Q, L + Q, T + Q},
        {R + Q, T - Q, R + Q, B + Q, R - Q, B - Q, R - Q, T + Q},
        {R + Q, B + Q, L - Q, B + Q, L + Q, B - Q, R - Q, B - Q},
        {L - Q, B + Q, L - Q, T - Q, L + Q, T + Q, L + Q, B - Q},
    };
    std::vector<double> coins(8);
    for (const auto& c : cotes) {
        if (pointille) {
            // Start edge (outer, inner), then end edge (outer, inner).
            Dessine_Pointille::Dessine_Ligne_epaisse_Pointille_Old(g, c[0], c[1], c[6], c[7], c[2], c[3], c[4], c[5],
                                                                   ech, w);
        } else {
            for (int k = 0; k < 8; ++k)
                coins[static_cast<size_t>(k)] = std::round(c[k]);
            g.FillPolygon(coins);
        }
    }
}
