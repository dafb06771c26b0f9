/*
 * Keeps a control's bounds, visibility and enabled state in fields and copies them onto its widget
 * at attach and on each change, so those set before attach still take effect; the font fields are
 * applied whole on each font change.
 */
#include "platform/Control.h"

#include "platform/ContainerControl.h"
#include "platform/Window.h"

#include <QWidget>

namespace platform {

Control::Control(Window& window, const std::string& name)
    : window_(window)
    , name_(name)
{
}

Control::~Control() = default; // the widget belongs to the window's widget tree

QWidget* Control::parentWidget() const
{
    return window_.contentWidget();
}

void Control::attach(QWidget* widget)
{
    widget_ = widget;
    widget_->setObjectName(QString::fromStdString(name_));
    applyGeometry();
    widget_->setVisible(visible_);
    widget_->setEnabled(enabled_);
}

void Control::SetBounds(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyGeometry();
}

void Control::SetParentGroup(ContainerControl* group)
{
    group_ = group;
    if (!widget_)
        return;
    const bool visible = visible_;
    // setParent hides the widget, so the visibility saved above is put back after the move, and
    // the geometry is worked out again against the new parent.
    widget_->setParent(group ? group->widget() : parentWidget());
    applyGeometry();
    widget_->setVisible(visible);
    // A widget marked transparent to the mouse passes clicks through its children too, so the mark
    // is cleared on a group once it holds a control.
    if (group)
        group->widget()->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void Control::applyGeometry()
{
    if (!widget_)
        return;
    // Bounds are in window coordinates but the widget is placed in its group's: a control at (50,
    // 40) inside a group at (10, 20) goes to (40, 20).
    const int dx = group_ ? group_->Left() : 0;
    const int dy = group_ ? group_->Top() : 0;
    widget_->setGeometry(left_ - dx, top_ - dy, width_, height_);
}

void Control::SetVisible(bool on)
{
    visible_ = on;
    if (widget_)
        widget_->setVisible(on);
}

void Control::SetEnabled(bool on)
{
    enabled_ = on;
    if (widget_)
        widget_->setEnabled(on);
}

void Control::SetTextFont(const std::string& name)
{
    fontName_ = name;
    applyFont();
}

void Control::SetTextSize(double points)
{
    fontSize_ = points;
    applyFont();
}

void Control::SetBold(bool on)
{
    bold_ = on;
    applyFont();
}

void Control::SetItalic(bool on)
{
    italic_ = on;
    applyFont();
}

void Control::SetUnderline(bool on)
{
    underline_ = on;
    applyFont();
}

void Control::SetTextColor(Color c)
{
    if (!widget_)
        return;
    // The colour is not kept in a field: it goes straight into the palette roles used by labels,
    // text fields and buttons, and only when a widget is attached.
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::WindowText, QColor(c.red, c.green, c.blue));
    palette.setColor(QPalette::Text, QColor(c.red, c.green, c.blue));
    palette.setColor(QPalette::ButtonText, QColor(c.red, c.green, c.blue));
    widget_->setPalette(palette);
}

void Control::SetAccessibleName(const std::string& name)
{
    if (widget_)
        widget_->setAccessibleName(QString::fromStdString(name));
}

void Control::SetFocus()
{
    if (widget_)
        widget_->setFocus();
}

void Control::Refresh()
{
    if (widget_ && widget_->isVisible())
        widget_->repaint();
}

void Control::applyFont()
{
    if (!widget_)
        return;
    // Each font setter rebuilds the whole font from the stored fields on top of the parent's font,
    // so the setters' order does not matter, and "System" or an empty name keeps the inherited
    // family.
    QFont font = widget_->parentWidget() ? widget_->parentWidget()->font() : widget_->font();
    if (!fontName_.empty() && fontName_ != "System")
        font.setFamily(QString::fromStdString(fontName_));
    if (fontSize_ > 0)
        font.setPointSizeF(fontSize_);
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    widget_->setFont(font);
}

} // namespace platform
