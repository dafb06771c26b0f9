/*
 * Collects an outline's device points in runs and strokes each run in order. Ajoute appends to
 * points_ and opens the first run by itself, and Troncon records in debuts_ where each later run
 * starts. Trace takes each run's span and hands it to the thin or the thick stroker, chosen by
 * width. Dashed pieces go to the Dessine_Pointille renderer, whose phase carries from call to
 * call, so the pattern must be started before Trace.
 */
#include "drawing/objects/Contour.h"

#include "drawing/objects/Dessine_Pointille.h"
#include "platform/Graphics.h"

#include <algorithm>
#include <cmath>

namespace {

// A piece with a coordinate that is not a number or is infinite (a zoom of 0
// or a point far out) is left out: the device cannot place it.
bool Fini(const Point& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

} // namespace

Contour::Contour(double w) : w_(w) {}

void Contour::Troncon()
{
    // A start equal to the current size is never pushed twice, so calling Troncon again with no
    // point added since leaves no empty run.
    if (debuts_.empty() || debuts_.back() != points_.size())
        debuts_.push_back(points_.size());
}

void Contour::Ajoute(double x, double y)
{
    if (debuts_.empty())
        debuts_.push_back(0);
    points_.push_back({x, y});
}

void Contour::Ajoute(double ax, double ay, double bx, double by)
{
    Ajoute(ax, ay);
    points_.push_back({bx, by});
}

void Contour::Trace(platform::Graphics& g, bool pointille, double ech) const
{
    for (std::size_t k = 0; k < debuts_.size(); ++k) {
        // A run ends where the next one begins, and the last one ends at the end of points_.
        const std::size_t fin = k + 1 < debuts_.size() ? debuts_[k + 1] : points_.size();
        if (Epais())
            Trace_Epais(g, debuts_[k], fin, pointille, ech);
        else
            Trace_Fin(g, debuts_[k], fin, pointille, ech);
    }
}

void Contour::Trace_Fin(platform::Graphics& g, std::size_t debut, std::size_t fin, bool pointille,
                        double ech) const
{
    for (std::size_t i = debut + 1; i < fin; ++i) {
        const Point& p = points_[i - 1];
        const Point& q = points_[i];
        if (!Fini(p) || !Fini(q))
            continue;
        if (pointille)
            Dessine_Pointille::Dessine_Ligne_fine_Pointille_Old(g, p.x, p.y, q.x, q.y, ech);
        else
            g.DrawLine(std::round(p.x), std::round(p.y), std::round(q.x), std::round(q.y));
    }
}

void Contour::Trace_Epais(platform::Graphics& g, std::size_t debut, std::size_t fin, bool pointille,
                          double ech) const
{
    if (un_polygone_ && !pointille) {
        std::vector<double> coins;
        coins.reserve(fin - debut);
        // Pairs sit at even offsets from the run's start. Side A goes forward, then side B
        // backward, so three pairs at offsets 0 to 5 give A0, A2, A4, B5, B3, B1.
        for (std::size_t i = debut; i < fin; i += 2)
            coins.insert(coins.end(), {std::round(points_[i].x), std::round(points_[i].y)});
        for (std::size_t i = fin; i-- > debut;) {
            if ((i - debut) % 2 == 1)
                coins.insert(coins.end(), {std::round(points_[i].x), std::round(points_[i].y)});
        }
        // A run of fewer than two pairs fills nothing, and one non-finite corner drops the whole
        // run.
        if (coins.size() >= 8 && std::all_of(coins.begin(), coins.end(), [](double v) { return std::isfinite(v); }))
            g.FillPolygon(coins);
        return;
    }
    std::vector<double> coins(8);
    // The test i + 1 < fin skips a trailing point that has no partner.
    for (std::size_t i = debut + 2; i + 1 < fin; i += 2) {
        const Point& a0 = points_[i - 2];
        const Point& b0 = points_[i - 1];
        const Point& a1 = points_[i];
        const Point& b1 = points_[i + 1];
        if (!Fini(a0) || !Fini(b0) || !Fini(a1) || !Fini(b1))
            continue;
        if (pointille) {
            Dessine_Pointille::Dessine_Ligne_epaisse_Pointille_Old(g, a0.x, a0.y, b0.x, b0.y, a1.x, a1.y, b1.x, b1.y,
                                                                   ech, w_);
        } else {
            coins = {std::round(a0.x), std::round(a0.y), std::round(a1.x), std::round(a1.y),
                     std::round(b1.x), std::round(b1.y), std::round(b0.x), std::round(b0.y)};
            g.FillPolygon(coins);
        }
    }
}
