/*
 * Keeps a list's cells, italics and selection in Row records and mirrors them into a one-level
 * QTreeWidget. Changes made from code update rows_ first; showRow, showSelection or rebuild then
 * push them to the widget with syncing_ set, so the widget's own selection signal is ignored
 * meanwhile. Selection made by the user goes the other way: itemSelectionChanged calls
 * takeWidgetSelection, which goes through select, where SelectionChanged is raised. Column count,
 * widths and heading rebuild every item from rows_, so rows_ is the one source of truth.
 */
#include "platform/ListBox.h"

#include "platform/RuntimeErrors.h"

#include <QEnterEvent>
#include <QHeaderView>
#include <QTreeWidget>

namespace platform {

namespace {

// The tree that shows the rows, passing its mouse events on to the list.
class ListWidget : public QTreeWidget {
public:
    // Forwards double-clicks and pointer entry and exit to the owning ListBox's handlers.
    ListWidget(ListBox& owner, QWidget* parent)
        : QTreeWidget(parent)
        , owner_(owner)
    {
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        // The first click of the pair has selected the row under the pointer.
        QTreeWidget::mouseDoubleClickEvent(e);
        if (owner_.DoublePressed)
            owner_.DoublePressed();
    }
    void enterEvent(QEnterEvent* e) override
    {
        QTreeWidget::enterEvent(e);
        owner_.PointerEnters();
    }
    void leaveEvent(QEvent* e) override
    {
        QTreeWidget::leaveEvent(e);
        owner_.PointerLeaves();
    }

private:
    ListBox& owner_;
};

QTreeWidget* tree(QWidget* w) { return static_cast<QTreeWidget*>(w); }

// Keeps empty pieces: "a\t\tb" gives "a", "", "b", and a text ending in the separator gives a last
// empty piece; an empty text gives one empty piece.
std::vector<std::string> split(const std::string& text, char sep)
{
    std::vector<std::string> out;
    std::string current;
    for (char c : text) {
        if (c == sep) {
            out.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    out.push_back(current);
    return out;
}

} // namespace

ListBox::ListBox(Window& window, const std::string& name)
    : Control(window, name)
{
    auto* t = new ListWidget(*this, parentWidget());
    t->setRootIsDecorated(false);
    t->setHeaderHidden(true);
    t->setColumnCount(1);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setExpandsOnDoubleClick(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Only a selection the user makes reaches takeWidgetSelection; changes the list makes itself
    // run with syncing_ set.
    QObject::connect(t, &QTreeWidget::itemSelectionChanged, [this] {
        if (!syncing_)
            takeWidgetSelection();
    });
    attach(t);
}

ListBox::Row& ListBox::rowAt(int row) { return At(rows_, row); }
const ListBox::Row& ListBox::rowAt(int row) const { return At(rows_, row); }

void ListBox::checkColumn(int column) const
{
    if (column < 0 || column >= columns_)
        throw OutOfBoundsException("column " + std::to_string(column) + " out of bounds");
}

void ListBox::SetColumnCount(int count)
{
    // A count below 1 is kept as one column, so checkColumn always accepts column 0.
    columns_ = count < 1 ? 1 : count;
    rebuild();
}

void ListBox::SetColumnWidths(const std::vector<int>& widths)
{
    widths_ = widths;
    QTreeWidget* t = tree(widget());
    // Fixed sections and no stretched last section keep each column at the width given, with no
    // horizontal scrolling.
    t->header()->setSectionResizeMode(QHeaderView::Fixed);
    t->header()->setStretchLastSection(false);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rebuild();
}

void ListBox::SetMarkWhenTooLong(int column, const std::string& mark)
{
    checkColumn(column);
    // marks_ grows only up to the column given; columns beyond it have no mark.
    if (static_cast<int>(marks_.size()) <= column)
        marks_.resize(static_cast<size_t>(column) + 1);
    marks_[static_cast<size_t>(column)] = mark;
    for (int i = 0; i < RowCount(); ++i)
        showRow(i);
}

void ListBox::SetHasHeading(bool on)
{
    hasHeading_ = on;
    rebuild();
}

void ListBox::SetInitialValue(const std::string& text)
{
    rows_.clear();
    headings_.clear();
    // An empty text is an empty list, not one row holding an empty cell.
    std::vector<std::string> lines = text.empty() ? std::vector<std::string>() : split(text, '\r');
    for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> cells = split(lines[i], '\t');
        // With a heading, the first line fills headings_ and is not a row.
        if (i == 0 && hasHeading_)
            headings_ = cells;
        else
            rows_.push_back(Row{cells, {}, false});
    }
    rebuild();
}

std::string ListBox::Heading(int column) const
{
    return column >= 0 && column < static_cast<int>(headings_.size()) ? headings_[static_cast<size_t>(column)]
                                                                      : std::string();
}

void ListBox::AddRow(const std::vector<std::string>& cells)
{
    rows_.push_back(Row{cells, {}, false});
    // Adding the item must not be taken for a change of selection by the user.
    syncing_ = true;
    tree(widget())->addTopLevelItem(new QTreeWidgetItem());
    syncing_ = false;
    showRow(RowCount() - 1);
}

void ListBox::RemoveRow(int row)
{
    // Called only for its bounds check, before anything is erased.
    rowAt(row);
    rows_.erase(rows_.begin() + row);
    // The view would select a neighbour of a selected row that goes; a key
    // that removes the selected row must not leave another one selected.
    syncing_ = true;
    delete tree(widget())->takeTopLevelItem(row);
    syncing_ = false;
    // Reapplies the stored selection, so the widget selects nothing the rows do not.
    showSelection();
}

// Raises no SelectionChanged, even when a row was selected.
void ListBox::DeleteAllRows()
{
    rows_.clear();
    syncing_ = true;
    tree(widget())->clear();
    syncing_ = false;
}

std::string ListBox::Cell(int row, int column) const
{
    const Row& r = rowAt(row);
    checkColumn(column);
    // A cell never set inside a valid column reads as an empty string.
    return column < static_cast<int>(r.cells.size()) ? r.cells[static_cast<size_t>(column)] : std::string();
}

void ListBox::SetCell(int row, int column, const std::string& text)
{
    Row& r = rowAt(row);
    checkColumn(column);
    if (static_cast<int>(r.cells.size()) <= column)
        r.cells.resize(static_cast<size_t>(column) + 1);
    r.cells[static_cast<size_t>(column)] = text;
    showRow(row);
}

void ListBox::SetCellItalic(int row, int column, bool on)
{
    Row& r = rowAt(row);
    checkColumn(column);
    if (static_cast<int>(r.italic.size()) <= column)
        r.italic.resize(static_cast<size_t>(column) + 1, false);
    r.italic[static_cast<size_t>(column)] = on;
    showRow(row);
}

bool ListBox::CellItalic(int row, int column) const
{
    const Row& r = rowAt(row);
    checkColumn(column);
    return column < static_cast<int>(r.italic.size()) && r.italic[static_cast<size_t>(column)];
}

bool ListBox::Selected(int row) const
{
    return rowAt(row).selected;
}

void ListBox::SetSelected(int row, bool on)
{
    Row& r = rowAt(row);
    // Setting a row to the state it already has raises nothing.
    if (r.selected == on)
        return;
    // Deselecting the selected row leaves no row selected.
    select(on ? row : -1);
}

void ListBox::Click(int row)
{
    // -1 skips the bounds check and deselects every row.
    if (row >= 0)
        rowAt(row);
    select(row);
}

void ListBox::DoubleClick(int row)
{
    Click(row);
    if (DoublePressed)
        DoublePressed();
}

void ListBox::PointerEnters()
{
    if (MouseEnter)
        MouseEnter();
}

void ListBox::PointerLeaves()
{
    if (MouseExit)
        MouseExit();
}

// Selects the row only (-1: none), raising SelectionChanged when that
// changes anything.
void ListBox::select(int row)
{
    bool changed = false;
    // Example: with row 2 selected, select(0) changes rows 0 and 2, so SelectionChanged is raised
    // once.
    for (int i = 0; i < RowCount(); ++i) {
        const bool on = i == row;
        changed = changed || rows_[static_cast<size_t>(i)].selected != on;
        rows_[static_cast<size_t>(i)].selected = on;
    }
    showSelection();
    if (changed && SelectionChanged)
        SelectionChanged();
}

void ListBox::takeWidgetSelection()
{
    QTreeWidget* t = tree(widget());
    int row = -1;
    // Bound by both counts in case widget and rows differ; the first selected item wins, or -1 if
    // none is.
    for (int i = 0; i < t->topLevelItemCount() && i < RowCount(); ++i)
        if (t->topLevelItem(i)->isSelected()) {
            row = i;
            break;
        }
    select(row);
}

void ListBox::showRow(int row)
{
    QTreeWidget* t = tree(widget());
    QTreeWidgetItem* item = t->topLevelItem(row);
    // No item yet for this row, as while rebuild is still adding items.
    if (!item)
        return;
    const Row& r = rows_[static_cast<size_t>(row)];
    syncing_ = true;
    for (int c = 0; c < columns_; ++c) {
        const auto column = static_cast<size_t>(c);
        item->setText(c, column < r.cells.size() ? QString::fromStdString(r.cells[column]) : QString());
        // Each cell starts from the tree's font so that an italic cell set back to normal loses
        // its italics.
        QFont font = t->font();
        font.setItalic(column < r.italic.size() && r.italic[column]);
        item->setFont(c, font);
        // Measured as the column draws the cell, in the cell's own font.
        const bool marked = column < marks_.size() && !marks_[column].empty() &&
                            t->sizeHintForIndex(t->model()->index(row, c)).width() > t->columnWidth(c);
        // The cell's text was set first so that the size hint measures the real text, not the
        // mark.
        if (marked)
            item->setText(c, QString::fromStdString(marks_[column]));
    }
    // Done under syncing_, so restoring the selection raises no SelectionChanged.
    item->setSelected(r.selected);
    syncing_ = false;
}

void ListBox::showSelection()
{
    QTreeWidget* t = tree(widget());
    syncing_ = true;
    for (int i = 0; i < t->topLevelItemCount() && i < RowCount(); ++i)
        t->topLevelItem(i)->setSelected(rows_[static_cast<size_t>(i)].selected);
    syncing_ = false;
}

void ListBox::rebuild()
{
    QTreeWidget* t = tree(widget());
    syncing_ = true;
    // Every item is recreated empty and then filled by showRow.
    t->clear();
    t->setColumnCount(columns_);
    t->setHeaderHidden(!hasHeading_);
    QStringList heads;
    for (int c = 0; c < columns_; ++c)
        heads << QString::fromStdString(Heading(c));
    t->setHeaderLabels(heads);
    // Widths beyond the column count are ignored; columns without a width keep the tree's own.
    for (size_t c = 0; c < widths_.size() && c < static_cast<size_t>(columns_); ++c)
        t->setColumnWidth(static_cast<int>(c), widths_[c]);
    for (size_t i = 0; i < rows_.size(); ++i)
        t->addTopLevelItem(new QTreeWidgetItem());
    syncing_ = false;
    // Called after syncing_ is cleared because showRow sets and clears it itself.
    for (int i = 0; i < RowCount(); ++i)
        showRow(i);
}

} // namespace platform
