#include "drawing/objects/Objet_Oval.h"

#include "drawing/document/TPointille.h"

void Objet_Oval::Event_DoAISPointille(bool on, double dl1, double de1, double dl2, double de2)
{
    Change_Pointille(IsPointille, SPointille, on, dl1, de1, dl2, de2);
}

bool Objet_Oval::Event_DoRIsPointille()
{
    return IsPointille;
}

std::shared_ptr<TPointille> Objet_Oval::Event_DoRSPointille()
{
    return SPointille;
}
