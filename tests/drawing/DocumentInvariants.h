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
// - every object's box contains its points (for the classes whose points
//   are coordinates).
#include "drawing/document/Layer.h"
#include "drawing/document/Objet_Dessin.h"
#include "drawing/document/WDessin.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace DocumentInvariants {

// Whether an object's LPoints are drawing coordinates its box must contain.
// An arc keeps its radius and angles there: exclude its class here once it
// exists.
inline bool PointsAreCoordinates(const Objet_Dessin&)
{
    return true;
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

    for (std::int64_t i = 0; i < count; ++i) {
        const auto& objet = doc.Liste_Objet[static_cast<size_t>(i)];
        if (!objet)
            continue;
        if (objet->Selected && !listed.count(i))
            faults << "object " << i << " has its Selected flag set but is not in the selection list\n";
        if (objet->Num_Layer < 0 || objet->Num_Layer >= static_cast<std::int64_t>(doc.Tab_Layers.size()) ||
            !doc.Tab_Layers[static_cast<size_t>(objet->Num_Layer)])
            faults << "object " << i << " is on layer " << objet->Num_Layer << ", which does not exist\n";
        if (!PointsAreCoordinates(*objet))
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

} // namespace DocumentInvariants
