#pragma once
// Plane functions on plain values: box and segment tests, directions,
// distances, rotation of a point and line intersections. Coordinates are
// points of the drawing (y growing down the page); angles are radians, from
// +x towards +y, which is clockwise on the page.
//
// A function that yields a point leaves it in the result registers CX1, CY1;
// the caller reads them right after the call, before anything else writes
// them. A function that answers false leaves them as they were.
#include "drawing/base/Point.h"
#include "drawing/geometry/EquationDroite.h"

#include <utility>
#include <vector>

namespace Geometrie {

// Result registers, shared with the containment tests and the editing engine.
inline double CX1 = 0;
inline double CY1 = 0;
inline double CX2 = 0;
inline double CY2 = 0;
// The snap point: the cursor's position going in, the point snapped to
// coming out of an object's snapping operation.
inline double M_x = 0;
inline double M_y = 0;
// Edge equations of the polygon or spline under test, element i for the edge
// from vertex i - 1 to vertex i; the containment tests rebuild it before use.
inline std::vector<EquationDroite> Tab_EquaDroite(1);

// Whether (x, y) lies in the box from (x1, y1) to (x2, y2), edges included.
// The corners are not sorted: the low corner comes first.
bool Test_PtInRect(double x, double y, double x1, double y1, double x2, double y2);

// Whether (x, y) lies in the box of a segment, ends in either order, edges
// included; no tolerance.
bool Point2_In_Line(double x, double y, double x1, double y1, double x2, double y2);

// Whether (x, y) lies within the box of the segment and nearer than tol to its
// line. The box test takes no tolerance, so tol acts on slanted segments only.
bool Point_In_Line(double x, double y, double x1, double y1, double x2, double y2, double tol);

// Direction of p1 -> p2 in [0, 2 pi); 0 for two equal points.
double Angle2Pt(double x1, double y1, double x2, double y2);
double Angle2Pt(const Point& p1, const Point& p2);

double Distance(double x1, double y1, double x2, double y2);
double Distance(const Point& p1, const Point& p2);

// Whether angle lies in the range from min(a1, a2) to max(a1, a2) through
// increasing angles, widened by tol on both sides, wrapping at 0 and 2 pi.
bool Angle_In_Two_Other(double angle, double a1, double a2, double tol);

// Two points equal within 1e-7 on each axis; a NaN coordinate equals nothing.
bool Points_egal(double x1, double y1, double x2, double y2);
bool Points_egal(const Point& p, const Point& q);

// (x, y) turned about (cx, cy) by angle, into CX1, CY1.
void Rotate_Point(double cx, double cy, double x, double y, double angle);

// The nearer of (x1, y1) and (x2, y2) to (x, y), into CX1, CY1; a tie gives
// the second.
void PointPlusProche(double x, double y, double x1, double y1, double x2, double y2);

// Lines through a and b and through p and q: whether each line's crossing is
// solved from its second point rather than its first. It is where the second
// is the nearer and a far point's coordinates dwarf the near points' at the
// angle the lines cross at (Tolerance::Hors_Echelle): a crossing solved from
// the far point is left to the far figures' rounding over the sine of that
// angle, off its place among the near figures by more than their rounding.
// Where nothing dwarfs, as among points of one scale, both lines are solved
// from their first points.
std::pair<bool, bool> Partir_Des_Seconds(const Point& a, const Point& b, const Point& p, const Point& q);

// Crossing of the infinite lines through (x1, y1)-(x2, y2) and
// (x3, y3)-(x4, y4), into CX1, CY1. Parallel lines meet only at a shared end
// point. A line's intercept is taken at its nearer point where the far one
// would put the crossing off (Partir_Des_Seconds).
bool Intersection_Ligne_Ligne(double x1, double y1, double x2, double y2,
                              double x3, double y3, double x4, double y4);

// Crossing of line 1, given by its equation, with the line through
// (x1, y1)-(x2, y2), into CX1, CY1. With nonVertical line 1 is y = A x + B
// and X is not read; otherwise it is the vertical x = X, held as A = 0 with
// its x in B as well.
bool Intersection2_Ligne_Ligne(double X, double A, double B, bool nonVertical,
                               double x1, double y1, double x2, double y2);

} // namespace Geometrie
