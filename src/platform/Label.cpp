#include "platform/Label.h"

#include <QFontMetrics>
#include <QLabel>

namespace platform {

namespace {
QLabel* label(QWidget* w) { return static_cast<QLabel*>(w); }
}

Label::Label(Window& window, const std::string& name)
    : Control(window, name)
{
    auto* l = new QLabel(parentWidget());
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    attach(l);
}

void Label::SetText(const std::string& text)
{
    text_ = text;
    label(widget())->setText(QString::fromStdString(text));
}

void Label::SetMultiline(bool on)
{
    multiline_ = on;
    label(widget())->setWordWrap(on);
}

void Label::SetTextAlign(TextAlign align)
{
    Qt::Alignment a = Qt::AlignLeft;
    if (align == TextAlign::Center)
        a = Qt::AlignHCenter;
    else if (align == TextAlign::Right)
        a = Qt::AlignRight;
    label(widget())->setAlignment(a | Qt::AlignTop);
}

void Label::SetSelectable(bool on)
{
    label(widget())->setTextInteractionFlags(on ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
}

bool Label::TextFits() const
{
    const QLabel* l = label(widget());
    const int room = l->contentsRect().width() - 2 * l->margin();
    return QFontMetrics(l->font()).horizontalAdvance(QString::fromStdString(text_)) <= room;
}

} // namespace platform
