#pragma once
// The plain clipping of one segment against a closed shape: the segment is
// cut at every crossing of its line with the outline that lies strictly
// between its ends, and each piece is kept or erased by the side on which
// its midpoint lies. It makes no assumption on the crossings' order, number
// or coincidence, so the cutters fall back on it where their own cases do
// not hold, and the tests take it for the reference.
#include "drawing/base/Point.h"
#include "drawing/geometry/Decoupe_Texture.h"

#include <functional>
#include <span>

namespace Geometrie {

// Whether a point lies inside the shape (boundary as the shape's own test
// has it).
using Dedans = std::function<bool(double x, double y)>;

// The segment from A (first end) to B (second end), crossings in any order,
// repeated or off the segment. A piece inside is kept unless eraseInside, a
// piece outside unless eraseOutside; neighbouring kept pieces join. The kept
// pieces run from A towards B and come in that order: the first keeps the
// pair's place, the others are appended; with none kept the pair goes. A
// segment of zero length is its point. Crossings that are not finite are
// ignored.
void Decoupe_Generique(const Point& A, const Point& B, std::span<const Point> coupes, const Dedans& dedans,
                       bool eraseInside, bool eraseOutside, Coupe_Paire& sortie);
// The same with jeu, the rounding of positions below which a crossing is one
// with an end of the segment or with another: that of the shape cut at
// (Echelle_Contour), where the form above takes that of the segment's
// coordinates (Jeu_Coupe), a point at 1e9.
void Decoupe_Generique(const Point& A, const Point& B, std::span<const Point> coupes, const Dedans& dedans,
                       bool eraseInside, bool eraseOutside, Coupe_Paire& sortie, double jeu);

} // namespace Geometrie
