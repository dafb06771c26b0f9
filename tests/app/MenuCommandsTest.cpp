/*
 * Drives the menu commands of the running application, either through ChooseMenuItem or by calling
 * a handler directly, and checks the enabling pass that RaiseMenuBarSelected runs. The fixture
 * starts the application and then clears the test hooks, so the modal log, clipboard text and
 * queued dialog answers begin empty in every test. The take-off items follow the WMetre window's
 * visibility, its row count and its Est_Modifie flag. The Edition items follow the focused field
 * of the Poteaux window and the clipboard. Further tests cover saving the take-off as text, page
 * setup, the About window and the tab-separated copy of the take-off.
 */
#include "support/AppFixture.h"

#include "app/About.h"
#include "column/Poteaux.h"
#include "platform/Canvas.h"
#include "platform/Clipboard.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/PageSetup.h"
#include "platform/Picture.h"
#include "platform/PushButton.h"
#include "platform/RecordingGraphics.h"
#include "platform/TextField.h"
#include "takeoff/WMetre.h"

#include <memory>

namespace {

class MenuCommands : public AppFixture {
protected:
    void SetUp() override
    {
        // The base SetUp has to run before StartApp, so that the application is started in the
        // environment that AppFixture prepares.
        AppFixture::SetUp();
        StartApp();
        // The reset comes after StartApp, so that dialogs or clipboard writes made during start-up
        // are not counted by the checks in the tests.
        platform::TestHooks::Reset();
    }

    // Both helpers read the shared Menu instance, which is the same bar the application and the
    // main window use.
    static bool Enabled(const char* name) { return Menu::Instance().Item(name)->Enabled(); }
    static std::string Caption(const char* name) { return Menu::Instance().Item(name)->Text(); }

