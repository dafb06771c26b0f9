// Hatch lines kept inside a polygon, a spline or an arc's sector: the box
// hatched, then clipped to the shape.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/editing/Parties_Remplissage.h"
#include "drawing/editing/Limites_Remplissage.h"
#include "drawing/editing/Travail_Remplissage.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <exception>

namespace {

// Polygons and splines are hatched over their box grown by this margin, in
// points, so that no line starts on the outline itself.
constexpr double kMarge = 5.0;

void Hachure_Forme(WDessin& doc, const char* where, double marge, double minx, double miny, double maxx,
                   double maxy, double angle, double space1, double space2, bool cross, std::int64_t boundaryIndex)
{
    try {
        Objet_Dessin& forme = platform::Deref(platform::At(doc.Liste_Objet, boundaryIndex).get());
        const Geometrie::Boite boite{minx - marge, miny - marge, maxx + marge, maxy + marge};
        // Refused before the clipping, which would cut what the texture
        // already holds: at any spacing, as a spacing of 0 or below lays
        // nothing but still clips.
        if (Limites_Remplissage::Hachure_Non_Finie(Parties_Remplissage::Finie(forme)) ||
            (space1 > 0 && Limites_Remplissage::Hachures_Trop_Denses(boite, angle, space1, space2, cross)))
            return;
        Travail_Remplissage::Mesure(doc, Travail_Remplissage::Genre::Hachures, [&] {
            doc.Hachure_Rect(boite.Min_x, boite.Min_y, boite.Max_x, boite.Max_y, angle, space1, space2, cross);
            // The selection is emptied, flags included: a flag left set with
            // its entry gone would keep its object from being selected again.
            for (std::size_t i = 1; i < doc.Liste_Selected.size(); ++i)
                if (const auto& objet = platform::At(doc.Liste_Objet, doc.Liste_Selected[i]))
                    objet->Selected = false;
            // The shape alone in the selection list: selecting it would bring
            // every member of its group, and the clipping would take the
            // first closed one among them, not necessarily this shape.
            forme.Selected = true;
            doc.Liste_Selected = {0, boundaryIndex};
            doc.NbSelected = 1;
            doc.CutTexturewithRO(false, true);
            forme.Selected = false;
            doc.NbSelected = 0;
            doc.Liste_Selected.assign(1, 0);
        });
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), where);
    }
}

} // namespace

void WDessin::Hachure_Polygon(double minx, double miny, double maxx, double maxy, double angle, double space1,
                              double space2, bool cross, std::int64_t boundaryIndex)
{
    Hachure_Forme(*this, "WDessin:Hachure_Polygon", kMarge, minx, miny, maxx, maxy, angle, space1, space2, cross,
                  boundaryIndex);
}

void WDessin::Hachure_Spline(double minx, double miny, double maxx, double maxy, double angle, double space1,
                             double space2, bool cross, std::int64_t boundaryIndex)
{
    Hachure_Forme(*this, "WDessin:Hachure_Spline", kMarge, minx, miny, maxx, maxy, angle, space1, space2, cross,
                  boundaryIndex);
}

void WDessin::Hachure_Arc(double minx, double miny, double maxx, double maxy, double angle, double space1,
                          double space2, bool cross, std::int64_t boundaryIndex)
{
    Hachure_Forme(*this, "WDessin:Hachure_Arc", 0, minx, miny, maxx, maxy, angle, space1, space2, cross,
                  boundaryIndex);
}
