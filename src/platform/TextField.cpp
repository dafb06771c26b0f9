#include "platform/TextField.h"

#include "platform/Clipboard.h"
#include "platform/TestHooks.h"

#include <QClipboard>
#include <QGuiApplication>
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

bool TextField::ReadOnly() const
{
    return edit(widget())->isReadOnly();
}

bool TextField::CanUndo() const
{
    return !ReadOnly() && edit(widget())->isUndoAvailable();
}

void TextField::Undo()
{
    edit(widget())->undo();
}

void TextField::Cut()
{
    if (ReadOnly())
        return;
    Copy();
    DeleteSelection();
}

void TextField::Copy() const
{
    if (edit(widget())->hasSelectedText())
        Clipboard::SetText(SelectedText());
}

void TextField::Paste()
{
    if (ReadOnly())
        return;
    // The line edit's own paste makes the pasted text an edit of its own,
    // which Undo takes back alone; it reads the toolkit's clipboard, which
    // under the test hooks (an offscreen display's, in the process) is given
    // the recorded text first.
    if (TestHooks::Enabled())
        QGuiApplication::clipboard()->setText(QString::fromStdString(Clipboard::Text()));
    edit(widget())->paste();
}

void TextField::DeleteSelection()
{
    // Without a selection the line edit's del() would take the character
    // after the insertion point.
    if (!ReadOnly() && edit(widget())->hasSelectedText())
        edit(widget())->del();
}

void TextField::SelectAll()
{
    edit(widget())->selectAll();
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
