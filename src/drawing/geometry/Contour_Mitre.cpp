#include "drawing/geometry/Contour_Mitre.h"

#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Tolerances.h"

#include <cmath>
#include <cstddef>

namespace Geometrie {

namespace {

constexpr double kVertical = Tolerance::kVerticalObjets;

struct Decalage {
    Point gauche, droite;
};

Point Plus(Point p, Point d)
{
    return {p.x + d.x, p.y + d.y};
}

class Mitres {
public:
    Mitres(const std::vector<Point>& points, double xo, double yo, double ech, double h)
        : points_(points), xo_(xo), yo_(yo), ech_(ech), h_(h)
    {
    }

    Point Ecran(std::size_t i) const
    {
        const Point& p = points_[i];
        return {(p.x + xo_) * ech_, (p.y + yo_) * ech_};
    }

    // The offsets of the edge from point i to point j.
    Decalage Cotes(std::size_t i, std::size_t j) const
    {
        const Point& p = points_[i];
        const Point& q = points_[j];
        const double a = Angle2Pt(p, q);
        const double s = h_ * std::sin(a);
        if (std::abs(p.x - q.x) < kVertical)
            return {{s, 0}, {-s, 0}};
        const double c = h_ * std::cos(a);
        return {{s, -c}, {-s, c}};
    }

    // The joint at point v between the edges u -> v and v -> t: where the
    // incoming piece ends (fin) and the outgoing one starts (debut), left
    // then right.
    void Joint(std::size_t u, std::size_t v, std::size_t t, Point& finGauche, Point& finDroite, Point& debutGauche,
               Point& debutDroite) const
    {
        const Decalage entree = Cotes(u, v);
        const Decalage sortie = Cotes(v, t);
        const Point U = Ecran(u);
        const Point V = Ecran(v);
        const Point T = Ecran(t);
        const auto cote = [&](Point de, Point ds, Point& fin, Point& debut) {
            const Point a = Plus(U, de), b = Plus(V, de), c = Plus(V, ds), d = Plus(T, ds);
            if (Intersection_Ligne_Ligne(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y)) {
                fin = debut = {CX1, CY1};
            } else {
                fin = b;
                debut = c;
            }
        };
        cote(entree.gauche, sortie.gauche, finGauche, debutGauche);
        cote(entree.droite, sortie.droite, finDroite, debutDroite);
    }

    // The square end at point i of the edge between i and j, h beyond point
    // i; left and right as seen along the outline, from point debut to fin.
    void Bout(std::size_t i, std::size_t j, std::size_t debut, std::size_t fin, Point& gauche, Point& droite) const
    {
        const double a = Angle2Pt(points_[debut], points_[fin]);
        const double L = Distance(points_[debut], points_[fin]) * ech_;
        const Point P = Ecran(i);
        const Point Q = Ecran(j);
        const double ux = (Q.x - P.x) / L;
        const double uy = (Q.y - P.y) / L;
        const double s = h_ * std::sin(a);
        const double c = h_ * std::cos(a);
        gauche = {P.x - h_ * ux + s, P.y - h_ * uy - c};
        droite = {P.x - h_ * ux - s, P.y - h_ * uy + c};
    }

private:
    const std::vector<Point>& points_;
    double xo_, yo_, ech_, h_;
};

} // namespace

std::vector<Quadrilatere> Contour_Mitre(const std::vector<Point>& points, double xo, double yo, double ech,
                                        double h)
{
    std::vector<Quadrilatere> pieces;
    if (points.size() < 2)
        return pieces;
    const std::size_t c = points.size() - 1;
    const Mitres m(points, xo, yo, ech, h);

    Quadrilatere q;
    Point finGauche, finDroite;
    if (points[0] == points[c]) {
        m.Joint(c - 1, c, 1, finGauche, finDroite, q.A, q.D);
    } else {
        m.Bout(0, 1, 0, 1, q.A, q.D);
        m.Bout(c, c - 1, c - 1, c, finGauche, finDroite);
    }
    pieces.reserve(c);
    for (std::size_t i = 1; i < c; ++i) {
        Point debutGauche, debutDroite;
        m.Joint(i - 1, i, i + 1, q.B, q.C, debutGauche, debutDroite);
        pieces.push_back(q);
        q.A = debutGauche;
        q.D = debutDroite;
    }
    q.B = finGauche;
    q.C = finDroite;
    pieces.push_back(q);
    return pieces;
}

} // namespace Geometrie
