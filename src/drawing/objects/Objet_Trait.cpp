/*
 * Implements the stroke helpers of outlined objects: the device width from outline width and
 * scale, the line colour from WDModule1's palette, the start of a dashed outline through
 * Dessine_Pointille, and the split of a copied dash pattern. The template is instantiated here for
 * Objet_Dessin and Objet_4Poignees.
 */
#include "drawing/objects/Objet_Trait.h"

#include "drawing/base/TPointille.h"
#include "drawing/objects/Dessine_Pointille.h"
#include "drawing/objects/Objet_4Poignees.h"
#include "drawing/settings/WDModule1.h"
#include "platform/Graphics.h"
#include "platform/RuntimeErrors.h"

#include <memory>

template <class Base>
double Objet_Trait<Base>::Largeur(double ech) const
{
    const double w = Ep_Trait * ech;
    // For example, Ep_Trait 0.25 at ech 2 gives 0.5, which is raised to 1, while at ech 8 it gives
    // 2.
    return 1 > w ? 1 : w;
}

template <class Base>
platform::Color Objet_Trait<Base>::Couleur(std::int64_t n) const
{
    return platform::At(WDModule1::mColors, n);
}

template <class Base>
void Objet_Trait<Base>::Couleur_Trait(platform::Graphics& g) const
{
    g.SetForeColor(Couleur(CLine));
}

template <class Base>
bool Objet_Trait<Base>::Commence_Pointille(double ech, const char* sansMotif) const
{
    return Dessine_Pointille::Commence_Contour(IsPointille, SPointille.get(), ech, sansMotif);
}

template <class Base>
void Objet_Trait<Base>::Pointille_A_Soi()
{
    SPointille = IsPointille && SPointille ? std::make_shared<TPointille>(*SPointille) : nullptr;
}

template class Objet_Trait<Objet_Dessin>;
template class Objet_Trait<Objet_4Poignees>;
