/*
 * Draws a straight line as a widget sized to just cover it. SetPoints and SetLineWidth work out
 * that widget's bounds from the two points and the pen width. Painting reads the points, colour
 * and width back from the LineShape, so every change takes effect at the next repaint.
 */
#include "platform/LineShape.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

class LineWidget : public QWidget {
public:
    LineWidget(const LineShape& owner, QWidget* parent)
        : QWidget(parent)
        , owner_(owner)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const Color c = owner_.LineColor();
        QPen pen(QColor(c.red, c.green, c.blue));
        pen.setWidth(owner_.LineWidth());
        p.setPen(pen);
        // The points are in window coordinates; subtracting the widget's own position moves them
        // into the widget's coordinates.
        p.drawLine(owner_.X1() - x(), owner_.Y1() - y(), owner_.X2() - x(), owner_.Y2() - y());
    }

private:
    const LineShape& owner_;
};

} // namespace

LineShape::LineShape(Window& window, const std::string& name)
    : Control(window, name)
{
    attach(new LineWidget(*this, parentWidget()));
}

void LineShape::SetPoints(int x1, int y1, int x2, int y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // The pen is centred on the line: half of a thick line lies before the
    // smaller coordinate and would be clipped without the margin.
    const int pad = std::max(1, width_);
    const int before = pad / 2;
    SetBounds(std::min(x1, x2) - before, std::min(y1, y2) - before, std::abs(x2 - x1) + pad,
              std::abs(y2 - y1) + pad);
}

void LineShape::SetColor(Color c)
{
    color_ = c;
    widget()->update();
}

void LineShape::SetLineWidth(int width)
{
    width_ = width;
    // The margin depends on the width, so the bounds are worked out again from the stored points.
    SetPoints(x1_, y1_, x2_, y2_);
}

} // namespace platform
