#include "drawing/geometry/Coupe_Polygone.h"

#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Point_In_Polygon.h"
#include "drawing/geometry/Tolerances.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace Geometrie {

namespace {

// Whether the span of a1 and a2 meets [b1, b2], with the slack of the
// crossings' box tests.
bool Se_Chevauchent(double a1, double a2, double b1, double b2)
{
    const double jeu = Tolerance::Jeu({a1, a2, b1, b2});
    return std::max(a1, a2) >= b1 - jeu && std::min(a1, a2) <= b2 + jeu;
}

} // namespace

void Croisements_Contour(const std::vector<Point>& points, const Point& P, const Point& Q, Sur_Paire surPaire,
                         std::vector<Point>& croisements)
{
    // The pair's line: y = s x + c through P, or the vertical x = P.x (a
    // pair of one point counts as vertical), so that it meets another
    // vertical line only where the two are one.
    const bool nonVertical = Q.x != P.x;
    const double s = nonVertical ? (Q.y - P.y) / (Q.x - P.x) : 0;
    const double c = nonVertical ? P.y - s * P.x : P.x;

    croisements.clear();
    const auto retient = [&](const Point& q, const Point& r) {
        // The edge's box takes the slack of a crossing computed at a vertex:
        // found on neither edge that meets there, it would leave the pair
        // uncut and a piece would straddle the outline.
        if (Point_Sur_Arete(CX1, CY1, q, r) && surPaire(CX1, CY1, P, Q))
            croisements.push_back(Point{CX1, CY1});
    };
    const auto n = static_cast<std::int64_t>(points.size()) - 1;
    for (std::int64_t j = 1; j <= n; ++j) {
        const Point& q = points[static_cast<std::size_t>(j - 1)];
        const Point& r = points[static_cast<std::size_t>(j)];
        const EquationDroite& e = platform::At(Tab_EquaDroite, j);
        // An edge along the pair's line answers true with nothing written:
        // its first vertex stands for the crossing.
        CX1 = q.x;
        CY1 = q.y;
        if (Intersection3_Ligne_Ligne(P.x, s, c, nonVertical, q.x, e.ad, e.bd, e.dd))
            retient(q, r);
    }
    if (n >= 0) {
        const Point& dernier = points[static_cast<std::size_t>(n)];
        const Point& premier = points.front();
        if (!(dernier == premier) &&
            Intersection2_Ligne_Ligne(P.x, s, c, nonVertical, dernier.x, dernier.y, premier.x, premier.y))
            retient(dernier, premier);
    }
}

void Coupe_Polygone(const Point& A, const Point& B, const std::vector<Point>& points, const Boite& boite,
                    const Dedans& dedans, bool eraseInside, bool eraseOutside, std::vector<Point>& coupes,
                    Coupe_Paire& sortie)
{
    sortie.Debut(A, B);
    if (Se_Chevauchent(A.x, B.x, boite.Min_x, boite.Max_x) && Se_Chevauchent(A.y, B.y, boite.Min_y, boite.Max_y))
        Croisements_Contour(points, B, A, Point_Sur_Arete, coupes);
    else
        coupes.clear();

    if (coupes.empty()) {
        sortie.retiree = eraseInside ? dedans(B.x, B.y) || dedans(A.x, A.y) : !dedans(B.x, B.y) || !dedans(A.x, A.y);
        return;
    }
    std::stable_sort(coupes.begin(), coupes.end(),
                     [&](const Point& u, const Point& v) { return Distance(B, u) < Distance(B, v); });
    for (std::size_t m = 0; m <= coupes.size(); ++m) {
        const Point& de = m == 0 ? B : coupes[m - 1];
        const Point& a = m == coupes.size() ? A : coupes[m];
        const double px = de.x + (a.x - de.x) / 3;
        const double py = de.y + (a.y - de.y) / 3;
        if (dedans(px, py) ? !eraseInside : !eraseOutside)
            sortie.ajouts.push_back({de, a});
    }
    sortie.retiree = true;
}

} // namespace Geometrie
