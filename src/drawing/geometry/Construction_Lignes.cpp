#include "drawing/geometry/Construction_Lignes.h"

#include "drawing/geometry/Perp_Oval.h"
#include "drawing/geometry/Tolerances.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Geometrie {

namespace {

constexpr double kDeuxPi = 2 * std::numbers::pi;
constexpr double kTolAngle = Tolerance::kAngle;

bool Positif(double v)
{
    return std::isfinite(v) && v > 0;
}

// The point of the ellipse u^2/a^2 + v^2/b^2 = 1 nearest (x, y), both
// positive, relative to the centre. It is (a^2 x / (s + a^2), b^2 y / (s +
// b^2)) for the root s of the ellipse's equation in s, which is bracketed
// and found by halving.
Point Plus_Proche(double x, double y, double a, double b)
{
    if (a < b) {
        const Point q = Plus_Proche(y, x, b, a);
        return {q.y, q.x};
    }
    const double z0 = x / a;
    const double z1 = y / b;
    const double r0 = (a / b) * (a / b);
    const double n0 = r0 * z0;
    double s0 = z1 - 1;
    double s1 = z0 * z0 + z1 * z1 < 1 ? 0 : std::hypot(n0, z1) - 1;
    double s = s0;
    for (int i = 0; i < 2000; ++i) {
        s = (s0 + s1) / 2;
        if (s == s0 || s == s1)
            break;
        const double g0 = n0 / (s + r0);
        const double g1 = z1 / (s + 1);
        const double g = g0 * g0 + g1 * g1 - 1;
        if (g > 0)
            s0 = s;
        else if (g < 0)
            s1 = s;
        else
            break;
    }
    return {r0 * x / (s + r0), y / (s + 1)};
}

} // namespace

Pied_Droite Pied_Sur_Droite(const Point& p, const Point& a, const Point& b)
{
    const double ux = b.x - a.x;
    const double uy = b.y - a.y;
    const double n2 = ux * ux + uy * uy;
    if (n2 == 0) {
        const Point pied{a.x, p.y};
        return {pied, pied == a ? 0.0 : std::numeric_limits<double>::infinity()};
    }
    const double t = ((p.x - a.x) * ux + (p.y - a.y) * uy) / n2;
    return {{a.x + t * ux, a.y + t * uy}, t};
}

std::optional<Point> Pied_Sur_Cercle(const Point& p, const Point& c, double r)
{
    const double dx = p.x - c.x;
    const double dy = p.y - c.y;
    const double d = std::hypot(dx, dy);
    if (!Positif(r) || d == 0 || !std::isfinite(d))
        return std::nullopt;
    return Point{c.x + r * dx / d, c.y + r * dy / d};
}

std::optional<Point> Pied_Sur_Ellipse(const Point& p, const Point& c, double a, double b)
{
    if (!Positif(a) || !Positif(b))
        return std::nullopt;
    if (a == b)
        return Pied_Sur_Cercle(p, c, a);
    const double dx = p.x - c.x;
    const double dy = p.y - c.y;
    if (!std::isfinite(dx) || !std::isfinite(dy) || (dx == 0 && dy == 0))
        return std::nullopt;
    // On an axis the vertex on p's side is a foot; there Newton's pivot is
    // zero and the solver would give up.
    if (dy == 0)
        return Point{c.x + std::copysign(a, dx), c.y};
    if (dx == 0)
        return Point{c.x, c.y + std::copysign(b, dy)};

    // Started from the solver's last answer, the search could end on the far
    // side of the ellipse or not at all; from a point straight towards p it
    // can still circle without end from inside, near the major axis where up
    // to four normals meet. It starts from the point of the ellipse nearest
    // p, found by bisection, where it meets its tolerance at once.
    const Point proche = Plus_Proche(std::abs(dx), std::abs(dy), a, b);
    const Point depart{c.x + std::copysign(proche.x, dx), c.y + std::copysign(proche.y, dy)};
    // An absolute tolerance finer than the spacing of doubles at the
    // figure's size is never met, and the search would run out of steps.
    const double eps = Tolerance::kSolveur * std::max({1.0, a, b, std::hypot(dx, dy)});
    Perp_Oval::a = a;
    Perp_Oval::b = b;
    Perp_Oval::cc = a * a - b * b;
    Perp_Oval::xc = c.x;
    Perp_Oval::yc = c.y;
    const double avantx = Perp_Oval::PO_solx;
    const double avanty = Perp_Oval::PO_soly;
    // The solver gives back the answer it holds on entry when it fails: an
    // undefined one tells a failure from a foot.
    Perp_Oval::PO_solx = std::numeric_limits<double>::quiet_NaN();
    Perp_Oval::PO_soly = std::numeric_limits<double>::quiet_NaN();
    Perp_Oval::PO_Resolution(p.x, p.y, depart.x, depart.y, eps);
    if (std::isfinite(Perp_Oval::PO_solx) && std::isfinite(Perp_Oval::PO_soly))
        return Point{Perp_Oval::PO_solx, Perp_Oval::PO_soly};
    Perp_Oval::PO_solx = avantx;
    Perp_Oval::PO_soly = avanty;
    return std::nullopt;
}

std::optional<std::array<Point, 2>> Tangentes_Ellipse(const Point& p, const Point& c, double a, double b)
{
    if (!Positif(a) || !Positif(b))
        return std::nullopt;
    const double u = (p.x - c.x) / a;
    const double v = (p.y - c.y) / b;
    // |U| without its square, which passes the range of doubles for a
    // pointer 1e154 half-axes away (a half-axis of 1e-152, say).
    const double n = std::hypot(u, v);
    // A pointer on the outline, rounded to just inside, still has its
    // tangent: the one at the pointer. A pointer beyond the range of doubles
    // in the ellipse's own units has none.
    if (!std::isfinite(n) || n * n < 1 - Tolerance::kSolveur)
        return std::nullopt;
    // On the unit circle the tangency points are (U +- sqrt(|U|^2 - 1) U') /
    // |U|^2, U' the quarter-turned U: both lie on the polar line U.T = 1 and
    // on the circle. Written on the unit vector along U, every term is at
    // most 1 before it is taken by the half-axes.
    const double ux = u / n;
    const double uy = v / n;
    const double r = 1 / n;
    const double h = std::sqrt(std::max(0.0, (1 - r) * (1 + r)));
    const auto point = [&](double signe) {
        return Point{c.x + a * (r * ux - signe * h * uy), c.y + b * (r * uy + signe * h * ux)};
    };
    const std::array<Point, 2> t{point(1), point(-1)};
    // Beyond the range of doubles: a centre and a half-axis near the largest.
    for (const Point& q : t)
        if (!std::isfinite(q.x) || !std::isfinite(q.y))
            return std::nullopt;
    return t;
}

bool Angle_Sur_Arc(double theta, double debut, double balayage)
{
    if (!std::isfinite(theta) || !std::isfinite(debut) || !std::isfinite(balayage))
        return false;
    const double etendue = std::abs(balayage);
    if (etendue >= kDeuxPi)
        return true;
    const double bas = balayage < 0 ? debut + balayage : debut;
    double d = std::fmod(theta - bas, kDeuxPi);
    if (d < 0)
        d += kDeuxPi;
    return d <= etendue + kTolAngle || d >= kDeuxPi - kTolAngle;
}

} // namespace Geometrie
