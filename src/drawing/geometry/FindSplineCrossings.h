#pragma once
// The crossings of a line's infinite line with a closed outline of points
// (a spline's computed curve or a polygon's vertices, closed from the last
// point back to the first when they differ), sorted into those on the line
// and those beyond its ends.
#include "drawing/base/Point.h"
#include "drawing/geometry/Echelle_Contour.h"
#include "drawing/geometry/Tolerances.h"

#include <cstdint>
#include <vector>

namespace Geometrie {

class Index_Aretes;

struct SplineCrossings {
    // The crossings between the line's ends, ends included, in the order
    // found: edge 1 to edge n, then the closing edge.
    std::vector<Point> OnSegment;
    // The crossings on the line's extension beyond either end.
    std::vector<Point> Outside;
    // The index in Outside of the crossing nearest to the line's first point
    // and its distance; 0 and 1000000 when none is nearer than that. The
    // first found wins among equals, and among crossings within the rounding
    // of positions of each other (Tolerance::Jeu), which are one crossing.
    std::int64_t iStart = 0;
    double dStart = Tolerance::kLoin;
    // The same for the line's second point.
    std::int64_t iEnd = 0;
    double dEnd = Tolerance::kLoin;
    // The rounding slack of positions along the line cut at the outline
    // (Echelle_Contour::Jeu of its ends): two places nearer than this are
    // one. Of the shape's size, not of its distance from the origin.
    double jeu = 0;
};

// The line through (x1, y1) and (x2, y2) (of no length: the vertical through
// the point) against every edge of the outline, as Croisements_Contour finds
// them: an edge along the line gives its first point, a parallel one
// nothing, and a vertex on the line is found, as itself, once for each edge
// meeting there. A crossing within the rounding slack of the line's ends
// (jeu) lies between them. No shared table is read.
SplineCrossings FindSplineCrossings(double x1, double y1, double x2, double y2, const std::vector<Point>& contour);
// The same, the outline's scale found beforehand (Echelle_Contour::De).
SplineCrossings FindSplineCrossings(double x1, double y1, double x2, double y2, const std::vector<Point>& contour,
                                    const Echelle_Contour& echelle);

// The crossings between the line's ends, OnSegment's points in its order,
// and its slack jeu (nothing beyond its ends), found on the edges the index
// taken for the outline (Index_Aretes::Prise) lists near the segment alone
// (Index_Aretes::Aretes_Pres): for the many short segments of a motif, each
// crossed with the few edges near it. An index not listed, a segment with a
// coordinate that is no finite number, or one whose bands list too many
// edges, reads every edge; an index not taken for the outline is refused
// (platform::RuntimeException).
SplineCrossings Croisements_Sur_Segment(double x1, double y1, double x2, double y2, const std::vector<Point>& contour,
                                        const Index_Aretes& index);

} // namespace Geometrie