    // The About windows open now, in opening order.
    std::vector<About*> AboutWindows() const
    {
        // Only windows that cast to About are kept, in the order OpenWindows gives them; a closed
        // About window must no longer be listed there.
        std::vector<About*> found;
        for (const auto& w : app->OpenWindows())
            if (auto* about = dynamic_cast<About*>(w.get()))
                found.push_back(about);
        return found;
    }
};

TEST_F(MenuCommands, TakeoffItemsFollowTheWindowItsRowsAndItsSavedState)
{
    // By the table: saving needs the window shown, modified and holding rows; printing and copying
    // need it shown with at least one row. Visible, saved with 3 rows gives print and copy but no
    // save, and a hidden window enables none of the three.
    const struct {
        bool visible;
        bool modified;
        int rows;
        bool save, print, copy;
    } cases[] = {
        {false, true, 2, false, false, false}, {false, false, 0, false, false, false},
        {true, true, 0, false, false, false},  {true, true, 1, true, true, true},
        {true, false, 3, false, true, true},
    };
    for (const auto& c : cases) {
        WMetre& metre = WMetre::Instance();
        // WMetre::Instance is the same window in every iteration, so the rows left by the previous
        // case are removed first.
        metre.ListBox1().DeleteAllRows();
        for (int r = 0; r < c.rows; ++r)
            metre.ListBox1().AddRow({"P", "1", "10,00", "0,10"});
        metre.Est_Modifie = c.modified;
        if (c.visible)
            metre.Show();
        else
            metre.Hide();
        app->RaiseMenuBarSelected();
        const std::string what = std::string(c.visible ? "visible" : "hidden") + (c.modified ? " modified " : " saved ") +
                                 std::to_string(c.rows) + " rows";
        EXPECT_EQ(Enabled("MEnregistreMetre"), c.save) << what;
        EXPECT_EQ(Enabled("MImprimeMetre"), c.print) << what;
        EXPECT_EQ(Enabled("MCopieMetre"), c.copy) << what;
        // These three items must stay enabled in every case, whatever the take-off window's state.
        for (const char* always : {"AppleAboutPilarix", "FileFimp", "MAfficheMetre"})
            EXPECT_TRUE(Enabled(always)) << always << ", " << what;
    }
}

TEST_F(MenuCommands, EnablingMakesTheTakeoffWindowHiddenWhenThereIsNone)
{
    // Once the window is closed, the enabling pass must make a new, hidden one; Existing becomes
    // non-null again without any call to Instance.
    WMetre::Instance().Close();
    app->RaiseMenuBarSelected();
    ASSERT_NE(WMetre::Existing(), nullptr);
    EXPECT_FALSE(WMetre::Existing()->Visible());
    EXPECT_FALSE(Enabled("MCopieMetre"));
}

TEST_F(MenuCommands, ShowingAndHidingTheTakeoffTogglesTheCaptionAndKeepsTheRows)
{
    EXPECT_EQ(Caption("MAfficheMetre"), "Afficher le m\u00e9tr\u00e9");
    EXPECT_TRUE(app->ChooseMenuItem("MAfficheMetre"));
    WMetre& metre = WMetre::Instance();
    EXPECT_TRUE(metre.Visible());
    EXPECT_EQ(Caption("MAfficheMetre"), "Fermer le m\u00e9tr\u00e9");
    // The row is added while the window is shown; after it is hidden and shown again, a count of 1
    // proves the same rows came back.
    metre.ListBox1().AddRow({"P1", "2", "45,20", "0,35"});

    app->ChooseMenuItem("MAfficheMetre");
    EXPECT_FALSE(metre.Visible());
    EXPECT_EQ(Caption("MAfficheMetre"), "Afficher le m\u00e9tr\u00e9");
    app->ChooseMenuItem("MAfficheMetre");
    EXPECT_EQ(WMetre::Instance().ListBox1().RowCount(), 1);
}

// No close box, but a window manager may draw one (or Alt+F4): the window
// only hides, as "Fermer le métré" does, and keeps its rows unsaved or saved.
TEST_F(MenuCommands, ATakeoffWindowClosedByTheWindowSystemOnlyHidesAndKeepsItsRows)
{
    // The two runs share the same window. The first run adds one row; the second adds another to
    // it, which is why 2 rows are expected after a save and 1 before.
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "after a save" : "unsaved rows");
        app->ChooseMenuItem("MAfficheMetre");
        WMetre& metre = WMetre::Instance();
        metre.ListBox1().AddRow({"P1", "2", "45.20", "0.35"});
        metre.Est_Modifie = !saved;
        // RequestClose returning false means the close is refused: the window is only hidden, it
        // is not closed, and no prompt is shown.
        EXPECT_FALSE(metre.RequestClose(false));
        EXPECT_FALSE(metre.IsClosed());
        EXPECT_FALSE(metre.Visible());
        EXPECT_TRUE(platform::TestHooks::ModalLog().empty()) << "no prompt: nothing is lost";
        app->RaiseMenuBarSelected();
        EXPECT_EQ(Caption("MAfficheMetre"), "Afficher le m\u00e9tr\u00e9");
        app->ChooseMenuItem("MAfficheMetre");
        // Showing it again gives back the very same object, so both its rows and its Est_Modifie
        // flag survive.
        EXPECT_EQ(&WMetre::Instance(), &metre);
        EXPECT_TRUE(metre.Visible());
        EXPECT_EQ(metre.ListBox1().RowCount(), saved ? 2 : 1);
        EXPECT_EQ(metre.Est_Modifie, !saved);
        EXPECT_EQ(Caption("MAfficheMetre"), "Fermer le m\u00e9tr\u00e9");
        // Running the enabling pass while the window is shown must not reset the caption to
        // "Afficher".
        app->RaiseMenuBarSelected();
        EXPECT_EQ(Caption("MAfficheMetre"), "Fermer le m\u00e9tr\u00e9") << "a shown window keeps its caption";
        // The window is hidden again, so the next iteration starts from the same state.
        app->ChooseMenuItem("MAfficheMetre");
    }
    WMetre::Instance().Est_Modifie = false; // the quit asks nothing
}

// The Edition menu acts on the main window's field that has the keyboard
// focus, "G =" here, and each item is enabled when it would do something.
TEST_F(MenuCommands, EditionItemsFollowTheFocusedFieldItsSelectionAndTheClipboard)
{
    using Names = std::vector<std::string>;
    // The enabled names are collected in this order, so every expected list below has to follow
    // it.
    const Names editing = {"EditUndo", "EditCut",      "EditCopy",     "EditPaste",
                           "EditClear", "EditDupliquer", "EditSelectAll"};
    const struct {
        const char* label;
        const char* text;
        int selected; // characters selected from the start
        const char* clipboard;
        bool focusOnButton;
        Names enabled;
    } cases[] = {
        {"empty field, empty clipboard", "", 0, "", false, {}},
        {"empty field, text on the clipboard", "", 0, "1,5", false, {"EditPaste"}},
        {"text, no selection", "12,5", 0, "", false, {"EditSelectAll"}},
        {"selection", "12,5", 2, "", false, {"EditCut", "EditCopy", "EditClear", "EditSelectAll"}},
        {"selection and clipboard", "12,5", 2, "1,5", false,
         {"EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"}},
        {"focus on \"Calculer\"", "12,5", 2, "1,5", true, {}},
    };
    // By the table: text alone enables Select All; a selection adds Cut, Copy and Clear; clipboard
    // text adds Paste; with the focus on the button, nothing is enabled. Undo and Dupliquer are
    // never enabled in any of these cases.
    Poteaux& w = Poteaux::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The field's text and selection and the clipboard are all set before the focus and the
        // enabling pass, so that the pass sees the whole case at once.
        w.EditField2().SetText(c.text);
        w.EditField2().SetSelectionLength(c.selected);
        platform::Clipboard::SetText(c.clipboard);
        if (c.focusOnButton)
            w.PushButton1().SetFocus();
        else
            w.EditField2().SetFocus();
        app->RaiseMenuBarSelected();
        Names enabled;
        for (const std::string& name : editing)
            if (Enabled(name.c_str()))
                enabled.push_back(name);
        EXPECT_EQ(enabled, c.enabled);
    }
}

