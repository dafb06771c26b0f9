// A texture motif repeated over a box, kept inside a boundary object.
#include "drawing/document/WDessin.h"

#include "drawing/base/Compte_Travail.h"
#include "drawing/base/DrawingCrash.h"
#include "drawing/base/TTexture.h"
#include "drawing/document/Geometrie_Objets.h"
#include "drawing/editing/Parties_Remplissage.h"
#include "drawing/editing/Limites_Remplissage.h"
#include "drawing/editing/Travail_Remplissage.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Index_Aretes.h"
#include "drawing/geometry/Tolerances.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_Spline.h"
#include "drawing/settings/WDModule1.h"
#include "platform/RuntimeErrors.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string_view>

namespace {

// The outline a polygon or a spline keeps its motif in.
const std::vector<Point>& Contour_Indexe(const Objet_Dessin& bord)
{
    if (const auto* spline = dynamic_cast<const Objet_Spline*>(&bord))
        return spline->LocalPoints;
    return bord.LPoints;
}

} // namespace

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
            const std::string_view type = bord->Type_Objet();
            // The edge table and the index of the edges, built once for all
            // the cells.
            std::optional<Geometrie::Index_Aretes> aretes;
            if (type == "O_Polygon") {
                const auto* polygone = dynamic_cast<const Objet_Polygon*>(bord);
                Geometrie::Construc_TabEquaDroite(polygone);
                aretes.emplace(polygone->LPoints);
            } else if (type == "O_Spline") {
                const auto* spline = dynamic_cast<const Objet_Spline*>(bord);
                Geometrie::Construc_TabEquaDroite(spline);
                aretes.emplace(spline->LocalPoints);
            }
            const Geometrie::Index_Aretes* index = aretes ? &*aretes : nullptr;
            std::optional<Geometrie::Index_Aretes::Prise> prise;
            if (index)
                prise.emplace(*index, Contour_Indexe(*bord));

            if (pave) {
                const auto nx = static_cast<std::int64_t>(w / sx);
                const auto ny = static_cast<std::int64_t>(h / sy);
                Nb_groupe = Nb_groupe + 1;
                std::function<void(double, double, double, double)> garde;
                if (type == "O_Oval")
                    garde = [&](double a, double b, double c, double d) {
                        AddToTextureWithOval(bord, tol, a, b, c, d);
                    };
                else if (type == "O_Arc")
                    garde = [&](double a, double b, double c, double d) {
                        AddToTextureWithArc(bord, tol, a, b, c, d);
                    };
                else if (type == "O_Polygon")
                    garde = [&](double a, double b, double c, double d) {
                        AddToTextureWithPolygon(bord, a, b, c, d, index);
                    };
                else if (type == "O_Spline")
                    garde = [&](double a, double b, double c, double d) {
                        AddToTextureWithSpline(bord, a, b, c, d, index);
                    };
                else
                    garde = [&](double a, double b, double c, double d) {
                        AddToTextureWithRect(bord, tol, a, b, c, d);
                    };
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
                            garde(s.Pt1.x + cx, s.Pt1.y + cy, s.Pt2.x + cx, s.Pt2.y + cy);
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
