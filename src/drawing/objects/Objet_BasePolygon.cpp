#include "drawing/objects/Objet_BasePolygon.h"

#include "drawing/document/TPointille.h"

void Objet_BasePolygon::Event_DoAISPointille(bool on, double dl1, double de1, double dl2, double de2)
{
    Change_Pointille(IsPointille, SPointille, on, dl1, de1, dl2, de2);
}

bool Objet_BasePolygon::Event_DoRIsPointille()
{
    return IsPointille;
}

std::shared_ptr<TPointille> Objet_BasePolygon::Event_DoRSPointille()
{
    return SPointille;
}
