/*
 * Builds the main document window of the column program. It holds the Calculer, Dessiner and
 * Effacer buttons, inputs for G, Q, Fc28 and Fe, and end-condition pop-ups for the top and bottom.
 * It also has a shape pop-up with a dimensions group, a results group, a drawn column outline with
 * a dimension mark, two picture canvases, hidden caption labels and a condensed-drawing check box.
 * File-local helpers create, place and tab-index each control. The constructor runs Layout, then
 * CreateControls, then AddMenuHandlers. Controls and menu items are reached by name through
 * accessors, which Module1's helpers and the dialogs use to read and write the window.
 */
#include "column/Poteaux.h"

#include "platform/Canvas.h"
#include "platform/CheckBox.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/LineShape.h"
#include "platform/Numbers.h"
#include "platform/PopupMenu.h"
#include "platform/PushButton.h"
#include "platform/RectangleShape.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextField.h"
#include "shared/Menu.h"
#include "shared/StoredPicture.h"

#include <initializer_list>

namespace {

constexpr platform::Color kBlack = platform::Color::RGB(0, 0, 0);

// A null group leaves the label directly on the window. Inside a group box the tab index is
// counted within that group, which is why group members restart at 0.
platform::Label& addLabel(platform::Window& w, const char* name, int left, int top, int width, int height,
                          const char* text, int tab, platform::GroupBox* group = nullptr)
{
    auto& label = w.Create<platform::Label>(name);
    label.SetTextColor(kBlack);
    label.SetParentGroup(group);
    label.SetBounds(left, top, width, height);
    label.SetText(text);
    label.SetTabIndex(tab);
    return label;
}

// The visible flag lets a field start hidden, as EditField9 to EditField12 do.
platform::TextField& addField(platform::Window& w, const char* name, int left, int top, int width, int height,
                              int tab, bool visible = true, platform::GroupBox* group = nullptr)
{
    auto& field = w.Create<platform::TextField>(name);
    field.SetTextColor(kBlack);
    field.SetParentGroup(group);
    field.SetBounds(left, top, width, height);
    field.SetTabIndex(tab);
    field.SetVisible(visible);
    return field;
}

// Every button sits at left 521 and is 75 wide, ending at 596 inside the window's width of 624.
// Only the top and caption vary, so the buttons form one column on the right.
platform::PushButton& addButton(platform::Window& w, const char* name, int top, const char* caption, int tab)
{
    auto& button = w.Create<platform::PushButton>(name);
    button.SetBounds(521, top, 75, 20);
    button.SetCaption(caption);
    button.SetTabIndex(tab);
    return button;
}

// Rows are added in list order, so a row's index is its position in the list, which Flamb relies
// on. Row 0 is selected here, before any handler is attached.
platform::PopupMenu& addPopup(platform::Window& w, const char* name, int left, int top, int width,
                              std::initializer_list<const char*> rows, int tab)
{
    auto& popup = w.Create<platform::PopupMenu>(name);
    popup.SetBounds(left, top, width, 26);
    for (const char* row : rows)
        popup.AddRow(row);
    popup.SetSelectedRow(0);
    popup.SetTabIndex(tab);
    return popup;
}

void addLine(platform::Window& w, const char* name, int x1, int y1, int x2, int y2, int tab)
{
    auto& line = w.Create<platform::LineShape>(name);
    line.SetColor(kBlack);
    line.SetLineWidth(1);
    line.SetPoints(x1, y1, x2, y2);
    line.SetTabIndex(tab);
}

// Both groups are 120 high at top 136. The width depends on left: at 440 the group is 169 wide and
// ends at 609; otherwise it is 123 wide, so the one at 288 ends at 411.
platform::GroupBox& addGroup(platform::Window& w, const char* name, int left, const char* caption, int tab)
{
    auto& group = w.Create<platform::GroupBox>(name);
    group.SetBounds(left, 136, left == 440 ? 169 : 123, 120);
    group.SetCaption(caption);
    group.SetTabIndex(tab);
    return group;
}

} // namespace

// Layout attaches the menu bar, which menuItem needs, before the controls and menu handlers are
// set up.
Poteaux::Poteaux()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

Poteaux& Poteaux::Instance()
{
    return platform::SharedInstance<Poteaux>::Get();
}

