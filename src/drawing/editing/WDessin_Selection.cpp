// The selection of a drawing document: the list and the flags, groups, the
// selection rectangle, selection by rectangle and of all objects.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/document/Geometrie_Objets.h"
#include "drawing/document/Layer.h"
#include "drawing/document/Objet_In_Region.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <exception>
#include <set>

namespace {

void Rapporte(const char* where)
{
    DrawingCrash::Report(std::current_exception(), where);
}

Objet_Dessin& Objet(const WDessin& doc, std::int64_t index)
{
    return platform::Deref(platform::At(doc.Liste_Objet, index).get());
}

std::int64_t Groupe(const Objet_Dessin& objet)
{
    return platform::At(objet.Num_Group, 0);
}

} // namespace

void WDessin::Selectionne_Objet(std::int64_t index, bool)
{
    try {
        // Index 0 is the selection rectangle, never part of the selection.
        if (index == 0)
            return;
        Objet_Dessin& objet = Objet(*this, index);
        const auto ajoute = [this](Objet_Dessin& o, std::int64_t i) {
            // Listing an object twice would leave an entry behind when it is
            // deselected, naming an object whose flag is clear.
            if (o.Selected)
                return;
            o.Selected = true;
            Liste_Selected.push_back(i);
            NbSelected = NbSelected + 1;
        };
        if (!objet.IsGrouped) {
            ajoute(objet, index);
            return;
        }
        const std::int64_t groupe = Groupe(objet);
        for (std::int64_t i = 1; i <= Dim_Liste; ++i) {
            Objet_Dessin& membre = Objet(*this, i);
            if (Groupe(membre) == groupe)
                ajoute(membre, i);
        }
    } catch (const std::exception&) {
        Rapporte("WDessin:Selectionne_Objet");
    }
}

void WDessin::Retire_Selection(std::int64_t position)
{
    Objet(*this, platform::At(Liste_Selected, position)).Selected = false;
    Liste_Selected.erase(Liste_Selected.begin() + position);
    NbSelected = NbSelected - 1;
}

void WDessin::Deselectionne_Objet(std::int64_t position)
{
    try {
        // A caller walking the list may name a position whose entry already
        // went with its group; position 0 is the list's placeholder.
        if (position == 0 || position > NbSelected)
            return;
        const Objet_Dessin& objet = Objet(*this, platform::At(Liste_Selected, position));
        if (!objet.IsGrouped) {
            Retire_Selection(position);
            return;
        }
        const std::int64_t groupe = Groupe(objet);
        // Downwards: a removal moves only entries already examined.
        for (std::int64_t n = NbSelected; n >= 1; --n)
            if (Groupe(Objet(*this, platform::At(Liste_Selected, n))) == groupe)
                Retire_Selection(n);
    } catch (const std::exception&) {
        Rapporte("WDessin:Deselectionne_Objet");
    }
}

void WDessin::Deselect_All()
{
    try {
        if (NbSelected <= 0)
            return;
        for (std::int64_t k = NbSelected; k >= 1; --k)
            Objet(*this, platform::At(Liste_Selected, k)).Selected = false;
        NbSelected = 0;
        Liste_Selected.resize(1);
        Echelle = platform::Deref(platform::At(Tab_Layers, Actif_Layer).get()).Scale;
    } catch (const std::exception&) {
        Rapporte("WDessin:Deselect_All");
    }
}

void WDessin::Calcul_RectSelect()
{
    try {
        // Seeded from the first member, so that a selection lying at negative
        // coordinates (or beyond any fixed bound) gets its own box.
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
        for (std::int64_t i = 1; i <= NbSelected; ++i) {
            const Objet_Dessin& o = Objet(*this, platform::At(Liste_Selected, i));
            if (i == 1) {
                minX = o.Min_x, minY = o.Min_y, maxX = o.Max_x, maxY = o.Max_y;
                continue;
            }
            minX = std::min(minX, o.Min_x);
            minY = std::min(minY, o.Min_y);
            maxX = std::max(maxX, o.Max_x);
            maxY = std::max(maxY, o.Max_y);
        }
        Objet_Dessin& rect = Objet(*this, 0);
        platform::At(rect.LPoints, 0) = Point{minX, minY};
        platform::At(rect.LPoints, 1) = Point{maxX, maxY};
    } catch (const std::exception&) {
        Rapporte("WDessin:Calcul_RectSelect");
    }
}

