// Trimming a line at a rectangle or a rounded rectangle, cut as its box.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/editing/Coupe_Document.h"
#include "drawing/geometry/Croisements_Ligne.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <exception>

// Cuts the line at index against the shape's box, from (Min_x, Min_y) to (Max_x, Max_y); a rounded
// rectangle is cut as that plain box.
void WDessin::CutLinesWithRect(std::int64_t index, const Objet_Dessin* shape, bool removeInside, bool removeOutside,
                               bool extend, double tol)
{
    try {
        const Objet_Dessin& rect = platform::Deref(shape, "no rectangle");
        // These two corners feed both the crossing lambda and the box handed to Coupe_A_La_Corde,
        // so both always describe the same rectangle.
        const Point c0{rect.Min_x, rect.Min_y};
        const Point c1{rect.Max_x, rect.Max_y};
        Coupe_Document::Coupe_A_La_Corde(
            *this, index, [&](const Point& p0, const Point& p1) { return Geometrie::Croisement_Rect(p0, p1, c0, c1); },
            {c0.x, c0.y, c1.x, c1.y}, {removeInside, removeOutside, extend}, tol);
    } catch (const std::exception&) {
        // Any std::exception stops here: it is reported under this label and not rethrown.
        DrawingCrash::Report(std::current_exception(), "WDessin:CutLinesWithRect");
    }
}
