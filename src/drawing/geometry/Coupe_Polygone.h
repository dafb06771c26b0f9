#pragma once
// The texture cutter of a polygon outline (a polygon's vertices, or a
// spline's computed curve), one pair at a time for Decoupe_Texture.
//
// The pair's line is crossed with each edge of the outline, closed from the
// last point back to the first when they differ (FindSplineCrossings); a
// crossing counts when it lies on the pair, up to the rounding slack of its
// ends. A pair with no crossing goes when eraseInside is set and an end is
// inside, or when it is clear and an end is outside. A pair with crossings
// is cut at them, ordered from B towards A, those found twice at a vertex
// or at an end one cut (Troncons_Juges); each piece is judged at one third
// of its length from its end nearer B and appended, from that end, when its
// side is kept, and the pair goes.
#include "drawing/base/Point.h"
#include "drawing/geometry/Decoupe_Generique.h"
#include "drawing/geometry/Decoupe_Texture.h"
#include "drawing/geometry/Echelle_Contour.h"

#include <vector>

namespace Geometrie {

// echelle is the outline's (Echelle_Contour::De), found once for all the
// pairs: a pair whose box does not meet the outline's has no crossing, and
// the crossings and cuts are judged by the outline's size. coupes is the
// caller's scratch list, reused from pair to pair.
void Coupe_Polygone(const Point& A, const Point& B, const std::vector<Point>& points, const Echelle_Contour& echelle,
                    const Dedans& dedans, bool eraseInside, bool eraseOutside, std::vector<Point>& coupes,
                    Coupe_Paire& sortie);

} // namespace Geometrie
