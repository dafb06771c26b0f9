#include "drawing/geometry/FindSplineCrossings.h"

#include "drawing/geometry/Coupe_Ligne.h"
#include "drawing/geometry/Geometrie.h"

#include <cmath>
#include <cstddef>

namespace Geometrie {

namespace {

double Vectoriel(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

class Recherche {
public:
    Recherche(double x1, double y1, double x2, double y2)
        : p0_{x1, y1}, p1_{x2, y2}, dx_(x2 - x1), dy_(y2 - y1)
    {
        if (dx_ == 0 && dy_ == 0)
            dy_ = 1;
        const double d2 = dx_ * dx_ + dy_ * dy_;
        // Along the line, 1 is the segment's far end (a point's own line has
        // only 0 on it); the slack is a length turned into that measure.
        fin_ = p0_ == p1_ ? 0 : 1;
        jeu_ = Jeu_Coupe(p0_, p1_) / std::sqrt(d2);
    }

    void Arete(const Point& q, const Point& r)
    {
        const double ex = r.x - q.x;
        const double ey = r.y - q.y;
        const double qx = q.x - p0_.x;
        const double qy = q.y - p0_.y;
        const double den = Vectoriel(dx_, dy_, ex, ey);
        if (den == 0) {
            // Parallel: an edge along the line meets it at its first point.
            if (Vectoriel(qx, qy, dx_, dy_) == 0)
                Note(q, (qx * dx_ + qy * dy_) / (dx_ * dx_ + dy_ * dy_));
            return;
        }
        const double t = Vectoriel(qx, qy, dx_, dy_) / den;
        const double longueurArete = std::sqrt(ex * ex + ey * ey);
        const double jeuArete = Jeu_Coupe(q, r) / longueurArete;
        if (t < -jeuArete || t > 1 + jeuArete)
            return;
        const double s = Vectoriel(qx, qy, ex, ey) / den;
        // On the line itself: an axis line keeps its own coordinate exactly.
        Note(Point{p0_.x + s * dx_, p0_.y + s * dy_}, s);
    }

    SplineCrossings resultat;

private:
    void Note(const Point& c, double s)
    {
        if (s >= -jeu_ && s <= fin_ + jeu_) {
            resultat.OnSegment.push_back(c);
            return;
        }
        const auto j = static_cast<std::int64_t>(resultat.Outside.size());
        resultat.Outside.push_back(c);
        const double d0 = Distance(c.x, c.y, p0_.x, p0_.y);
        if (resultat.dStart > d0) {
            resultat.dStart = d0;
            resultat.iStart = j;
        }
        const double d1 = Distance(c.x, c.y, p1_.x, p1_.y);
        if (resultat.dEnd > d1) {
            resultat.dEnd = d1;
            resultat.iEnd = j;
        }
    }

    Point p0_;
    Point p1_;
    double dx_;
    double dy_;
    double fin_ = 1;
    double jeu_ = 0;
};

} // namespace

SplineCrossings FindSplineCrossings(double x1, double y1, double x2, double y2, const std::vector<Point>& contour)
{
    Recherche recherche(x1, y1, x2, y2);
    for (std::size_t i = 1; i < contour.size(); ++i)
        recherche.Arete(contour[i - 1], contour[i]);
    if (!contour.empty() && !(contour.back() == contour.front()))
        recherche.Arete(contour.back(), contour.front());
    return recherche.resultat;
}

} // namespace Geometrie