void Poteaux::Layout()
{
    SetTitle("Poteaux en compression centr\u00e9e");
    SetKind(Kind::Document);
    SetSize(624, 269);
    SetCloseBox(false);
    SetMinimizeBox(true);
    // A window manager may still close it (its own close box, Alt+F4): the
    // program must not run on without it, so that is the quit.
    SetClosingQuits(true);
    // The window shows the shared Menu instance, and the menu accessors below look their items up
    // in that bar.
    SetMenuBar(&Menu::Instance());
}

void Poteaux::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
}

void Poteaux::_CreateControls0()
{
    auto& calculer = addButton(*this, "PushButton1", 8, "Calculer", 0);
    // As the default button, Calculer is pressed by Return.
    calculer.SetDefault(true);
    auto& dessiner = addButton(*this, "PushButton2", 37, "Dessiner", 1);
    addLabel(*this, "StaticText1", 13, 13, 48, 20, "Poteau", 2);
    addLabel(*this, "StaticText2", 190, 20, 20, 20, "G =", 3);
    addLabel(*this, "StaticText3", 27, 73, 45, 20, "Haut :", 4);
    addLabel(*this, "StaticText4", 324, 20, 42, 20, "Fc28 =", 5);
    addLabel(*this, "StaticText5", 324, 48, 30, 20, "Fe =", 6);
    addLabel(*this, "StaticText6", 27, 127, 95, 20, "Coefficient de", 7);
    addLabel(*this, "StaticText7", 27, 144, 90, 20, "flambement =", 8);
    addLabel(*this, "StaticText8", 201, 137, 28, 20, "Lo =", 9);
    auto& haut = addPopup(*this, "PopupMenu1", 27, 92, 100, {"Encastr\u00e9", "Articul\u00e9", "Libre"}, 10);
    // "MN" matches StaticText13, the caption Change_Unite copies when tonnes is not checked.
    addLabel(*this, "Unite_G", 282, 20, 25, 20, "MN", 11);
    addLabel(*this, "StaticText14", 288, 86, 93, 20, "Forme poteau", 12);
    auto& effacer = addButton(*this, "PushButton3", 67, "Effacer", 13);
    // The bottom pop-up has no "Libre" row, so Flamb only sees row 0 or 1 for it.
    auto& bas = addPopup(*this, "PopupMenu2", 27, 224, 100, {"Encastr\u00e9", "Articul\u00e9"}, 14);
    // Row 0, "Carré", is selected at start; in the dimensions group only EditField8, labelled
    // "a=b=", starts visible to match it.
    auto& forme = addPopup(*this, "PopupMenu3", 288, 105, 123, {"Carr\u00e9", "Circulaire", "Rectangulaire"}, 15);
    addField(*this, "EditField1", 62, 12, 60, 22, 16);
    addField(*this, "EditField2", 216, 19, 60, 22, 17);
    addField(*this, "EditField3", 216, 47, 60, 22, 18);
    addField(*this, "EditField4", 373, 19, 60, 22, 19);
    addField(*this, "EditField5", 373, 47, 60, 22, 20);
    // The coefficient of a building column fixed at both ends, the opening
    // choices, with the decimal mark of every number the window shows.
    addField(*this, "EditField6", 42, 168, 45, 22, 21).SetText(platform::ShortestText(0.7));
    addField(*this, "EditField7", 200, 159, 60, 22, 22);
    addLabel(*this, "StaticText22", 439, 20, 32, 20, "MPa", 23);
    // The canvas sits at the bottom-left corner: 257 + 10 reaches 267 of the window's 269 height.
    auto& mark = Create<platform::Canvas>("Canvas1");
    mark.SetBackdrop(Marque_png());
    mark.SetTransparent(true);
    mark.SetBounds(4, 257, 18, 10);
    mark.SetTabIndex(24);
    addLabel(*this, "StaticText9", 190, 48, 20, 20, "Q =", 25);
    addLabel(*this, "Unite_Q", 282, 48, 25, 20, "MN", 26);
    addLabel(*this, "StaticText11", 439, 48, 32, 20, "MPa", 27);
    addLabel(*this, "StaticText12", 27, 205, 45, 20, "Bas :", 28);
    auto& arrow = Create<platform::Canvas>("Canvas2");
    arrow.SetBackdrop(Fleche_png());
    arrow.SetTransparent(true);
    arrow.SetBounds(147, 31, 21, 48);
    arrow.SetTabIndex(29);

    // Handlers last: setting the pop-ups' first rows above ran none of them.
    calculer.Pressed = [this] { PushButton1_Pressed(); };
    dessiner.Pressed = [this] { PushButton2_Pressed(); };
    haut.SelectionChanged = [this] { PopupMenu1_SelectionChanged(); };
    effacer.Pressed = [this] { PushButton3_Pressed(); };
    bas.SelectionChanged = [this] { PopupMenu2_SelectionChanged(); };
    forme.SelectionChanged = [this] { PopupMenu3_SelectionChanged(); };
}

