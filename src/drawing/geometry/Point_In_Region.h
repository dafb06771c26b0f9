#pragma once
// Whether a point lies in a region given by a box: the box itself, edges
// included, or the ellipse inscribed in it, boundary included, none in a
// flat one (Ellipse_Plate).
#include "drawing/base/Boite.h"

namespace Geometrie {

// Inline: the motif fill judges every end of every cell's segments by it.
inline bool Point_In_Rect(double x, double y, const Boite& b)
{
    return x >= b.Min_x && x <= b.Max_x && y >= b.Min_y && y <= b.Max_y;
}
bool Point_In_Oval(double x, double y, const Boite& boite);

} // namespace Geometrie
