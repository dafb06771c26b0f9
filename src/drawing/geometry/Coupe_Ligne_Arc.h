#pragma once
// Trimming one segment against the closed sector of an arc: the region
// bounded by the arc and its two radii. The answer says what becomes of the
// segment (its new ends, or that it goes) and which pieces split off; the
// document applies it to its line object and the copies.
#include "drawing/base/Point.h"
#include "drawing/geometry/Croisements_Ligne.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Geometrie {

struct Ligne_Coupee_Arc {
    // The segment goes; its ends are left as they were.
    bool marquee = false;
    // The segment's ends afterwards.
    Point p0;
    Point p1;
    // The pieces split off, in the order they are appended.
    std::vector<std::pair<Point, Point>> copies;
    std::vector<Croisement> croisements;
};

// The segment p0-p1 trimmed against the sector. With removeInside the parts
// inside go, else the parts outside; removeOutside makes a segment whose
// line misses the sector go; extend lets the segment grow to the outline. A
// crossing is on the segment when it lies in its box and nearer than
// tolLigne to its line. Four crossings, or two, none at an end of the
// segment, follow the cases of the trimming rules; a line touching the
// outline at a corner, or a segment ending on it, is cut at its crossings
// sorted along it, each piece kept or dropped by its middle, so that no
// piece is lost, kept twice or of no length.
Ligne_Coupee_Arc Coupe_Ligne_Arc(const Point& p0, const Point& p1, const Secteur& s, bool removeInside,
                                 bool removeOutside, bool extend, double tolLigne, double tolRayons);

} // namespace Geometrie
