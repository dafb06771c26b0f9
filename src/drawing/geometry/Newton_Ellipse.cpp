/*
 * Runs Newton's method on the two-equation system whose functions and partial derivatives Systeme
 * holds, starting from the guess in solx, soly. Each step solves the 2x2 linear system of
 * derivatives by elimination and moves the guess by the result. The loop ends on any of three
 * things: a step under eps on both axes, a zero or NaN pivot (prevx, prevy restored), or more than
 * 100 steps (beep, then restore).
 */
#include "drawing/geometry/Newton_Ellipse.h"

#include "platform/Desktop.h"

#include <cmath>

namespace Newton_Ellipse {

long Resoudre(const Systeme& s, double& solx, double& soly, double prevx, double prevy, double eps)
{
    long n = 0;
    for (;;) {
        const double sx = solx;
        const double sy = soly;
        const double d1x = s.df1x(sx, sy);
        const double d1y = s.df1y(sx, sy);
        const double d2x = s.df2x(sx, sy);
        const double d2y = s.df2y(sx, sy);
        const double f1 = s.fonction1(sx, sy);
        const double f2 = s.fonction2(sx, sy);

        // Elimination with df1x as the pivot, rows never exchanged.
        const double d = d2y - d1y * d2x / d1x;
        if (d == 0 || std::isnan(d)) {
            solx = prevx;
            soly = prevy;
            break;
        }
        const double dy = (-f2 + d2x * f1 / d1x) / d;
        // d1x is tested only after d and dy have used it; a zero or NaN d1x still ends the loop
        // before solx or soly change.
        if (d1x == 0 || std::isnan(d1x)) {
            solx = prevx;
            soly = prevy;
            break;
        }
        const double dx = (-f1 - d1y * dy) / d1x;
        solx = solx + dx;
        soly = soly + dy;
        n = n + 1;
        // Convergence is judged on the size of the step, not on how small f1 and f2 are.
        if (std::abs(solx - sx) <= eps && std::abs(soly - sy) <= eps)
            break;
        if (n > 100)
            break;
    }
    // Out of steps: even a last step that met eps is not trusted.
    if (n > 100) {
        platform::Beep();
        solx = prevx;
        soly = prevy;
    }
    return n;
}

} // namespace Newton_Ellipse
