// The kind tags of the drawing objects.
#include "drawing/document/WDessin.h"

#include "drawing/objects/Objet_Dessin.h"

std::string WDessin::Return_Type_Objet(const Objet_Dessin* objet)
{
    return objet ? std::string(objet->Type_Objet()) : std::string();
}
