#include "drawing/objects/Objet_RRect.h"

#include "drawing/document/TPointille.h"

void Objet_RRect::Event_DoMin_Max()
{
    Ordonne_Coins();
}

void Objet_RRect::Event_DoAISPointille(bool on, double dl1, double de1, double dl2, double de2)
{
    Change_Pointille(IsPointille, SPointille, on, dl1, de1, dl2, de2);
}

bool Objet_RRect::Event_DoRIsPointille()
{
    return IsPointille;
}

std::shared_ptr<TPointille> Objet_RRect::Event_DoRSPointille()
{
    return SPointille;
}