TEST_F(MenuCommands, CopierAndCollerCarryASelectionFromOneFieldToAnother)
{
    Poteaux& w = Poteaux::Instance();
    w.EditField2().SetText("12,5");
    w.EditField2().SetSelectionLength(2);
    w.EditField2().SetFocus();
    // Copying the first 2 characters of "12,5" puts "12" on the clipboard.
    EXPECT_TRUE(app->ChooseMenuItem("EditCopy"));
    EXPECT_EQ(platform::TestHooks::ClipboardText(), "12");

    w.EditField3().SetText("");
    w.EditField3().SetFocus();
    // Paste inserts into the field that has the focus now, so EditField3 gets "12" while
    // EditField2 keeps its text.
    EXPECT_TRUE(app->ChooseMenuItem("EditPaste"));
    EXPECT_EQ(w.EditField3().Text(), "12");
    EXPECT_EQ(w.EditField2().Text(), "12,5");
    // Undo reverses the paste in EditField3, leaving it empty again; Dupliquer is not handled, so
    // choosing it returns false.
    EXPECT_TRUE(app->ChooseMenuItem("EditUndo"));
    EXPECT_EQ(w.EditField3().Text(), "");
    EXPECT_FALSE(app->ChooseMenuItem("EditDupliquer"));
}

// The take-off is saved as text: the dialog shows text files only, and a
// name typed without an extension gets theirs.
TEST_F(MenuCommands, TheTakeoffIsSavedAsATextFileWithItsExtension)
{
    // An extension is added only when the typed name has none: "metre" becomes "metre.txt", while
    // "metre.v2" is kept as typed.
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {{"metre", "metre.txt"}, {"metre.txt", "metre.txt"}, {"metre.v2", "metre.v2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The hooks are reset in every case, so that the dialog filters read below are those of
        // this save alone.
        platform::TestHooks::Reset();
        WMetre& metre = WMetre::Instance();
        // The file from the previous case is dropped, so that every case goes through the save
        // dialog answered just below.
        metre.Myfile.reset();
        metre.ListBox1().DeleteAllRows();
        metre.ListBox1().AddRow({"P1", "2", "45,20", "0,35"});
        metre.Est_Modifie = true;
        metre.Show();
        // The answer is queued before the item is chosen, because the save dialog takes it when it
        // opens.
        platform::TestHooks::AnswerNextSave(preferences.Child(c.typed).Path());
        EXPECT_TRUE(app->ChooseMenuItem("MEnregistreMetre"));
        EXPECT_EQ(platform::TestHooks::SaveDialogFilters(), std::vector<std::string>{"Texte (*.txt)"});
        EXPECT_TRUE(preferences.Child(c.written).Exists());
        EXPECT_EQ(metre.Title(), c.written);
        // After the save, the window title is the written file's name and the window counts as
        // unmodified.
        EXPECT_FALSE(metre.Est_Modifie);
    }
}

TEST_F(MenuCommands, PageSetupIsEditedOnlyWhenConfirmed)
{
    const std::string before = Module1::MyPSetup->SettingsString();
    // A false answer cancels the dialog: the command still returns true and one dialog is counted,
    // but the settings string must stay as it was before.
    platform::TestHooks::AnswerNextPageSetup(false);
    EXPECT_TRUE(app->ChooseMenuItem("FileFimp"));
    EXPECT_EQ(platform::TestHooks::PageSetupDialogs(), 1);
    EXPECT_EQ(Module1::MyPSetup->SettingsString(), before);
}

TEST_F(MenuCommands, AboutOpensANewWindowEachTimeAndAClickOrKeyClosesIt)
{
    // The command returns without waiting for the window, so the modal log stays empty; each
    // choice opens a new About window.
    EXPECT_TRUE(app->ChooseMenuItem("AppleAboutPilarix"));
    auto opened = AboutWindows();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0]->Visible());
    EXPECT_EQ(opened[0]->StaticText2().Text(), "Version 3.25");
    EXPECT_TRUE(platform::TestHooks::ModalLog().empty()) << "the command does not wait for the window";
    // A mouse click inside the window closes it, and a key press does the same below; in both
    // cases no About window is left open.
    opened[0]->MouseDown(150, 250);
    EXPECT_TRUE(AboutWindows().empty());

    app->ChooseMenuItem("AppleAboutPilarix");
    opened = AboutWindows();
    ASSERT_EQ(opened.size(), 1u);
    opened[0]->KeyDown("x");
    EXPECT_TRUE(AboutWindows().empty());
}

