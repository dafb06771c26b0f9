// The selection of a drawing document.
#include "drawing/document/WDessin.h"

#include "drawing/document/DrawingCrash.h"
#include "drawing/document/Layer.h"
#include "drawing/document/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <exception>

// With nothing selected the method returns at once, and the scale is left as it stands.
void WDessin::Deselect_All()
{
    try {
        if (NbSelected <= 0)
            return;
        // Clears the flag of each object named at positions NbSelected down to 1 of the selection
        // list.
        for (std::int64_t k = NbSelected; k >= 1; --k) {
            const std::int64_t index = platform::At(Liste_Selected, k);
            platform::Deref(platform::At(Liste_Objet, index).get()).Selected = false;
        }
        NbSelected = 0;
        // One element is kept, so that positions still start at 1.
        Liste_Selected.resize(1);
        // The scale returns to that of the active layer.
        Echelle = platform::Deref(platform::At(Tab_Layers, Actif_Layer).get()).Scale;
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:Deselect_All");
    }
}
