#include "drawing/geometry/Intersection_Ligne_Forme.h"

#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Tolerances.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Geometrie {

namespace {

constexpr double kPi = std::numbers::pi;

// A square root of a value that rounding may have pushed a hair below 0 at a
// tangent: the tangent point, never not-a-number.
double RacineSure(double v)
{
    return std::sqrt(std::max(v, 0.0));
}

// The crossings of the line in the registers with the ellipse of centre
// (xc, yc) and squared semi-axes a2, b2; registers untouched on a miss.
// xMin, xMax bound a vertical line.
bool LigneEllipse(double xc, double yc, double a2, double b2, double xMin, double xMax)
{
    if (CX1 != CX2) {
        const double m = (CY2 - CY1) / (CX2 - CX1);
        const double k = (CY1 - yc) - m * (CX1 - xc);
        const double A = 1 / a2 + m * m / b2;
        const double B = 2 * m * k / b2;
        const double C = k * k / b2 - 1;
        const double D = B * B - 4 * A * C;
        if (!(D > 0))
            return false;
        const double s = std::sqrt(D);
        const double u1 = (s - B) / 2 / A;
        const double u2 = -(s + B) / 2 / A;
        // A horizontal line keeps its own y: m u + k + yc may land a bit off
        // it, and a crossing off the line falls outside the zero-height box
        // of the segment that carries it.
        const double yLigne = CY1;
        CX1 = u1 + xc;
        CY1 = m == 0 ? yLigne : m * u1 + k + yc;
        CX2 = u2 + xc;
        CY2 = m == 0 ? yLigne : m * u2 + k + yc;
        return true;
    }
    const double x = CX1;
    if (!(xMin <= x && x <= xMax))
        return false;
    const double d = x - xc;
    const double h = RacineSure((1 - d * d / a2) * b2);
    CY1 = yc - h;
    CY2 = yc + h;
    CX2 = x;
    return true;
}

} // namespace

bool Intersection_Ligne_Oval(const Boite& boite)
{
    const double xc = (boite.Min_x + boite.Max_x) / 2;
    const double yc = (boite.Min_y + boite.Max_y) / 2;
    const double a = (boite.Max_x - boite.Min_x) / 2;
    const double b = (boite.Max_y - boite.Min_y) / 2;
    return LigneEllipse(xc, yc, a * a, b * b, boite.Min_x, boite.Max_x);
}

bool Intersection_Ligne_Rect(const Point& c0, const Point& c1)
{
    const double xMin = std::min(c0.x, c1.x);
    const double xMax = std::max(c0.x, c1.x);
    const double yMin = std::min(c0.y, c1.y);
    const double yMax = std::max(c0.y, c1.y);
    if (CX1 == CX2) {
        if (!(xMin <= CX1 && CX1 <= xMax))
            return false;
        CY1 = c0.y;
        CY2 = c1.y;
        CX2 = CX1;
        return true;
    }
    const double m = (CY2 - CY1) / (CX2 - CX1);
    const double g = CY1 - m * CX1;
    Point coups[2];
    int nb = 0;
    const auto essaie = [&](double x, double y, bool accepte) {
        if (!accepte || nb == 2)
            return;
        // A line through a corner meets both sides there: the corner counts
        // once, so that the second pair holds the other end of the chord.
        if (nb == 1 && Points_egal(coups[0].x, coups[0].y, x, y))
            return;
        coups[nb++] = Point{x, y};
    };
    for (const double x : {c0.x, c1.x}) {
        const double y = m * x + g;
        essaie(x, y, yMin <= y && y <= yMax);
    }
    for (const double y : {c0.y, c1.y}) {
        const double x = (y - g) / m;
        essaie(x, y, xMin <= x && x <= xMax);
    }
    if (nb == 0)
        return false;
    // A line that meets the outline at one point only (through a corner from
    // outside) meets it there twice; the line's own second point is no
    // crossing.
    if (nb == 1)
        coups[1] = coups[0];
    CX1 = coups[0].x;
    CY1 = coups[0].y;
    CX2 = coups[1].x;
    CY2 = coups[1].y;
    return true;
}

bool Point_In_Arc(double x, double y, double cx, double cy, double r, double debut, double balayage)
{
    if (!(Distance(cx, cy, x, y) - Tolerance::kMargeArc <= r))
        return false;
    // The range is tested from a start in [0, 360): the angle test unwraps
    // across 0 or 2 pi once only, so a start of 400 or -30 degrees would
    // otherwise reject its own arc.
    double depart = std::fmod(debut, 360.0);
    if (depart < 0)
        depart += 360;
    const double a1 = depart / 180 * kPi;
    const double a2 = (balayage + depart) / 180 * kPi;
    return Angle_In_Two_Other(Angle2Pt(cx, cy, x, y), a1, a2, 0);
}

std::int64_t Intersection_Ligne_Arc(double cx, double cy, double r, double debut, double balayage, bool secteur,
                                    double tol, std::vector<Point>& Pts_Sol)
{
    const double X1 = CX1;
    const double Y1 = CY1;
    const double X2 = CX2;
    const double Y2 = CY2;
    const Point S{r * std::cos(debut / 180 * kPi) + cx, r * std::sin(debut / 180 * kPi) + cy};
    const Point E{r * std::cos((balayage + debut) / 180 * kPi) + cx,
                  r * std::sin((balayage + debut) / 180 * kPi) + cy};

    LigneEllipse(cx, cy, r * r, r * r, cx - r, cx + r);

    Pts_Sol.clear();
    if (Point_In_Arc(CX1, CY1, cx, cy, r, debut, balayage))
        Pts_Sol.push_back(Point{CX1, CY1});
    if (Point_In_Arc(CX2, CY2, cx, cy, r, debut, balayage))
        Pts_Sol.push_back(Point{CX2, CY2});
    if (secteur) {
        for (const Point& p : {S, E}) {
            if (Intersection_Ligne_Ligne(cx, cy, p.x, p.y, X1, Y1, X2, Y2) &&
                Point_In_Line(CX1, CY1, cx, cy, p.x, p.y, tol))
                Pts_Sol.push_back(Point{CX1, CY1});
        }
    }
    return static_cast<std::int64_t>(Pts_Sol.size()) - 1;
}

} // namespace Geometrie
