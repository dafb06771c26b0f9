#pragma once
// A polyline through its vertices LPoints, closed when its last vertex equals
// its first.
#include "drawing/objects/Objet_BasePolygon.h"

class Objet_Polygon : public Objet_BasePolygon {
protected:
    void Event_DoMin_Max() override;
};
