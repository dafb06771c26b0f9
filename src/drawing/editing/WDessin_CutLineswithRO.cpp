// The trimming command: every line, or the selected lines, cut at the closed
// shape selected first, then the marked objects deleted.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/document/Objet_In_Region.h"
#include "drawing/editing/Forme_Remplissage.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Index_Du_Contour.h"
#include "drawing/geometry/Point_In_Polygon.h"
#include "drawing/geometry/Tolerances.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

std::int64_t WDessin::Forme_Fermee_Selectionnee() const
{
    for (std::int64_t i = 1; i <= NbSelected; ++i) {
        const std::int64_t j = platform::At(Liste_Selected, i);
        // The closed shapes, and the rounded rectangle as its box.
        if (Forme_Remplissage::De(Return_Type_Objet(&platform::Deref(platform::At(Liste_Objet, j).get())))
                .coupe_ligne)
            return j;
    }
    return 0;
}

void WDessin::CutLineswithRO(bool all, bool removeInside, bool removeOutside, bool extend, std::int64_t n)
{
    try {
        // The reference is held by its index: the cuts append pieces, and
        // the list they grow is no place to keep a reference into.
        const std::int64_t ref = Forme_Fermee_Selectionnee();
        if (ref == 0)
            return;
        const Forme_Remplissage::Operations& forme =
            Forme_Remplissage::De(Return_Type_Objet(platform::At(Liste_Objet, ref).get()));
        const double tol = Geometrie::Tolerance::Prise(Coef_Zoom);
        const std::vector<std::int64_t> selection(Liste_Selected.begin() + 1,
                                                  Liste_Selected.begin() + 1 + NbSelected);
        // From here Selected marks what goes: every flag is cleared first, so
        // that no object flagged outside the selection list is deleted.
        for (std::int64_t k = 1; k <= Dim_Liste; ++k)
            platform::Deref(platform::At(Liste_Objet, k).get()).Selected = false;
        NbSelected = 0;
        Liste_Selected.resize(1);

        // The edge table and the index of the edges, built once for all the
        // lines from the same points.
        const Objet_Dessin& reference = platform::Deref(platform::At(Liste_Objet, ref).get());
        std::optional<Geometrie::Index_Du_Contour> contour;
        if (forme.indexee) {
            Geometrie::Construc_TabEquaDroite(Geometrie::Contour_Objet(reference));
            contour.emplace(Geometrie::Contour_Objet(reference), nullptr);
        }
        const Geometrie::Index_Aretes* index = contour ? &contour->Lu() : nullptr;
        const auto coupe = [&](std::int64_t k) {
            const Objet_Dessin& r = platform::Deref(platform::At(Liste_Objet, ref).get());
            forme.coupe_ligne(*this, k, r, removeInside, removeOutside, extend, tol, index);
        };
        if (all) {
            for (std::int64_t k = Dim_Liste; k >= 1; --k)
                if (Return_Type_Objet(platform::At(Liste_Objet, k).get()) == "O_Line")
                    coupe(k);
        } else {
            for (auto j = selection.rbegin(); j != selection.rend(); ++j)
                if (Return_Type_Objet(platform::At(Liste_Objet, *j).get()) == "O_Line")
                    coupe(*j);
        }
        if (forme.indexee)
            Geometrie::Tab_EquaDroite.clear();
        platform::Deref(platform::At(Liste_Objet, ref).get()).Selected = false;

        // Each marked object gives its slot to the last one; going down, the
        // last one has been looked at already and is unmarked.
        const std::int64_t bas = all ? 1 : std::max<std::int64_t>(n + 1, 1);
        for (std::int64_t k = Dim_Liste; k >= bas; --k) {
            if (!platform::Deref(platform::At(Liste_Objet, k).get()).Selected)
                continue;
            Liste_Objet[static_cast<size_t>(k)] = Liste_Objet.back();
            Liste_Objet.pop_back();
            Dim_Liste = Dim_Liste - 1;
        }
        // A marked line kept below the deletion range is no longer marked: the
        // selection is empty, and so are the flags.
        for (std::int64_t k = 1; k < bas && k <= Dim_Liste; ++k)
            platform::Deref(platform::At(Liste_Objet, k).get()).Selected = false;
        NbSelected = 0;
        Liste_Selected.resize(1);
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:CutLinesWithRO");
    }
}
