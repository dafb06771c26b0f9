#include "drawing/geometry/Tang_Oval.h"

#include "drawing/geometry/Newton_Ellipse.h"

// Every division by a^2 or b^2 is made as two divisions by a or by b, and
// the squares that multiply are a * a and b * b: the rounding of each step is
// fixed by the formula as written, so an answer repeats to the last digit.

namespace Tang_Oval {

double fonction1(double x, double y)
{
    return x * x1 / a / a + y * y1 / b / b - 1;
}

double fonction2(double x, double y)
{
    return x * x / a / a + y * y / b / b - 1;
}

double df1x(double /*x*/, double /*y*/)
{
    return x1 / a / a;
}

double df1y(double /*x*/, double /*y*/)
{
    return y1 / b / b;
}

double df2x(double x, double /*y*/)
{
    return 2 * x / a / a;
}

double df2y(double /*x*/, double y)
{
    return 2 * y / b / b;
}

void TO_Resolution(double px, double py, double x0, double y0, double eps)
{
    x1 = px - xc;
    y1 = py - yc;
    const double prevx = TO_solx - xc;
    const double prevy = TO_soly - yc;
    TO_solx = x0 - xc;
    TO_soly = y0 - yc;
    TO_Nb_Pas = Newton_Ellipse::Resoudre({fonction1, fonction2, df1x, df1y, df2x, df2y}, TO_solx, TO_soly,
                                         prevx, prevy, eps);
    TO_solx = TO_solx + xc;
    TO_soly = TO_soly + yc;
}

} // namespace Tang_Oval
