#include "drawing/geometry/Balayage_Hachures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace Geometrie {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kPiSur2 = kPi / 2;

// The angle's size in whole degrees: 0 lays horizontal lines, 90 vertical.
// Kept in floating point: an angle of some 1.6e17 radians or more overflows
// any integer.
double Degres(double a)
{
    return std::trunc(std::abs(a / kPi * 180));
}

struct Passe {
    bool montante; // lines rising to the right, walked from the top-left corner
    double a;
};

// The families, in the order they are laid. Without cross, the angle's own.
// With cross, a rising one at the angle, turned up by a right angle when it
// is at or below 0, and a falling one a right angle below it. Between 90 and
// 91 degrees either way, one of them lies within a degree of the horizontal
// on the side of 0 its walk does not expect: it is laid horizontal, as at 0,
// where it used to be dropped. At -90 degrees exactly the rising family
// would be at 0, and the vertical one is laid alone.
std::vector<Passe> Passes(double angle, bool cross)
{
    if (!cross)
        return {{angle > 0, angle}};
    const double montante = angle <= 0 ? angle + kPiSur2 : angle;
    std::vector<Passe> passes;
    if (montante != 0)
        passes.push_back({true, montante});
    passes.push_back({false, montante - kPiSur2});
    return passes;
}

// One family. The rising family starts at the top-left corner, the falling
// one at the bottom-left corner: A walks down (up) the left edge then along
// the far edge, B along the near edge then down (up) the right edge. The
// falling family is the rising one with y turned round (sgn -1).
void Marche(const Boite& boite, const Passe& passe, double space1, double space2,
            const std::function<void(const Point&, const Point&)>& trait, const std::function<void()>& cycle)
{
    const double sgn = passe.montante ? 1 : -1;
    const double k = Degres(passe.a);
    const double sn = std::sin(passe.a) * sgn;
    const double cs = std::cos(passe.a);
    const double pres = passe.montante ? boite.Min_y : boite.Max_y;
    const double loin = passe.montante ? boite.Max_y : boite.Min_y;
    const double minx = boite.Min_x;
    const double maxx = boite.Max_x;
    const double esp[2] = {space1, space2};
    const auto avant = [&](double y) { return passe.montante ? y < loin : y > loin; };
    const auto passe_loin = [&](double y) { return passe.montante ? y > loin : y < loin; };

    Point A{minx, pres};
    Point B{minx, pres};
    double ax[2] = {0, 0}, ay[2] = {0, 0}, bx[2] = {0, 0}, by[2] = {0, 0};
    const auto A_sur_x = [&] {
        for (int i = 0; i < 2; ++i) {
            ax[i] = esp[i] / sn;
            ay[i] = 0;
        }
    };
    const auto B_sur_y = [&] {
        for (int i = 0; i < 2; ++i) {
            by[i] = sgn * esp[i] / cs;
            bx[i] = 0;
        }
    };
    if (k == 90) {
        A.y = loin;
        A_sur_x();
    } else {
        for (int i = 0; i < 2; ++i)
            ay[i] = sgn * esp[i] / cs;
    }
    if (k == 0) {
        B.x = maxx;
        B_sur_y();
    } else {
        for (int i = 0; i < 2; ++i)
            bx[i] = esp[i] / sn;
    }

    // One line further, at spacing i; false when the walk is over. A move
    // that no longer changes the point (a step lost in the coordinate's
    // rounding) ends the walk too, which would otherwise never end.
    const auto pas = [&](int i) {
        const double s = esp[i];
        if (ax[i] > 0) {
            const double x = A.x + ax[i];
            if (!(x < maxx) || x == A.x)
                return false;
            A.x = x;
        }
        if (sgn * ay[i] > 0) {
            const double y = A.y + ay[i];
            if (avant(y)) {
                if (y == A.y)
                    return false;
                A.y = y;
            } else if (k == 0) {
                return false;
            } else {
                const double x = minx + (s - (loin - A.y) * sgn * cs) / sn;
                if (x > maxx)
                    return false;
                A = Point{x, loin};
                A_sur_x();
            }
        }
        if (sgn * by[i] > 0) {
            const double y = B.y + by[i];
            if (!avant(y) || y == B.y)
                return false;
            B.y = y;
        }
        if (bx[i] > 0) {
            const double x = B.x + bx[i];
            if (x < maxx) {
                if (x == B.x)
                    return false;
                B.x = x;
            } else if (k == 90) {
                return false;
            } else {
                const double y = pres + sgn * (s - (maxx - B.x) * sn) / cs;
                if (passe_loin(y))
                    return false;
                // Divided by a cosine near 0, the rounding of the step may
                // put the point before the near corner: it is the corner.
                B = Point{maxx, passe.montante ? std::max(y, pres) : std::min(y, pres)};
                B_sur_y();
            }
        }
        trait(A, B);
        return true;
    };
    for (;;) {
        if (!pas(0))
            return;
        if (space2 > 0 && !pas(1))
            return;
        cycle();
    }
}

} // namespace

