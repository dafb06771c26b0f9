#include "drawing/geometry/Coupe_Ligne_Arc.h"

#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Intersection_Ligne_Forme.h"
#include "drawing/geometry/Ordre_Coupures.h"
#include "drawing/geometry/Tolerances.h"

#include <cmath>

namespace Geometrie {

namespace {

bool Dedans(const Point& p, const Secteur& s)
{
    return Point_In_Arc(p.x, p.y, s.cx, s.cy, s.r, s.debut, s.balayage);
}

// Of the pairs of an end and an admitted crossing, the closest (squared
// distances below 1e10): that end moves onto that crossing. Ties keep the
// pair met first, P0 before P1, the lower crossing first. False when no pair
// is that close.
template <class Admis>
bool Bout_Au_Plus_Proche(Ligne_Coupee_Arc& r, const std::vector<Point>& C, Admis admis)
{
    double meilleur = Tolerance::kLoinCarre;
    Point* bout = nullptr;
    const Point* cible = nullptr;
    for (Point* e : {&r.p0, &r.p1}) {
        for (const Point& c : C) {
            const double d = std::pow(e->x - c.x, 2) + std::pow(e->y - c.y, 2);
            if (admis(c) && meilleur > d) {
                meilleur = d;
                bout = e;
                cible = &c;
            }
        }
    }
    if (bout)
        *bout = *cible;
    return bout != nullptr;
}

// The cutter's state: the segment as it stands, the pieces split off and the
// crossings by their place in the list.
class Etat_Coupe {
public:
    Etat_Coupe(const Point& p0, const Point& p1, const std::vector<Croisement>& croisements, double tol)
        : tol_(tol)
    {
        r.p0 = p0;
        r.p1 = p1;
        r.croisements = croisements;
        for (const Croisement& c : croisements)
            C.push_back(c.pt);
        n = static_cast<int>(C.size()) - 1;
    }

    // Crossing k exists and lies on the segment as it stands now.
    bool Sur(int k) const
    {
        return k >= 0 && k <= n &&
               Point_In_Line(C[k].x, C[k].y, r.p0.x, r.p0.y, r.p1.x, r.p1.y, tol_);
    }

    // The split at the two radius crossings: the segment keeps the piece
    // from its start to the radius crossing it meets first, a copy the piece
    // from the other one to its end.
    void Coupe_Aux_Rayons()
    {
        std::pair<Point, Point> copie{r.p0, r.p1};
        r.p1 = C[2];
        if (Sur(3)) {
            r.p1 = C[3];
            copie.first = C[2];
        } else {
            copie.first = C[3];
        }
        r.copies.push_back(copie);
    }

