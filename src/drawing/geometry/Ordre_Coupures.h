#pragma once
// A segment cut at the crossings of its line with an outline: the cuts in
// order along it, and the stretches between them, each found inside or
// outside at a probe. Every cutter and builder orders its crossings here;
// they differ only in where they probe, whether the crossings beyond the
// segment's ends count, and which stretches they keep.
#include "drawing/base/Point.h"

#include <functional>
#include <span>
#include <vector>

namespace Geometrie {

// A stretch from a to b along the segment, and whether its probe is inside.
struct Troncon_Juge {
    Point a;
    Point b;
    bool dedans = false;
};

struct Options_Troncons {
    // Where a stretch is probed, as a share of its length from its first
    // end: the middle, or a third of the way for the pieces of a polygon.
    double sonde = 0.5;
    // The whole line as far as the crossings reach, those beyond the
    // segment's ends included; otherwise the segment alone.
    bool ligneEntiere = false;
};

// The segment from a to b cut at the crossings, given in any order and
// repeated or not; those off the segment are dropped (unless ligneEntiere),
// and those that are not finite. Cuts nearer than the rounding slack of the
// segment's positions (Jeu_Coupe) to an end or to the cut before are one
// with it, so that no stretch has no length. The stretches run from a
// towards b. A segment of no length is one stretch, its point, probed there.
std::vector<Troncon_Juge> Troncons_Juges(const Point& a, const Point& b, std::span<const Point> croisements,
                                         const std::function<bool(const Point&)>& dedans,
                                         const Options_Troncons& options = {});
// The same with the slack jeu, in points, that the crossings give
// (SplineCrossings::jeu: of the shape's size, where it lies far from the
// origin).
std::vector<Troncon_Juge> Troncons_Juges(const Point& a, const Point& b, std::span<const Point> croisements,
                                         const std::function<bool(const Point&)>& dedans,
                                         const Options_Troncons& options, double jeu);

// The stretches kept, inside ones with gardeDedans and outside ones with
// gardeDehors, those that meet joined into one piece.
std::vector<Troncon_Juge> Morceaux_Joints(const std::vector<Troncon_Juge>& troncons, bool gardeDedans,
                                          bool gardeDehors);

} // namespace Geometrie
