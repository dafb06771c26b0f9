/*
 * Shows a Canvas through a private widget whose paint event wraps its painter in a PainterGraphics
 * and hands it to Canvas::Render, so the canvas is drawn through the Graphics interface.
 */
#include "platform/Canvas.h"

#include "platform/Graphics.h"
#include "platform/PainterGraphics.h"
#include "platform/Picture.h"

#include <QPainter>
#include <QWidget>

namespace platform {

namespace {

class CanvasWidget : public QWidget {
public:
    CanvasWidget(Canvas& owner, QWidget* parent)
        : QWidget(parent)
        , owner_(owner)
    {
        // The canvas never takes keyboard focus, by click or by Tab.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PainterGraphics g(painter, width(), height());
        owner_.Render(g);
    }

private:
    Canvas& owner_;
};

} // namespace

Canvas::Canvas(Window& window, const std::string& name)
    : Control(window, name)
{
    attach(new CanvasWidget(*this, parentWidget()));
}

void Canvas::SetBackdrop(std::shared_ptr<Picture> picture)
{
    backdrop_ = std::move(picture);
    Invalidate();
}

void Canvas::SetTransparent(bool on)
{
    widget()->setAttribute(Qt::WA_TranslucentBackground, on);
    widget()->setAutoFillBackground(!on);
}

void Canvas::Invalidate()
{
    widget()->update();
}

void Canvas::Render(Graphics& g)
{
    // The backdrop is drawn at its own size from the top-left corner, unscaled, and the paint
    // handler then draws over it.
    if (backdrop_)
        g.DrawPicture(*backdrop_, 0, 0, backdrop_->Width(), backdrop_->Height());
    if (Paint)
        Paint(g);
}

} // namespace platform
