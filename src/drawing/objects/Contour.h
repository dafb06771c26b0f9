#pragma once
// An object's outline on the device, ready to be stroked: the one place that
// chooses between thin and thick, solid and dashed strokes.
//
// The outline is a list of runs of points, device units, unrounded; each run
// is stroked from point to point, and a dashed pattern runs on from one run
// to the next. A thin outline (device width under 2) holds points along its
// middle, each step drawn as a line of the context's pen. A thick one holds
// pairs across the stroke, side A (left of the way as seen on the page) then
// side B, and each step between two pairs is one filled four-cornered piece;
// how the sides meet at a corner (mitre, ring, butt) is the object's
// geometry, given by the pairs.
#include "drawing/base/Point.h"

#include <cstddef>
#include <vector>

namespace platform {
class Graphics;
}

class Contour {
public:
    // w: the device width, at least 1.
    explicit Contour(double w);

    double Largeur() const { return w_; }
    bool Epais() const { return w_ >= 2; }

    // A solid thick run is then filled as one polygon, side A from first to
    // last pair and side B back, instead of piece by piece: for an outline
    // whose pieces never cross (an arc's ring), one fill however many pieces.
    void Un_Polygone() { un_polygone_ = true; }

    // Starts a new run; the first point added starts one by itself.
    void Troncon();
    // The next point along the middle of a thin outline.
    void Ajoute(double x, double y);
    // The next pair across a thick outline.
    void Ajoute(double ax, double ay, double bx, double by);

    // Strokes every run in g's current colour: solid pieces rounded to whole
    // device units, or dashed through the dashed renderer, which the object
    // has started (pattern lengths in points, times ech). A piece with a
    // coordinate that is not finite is left out.
    void Trace(platform::Graphics& g, bool pointille, double ech) const;

private:
    void Trace_Fin(platform::Graphics& g, std::size_t debut, std::size_t fin, bool pointille, double ech) const;
    void Trace_Epais(platform::Graphics& g, std::size_t debut, std::size_t fin, bool pointille, double ech) const;

    double w_;
    bool un_polygone_ = false;
    std::vector<Point> points_;
    // Index in points_ of each run's first point.
    std::vector<std::size_t> debuts_;
};
