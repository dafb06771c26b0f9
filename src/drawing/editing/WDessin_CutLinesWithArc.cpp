// Trimming one line against the sector of an arc.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/editing/Coupe_Document.h"
#include "drawing/geometry/Coupe_Ligne_Arc.h"
#include "drawing/geometry/Tolerances.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <exception>

namespace {

void Place(Objet_Dessin& ligne, const Point& p0, const Point& p1)
{
    platform::At(ligne.LPoints, 0) = p0;
    platform::At(ligne.LPoints, 1) = p1;
    ligne.Min_Max();
}

} // namespace

void WDessin::CutLinesWithArc(std::int64_t index, const Objet_Dessin* arc, bool removeInside, bool removeOutside,
                              bool extend, double tol)
{
    try {
        const Objet_Dessin& a = platform::Deref(arc);
        const Geometrie::Secteur secteur{platform::At(a.LPoints, 0).x, platform::At(a.LPoints, 0).y,
                                         platform::At(a.LPoints, 1).x, platform::At(a.LPoints, 1).y,
                                         platform::At(a.LPoints, 2).x};
        Objet_Dessin& ligne = Coupe_Document::Ligne_A_Couper(*this, index);
        // Removing the inside tests crossings against the line within the
        // caller's tolerance, keeping it within three pixels at the zoom.
        const double tolZoom = Geometrie::Tolerance::Prise(Coef_Zoom);
        const Geometrie::Ligne_Coupee_Arc coupe =
            Geometrie::Coupe_Ligne_Arc(platform::At(ligne.LPoints, 0), platform::At(ligne.LPoints, 1), secteur,
                                       removeInside, removeOutside, extend, removeInside ? tol : tolZoom, tolZoom);
        Pts_Sol.clear();
        for (const Geometrie::Croisement& c : coupe.croisements)
            Pts_Sol.push_back(c.pt);
        if (coupe.marquee) {
            ligne.Selected = true;
            return;
        }
        for (const auto& [debut, fin] : coupe.copies) {
            Objet_Dessin* copie = Copie_Ajoutee(index);
            if (!copie)
                throw platform::RuntimeException("the piece of a trimmed line could not be copied");
            Place(*copie, debut, fin);
        }
        // The list may have grown: the line is found again by its index.
        Place(Coupe_Document::Ligne_A_Couper(*this, index), coupe.p0, coupe.p1);
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:CutLinesWithArc");
    }
}
