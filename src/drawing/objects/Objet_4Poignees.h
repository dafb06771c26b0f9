#pragma once
// The base of the objects defined by two opposite corners of an axis-parallel
// box, LPoints[0] and LPoints[1]: rectangle, oval and picture. Its box puts
// the corners in order, point 0 top-left and point 1 bottom-right. Never
// made itself.
#include "drawing/document/Objet_Dessin.h"

class Objet_4Poignees : public Objet_Dessin {
protected:
    Objet_4Poignees() = default;

    void Event_DoMin_Max() override;
};
