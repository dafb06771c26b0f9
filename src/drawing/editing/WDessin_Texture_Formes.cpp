// The parts of a texture motif's segment inside a boundary object, appended
// to the texture under construction.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/document/Geometrie_Objets.h"
#include "drawing/document/Objet_In_Region.h"
#include "drawing/geometry/Morceaux_Dans_Forme.h"
#include "drawing/geometry/Tolerances.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/objects/Objet_Spline.h"
#include "drawing/settings/WDModule1.h"
#include "platform/RuntimeErrors.h"

#include <exception>

namespace {

// Runs one texture operation and reports any std::exception under the given label, then returns
// normally, so a failing boundary adds nothing further; pieces already appended to
// WDModule1::GTabx and GTabY before the throw are not removed here.
template <class F>
void Garde(const char* where, F&& operation)
{
    try {
        operation();
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), where);
    }
}

} // namespace

// The segment (x1, y1)-(x2, y2) is cut against the polygon's points; a null poly throws inside
// Garde and is reported, not propagated.
void WDessin::AddToTextureWithPolygon(const Objet_Dessin* poly, double x1, double y1, double x2, double y2,
                                      const Geometrie::Index_Aretes* aretes)
{
    Garde("WDessin:AddToTextureWithPolygon", [&] {
        const Objet_Dessin& p = platform::Deref(poly, "no polygon");
        // The inside test follows the cutting: with an edge index both use it, without one both go
        // over the bare contour, so the two never disagree on which edges exist.
        const auto dedans = [&](double x, double y) {
            return aretes ? Geometrie::Point_In_Polygon(x, y, &p, *aretes) : Geometrie::Point_In_Polygon(x, y, &p);
        };
        // The probe a third of the way along a piece.
        if (aretes)
            Geometrie::Morceaux_Dans_Contour(p.LPoints, *aretes, 3, dedans, x1, y1, x2, y2, WDModule1::GTabx,
                                             WDModule1::GTaby);
        else
            Geometrie::Morceaux_Dans_Contour(p.LPoints, 3, dedans, x1, y1, x2, y2, WDModule1::GTabx,
                                             WDModule1::GTaby);
    });
}

void WDessin::AddToTextureWithSpline(const Objet_Dessin* spline, double x1, double y1, double x2, double y2,
                                     const Geometrie::Index_Aretes* aretes)
{
    Garde("WDessin:AddToTextureWithSpline", [&] {
        // A boundary of any other class is refused here rather than read as a spline, since
        // LocalPoints belongs to Objet_Spline alone.
        const auto* s = dynamic_cast<const Objet_Spline*>(&platform::Deref(spline, "no spline"));
        if (!s)
            throw platform::IllegalCastException("the boundary is not a spline");
        // Same pairing of indexed and plain tests as for the polygon, with the spline's own point
        // test.
        const auto dedans = [&](double x, double y) {
            return aretes ? Geometrie::Point_In_Spline(x, y, s, *aretes) : Geometrie::Point_In_Spline(x, y, s);
        };
        // The probe at the middle of a piece.
        if (aretes)
            Geometrie::Morceaux_Dans_Contour(s->LocalPoints, *aretes, 2, dedans, x1, y1, x2, y2, WDModule1::GTabx,
                                             WDModule1::GTaby);
        else
            Geometrie::Morceaux_Dans_Contour(s->LocalPoints, 2, dedans, x1, y1, x2, y2, WDModule1::GTabx,
                                             WDModule1::GTaby);
    });
}

void WDessin::AddToTextureWithArc(const Objet_Dessin* arc, double tol, double x1, double y1, double x2, double y2)
{
    Garde("WDessin:AddToTextureWithArc", [&] {
        const Objet_Dessin& a = platform::Deref(arc, "no arc");
        // The arc's first point is taken as the centre and its second as the end of the starting
        // radius; of the third point only x is read, as the sector's last field.
        const Point& centre = platform::At(a.LPoints, 0);
        const Point& rayon_debut = platform::At(a.LPoints, 1);
        const Geometrie::Secteur secteur{centre.x, centre.y, rayon_debut.x, rayon_debut.y,
                                         platform::At(a.LPoints, 2).x};
        // Besides the caller's tol, the pick tolerance at the current zoom goes in as a separate
        // value, and Pts_Sol is handed over together with the output arrays.
        Geometrie::Morceaux_Dans_Secteur(secteur, tol, Geometrie::Tolerance::Prise(Coef_Zoom), x1, y1, x2, y2,
                                         Pts_Sol, WDModule1::GTabx, WDModule1::GTaby);
    });
}

void WDessin::AddToTextureWithOval(const Objet_Dessin* shape, double tol, double x1, double y1, double x2, double y2)
{
    Garde("WDessin:AddToTextureWithOval", [&] {
        // The oval is cut through the box of the object, not through its points.
        Geometrie::Morceau_Dans_Ovale(Geometrie::Boite_Objet(platform::Deref(shape, "no oval")), tol, x1, y1, x2, y2,
                                      WDModule1::GTabx, WDModule1::GTaby);
    });
}

void WDessin::AddToTextureWithRect(const Objet_Dessin* shape, double tol, double x1, double y1, double x2, double y2)
{
    Garde("WDessin:AddToTextureWithRect", [&] {
        const Objet_Dessin& s = platform::Deref(shape, "no rectangle");
        // The rectangle gets its box and also its first two points, so At requires at least two.
        Geometrie::Morceau_Dans_Rect(Geometrie::Boite_Objet(s), platform::At(s.LPoints, 0), platform::At(s.LPoints, 1), tol, x1,
                                     y1, x2, y2, WDModule1::GTabx, WDModule1::GTaby);
    });
}
