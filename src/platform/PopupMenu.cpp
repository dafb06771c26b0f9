#include "platform/PopupMenu.h"

#include "platform/RuntimeErrors.h"

#include <QComboBox>

namespace platform {

namespace {
// The widget is always the QComboBox attached in the constructor, so the unchecked cast holds.
QComboBox* combo(QWidget* w) { return static_cast<QComboBox*>(w); }
}

// Wraps a QComboBox whose items are the rows and whose current index is the selection. Its
// currentIndexChanged signal drives SelectionChanged, so choices made by the user and by
// SetSelectedRow both reach the handler.
PopupMenu::PopupMenu(Window& window, const std::string& name)
    : Control(window, name)
{
    auto* c = new QComboBox(parentWidget());
    c->setFocusPolicy(Qt::StrongFocus);
    // An empty handler is skipped, so rows can be added before SelectionChanged is set.
    QObject::connect(c, &QComboBox::currentIndexChanged, [this](int) {
        if (SelectionChanged)
            SelectionChanged();
    });
    attach(c);
}

void PopupMenu::AddRow(const std::string& text)
{
    combo(widget())->addItem(QString::fromStdString(text));
}

void PopupMenu::AddRows(const std::vector<std::string>& texts)
{
    for (const auto& t : texts)
        AddRow(t);
}

int PopupMenu::RowCount() const
{
    return combo(widget())->count();
}

std::string PopupMenu::RowText(int row) const
{
    // Reading needs a real row; for 3 rows only 0, 1 and 2 pass.
    if (row < 0 || row >= RowCount())
        throw OutOfBoundsException("row " + std::to_string(row) + " out of bounds");
    return combo(widget())->itemText(row).toStdString();
}

int PopupMenu::SelectedRow() const
{
    return combo(widget())->currentIndex();
}

void PopupMenu::SetSelectedRow(int row)
{
    // -1 is accepted here, unlike in RowText, and clears the selection.
    if (row < -1 || row >= RowCount())
        throw OutOfBoundsException("row " + std::to_string(row) + " out of bounds");
    combo(widget())->setCurrentIndex(row);
}

} // namespace platform
