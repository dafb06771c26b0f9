/*
 * Measures the distance from a point to a segment by projecting the point onto it and clamping to
 * the ends.
 */
#include "drawing/geometry/Point_Pres_Segment.h"

#include <algorithm>
#include <cmath>

namespace Geometrie {

double Distance_Point_Segment(double x, double y, double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double l2 = dx * dx + dy * dy;
    // Clamping t to [0, 1] measures from the nearer end beyond the segment; a zero length gives t
    // = 0, the distance to (x1, y1).
    const double t = l2 == 0 ? 0 : std::clamp(((x - x1) * dx + (y - y1) * dy) / l2, 0.0, 1.0);
    return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy));
}

bool Point_Pres_Segment(double x, double y, double x1, double y1, double x2, double y2, double tol)
{
    return Distance_Point_Segment(x, y, x1, y1, x2, y2) < tol;
}

} // namespace Geometrie
