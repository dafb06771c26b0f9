#include "platform/TextField.h"

#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace platform {

namespace {
QLineEdit* edit(QWidget* w) { return static_cast<QLineEdit*>(w); }
}

TextField::TextField(Window& window, const std::string& name)
    : Control(window, name)
{
    auto* e = new QLineEdit(parentWidget());
    // No length limit: a long note set or typed must come back whole, never
    // cut at the line edit's default 32767 characters.
    e->setMaxLength(std::numeric_limits<int>::max());
    QObject::connect(e, &QLineEdit::textChanged, [this] {
        if (TextChanged)
            TextChanged();
    });
    attach(e);
}

void TextField::SetText(const std::string& text)
{
    edit(widget())->setText(QString::fromStdString(text));
    edit(widget())->setCursorPosition(0);
}

void TextField::SetSelectionLength(int length)
{
    QLineEdit* e = edit(widget());
    const int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
    const int available = static_cast<int>(e->text().size()) - start;
    e->setSelection(start, std::clamp(length, 0, available));
}

std::string TextField::SelectedText() const
{
    return edit(widget())->selectedText().toStdString();
}

std::string TextField::Text() const
{
    return edit(widget())->text().toStdString();
}

void TextField::SetReadOnly(bool on)
{
    edit(widget())->setReadOnly(on);
}

void TextField::SetAlignment(int align)
{
    Qt::Alignment a = Qt::AlignLeft;
    if (align == 2)
        a = Qt::AlignHCenter;
    else if (align == 3)
        a = Qt::AlignRight;
    edit(widget())->setAlignment(a | Qt::AlignVCenter);
}

} // namespace platform
