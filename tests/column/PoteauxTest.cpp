/*
 * Tests of the single Poteaux column window, driven headless through AppFixture. They cover its
 * layout on opening, its tab order, and the buckling-coefficient rule in Module1::Flamb. They also
 * cover how refused end-condition rows are reverted, the shape fields, the clear button, the
 * calculation-mode and unit menu items, and quitting and closing. The last tests cover how
 * condensed-sheet slots are handed out. Each test drives controls or menu items, then reads the
 * window's texts, its visibility flags and the Module1 globals those actions write. Errors()
 * counts the modal dialogs raised since the fixture's last hook reset.
 */
#include "support/AppFixture.h"

#include "column/Module1_Poteaux.h"
#include "column/Poteaux.h"
#include "column/TPoteau.h"
#include "platform/CheckBox.h"
#include "platform/Label.h"
#include "platform/Numbers.h"
#include "platform/PopupMenu.h"
#include "platform/PushButton.h"
#include "platform/TextField.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Starts the application per test with a period as the decimal mark, so expected texts such as
// "0.7" hold on any machine.
class MainWindow : public AppFixture {
protected:
    // The window's numbers with a period, whatever the machine's mark.
    void SetUp() override
    {
        AppFixture::SetUp();
        // Must come before StartApp, because the window writes its first coefficient text while
        // opening.
        platform::SetDecimalSeparatorForTest('.');
        StartApp();
        // After this reset, the modal log holds only dialogs raised by the test itself, so
        // Errors() starts at zero.
        platform::TestHooks::Reset(); // forget the site dialog
    }

    void TearDown() override
    {
        AppFixture::TearDown();
        // Clears the override after the base teardown, so later fixtures see the machine's own
        // mark again.
        platform::SetDecimalSeparatorForTest(std::nullopt);
    }

    // All tests and lambdas reach the same singleton window through this, so state set in one step
    // is seen by the next.
    static Poteaux& W() { return Poteaux::Instance(); }
    // Sets a menu item's check by name; the Flamb cases use the PoteauxBatiment check to choose
    // between building and other columns.
    static void Mark(const char* item, bool on) { Menu::Instance().Item(item)->SetChecked(on); }
    // Counts the dialogs logged since the last platform::TestHooks::Reset, which SetUp and the
    // Flamb loop call.
    static int Errors() { return static_cast<int>(platform::TestHooks::ModalLog().size()); }
    // A column that the calculation accepts: square 0.30 m, 3 m, 25 and 500 MPa.
    static void TypeValidColumn()
    {
        W().EditField4().SetText("25");
        W().EditField5().SetText("500");
        W().EditField7().SetText("3");
        W().EditField8().SetText("0.30");
    }
};

// The default rows, building kind with both ends fixed, give the coefficient "0.7", the same value
// as the first Flamb case. The empty modal log shows that opening raised no dialog.
TEST_F(MainWindow, OpensWithItsLayoutValuesAndNoHandlerRun)
{
    Poteaux& w = W();
    EXPECT_EQ(w.PopupMenu1().SelectedRow(), 0);
    EXPECT_EQ(w.PopupMenu1().RowText(0), "Encastr\u00e9");
    EXPECT_EQ(w.PopupMenu1().RowText(2), "Libre");
    EXPECT_EQ(w.PopupMenu2().RowCount(), 2);
    EXPECT_EQ(w.PopupMenu3().RowText(2), "Rectangulaire");
    EXPECT_EQ(w.EditField6().Text(), "0.7") << "fixed at both ends, with the window's decimal mark";
    for (platform::TextField* f : {&w.EditField1(), &w.EditField2(), &w.EditField3(), &w.EditField4(),
                                   &w.EditField5(), &w.EditField7(), &w.EditField8(), &w.EditField12()})
        EXPECT_EQ(f->Text(), "") << f->Name();
    for (platform::Label* unit : {&w.Unite_G(), &w.Unite_Q(), &w.Unite_Nu()})
        EXPECT_EQ(unit->Text(), "MN");
    EXPECT_TRUE(w.EditField8().Visible());
    for (platform::TextField* f : {&w.EditField9(), &w.EditField10(), &w.EditField11(), &w.EditField12()})
        EXPECT_FALSE(f->Visible()) << f->Name();
    EXPECT_TRUE(w.StaticA().Visible());
    EXPECT_FALSE(w.CheckBox1().Value());
    EXPECT_EQ(w.CheckBox1().Caption(), "Dessin condens\u00e9");
    // Guards the whole layout: any control added or removed changes this count.
    EXPECT_EQ(w.Controls().size(), 60u);
    EXPECT_EQ(w.DefaultButton(), &w.PushButton1());
    EXPECT_FALSE(w.HasCloseBox());
    EXPECT_EQ(platform::TestHooks::ModalLog().size(), 0u);
}

