#include "drawing/geometry/Intersection_Ligne_Forme.h"

#include "drawing/geometry/Croisements_Ligne.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Tolerances.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace Geometrie {

namespace {

constexpr double kPi = std::numbers::pi;

// The crossings into the registers.
bool Ecrit(const std::optional<std::array<Point, 2>>& c)
{
    if (!c)
        return false;
    CX1 = (*c)[0].x;
    CY1 = (*c)[0].y;
    CX2 = (*c)[1].x;
    CY2 = (*c)[1].y;
    return true;
}

} // namespace

bool Intersection_Ligne_Oval(const Boite& boite)
{
    return Ecrit(Croisement_Ovale(Point{CX1, CY1}, Point{CX2, CY2}, boite));
}

bool Intersection_Ligne_Rect(const Point& c0, const Point& c1)
{
    return Ecrit(Croisement_Rect(Point{CX1, CY1}, Point{CX2, CY2}, c0, c1));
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
    const Point a{CX1, CY1};
    const Point b{CX2, CY2};
    const Secteur s{cx, cy, r, debut, balayage};
    Pts_Sol.clear();
    for (const Croisement& c : Croisements_Arc(a, b, s, secteur, tol))
        Pts_Sol.push_back(c.pt);
    Ecrit(Croisement_Cercle(a, b, Point{cx, cy}, r));
    if (secteur) {
        // The registers keep the last crossing with a radius's line, on the
        // radius or not.
        for (const double angle : {debut, debut + balayage}) {
            const Point e{r * std::cos(angle / 180 * kPi) + cx, r * std::sin(angle / 180 * kPi) + cy};
            if (const auto x = Croise_Droites(a, b, Point{cx, cy}, e)) {
                CX1 = x->pt.x;
                CY1 = x->pt.y;
            }
        }
    }
    return static_cast<std::int64_t>(Pts_Sol.size()) - 1;
}

} // namespace Geometrie
