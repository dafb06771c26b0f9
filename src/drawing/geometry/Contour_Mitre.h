#pragma once
// The thick outline of a polyline: one four-cornered piece an edge, the
// pieces meeting in mitres, the ends of an open outline squared off half
// the width beyond the end points.
#include "drawing/base/Point.h"

#include <vector>

namespace Geometrie {

// One edge's piece in device units: A and B on the left of the way from
// start to end as seen on the page (y down), at its start and its end; C
// and D on the right, at its end and its start.
struct Quadrilatere {
    Point A, B, C, D;
};

// The pieces of the outline through points (drawing units, at least two,
// no two consecutive ones at one place), a point p going to the device point
// ((p.x + xo) * ech, (p.y + yo) * ech), h device units to each side. The
// outline is closed when its last point equals its first exactly; its first
// piece then starts and its last ends on the mitre at that point.
//
// An edge whose ends lie within 1e-6 point of one vertical takes offsets
// with no vertical part. Mitres have no length limit; where an outline
// turns straight back, the two offset lines at that side are parallel and
// meet nowhere: both pieces then end square, each on its own edge's offset
// points at the vertex.
std::vector<Quadrilatere> Contour_Mitre(const std::vector<Point>& points, double xo, double yo, double ech,
                                        double h);

} // namespace Geometrie
