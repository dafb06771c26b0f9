#pragma once
// The texture cutter of a polygon outline (a polygon's vertices, or a
// spline's computed curve), one pair at a time for Decoupe_Texture.
//
// The pair's line is crossed with each edge's line from Tab_EquaDroite (built
// by the caller for the same points) and with the closing edge from the
// last point back to the first when they differ; a crossing counts when it
// lies on the edge and on the pair (boxes widened by Point_Sur_Arete's
// slack, so that a crossing at a vertex or at an end is not lost to
// rounding). Crossings are not merged. A pair with no crossing goes when
// eraseInside is set and an end is inside, or when it is clear and an end
// is outside. A pair with crossings is cut at them, ordered from B towards A;
// each piece is judged at one third of its length from its end nearer B and
// appended, from that end, when its side is kept, and the pair goes.
#include "drawing/document/Point.h"
#include "drawing/geometry/Decoupe_Generique.h"
#include "drawing/geometry/Decoupe_Texture.h"
#include "drawing/geometry/Point_In_Polygon.h"

#include <vector>

namespace Geometrie {

// Whether a crossing (x, y) lies on the pair from p to q.
using Sur_Paire = bool (*)(double x, double y, const Point& p, const Point& q);

// The crossings of the line through P and Q with the outline's edges (edge
// k from point k - 1 to point k, then the closing edge from the last point
// back to the first when they differ), in the order of the edges, replacing
// what croisements held. Tab_EquaDroite is built from the same points. A
// crossing counts when it lies in the edge's box, widened by
// Point_Sur_Arete's slack, and when surPaire holds; a line along an edge
// meets it at the edge's first point. Uses the result registers.
void Croisements_Contour(const std::vector<Point>& points, const Point& P, const Point& Q, Sur_Paire surPaire,
                         std::vector<Point>& croisements);

// boite holds every point of the outline: a pair whose box does not meet it
// has no crossing. coupes is the caller's scratch list, reused from pair to
// pair. Leaves a crossing in CX1, CY1.
void Coupe_Polygone(const Point& A, const Point& B, const std::vector<Point>& points, const Boite& boite,
                    const Dedans& dedans, bool eraseInside, bool eraseOutside, std::vector<Point>& coupes,
                    Coupe_Paire& sortie);

} // namespace Geometrie