// A Top at or below the window's Height places these labels outside the visible area, while they
// still carry the caption texts checked below.
TEST_F(MainWindow, OneWindowOnlyAndCaptionSourcesOutOfSight)
{
    EXPECT_EQ(&W(), &Poteaux::Instance());
    for (platform::Label* hidden : {&W().StaticText13(), &W().StaticText19(), &W().StaticText10()})
        EXPECT_GE(hidden->Top(), W().Height()) << hidden->Name();
    EXPECT_EQ(W().StaticText13().Text(), "MN");
    EXPECT_EQ(W().StaticText19().Text(), "T");
}

TEST_F(MainWindow, TabVisitsTheInputsThenTheSectionAndResultFields)
{
    // Only names starting with "EditField" are kept (rfind at position 0), so labels and buttons
    // in the order are ignored.
    const auto order = W().TabOrder();
    const std::vector<std::string> fields = {"EditField1", "EditField2", "EditField3", "EditField4",
                                             "EditField5", "EditField6", "EditField7", "EditField8"};
    std::vector<std::string> seen;
    for (const auto& name : order)
        if (name.rfind("EditField", 0) == 0)
            seen.push_back(name);
    EXPECT_EQ(seen, fields);

    // Row 2 is the rectangular shape. Together with the capacity mode, run directly through its
    // action, it replaces EditField8 with EditField10 and EditField11 and adds EditField12.
    W().PopupMenu3().SetSelectedRow(2);
    W()._OptionsCalculcharge_Action();
    seen.clear();
    for (const auto& name : W().TabOrder())
        if (name.rfind("EditField", 0) == 0)
            seen.push_back(name);
    EXPECT_EQ(seen, (std::vector<std::string>{"EditField1", "EditField2", "EditField3", "EditField4", "EditField5",
                                              "EditField6", "EditField7", "EditField10", "EditField11",
                                              "EditField12"}));
}

// One row of the coefficient table: the column kind, the bottom row (PopupMenu2), the top row
// (PopupMenu1), the expected field text and Flamb's return value.
struct FlambCase {
    bool batiment;
    int bas;
    int haut;
    // Any case that expects nullptr for the text must leave the sentinel "typed" in the field.
    const char* text; // nullptr: the field is left as it was
    bool result;
};

TEST_F(MainWindow, BucklingCoefficientFollowsKindAndEndConditions)
{
    // Examples from the table: a building column with bottom fixed (0) and top free (2) gives "2".
    // A bottom pinned (1) with a top free (2) is refused for both kinds: Flamb returns false, one
    // dialog is logged and the field is untouched. A row of -1 writes nothing yet is accepted,
    // except a building column with a pinned bottom, which still gets "1".
    const FlambCase cases[] = {
        {true, 0, 0, "0.7", true},    {true, 0, 1, "1", true},      {true, 0, 2, "2", true},
        {true, 1, 0, "1", true},      {true, 1, 1, "1", true},      {true, 1, 2, nullptr, false},
        {false, 0, 0, "0.5", true},   {false, 0, 1, "0.707", true}, {false, 0, 2, "2", true},
        {false, 1, 0, "0.707", true}, {false, 1, 1, "1", true},     {false, 1, 2, nullptr, false},
        // No row selected in a pop-up.
        {true, -1, 0, nullptr, true}, {true, 0, -1, nullptr, true}, {true, 1, -1, "1", true},
        {false, 1, -1, nullptr, true},
    };
    Poteaux& w = W();
    // Keep the handlers out of it: this is the rule alone.
    auto haut = std::move(w.PopupMenu1().SelectionChanged);
    auto bas = std::move(w.PopupMenu2().SelectionChanged);
    // With the moved-out handlers replaced by nullptr, SetSelectedRow cannot trigger the revert
    // logic; otherwise a refused row would be restored and the field rewritten before Flamb is
    // measured.
    w.PopupMenu1().SelectionChanged = nullptr;
    w.PopupMenu2().SelectionChanged = nullptr;
    for (const auto& c : cases) {
        // Clears the log for each case, so the expected count of 0 or 1 applies to that case
        // alone.
        platform::TestHooks::Reset();
        Mark("PoteauxBatiment", c.batiment);
        w.PopupMenu2().SetSelectedRow(c.bas);
        w.PopupMenu1().SetSelectedRow(c.haut);
        // A sentinel text shows whether Flamb wrote the field.
        w.EditField6().SetText("typed");
        const bool result = Module1::Flamb();
        const std::string what = std::string(c.batiment ? "building" : "other") + " bottom " +
                                 std::to_string(c.bas) + " top " + std::to_string(c.haut);
        EXPECT_EQ(result, c.result) << what;
        EXPECT_EQ(w.EditField6().Text(), c.text ? c.text : "typed") << what;
        EXPECT_EQ(Errors(), c.result ? 0 : 1) << what;
    }
    // The saved handlers go back so the window keeps its normal behaviour for the rest of the
    // test.
    w.PopupMenu1().SelectionChanged = haut;
    w.PopupMenu2().SelectionChanged = bas;
}

