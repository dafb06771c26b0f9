/*
 * Cuts a segment at an outline's crossings and judges each stretch between cuts. Each crossing is
 * projected to a position t, 0 at a and 1 at b. The positions are sorted and those within the
 * slack of the one before are merged. The caller's inside test then runs at a probe point on each
 * stretch. Morceaux_Joints takes that ordered list and keeps and fuses stretches by their verdict.
 */
#include "drawing/geometry/Ordre_Coupures.h"

#include "drawing/geometry/Coupe_Ligne.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Geometrie {

namespace {

// A cut's position t along the segment, its point, and whether it is one of the segment's two
// ends.
struct Place {
    double t;
    Point p;
    bool bout;
};

} // namespace

std::vector<Troncon_Juge> Troncons_Juges(const Point& a, const Point& b, std::span<const Point> croisements,
                                         const std::function<bool(const Point&)>& dedans,
                                         const Options_Troncons& options)
{
    return Troncons_Juges(a, b, croisements, dedans, options, Jeu_Coupe(a, b));
}

std::vector<Troncon_Juge> Troncons_Juges(const Point& a, const Point& b, std::span<const Point> croisements,
                                         const std::function<bool(const Point&)>& dedans,
                                         const Options_Troncons& options, double jeuCoupe)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    if (!(l2 > 0))
        return {Troncon_Juge{a, b, dedans(a)}};
    // The slack in units of t: a slack of 0.01 on a segment of length 10 gives 0.001.
    const double jeu = jeuCoupe / std::sqrt(l2);
    // Sized once: a trimming or a hatch cuts here once a line.
    std::vector<Place> places;
    places.reserve(croisements.size() + 2);
    places.push_back({0, a, true});
    places.push_back({1, b, true});
    for (const Point& c : croisements) {
        if (!std::isfinite(c.x) || !std::isfinite(c.y))
            continue;
        const double t = ((c.x - a.x) * dx + (c.y - a.y) * dy) / l2;
        if (options.ligneEntiere || (t > jeu && t < 1 - jeu))
            places.push_back({t, c, false});
    }
    // A stable sort keeps input order among equal t, so an end pushed first stays ahead of a
    // crossing at the same t.
    std::stable_sort(places.begin(), places.end(), [](const Place& u, const Place& v) { return u.t < v.t; });
    // The cuts, kept in place at the front of the places.
    std::size_t nombre = 0;
    for (const Place& p : places) {
        // Each cut is compared with the last one kept, so a chain of cuts each within jeu of its
        // neighbour collapses into one cut. An end overwrites the crossing it merges with, keeping
        // a and b exact.
        if (nombre == 0 || p.t - places[nombre - 1].t > jeu)
            places[nombre++] = p;
        else if (p.bout)
            places[nombre - 1] = p; // an end of the segment stays where it is
    }
    const std::span<const Place> cuts(places.data(), nombre);
    std::vector<Troncon_Juge> troncons;
    // The max keeps the subtraction from wrapping below zero when fewer than two cuts remain.
    troncons.reserve(std::max<std::size_t>(nombre, 2) - 1);
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const Point& p = cuts[i].p;
        const Point& q = cuts[i + 1].p;
        const Point sonde{p.x + (q.x - p.x) * options.sonde, p.y + (q.y - p.y) * options.sonde};
        troncons.push_back({p, q, dedans(sonde)});
    }
    // Reached when the slack is at least 1 in t, so b merges into a and a single cut is left; the
    // whole segment is then probed as one stretch.
    if (troncons.empty())
        troncons.push_back({a, b, dedans(Point{a.x + dx * options.sonde, a.y + dy * options.sonde})});
    return troncons;
}

std::vector<Troncon_Juge> Morceaux_Joints(const std::vector<Troncon_Juge>& troncons, bool gardeDedans,
                                          bool gardeDehors)
{
    std::vector<Troncon_Juge> morceaux;
    bool prolonge = false;
    for (const Troncon_Juge& t : troncons) {
        // prolonge records whether the previous stretch was kept, so any run of kept stretches,
        // inside or outside alike, becomes one piece whose end is moved along.
        const bool garde = t.dedans ? gardeDedans : gardeDehors;
        if (garde && prolonge)
            morceaux.back().b = t.b;
        else if (garde)
            morceaux.push_back(t);
        prolonge = garde;
    }
    return morceaux;
}

} // namespace Geometrie
