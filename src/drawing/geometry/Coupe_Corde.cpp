#include "drawing/geometry/Coupe_Corde.h"

#include "drawing/geometry/Echelle_Contour.h"
#include "drawing/geometry/Geometrie.h"

#include <cmath>
#include <utility>

namespace Geometrie {

namespace {

// Places along the line through p0 and p1, in points from p0 towards p1.
// A line of no length runs downwards, as a vertical line through its point.
class Abscisses {
public:
    Abscisses(const Point& p0, const Point& p1)
        : origine_(p0)
    {
        const double longueur = Distance(p0, p1);
        if (longueur > 0) {
            ux_ = (p1.x - p0.x) / longueur;
            uy_ = (p1.y - p0.y) / longueur;
        }
    }

    double operator()(const Point& p) const { return (p.x - origine_.x) * ux_ + (p.y - origine_.y) * uy_; }

private:
    Point origine_;
    double ux_ = 0;
    double uy_ = 1;
};

// An end within prise of the outline lies on it: it moves onto the crossing
// nearest it along the line, never to or beyond the line's other end. A
// chord no longer than prise (a shape smaller than the tolerance) is cut at
// its true crossings, so that no end jumps across it; a line of no length
// has no end to spare. ca and cb are in the line's order.
std::pair<Point, Point> Extremites_Sur_Contour(const Point& p0, const Point& p1, const Point& ca, const Point& cb,
                                               const Abscisses& s, double prise, double jeu)
{
    const double s0 = s(p0);
    const double s1 = s(p1);
    if (!(s1 - s0 > jeu) || !(s(cb) - s(ca) > prise))
        return {p0, p1};
    const auto plusProche = [&](double place) -> const Point& {
        return std::abs(s(ca) - place) <= std::abs(s(cb) - place) ? ca : cb;
    };
    Point e0 = p0;
    Point e1 = p1;
    const Point& c0 = plusProche(s0);
    if (std::abs(s(c0) - s0) <= prise && s(c0) < s1 - jeu)
        e0 = c0;
    const Point& c1 = plusProche(s1);
    if (std::abs(s(c1) - s1) <= prise && s(c1) > s(e0) + jeu)
        e1 = c1;
    return {e0, e1};
}

} // namespace

Coupe_Ligne Coupe_Corde(const Point& p0, const Point& p1, bool rencontre, const Point& c1, const Point& c2,
                        const Boite& forme, const Options_Coupe& options, double tol)
{
    Coupe_Ligne coupe{p0, p1, false, {}};
    if (!rencontre) {
        coupe.marquee = options.removeOutside;
        return coupe;
    }
    // The rounding of positions along the line, of the shape's size with the
    // line's where that is smaller than the coordinates: 1e-9 of them, a
    // point at 1e9, took the stub of an end a twentieth of a point beyond
    // an outline for no length.
    Echelle_Contour echelle;
    echelle.Etend({forme.Min_x, forme.Min_y});
    echelle.Etend({forme.Max_x, forme.Max_y});
    const double jeu = echelle.Jeu({p0, p1});
    // A tolerance that is no number or below the rounding slack is the slack.
    const double prise = tol > jeu ? tol : jeu;
    const Abscisses s(p0, p1);
    const bool ordre = s(c1) <= s(c2);
    const Point& ca = ordre ? c1 : c2;
    const Point& cb = ordre ? c2 : c1;
    const double sa = s(ca);
    const double sb = s(cb);
    const auto [e0, e1] = Extremites_Sur_Contour(p0, p1, ca, cb, s, prise, jeu);
    const double s0 = s(e0);
    const double s1 = s(e1);

    if (options.removeInside) {
        const bool avant = sa > s0 + jeu;
        const bool apres = sb < s1 - jeu;
        if (!avant && !apres) {
            coupe.marquee = true;
            return coupe;
        }
        const Morceau premier{e0, sa < s1 - jeu ? ca : e1};
        const Morceau dernier{sb > s0 + jeu ? cb : e0, e1};
        const Morceau& garde = avant ? premier : dernier;
        coupe.debut = garde.debut;
        coupe.fin = garde.fin;
        if (avant && apres)
            coupe.morceaux.push_back(dernier);
        if (options.extend && sa > s1 + jeu)
            coupe.fin = ca;
        if (options.extend && sb < s0 - jeu)
            coupe.debut = cb;
        return coupe;
    }

    if (options.extend) {
        if (sb - sa > jeu) {
            coupe.debut = ca;
            coupe.fin = cb;
        } else {
            coupe.marquee = true;
        }
        return coupe;
    }
    if (sa <= s0 + jeu && sb >= s1 - jeu) {
        // Wholly inside, ends on the outline included: only the ends within
        // tol of it move onto it.
        coupe.debut = e0;
        coupe.fin = e1;
        return coupe;
    }
    const double bas = sa > s0 ? sa : s0;
    const double haut = sb < s1 ? sb : s1;
    if (!(haut - bas > jeu)) {
        // Nothing of the line lies inside but a point of the outline.
        coupe.marquee = true;
        return coupe;
    }
    coupe.debut = sa > s0 ? ca : e0;
    coupe.fin = sb < s1 ? cb : e1;
    return coupe;
}

} // namespace Geometrie
