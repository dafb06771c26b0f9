#include "drawing/geometry/Decalage_Boite.h"

namespace Geometrie {

namespace {

// One axis: the low coordinate gains s, the high one loses it.
void Decale_Axe(double a0, double a1, double s, double& r0, double& r1)
{
    if (a1 > a0) {
        r0 = a0 + s;
        r1 = a1 - s;
    } else {
        r0 = a0 - s;
        r1 = a1 + s;
    }
}

} // namespace

Coins Boite_Decalee(const Point& p0, const Point& p1, double s)
{
    Coins c;
    Decale_Axe(p0.x, p1.x, s, c.p0.x, c.p1.x);
    Decale_Axe(p0.y, p1.y, s, c.p0.y, c.p1.y);
    return c;
}

} // namespace Geometrie
