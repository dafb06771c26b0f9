/*
 * Shows a static plain text in a Qt label, swapping in a short mark when the whole text would not
 * fit. The private QLabel subclass calls back into Label::showText on every resize and font
 * change, so the choice between text and mark is made again whenever the room changes; SetText,
 * SetMarkWhenTooLong and SetMultiline make it too. Label keeps the real text apart from what is
 * displayed, so Text() never returns the mark.
 */
#include "platform/Label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

namespace platform {

namespace {

QLabel* label(QWidget* w) { return static_cast<QLabel*>(w); }

// Whether the text or the mark is shown depends on the room the label has,
// which its size and its font decide.
class LabelWidget : public QLabel {
public:
    LabelWidget(Label& owner, QWidget* parent)
        : QLabel(parent)
        , owner_(owner)
    {
    }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QLabel::resizeEvent(e);
        owner_.showText();
    }
    void changeEvent(QEvent* e) override
    {
        QLabel::changeEvent(e);
        if (e->type() == QEvent::FontChange)
            owner_.showText();
    }

private:
    Label& owner_;
};

} // namespace

Label::Label(Window& window, const std::string& name)
    : Control(window, name)
{
    auto* l = new LabelWidget(*this, parentWidget());
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    attach(l);
}

void Label::SetText(const std::string& text)
{
    text_ = text;
    showText();
}

void Label::SetMarkWhenTooLong(const std::string& mark)
{
    mark_ = mark;
    showText();
}

void Label::showText()
{
    QLabel* l = label(widget());
    // Returns quietly when no widget is there to show anything.
    if (!l)
        return;
    // A multi-line label wraps rather than cuts, so it never shows the mark, and an empty mark
    // means the text is always shown.
    const bool marked = !mark_.empty() && !multiline_ && !TextFits();
    const QString shown = QString::fromStdString(marked ? mark_ : text_);
    // The text is set only when it differs, so repeated resizes leave an unchanged label alone.
    if (l->text() != shown)
        l->setText(shown);
}

void Label::SetMultiline(bool on)
{
    multiline_ = on;
    label(widget())->setWordWrap(on);
    showText();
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
    // Measures text_, not what is displayed. Example: contents width 100 and margin 2 give room
    // 96, so a text 97 pixels wide does not fit.
    const int room = l->contentsRect().width() - 2 * l->margin();
    return QFontMetrics(l->font()).horizontalAdvance(QString::fromStdString(text_)) <= room;
}

} // namespace platform
