// The rounded rectangle's answers to picking and snapping: its five handles,
// its hit test and its snap points.
#include "drawing/objects/Objet_RRect.h"

#include "drawing/geometry/Geometrie.h"
#include "platform/RuntimeErrors.h"

#include <cmath>

namespace {

struct Poignee {
    double x, y;
    int ix, iy;
};

} // namespace

bool Objet_RRect::Event_DoExtremite_Near(double tol2)
{
    if (Coin_Proche(tol2))
        return true;
    // Then the centre of the top-left corner's ellipse, unless dragged.
    const double cx = Min_x + Diam1 / 2;
    const double cy = Min_y + Diam2 / 2;
    if (Modif && x_modif == 2 && y_modif == 2)
        return false;
    return Attire(tol2, cx, cy);
}

bool Objet_RRect::Event_DoClic_On_Poignees(double x, double y, double tol)
{
    Lache_Poignee();
    const Point& p0 = platform::At(LPoints, 0);
    const Point& p1 = platform::At(LPoints, 1);
    const Poignee poignees[] = {
        {p0.x, p0.y, 0, 0},
        {p1.x, p1.y, 1, 1},
        {p0.x, p1.y, 0, 1},
        {p1.x, p0.y, 1, 0},
        // The centre of the top-left corner's ellipse, from the diameters as
        // stored, beyond the drawn corner when they exceed the box.
        {Min_x + Diam1 / 2, Min_y + Diam2 / 2, 2, 2},
    };
    for (const Poignee& h : poignees)
        if (Prend_Poignee(x, y, tol, h.x, h.y, h.ix, h.iy))
            return true;
    return false;
}

bool Objet_RRect::Event_DoClic_OnText(double, double)
{
    return false;
}

bool Objet_RRect::Event_DoClic_On(double x, double y, double tol)
{
    if (!Test_PtInObjet(x, y, tol))
        return false;
    if (Rempli)
        return true;
    if (tol > std::abs(x - Min_x) || tol > std::abs(Max_x - x) || tol > std::abs(y - Min_y) ||
        tol > std::abs(Max_y - y))
        return true;
    // The corners' arcs as the outline draws them: a point in a corner's
    // quarter between the arc's ellipse shrunk and grown by tol.
    const double rx = Rayon_x();
    const double ry = Rayon_y();
    if (!(rx > 0 && ry > 0))
        return false;
    const double gauche = Min_x + rx;
    const double droite = Max_x - rx;
    const double haut = Min_y + ry;
    const double bas = Max_y - ry;
    double dx;
    if (x <= gauche)
        dx = gauche - x;
    else if (x >= droite)
        dx = x - droite;
    else
        return false;
    double dy;
    if (y <= haut)
        dy = haut - y;
    else if (y >= bas)
        dy = y - bas;
    else
        return false;
    const double ex = dx / (rx + tol);
    const double ey = dy / (ry + tol);
    if (!(ex * ex + ey * ey < 1))
        return false;
    if (rx - tol <= 0 || ry - tol <= 0)
        return true;
    const double ix = dx / (rx - tol);
    const double iy = dy / (ry - tol);
    return ix * ix + iy * iy > 1;
}

bool Objet_RRect::Event_DoCentre_Near(double tol2)
{
    return Milieu_Proche(tol2);
}
