// The rectangle's drawing: its fill, then its four sides.
#include "drawing/objects/Objet_Rect.h"

#include "drawing/objects/Contour.h"
#include "platform/Graphics.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cmath>

void Objet_Rect::Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom)
{
    Dessine_Ou_Rapporte("Objet_Rect:Dessine", [&] { Trace(g, xo, yo, zoom); });
}

void Objet_Rect::Trace(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom)
{
    const double ech = zoom;
    const double dxo = static_cast<double>(xo);
    const double dyo = static_cast<double>(yo);

    // The fill follows the box; origin and size are rounded each by itself.
    Remplit(g, [&] {
        g.FillRect(std::round((dxo + Min_x) * ech), std::round((dyo + Min_y) * ech), std::round(ech * (Max_x - Min_x)),
                   std::round(ech * (Max_y - Min_y)));
    });
    const bool pointille = Commence_Pointille(ech, "dashed rectangle without a pattern");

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
    // up: a dash cut by a corner runs on along the next side. A thick
    // outline lies between the outer and the inner rectangle, half the width
    // to each side, its sides meeting along the corners' diagonals.
    Contour contour(Largeur(ech));
    const double Q = contour.Largeur() / 2;
    const double coins[5][2] = {{L, T}, {R, T}, {R, B}, {L, B}, {L, T}};
    const double cote[5][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    for (int k = 0; k < 5; ++k) {
        const double x = coins[k][0];
        const double y = coins[k][1];
        if (contour.Epais())
            contour.Ajoute(x + cote[k][0] * Q, y + cote[k][1] * Q, x - cote[k][0] * Q, y - cote[k][1] * Q);
        else
            contour.Ajoute(x, y);
    }
    contour.Trace(g, pointille, ech);
}
