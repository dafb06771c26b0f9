// The trimming command: every line, or the selected lines, cut at the closed
// shape selected first, then the marked objects deleted.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/document/Geometrie_Objets.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Index_Aretes.h"
#include "drawing/geometry/Tolerances.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_Spline.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Forme { Aucune, Ovale, Arc, Polygone, Spline, Rectangle };

// The closed shapes by their kind tags, the rounded rectangle cut as its box.
Forme Forme_De(const std::string& type)
{
    if (type == "O_Oval")
        return Forme::Ovale;
    if (type == "O_Arc")
        return Forme::Arc;
    if (type == "O_Polygon")
        return Forme::Polygone;
    if (type == "O_Spline")
        return Forme::Spline;
    if (type == "O_Rect" || type == "O_RRect")
        return Forme::Rectangle;
    return Forme::Aucune;
}

} // namespace

std::int64_t WDessin::Forme_Fermee_Selectionnee() const
{
    for (std::int64_t i = 1; i <= NbSelected; ++i) {
        const std::int64_t j = platform::At(Liste_Selected, i);
        if (Forme_De(Return_Type_Objet(&platform::Deref(platform::At(Liste_Objet, j).get()))) != Forme::Aucune)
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
        const Forme forme = Forme_De(Return_Type_Objet(platform::At(Liste_Objet, ref).get()));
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
        std::optional<Geometrie::Index_Aretes> aretes;
        if (forme == Forme::Polygone) {
            Geometrie::Construc_TabEquaDroite(dynamic_cast<const Objet_Polygon*>(&reference));
            aretes.emplace(reference.LPoints);
        } else if (forme == Forme::Spline) {
            const auto* spline = dynamic_cast<const Objet_Spline*>(&reference);
            Geometrie::Construc_TabEquaDroite(spline);
            if (spline)
                aretes.emplace(spline->LocalPoints);
        }
        const Geometrie::Index_Aretes* index = aretes ? &*aretes : nullptr;
        std::optional<Geometrie::Index_Aretes::Prise> prise;
        if (forme == Forme::Polygone)
            prise.emplace(*aretes, reference.LPoints);
        else if (aretes)
            prise.emplace(*aretes, dynamic_cast<const Objet_Spline&>(reference).LocalPoints);
        const auto coupe = [&](std::int64_t k) {
            const Objet_Dessin* r = platform::At(Liste_Objet, ref).get();
            switch (forme) {
            case Forme::Ovale: CutLinesWithOval(k, r, removeInside, removeOutside, extend, tol); break;
            case Forme::Arc: CutLinesWithArc(k, r, removeInside, removeOutside, extend, tol); break;
            case Forme::Polygone: CutLinesWithPolygon(k, r, removeInside, removeOutside, extend, index); break;
            case Forme::Spline:
                CutLinesWithSpline(k, dynamic_cast<const Objet_Spline*>(r), removeInside, removeOutside, extend,
                                   index);
                break;
            default: CutLinesWithRect(k, r, removeInside, removeOutside, extend, tol); break;
            }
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
        if (forme == Forme::Polygone || forme == Forme::Spline)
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
