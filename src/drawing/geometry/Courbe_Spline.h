#pragma once
// The curve of a spline object: the natural cubic spline through its control
// points (second derivative 0 at both ends), x and y each a function of the
// control point's index, so that consecutive control points are one unit of
// parameter apart whatever their distance. Flattened to 40 points a span,
// then thinned of every point that lies on the chord of its neighbours
// within 0.1 point.
#include "drawing/base/Point.h"

#include <vector>

namespace Geometrie {

// The second derivatives of the natural cubic spline through values at the
// indices 0 to n (unit spacing); 0 at both ends.
std::vector<double> Derivees_Secondes(const std::vector<double>& valeurs);

// Drops every point that lies within 0.1 of the chord from the point kept
// before it to the point after it (inside the chord's box), the chord
// reaching further each time one goes. The first, the last but one and the
// last point always stay.
void Eclaircit(std::vector<Point>& points);

// The flattened, thinned curve through the control points, drawing units.
// It starts at the first control point and ends at the last; one control
// point gives that point alone, none gives no point.
std::vector<Point> Courbe_Spline(const std::vector<Point>& controles);

} // namespace Geometrie
