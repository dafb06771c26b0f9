#include "drawing/geometry/Croisements_Motif.h"

#include <cmath>
#include <cstddef>

namespace Geometrie {

namespace {

// The summed spans of segments across and down.
struct Etendues {
    double x = 0;
    double y = 0;
    double nombre = 0;

    void Ajoute(const Point& a, const Point& b)
    {
        x += std::abs(b.x - a.x);
        y += std::abs(b.y - a.y);
        nombre += 1;
    }
};

} // namespace

double Rencontres_Boite(const Boite& boite, const std::vector<TLine>& motif, double sx, double sy)
{
    const double w = std::abs(boite.Max_x - boite.Min_x);
    const double h = std::abs(boite.Max_y - boite.Min_y);
    double n = 0;
    for (const TLine& s : motif)
        n += ((w + std::abs(s.Pt2.x - s.Pt1.x)) / sx + 1) * ((h + std::abs(s.Pt2.y - s.Pt1.y)) / sy + 1);
    return n;
}

double Croisements_Motif(const std::vector<Point>& points, const std::vector<TLine>& motif, double sx, double sy)
{
    // An edge e and a segment m cross for places in a parallelogram of area
    // |e x m|; grown by a cell, |e x m| + |e.x| sy + |e.y| sx + |m.x| sy +
    // |m.y| sx + sx sy. Summed over every pair, |e x m| taken as no more
    // than |e.x| |m.y| + |e.y| |m.x|, the sums of spans suffice.
    Etendues e;
    for (std::size_t i = 0; i < points.size(); ++i)
        e.Ajoute(points[i], points[(i + 1) % points.size()]);
    Etendues m;
    for (const TLine& s : motif)
        m.Ajoute(s.Pt1, s.Pt2);
    return (e.x * m.y + e.y * m.x) / (sx * sy) + m.nombre * (e.x / sx + e.y / sy) +
           e.nombre * (m.x / sx + m.y / sy) + e.nombre * m.nombre;
}

} // namespace Geometrie
