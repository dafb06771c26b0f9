#include "drawing/objects/Objet_Polygon.h"

void Objet_Polygon::Event_DoMin_Max()
{
    Boite_Des_Points(LPoints);
}
