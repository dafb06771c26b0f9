#pragma once
// Trimming a line at a convex shape, an oval or a rectangle, whose outline
// the line's infinite line crosses along one chord.
#include "drawing/base/Boite.h"
#include "drawing/geometry/Coupe_Ligne.h"

namespace Geometrie {

// The line from p0 to p1 against the chord from c1 to c2 (in any order) that
// its infinite line cuts out of the shape; rencontre false when the infinite
// line misses the shape (c1 and c2 are then not read). A zero-length line is
// taken as vertical, as the crossing tests take it.
//
// Places along the line nearer than the rounding of positions of the size of
// the shape's box forme with the line's (Echelle_Contour::Jeu: the same
// wherever the shape lies; near the origin, Jeu_Coupe) are one. An end
// within tol of the outline lies on it: it is put on the crossing nearest it
// along the line (never to or beyond the line's other end) and counts as
// neither inside nor outside, so that no stub shorter than tol is left
// beyond or within the outline. A shape whose chord is no longer than tol is
// cut at its true crossings.
//
// The line that misses the shape is marked with removeOutside and otherwise
// left. Otherwise, with removeInside, the line keeps what lies outside the
// chord: one side moves an end onto the outline, both sides split it (the
// line keeps the start, one piece takes the end), neither marks it; with
// extend, a line whose chord lies wholly beyond one end grows up to it.
// Without removeInside the line keeps what lies in the chord, in its own
// direction, or is marked when that has no length; with extend it becomes
// the whole chord.
Coupe_Ligne Coupe_Corde(const Point& p0, const Point& p1, bool rencontre, const Point& c1, const Point& c2,
                        const Boite& forme, const Options_Coupe& options, double tol);

} // namespace Geometrie
