#include "drawing/geometry/Perp_Oval.h"

#include "drawing/geometry/Newton_Ellipse.h"

// Every division by a^2 or b^2 is made as two divisions by a or by b, and
// the squares that multiply are a * a and b * b: the rounding of each step is
// fixed by the formula as written, so an answer repeats to the last digit.

namespace Perp_Oval {

double fonction1(double x, double y)
{
    return a * a * x1 * y - b * b * y1 * x - cc * x * y;
}

double fonction2(double x, double y)
{
    return x * x / a / a + y * y / b / b - 1;
}

double df1x(double /*x*/, double y)
{
    return -(b * b * y1 + cc * y);
}

double df1y(double x, double /*y*/)
{
    return a * a * x1 - cc * x;
}

double df2x(double x, double /*y*/)
{
    return 2 * x / a / a;
}

double df2y(double /*x*/, double y)
{
    return 2 * y / b / b;
}

void PO_Resolution(double px, double py, double x0, double y0, double eps)
{
    x1 = px - xc;
    y1 = py - yc;
    const double prevx = PO_solx - xc;
    const double prevy = PO_soly - yc;
    PO_solx = x0 - xc;
    PO_soly = y0 - yc;
    PO_Nb_Pas = Newton_Ellipse::Resoudre({fonction1, fonction2, df1x, df1y, df2x, df2y}, PO_solx, PO_soly,
                                         prevx, prevy, eps);
    PO_solx = PO_solx + xc;
    PO_soly = PO_soly + yc;
}

} // namespace Perp_Oval