void WDessin::Liste_Selection_Des_Drapeaux()
{
    Liste_Selected.resize(1);
    for (std::int64_t i = 1; i <= Dim_Liste; ++i)
        if (Objet(*this, i).Selected)
            Liste_Selected.push_back(i);
    NbSelected = static_cast<std::int64_t>(Liste_Selected.size()) - 1;
}

void WDessin::Retire_Groupes_Partiels()
{
    std::set<std::int64_t> complets;
    for (std::int64_t k = NbSelected; k >= 1; --k) {
        const Objet_Dessin& objet = Objet(*this, platform::At(Liste_Selected, k));
        if (!objet.IsGrouped)
            continue;
        const std::int64_t groupe = Groupe(objet);
        if (complets.count(groupe))
            continue;
        bool partiel = false;
        for (std::int64_t i = 1; i <= Dim_Liste && !partiel; ++i) {
            const Objet_Dessin& membre = Objet(*this, i);
            partiel = membre.IsGrouped && Groupe(membre) == groupe && !membre.Selected;
        }
        if (partiel)
            Retire_Selection(k);
        else
            complets.insert(groupe);
    }
}

namespace {

const Layer& Calque(const WDessin& doc, const Objet_Dessin& objet)
{
    return platform::Deref(platform::At(doc.Tab_Layers, objet.Num_Layer).get());
}

} // namespace

void WDessin::Select_In_Rect(std::int64_t n)
{
    try {
        const Objet_Dessin& box = Objet(*this, n);
        for (std::int64_t i = 1; i <= Dim_Liste; ++i) {
            Objet_Dessin& objet = Objet(*this, i);
            const Layer& calque = Calque(*this, objet);
            const bool admis = calque.Fl_Actif || (calque.Fl_Visible && Fl_SelectWALayers);
            if (admis && Geometrie::Objet_In_Rect(&objet, &box))
                objet.Selected = !objet.Selected;
        }
        Liste_Selection_Des_Drapeaux();
        Retire_Groupes_Partiels();
    } catch (const std::exception&) {
        Rapporte("WDessin:Select_In_Rect");
    }
}

void WDessin::Select_In_Polygon()
{
    try {
        // Without a lasso the last object is a drawing object or the
        // selection rectangle, neither of which may go.
        if (Dim_Liste < 1 || Objet(*this, Dim_Liste).Type_Objet() != "O_Polygon")
            return;
        const std::int64_t dernier = Dim_Liste - 1;
        const Objet_Dessin& lasso = Objet(*this, Dim_Liste);
        Objet_Dessin& rectangle = Objet(*this, 0);
        platform::At(rectangle.LPoints, 0) = Point{lasso.Min_x, lasso.Min_y};
        platform::At(rectangle.LPoints, 1) = Point{lasso.Max_x, lasso.Max_y};
        rectangle.Min_Max();
        for (std::int64_t i = 1; i <= dernier; ++i) {
            Objet_Dessin& objet = Objet(*this, i);
            const Layer& calque = Calque(*this, objet);
            const bool admis = calque.Fl_Actif || (calque.Fl_Visible && Fl_AttirWALayers);
            // The box first: the polygon test builds the lasso's edge table
            // at every call.
            if (admis && Geometrie::Objet_In_Rect(&objet, &rectangle) && Geometrie::Objet_In_Polygon(&objet, &lasso))
                objet.Selected = !objet.Selected;
        }
        // The lasso is neither grouped nor a candidate: it can go before the
        // list is rebuilt, which then never sees it.
        Liste_Objet.pop_back();
        Dim_Liste = Dim_Liste - 1;
        Liste_Selection_Des_Drapeaux();
        Retire_Groupes_Partiels();
    } catch (const std::exception&) {
        Rapporte("WDessin:Select_In_Polygon");
    }
}

void WDessin::Select_All()
{
    try {
        for (std::int64_t i = 1; i <= Dim_Liste; ++i) {
            Objet_Dessin& objet = Objet(*this, i);
            const Layer& calque = Calque(*this, objet);
            // An object selected earlier on a layer closed to selection is
            // deselected, so that the list and the flags still agree.
            objet.Selected = calque.Fl_Visible && (Fl_SelectWALayers || calque.Fl_Actif);
        }
        Liste_Selection_Des_Drapeaux();
    } catch (const std::exception&) {
        Rapporte("WDessin:Select_All");
    }
}
