// Deleting objects of a drawing document.
#include "drawing/document/WDessin.h"

#include "drawing/document/DrawingCrash.h"
#include "drawing/document/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <exception>
#include <string>

void WDessin::Delete_Objet(std::int64_t index)
{
    try {
        // The selection rectangle is no drawing object.
        if (index < 1)
            throw platform::OutOfBoundsException("index " + std::to_string(index) + " names no drawing object");
        const bool selected = platform::Deref(platform::At(Liste_Objet, index).get()).Selected;
        const bool encore = NbSelected - (selected ? 1 : 0) > 0;
        Liste_Objet.erase(Liste_Objet.begin() + index);
        Dim_Liste = Dim_Liste - 1;
        if (encore && Dim_Liste > 0) {
            // The list is rebuilt from the flags and sized by them: an object
            // flagged without being listed (a marked piece of a trim) can
            // never write past it.
            Liste_Selection_Des_Drapeaux();
        } else {
            NbSelected = 0;
            Liste_Selected.resize(1);
        }
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:Delete_Objet");
    }
}
