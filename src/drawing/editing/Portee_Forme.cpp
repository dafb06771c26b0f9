/*
 * Computes the box within which a closed shape can act. It returns all-NaN sides when the shape's
 * points or stored box are not finite. Otherwise it takes the stored box, stretches it by the
 * kind's own reach and by every outline point, then widens it by a margin.
 */
#include "drawing/editing/Portee_Forme.h"

#include "drawing/base/Compte_Travail.h"
#include "drawing/document/Objet_In_Region.h"
#include "drawing/editing/Forme_Remplissage.h"
#include "drawing/editing/Parties_Remplissage.h"
#include "drawing/geometry/Balayage_Boites.h"
#include "drawing/geometry/Tolerances.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

Geometrie::Boite Portee_Forme(const Objet_Dessin& o, double tol)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Geometrie::Boite b = Geometrie::Boite_Objet(o);
    if (!Parties_Remplissage::Finie(o) || !Geometrie::Boite_Finie(b))
        return {nan, nan, nan, nan};
    Compte_Travail::Compte(Compte_Travail::Etape::Arete, static_cast<double>(o.LPoints.size()));
    Forme_Remplissage::De(o.Type_Objet()).portee(o, b);
    const std::vector<Point>& contour = Geometrie::Contour_Objet(o);
    if (&contour != &o.LPoints)
        for (const Point& p : contour)
            Geometrie::Etend(b, p);
    // The rounding term grows with the largest coordinate magnitude, using at least 1: a box
    // reaching 1e6 adds 0.01 beside twice tol and the arc margin.
    const double grand = std::max({1.0, std::abs(b.Min_x), std::abs(b.Min_y), std::abs(b.Max_x), std::abs(b.Max_y)});
    return Geometrie::Elargie(b, 2 * tol + Geometrie::Tolerance::kMargeArc + 1e-8 * grand);
}
