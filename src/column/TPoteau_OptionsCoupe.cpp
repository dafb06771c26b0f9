// The walls and notes of the column's section, through the section-options
// dialog.
#include "column/TPoteau.h"

#include "column/DialCoupe.h"
#include "platform/CheckBox.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextField.h"

#include <limits>

// The dialog works on the column's own wall records, not on copies: what the
// wall-type dialog writes is in the column at once, and there is no cancel.
void TPoteau::Options_Coupe()
{
    DialCoupe& d = DialCoupe::Instance();
    for (size_t i = 1; i <= 16; ++i) {
        const TMur& mur = platform::Deref(Murs_Poteau[i].get(), "wall record missing");
        // The walls the column has are shown ticked, quietly: filling the
        // dialog opens no wall-type dialog, and confirming it untouched, to
        // edit a note, keeps every wall.
        d.CaseMur(static_cast<std::int64_t>(i)).SetValueWithoutAction(mur.Fl_existe);
        d.LMurs_Poteau[i] = Murs_Poteau[i];
    }
    d.EditField1().SetText(Nota_Coupe1);
    d.EditField2().SetText(Nota_Coupe2);
    // A note typed as the dialog opens goes under the section, in place of
    // the one shown, as in a field reached by Tab: with the focus on
    // "D'accord", first in the tab order, its first blank would press it and
    // close the dialog without the note.
    d.EditField1().SetSelectionLength(std::numeric_limits<int>::max()); // the whole note
    d.EditField1().SetFocus();

    d.ShowModal();

    for (size_t i = 1; i <= 16; ++i) {
        // A dialog closed under the program's quitting has let go of the
        // records; the column keeps its own.
        if (d.LMurs_Poteau[i])
            Murs_Poteau[i] = d.LMurs_Poteau[i];
        Murs_Poteau[i]->Fl_existe = d.CaseMur(static_cast<std::int64_t>(i)).Value();
    }
    // Notes are kept as typed, blanks and all.
    Nota_Coupe1 = d.EditField1().Text();
    Nota_Coupe2 = d.EditField2().Text();
    d.Close();
}
