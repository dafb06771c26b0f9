#pragma once
// Trimming one segment against the closed sector of an arc: the region
// bounded by the arc and its two radii. The answer says what becomes of the
// segment (its new ends, or that it goes) and which pieces split off; the
// document applies it to its line object and the copies.
#include "drawing/document/Point.h"
#include "drawing/geometry/Coupe_Secteur.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Geometrie {

// Which part of the sector's outline a crossing lies on. A crossing at an end
// of the arc or at the centre lies on two parts at once and is one crossing.
enum Nature : unsigned { Sur_Courbe = 1, Sur_Rayon_Debut = 2, Sur_Rayon_Fin = 4 };

struct Croisement {
    Point pt;
    unsigned nature = 0;
};

// The crossings of the infinite line through a and b with the sector's
// outline: those with the arc first (the one of larger x first, the upper one
// first on a vertical line), then the start radius, then the end radius, a
// radius crossing accepted within tolRayons of it. Crossings nearer than
// 1e-6 point are one crossing carrying both natures, in the place of the
// first.
std::vector<Croisement> Croisements_Secteur(const Point& a, const Point& b, const Secteur& s, double tolRayons);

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
