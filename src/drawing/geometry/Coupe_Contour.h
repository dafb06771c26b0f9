#pragma once
// Trimming a line at a closed outline of points, a spline's computed curve
// or a polygon's vertices: the line is cut into its pieces between
// crossings, each kept or dropped by the side it lies on.
#include "drawing/geometry/Coupe_Ligne.h"

#include <functional>
#include <vector>

namespace Geometrie {

// The line from p0 to p1 against the outline contour; dedans is the
// containment test of the outline (its edge table built beforehand).
//
// A line with no crossing between its ends is marked when it lies inside
// (removeInside) or outside (otherwise); otherwise, with extend, its ends
// grow to the nearest crossings beyond them. A line crossing the outline is
// marked and replaced by its pieces between consecutive crossings, in order
// from p0: a piece inside is dropped with removeInside, one outside with
// removeOutside; with extend, its ends on the kept side (outside with
// removeInside, inside otherwise) first grow to the outline. A crossing
// found twice (at a vertex) or at an end makes no piece of no length, and an
// end on the outline counts as neither inside nor outside.
Coupe_Ligne Coupe_Contour(const Point& p0, const Point& p1, const std::vector<Point>& contour,
                          const std::function<bool(const Point&)>& dedans, const Options_Coupe& options);

} // namespace Geometrie
