// The perpendicular construction: a line of the drawing laid from the foot
// of the perpendicular on a reference object to the pointer.
#include "drawing/document/WDessin.h"

#include "drawing/editing/Ligne_Construite.h"
#include "drawing/geometry/Construction_Lignes.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

using Trace = std::optional<Ligne_Construite>;

// The foot on the infinite line through the reference's two points.
Trace Sur_Ligne(const Objet_Dessin& ligne, const Point& p)
{
    const Point a = platform::At(ligne.LPoints, 0);
    const Point b = platform::At(ligne.LPoints, 1);
    return Ligne_Construite{Geometrie::Pied_Sur_Droite(p, a, b).pied, p};
}

// The foot on edge k (vertex k - 1 to vertex k). Beyond the edge the line
// slides along it, keeping its direction and length, onto the nearer end.
Trace Sur_Cote(const Objet_Dessin& polygone, std::int64_t k, const Point& p)
{
    // A number left by another object's hit test may name no edge of this
    // polygon: then there is no edge to stand on.
    const auto n = static_cast<std::int64_t>(polygone.LPoints.size()) - 1;
    if (k < 1 || k > n)
        return std::nullopt;
    const Point a = platform::At(polygone.LPoints, k - 1);
    const Point b = platform::At(polygone.LPoints, k);
    const Geometrie::Pied_Droite f = Geometrie::Pied_Sur_Droite(p, a, b);
    // The projection's parameter places the foot on the edge exactly, where
    // a box test on the computed foot can miss an end by a rounding.
    if (f.t >= 0 && f.t <= 1)
        return Ligne_Construite{f.pied, p};
    // Before the edge's start the start is nearer; beyond its end, or off a
    // zero-length edge, the end.
    const Point bout = f.t < 0 ? a : b;
    return Ligne_Construite::Glissee(f.pied, bout, p);
}

Trace Sur_Ovale(const Objet_Dessin& ovale, const Point& p)
{
    const Ovale_Reference o = Ovale_Reference::Lit(ovale);
    const auto pied = Geometrie::Pied_Sur_Ellipse(p, o.centre, o.a, o.b);
    if (!pied)
        return std::nullopt;
    return Ligne_Construite{*pied, p};
}

// Off the arc the line lies along the radius through the end nearer the
// foot, from that end out (or in) to the pointer's distance from the centre.
Trace Sur_Arc(const Objet_Dessin& objet, const Point& p)
{
    const Arc_Reference arc = Arc_Reference::Lit(objet);
    const auto pied = Geometrie::Pied_Sur_Cercle(p, arc.centre, arc.rayon);
    if (!pied)
        return std::nullopt;
    if (Geometrie::Angle_Sur_Arc(Geometrie::Angle2Pt(arc.centre, *pied), arc.debut, arc.balayage))
        return Ligne_Construite{*pied, p};
    const double d0 = Geometrie::Distance(arc.centre, p);
    const double d1 = Geometrie::Distance(*pied, arc.Debut());
    const double d2 = Geometrie::Distance(*pied, arc.Fin());
    const double angle = d2 > d1 ? arc.debut : arc.debut + arc.balayage;
    return Ligne_Construite{arc.A(angle, arc.rayon), arc.A(angle, d0)};
}

// The reference as the box of its first two points, top-left then
// bottom-right: the foot on the side the pointer faces, none beyond a corner.
Trace Sur_Boite(const Objet_Dessin& objet, const Point& p)
{
    const Point c0 = platform::At(objet.LPoints, 0);
    const Point c1 = platform::At(objet.LPoints, 1);
    const double dxa = std::abs(p.x - c0.x);
    const double dxb = std::abs(p.x - c1.x);
    const double dya = std::abs(p.y - c0.y);
    const double dyb = std::abs(p.y - c1.y);
    const double mx = std::min(dxa, dxb);
    const double my = std::min(dya, dyb);
    const bool face_x = c0.y <= p.y && p.y <= c1.y;
    const bool face_y = c0.x <= p.x && p.x <= c1.x;
    const Point cote_vertical{dxb > dxa ? c0.x : c1.x, p.y};
    const Point cote_horizontal{p.x, dyb > dya ? c0.y : c1.y};
    // Inside, the nearest side; a tie between the nearest vertical and
    // horizontal sides goes to the horizontal one.
    if (face_x && face_y)
        return Ligne_Construite{my > mx ? cote_vertical : cote_horizontal, p};
    if (face_x)
        return Ligne_Construite{cote_vertical, p};
    if (face_y)
        return Ligne_Construite{cote_horizontal, p};
    return std::nullopt;
}

} // namespace

void WDessin::Ligne_Perpendiculaire(std::int64_t index, double x, double y, platform::Graphics& g)
{
    const Point p{x, y};
    Construit_Ligne(*this, index, g, "WDessin:Ligne_Perpendiculaire", [&](const Objet_Dessin& reference) -> Trace {
        const std::string type = Return_Type_Objet(&reference);
        if (type == "O_Line")
            return Sur_Ligne(reference, p);
        if (type == "O_Polygon")
            return Sur_Cote(reference, Ref_Perp_Poly, p);
        if (type == "O_Oval")
            return Sur_Ovale(reference, p);
        if (type == "O_Arc")
            return Sur_Arc(reference, p);
        return Sur_Boite(reference, p);
    });
}
