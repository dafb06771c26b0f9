#pragma once
// The hatch lines over a box: families of parallel lines at an angle, spaced
// by one spacing or by two in alternation, each line given as the segment
// that joins two points of the box's outline.
//
// The angle is in radians as seen on the page: positive for lines that rise
// to the right (y grows downwards). A family is walked from a corner: two
// points run along the box's edges, one step per line, and the walk ends at
// the first line that no longer meets the box. Lines within one degree of
// the horizontal (of the vertical) are laid horizontal (vertical), the
// spacing divided by the angle's cosine (sine).
#include "drawing/base/Boite.h"
#include "drawing/base/Point.h"

#include <functional>
#include <vector>

namespace Geometrie {

// The angle brought into (-pi/2, pi/2] by a multiple of pi when it is 91
// degrees or more in size: the same lines, and a walk that ends. From 90 up
// to 91 degrees it is left alone, and hatched vertically.
double Angle_Hachure(double angle);

// An upper bound of the number of lines Hachures_Boite lays.
double Nombre_Hachures(const Boite& boite, double angle, double space1, double space2, bool cross);

// An upper bound of the crossings of those lines, wherever the box lies,
// with the edges of the outline through points (closed back to its first
// point): what cutting them at the outline can add to their pieces.
double Croisements_Hachures(const std::vector<Point>& points, double angle, double space1, double space2,
                            bool cross);

// Lays the lines over the box: a family at angle, and with cross a second one
// at right angles (the rising family first), each line handed to trait from
// its point on the left or far edge to its point on the near or right edge;
// cycle is called after each step with space1 (and space2 when it is
// greater than 0). False, with nothing laid, when space1 is not greater than
// 0 or the angle or the box is not finite.
bool Hachures_Boite(const Boite& boite, double angle, double space1, double space2, bool cross,
                    const std::function<void(const Point&, const Point&)>& trait,
                    const std::function<void()>& cycle);

} // namespace Geometrie
