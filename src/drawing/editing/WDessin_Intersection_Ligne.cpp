// The document's line crossings with an oval, a rectangle and an arc: the
// shape read from the object, the line and the crossings in the registers.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/document/Objet_In_Region.h"
#include "drawing/geometry/Intersection_Ligne_Forme.h"
#include "drawing/geometry/Tolerances.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <exception>

bool WDessin::Intersection_Ligne_Oval(const Objet_Dessin* oval)
{
    try {
        return Geometrie::Intersection_Ligne_Oval(Geometrie::Boite_Objet(platform::Deref(oval, "no oval")));
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:Intersection_Ligne_Oval");
        return false;
    }
}

bool WDessin::Intersection_Ligne_Rect(const Objet_Dessin* rect)
{
    try {
        const Objet_Dessin& r = platform::Deref(rect, "no rectangle");
        return Geometrie::Intersection_Ligne_Rect(platform::At(r.LPoints, 0), platform::At(r.LPoints, 1));
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:Intersection_Ligne_Rect");
        return false;
    }
}

std::int64_t WDessin::Intersection_Ligne_Arc(const Objet_Dessin* arc, bool sector)
{
    try {
        const Objet_Dessin& a = platform::Deref(arc, "no arc");
        const Point& centre = platform::At(a.LPoints, 0);
        const Point& rayonDebut = platform::At(a.LPoints, 1);
        const double balayage = platform::At(a.LPoints, 2).x;
        // Three device pixels: a radius crossing is taken as the pointer
        // would pick it at the zoom in use.
        return Geometrie::Intersection_Ligne_Arc(centre.x, centre.y, rayonDebut.x, rayonDebut.y, balayage, sector,
                                                 Geometrie::Tolerance::Prise(Coef_Zoom), Pts_Sol);
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:Intersection_Ligne_Arc");
        // No crossing of an earlier call may pass for one of this call's.
        Pts_Sol.clear();
        return -1;
    }
}
