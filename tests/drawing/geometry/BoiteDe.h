#pragma once
// The box of a list of points, as an object's Min_Max would store it.
#include "drawing/base/Boite.h"
#include "drawing/base/Point.h"

#include <algorithm>
#include <vector>

inline Geometrie::Boite BoiteDe(const std::vector<Point>& pts)
{
    Geometrie::Boite b{1e300, 1e300, -1e300, -1e300};
    for (const Point& p : pts) {
        b.Min_x = std::min(b.Min_x, p.x);
        b.Min_y = std::min(b.Min_y, p.y);
        b.Max_x = std::max(b.Max_x, p.x);
        b.Max_y = std::max(b.Max_y, p.y);
    }
    return b;
}
