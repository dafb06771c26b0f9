#pragma once
// Containment of a point in a closed outline by ray casting over the table of
// its edge equations, Geometrie::Tab_EquaDroite. The caller builds the table
// for an outline once, then tests any number of points against it; the
// table describes the outline built last.
//
// Every comparison is exact. A point on the outline is decided by its ray:
// the ray leaves along the axis direction nearest to the direction away from
// the box centre, so a point on a side whose ray goes out through that side
// is outside.
#include "drawing/base/Boite.h"
#include "drawing/base/Point.h"

#include <vector>

namespace Geometrie {

class Index_Aretes;

// Rebuilds Tab_EquaDroite from the outline's points: entry k for the edge
// from point k - 1 to point k, entry 0 unused, as many entries as points.
void Construc_TabEquaDroite(const std::vector<Point>& points);

// Whether Tab_EquaDroite holds, entry for entry, the equations of the
// outline's edges as Construc_TabEquaDroite computes them: one left by
// another outline, even of as many points, would answer for that outline.
bool Table_Du_Contour(const std::vector<Point>& points);

// Crossing of two lines in equation form (y = A x + B when nonVertical, the
// vertical x = X otherwise), into CX1, CY1. Lines of equal A and kind are
// reported as one line (B equal) or apart, with nothing written.
bool Intersection3_Ligne_Ligne(double X1, double A1, double B1, bool nonVertical1,
                               double X2, double A2, double B2, bool nonVertical2);

// Whether (x, y) lies inside the outline through points, closed from the
// last point back to the first when they differ, against the table built
// from the same points; the box only picks the ray's direction.
bool Point_In_Polygon(double x, double y, const std::vector<Point>& points, const Boite& boite);

// The same answer, reads of the table and writes of the registers, over the
// edges the index built from the same points lists near the point: for the
// callers that judge many points against one outline, the index taken for
// points (Index_Aretes::Prise); an index not taken for them is refused
// (platform::RuntimeException).
bool Point_In_Polygon(double x, double y, const std::vector<Point>& points, const Boite& boite,
                      const Index_Aretes& index);

// The same over a spline's computed curve, after a test against its box:
// a point outside the box is outside, and nothing is read or written.
bool Point_In_Spline(double x, double y, const std::vector<Point>& courbe, const Boite& boite);
bool Point_In_Spline(double x, double y, const std::vector<Point>& courbe, const Boite& boite,
                     const Index_Aretes& index);

// Whether a crossing (x, y) found on the line of the edge from a to b lies on
// the edge: its box, widened by the rounding of positions
// (Tolerance::kRelative per unit of coordinate), so that a crossing computed
// at a vertex is not lost.
bool Point_Sur_Arete(double x, double y, const Point& a, const Point& b);

} // namespace Geometrie
