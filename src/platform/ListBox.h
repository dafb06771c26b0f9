#pragma once
#include "platform/Control.h"

#include <string>
#include <vector>

namespace platform {

// A list of rows of text cells, with an optional heading row.
class ListBox : public Control {
public:
    ListBox(Window& window, const std::string& name);

    void SetColumnCount(int count);
    int ColumnCount() const { return columns_; }
    void SetHasHeading(bool on);
    // Widths of the columns in points; the user cannot resize them.
    void SetColumnWidths(const std::vector<int>& widths);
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

private:
    void refresh();

    int columns_ = 1;
    bool hasHeading_ = false;
    std::vector<std::string> headings_;
    std::vector<int> widths_;
    std::vector<std::vector<std::string>> rows_;
};

} // namespace platform
