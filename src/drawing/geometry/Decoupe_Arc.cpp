/*
 * Works out an arc's chord step and its count of whole chords, with the count capped at
 * kMaxCordes.
 */
#include "drawing/geometry/Decoupe_Arc.h"

#include <cmath>

namespace Geometrie {

Decoupe_Arc Decoupe(double ouverture, double pas)
{
    double n = std::abs(ouverture / pas);
    // Negated so that a count that is not a number (zero opening over zero step) also takes the
    // cap, as an infinite one does.
    if (!(n <= kMaxCordes)) {
        pas = ouverture / kMaxCordes;
        n = kMaxCordes;
    }
    const double cordes = std::trunc(n);
    return {pas, cordes, n - cordes > 0};
}

} // namespace Geometrie
