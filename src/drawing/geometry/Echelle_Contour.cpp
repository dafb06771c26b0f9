#include "drawing/geometry/Echelle_Contour.h"

#include "drawing/geometry/Tolerances.h"

#include <algorithm>
#include <cmath>

namespace Geometrie {

namespace {

// The largest magnitude of the points' coordinates, as Tolerance::Jeu takes
// them: one that is no number counts for nothing, an infinite one for all.
double Grandeur_Points(std::initializer_list<Point> points)
{
    double m = 0;
    for (const Point& p : points)
        m = std::max({m, std::abs(p.x), std::abs(p.y)});
    return m;
}

} // namespace

Echelle_Contour Echelle_Contour::De(const std::vector<Point>& contour)
{
    Echelle_Contour e;
    for (const Point& p : contour)
        e.Etend(p);
    return e;
}

void Echelle_Contour::Etend(const Point& p)
{
    if (std::isfinite(p.x)) {
        boite_.Min_x = std::min(boite_.Min_x, p.x);
        boite_.Max_x = std::max(boite_.Max_x, p.x);
        grandeur_ = std::max(grandeur_, std::abs(p.x));
    }
    if (std::isfinite(p.y)) {
        boite_.Min_y = std::min(boite_.Min_y, p.y);
        boite_.Max_y = std::max(boite_.Max_y, p.y);
        grandeur_ = std::max(grandeur_, std::abs(p.y));
    }
}

double Echelle_Contour::Etendue(std::initializer_list<Point> points) const
{
    Echelle_Contour e = *this;
    for (const Point& p : points)
        e.Etend(p);
    const double w = e.boite_.Max_x - e.boite_.Min_x;
    const double h = e.boite_.Max_y - e.boite_.Min_y;
    // An axis with no finite coordinate has no side.
    return std::max({0.0, w > 0 ? w : 0.0, h > 0 ? h : 0.0});
}

double Echelle_Contour::Jeu(std::initializer_list<Point> points) const
{
    return Tolerance::Jeu_Forme(Etendue(points), Grandeur_Points(points));
}

double Echelle_Contour::Jeu_Avec_Contour(std::initializer_list<Point> points) const
{
    return Tolerance::Jeu_Forme(Etendue(points), std::max(Grandeur_Points(points), grandeur_));
}

} // namespace Geometrie
