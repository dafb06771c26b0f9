// Trimming a line at the oval inscribed in a shape's box.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/editing/Coupe_Document.h"
#include "drawing/geometry/Croisements_Ligne.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <exception>

// Cuts the line at index against the oval inscribed in the shape's box; the three flags go on as
// one group in the order inside, outside, extend.
void WDessin::CutLinesWithOval(std::int64_t index, const Objet_Dessin* shape, bool removeInside, bool removeOutside,
                               bool extend, double tol)
{
    try {
        const Objet_Dessin& ovale = platform::Deref(shape, "no oval");
        // The box is built here and captured by reference, so it stays alive until
        // Coupe_A_La_Corde returns.
        const Geometrie::Boite boite{ovale.Min_x, ovale.Min_y, ovale.Max_x, ovale.Max_y};
        Coupe_Document::Coupe_A_La_Corde(
            *this, index, [&](const Point& p0, const Point& p1) { return Geometrie::Croisement_Ovale(p0, p1, boite); },
            boite, {removeInside, removeOutside, extend}, tol);
    } catch (const std::exception&) {
        // Any std::exception stops here: it is reported under this label and not rethrown, so the
        // caller returns normally.
        DrawingCrash::Report(std::current_exception(), "WDessin:CutLinesWithOval");
    }
}
