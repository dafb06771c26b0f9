// Trimming a line at the closed outline of a polygon's vertices.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/document/Geometrie_Objets.h"
#include "drawing/editing/Coupe_Document.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <exception>

// Cuts the line at index against the closed outline through the polygon's LPoints, and asks
// Point_In_Polygon whether a point lies inside it.
void WDessin::CutLinesWithPolygon(std::int64_t index, const Objet_Dessin* poly, bool removeInside, bool removeOutside,
                                  bool extend, const Geometrie::Index_Aretes* aretes)
{
    try {
        const Objet_Dessin& polygone = platform::Deref(poly, "no polygon");
        Coupe_Document::Coupe_Au_Contour(
            *this, index, polygone.LPoints,
            [&](const Point& p) {
                // With an edge index from the caller the inside test reads it; with a null one it
                // falls back to the overload that takes the polygon alone.
                return aretes ? Geometrie::Point_In_Polygon(p.x, p.y, &polygone, *aretes)
                              : Geometrie::Point_In_Polygon(p.x, p.y, &polygone);
            },
            {removeInside, removeOutside, extend});
    } catch (const std::exception&) {
        // Any std::exception stops here: it is reported under this label and not rethrown, so the
        // caller returns normally.
        DrawingCrash::Report(std::current_exception(), "WDessin:CutLinesWithPolygon");
    }
}
