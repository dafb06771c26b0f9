#include "drawing/geometry/Coupe_Contour.h"

#include "drawing/geometry/Echelle_Contour.h"
#include "drawing/geometry/FindSplineCrossings.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Ordre_Coupures.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Geometrie {

namespace {

// The ends of the line on its kept side grow to the nearest crossings
// beyond them; with one crossing nearest to both, only the end nearer to it
// is considered.
void Allonge(Coupe_Ligne& coupe, const SplineCrossings& x, bool garde0, bool garde1)
{
    if (x.Outside.empty())
        return;
    const Point& c0 = x.Outside[static_cast<std::size_t>(x.iStart)];
    const Point& c1 = x.Outside[static_cast<std::size_t>(x.iEnd)];
    if (x.iStart != x.iEnd) {
        if (garde0)
            coupe.debut = c0;
        if (garde1)
            coupe.fin = c1;
    } else if (x.dEnd > x.dStart) {
        if (garde0)
            coupe.debut = c0;
    } else if (garde1) {
        coupe.fin = c1;
    }
}

} // namespace

Coupe_Ligne Coupe_Contour(const Point& p0, const Point& p1, const std::vector<Point>& contour,
                          const std::function<bool(const Point&)>& dedans, const Options_Coupe& options)
{
    Coupe_Ligne coupe{p0, p1, false, {}};
    const Echelle_Contour echelle = Echelle_Contour::De(contour);
    const SplineCrossings x = FindSplineCrossings(p0.x, p0.y, p1.x, p1.y, contour, echelle);
    const double jeu = x.jeu;
    const auto surContour = [&](const Point& p) {
        return std::any_of(x.OnSegment.begin(), x.OnSegment.end(),
                           [&](const Point& c) { return !(Distance(p, c) > jeu); });
    };
    // An end on the outline is neither inside nor outside.
    const bool sur0 = surContour(p0);
    const bool sur1 = surContour(p1);
    const bool dedans0 = !sur0 && dedans(p0);
    const bool dedans1 = !sur1 && dedans(p1);
    const bool dehors0 = !sur0 && !dedans0;
    const bool dehors1 = !sur1 && !dedans1;

    if (x.OnSegment.empty()) {
        const bool va = options.removeInside ? dedans0 && dedans1 : dehors0 && dehors1;
        if (va)
            coupe.marquee = true;
        else if (options.extend)
            Allonge(coupe, x, true, true);
        return coupe;
    }

    if (options.extend) {
        if (options.removeInside)
            Allonge(coupe, x, !dedans0, !dedans1);
        else
            Allonge(coupe, x, dedans0, dedans1);
    }
    // A third of the way along: the piece lies wholly on one side.
    const std::vector<Troncon_Juge> troncons =
        Troncons_Juges(coupe.debut, coupe.fin, x.OnSegment, dedans, {1.0 / 3, false},
                       echelle.Jeu({coupe.debut, coupe.fin}));
    coupe.morceaux.reserve(troncons.size());
    for (const Troncon_Juge& t : troncons)
        if (t.dedans ? !options.removeInside : !options.removeOutside)
            coupe.morceaux.push_back({t.a, t.b});
    coupe.marquee = true;
    return coupe;
}

} // namespace Geometrie
