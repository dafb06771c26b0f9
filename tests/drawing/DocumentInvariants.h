#pragma once
// What must hold of a drawing document after any operation that ends in a
// consistent state. Editing tests end with
//     EXPECT_TRUE(DocumentInvariants::Check(*doc));
// which lists every broken rule at once:
// - the object list runs from 0 to Dim_Liste, with no missing object;
// - the selection list holds its placeholder 0, then NbSelected indices of
//   drawing objects (1 to Dim_Liste), each once, and exactly the objects
//   whose Selected flag is set are listed;
// - every object's layer exists;
// - every drawing object's box contains its points (for the classes whose
//   points are coordinates);
// - the selection rectangle (object 0) has its two corners, and every
//   grouped object its group number.
// Two further checks hold only after some operations: GroupsWhole (no group
// partly selected, after a selection with the group rule) and
// RectSelectSpansSelection (object 0 spans the selected boxes, after
// Calcul_RectSelect).
#include "drawing/document/Layer.h"
#include "drawing/document/WDessin.h"
#include "drawing/objects/Objet_Arc.h"
#include "drawing/objects/Objet_Dessin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace DocumentInvariants {

// Whether an object's LPoints are drawing coordinates its box must contain:
// an arc keeps its radius and angles there, and its box is that of the drawn
// part, which need not hold the centre.
inline bool PointsAreCoordinates(const Objet_Dessin& objet)
{
    return dynamic_cast<const Objet_Arc*>(&objet) == nullptr;
}

inline ::testing::AssertionResult Check(const WDessin& doc)
{
    std::ostringstream faults;
    const auto count = static_cast<std::int64_t>(doc.Liste_Objet.size());
    if (doc.Dim_Liste != count - 1)
        faults << "Dim_Liste " << doc.Dim_Liste << " but " << count << " objects in the list\n";
    for (std::int64_t i = 0; i < count; ++i)
        if (!doc.Liste_Objet[static_cast<size_t>(i)])
            faults << "no object at index " << i << "\n";

    if (doc.Liste_Selected.empty() || doc.Liste_Selected[0] != 0)
        faults << "the selection list lost its placeholder 0\n";
    if (static_cast<std::int64_t>(doc.Liste_Selected.size()) != doc.NbSelected + 1)
        faults << "NbSelected " << doc.NbSelected << " but " << doc.Liste_Selected.size()
               << " entries in the selection list\n";
    std::set<std::int64_t> listed;
    for (size_t k = 1; k < doc.Liste_Selected.size(); ++k) {
        const std::int64_t index = doc.Liste_Selected[k];
        if (index < 1 || index >= count) {
            faults << "selection entry " << k << " names index " << index << ", not a drawing object\n";
            continue;
        }
        if (!listed.insert(index).second)
            faults << "object " << index << " is listed twice in the selection\n";
        const auto& objet = doc.Liste_Objet[static_cast<size_t>(index)];
        if (objet && !objet->Selected)
            faults << "object " << index << " is listed as selected but its flag is clear\n";
    }

    if (count > 0 && doc.Liste_Objet[0] && doc.Liste_Objet[0]->LPoints.size() != 2)
        faults << "the selection rectangle has " << doc.Liste_Objet[0]->LPoints.size() << " corners\n";
    for (std::int64_t i = 0; i < count; ++i) {
        const auto& objet = doc.Liste_Objet[static_cast<size_t>(i)];
        if (!objet)
            continue;
        if (objet->IsGrouped && objet->Num_Group.empty())
            faults << "object " << i << " is grouped without a group number\n";
        if (objet->Selected && !listed.count(i))
            faults << "object " << i << " has its Selected flag set but is not in the selection list\n";
        if (objet->Num_Layer < 0 || objet->Num_Layer >= static_cast<std::int64_t>(doc.Tab_Layers.size()) ||
            !doc.Tab_Layers[static_cast<size_t>(objet->Num_Layer)])
            faults << "object " << i << " is on layer " << objet->Num_Layer << ", which does not exist\n";
        // The selection rectangle's box is not kept with its corners.
        if (i == 0 || !PointsAreCoordinates(*objet))
            continue;
        for (size_t p = 0; p < objet->LPoints.size(); ++p) {
            const Point& pt = objet->LPoints[p];
            if (pt.x < objet->Min_x || pt.x > objet->Max_x || pt.y < objet->Min_y || pt.y > objet->Max_y)
                faults << "object " << i << ": point " << p << " (" << pt.x << ", " << pt.y
                       << ") lies outside its box (" << objet->Min_x << ", " << objet->Min_y << ")-("
                       << objet->Max_x << ", " << objet->Max_y << ")\n";
        }
    }

    const std::string text = faults.str();
    if (text.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text;
}

inline ::testing::AssertionResult Report(const std::ostringstream& faults)
{
    const std::string text = faults.str();
    if (text.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text;
}

// No group has a selected and an unselected grouped member.
inline ::testing::AssertionResult GroupsWhole(const WDessin& doc)
{
    std::ostringstream faults;
    std::map<std::int64_t, std::set<bool>> states;
    for (const auto& objet : doc.Liste_Objet)
        if (objet && objet->IsGrouped && !objet->Num_Group.empty())
            states[objet->Num_Group[0]].insert(objet->Selected);
    for (const auto& [group, seen] : states)
        if (seen.size() > 1)
            faults << "group " << group << " is partly selected\n";
    return Report(faults);
}

// Object 0's corners are the smallest and greatest of the selected boxes.
inline ::testing::AssertionResult RectSelectSpansSelection(const WDessin& doc)
{
    std::ostringstream faults;
    if (doc.Liste_Objet.empty() || !doc.Liste_Objet[0] || doc.Liste_Objet[0]->LPoints.size() < 2)
        return ::testing::AssertionFailure() << "no selection rectangle";
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (size_t k = 1; k < doc.Liste_Selected.size(); ++k) {
        const auto& o = *doc.Liste_Objet.at(static_cast<size_t>(doc.Liste_Selected[k]));
        minX = k == 1 ? o.Min_x : std::min(minX, o.Min_x);
        minY = k == 1 ? o.Min_y : std::min(minY, o.Min_y);
        maxX = k == 1 ? o.Max_x : std::max(maxX, o.Max_x);
        maxY = k == 1 ? o.Max_y : std::max(maxY, o.Max_y);
    }
    const Point& a = doc.Liste_Objet[0]->LPoints[0];
    const Point& b = doc.Liste_Objet[0]->LPoints[1];
    if (a.x != minX || a.y != minY || b.x != maxX || b.y != maxY)
        faults << "selection rectangle (" << a.x << ", " << a.y << ")-(" << b.x << ", " << b.y
               << ") but the selection spans (" << minX << ", " << minY << ")-(" << maxX << ", " << maxY << ")\n";
    return Report(faults);
}

} // namespace DocumentInvariants
