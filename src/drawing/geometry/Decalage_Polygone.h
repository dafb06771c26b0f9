#pragma once
// Parallel copies of a polyline: every edge moved along its normal by a
// signed distance, neighbouring offset lines meeting in mitres. The normal of
// the edge from A to B, of direction a = Angle2Pt(A, B), is (sin a, -cos a):
// the left of a walker going from A to B on the page (y down). Points are
// drawing points; every result is formed in plain double arithmetic, in the
// order the comments give, so that copies are reproducible to the last bit.
#include "drawing/base/Boite.h"
#include "drawing/base/Point.h"

#include <vector>

namespace Geometrie {

// The offset line of the edge from a to b at the signed distance c, through
// the two ends moved: (x + c sin a, y - c cos a), each product formed first.
// An edge whose ends have exactly the same x keeps their y, so that the
// offset of a vertical edge stays vertical to the last bit (cos of a right
// angle is not 0 in double precision).
struct Ligne_Decalee {
    Point debut;
    Point fin;
};
Ligne_Decalee Decale_Arete(const Point& a, const Point& b, double c);

// Which way the first side of a copy lies: +1 along the edge normals, -1
// against them. The trial is the mitre at the second vertex of the first two
// edges moved one unit along their normals: inside the outline (against the
// edge table built from the same points, box for the ray's direction) gives
// +1, outside -1; offset lines that do not meet give +1. So the first side
// of an ordinary closed outline is its inside whichever way it runs. Fewer
// than three vertices give +1. A vertex repeated exactly is taken once, so
// that the trial stands on real edges.
int Sens_Decalage(const std::vector<Point>& sommets, const Boite& boite);

// The vertices of the copy of source at the signed distance c: every
// interior vertex on the mitre of the offset lines of its two edges; the
// ends of an open outline moved perpendicular to their own edge; the first
// and last vertices of a closed one (last equal to first exactly) both on
// the mitre of the last and the first edges. Where two offset lines do not
// meet (an outline turning straight back) the vertex keeps its place. There
// is no limit on a mitre's length.
//
// A vertex repeated exactly has no edge to the next: a run of equal vertices
// is mitred as one vertex, from the nearest edges of non-zero length on
// either side, and every vertex of the run takes the same place, so the copy
// keeps the vertex count without a spur. An outline that is a single point
// stays where it is. copie has source's size on return.
void Place_Sommets_Decales(const std::vector<Point>& source, double c, std::vector<Point>& copie);

} // namespace Geometrie
