#include "drawing/objects/Objet_4Poignees.h"

void Objet_4Poignees::Event_DoMin_Max()
{
    Ordonne_Coins();
}
