#pragma once
// Picking a segment with the pointer: a pick lands beside the segment, never
// exactly on it, so the test is a distance, the same along the segment and
// round its ends, whatever its direction (a box test would refuse every pick
// off a horizontal or vertical segment).

namespace Geometrie {

// Distance from (x, y) to the segment (x1, y1)-(x2, y2); a segment of no
// length is its point.
double Distance_Point_Segment(double x, double y, double x1, double y1, double x2, double y2);

// The pick (x, y) lies nearer than tol to the segment.
bool Point_Pres_Segment(double x, double y, double x1, double y1, double x2, double y2, double tol);

} // namespace Geometrie