// On a system that writes decimals with a comma, the coefficient that an end
// condition or the kind of column gives has the comma of the results.
TEST_F(MainWindow, CoefficientTakesTheDecimalMarkOfTheResults)
{
    // Switched after StartApp, so only texts written from here on use the comma; the loads below
    // are typed in that form.
    platform::SetDecimalSeparatorForTest(',');
    TypeValidColumn();
    W().EditField2().SetText("0,5");
    W().EditField3().SetText("0,3");
    const struct {
        const char* choice;
        std::function<void()> choose;
        const char* text;
    } steps[] = {
        {"top pinned", [] { W().PopupMenu1().SetSelectedRow(1); }, "1"},
        {"top fixed again", [] { W().PopupMenu1().SetSelectedRow(0); }, "0,7"},
        {"other column", [this] { app->ChooseMenuItem("PoteauxAutres"); }, "0,5"},
        {"bottom pinned", [] { W().PopupMenu2().SetSelectedRow(1); }, "0,707"},
        {"bottom fixed again", [] { W().PopupMenu2().SetSelectedRow(0); }, "0,5"},
        {"building column", [this] { app->ChooseMenuItem("PoteauxBatiment"); }, "0,7"},
    };
    // Each step runs a pop-up's or menu item's own handler, and the coefficient it writes must
    // already carry the comma.
    for (const auto& s : steps) {
        s.choose();
        EXPECT_EQ(W().EditField6().Text(), s.text) << s.choice;
    }
    // The calculation reads the comma-formed inputs without error, and all three result labels
    // take the comma too.
    W().PushButton1().Press();
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(W().StaticNu().Text(), "1,1250");
    EXPECT_EQ(W().StaticLenda().Text(), "24,25");
    EXPECT_EQ(W().StaticA().Text(), "4,80");
}

TEST_F(MainWindow, RefusedBottomReturnsToItsLastAcceptedRow)
{
    // Each accepted combination is remembered in precedent_popupmenu1/2, which a later refusal
    // falls back to.
    W().PopupMenu1().SetSelectedRow(2); // top "Libre" with a fixed bottom: accepted
    EXPECT_EQ(W().EditField6().Text(), "2");
    EXPECT_EQ(Module1::precedent_popupmenu1, 2);

    // -2 is no valid row, so a value still at -2 would show that the dialog hook never ran.
    int rowWhileErrorShown = -2;
    platform::TestHooks::AnswerNextModal([&](platform::Window& dialog) {
        rowWhileErrorShown = W().PopupMenu2().SelectedRow();
        dialog.PressReturn();
    });
    // A pinned bottom with a free top is refused, as in the Flamb table. The handler shows the
    // error with row 1 still selected, then returns to the remembered row 0 and leaves the
    // coefficient at "2".
    W().PopupMenu2().SetSelectedRow(1);
    EXPECT_EQ(rowWhileErrorShown, 1) << "the refused row shows while the message is up";
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(W().PopupMenu2().SelectedRow(), 0);
    EXPECT_EQ(Module1::precedent_popupmenu2, 0);
    EXPECT_EQ(W().EditField6().Text(), "2");
}

TEST_F(MainWindow, RefusedTopReturnsToTheLastAcceptedTopNotToTheFirstRow)
{
    // Top pinned with bottom pinned is accepted and becomes the remembered pair.
    W().PopupMenu1().SetSelectedRow(1);
    W().PopupMenu2().SetSelectedRow(1);
    W().EditField6().SetText("3,5"); // typed by the user
    // A free top over a pinned bottom is refused. The top goes back to row 1 rather than row 0,
    // and the coefficient for that pair, "1", replaces the typed value.
    W().PopupMenu1().SetSelectedRow(2);
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(W().PopupMenu1().SelectedRow(), 1);
    EXPECT_EQ(Module1::precedent_popupmenu1, 1);
    EXPECT_EQ(W().EditField6().Text(), "1") << "the restored combination's coefficient is written again";
}

