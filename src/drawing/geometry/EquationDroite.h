#pragma once
// The equation of one edge line of the polygon or spline under a containment
// test: y = ad x + bd, or, for a vertical edge, x = ad.

class EquationDroite {
public:
    // The slope, or the x of a vertical line.
    double ad = 0;
    // The intercept; 0 for a vertical line.
    double bd = 0;
    // True when the line is not vertical.
    bool dd = false;
};
