#include "drawing/base/TPointille.h"

#include "drawing/base/NumberText.h"

void TPointille::Affecte(double dl1_, double de1_, double dl2_, double de2_)
{
    dl1 = dl1_;
    de1 = de1_;
    dl2 = dl2_;
    de2 = de2_;
}

std::string TPointille::Fichier_Texte() const
{
    using NumberText::FromDouble;
    return FromDouble(dl1) + '\t' + FromDouble(de1) + '\t' + FromDouble(dl2) + '\t' + FromDouble(de2);
}

bool TPointille::TropPetit(double echelle) const
{
    // Only the gaps count: a dash narrower than a pixel still shows as a
    // dot, a gap narrower than a pixel does not show at all.
    return echelle * de1 < 1 && echelle * de2 < 1;
}
