#pragma once
// The texture cutters of the two convex shapes: the rectangle of a box and
// the ellipse inscribed in it. One pair at a time, for Decoupe_Texture: a
// pair is removed, has the end that lies on the erased side moved to the
// border, becomes the chord between its two crossings, or is split in two
// with the piece at its first end appended.
//
// Both ends inside: the pair goes when eraseInside is set. A line that does
// not meet the outline: the pair goes when eraseOutside is set. Otherwise
// eraseInside alone decides: set, the inside part is cut away; clear, the
// outside parts. tol is the on-segment test's distance (Sur_Segment); its
// box, and the places along the pair that are one, take the rounding of
// positions of the shape's size with the pair's (Echelle_Contour), so that
// the shape cuts far from the origin as near it.
#include "drawing/base/Boite.h"
#include "drawing/base/Point.h"
#include "drawing/geometry/Decoupe_Texture.h"

namespace Geometrie {

// The box's rectangle, edges inside.
void Coupe_Rect(const Point& A, const Point& B, const Boite& boite, bool eraseInside, bool eraseOutside, double tol,
                Coupe_Paire& sortie);

// The ellipse inscribed in the box, boundary inside. A box of no width or
// height holds no point: every pair counts as outside, and no crossing with
// it is taken.
void Coupe_Ovale(const Point& A, const Point& B, const Boite& boite, bool eraseInside, bool eraseOutside, double tol,
                 Coupe_Paire& sortie);

} // namespace Geometrie
