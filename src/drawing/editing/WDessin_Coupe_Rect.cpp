// Trimming a line at a rectangle or a rounded rectangle, cut as its box.
#include "drawing/document/WDessin.h"

#include "drawing/document/DrawingCrash.h"
#include "drawing/document/Objet_Dessin.h"
#include "drawing/editing/Coupe_Document.h"
#include "drawing/geometry/Intersection_Ligne_Forme.h"
#include "platform/RuntimeErrors.h"

#include <exception>

void WDessin::CutLinesWithRect(std::int64_t index, const Objet_Dessin* shape, bool removeInside, bool removeOutside,
                               bool extend, double tol)
{
    try {
        const Objet_Dessin& rect = platform::Deref(shape, "no rectangle");
        Coupe_Document::Coupe_A_La_Corde(
            *this, index,
            [&] {
                return Geometrie::Intersection_Ligne_Rect(Point{rect.Min_x, rect.Min_y}, Point{rect.Max_x, rect.Max_y});
            },
            {removeInside, removeOutside, extend}, tol);
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:CutLinesWithRect");
    }
}
