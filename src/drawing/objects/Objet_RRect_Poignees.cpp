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
    const Point& p0 = platform::At(LPoints, 0);
    const Point& p1 = platform::At(LPoints, 1);
    const double ax = (Geometrie::M_x - p0.x) * (Geometrie::M_x - p0.x);
    const double bx = (Geometrie::M_x - p1.x) * (Geometrie::M_x - p1.x);
    const double ay = (Geometrie::M_y - p0.y) * (Geometrie::M_y - p0.y);
    const double by = (Geometrie::M_y - p1.y) * (Geometrie::M_y - p1.y);
    const double cx = Min_x + Diam1 / 2;
    const double cy = Min_y + Diam2 / 2;
    const struct {
        Poignee h;
        double d2;
    } poignees[] = {
        {{p0.x, p0.y, 0, 0}, ax + ay},
        {{p1.x, p1.y, 1, 1}, bx + by},
        {{p0.x, p1.y, 0, 1}, ax + by},
        {{p1.x, p0.y, 1, 0}, bx + ay},
        {{cx, cy, 2, 2}, (Geometrie::M_x - cx) * (Geometrie::M_x - cx) + (Geometrie::M_y - cy) * (Geometrie::M_y - cy)},
    };
    for (const auto& p : poignees) {
        // The handle being dragged never attracts itself.
        if (Modif && x_modif == p.h.ix && y_modif == p.h.iy)
            continue;
        if (tol2 >= p.d2) {
            Geometrie::M_x = p.h.x;
            Geometrie::M_y = p.h.y;
            return true;
        }
    }
    return false;
}

bool Objet_RRect::Event_DoClic_On_Poignees(double x, double y, double tol)
{
    Modif = false;
    x_modif = -1;
    y_modif = -1;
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
    for (const Poignee& h : poignees) {
        if (Geometrie::Test_PtInRect(x, y, h.x - tol, h.y - tol, h.x + tol, h.y + tol)) {
            Modif = true;
            x_modif = h.ix;
            y_modif = h.iy;
            return true;
        }
    }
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
    const Point& p0 = platform::At(LPoints, 0);
    const Point& p1 = platform::At(LPoints, 1);
    const double cx = (p0.x + p1.x) / 2;
    const double cy = (p0.y + p1.y) / 2;
    const double d2 = (Geometrie::M_x - cx) * (Geometrie::M_x - cx) + (Geometrie::M_y - cy) * (Geometrie::M_y - cy);
    if (tol2 >= d2) {
        Geometrie::M_x = cx;
        Geometrie::M_y = cy;
        return true;
    }
    return false;
}
