/*
 * Reads arc and oval references into plain centres, radii and angles, and moves a line along so
 * that its start lands on a given point.
 */
#include "drawing/editing/Ligne_Construite.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

} // namespace

Ligne_Construite Ligne_Construite::Glissee(const Point& pied, const Point& bout, const Point& p)
{
    // The offset pied to p is added to bout: pied (0,0), bout (2,1), p (5,5) gives an end of
    // (7,6).
    return {bout, {p.x - (pied.x - bout.x), p.y - (pied.y - bout.y)}};
}

Ovale_Reference Ovale_Reference::Lit(const Objet_Dessin& objet)
{
    // A box from x 0 to 4 and y 0 to 2 gives centre (2,1), a = 2 and b = 1.
    return {{(objet.Min_x + objet.Max_x) / 2, (objet.Min_y + objet.Max_y) / 2},
            (objet.Max_x - objet.Min_x) / 2,
            (objet.Max_y - objet.Min_y) / 2};
}

Arc_Reference Arc_Reference::Lit(const Objet_Dessin& arc)
{
    Arc_Reference r;
    r.centre = platform::At(arc.LPoints, 0);
    // The radius is taken as stored, sign and all.
    r.rayon = platform::At(arc.LPoints, 1).x;
    // Degrees in the arc, radians here, converted as the arc's drawing does.
    r.debut = platform::At(arc.LPoints, 1).y * kPi / 180;
    r.balayage = platform::At(arc.LPoints, 2).x * kPi / 180;
    return r;
}

Point Arc_Reference::A(double angle, double distance) const
{
    return {centre.x + distance * std::cos(angle), centre.y + distance * std::sin(angle)};
}
