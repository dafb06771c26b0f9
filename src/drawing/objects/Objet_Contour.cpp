#include "drawing/objects/Objet_Contour.h"

#include "drawing/objects/Objet_4Poignees.h"
#include "drawing/settings/WDModule1.h"
#include "platform/Graphics.h"
#include "platform/RuntimeErrors.h"

template <class Base>
void Objet_Contour<Base>::Couleur_Fond(platform::Graphics& g) const
{
    g.SetForeColor(platform::At(WDModule1::mColors, CFond));
}

template class Objet_Contour<Objet_Dessin>;
template class Objet_Contour<Objet_4Poignees>;
