#pragma once
// The texture cutter of an arc's closed sector (the disc's part between the
// arc and its two radii), one pair at a time for Decoupe_Texture.
//
// The hits are the crossings of the pair's line with the sector's boundary
// as Croisements_Arc lists them with the radii: the circle crossings
// in the sector (the one of larger x first, the upper one for a vertical
// line), then the start-radius and the end-radius crossing. The pair is cut
// by its case: which ends lie in the sector, which hits lie on the pair and
// where they stand in the list; those cases fix which end takes which
// crossing and which piece is appended. Where no case applies (hits that
// coincide, at the centre or at an end of the arc, a case that would need a
// hit the list lacks or put an end on a hit off the pair) the pair is cut by
// Decoupe_Generique against the same hits.
#include "drawing/base/Point.h"
#include "drawing/geometry/Croisements_Ligne.h"
#include "drawing/geometry/Decoupe_Texture.h"
#include "drawing/geometry/Echelle_Contour.h"

#include <vector>

namespace Geometrie {

// The scale of the sector's whole circle, from which the rounding of
// positions of what crosses it is taken (Echelle_Contour).
Echelle_Contour Echelle_Cercle(const Secteur& s);

// A line that does not meet the sector: the pair goes when eraseOutside is
// set. Otherwise eraseInside set erases the parts inside the sector, clear
// the parts outside it. tol is the distance of the on-segment tests, whose
// box is widened by the rounding of positions of the circle's own size;
// tolPixels (three device pixels) that of the radius crossings and of the
// tests that choose among the crossings of a pair with one end inside.
// Pts_Sol receives the hits.
void Coupe_Secteur(const Point& A, const Point& B, const Secteur& secteur, bool eraseInside, bool eraseOutside,
                   double tol, double tolPixels, std::vector<Point>& Pts_Sol, Coupe_Paire& sortie);

} // namespace Geometrie