    Ligne_Coupee_Arc r;
    std::vector<Point> C;
    int n = -1;

private:
    double tol_;
};

// The line through p0 and p1 cut at the crossings and wherever else it may
// change sides (Coupures_Secteur): the stretches between neighbouring cuts,
// in order from p0 to p1, each inside or not by its middle. Only the
// segment, or the whole line as far as the cuts go.
std::vector<Troncon_Juge> Troncons(const Point& p0, const Point& p1, const std::vector<Croisement>& croisements,
                                   const Secteur& s, bool ligneEntiere)
{
    std::vector<Point> points = Coupures_Secteur(p0, p1, s);
    for (const Croisement& c : croisements)
        points.push_back(c.pt);
    return Troncons_Juges(p0, p1, points, [&](const Point& p) { return Dedans(p, s); }, {0.5, ligneEntiere});
}

// The segment cut at every crossing along its line, each stretch kept or
// dropped by whether its middle is inside; kept stretches that meet are one
// piece, and a piece of no length is none. Without a piece the segment goes.
// An end counts as inside when the stretch next to it is: an end on the
// outline is inside only if the segment goes in from it.
Ligne_Coupee_Arc Generique(const Point& p0, const Point& p1, const std::vector<Croisement>& croisements,
                           const Secteur& s, bool removeInside, bool extend)
{
    Ligne_Coupee_Arc r;
    r.p0 = p0;
    r.p1 = p1;
    r.croisements = croisements;
    const double dx = p1.x - p0.x;
    const double dy = p1.y - p0.y;
    const double l2 = dx * dx + dy * dy;
    if (l2 == 0) {
        r.marquee = Dedans(p0, s) == removeInside;
        return r;
    }
    std::vector<Troncon_Juge> troncons = Troncons(p0, p1, croisements, s, false);
    // Keeping the inside with extend, a segment reaching in from an end
    // grows to the outline: the whole inside of its line counts.
    if (!removeInside && extend && (troncons.front().dedans || troncons.back().dedans))
        troncons = Troncons(p0, p1, croisements, s, true);
    const std::vector<Troncon_Juge> pieces = Morceaux_Joints(troncons, !removeInside, removeInside);

    if (pieces.empty()) {
        r.marquee = true;
        return r;
    }
    // Removing the inside of a segment that lies wholly outside, extend
    // brings its end nearest to a crossing beyond it onto that crossing.
    if (removeInside && extend && pieces.size() == 1 && pieces[0].a == p0 && pieces[0].b == p1) {
        std::vector<Point> points;
        for (const Croisement& c : croisements)
            points.push_back(c.pt);
        Bout_Au_Plus_Proche(r, points, [&](const Point& c) {
            const double t = ((c.x - p0.x) * dx + (c.y - p0.y) * dy) / l2;
            return t < 0 || t > 1;
        });
        return r;
    }
    r.p0 = pieces[0].a;
    r.p1 = pieces[0].b;
    for (auto m = pieces.begin() + 1; m != pieces.end(); ++m)
        r.copies.push_back({m->a, m->b});
    return r;
}

// Removing the inside. Returns false where the crossings on the segment do
// not agree with which of its ends are inside (a rounding at the outline).
bool Retire_Dedans(Etat_Coupe& k, bool dedans0, bool dedans1, bool extend)
{
    Ligne_Coupee_Arc& r = k.r;
    auto& C = k.C;
    const int n = k.n;
    std::vector<int> surLigne;
    for (int i = 0; i <= n; ++i)
        if (k.Sur(i))
            surLigne.push_back(i);
    const int m = static_cast<int>(surLigne.size());
    // A segment with one end inside crosses the outline an odd number of
    // times, one with both ends inside or both outside an even number.
    if ((m % 2 == 1) != (dedans0 != dedans1))
        return false;
    if (dedans0 && dedans1) {
        if (n < 2 || !(k.Sur(2) || k.Sur(3))) {
            r.marquee = true;
            return true;
        }
        r.p0 = C[2];
        r.p1 = C[3];
        return true;
    }
    const bool unDedans = dedans0 || dedans1;
    if (unDedans && m < 2) {
        (dedans0 ? r.p0 : r.p1) = C[surLigne[0]];
        return true;
    }
    if (unDedans) {
        if (k.Sur(2) && k.Sur(3))
            r.copies.push_back({C[2], C[3]});
        Point& bout = dedans0 ? r.p0 : r.p1;
        for (int i = 0; i <= 1; ++i)
            if (k.Sur(i))
                bout = C[i];
        return true;
    }
    if (m == 0) {
        if (!extend)
            return true;
        if (!Bout_Au_Plus_Proche(r, C, [](const Point&) { return true; }))
            r.p0 = C[0];
        return true;
    }
    const int premier = surLigne[0];
    const int second = surLigne[1];
    std::pair<Point, Point> copie{r.p0, r.p1};
    r.p1 = C[second];
    if (k.Sur(premier)) {
        r.p1 = C[premier];
        copie.first = C[second];
    } else {
        copie.first = C[premier];
    }
    r.copies.push_back(copie);
    if (n == 3 && m == 4)
        r.copies.push_back({C[2], C[3]});
    return true;
}

// Keeping the inside. Returns false where the crossings on the segment do
// not agree with which of its ends are inside, or a case would need radius
// crossings that the list lacks.
bool Garde_Dedans(Etat_Coupe& k, bool dedans0, bool dedans1, bool extend)
{
    Ligne_Coupee_Arc& r = k.r;
    auto& C = k.C;
    const int n = k.n;
    int m = 0;
    for (int i = 0; i <= n; ++i)
        m += k.Sur(i) ? 1 : 0;
    if ((m % 2 == 1) != (dedans0 != dedans1))
        return false;
    if (dedans0 && dedans1) {
        if (extend) {
            r.p0 = C[0];
            r.p1 = C[1];
        }
        if (n >= 2 && (extend || k.Sur(3)))
            k.Coupe_Aux_Rayons();
        return true;
    }
    if (dedans0 || dedans1) {
        Point& dehors = dedans0 ? r.p1 : r.p0;
        if (extend) {
            r.p0 = C[0];
            r.p1 = C[1];
            if (n >= 2)
                k.Coupe_Aux_Rayons();
        } else if (n < 2) {
            for (int i = 0; i <= 1; ++i)
                if (k.Sur(i))
                    dehors = C[i];
        } else if (!(k.Sur(0) || k.Sur(1))) {
            dehors = k.Sur(2) ? C[2] : C[3];
        } else if (k.Sur(2)) {
            dehors = k.Sur(0) ? C[0] : C[1];
            k.Coupe_Aux_Rayons();
        } else {
            dehors = k.Sur(0) ? C[0] : C[1];
        }
        return true;
    }
    if (m == 0) {
        r.marquee = true;
        return true;
    }
    if (k.Sur(0) && k.Sur(1)) {
        r.p0 = C[0];
        r.p1 = C[1];
        if (n == 3)
            k.Coupe_Aux_Rayons();
        return true;
    }
    if (n != 3)
        return false;
    const bool b0 = k.Sur(0);
    const bool b3 = k.Sur(3);
    r.p0 = b0 ? C[0] : C[1];
    r.p1 = b3 ? C[3] : C[2];
    return true;
}

} // namespace

Ligne_Coupee_Arc Coupe_Ligne_Arc(const Point& p0, const Point& p1, const Secteur& s, bool removeInside,
                                 bool removeOutside, bool extend, double tolLigne, double tolRayons)
{
    const std::vector<Croisement> croisements = Croisements_Secteur(p0, p1, s, tolRayons);
    Etat_Coupe k(p0, p1, croisements, tolLigne);
    if (k.n == -1) {
        k.r.marquee = removeOutside;
        return k.r;
    }
    // The cases of the trimming rules hold for a line that crosses the
    // outline cleanly, twice or four times. An odd count (a tangent, a
    // crossing lost at a corner), a line through a corner of the sector and
    // a segment ending on the outline go to the cut by the middles.
    if (k.n % 2 == 1 && !(p0 == p1) && Croisements_Separes(k.C, p0, p1, s)) {
        const bool dedans0 = Dedans(p0, s);
        const bool dedans1 = Dedans(p1, s);
        if (removeInside ? Retire_Dedans(k, dedans0, dedans1, extend) : Garde_Dedans(k, dedans0, dedans1, extend))
            return k.r;
    }
    return Generique(p0, p1, croisements, s, removeInside, extend);
}

} // namespace Geometrie
