#include "drawing/geometry/Tang_Oval.h"

#include "platform/Desktop.h"

#include <cmath>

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
    long n = 0;
    for (;;) {
        const double sx = TO_solx;
        const double sy = TO_soly;
        const double d1x = df1x(sx, sy);
        const double d1y = df1y(sx, sy);
        const double d2x = df2x(sx, sy);
        const double d2y = df2y(sx, sy);
        const double f1 = fonction1(sx, sy);
        const double f2 = fonction2(sx, sy);

        // Elimination with df1x as the pivot, rows never exchanged.
        const double d = d2y - d1y * d2x / d1x;
        if (d == 0 || std::isnan(d)) {
            TO_solx = prevx;
            TO_soly = prevy;
            break;
        }
        const double dy = (-f2 + d2x * f1 / d1x) / d;
        if (d1x == 0 || std::isnan(d1x)) {
            TO_solx = prevx;
            TO_soly = prevy;
            break;
        }
        const double dx = (-f1 - d1y * dy) / d1x;
        TO_solx = TO_solx + dx;
        TO_soly = TO_soly + dy;
        n = n + 1;
        if (std::abs(TO_solx - sx) <= eps && std::abs(TO_soly - sy) <= eps)
            break;
        if (n > 100)
            break;
    }
    TO_Nb_Pas = n;
    // Out of steps: even a last step that met eps is not trusted.
    if (n > 100) {
        platform::Beep();
        TO_solx = prevx;
        TO_soly = prevy;
    }
    TO_solx = TO_solx + xc;
    TO_soly = TO_soly + yc;
}

} // namespace Tang_Oval
