#pragma once
// A stored bounding box, as an object's Min_Max last left it: in points, y
// growing downwards.

namespace Geometrie {

struct Boite {
    double Min_x = 0;
    double Min_y = 0;
    double Max_x = 0;
    double Max_y = 0;
};

} // namespace Geometrie
