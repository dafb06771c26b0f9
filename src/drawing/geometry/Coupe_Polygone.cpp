/*
 * Cuts one pair at its crossings with a polygon outline, and judges the whole pair by its ends
 * when no crossing lies on it.
 */
#include "drawing/geometry/Coupe_Polygone.h"

#include "drawing/geometry/FindSplineCrossings.h"
#include "drawing/geometry/Ordre_Coupures.h"
#include "drawing/geometry/Tolerances.h"

#include <algorithm>
#include <utility>

namespace Geometrie {

namespace {

// Whether the span of a1 and a2 meets [b1, b2], with the slack of the
// crossings' box tests.
bool Se_Chevauchent(double a1, double a2, double b1, double b2)
{
    // The slack scales with the four values, so a span that touches the box within rounding still
    // counts as meeting it.
    const double jeu = Tolerance::Jeu({a1, a2, b1, b2});
    return std::max(a1, a2) >= b1 - jeu && std::min(a1, a2) <= b2 + jeu;
}

} // namespace

void Coupe_Polygone(const Point& A, const Point& B, const std::vector<Point>& points, const Echelle_Contour& echelle,
                    const Dedans& dedans, bool eraseInside, bool eraseOutside, std::vector<Point>& coupes,
                    Coupe_Paire& sortie)
{
    sortie.Debut(A, B);
    const Boite& boite = echelle.Boite_Contour();
    double jeu = 0;
    // Crossings are sought only when both spans meet the outline's box; otherwise the reused list
    // is emptied.
    if (Se_Chevauchent(A.x, B.x, boite.Min_x, boite.Max_x) && Se_Chevauchent(A.y, B.y, boite.Min_y, boite.Max_y)) {
        SplineCrossings x = FindSplineCrossings(B.x, B.y, A.x, A.y, points, echelle);
        coupes = std::move(x.OnSegment);
        jeu = x.jeu;
    } else {
        coupes.clear();
    }

    if (coupes.empty()) {
        // Either end lying on the erased side removes the whole pair.
        sortie.retiree = eraseInside ? dedans(B.x, B.y) || dedans(A.x, A.y) : !dedans(B.x, B.y) || !dedans(A.x, A.y);
        return;
    }
    const auto dans = [&](const Point& p) { return dedans(p.x, p.y); };
    for (const Troncon_Juge& t : Troncons_Juges(B, A, coupes, dans, {1.0 / 3, false}, jeu))
        if (t.dedans ? !eraseInside : !eraseOutside)
            sortie.ajouts.push_back({t.a, t.b});
    // Once the pair is cut, it always goes, and only the appended pieces stay.
    sortie.retiree = true;
}

} // namespace Geometrie
