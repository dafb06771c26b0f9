// The main window's control handlers, window events and calculation modes.
#include "column/Poteaux.h"

#include "column/Module1_Poteaux.h"
#include "platform/Application.h"
#include "platform/Label.h"
#include "platform/MenuItem.h"
#include "platform/PopupMenu.h"
#include "platform/TextField.h"
#include "shared/Module1.h"

void Poteaux::PushButton1_Pressed()
{
    // Both buttons go through the guard in CalculetDessine: a press while another request is
    // running only beeps, and the open print blocks only drawing requests, so this calculation
    // still runs during a print.
    CalculetDessine(false);
}

void Poteaux::PushButton2_Pressed()
{
    // Drawing also reads the extra data, chooses the steel and refuses bars larger than
    // TPoteau::Fi_Maxi() before the sheet is drawn.
    CalculetDessine(true);
}

void Poteaux::PushButton3_Pressed()
{
    // All twelve inputs are emptied, including the ones the shape menu or the load mode keep
    // hidden; the column slots in Module1 and the condensed-sheet counter are left as they are.
    for (platform::TextField* field : {&EditField1(), &EditField2(), &EditField3(), &EditField4(), &EditField5(),
                                       &EditField6(), &EditField7(), &EditField8(), &EditField9(), &EditField10(),
                                       &EditField11(), &EditField12()})
        field->SetText("");
    // StaticA is emptied even while load mode hides it.
    for (platform::Label* result : {&StaticNu(), &StaticB(), &StaticLenda(), &StaticA()})
        result->SetText("");
}

// A refused end condition is put back on the last accepted row; putting it
// back runs this handler again, inside this run, for the restored row.
void Poteaux::PopupMenu1_SelectionChanged()
{
    // Module1::Flamb judges the new row; after a refusal the nested run has already stored the
    // restored row, and the next line stores that same row again.
    if (!Module1::Flamb())
        PopupMenu1().SetSelectedRow(static_cast<int>(Module1::precedent_popupmenu1));
    Module1::precedent_popupmenu1 = PopupMenu1().SelectedRow();
}

void Poteaux::PopupMenu2_SelectionChanged()
{
    // Same rule as the first end condition, with its own stored row.
    if (!Module1::Flamb())
        PopupMenu2().SetSelectedRow(static_cast<int>(Module1::precedent_popupmenu2));
    Module1::precedent_popupmenu2 = PopupMenu2().SelectedRow();
}

void Poteaux::PopupMenu3_SelectionChanged()
{
    // Row 0 shows EditField8, row 1 EditField9, and row 2 both EditField10 and EditField11. Any
    // other row leaves the fields as they were.
    switch (PopupMenu3().SelectedRow()) {
    case 0:
        EditField9().SetVisible(false);
        EditField10().SetVisible(false);
        EditField11().SetVisible(false);
        EditField8().SetVisible(true);
        break;
    case 1:
        EditField8().SetVisible(false);
        EditField10().SetVisible(false);
        EditField11().SetVisible(false);
        EditField9().SetVisible(true);
        break;
    case 2:
        EditField8().SetVisible(false);
        EditField9().SetVisible(false);
        EditField10().SetVisible(true);
        EditField11().SetVisible(true);
        break;
    default:
        break;
    }
}

void Poteaux::AddMenuHandlers()
{
    // Each action returns true, so the menu selection counts as handled.
    AddMenuHandler("OptionsCalculcharge", [this] { return _OptionsCalculcharge_Action(); });
    AddMenuHandler("OptionsCalculaciers", [this] { return _OptionsCalculaciers_Action(); });
    AddMenuHandler("OptionsDimensionnement", [this] { return _OptionsDimensionnement_Action(); });
}

void Poteaux::storePopupRows()
{
    Module1::PPopupMenu1 = PopupMenu1().SelectedRow();
    Module1::PPopupMenu2 = PopupMenu2().SelectedRow();
    Module1::PPopupMenu3 = PopupMenu3().SelectedRow();
}

bool Poteaux::Event_CancelClosing(bool appQuitting)
{
    // Returning false never cancels the close. Outside a quit, Event_Closing stores the rows.
    if (appQuitting)
        storePopupRows();
    return false;
}

void Poteaux::Event_Closing()
{
    // Closed outside a quit, without being asked, the window is already
    // gone: the end conditions and the shape must still reach the
    // preferences, and the quit can no longer be given up.
    storePopupRows();
    // With no application instance, the closed window ends nothing.
    if (auto* app = platform::Application::Instance())
        app->Quit(0, false);
}

void Poteaux::Event_MenuBarSelected()
{
    // Every time the menu bar opens, each option, unit and age entry is enabled again.
    for (platform::MenuItem* item :
         {&OptionsDimensionnement(), &OptionsCalculaciers(), &OptionsCalculcharge(), &OptionsDessinimp(),
          &OptionsDessinecran(), &PoteauxBatiment(), &PoteauxAutres(), &Avant90jours(), &Avant28jours(),
          &Apres90jours(), &ChargesEnTonnes(), &ChargesEnMegaNewton()})
        item->SetEnabled(true);
}

void Poteaux::Event_Opening()
{
    // Only load mode is re-applied at opening, to swap StaticA for EditField12.
    if (OptionsCalculcharge().Checked())
        _OptionsCalculcharge_Action();
}

bool Poteaux::_OptionsCalculcharge_Action()
{
    // The three mode actions keep exactly one of their three entries checked.
    StaticA().SetVisible(false);
    EditField12().SetVisible(true);
    OptionsCalculcharge().SetChecked(true);
    OptionsCalculaciers().SetChecked(false);
    OptionsDimensionnement().SetChecked(false);
    return true;
}

bool Poteaux::_OptionsCalculaciers_Action()
{
    // Steel and sizing modes show the same controls and differ only in the checked entry.
    EditField12().SetVisible(false);
    StaticA().SetVisible(true);
    OptionsCalculaciers().SetChecked(true);
    OptionsDimensionnement().SetChecked(false);
    OptionsCalculcharge().SetChecked(false);
    return true;
}

bool Poteaux::_OptionsDimensionnement_Action()
{
    EditField12().SetVisible(false);
    StaticA().SetVisible(true);
    OptionsDimensionnement().SetChecked(true);
    OptionsCalculcharge().SetChecked(false);
    OptionsCalculaciers().SetChecked(false);
    return true;
}
