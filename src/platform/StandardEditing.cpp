/*
 * Runs the menu bar's standard editing items against the focused text field of the front window.
 * Allows checks the item's kind and the field's state. Perform repeats that check and acts only
 * when it passes, so a disabled item never acts. Both find the field through FocusedField, which
 * matches the toolkit's active window against the application's open windows.
 */
#include "platform/StandardEditing.h"

#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/TextField.h"
#include "platform/Window.h"

#include <QApplication>
#include <QWidget>

namespace platform {

bool StandardEditing::IsEditing(MenuItem::Kind kind)
{
    switch (kind) {
    case MenuItem::Kind::EditUndo:
    case MenuItem::Kind::EditCut:
    case MenuItem::Kind::EditCopy:
    case MenuItem::Kind::EditPaste:
    case MenuItem::Kind::EditClear:
    case MenuItem::Kind::EditSelectAll: return true;
    default: return false;
    }
}

bool StandardEditing::Allows(MenuItem::Kind kind)
{
    if (!IsEditing(kind))
        return false;
    const TextField* field = FocusedField();
    if (!field)
        return false;
    // One selection test serves cut, clear and copy, so an empty selection disables all three.
    const bool selection = !field->SelectedText().empty();
    switch (kind) {
    case MenuItem::Kind::EditUndo: return field->CanUndo();
    case MenuItem::Kind::EditCut:
    case MenuItem::Kind::EditClear: return selection && !field->ReadOnly();
    case MenuItem::Kind::EditCopy: return selection;
    // The clipboard is read at each call, so Paste is enabled only while it actually holds text.
    case MenuItem::Kind::EditPaste: return !field->ReadOnly() && !Clipboard::Text().empty();
    case MenuItem::Kind::EditSelectAll: return !field->Text().empty();
    default: return false;
    }
}

void StandardEditing::Perform(MenuItem::Kind kind)
{
    if (!Allows(kind))
        return;
    // Allows has just found a field the same way, so this pointer is not null.
    TextField& field = *FocusedField();
    switch (kind) {
    case MenuItem::Kind::EditUndo: field.Undo(); break;
    case MenuItem::Kind::EditCut: field.Cut(); break;
    case MenuItem::Kind::EditCopy: field.Copy(); break;
    case MenuItem::Kind::EditPaste: field.Paste(); break;
    case MenuItem::Kind::EditClear: field.DeleteSelection(); break;
    case MenuItem::Kind::EditSelectAll: field.SelectAll(); break;
    default: break;
    }
}

TextField* StandardEditing::FocusedField()
{
    const Application* app = Application::Instance();
    if (!app)
        return nullptr;
    const auto windows = app->OpenWindows();
    const QWidget* active = QApplication::activeWindow();
    const Window* front = nullptr;
    // Closed windows are skipped, and if several windows match, the last one in the list wins.
    for (const auto& w : windows)
        if (!w->IsClosed() && w->topWidget() == active)
            front = w.get();
    // No window is active (at start-up, or on a display that does not
    // activate windows): the window shown last in front.
    if (!active)
        for (auto it = windows.rbegin(); it != windows.rend() && !front; ++it)
            if (!(*it)->IsClosed() && (*it)->Visible())
                front = it->get();
    // A focused control that is not a TextField gives null, which disables every editing item.
    return front ? dynamic_cast<TextField*>(front->FocusControl()) : nullptr;
}

} // namespace platform
