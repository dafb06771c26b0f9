#pragma once
// What the standard editing items of a menu bar (Annuler, Couper, Copier,
// Coller, Effacer, Tout sélectionner) do when the program gives them no
// handler: they act on the text field that has the keyboard focus in the
// front window, as on any desktop, and each is enabled only while it would do
// something there.
#include "platform/MenuItem.h"

namespace platform {

class TextField;

class StandardEditing {
public:
    static bool IsEditing(MenuItem::Kind kind);
    // Whether an item of that kind acts on the focused field now: undo when
    // the field can undo, cut and delete a selection of an editable field,
    // copy a selection, paste text of the clipboard into an editable field,
    // select all of a field that holds text. False for the other kinds and
    // when no text field has the focus.
    static bool Allows(MenuItem::Kind kind);
    // Acts on the focused field when the kind allows it now.
    static void Perform(MenuItem::Kind kind);

private:
    static TextField* FocusedField();
};

} // namespace platform