void Poteaux::_CreateControls1()
{
    // The outline spans x 139 to 176 and y 81 to 246. Line1 and Line2 are short ticks at y 81 and
    // 244 to its right. Line3 runs vertically at x 190 from 77 to 248, crossing both ticks by 4
    // px. Together they form a dimension mark, with the "Lo =" label and EditField7 beside it.
    auto& outline = Create<platform::RectangleShape>("Rectangle1");
    outline.SetBounds(139, 81, 37, 165);
    outline.SetBorderColor(kBlack);
    outline.SetBorderWidth(1);
    outline.SetFillColor(platform::Color::RGB(0xFD, 0xFF, 0xFC));
    outline.SetFilled(true);
    outline.SetTabIndex(30);
    addLine(*this, "Line1", 181, 81, 195, 81, 31);
    addLine(*this, "Line2", 183, 244, 197, 244, 32);
    addLine(*this, "Line3", 190, 77, 190, 248, 33);

    // The results group gets tab index 34 and the dimensions group 33, so Tab reaches the
    // dimensions before the results even though the results group is created first.
    auto* results = &addGroup(*this, "GroupBox1", 440, "R\u00e9sultats :", 34);
    // EditField12 starts hidden, on the same row as the "A =" label and StaticA.
    addField(*this, "EditField12", 498, 229, 65, 22, 0, false, results);
    addLabel(*this, "StaticText20", 453, 154, 30, 20, "Nu =", 1, results);
    addLabel(*this, "StaticText21", 453, 179, 30, 20, "B =", 2, results);
    addLabel(*this, "StaticText23", 453, 204, 50, 20, "Lenda=", 3, results);
    addLabel(*this, "StaticText24", 453, 229, 30, 20, "A =", 4, results);
    addLabel(*this, "Unite_Nu", 571, 154, 25, 20, "MN", 5, results);
    addLabel(*this, "StaticText33", 571, 179, 33, 20, "cm2", 6, results);
    addLabel(*this, "StaticText34", 571, 229, 33, 20, "cm2", 7, results);
    // The four value labels start blank and sit between their captions and the unit labels at 571.
    addLabel(*this, "StaticNu", 507, 154, 58, 20, "", 8, results);
    addLabel(*this, "StaticB", 507, 179, 58, 20, "", 9, results);
    addLabel(*this, "StaticLenda", 507, 204, 58, 20, "", 10, results);
    addLabel(*this, "StaticA", 507, 229, 58, 20, "", 11, results);

    auto* dims = &addGroup(*this, "GroupBox2", 288, "Dimensions:", 33);
    // Rows 154, 179, 204 and 229 hold a=b=, Ø, a and b. Only the first starts visible.
    addField(*this, "EditField8", 335, 154, 60, 22, 0, true, dims);
    addLabel(*this, "StaticText15", 298, 154, 30, 20, "a=b=", 1, dims);
    addField(*this, "EditField9", 335, 179, 60, 22, 2, false, dims);
    addLabel(*this, "StaticText16", 298, 179, 30, 20, "\u00d8 =", 3, dims);
    addField(*this, "EditField10", 335, 204, 60, 22, 4, false, dims);
    addLabel(*this, "StaticText17", 298, 204, 30, 20, "a =", 5, dims);
    addField(*this, "EditField11", 335, 229, 60, 22, 6, false, dims);
    addLabel(*this, "StaticText18", 298, 229, 30, 20, "b =", 7, dims);

    // Caption sources for the load unit, below the window's edge.
    addLabel(*this, "StaticText13", 125, 447, 25, 20, "MN", 36);
    // Change_Unite copies this "T" caption when the ChargesEnTonnes item is checked.
    addLabel(*this, "StaticText19", 176, 447, 25, 20, "T", 37);
    addLabel(*this, "StaticText10", 200, 436, 163, 20, "", 38);

    auto& condensed = Create<platform::CheckBox>("CheckBox1");
    condensed.SetBounds(470, 99, 135, 22);
    condensed.SetCaption("Dessin condens\u00e9");
    // The condensed-drawing check box starts unchecked.
    condensed.SetValue(false);
    condensed.SetTabIndex(39);
}

