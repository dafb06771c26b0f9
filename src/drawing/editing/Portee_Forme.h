#pragma once
// Where a closed shape can act, for the fills: its stored box, every point
// it is drawn or tested by, a sector's whole circle (its stored box follows
// the arc drawn), grown by the cutters' distance tol and the rounding of
// positions. A point test or a cutter of the shape answers alike for every
// point and segment beyond it: a point is outside, a segment kept whole
// when the shape's inside is erased. A coordinate that is no finite number
// makes it reach everywhere (a box of NaN sides).
#include "drawing/base/Boite.h"

class Objet_Dessin;

Geometrie::Boite Portee_Forme(const Objet_Dessin& forme, double tol);
