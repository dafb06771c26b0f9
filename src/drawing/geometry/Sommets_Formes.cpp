#include "drawing/geometry/Sommets_Formes.h"

#include "platform/RuntimeErrors.h"

#include <cmath>
#include <numbers>
#include <string>

namespace Geometrie {

namespace {

constexpr double Pi = std::numbers::pi;

// The angular step of a rounded corner, and the computed points of each
// corner: (pi / 2) / 0.044 truncated.
constexpr double Pas_Coin = 0.044;
constexpr int Points_Coin = 35;

// The computed points of one quarter ellipse from angle debut about
// (cx, cy), then its end, formed from the radii alone so that it falls
// exactly on the next side.
void Ajoute_Coin(std::vector<Point>& sommets, double debut, double cx, double cy, double rx, double ry,
                 const Point& fin)
{
    for (int j = 1; j <= Points_Coin; ++j) {
        const double a = debut + Pas_Coin * j;
        sommets.push_back({std::cos(a) * rx + cx, std::sin(a) * ry + cy});
    }
    sommets.push_back(fin);
}

double Radians(double degres)
{
    return degres / 180 * Pi;
}

} // namespace

std::vector<Point> Sommets_Rect(const Point& p0, const Point& p1)
{
    return {p0, {p1.x, p0.y}, p1, {p0.x, p1.y}, p0};
}

std::vector<Point> Sommets_RRect(const Point& p0, const Point& p1, double diam1, double diam2)
{
    const double rx = diam1 / 2;
    const double ry = diam2 / 2;
    const double xa = p0.x + rx;
    const double xb = p1.x - rx;
    const double ya = p0.y + ry;
    const double yb = p1.y - ry;
    std::vector<Point> sommets;
    sommets.reserve(4 * (Points_Coin + 2) + 1);
    sommets.push_back({xa, p0.y});
    sommets.push_back({xb, p0.y});
    Ajoute_Coin(sommets, 3 * Pi / 2, xb, ya, rx, ry, {xb + rx, ya});
    sommets.push_back({p1.x, yb});
    Ajoute_Coin(sommets, 0, xb, yb, rx, ry, {xb, yb + ry});
    sommets.push_back({xa, p1.y});
    Ajoute_Coin(sommets, Pi / 2, xa, yb, rx, ry, {xa - rx, yb});
    sommets.push_back({p0.x, ya});
    Ajoute_Coin(sommets, Pi, xa, ya, rx, ry, {xa, ya - ry});
    return sommets;
}

std::vector<Point> Sommets_Oval(const Point& p0, const Point& p1, std::int64_t pas)
{
    const double cx = (p1.x + p0.x) / 2;
    const double cy = (p1.y + p0.y) / 2;
    const double a = std::abs((p0.x - p1.x) / 2);
    const double b = std::abs((p0.y - p1.y) / 2);
    const double step = 2 * Pi / static_cast<double>(pas);
    std::vector<Point> sommets;
    sommets.reserve(static_cast<size_t>(pas) + 1);
    sommets.push_back({cx + a, cy});
    double theta = 0;
    for (std::int64_t k = 1; k <= pas; ++k) {
        theta = theta + step;
        sommets.push_back({cx + a * std::cos(theta), cy + b * std::sin(theta)});
    }
    return sommets;
}

std::int64_t Cordes_Arc(double balayage)
{
    const double cordes = std::abs(Radians(balayage) / 0.1);
    // Checked before the conversion: a count beyond an Int64, or no number
    // at all, has no meaning as a count, and a huge one no place in memory.
    if (!(cordes <= static_cast<double>(Max_Cordes_Arc)))
        throw platform::OutOfBoundsException("an arc of " + std::to_string(balayage) +
                                             " degrees asks for too many chords");
    return static_cast<std::int64_t>(cordes);
}

std::vector<Point> Sommets_Arc(const Point& c, double r, double debut, double balayage)
{
    const double s = Radians(debut);
    const double w = Radians(balayage);
    const std::int64_t n = Cordes_Arc(balayage);
    const double pas = balayage > 0 ? 0.1 : -0.1;
    std::vector<Point> sommets;
    sommets.reserve(static_cast<size_t>(n) + 2);
    sommets.push_back({c.x + std::cos(s) * r, c.y + std::sin(s) * r});
    double theta = s;
    for (std::int64_t j = 1; j <= n; ++j) {
        theta = theta + pas;
        sommets.push_back({c.x + std::cos(theta) * r, c.y + std::sin(theta) * r});
    }
    sommets.push_back({c.x + std::cos(s + w) * r, c.y + std::sin(s + w) * r});
    return sommets;
}

} // namespace Geometrie