// Both steps go through platform::Deref with a message, the item's own name for a missing item, so
// a lookup with no bar or an unknown name does not hand back a null reference silently.
platform::MenuItem& Poteaux::menuItem(const char* name) const
{
    platform::MenuBar& bar = platform::Deref(GetMenuBar(), "the main window has no menu bar");
    return platform::Deref(bar.Item(name), name);
}

// Matching is exact and case-sensitive against four names. For example, "Closing" gives true,
// while "closing" or "Activated" gives false.
bool Poteaux::IsEventImplemented(const std::string& eventName) const
{
    for (const char* e : {"CancelClosing", "Closing", "MenuBarSelected", "Opening"})
        if (eventName == e)
            return true;
    return false;
}

// Each accessor looks its control up by name at every call. The string must match the one used at
// creation, or the lookup fails.
platform::PushButton& Poteaux::PushButton1() const { return ControlNamed<platform::PushButton>("PushButton1"); }
platform::PushButton& Poteaux::PushButton2() const { return ControlNamed<platform::PushButton>("PushButton2"); }
platform::Label& Poteaux::StaticText1() const { return ControlNamed<platform::Label>("StaticText1"); }
platform::Label& Poteaux::StaticText2() const { return ControlNamed<platform::Label>("StaticText2"); }
platform::Label& Poteaux::StaticText3() const { return ControlNamed<platform::Label>("StaticText3"); }
platform::Label& Poteaux::StaticText4() const { return ControlNamed<platform::Label>("StaticText4"); }
platform::Label& Poteaux::StaticText5() const { return ControlNamed<platform::Label>("StaticText5"); }
platform::Label& Poteaux::StaticText6() const { return ControlNamed<platform::Label>("StaticText6"); }
platform::Label& Poteaux::StaticText7() const { return ControlNamed<platform::Label>("StaticText7"); }
platform::Label& Poteaux::StaticText8() const { return ControlNamed<platform::Label>("StaticText8"); }
platform::PopupMenu& Poteaux::PopupMenu1() const { return ControlNamed<platform::PopupMenu>("PopupMenu1"); }
platform::Label& Poteaux::Unite_G() const { return ControlNamed<platform::Label>("Unite_G"); }
platform::Label& Poteaux::StaticText14() const { return ControlNamed<platform::Label>("StaticText14"); }
platform::PushButton& Poteaux::PushButton3() const { return ControlNamed<platform::PushButton>("PushButton3"); }
platform::PopupMenu& Poteaux::PopupMenu2() const { return ControlNamed<platform::PopupMenu>("PopupMenu2"); }
platform::PopupMenu& Poteaux::PopupMenu3() const { return ControlNamed<platform::PopupMenu>("PopupMenu3"); }
platform::TextField& Poteaux::EditField1() const { return ControlNamed<platform::TextField>("EditField1"); }
platform::TextField& Poteaux::EditField2() const { return ControlNamed<platform::TextField>("EditField2"); }
platform::TextField& Poteaux::EditField3() const { return ControlNamed<platform::TextField>("EditField3"); }
platform::TextField& Poteaux::EditField4() const { return ControlNamed<platform::TextField>("EditField4"); }
platform::TextField& Poteaux::EditField5() const { return ControlNamed<platform::TextField>("EditField5"); }
platform::TextField& Poteaux::EditField6() const { return ControlNamed<platform::TextField>("EditField6"); }
platform::TextField& Poteaux::EditField7() const { return ControlNamed<platform::TextField>("EditField7"); }
platform::Label& Poteaux::StaticText22() const { return ControlNamed<platform::Label>("StaticText22"); }
platform::Canvas& Poteaux::Canvas1() const { return ControlNamed<platform::Canvas>("Canvas1"); }
platform::Label& Poteaux::StaticText9() const { return ControlNamed<platform::Label>("StaticText9"); }
platform::Label& Poteaux::Unite_Q() const { return ControlNamed<platform::Label>("Unite_Q"); }
platform::Label& Poteaux::StaticText11() const { return ControlNamed<platform::Label>("StaticText11"); }
platform::Label& Poteaux::StaticText12() const { return ControlNamed<platform::Label>("StaticText12"); }
platform::Canvas& Poteaux::Canvas2() const { return ControlNamed<platform::Canvas>("Canvas2"); }
platform::RectangleShape& Poteaux::Rectangle1() const { return ControlNamed<platform::RectangleShape>("Rectangle1"); }
platform::LineShape& Poteaux::Line1() const { return ControlNamed<platform::LineShape>("Line1"); }
platform::LineShape& Poteaux::Line2() const { return ControlNamed<platform::LineShape>("Line2"); }
platform::LineShape& Poteaux::Line3() const { return ControlNamed<platform::LineShape>("Line3"); }
platform::GroupBox& Poteaux::GroupBox1() const { return ControlNamed<platform::GroupBox>("GroupBox1"); }
platform::TextField& Poteaux::EditField12() const { return ControlNamed<platform::TextField>("EditField12"); }
platform::Label& Poteaux::StaticText20() const { return ControlNamed<platform::Label>("StaticText20"); }
platform::Label& Poteaux::StaticText21() const { return ControlNamed<platform::Label>("StaticText21"); }
platform::Label& Poteaux::StaticText23() const { return ControlNamed<platform::Label>("StaticText23"); }
platform::Label& Poteaux::StaticText24() const { return ControlNamed<platform::Label>("StaticText24"); }
platform::Label& Poteaux::Unite_Nu() const { return ControlNamed<platform::Label>("Unite_Nu"); }
platform::Label& Poteaux::StaticText33() const { return ControlNamed<platform::Label>("StaticText33"); }
platform::Label& Poteaux::StaticText34() const { return ControlNamed<platform::Label>("StaticText34"); }
platform::Label& Poteaux::StaticNu() const { return ControlNamed<platform::Label>("StaticNu"); }
platform::Label& Poteaux::StaticB() const { return ControlNamed<platform::Label>("StaticB"); }
platform::Label& Poteaux::StaticLenda() const { return ControlNamed<platform::Label>("StaticLenda"); }
platform::Label& Poteaux::StaticA() const { return ControlNamed<platform::Label>("StaticA"); }
platform::GroupBox& Poteaux::GroupBox2() const { return ControlNamed<platform::GroupBox>("GroupBox2"); }
platform::TextField& Poteaux::EditField8() const { return ControlNamed<platform::TextField>("EditField8"); }
platform::Label& Poteaux::StaticText15() const { return ControlNamed<platform::Label>("StaticText15"); }
platform::TextField& Poteaux::EditField9() const { return ControlNamed<platform::TextField>("EditField9"); }
platform::Label& Poteaux::StaticText16() const { return ControlNamed<platform::Label>("StaticText16"); }
platform::TextField& Poteaux::EditField10() const { return ControlNamed<platform::TextField>("EditField10"); }
platform::Label& Poteaux::StaticText17() const { return ControlNamed<platform::Label>("StaticText17"); }
platform::TextField& Poteaux::EditField11() const { return ControlNamed<platform::TextField>("EditField11"); }
platform::Label& Poteaux::StaticText18() const { return ControlNamed<platform::Label>("StaticText18"); }
platform::Label& Poteaux::StaticText13() const { return ControlNamed<platform::Label>("StaticText13"); }
platform::Label& Poteaux::StaticText19() const { return ControlNamed<platform::Label>("StaticText19"); }
platform::Label& Poteaux::StaticText10() const { return ControlNamed<platform::Label>("StaticText10"); }
platform::CheckBox& Poteaux::CheckBox1() const { return ControlNamed<platform::CheckBox>("CheckBox1"); }

