#pragma once
// One segment of a texture motif. Its two ends are owned values, so a segment
// never lacks a point.
#include "drawing/base/Point.h"

class TLine {
public:
    virtual ~TLine() = default;

    virtual void Affecte(double x1, double y1, double x2, double y2);

    Point Pt1;
    Point Pt2;
};