double Angle_Hachure(double angle)
{
    if (!std::isfinite(angle) || Degres(angle) <= 90)
        return angle;
    // fmod is exact, so a large angle keeps its direction.
    double a = std::fmod(angle, kPi);
    if (a > kPiSur2)
        a -= kPi;
    else if (a <= -kPiSur2)
        a += kPi;
    return a;
}

double Nombre_Hachures(const Boite& boite, double angle, double space1, double space2, bool cross)
{
    // No line is laid at an angle that is no finite number.
    if (!std::isfinite(angle))
        return 0;
    // A box given with its corners reversed is walked all the same.
    const double w = std::abs(boite.Max_x - boite.Min_x);
    const double h = std::abs(boite.Max_y - boite.Min_y);
    // Two lines for every space1 + space2 across the family.
    const double parLigne = space2 > 0 ? (space1 + space2) / 2 : space1;
    double n = 0;
    for (const Passe& p : Passes(Angle_Hachure(angle), cross))
        n += (w * std::abs(std::sin(p.a)) + h * std::abs(std::cos(p.a))) / parLigne + 1;
    return n;
}

double Croisements_Hachures(const std::vector<Point>& points, double angle, double space1, double space2,
                            bool cross)
{
    if (!std::isfinite(angle) || points.empty())
        return 0;
    const double parLigne = space2 > 0 ? (space1 + space2) / 2 : space1;
    double n = 0;
    for (const Passe& p : Passes(Angle_Hachure(angle), cross)) {
        // The lines run along (cos a, -sin a); those laid level (upright)
        // near those angles are spaced by the spacing over the cosine
        // (sine) down (across) the box.
        const double k = Degres(p.a);
        const double sn = std::sin(p.a);
        const double cs = std::cos(p.a);
        const auto travers = [&](double dx, double dy) {
            if (k == 0)
                return std::abs(dy * cs);
            if (k == 90)
                return std::abs(dx * sn);
            return std::abs(dx * sn + dy * cs);
        };
        // With two spacings in turn, a span holds at most 2 lines more
        // than at their mean.
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % points.size()];
            n += travers(b.x - a.x, b.y - a.y) / parLigne + 2;
        }
    }
    return n;
}

bool Hachures_Boite(const Boite& boite, double angle, double space1, double space2, bool cross,
                    const std::function<void(const Point&, const Point&)>& trait,
                    const std::function<void()>& cycle)
{
    if (!(space1 > 0) || !std::isfinite(angle))
        return false;
    if (!std::isfinite(boite.Min_x) || !std::isfinite(boite.Min_y) || !std::isfinite(boite.Max_x) ||
        !std::isfinite(boite.Max_y))
        return false;
    for (const Passe& p : Passes(Angle_Hachure(angle), cross))
        Marche(boite, p, space1, space2, trait, cycle);
    return true;
}

} // namespace Geometrie
