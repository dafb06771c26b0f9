#include "drawing/objects/Objet_Line.h"

#include "drawing/document/TFleche.h"
#include "drawing/document/TPointille.h"

void Objet_Line::Event_DoMin_Max()
{
    Boite_Des_Points(LPoints);
}

void Objet_Line::Event_DoAISPointille(bool on, double dl1, double de1, double dl2, double de2)
{
    Change_Pointille(IsPointille, SPointille, on, dl1, de1, dl2, de2);
}

bool Objet_Line::Event_DoRIsPointille()
{
    return IsPointille;
}

std::shared_ptr<TPointille> Objet_Line::Event_DoRSPointille()
{
    return SPointille;
}
