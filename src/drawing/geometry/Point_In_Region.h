#pragma once
// Whether a point lies in a region given by a box: the box itself, edges
// included, or the ellipse inscribed in it, boundary included, none in a
// flat one (Ellipse_Plate).
#include "drawing/base/Boite.h"

namespace Geometrie {

bool Point_In_Rect(double x, double y, const Boite& boite);
bool Point_In_Oval(double x, double y, const Boite& boite);

} // namespace Geometrie
