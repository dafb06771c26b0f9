#include "drawing/geometry/Perp_Oval.h"

#include "platform/Desktop.h"

#include <cmath>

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
    long n = 0;
    for (;;) {
        const double sx = PO_solx;
        const double sy = PO_soly;
        const double d1x = df1x(sx, sy);
        const double d1y = df1y(sx, sy);
        const double d2x = df2x(sx, sy);
        const double d2y = df2y(sx, sy);
        const double f1 = fonction1(sx, sy);
        const double f2 = fonction2(sx, sy);

        // Elimination with df1x as the pivot, rows never exchanged.
        const double d = d2y - d1y * d2x / d1x;
        if (d == 0 || std::isnan(d)) {
            PO_solx = prevx;
            PO_soly = prevy;
            break;
        }
        const double dy = (-f2 + d2x * f1 / d1x) / d;
        if (d1x == 0 || std::isnan(d1x)) {
            PO_solx = prevx;
            PO_soly = prevy;
            break;
        }
        const double dx = (-f1 - d1y * dy) / d1x;
        PO_solx = PO_solx + dx;
        PO_soly = PO_soly + dy;
        n = n + 1;
        if (std::abs(PO_solx - sx) <= eps && std::abs(PO_soly - sy) <= eps)
            break;
        if (n > 100)
            break;
    }
    PO_Nb_Pas = n;
    // Out of steps: even a last step that met eps is not trusted.
    if (n > 100) {
        platform::Beep();
        PO_solx = prevx;
        PO_soly = prevy;
    }
    PO_solx = PO_solx + xc;
    PO_soly = PO_soly + yc;
}

} // namespace Perp_Oval
