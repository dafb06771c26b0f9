/*
 * Stores a segment's ends, the first pair as Pt1 and the second as Pt2.
 */
#include "drawing/base/TLine.h"

void TLine::Affecte(double x1, double y1, double x2, double y2)
{
    Pt1.x = x1;
    Pt1.y = y1;
    Pt2.x = x2;
    Pt2.y = y2;
}
