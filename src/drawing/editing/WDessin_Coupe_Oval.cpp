// Trimming a line at the oval inscribed in a shape's box.
#include "drawing/document/WDessin.h"

#include "drawing/document/DrawingCrash.h"
#include "drawing/document/Objet_Dessin.h"
#include "drawing/editing/Coupe_Document.h"
#include "drawing/geometry/Intersection_Ligne_Forme.h"
#include "platform/RuntimeErrors.h"

#include <exception>

void WDessin::CutLinesWithOval(std::int64_t index, const Objet_Dessin* shape, bool removeInside, bool removeOutside,
                               bool extend, double tol)
{
    try {
        const Objet_Dessin& ovale = platform::Deref(shape, "no oval");
        Coupe_Document::Coupe_A_La_Corde(
            *this, index,
            [&] {
                // An oval of no width or height holds no point, as the
                // containment test has it, and its equation would divide by
                // zero.
                return ovale.Max_x > ovale.Min_x && ovale.Max_y > ovale.Min_y &&
                       Geometrie::Intersection_Ligne_Oval({ovale.Min_x, ovale.Min_y, ovale.Max_x, ovale.Max_y});
            },
            {removeInside, removeOutside, extend}, tol);
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:CutLinesWithOval");
    }
}