// Row 0 shows EditField8, row 1 EditField9, and row 2 EditField10 and EditField11. A field hidden
// by a shape change keeps its text for when it is shown again.
TEST_F(MainWindow, ShapeShowsItsFieldsAndHiddenFieldsKeepTheirText)
{
    Poteaux& w = W();
    w.EditField8().SetText("0.30");
    w.PopupMenu3().SetSelectedRow(2);
    EXPECT_FALSE(w.EditField8().Visible());
    EXPECT_FALSE(w.EditField9().Visible());
    EXPECT_TRUE(w.EditField10().Visible());
    EXPECT_TRUE(w.EditField11().Visible());
    w.PopupMenu3().SetSelectedRow(1);
    EXPECT_TRUE(w.EditField9().Visible());
    EXPECT_FALSE(w.EditField10().Visible());
    w.PopupMenu3().SetSelectedRow(0);
    EXPECT_TRUE(w.EditField8().Visible());
    EXPECT_FALSE(w.EditField9().Visible());
    EXPECT_EQ(w.EditField8().Text(), "0.30");
    for (platform::Label* caption : {&w.StaticText15(), &w.StaticText16(), &w.StaticText17(), &w.StaticText18()})
        EXPECT_TRUE(caption->Visible()) << caption->Name();
}

// Twelve text fields plus four result labels make the sixteen controls cleared. The pop-up rows,
// the check box, the unit captions and the field visibility must survive the clear.
TEST_F(MainWindow, EffacerEmptiesItsSixteenControlsAndNothingElse)
{
    Poteaux& w = W();
    w.PopupMenu3().SetSelectedRow(2);
    w.PopupMenu1().SetSelectedRow(1);
    w.CheckBox1().SetValue(true);
    Mark("ChargesEnTonnes", true);
    // Called directly after Mark, because setting the check alone does not rewrite the unit
    // captions in this test.
    Module1::Change_Unite();
    int i = 0;
    for (platform::TextField* f : {&w.EditField1(), &w.EditField2(), &w.EditField3(), &w.EditField4(),
                                   &w.EditField5(), &w.EditField6(), &w.EditField7(), &w.EditField8(),
                                   &w.EditField9(), &w.EditField10(), &w.EditField11(), &w.EditField12()})
        f->SetText("v" + std::to_string(++i));
    for (platform::Label* r : {&w.StaticNu(), &w.StaticB(), &w.StaticLenda(), &w.StaticA()})
        r->SetText("r");

    w.PushButton3().Press();

    for (platform::TextField* f : {&w.EditField1(), &w.EditField2(), &w.EditField3(), &w.EditField4(),
                                   &w.EditField5(), &w.EditField6(), &w.EditField7(), &w.EditField8(),
                                   &w.EditField9(), &w.EditField10(), &w.EditField11(), &w.EditField12()})
        EXPECT_EQ(f->Text(), "") << f->Name();
    for (platform::Label* r : {&w.StaticNu(), &w.StaticB(), &w.StaticLenda(), &w.StaticA()})
        EXPECT_EQ(r->Text(), "") << r->Name();
    EXPECT_EQ(w.PopupMenu1().SelectedRow(), 1);
    EXPECT_EQ(w.PopupMenu3().SelectedRow(), 2);
    EXPECT_TRUE(w.CheckBox1().Value());
    EXPECT_EQ(w.Unite_G().Text(), "T");
    EXPECT_TRUE(w.EditField10().Visible());
    EXPECT_FALSE(w.EditField8().Visible());
    EXPECT_TRUE(Checked("ChargesEnTonnes"));
}

