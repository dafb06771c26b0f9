#include "drawing/geometry/Geometrie.h"

#include "drawing/geometry/Tolerances.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

// The functions take plain values and no object, so nothing in them can raise
// a run-time error: they need no crash handler.

namespace Geometrie {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDeuxPi = 6.283185307179586;
constexpr double kPiSur2 = 1.5707963267948966;
constexpr double kTroisPiSur2 = 4.71238898038469;

// The sine of the angle between the lines through a and b and through p and
// q, each direction taken by halves and over its largest component, so that
// no difference or product passes the range of doubles. A line of no length
// is the vertical through its point, as its crossings take it.
double Sinus_Entre(const Point& a, const Point& b, const Point& p, const Point& q)
{
    const auto sens = [](const Point& u, const Point& v) {
        const Point d{v.x / 2 - u.x / 2, v.y / 2 - u.y / 2};
        const double m = std::max(std::abs(d.x), std::abs(d.y));
        return m == 0 ? Point{0, 1} : Point{d.x / m, d.y / m};
    };
    const Point d = sens(a, b);
    const Point e = sens(p, q);
    return std::abs(d.x * e.y - d.y * e.x) / std::sqrt((d.x * d.x + d.y * d.y) * (e.x * e.x + e.y * e.y));
}

} // namespace

bool Test_PtInRect(double x, double y, double x1, double y1, double x2, double y2)
{
    return !(x1 > x || x > x2 || y1 > y || y > y2);
}

bool Point2_In_Line(double x, double y, double x1, double y1, double x2, double y2)
{
    if (x < x1 && x < x2)
        return false;
    if (x > x1 && x > x2)
        return false;
    if (y < y1 && y < y2)
        return false;
    if (y > y1 && y > y2)
        return false;
    return true;
}

bool Point_In_Line(double x, double y, double x1, double y1, double x2, double y2, double tol)
{
    if (x < std::min(x1, x2) || x > std::max(x1, x2) || y < std::min(y1, y2) || y > std::max(y1, y2))
        return false;
    if (x1 == x2)
        return true;
    const double m = (y2 - y1) / (x2 - x1);
    const double h = y1 - m * x1;
    const double d = std::abs(y - m * x - h) / std::sqrt(m * m + 1);
    return d < tol;
}

double Angle2Pt(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (dx == 0) {
        if (dy > 0)
            return kPiSur2;
        if (dy < 0)
            return kTroisPiSur2;
        return 0;
    }
    const double t = std::abs(std::atan(dy / dx));
    if (dx > 0)
        return dy < 0 ? kDeuxPi - t : t;
    return dy > 0 ? kPi - t : kPi + t;
}

double Angle2Pt(const Point& p1, const Point& p2)
{
    return Angle2Pt(p1.x, p1.y, p2.x, p2.y);
}

