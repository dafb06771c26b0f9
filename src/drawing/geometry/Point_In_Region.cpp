/*
 * Tests whether a point lies in the ellipse inscribed in a box, by the normalised equation about
 * its centre.
 */
#include "drawing/geometry/Point_In_Region.h"

#include "drawing/geometry/Croisements_Ligne.h"

namespace Geometrie {

bool Point_In_Oval(double x, double y, const Boite& b)
{
    // Rejected first, as semi-axes of zero would be divisors below.
    if (Ellipse_Plate(b))
        return false;
    const double a = (b.Max_x - b.Min_x) / 2;
    const double h = (b.Max_y - b.Min_y) / 2;
    const double dx = x - (b.Min_x + b.Max_x) / 2;
    const double dy = y - (b.Min_y + b.Max_y) / 2;
    return dx * dx / a / a + dy * dy / h / h <= 1;
}

} // namespace Geometrie
