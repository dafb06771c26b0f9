/*
 * Holds two helpers that write into the main column window. Flamb reads whether the
 * building-column menu item is checked and which rows the two end-condition pop-ups show, picks a
 * buckling coefficient from a nested table, and writes it into EditField6. Change_Unite copies one
 * of two hidden caption labels into the three load-unit labels.
 */
#include "column/Module1_Poteaux.h"

#include "column/Poteaux.h"
#include "platform/Label.h"
#include "platform/MenuItem.h"
#include "platform/Numbers.h"
#include "platform/PopupMenu.h"
#include "platform/TextField.h"
#include "shared/Module1.h"

#include <optional>

namespace Module1 {

bool Flamb()
{
    Poteaux& w = Poteaux::Instance();
    const bool batiment = w.PoteauxBatiment().Checked();
    // Rows follow the pop-ups' creation order: row 0 is "Encastré", row 1 "Articulé", and for the
    // top pop-up only, row 2 "Libre".
    const int bas = w.PopupMenu2().SelectedRow();
    const int haut = w.PopupMenu1().SelectedRow();
    // A row outside the table leaves the optional empty. EditField6 then keeps its old text and
    // true is still returned.
    std::optional<double> coefficient;
    if (bas == 0) {
        if (haut == 0)
            coefficient = batiment ? 0.7 : 0.5;
        else if (haut == 1)
            coefficient = batiment ? 1 : 0.707;
        else if (haut == 2)
            coefficient = 2;
    } else if (bas == 1) {
        // For example, bas 1 (pinned) with haut 2 (free) reports error 1, returns false and leaves
        // EditField6 untouched.
        if (haut == 2) {
            Erreur(1);
            return false;
        }
        // A building column pinned at the bottom gets 1 whatever the top row. Other columns get
        // 0.707 or 1 depending on the top row.
        if (batiment)
            coefficient = 1;
        else if (haut == 0)
            coefficient = 0.707;
        else if (haut == 1)
            coefficient = 1;
    }
    // With the decimal mark of every other number the window shows.
    if (coefficient)
        w.EditField6().SetText(platform::ShortestText(*coefficient));
    return true;
}

void Change_Unite()
{
    Poteaux& w = Poteaux::Instance();
    // When tonnes is not checked, the megaNewton caption from StaticText13 is used, whatever the
    // other unit item shows.
    const std::string unit = w.ChargesEnTonnes().Checked() ? w.StaticText19().Text() : w.StaticText13().Text();
    w.Unite_G().SetText(unit);
    w.Unite_Q().SetText(unit);
    w.Unite_Nu().SetText(unit);
}

} // namespace Module1
