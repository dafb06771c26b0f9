/*
 * Stores an arrow's type, length and angle, and writes them as one tab-separated row; the defaults
 * give "11\t3\t45".
 */
#include "drawing/base/TFleche.h"

#include "drawing/base/NumberText.h"

void TFleche::Affecte(std::int64_t type, std::int64_t longueur, double angle)
{
    Type = type;
    Longueur = longueur;
    Angle = angle;
}

std::string TFleche::Fichier_Texte() const
{
    return std::to_string(Type) + '\t' + std::to_string(Longueur) + '\t' + NumberText::FromDouble(Angle);
}
