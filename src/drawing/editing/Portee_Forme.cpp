#include "drawing/editing/Portee_Forme.h"

#include "drawing/base/Compte_Travail.h"
#include "drawing/document/Objet_In_Region.h"
#include "drawing/editing/Parties_Remplissage.h"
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

Geometrie::Boite Portee_Forme(const Objet_Dessin& o, double tol)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Geometrie::Boite b = Geometrie::Boite_Objet(o);
    if (!Parties_Remplissage::Finie(o) || !Geometrie::Boite_Finie(b))
        return {nan, nan, nan, nan};
    Compte_Travail::Compte(Compte_Travail::Etape::Arete, static_cast<double>(o.LPoints.size()));
    const std::string_view type = o.Type_Objet();
    if (type == "O_Arc") {
        const Point& c = platform::At(o.LPoints, 0);
        const double r = std::abs(platform::At(o.LPoints, 1).x);
        Geometrie::Etend(b, {c.x - r, c.y - r});
        Geometrie::Etend(b, {c.x + r, c.y + r});
    } else {
        for (const Point& p : o.LPoints)
            Geometrie::Etend(b, p);
    }
    if (const auto* spline = dynamic_cast<const Objet_Spline*>(&o))
        for (const Point& p : spline->LocalPoints)
            Geometrie::Etend(b, p);
    const double grand = std::max({1.0, std::abs(b.Min_x), std::abs(b.Min_y), std::abs(b.Max_x), std::abs(b.Max_y)});
    return Geometrie::Elargie(b, 2 * tol + Geometrie::Tolerance::kMargeArc + 1e-8 * grand);
}
