/*
 * Gives each kind of closed shape a constant table of operations, which De picks from the shape's
 * kind tag. The rectangle, oval and sector tables come from one template that binds the document's
 * cutting members at compile time and drops any edge index given. The polygon and spline tables
 * pass the caller's edge index on and ignore the tolerance. A rounded rectangle reuses the
 * rectangle's test and cutters but is not filled, and adds a test of its diameters. Any other kind
 * carries only its reach and a finite test that always passes.
 */
#include "drawing/editing/Forme_Remplissage.h"

#include "drawing/document/Geometrie_Objets.h"
#include "drawing/document/Objet_In_Region.h"
#include "drawing/document/WDessin.h"
#include "drawing/geometry/Balayage_Boites.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/objects/Objet_RRect.h"
#include "drawing/objects/Objet_Spline.h"
#include "platform/RuntimeErrors.h"

#include <cmath>

namespace Forme_Remplissage {

namespace {

using Geometrie::Index_Aretes;

// Grows b by every stored point of the shape; with no points, b is left as it was.
void Portee_Points(const Objet_Dessin& forme, Geometrie::Boite& b)
{
    for (const Point& p : forme.LPoints)
        Geometrie::Etend(b, p);
}

// A sector tests and cuts by its whole circle; its stored box follows the
// arc drawn.
void Portee_Cercle(const Objet_Dessin& arc, Geometrie::Boite& b)
{
    // Point 0 is the centre and the x of point 1 the radius. The absolute value keeps the box
    // right for a negative stored radius: centre (10, 20) with x = -5 grows b to (5, 15)-(15, 25).
    const Point& c = platform::At(arc.LPoints, 0);
    const double r = std::abs(platform::At(arc.LPoints, 1).x);
    Geometrie::Etend(b, {c.x - r, c.y - r});
    Geometrie::Etend(b, {c.x + r, c.y + r});
}

// Used for kinds whose only numbers are their points, which portee already covers.
bool Sans_Autre_Nombre(const Objet_Dessin&)
{
    return true;
}

bool Diametres_Finis(const Objet_Dessin& forme)
{
    // The cast is unchecked, so it must only be used on an Objet_RRect; De gives this test only
    // for the tag O_RRect.
    const auto& arrondi = static_cast<const Objet_RRect&>(forme);
    return std::isfinite(arrondi.Diam1) && std::isfinite(arrondi.Diam2);
}

// A shape read through its stored box (a rectangle, the ellipse inscribed
// in it) or its centre and radius (a sector): tested and cut without an
// edge table.
template <bool (*Dans)(const Objet_Dessin*, const Objet_Dessin*), auto Coupe_Texture, auto Coupe_Ligne, auto Garde>
constexpr Operations Sans_Table(void (*portee)(const Objet_Dessin&, Geometrie::Boite&))
{
    // The captureless lambdas convert to plain function pointers because the tester and the
    // cutters are template arguments, not captures. The tolerance is passed on, the edge index is
    // never read, and the table is marked filled but not indexed.
    return {
        true,
        false,
        [](const Objet_Dessin& f, const Objet_Dessin& c, const Index_Aretes*) { return Dans(&f, &c); },
        [](WDessin& doc, const Objet_Dessin& f, bool eI, bool eO, double tol, const Index_Aretes*) {
            (doc.*Coupe_Texture)(&f, eI, eO, tol);
        },
        [](WDessin& doc, std::int64_t k, const Objet_Dessin& f, bool rI, bool rO, bool ext, double tol,
           const Index_Aretes*) { (doc.*Coupe_Ligne)(k, &f, rI, rO, ext, tol); },
        [](WDessin& doc, const Objet_Dessin& f, double tol, double x1, double y1, double x2, double y2,
           const Index_Aretes*) { (doc.*Garde)(&f, tol, x1, y1, x2, y2); },
        portee,
        Sans_Autre_Nombre,
    };
}

constexpr Operations kRectangle = Sans_Table<Geometrie::Objet_In_Rect, &WDessin::CutTextureWithRect,
                                         &WDessin::CutLinesWithRect, &WDessin::AddToTextureWithRect>(Portee_Points);
// An oval reaches as far as its stored points, the same as a rectangle.
constexpr Operations kOvale = Sans_Table<Geometrie::Objet_In_Oval, &WDessin::CutTextureWithOval,
                                     &WDessin::CutLinesWithOval, &WDessin::AddToTextureWithOval>(Portee_Points);
// A sector's reach is its whole circle, not its points.
constexpr Operations kArc = Sans_Table<Geometrie::Objet_In_Arc, &WDessin::CutTextureWithArc, &WDessin::CutLinesWithArc,
                                   &WDessin::AddToTextureWithArc>(Portee_Cercle);

constexpr Operations kPolygone{
    true,
    true,
    [](const Objet_Dessin& f, const Objet_Dessin& c, const Index_Aretes* aretes) {
        // With no index given, the overload without one is called, which builds its own.
        return aretes ? Geometrie::Objet_In_Polygon(&f, &c, *aretes) : Geometrie::Objet_In_Polygon(&f, &c);
    },
    [](WDessin& doc, const Objet_Dessin& f, bool eI, bool eO, double, const Index_Aretes* aretes) {
        doc.CutTextureWithPolygon(&f, eI, eO, aretes);
    },
    [](WDessin& doc, std::int64_t k, const Objet_Dessin& f, bool rI, bool rO, bool ext, double,
       const Index_Aretes* aretes) { doc.CutLinesWithPolygon(k, &f, rI, rO, ext, aretes); },
    [](WDessin& doc, const Objet_Dessin& f, double, double x1, double y1, double x2, double y2,
       const Index_Aretes* aretes) { doc.AddToTextureWithPolygon(&f, x1, y1, x2, y2, aretes); },
    Portee_Points,
    Sans_Autre_Nombre,
};

constexpr Operations kSpline{
    true,
    true,
    [](const Objet_Dessin& f, const Objet_Dessin& c, const Index_Aretes* aretes) {
        const auto* s = dynamic_cast<const Objet_Spline*>(&c);
        // dynamic_cast gives null for a container that is not an Objet_Spline. The index is used
        // only when both it and the spline are present.
        return aretes && s ? Geometrie::Objet_In_Spline(&f, s, *aretes) : Geometrie::Objet_In_Spline(&f, s);
    },
    [](WDessin& doc, const Objet_Dessin& f, bool eI, bool eO, double, const Index_Aretes* aretes) {
        doc.CutTextureWithSpline(dynamic_cast<const Objet_Spline*>(&f), eI, eO, aretes);
    },
    [](WDessin& doc, std::int64_t k, const Objet_Dessin& f, bool rI, bool rO, bool ext, double,
       const Index_Aretes* aretes) {
        doc.CutLinesWithSpline(k, dynamic_cast<const Objet_Spline*>(&f), rI, rO, ext, aretes);
    },
    [](WDessin& doc, const Objet_Dessin& f, double, double x1, double y1, double x2, double y2,
       const Index_Aretes* aretes) { doc.AddToTextureWithSpline(&f, x1, y1, x2, y2, aretes); },
    Portee_Points,
    Sans_Autre_Nombre,
};

// Cuts as its box; not filled.
constexpr Operations kArrondi{
    false, false, kRectangle.dedans, kRectangle.coupe_texture, kRectangle.coupe_ligne, kRectangle.garde,
    Portee_Points, Diametres_Finis,
};

// Its test and cutters are null, so they may be called only for kinds marked fermee.
constexpr Operations kAucune{false, false, nullptr, nullptr, nullptr, nullptr, Portee_Points, Sans_Autre_Nombre};

} // namespace

// Tags are compared in order and the first match wins; an empty or unknown tag gets kAucune. Each
// result is a namespace-scope constant, so the reference stays valid.
const Operations& De(std::string_view tag)
{
    if (tag == "O_Rect")
        return kRectangle;
    if (tag == "O_Oval")
        return kOvale;
    if (tag == "O_Arc")
        return kArc;
    if (tag == "O_Polygon")
        return kPolygone;
    if (tag == "O_Spline")
        return kSpline;
    if (tag == "O_RRect")
        return kArrondi;
    return kAucune;
}

} // namespace Forme_Remplissage
