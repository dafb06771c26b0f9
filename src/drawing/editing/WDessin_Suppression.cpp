// Deleting objects of a drawing document.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>
#include <utility>

void WDessin::Delete_Objet(std::int64_t index)
{
    Delete_Objets({index});
}

void WDessin::Delete_Objets(std::vector<std::int64_t> indices)
{
    try {
        if (indices.empty())
            return;
        std::sort(indices.begin(), indices.end());
        // The selection rectangle is no drawing object.
        if (indices.front() < 1)
            throw platform::OutOfBoundsException("index " + std::to_string(indices.front()) +
                                                 " names no drawing object");
        const auto deux = std::adjacent_find(indices.begin(), indices.end());
        if (deux != indices.end())
            throw platform::OutOfBoundsException("index " + std::to_string(*deux) + " is given twice");
        // Removed one by one from the highest index down, only the first
        // removal meets the selection count the caller left: it either
        // empties the selection for good or rebuilds the list from the flags,
        // and from then on each removal leaves the list the flags give. The
        // list is rebuilt from the flags and sized by them: an object flagged
        // without being listed (a marked piece of a trim) can never write
        // past it.
        const bool selected = platform::Deref(platform::At(Liste_Objet, indices.back()).get()).Selected;
        const bool encore = NbSelected - (selected ? 1 : 0) > 0;

        // One stable compaction: each kept object moves down once.
        auto ecrit = Liste_Objet.begin() + indices.front();
        std::size_t suivante = 0;
        for (auto lu = ecrit; lu != Liste_Objet.end(); ++lu) {
            const std::int64_t index = lu - Liste_Objet.begin();
            if (suivante < indices.size() && indices[suivante] == index) {
                ++suivante;
                continue;
            }
            *ecrit++ = std::move(*lu);
        }
        Liste_Objet.erase(ecrit, Liste_Objet.end());
        Dim_Liste = Dim_Liste - static_cast<std::int64_t>(indices.size());

        if (encore) {
            Liste_Selection_Des_Drapeaux();
        } else {
            NbSelected = 0;
            Liste_Selected.resize(1);
        }
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:Delete_Objet");
    }
}