double Distance(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double Distance(const Point& p1, const Point& p2)
{
    return Distance(p1.x, p1.y, p2.x, p2.y);
}

bool Angle_In_Two_Other(double angle, double a1, double a2, double tol)
{
    double lo = std::min(a1, a2) - tol;
    double hi = std::max(a1, a2) + tol;
    if (lo < 0) {
        if (lo + kDeuxPi <= angle && angle <= kDeuxPi)
            return true;
        lo = 0;
    }
    if (hi > kDeuxPi) {
        if (0 <= angle && angle <= hi - kDeuxPi)
            return true;
        hi = kDeuxPi;
    }
    return lo <= angle && angle <= hi;
}

bool Points_egal(double x1, double y1, double x2, double y2)
{
    // Whether both coordinates are near, not whether either is far: no NaN
    // is far from anything, so it equalled every point, and the vertex after
    // it was dropped as its repeat.
    return std::abs(x1 - x2) <= Tolerance::kPointsEgaux && std::abs(y1 - y2) <= Tolerance::kPointsEgaux;
}

bool Points_egal(const Point& p, const Point& q)
{
    return Points_egal(p.x, p.y, q.x, q.y);
}

void Rotate_Point(double cx, double cy, double x, double y, double angle)
{
    const double a = Angle2Pt(cx, cy, x, y);
    const double r = Distance(cx, cy, x, y);
    CX1 = cx + r * std::cos(a + angle);
    CY1 = cy + r * std::sin(a + angle);
}

void PointPlusProche(double x, double y, double x1, double y1, double x2, double y2)
{
    const double d1 = Distance(x, y, x1, y1);
    const double d2 = Distance(x, y, x2, y2);
    if (d1 < d2) {
        CX1 = x1;
        CY1 = y1;
    } else {
        CX1 = x2;
        CY1 = y2;
    }
}

std::pair<bool, bool> Partir_Des_Seconds(const Point& a, const Point& b, const Point& p, const Point& q)
{
    // Where one point's coordinates dwarf the other's, it lies the farther
    // from the other line too, unless the crossing itself lies among the far
    // figures: then either start finds it to its own rounding.
    const auto grandeur = [](const Point& u) { return std::max(std::abs(u.x), std::abs(u.y)); };
    const bool depuisB = grandeur(b) < grandeur(a);
    const bool depuisQ = grandeur(q) < grandeur(p);
    if (!depuisB && !depuisQ)
        return {false, false};
    const Point& loin1 = depuisB ? a : b;
    const Point& loin2 = depuisQ ? p : q;
    const Point& proche1 = depuisB ? b : a;
    const Point& proche2 = depuisQ ? q : p;
    if (!Tolerance::Hors_Echelle({loin1.x, loin1.y, loin2.x, loin2.y}, {proche1.x, proche1.y, proche2.x, proche2.y},
                                 Sinus_Entre(a, b, p, q)))
        return {false, false};
    return {depuisB, depuisQ};
}

bool Intersection_Ligne_Ligne(double x1, double y1, double x2, double y2,
                              double x3, double y3, double x4, double y4)
{
    const auto [depuis2, depuis4] = Partir_Des_Seconds({x1, y1}, {x2, y2}, {x3, y3}, {x4, y4});
    const bool nonVertical1 = std::abs(x1 - x2) > Tolerance::kVerticalValeurs;
    double m1 = 0;
    double b1 = 0;
    if (nonVertical1) {
        m1 = (y2 - y1) / (x2 - x1);
        b1 = depuis2 ? y2 - m1 * x2 : y1 - m1 * x1;
    }
    const bool nonVertical2 = std::abs(x3 - x4) > Tolerance::kVerticalValeurs;
    double m2 = 0;
    double b2 = 0;
    if (nonVertical2) {
        m2 = (y4 - y3) / (x4 - x3);
        b2 = depuis4 ? y4 - m2 * x4 : y3 - m2 * x3;
    }

    if (std::abs(m1 - m2) < Tolerance::kPentesEgales && nonVertical1 == nonVertical2) {
        const auto coincide = [](double ax, double ay, double bx, double by) {
            return std::abs(ax - bx) < Tolerance::kPointsEgaux && std::abs(ay - by) < Tolerance::kPointsEgaux;
        };
        if (coincide(x1, y1, x3, y3) || coincide(x1, y1, x4, y4)) {
            CX1 = x1;
            CY1 = y1;
            return true;
        }
        if (coincide(x2, y2, x3, y3) || coincide(x2, y2, x4, y4)) {
            CX1 = x2;
            CY1 = y2;
            return true;
        }
        return false;
    }

    if (nonVertical1 && nonVertical2) {
        CX1 = (b2 - b1) / (m1 - m2);
        // A horizontal line 2 gives its own y, free of the rounding of m1 x + b1.
        CY1 = m2 == 0 ? b2 : m1 * CX1 + b1;
    } else if (nonVertical1) {
        CX1 = x3;
        CY1 = m1 * x3 + b1;
    } else {
        CX1 = x1;
        CY1 = m2 * x1 + b2;
    }
    return true;
}

bool Intersection2_Ligne_Ligne(double X, double A, double B, bool nonVertical,
                               double x1, double y1, double x2, double y2)
{
    const bool nonVertical2 = x1 != x2;
    double A2 = 0;
    double B2 = x1;
    if (nonVertical2) {
        A2 = (y2 - y1) / (x2 - x1);
        B2 = y1 - A2 * x1;
    }

    if (A == A2 && nonVertical == nonVertical2) {
        if (B != B2)
            return false;
        CX1 = x1;
        CY1 = y1;
        return true;
    }

    if (nonVertical && nonVertical2) {
        CX1 = (B2 - B) / (A - A2);
        CY1 = A2 == 0 ? B2 : A * CX1 + B;
    } else if (nonVertical) {
        CX1 = x1;
        CY1 = A * x1 + B;
    } else {
        CX1 = X;
        CY1 = A2 * X + B2;
    }
    return true;
}

} // namespace Geometrie
