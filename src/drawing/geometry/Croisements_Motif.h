#pragma once
// Upper bounds of what the copies of a texture motif meet, the motif tiled
// every sx across and sy down from any origin: counted from the sizes of
// the shapes, before any copy is placed. A copy of a segment meets a region
// only when its place lies in the region grown by the segment; the places
// are a grid of sx by sy cells, so at most the grown region's area, grown
// again by one cell, over the cell's.
#include "drawing/base/Boite.h"
#include "drawing/base/TLine.h"

#include <vector>

namespace Geometrie {

// The copies of the motif's segments that meet the box.
double Rencontres_Boite(const Boite& boite, const std::vector<TLine>& motif, double sx, double sy);

// The crossings of the copies of the motif's segments with the edges of the
// outline through points (closed back to its first point): what cutting
// them at the outline can add to their pieces.
double Croisements_Motif(const std::vector<Point>& points, const std::vector<TLine>& motif, double sx, double sy);

} // namespace Geometrie
