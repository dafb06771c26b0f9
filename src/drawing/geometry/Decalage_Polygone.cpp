#include "drawing/geometry/Decalage_Polygone.h"

#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Point_In_Polygon.h"

#include <cmath>
#include <cstddef>

namespace Geometrie {

namespace {

// A run of consecutive vertices all exactly equal: indices premier to
// dernier. Between two runs lies an edge of non-zero length, from the last
// vertex of one to the first of the next.
struct Suite {
    std::size_t premier;
    std::size_t dernier;
};

std::vector<Suite> Suites(const std::vector<Point>& points)
{
    std::vector<Suite> suites;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!suites.empty() && points[i] == points[suites.back().dernier])
            suites.back().dernier = i;
        else
            suites.push_back({i, i});
    }
    return suites;
}

// The offset line of the edge leaving run r for run r + 1.
Ligne_Decalee Decale_Suite(const std::vector<Point>& points, const std::vector<Suite>& suites, std::size_t r,
                           double c)
{
    return Decale_Arete(points[suites[r].dernier], points[suites[r + 1].premier], c);
}

// Where two offset lines meet, into CX1, CY1.
bool Onglet(const Ligne_Decalee& l1, const Ligne_Decalee& l2)
{
    return Intersection_Ligne_Ligne(l1.debut.x, l1.debut.y, l1.fin.x, l1.fin.y, l2.debut.x, l2.debut.y, l2.fin.x,
                                    l2.fin.y);
}

// p moved by c along the normal of the direction a; no vertical form: an
// open end on a vertical edge gets the rounding of cos a in its y.
Point Deplace(const Point& p, double a, double c)
{
    return {p.x + c * std::sin(a), p.y - c * std::cos(a)};
}

void Place_Suite(std::vector<Point>& copie, const Suite& s, const Point& p)
{
    for (std::size_t i = s.premier; i <= s.dernier; ++i)
        copie[i] = p;
}

// The vertices of run r on the mitre of the offset lines l1 (incoming) and
// l2 (outgoing); where they do not meet, the vertices stay as they are.
void Place_Onglet(std::vector<Point>& copie, const Suite& s, const Ligne_Decalee& l1, const Ligne_Decalee& l2)
{
    if (Onglet(l1, l2))
        Place_Suite(copie, s, {CX1, CY1});
}

} // namespace

Ligne_Decalee Decale_Arete(const Point& a, const Point& b, double c)
{
    const double angle = Angle2Pt(a, b);
    const double dx = c * std::sin(angle);
    if (a.x == b.x)
        return {{a.x + dx, a.y}, {b.x + dx, b.y}};
    const double dy = c * std::cos(angle);
    return {{a.x + dx, a.y - dy}, {b.x + dx, b.y - dy}};
}

int Sens_Decalage(const std::vector<Point>& sommets, const Boite& boite)
{
    const std::vector<Suite> suites = Suites(sommets);
    if (suites.size() < 3)
        return 1;
    Construc_TabEquaDroite(sommets);
    if (!Onglet(Decale_Suite(sommets, suites, 0, 1.0), Decale_Suite(sommets, suites, 1, 1.0)))
        return 1;
    return Point_In_Polygon(CX1, CY1, sommets, boite) ? 1 : -1;
}

void Place_Sommets_Decales(const std::vector<Point>& source, double c, std::vector<Point>& copie)
{
    copie = source;
    const std::vector<Suite> suites = Suites(source);
    // A single run is a point: no edge, no direction.
    if (suites.size() < 2)
        return;
    const std::size_t derniere = suites.size() - 1;
    std::vector<Ligne_Decalee> lignes;
    lignes.reserve(derniere);
    for (std::size_t r = 0; r < derniere; ++r)
        lignes.push_back(Decale_Suite(source, suites, r, c));

    if (source.front() == source.back()) {
        // The first and the last runs lie at one place: one closing mitre,
        // the last edge meeting the first. Two runs cannot be closed.
        if (Onglet(lignes[derniere - 1], lignes[0])) {
            const Point onglet = {CX1, CY1};
            Place_Suite(copie, suites[0], onglet);
            Place_Suite(copie, suites[derniere], onglet);
        }
    } else {
        const Point& debut = source[suites[0].dernier];
        Place_Suite(copie, suites[0], Deplace(debut, Angle2Pt(debut, source[suites[1].premier]), c));
        const Point& fin = source[suites[derniere].premier];
        Place_Suite(copie, suites[derniere],
                    Deplace(fin, Angle2Pt(source[suites[derniere - 1].dernier], fin), c));
    }
    for (std::size_t r = 1; r < derniere; ++r)
        Place_Onglet(copie, suites[r], lignes[r - 1], lignes[r]);
}

} // namespace Geometrie
