#pragma once
#include "platform/Control.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

// A list of rows of text cells, with an optional heading row. At most one row
// is selected at a time.
class ListBox : public Control {
public:
    ListBox(Window& window, const std::string& name);

    void SetColumnCount(int count);
    int ColumnCount() const { return columns_; }
    void SetHasHeading(bool on);
    // Widths of the columns in points; the user cannot resize them.
    void SetColumnWidths(const std::vector<int>& widths);
    // A cell too long for its column is shown cut, with an ellipsis. A
    // number cut so would read as another: with a mark given, a column of
    // numbers shows the mark in place of a number that does not fit, while
    // Cell() keeps the number.
    void SetMarkWhenTooLong(int column, const std::string& mark);
    bool HasHeading() const { return hasHeading_; }
    // Rows separated by carriage returns, cells by tabs; with a heading, the
    // first row is the heading.
    void SetInitialValue(const std::string& text);
    std::string Heading(int column) const;

    void AddRow(const std::vector<std::string>& cells);
    void RemoveRow(int row);
    void DeleteAllRows();
    int RowCount() const { return static_cast<int>(rows_.size()); }
    // The cell's text; a row or column outside the list is a run-time error.
    std::string Cell(int row, int column) const;
    void SetCell(int row, int column, const std::string& text);
    // A cell shown in italics; the style stays with its row when rows above
    // it are removed.
    void SetCellItalic(int row, int column, bool on);
    bool CellItalic(int row, int column) const;

    // Selection. Selecting a row deselects any other. A change of the
    // selection raises SelectionChanged, whoever makes it. Removing the
    // selected row leaves no row selected and raises nothing.
    bool Selected(int row) const;
    void SetSelected(int row, bool on);

    // What the mouse does, for the widget and for tests: a click on a row
    // (-1: on the empty part of the list, which deselects), a double-click
    // (the click, then DoublePressed), the pointer entering and leaving.
    void Click(int row);
    void DoubleClick(int row);
    void PointerEnters();
    void PointerLeaves();

    std::function<void()> SelectionChanged;
    std::function<void()> DoublePressed;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;

    // Internal to the platform layer: the widget's selection changed by the
    // user.
    void takeWidgetSelection();

private:
    struct Row {
        std::vector<std::string> cells;
        std::vector<bool> italic;
        bool selected = false;
    };

    Row& rowAt(int row);
    const Row& rowAt(int row) const;
    void checkColumn(int column) const;
    void rebuild();
    void showRow(int row);
    void showSelection();
    void select(int row);

    int columns_ = 1;
    bool hasHeading_ = false;
    std::vector<std::string> headings_;
    std::vector<int> widths_;
    std::vector<std::string> marks_;
    std::vector<Row> rows_;
    // The widget is being brought in line with the rows: its signals are ours.
    bool syncing_ = false;
};

} // namespace platform