TEST_F(MenuCommands, AboutStretchesTheLogoOverItsCanvas)
{
    // The window is made and opened directly, without the menu, so that only its canvas drawing is
    // checked.
    auto about = std::make_shared<About>();
    about->Open();
    platform::RecordingGraphics g;
    // Recording graphics log each drawing call; exactly one picture call is expected, drawn at the
    // origin and at the size of the picture itself.
    about->Canvas1().Render(g);
    ASSERT_EQ(g.Log().size(), 1u);
    EXPECT_EQ(g.Log()[0], "picture 103x135 at 0,0 size 103x135");
    about->Close();
}

TEST_F(MenuCommands, CopyPutsTheTakeoffOnTheClipboardAsTabbedText)
{
    WMetre& metre = WMetre::Instance();
    metre.ListBox1().AddRow({"P1", "2", "45,20", "0,35"});
    metre.ListBox1().AddRow({"", "1", "10,00", "0,10"});
    metre.StaticText6().SetText("100,40");
    metre.StaticText7().SetText("0,80");
    metre.StaticText9().SetText("125,50");
    metre.Est_Modifie = true;

    // The handler returns false. In the text each cell is followed by a space and a tab, and each
    // row ends with a carriage return; an empty name gives " \t".
    EXPECT_FALSE(app->_MCopieMetre_Action());
    // After the rows come an empty line, then "Totaux :" with the values of StaticText6 and
    // StaticText7, then "Ratio :" with the value of StaticText9 and " kg/m3".
    const std::string expected = "P1 \t2 \t45,20 \t0,35 \t\r"
                                 " \t1 \t10,00 \t0,10 \t\r"
                                 "\r"
                                 "\tTotaux : \t100,40\t0,80\r"
                                 "\tRatio : \t125,50\t kg/m3";
    EXPECT_EQ(platform::TestHooks::ClipboardText(), expected);
    // A second copy gives the same text, so the clipboard is replaced, not added to; the rows and
    // the modified flag are left as they were.
    app->_MCopieMetre_Action();
    EXPECT_EQ(platform::TestHooks::ClipboardText(), expected);
    EXPECT_TRUE(metre.Est_Modifie);
    EXPECT_EQ(metre.ListBox1().RowCount(), 2);
}

TEST_F(MenuCommands, CopyWritesTabsAndLineBreaksOfANameAsSpaces)
{
    WMetre& metre = WMetre::Instance();
    metre.ListBox1().AddRow({"P\t1\r\nA\nB", "2", "45,20", "0,35"});
    app->_MCopieMetre_Action();
    // Each tab, CR and LF becomes one space, so the "\r\n" pair gives two spaces: "P\t1\r\nA\nB"
    // becomes "P 1  A B". The empty totals give "\t\t".
    EXPECT_EQ(platform::TestHooks::ClipboardText(),
              "P 1  A B \t2 \t45,20 \t0,35 \t\r\r\tTotaux : \t\t\r\tRatio : \t\t kg/m3");
    EXPECT_EQ(metre.ListBox1().Cell(0, 0), "P\t1\r\nA\nB") << "the list itself is left as it is";
}

TEST_F(MenuCommands, CopyOfAnEmptyListIsTheTotalsAlone)
{
    app->_MCopieMetre_Action();
    // With no rows, the text starts at the empty line that comes before the totals.
    EXPECT_EQ(platform::TestHooks::ClipboardText(), "\r\tTotaux : \t\t\r\tRatio : \t\t kg/m3");
}

} // namespace
