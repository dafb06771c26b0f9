// Trimming a line at the closed outline of a spline's computed curve.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/document/Geometrie_Objets.h"
#include "drawing/editing/Coupe_Document.h"
#include "drawing/objects/Objet_Spline.h"
#include "platform/RuntimeErrors.h"

#include <exception>

// Cuts the line at index against the closed outline through the spline's LocalPoints rather than
// its LPoints, and asks Point_In_Spline whether a point lies inside it.
void WDessin::CutLinesWithSpline(std::int64_t index, const Objet_Spline* spline, bool removeInside,
                                 bool removeOutside, bool extend, const Geometrie::Index_Aretes* aretes)
{
    try {
        const Objet_Spline& courbe = platform::Deref(spline, "no spline");
        Coupe_Document::Coupe_Au_Contour(
            *this, index, courbe.LocalPoints,
            [&](const Point& p) {
                // With an edge index from the caller the inside test reads it; with a null one it
                // falls back to the overload that takes the spline alone.
                return aretes ? Geometrie::Point_In_Spline(p.x, p.y, &courbe, *aretes)
                              : Geometrie::Point_In_Spline(p.x, p.y, &courbe);
            },
            {removeInside, removeOutside, extend});
    } catch (const std::exception&) {
        // Any std::exception stops here: it is reported under this label and not rethrown, so the
        // caller returns normally.
        DrawingCrash::Report(std::current_exception(), "WDessin:CutLinesWithSpline");
    }
}
