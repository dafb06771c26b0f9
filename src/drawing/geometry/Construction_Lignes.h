#pragma once
// The points that the perpendicular and tangent constructions stand on: the
// foot of a perpendicular on a line, a circle or an axis-parallel ellipse,
// the points where tangents from a point touch an ellipse, and whether a
// direction lies on an arc. Plain values in, plain values out; an answer that
// does not exist (a pointer at a circle's centre, a tangent from inside, a
// shape of no size) is no answer, never a point left from an earlier call.
#include "drawing/base/Point.h"

#include <array>
#include <optional>

namespace Geometrie {

// The foot of the perpendicular from p on the infinite line through a and b,
// F = a + t (b - a) with t the projection of p - a on b - a. A projection
// needs no slope, so a line whose ends differ in x by one unit in the last
// place is as good as a vertical one. Two equal points make a vertical line
// through them: the foot is (a.x, p.y) and t is 0 when it is a itself,
// infinite otherwise (beyond b).
struct Pied_Droite {
    Point pied;
    double t = 0;
};
Pied_Droite Pied_Sur_Droite(const Point& p, const Point& a, const Point& b);

// The foot on the circle of centre c and radius r of the normal through p:
// the point of the circle on the way from c to p. None for a radius that is
// not positive or for p at the centre, where every radius is a normal.
std::optional<Point> Pied_Sur_Cercle(const Point& p, const Point& c, double r);

// The foot on the ellipse of centre c and semi-axes a (along x) and b (along
// y) of a normal through p: on the side of the ellipse that faces p. Closed
// forms for a circle and for p on an axis; otherwise Newton's method of
// Perp_Oval, started on the ellipse where the way from the centre to p meets
// it, to a tolerance relative to the figure's size. None for a flat or empty
// ellipse, for p at the centre, or when the search fails; the solver's
// remembered answer is then left as it was.
std::optional<Point> Pied_Sur_Ellipse(const Point& p, const Point& c, double a, double b);

// The two points of the ellipse of centre c and semi-axes a, b whose tangents
// pass through p, by the polar line of p in the frame where the ellipse is
// the unit circle. A point on the ellipse gives itself twice. None for p
// inside, or a flat or empty ellipse, or where p, in half-axes, or a point
// lies beyond the range of doubles.
std::optional<std::array<Point, 2>> Tangentes_Ellipse(const Point& p, const Point& c, double a, double b);

// Whether the direction theta lies on the arc from debut over the signed
// sweep balayage, all in radians, bounds included within 1e-12 rad. The test
// goes round the circle: any turn of the angles gives the same answer, and a
// sweep of a whole turn or more covers every direction.
bool Angle_Sur_Arc(double theta, double debut, double balayage);

} // namespace Geometrie
