// Closed shapes replaced in place by polygons tracing their outlines.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/base/TPointille.h"
#include "drawing/geometry/Sommets_Formes.h"
#include "drawing/objects/Objet_Arc.h"
#include "drawing/objects/Objet_Oval.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_RRect.h"
#include "drawing/objects/Objet_Rect.h"
#include "drawing/objects/Objet_Spline.h"
#include "platform/RuntimeErrors.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace {

// objet read as a T; another class is a run-time error.
template <class T, class O>
T& Comme(O& objet)
{
    auto* type = dynamic_cast<T*>(&objet);
    if (!type)
        throw platform::IllegalCastException("the object converted is not of the class expected");
    return *type;
}

// The polygon through sommets with the style of source, a T: width, colours,
// fill, scale, selection flag and layer by value, and a dash pattern of its
// own. It keeps the source's group, as a copy does: the rotation of a
// grouped selection converts its boxes first, and a member dropped from its
// group would no longer move with it.
template <class T>
std::shared_ptr<Objet_Polygon> Polygone_Style(const Objet_Dessin& objet, std::vector<Point> sommets)
{
    const T& source = Comme<const T>(objet);
    auto polygone = std::make_shared<Objet_Polygon>();
    polygone->LPoints = std::move(sommets);
    polygone->Ep_Trait = source.Ep_Trait;
    polygone->CLine = source.CLine;
    polygone->CFond = source.CFond;
    polygone->Rempli = source.Rempli;
    polygone->Ech_Obj = source.Ech_Obj;
    polygone->Selected = source.Selected;
    polygone->Num_Layer = source.Num_Layer;
    if (source.IsPointille) {
        polygone->IsPointille = true;
        polygone->SPointille = std::make_shared<TPointille>(platform::Deref(source.SPointille.get()));
    }
    polygone->IsGrouped = source.IsGrouped;
    polygone->Num_Group = {source.IsGrouped ? platform::At(source.Num_Group, 0) : 0};
    polygone->Min_Max();
    return polygone;
}

// Replaces object index of doc by the polygon sommets(object) with the style
// of a T. The list is written last, so a failure leaves it as it was.
template <class T, class Sommets>
void Remplace(WDessin& doc, std::int64_t index, const char* where, Sommets&& sommets)
{
    try {
        auto& entree = platform::At(doc.Liste_Objet, index);
        Objet_Dessin& source = platform::Deref(entree.get());
        entree = Polygone_Style<T>(source, std::forward<Sommets>(sommets)(source));
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), where);
    }
}

} // namespace

void WDessin::DoConvertRectToPolygon(std::int64_t index)
{
    Remplace<Objet_Rect>(*this, index, "WDessin:DoConvertRectToPolygon", [](Objet_Dessin& rect) {
        return Geometrie::Sommets_Rect(platform::At(rect.LPoints, 0), platform::At(rect.LPoints, 1));
    });
}

void WDessin::DoConvertRRectToPolygon(std::int64_t index)
{
    Remplace<Objet_RRect>(*this, index, "WDessin:DoConvertRRectToPolygon", [](Objet_Dessin& objet) {
        const Point p0 = platform::At(objet.LPoints, 0);
        const Point p1 = platform::At(objet.LPoints, 1);
        const auto& rect = Comme<const Objet_RRect>(objet);
        return Geometrie::Sommets_RRect(p0, p1, rect.Diam1, rect.Diam2);
    });
}

void WDessin::DoConvertOvalToPolygon(std::int64_t index)
{
    // 2.5 degrees a step.
    constexpr std::int64_t pas = 144;
    Remplace<Objet_Oval>(*this, index, "WDessin:DoConvertOvalToPolygon", [](Objet_Dessin& ovale) {
        return Geometrie::Sommets_Oval(platform::At(ovale.LPoints, 0), platform::At(ovale.LPoints, 1), pas);
    });
}

void WDessin::DoConvertArcToPolygon(std::int64_t index)
{
    Remplace<Objet_Arc>(*this, index, "WDessin:DoConvertArcToPolygon", [](Objet_Dessin& objet) {
        const Point centre = platform::At(objet.LPoints, 0);
        const Point rayon = platform::At(objet.LPoints, 1);
        auto sommets = Geometrie::Sommets_Arc(centre, rayon.x, rayon.y, platform::At(objet.LPoints, 2).x);
        // A pie slice runs from its centre along the arc and back.
        if (Comme<const Objet_Arc>(objet).Rempli) {
            sommets.insert(sommets.begin(), centre);
            sommets.push_back(centre);
        }
        return sommets;
    });
}

void WDessin::DoConvertSplineToPolygon(std::int64_t index)
{
    Remplace<Objet_Spline>(*this, index, "WDessin:DoConvertSplineToPolygon", [](Objet_Dessin& objet) {
        // Along the current control points, not the curve last drawn.
        auto& spline = Comme<Objet_Spline>(objet);
        spline.CalculSpline(1.0);
        return spline.LocalPoints;
    });
}
