// Deep copy of drawing objects.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <exception>

void WDessin::Clone_Objet(std::int64_t index, bool)
{
    try {
        const Objet_Dessin& source = platform::Deref(platform::At(Liste_Objet, index).get());
        auto copie = source.Clone();
        copie->Modif = false;
        copie->x_modif = -1;
        copie->y_modif = -1;
        copie->Num_Group = {source.IsGrouped ? platform::At(source.Num_Group, 0) : 0};
        // The copy stays out of the selection: listing it would lengthen
        // the walks over the selection that make copies, and a flag without
        // an entry would break the list's agreement with the flags. The
        // callers that want the copy selected select it.
        copie->Selected = false;
        copie->Min_Max();
        // The list grows only once the copy is whole, so a failure leaves
        // the count and the list agreeing.
        Liste_Objet.push_back(copie);
        Dim_Liste = Dim_Liste + 1;
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:Clone_Objet");
    }
}

Objet_Dessin* WDessin::Copie_Ajoutee(std::int64_t index)
{
    const std::int64_t avant = Dim_Liste;
    Clone_Objet(index, false);
    if (Dim_Liste != avant + 1)
        return nullptr;
    return platform::At(Liste_Objet, Dim_Liste).get();
}
