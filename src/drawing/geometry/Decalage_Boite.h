#pragma once
// A box shrunk or grown about its centre, its two opposite corners given in
// either order.
#include "drawing/base/Point.h"

namespace Geometrie {

// The corners of the box p0, p1 moved s inwards on every side (outwards when
// s < 0). On each axis apart the low corner is p0 when p1 lies strictly
// beyond it, else p1; the low corner gains s and the high one loses it. Each
// corner keeps its slot: the first result comes from p0, the second from p1.
// Nothing limits the shrinking: past the centre the corners cross.
struct Coins {
    Point p0;
    Point p1;
};
Coins Boite_Decalee(const Point& p0, const Point& p1, double s);

} // namespace Geometrie