// The three mode items check exclusively. The capacity mode swaps EditField12 in where StaticA
// shows the steel result.
TEST_F(MainWindow, CalculationModesSwapTheSteelCellAndKeepTexts)
{
    Poteaux& w = W();
    w.StaticNu().SetText("1.1250");
    EXPECT_TRUE(app->ChooseMenuItem("OptionsCalculcharge"));
    EXPECT_TRUE(w.EditField12().Visible());
    EXPECT_FALSE(w.StaticA().Visible());
    EXPECT_TRUE(Checked("OptionsCalculcharge"));
    EXPECT_FALSE(Checked("OptionsCalculaciers"));
    EXPECT_FALSE(Checked("OptionsDimensionnement"));
    w.EditField12().SetText("5");

    EXPECT_TRUE(app->ChooseMenuItem("OptionsCalculaciers"));
    EXPECT_FALSE(w.EditField12().Visible());
    EXPECT_TRUE(w.StaticA().Visible());
    EXPECT_TRUE(Checked("OptionsCalculaciers"));
    EXPECT_FALSE(Checked("OptionsCalculcharge"));

    EXPECT_TRUE(app->ChooseMenuItem("OptionsDimensionnement"));
    // Choosing the checked item a second time leaves it checked; the mode item does not toggle.
    EXPECT_TRUE(app->ChooseMenuItem("OptionsDimensionnement"));
    EXPECT_TRUE(Checked("OptionsDimensionnement"));
    EXPECT_FALSE(Checked("OptionsCalculaciers"));

    EXPECT_TRUE(app->ChooseMenuItem("OptionsCalculcharge"));
    EXPECT_EQ(w.EditField12().Text(), "5");
    EXPECT_EQ(w.StaticNu().Text(), "1.1250") << "a mode change runs no calculation";
}

// The menu-bar pass must leave each listed item enabled, whatever the window's state.
TEST_F(MainWindow, MenuDisplayEnablesTheTwelveOptionItems)
{
    app->RaiseMenuBarSelected();
    for (const char* item : {"OptionsDimensionnement", "OptionsCalculaciers", "OptionsCalculcharge",
                             "OptionsDessinimp", "OptionsDessinecran", "PoteauxBatiment", "PoteauxAutres",
                             "Avant90jours", "Avant28jours", "Apres90jours", "ChargesEnTonnes", "ChargesEnMegaNewton"})
        EXPECT_TRUE(Menu::Instance().Item(item)->Enabled()) << item;
}

// With the default fixed-fixed rows, the kind items rewrite the coefficient: 0.5 for other columns
// and 0.7 for buildings. The unit items change only the captions.
TEST_F(MainWindow, KindAndUnitItemsRewriteCoefficientAndCaptions)
{
    EXPECT_TRUE(app->ChooseMenuItem("PoteauxAutres"));
    EXPECT_EQ(W().EditField6().Text(), "0.5");
    EXPECT_TRUE(app->ChooseMenuItem("PoteauxBatiment"));
    EXPECT_EQ(W().EditField6().Text(), "0.7");

    W().EditField2().SetText("1,5");
    EXPECT_TRUE(app->ChooseMenuItem("ChargesEnTonnes"));
    for (platform::Label* unit : {&W().Unite_G(), &W().Unite_Q(), &W().Unite_Nu()})
        EXPECT_EQ(unit->Text(), "T");
    EXPECT_EQ(W().EditField2().Text(), "1,5") << "typed loads are not converted";
    EXPECT_TRUE(app->ChooseMenuItem("ChargesEnMegaNewton"));
    EXPECT_EQ(W().Unite_Nu().Text(), "MN");
}

// Quitting copies the three pop-up rows into the PPopupMenu globals. PopupMenu2 was never moved,
// so 0 is stored for it.
TEST_F(MainWindow, QuitStoresThePopupRowsForThePreferences)
{
    W().PopupMenu1().SetSelectedRow(2);
    W().PopupMenu3().SetSelectedRow(2);
    app->ChooseMenuItem("FileQuit");
    EXPECT_EQ(Module1::PPopupMenu1, 2);
    EXPECT_EQ(Module1::PPopupMenu2, 0);
    EXPECT_EQ(Module1::PPopupMenu3, 2);
    EXPECT_EQ(platform::TestHooks::ExitCode(), 0);
}

TEST_F(MainWindow, CloseRequestOutsideAQuitStoresNothingButClosingStillKeepsTheRows)
{
    W().PopupMenu3().SetSelectedRow(1);
    // Returning false lets the close go ahead. Called alone outside a quit, it stores nothing, so
    // PPopupMenu3 stays at 0.
    EXPECT_FALSE(W().Event_CancelClosing(false));
    EXPECT_EQ(Module1::PPopupMenu3, 0);
    // Closed by the window manager: the rows are kept and the program quits.
    W().RequestClose(false);
    EXPECT_EQ(Module1::PPopupMenu3, 1);
    EXPECT_EQ(platform::TestHooks::QuitRequests(), 1);
    EXPECT_EQ(platform::TestHooks::ExitCode(), 0);
}

