#pragma once
// Crossings of an infinite line with the outline of a shape: the ellipse
// inscribed in a box, an axis-parallel rectangle, and an arc with, on
// request, the two radii that close it into a sector.
//
// The line comes in through the result registers, as two of its points
// (CX1, CY1) and (CX2, CY2); equal x make it vertical. The crossings go out
// through the same registers. These are the register forms of the crossings
// of Croisements_Ligne.h, which the editing takes as values.
#include "drawing/base/Boite.h"
#include "drawing/base/Point.h"

#include <cstdint>
#include <vector>

namespace Geometrie {

// The ellipse inscribed in the box. True with the two crossings in the
// registers, the one of larger x first (the upper one first for a vertical
// line); false, registers untouched, when the line misses it or only touches
// it, except that a vertical line along a side of the box touches it at its
// tangent point, given twice. A flat ellipse (Ellipse_Plate) is never met.
bool Intersection_Ligne_Oval(const Boite& boite);

// The rectangle with the corners c0 and c1, in any order. True with the two
// places where the line meets the outline in the registers: a vertical line
// gets the ends of its chord at the y of c0 and then c1; any other line its
// two crossings in the order of the sides x = c0.x, x = c1.x, y = c0.y and
// y = c1.y they lie on, a corner on the line counted once. A line that meets
// the outline at one corner only gets that corner in both pairs.
bool Intersection_Ligne_Rect(const Point& c0, const Point& c1);

// Whether (x, y) lies in the sector of the circle of centre (cx, cy) and
// radius r (1e-6 of slack) between the angles debut and debut + balayage,
// in degrees, bounds included, whatever the sign of the sweep.
bool Point_In_Arc(double x, double y, double cx, double cy, double r, double debut, double balayage);

// The arc of centre (cx, cy), radius r, start angle debut and signed sweep
// balayage in degrees. Pts_Sol receives the crossings with the arc, then,
// with secteur, those with the start and the end radius, as Croisements_Arc
// lists them with tol for its tolerance of the radii; the answer is the index
// of the last of them, -1 for none. The registers hold the two crossings
// with the whole circle, or the line itself when it misses the circle; with
// secteur the first pair then holds the last crossing with a radius's line.
std::int64_t Intersection_Ligne_Arc(double cx, double cy, double r, double debut, double balayage, bool secteur,
                                    double tol, std::vector<Point>& Pts_Sol);

} // namespace Geometrie
