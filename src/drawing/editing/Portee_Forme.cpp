#include "drawing/editing/Portee_Forme.h"

#include "drawing/document/Objet_In_Region.h"
#include "drawing/geometry/Balayage_Boites.h"
#include "drawing/geometry/Tolerances.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/objects/Objet_Spline.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

namespace {

// The box of points, grown into b.
void Prend(Geometrie::Boite& b, double x, double y)
{
    b.Min_x = std::min(b.Min_x, x);
    b.Min_y = std::min(b.Min_y, y);
    b.Max_x = std::max(b.Max_x, x);
    b.Max_y = std::max(b.Max_y, y);
}

bool Finis(const std::vector<Point>& points)
{
    return std::all_of(points.begin(), points.end(),
                       [](const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}
} // namespace

Geometrie::Boite Portee_Forme(const Objet_Dessin& o, double tol)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Geometrie::Boite b = Geometrie::Boite_Objet(o);
    if (!Finis(o.LPoints) || !Geometrie::Boite_Finie(b))
        return {nan, nan, nan, nan};
    const std::string_view type = o.Type_Objet();
    if (type == "O_Arc") {
        const Point& c = platform::At(o.LPoints, 0);
        const double r = std::abs(platform::At(o.LPoints, 1).x);
        Prend(b, c.x - r, c.y - r);
        Prend(b, c.x + r, c.y + r);
    } else {
        for (const Point& p : o.LPoints)
            Prend(b, p.x, p.y);
    }
    if (const auto* spline = dynamic_cast<const Objet_Spline*>(&o)) {
        if (!Finis(spline->LocalPoints))
            return {nan, nan, nan, nan};
        for (const Point& p : spline->LocalPoints)
            Prend(b, p.x, p.y);
    }
    const double grand = std::max({1.0, std::abs(b.Min_x), std::abs(b.Min_y), std::abs(b.Max_x), std::abs(b.Max_y)});
    return Geometrie::Elargie(b, 2 * tol + Geometrie::Tolerance::kMargeArc + 1e-8 * grand);
}
