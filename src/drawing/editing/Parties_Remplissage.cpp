/*
 * Gathers, for a fill, each boundary shape with the box it is filled over, and tells whether a
 * shape's outline holds only finite coordinates. Parties looks each index up in the document's
 * object list and takes the box from Boite_Remplie. It widens the box by the margin only for the
 * kinds filled through a polygon. Fermee and Finie leave the per-kind rules to Forme_Remplissage.
 */
#include "drawing/editing/Parties_Remplissage.h"

#include "drawing/document/Objet_In_Region.h"
#include "drawing/document/WDessin.h"
#include "drawing/editing/Forme_Remplissage.h"
#include "drawing/objects/Objet_Arc.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace Parties_Remplissage {

namespace {

// The shapes filled through a polygon, over their box grown by a margin.
bool Contour_Propre(std::string_view type)
{
    return type == "O_Polygon" || type == "O_Spline" || type == "O_RRect";
}

bool Finis(const std::vector<Point>& points)
{
    return std::all_of(points.begin(), points.end(),
                       [](const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

} // namespace

Geometrie::Boite Boite_Remplie(const Objet_Dessin& forme)
{
    if (const auto* arc = dynamic_cast<const Objet_Arc*>(&forme))
        return arc->Boite_Propre();
    return Geometrie::Boite_Objet(forme);
}

std::vector<Partie> Parties(const WDessin& doc, const std::vector<std::int64_t>& bords, double marge)
{
    std::vector<Partie> parties;
    for (const std::int64_t n : bords) {
        const Objet_Dessin& o = platform::Deref(platform::At(doc.Liste_Objet, n).get());
        const Geometrie::Boite b = Boite_Remplie(o);
        const std::string_view type = o.Type_Objet();
        // Kinds not named here are skipped, so the result can be shorter than bords. With marge 2,
        // a box from 0 to 10 on each axis becomes -2 to 12.
        if (Contour_Propre(type))
            parties.push_back({{b.Min_x - marge, b.Min_y - marge, b.Max_x + marge, b.Max_y + marge}, &o});
        else if (type == "O_Rect" || type == "O_Oval" || type == "O_Arc")
            parties.push_back({b, &o});
    }
    return parties;
}

bool Fermee(std::string_view tag)
{
    return Forme_Remplissage::De(tag).fermee;
}

bool Finie(const Objet_Dessin& forme)
{
    const std::vector<Point>& contour = Geometrie::Contour_Objet(forme);
    // When the outline is the point list itself it is checked only once. The kind's own test runs
    // last, and only when both lists are finite.
    return Finis(forme.LPoints) && (&contour == &forme.LPoints || Finis(contour)) &&
           Forme_Remplissage::De(forme.Type_Objet()).finie(forme);
}

} // namespace Parties_Remplissage
