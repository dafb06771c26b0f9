#pragma once
#include "platform/Control.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

// A pop-up menu of text rows; the selected row's index, from 0, is its value.
class PopupMenu : public Control {
public:
    PopupMenu(Window& window, const std::string& name);

    void AddRow(const std::string& text);
    void AddRows(const std::vector<std::string>& texts);
    int RowCount() const;
    std::string RowText(int row) const;

    // -1 when no row is selected.
    int SelectedRow() const;
    // Selecting another row raises SelectionChanged, whoever selects it; a
    // handler may select a row again, which raises it anew inside the first.
    // Selecting the row already selected raises nothing.
    void SetSelectedRow(int row);
    std::function<void()> SelectionChanged;
};

} // namespace platform
