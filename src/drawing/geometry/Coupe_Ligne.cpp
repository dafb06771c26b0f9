/*
 * Finds the rounding slack of a segment from the four coordinates of its two ends.
 */
#include "drawing/geometry/Coupe_Ligne.h"

#include "drawing/geometry/Tolerances.h"

namespace Geometrie {

double Jeu_Coupe(const Point& p0, const Point& p1)
{
    return Tolerance::Jeu({p0.x, p0.y, p1.x, p1.y});
}

} // namespace Geometrie
