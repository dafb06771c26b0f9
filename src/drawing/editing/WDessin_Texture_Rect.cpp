// A texture motif repeated over a box, kept inside a boundary object.
#include "drawing/document/WDessin.h"

#include "drawing/base/Compte_Travail.h"
#include "drawing/base/DrawingCrash.h"
#include "drawing/base/TTexture.h"
#include "drawing/document/Objet_In_Region.h"
#include "drawing/editing/Forme_Remplissage.h"
#include "drawing/editing/Parties_Remplissage.h"
#include "drawing/editing/Limites_Remplissage.h"
#include "drawing/editing/Travail_Remplissage.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Index_Du_Contour.h"
#include "drawing/geometry/Point_In_Polygon.h"
#include "drawing/geometry/Tolerances.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/settings/WDModule1.h"
#include "platform/RuntimeErrors.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>

void WDessin::Texture_Rect(double x1, double y1, double x2, double y2, std::int64_t patternIndex,
                           std::int64_t boundaryIndex)
{
    try {
        const double tol = Geometrie::Tolerance::Prise(Coef_Zoom);
        const TTexture& motif = platform::Deref(platform::At(WDModule1::Tab_Textures, patternIndex).get());
        const double sx = motif.Pasdeduplication.x;
        const double sy = motif.Pasdeduplication.y;
        const double w = x2 - x1;
        const double h = y2 - y1;
        const Objet_Dessin* bord = &platform::Deref(platform::At(Liste_Objet, boundaryIndex).get(), "no boundary");
        const bool pave = sx > 0 && sy > 0 && w > 0 && h > 0;
        if (pave && (Limites_Remplissage::Motif_Non_Fini(Parties_Remplissage::Finie(*bord)) ||
                     Limites_Remplissage::Cellules_Trop_Nombreuses(w, h, sx, sy)))
            return;
        Travail_Remplissage::Mesure(*this, Travail_Remplissage::Genre::Motif, [&] {
            const Forme_Remplissage::Operations& forme = Forme_Remplissage::De(bord->Type_Objet());
            // The edge table and the index of the edges, built once for all
            // the cells.
            std::optional<Geometrie::Index_Du_Contour> contour;
            if (forme.indexee) {
                Geometrie::Construc_TabEquaDroite(Geometrie::Contour_Objet(*bord));
                contour.emplace(Geometrie::Contour_Objet(*bord), nullptr);
            }
            const Geometrie::Index_Aretes* index = contour ? &contour->Lu() : nullptr;

            if (pave) {
                const auto nx = static_cast<std::int64_t>(w / sx);
                const auto ny = static_cast<std::int64_t>(h / sy);
                Nb_groupe = Nb_groupe + 1;
                // Any other kind keeps its motif in its box.
                const auto garde = forme.garde ? forme.garde : Forme_Remplissage::De("O_Rect").garde;
                // The cell origins are accumulated step by step from one step
                // before the box, each column starting its rows afresh.
                double cx = x1 - sx;
                for (std::int64_t j = 0; j <= nx; ++j) {
                    cx = cx + sx;
                    double cy = y1 - sy;
                    for (std::int64_t k = 0; k <= ny; ++k) {
                        cy = cy + sy;
                        // The pieces a cell keeps, counted as it is laid: a
                        // tall column holds no more than its bound.
                        const std::size_t avant = WDModule1::GTabx.size();
                        for (const TLine& s : motif.TabLines)
                            garde(*this, *bord, tol, s.Pt1.x + cx, s.Pt1.y + cy, s.Pt2.x + cx, s.Pt2.y + cy, index);
                        Compte_Travail::Compte(Compte_Travail::Etape::Segment,
                                               static_cast<double>(WDModule1::GTabx.size() / 2) -
                                                   static_cast<double>(avant / 2));
                    }
                }
            }
            // The selection ends empty, flags included: a flag left set with
            // its entry gone would name a selected object the list does not
            // hold.
            for (std::size_t i = 1; i < Liste_Selected.size(); ++i)
                if (const auto& objet = platform::At(Liste_Objet, Liste_Selected[i]))
                    objet->Selected = false;
            NbSelected = 0;
            Liste_Selected.assign(1, 0);
            Geometrie::Tab_EquaDroite.clear();
        });
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:Texture_Rect");
    }
}
