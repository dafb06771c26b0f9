#pragma once
// What trimming one line at a closed shape leaves of it, as plain values:
// the line's own ends afterwards, whether the line goes, and the pieces to
// append as copies of it. The document applies it to the line and its copies
// (Coupe_Document in src/drawing/editing).
#include "drawing/base/Point.h"

#include <vector>

namespace Geometrie {

// The three options of a trim.
struct Options_Coupe {
    // The part of the line inside the shape goes; otherwise only the inside
    // part stays.
    bool removeInside = false;
    // What lies outside goes, as each cutter reads it.
    bool removeOutside = false;
    // Crossings beyond the line's ends may become its ends.
    bool extend = false;
};

struct Morceau {
    Point debut;
    Point fin;
};

struct Coupe_Ligne {
    // The line's ends after the cut, its own when nothing moves them.
    Point debut;
    Point fin;
    // The line is marked for the trimming command to delete.
    bool marquee = false;
    // Copies of the line to append, with these ends, in order along it.
    std::vector<Morceau> morceaux;
};

// The rounding slack of positions along the segment from p0 to p1: two
// places nearer than this are one.
double Jeu_Coupe(const Point& p0, const Point& p1);

} // namespace Geometrie
