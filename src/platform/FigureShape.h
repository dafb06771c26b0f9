#pragma once
// A vector figure: one closed outline made of the lines added to it, in
// single precision, filled in its fill colour and bordered one device unit
// wide in its border colour. A context draws it with Graphics::DrawShape.
#include "platform/Color.h"

#include <vector>

namespace platform {

class FigureShape {
public:
    struct Line {
        float x1, y1, x2, y2;
    };

    // The outline runs from each line's start to its end, on to the next
    // line's start, and back to the first.
    void AddLine(float x1, float y1, float x2, float y2);
    const std::vector<Line>& Lines() const { return lines_; }
    // The outline's corners as a flat x, y list: every line's start and,
    // where the next line does not start there, its end.
    std::vector<double> Corners() const;

    Color FillColor;
    Color BorderColor;

private:
    std::vector<Line> lines_;
};

} // namespace platform
