#include "drawing/geometry/Coupe_Ligne.h"

#include <algorithm>
#include <cmath>

namespace Geometrie {

double Jeu_Coupe(const Point& p0, const Point& p1)
{
    return 1e-9 * std::max({1.0, std::abs(p0.x), std::abs(p0.y), std::abs(p1.x), std::abs(p1.y)});
}

} // namespace Geometrie
