#pragma once
#include "platform/Control.h"

namespace platform {

// A straight line drawn on the window between two points given in window
// coordinates.
class LineShape : public Control {
public:
    LineShape(Window& window, const std::string& name);

    void SetPoints(int x1, int y1, int x2, int y2);
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void SetColor(Color c);
    Color LineColor() const { return color_; }
    void SetLineWidth(int width);
    int LineWidth() const { return width_; }

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color color_{};
    int width_ = 1;
};

} // namespace platform
