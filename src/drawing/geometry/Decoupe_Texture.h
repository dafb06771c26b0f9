#pragma once
// The texture under construction cut pair by pair: the scan shared by every
// cutter, what a cutter makes of one pair, and the on-segment test the
// cutters use.
//
// Entries 2m and 2m + 1 of the two coordinate arrays are the first and the
// second end of segment m. The scan reads the upper bound once and visits
// the pairs (n - 1, n) from the top down in steps of two; with an odd count
// entry 0 is never visited. A pair keeps its place with its ends as the
// cutter leaves them, or goes; the pieces a cutter appends follow every pair
// that kept its place, in the order the scan made them, and are not visited
// again.
#include "drawing/base/Point.h"
#include "drawing/geometry/Echelle_Contour.h"

#include <functional>
#include <vector>

namespace Geometrie {

// A segment of the texture: a its first end, b its second.
struct Troncon {
    Point a;
    Point b;
};

// What a cutter makes of one pair.
struct Coupe_Paire {
    // The pair goes (its appended pieces stay).
    bool retiree = false;
    // The pair's ends when it keeps its place.
    Troncon enPlace;
    // The pieces appended after it, in order.
    std::vector<Troncon> ajouts;

    void Debut(const Point& A, const Point& B)
    {
        retiree = false;
        enPlace = Troncon{A, B};
        ajouts.clear();
    }
};

// Cuts every pair of (gx, gy) with coupe, called with the pair's first end
// A and second end B and a result that starts as "keep the pair as it is".
// Arrays of unequal length are refused (platform::OutOfBoundsException)
// before anything changes. A cutter's exception leaves the pairs visited
// before it cut as they came out, and passes on. The arrays are cut in
// their own memory: a cut that appends no more pieces than the pairs it
// removes leaves their capacity as it was, and one that appends more grows
// them as push_back would.
using Coupe = std::function<void(const Point& A, const Point& B, Coupe_Paire& sortie)>;
void Decoupe_Texture(std::vector<double>& gx, std::vector<double>& gy, const Coupe& coupe);

// Whether (x, y) lies on the segment from p to q: within its box, widened by
// the rounding of positions (Tolerance::kRelative per unit of coordinate) so
// that a crossing computed at an end is not lost, and, unless the segment is
// vertical, nearer than tol to its line.
bool Sur_Segment(double x, double y, const Point& p, const Point& q, double tol);
bool Sur_Segment(const Point& h, const Point& p, const Point& q, double tol);
// The same with the box widened by the rounding of positions of the shape
// cut (Echelle_Contour: its extent with the segment's, where that is smaller
// than the coordinates), so that a shape far from the origin judges a
// crossing a hair beyond an end as it does near it. Near the origin, where
// the extent is no smaller than the coordinates, the same as above.
bool Sur_Segment(const Point& h, const Point& p, const Point& q, double tol, const Echelle_Contour& echelle);

} // namespace Geometrie
