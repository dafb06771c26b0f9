#pragma once
// The outlines of the closed shapes as lists of vertices, in the order the
// shape conversions trace them: clockwise on the page (y grows downwards)
// for boxes and ovals, from the start angle towards the end for an arc.
// Angles of arcs are degrees; the others are radians.
#include "drawing/base/Point.h"

#include <cstdint>
#include <vector>

namespace Geometrie {

// The box of corners p0 and p1 as stored, from p0 along its horizontal side
// and back to p0: five vertices, the last repeating the first.
std::vector<Point> Sommets_Rect(const Point& p0, const Point& p1);

// The rounded box of corners p0 and p1 as stored, each corner a quarter of
// the ellipse diam1 wide and diam2 high sampled every 0.044 rad: 149
// vertices, from the top side next to p0's corner round to that corner's
// last point. Diameters are taken as they are, unlimited and unsigned.
std::vector<Point> Sommets_RRect(const Point& p0, const Point& p1, double diam1, double diam2);

// The ellipse inscribed in the box of p0 and p1, either order, in pas equal
// steps of its parametric angle from its rightmost point: pas + 1 vertices,
// the last back at the first up to rounding. The angle is a running sum.
std::vector<Point> Sommets_Oval(const Point& p0, const Point& p1, std::int64_t pas);

// The arc of centre c and radius r from debut over balayage degrees (signed,
// unlimited): its start, one vertex every 0.1 rad from it (a running sum)
// and its exact end. An arc needing more than Max_Cordes_Arc chords is a
// run-time error, as is one whose sweep is no number.
std::vector<Point> Sommets_Arc(const Point& c, double r, double debut, double balayage);
inline constexpr std::int64_t Max_Cordes_Arc = 1'000'000;

// The number of whole 0.1 rad steps in a sweep of balayage degrees.
std::int64_t Cordes_Arc(double balayage);

} // namespace Geometrie
