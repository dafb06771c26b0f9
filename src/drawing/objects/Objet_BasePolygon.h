#pragma once
// The base of the objects made of a list of vertices, LPoints in order:
// polygon and spline. Never made itself.
#include "drawing/objects/Objet_Contour.h"

class Objet_BasePolygon : public Objet_Contour<Objet_Dessin> {
protected:
    Objet_BasePolygon() = default;
};
