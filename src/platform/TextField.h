#pragma once
#include "platform/Control.h"

#include <functional>

namespace platform {

// A single-line text field.
class TextField : public Control {
public:
    TextField(Window& window, const std::string& name);

    // A text set by code is shown from its start, the insertion point before
    // its first character.
    void SetText(const std::string& text);
    std::string Text() const;
    // Selects up to that many characters from the insertion point (from the
    // start of the selection when there is one); a length past the end of the
    // text selects to its end.
    void SetSelectionLength(int length);
    std::string SelectedText() const;
    void SetReadOnly(bool on);
    bool ReadOnly() const;

    // The standard editing commands, as the field's own keys give them; the
    // clipboard is the platform's Clipboard.
    bool CanUndo() const;
    void Undo();
    void Cut();
    void Copy() const;
    // Replaces the selection, if any, with the clipboard's text.
    void Paste();
    void DeleteSelection();
    void SelectAll();

    void SetAlignment(int align); // 0 default/left, 2 centre, 3 right

    // Runs for every change of the text, by the user or by code.
    std::function<void()> TextChanged;
};

} // namespace platform
