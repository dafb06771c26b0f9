#include "platform/ListBox.h"

#include "platform/RuntimeErrors.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace platform {

namespace {

QTreeWidget* tree(QWidget* w) { return static_cast<QTreeWidget*>(w); }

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
    auto* t = new QTreeWidget(parentWidget());
    t->setRootIsDecorated(false);
    t->setHeaderHidden(true);
    t->setColumnCount(1);
    attach(t);
}

void ListBox::SetColumnCount(int count)
{
    columns_ = count < 1 ? 1 : count;
    refresh();
}

void ListBox::SetColumnWidths(const std::vector<int>& widths)
{
    widths_ = widths;
    QTreeWidget* t = tree(widget());
    t->header()->setSectionResizeMode(QHeaderView::Fixed);
    t->header()->setStretchLastSection(false);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    refresh();
}

void ListBox::SetHasHeading(bool on)
{
    hasHeading_ = on;
    refresh();
}

void ListBox::SetInitialValue(const std::string& text)
{
    rows_.clear();
    headings_.clear();
    // An empty text is an empty list, not one row holding an empty cell.
    std::vector<std::string> lines = text.empty() ? std::vector<std::string>() : split(text, '\r');
    for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> cells = split(lines[i], '\t');
        if (i == 0 && hasHeading_)
            headings_ = cells;
        else
            rows_.push_back(cells);
    }
    refresh();
}

std::string ListBox::Heading(int column) const
{
    return column >= 0 && column < static_cast<int>(headings_.size()) ? headings_[static_cast<size_t>(column)]
                                                                      : std::string();
}

void ListBox::AddRow(const std::vector<std::string>& cells)
{
    rows_.push_back(cells);
    refresh();
}

void ListBox::RemoveRow(int row)
{
    At(rows_, row);
    rows_.erase(rows_.begin() + row);
    refresh();
}

void ListBox::DeleteAllRows()
{
    rows_.clear();
    refresh();
}

std::string ListBox::Cell(int row, int column) const
{
    const auto& cells = At(rows_, row);
    if (column < 0 || column >= columns_)
        throw OutOfBoundsException("column " + std::to_string(column) + " out of bounds");
    return column < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(column)] : std::string();
}

void ListBox::SetCell(int row, int column, const std::string& text)
{
    auto& cells = At(rows_, row);
    if (column < 0 || column >= columns_)
        throw OutOfBoundsException("column " + std::to_string(column) + " out of bounds");
    if (static_cast<int>(cells.size()) <= column)
        cells.resize(static_cast<size_t>(column) + 1);
    cells[static_cast<size_t>(column)] = text;
    refresh();
}

void ListBox::refresh()
{
    QTreeWidget* t = tree(widget());
    t->clear();
    t->setColumnCount(columns_);
    t->setHeaderHidden(!hasHeading_);
    QStringList heads;
    for (int c = 0; c < columns_; ++c)
        heads << QString::fromStdString(Heading(c));
    t->setHeaderLabels(heads);
    for (size_t c = 0; c < widths_.size() && c < static_cast<size_t>(columns_); ++c)
        t->setColumnWidth(static_cast<int>(c), widths_[c]);
    for (const auto& cells : rows_) {
        QStringList texts;
        for (int c = 0; c < columns_; ++c)
            texts << (c < static_cast<int>(cells.size()) ? QString::fromStdString(cells[static_cast<size_t>(c)])
                                                         : QString());
        t->addTopLevelItem(new QTreeWidgetItem(texts));
    }
}

} // namespace platform