// Does not start the application, so a test can set menu state between creating the app and first
// fetching the window.
class MainWindowOpening : public AppFixture {};

TEST_F(MainWindowOpening, RestoredCapacityModeOpensWithTheSteelField)
{
    app = Pilarix::Create();
    // Set before Poteaux::Instance() is called, as restored preferences would be, so the window
    // must open in capacity mode.
    Menu::Instance().Item("OptionsCalculcharge")->SetChecked(true);
    Poteaux& w = Poteaux::Instance();
    EXPECT_TRUE(w.EditField12().Visible());
    EXPECT_FALSE(w.StaticA().Visible());
    EXPECT_TRUE(Checked("OptionsCalculcharge"));
    EXPECT_FALSE(Checked("OptionsCalculaciers"));
    w.Close();
}

// Return goes to the default button PushButton1. Clearing StaticNu before pressing PushButton2
// proves that this second button also ran the calculation.
TEST_F(MainWindow, CalculerReturnAndDessinerRunThePipeline)
{
    TypeValidColumn();
    W().EditField2().SetText("0.5");
    W().EditField3().SetText("0.3");
    W().PressReturn();
    EXPECT_EQ(W().StaticNu().Text(), "1.1250");
    W().StaticNu().SetText("");
    W().PushButton2().Press();
    EXPECT_EQ(W().StaticNu().Text(), "1.1250");
}

// With the condensed box checked, each new name moves to the next of three columns and a repeated
// name stays on its column. Names are compared without regard to letter case. A fourth new name
// starts a new sheet at column 0 and resets the other slots to "Sans nom".
TEST_F(MainWindow, CondensedSheetAdvancesOnANewNameAndStartsAnewAfterThree)
{
    TypeValidColumn();
    W().CheckBox1().SetValue(true);
    const struct {
        const char* name;
        std::int64_t column;
    } requests[] = {
        {"P1", 0}, // the condensed choice is taken by this first request
        {"P1", 0}, // the same name stays on its column
        {"P2", 1},
        {"p2", 1}, // letter case aside, the same name
        {"P3", 2},
    };
    for (const auto& r : requests) {
        W().EditField1().SetText(r.name);
        W().PushButton1().Press();
        // The press copies the check box into Fl_Dessin_Cond.
        EXPECT_TRUE(Module1::Fl_Dessin_Cond);
        EXPECT_EQ(Module1::Num_Poteau, r.column) << r.name;
    }
    EXPECT_EQ(Module1::MPoteaux[1]->Nom_Poteau, "p2") << "the slot takes the name as last typed";
    W().EditField1().SetText("P4");
    W().PushButton1().Press();
    EXPECT_EQ(Module1::Num_Poteau, 0);
    EXPECT_EQ(Module1::MPoteaux[0]->Nom_Poteau, "P4");
    EXPECT_EQ(Module1::MPoteaux[1]->Nom_Poteau, "Sans nom") << "a new sheet starts its columns afresh";
}

// The slot moves before the inputs are read: corrected inputs under the
// same name then land in the same slot.
TEST_F(MainWindow, RejectedNewNameKeepsItsCondensedSlot)
{
    // The second name takes slot 1 and stores its name, even though the empty coefficient ends
    // that request with an error. Resubmitting the same name then stays on slot 1 instead of
    // advancing to 2.
    TypeValidColumn();
    W().CheckBox1().SetValue(true);
    W().EditField1().SetText("P1");
    W().PushButton1().Press();
    W().EditField1().SetText("P2");
    W().EditField6().SetText("");
    W().PushButton1().Press();
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(Module1::Num_Poteau, 1);
    EXPECT_EQ(Module1::MPoteaux[1]->Nom_Poteau, "P2");
    W().EditField6().SetText("0.7");
    W().PushButton1().Press();
    EXPECT_EQ(Module1::Num_Poteau, 1);
}

// Without a prior accepted request, the input error stops the press before the check box is
// copied. The flag stays false and no result is written.
TEST_F(MainWindow, InputErrorEndsTheRequestBeforeTheCondensedChoiceIsTaken)
{
    W().EditField6().SetText("");
    W().CheckBox1().SetValue(true);
    W().PushButton1().Press();
    EXPECT_EQ(Errors(), 1);
    EXPECT_FALSE(Module1::Fl_Dessin_Cond);
    EXPECT_EQ(W().StaticNu().Text(), "");
}

} // namespace
