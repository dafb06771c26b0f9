/*
 * Stores a figure's outline lines and flattens them into the corner list its drawing uses.
 */
#include "platform/FigureShape.h"

namespace platform {

void FigureShape::AddLine(float x1, float y1, float x2, float y2)
{
    lines_.push_back({x1, y1, x2, y2});
}

std::vector<double> FigureShape::Corners() const
{
    std::vector<double> xy;
    // Lines (0,0)-(10,0) and (10,0)-(10,10) give 0,0, 10,0, 10,10: the first end repeats the next
    // start and is skipped, while the last end differs from the first start and is kept.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        xy.push_back(l.x1);
        xy.push_back(l.y1);
        const Line& next = lines_[(i + 1) % lines_.size()];
        if (next.x1 != l.x2 || next.y1 != l.y2) {
            xy.push_back(l.x2);
            xy.push_back(l.y2);
        }
    }
    return xy;
}

} // namespace platform
