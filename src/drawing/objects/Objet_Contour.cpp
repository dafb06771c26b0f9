/*
 * Sets g's pen to the fill colour that Remplit needs, and builds the class over both its bases.
 */
#include "drawing/objects/Objet_Contour.h"

#include "drawing/objects/Objet_4Poignees.h"
#include "platform/Graphics.h"

template <class Base>
void Objet_Contour<Base>::Couleur_Fond(platform::Graphics& g) const
{
    g.SetForeColor(this->Couleur(CFond));
}

template class Objet_Contour<Objet_Dessin>;
template class Objet_Contour<Objet_4Poignees>;