// Menu accessors resolve through menuItem at each call, so every name here must exist in the
// shared Menu bar.
platform::MenuItem& Poteaux::Metre() const { return menuItem("Metre"); }
platform::MenuItem& Poteaux::AppleAboutPilarix() const { return menuItem("AppleAboutPilarix"); }
platform::MenuItem& Poteaux::UntitledMenu13() const { return menuItem("UntitledMenu13"); }
platform::MenuItem& Poteaux::MCopieMetre() const { return menuItem("MCopieMetre"); }
platform::MenuItem& Poteaux::MImprimeMetre() const { return menuItem("MImprimeMetre"); }
platform::MenuItem& Poteaux::MEnregistreMetre() const { return menuItem("MEnregistreMetre"); }
platform::MenuItem& Poteaux::MAfficheMetre() const { return menuItem("MAfficheMetre"); }
platform::MenuItem& Poteaux::UntitledMenu0() const { return menuItem("UntitledMenu0"); }
platform::MenuItem& Poteaux::ChargesEnMegaNewton() const { return menuItem("ChargesEnMegaNewton"); }
// Change_Unite reads this item's check to choose the load unit.
platform::MenuItem& Poteaux::ChargesEnTonnes() const { return menuItem("ChargesEnTonnes"); }
platform::MenuItem& Poteaux::UntitledMenu1() const { return menuItem("UntitledMenu1"); }
platform::MenuItem& Poteaux::Apres90jours() const { return menuItem("Apres90jours"); }
platform::MenuItem& Poteaux::Avant28jours() const { return menuItem("Avant28jours"); }
platform::MenuItem& Poteaux::Avant90jours() const { return menuItem("Avant90jours"); }
platform::MenuItem& Poteaux::UntitledMenu2() const { return menuItem("UntitledMenu2"); }
platform::MenuItem& Poteaux::PoteauxAutres() const { return menuItem("PoteauxAutres"); }
// Flamb reads this item's check to choose between the building and other coefficient columns.
platform::MenuItem& Poteaux::PoteauxBatiment() const { return menuItem("PoteauxBatiment"); }
platform::MenuItem& Poteaux::UntitledMenu3() const { return menuItem("UntitledMenu3"); }
platform::MenuItem& Poteaux::OptionsDessinecran() const { return menuItem("OptionsDessinecran"); }
platform::MenuItem& Poteaux::OptionsDessinimp() const { return menuItem("OptionsDessinimp"); }
platform::MenuItem& Poteaux::UntitledMenu4() const { return menuItem("UntitledMenu4"); }
platform::MenuItem& Poteaux::OptionsCalculcharge() const { return menuItem("OptionsCalculcharge"); }
platform::MenuItem& Poteaux::OptionsCalculaciers() const { return menuItem("OptionsCalculaciers"); }
platform::MenuItem& Poteaux::OptionsDimensionnement() const { return menuItem("OptionsDimensionnement"); }
platform::MenuItem& Poteaux::UntitledMenu5() const { return menuItem("UntitledMenu5"); }
platform::MenuItem& Poteaux::EditSelectAll() const { return menuItem("EditSelectAll"); }
platform::MenuItem& Poteaux::EditDupliquer() const { return menuItem("EditDupliquer"); }
platform::MenuItem& Poteaux::UntitledMenu6() const { return menuItem("UntitledMenu6"); }
platform::MenuItem& Poteaux::EditClear() const { return menuItem("EditClear"); }
platform::MenuItem& Poteaux::EditPaste() const { return menuItem("EditPaste"); }
platform::MenuItem& Poteaux::EditCopy() const { return menuItem("EditCopy"); }
platform::MenuItem& Poteaux::EditCut() const { return menuItem("EditCut"); }
platform::MenuItem& Poteaux::UntitledMenu7() const { return menuItem("UntitledMenu7"); }
platform::MenuItem& Poteaux::EditUndo() const { return menuItem("EditUndo"); }
platform::MenuItem& Poteaux::UntitledMenu8() const { return menuItem("UntitledMenu8"); }
platform::MenuItem& Poteaux::FileQuit() const { return menuItem("FileQuit"); }
platform::MenuItem& Poteaux::UntitledMenu9() const { return menuItem("UntitledMenu9"); }
platform::MenuItem& Poteaux::FileImp() const { return menuItem("FileImp"); }
platform::MenuItem& Poteaux::FileFimp() const { return menuItem("FileFimp"); }
