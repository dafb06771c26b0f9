// Deep copy of drawing objects.
#include "drawing/document/WDessin.h"

#include "drawing/document/DrawingCrash.h"
#include "drawing/document/TFleche.h"
#include "drawing/document/TPointille.h"
#include "drawing/objects/Objet_Arc.h"
#include "drawing/objects/Objet_Line.h"
#include "drawing/objects/Objet_Oval.h"
#include "drawing/objects/Objet_Picture.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_RRect.h"
#include "drawing/objects/Objet_Rect.h"
#include "drawing/objects/Objet_Spline.h"
#include "drawing/objects/Objet_String.h"
#include "drawing/objects/Objet_Texture.h"
#include "platform/RuntimeErrors.h"

#include <exception>
#include <memory>
#include <type_traits>

namespace {

// A copy of source when it is a T, else none. The copy shares nothing with
// its source but a picture's image: points and curve lists are values, and
// the dash pattern and arrow style are made anew.
template <class T>
std::shared_ptr<Objet_Dessin> Copie(const Objet_Dessin& source)
{
    const auto* typed = dynamic_cast<const T*>(&source);
    if (!typed)
        return nullptr;
    auto copie = std::make_shared<T>(*typed);
    if constexpr (requires { copie->SPointille; }) {
        // A pattern kept from an earlier dashed state is not carried.
        copie->SPointille = typed->IsPointille && typed->SPointille
                                ? std::make_shared<TPointille>(*typed->SPointille)
                                : nullptr;
    }
    if constexpr (requires { copie->Fleche; }) {
        if (typed->Fleche)
            copie->Fleche = std::make_shared<TFleche>(*typed->Fleche);
    }
    if constexpr (requires { copie->LocalPoints; }) {
        // Computed anew from the copied control points by Min_Max.
        copie->LocalPoints.clear();
    }
    if constexpr (std::is_same_v<T, Objet_Arc>) {
        // An arc's option belongs to the source alone (a text's is copied).
        copie->Option1 = 0;
    }
    return copie;
}

std::shared_ptr<Objet_Dessin> Copie_Classe(const Objet_Dessin& source)
{
    for (auto copie : {Copie<Objet_Line>, Copie<Objet_Rect>, Copie<Objet_RRect>, Copie<Objet_Oval>,
                       Copie<Objet_String>, Copie<Objet_Polygon>, Copie<Objet_Spline>, Copie<Objet_Picture>,
                       Copie<Objet_Arc>, Copie<Objet_Texture>})
        if (auto objet = copie(source))
            return objet;
    throw platform::RuntimeException("no copy rule for this kind of object");
}

} // namespace

void WDessin::Clone_Objet(std::int64_t index, bool)
{
    try {
        const Objet_Dessin& source = platform::Deref(platform::At(Liste_Objet, index).get());
        auto copie = Copie_Classe(source);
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
