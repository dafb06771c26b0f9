/*
 * Draws a RectangleShape control through a private Qt widget that reads the shape's colours, fill
 * flag and border width at each paint. The setters store the new value and ask the widget to
 * repaint, so the next paint shows it.
 */
#include "platform/RectangleShape.h"

#include <QPainter>
#include <QWidget>

namespace platform {

namespace {

class RectangleWidget : public QWidget {
public:
    RectangleWidget(const RectangleShape& owner, QWidget* parent)
        : QWidget(parent)
        , owner_(owner)
    {
        // Mouse events pass through this widget to whatever lies beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const Color b = owner_.BorderColor();
        const Color f = owner_.FillColor();
        // The fill is painted first so the border is drawn over its edge.
        if (owner_.Filled())
            p.fillRect(rect(), QColor(f.red, f.green, f.blue));
        if (owner_.BorderWidth() > 0) {
            QPen pen(QColor(b.red, b.green, b.blue));
            pen.setWidth(owner_.BorderWidth());
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            // Qt centres the stroke on the rectangle's edge. Insetting by half the width (width 3
            // gives 1, by integer division) keeps the border inside the widget, and the extra -1
            // on the far sides allows for the rectangle's last row and column of pixels.
            const int inset = owner_.BorderWidth() / 2;
            p.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
        }
    }

private:
    const RectangleShape& owner_;
};

} // namespace

RectangleShape::RectangleShape(Window& window, const std::string& name)
    : Control(window, name)
{
    attach(new RectangleWidget(*this, parentWidget()));
}

void RectangleShape::SetBorderColor(Color c)
{
    border_ = c;
    // The next paintEvent shows the new colour.
    widget()->update();
}

void RectangleShape::SetFillColor(Color c)
{
    fill_ = c;
    widget()->update();
}

void RectangleShape::SetFilled(bool on)
{
    filled_ = on;
    widget()->update();
}

void RectangleShape::SetBorderWidth(int width)
{
    borderWidth_ = width;
    widget()->update();
}

} // namespace platform
