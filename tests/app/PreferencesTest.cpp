/*
 * Covers the PilxPref preferences file: how start-up reads it into the menu marks, the main
 * window's popups and fields, the Module1 globals and the take-off window, and how the quit writes
 * it back. The fixture forces ',' as the decimal mark, reads and writes the file as lines, and
 * takes a State snapshot so that two runs can be compared with ==. Tests that need several runs
 * call TearDown and SetUp themselves between runs. Other cases cover empty, short, out-of-range
 * and unreadable files, failed writes, half-written copies left behind, links, pipes and devices.
 */
#include "support/AppFixture.h"

#include "column/Poteaux.h"
#include "platform/Desktop.h"
#include "platform/Label.h"
#include "platform/Numbers.h"
#include "platform/PopupMenu.h"
#include "platform/TextField.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"
#include "support/FileSizeLimit.h"
#include "takeoff/WMetre.h"

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class Preferences : public AppFixture {
protected:
    // The window's numbers in the French decimal mark, whatever the machine's.
    void SetUp() override
    {
        AppFixture::SetUp();
        // The separator is set after the base SetUp and is cleared in TearDown only after the base
        // TearDown has run.
        platform::SetDecimalSeparatorForTest(',');
    }

    void TearDown() override
    {
        AppFixture::TearDown();
        platform::SetDecimalSeparatorForTest(std::nullopt);
    }

    platform::FolderItem File() const { return preferences.Child("PilxPref"); }

    void Write(const Lines& lines) const
    {
        // Create makes the file anew with one value per line. A failed ASSERT returns from this
        // helper only, while the test itself goes on.
        auto out = platform::TextOutputStream::Create(File());
        ASSERT_TRUE(out);
        for (const auto& l : lines)
            out->WriteLine(l);
        ASSERT_TRUE(out->Close());
    }

    Lines Read() const
    {
        Lines lines;
        auto in = platform::TextInputStream::Open(File());
        // A file that cannot be opened reads as no lines at all, so a missing file compares equal
        // to an empty list.
        if (!in)
            return lines;
        while (!in->EndOfFile())
            lines.push_back(in->ReadLine());
        return lines;
    }

    // The state that the file carries from one run to the next.
    struct State {
        std::vector<bool> marks;
        int top, bottom, shape;
        std::int64_t tie;
        bool norme;
        bool takeoffVisible;
        std::string caption;
        // The defaulted comparison checks every member in order, so a single mark, row, position
        // flag or caption that differs makes two runs unequal.
        friend bool operator==(const State&, const State&) = default;
    };

    static State Current()
    {
        State s;
        for (const char* item : kOptionItems)
            s.marks.push_back(Checked(item));
        Poteaux& w = Poteaux::Instance();
        s.top = w.PopupMenu1().SelectedRow();
        s.bottom = w.PopupMenu2().SelectedRow();
        s.shape = w.PopupMenu3().SelectedRow();
        s.tie = Module1::Fi_Trans_Util;
        s.norme = Module1::Norme_Din;
        // Existing can be null when no take-off window has been made; the && keeps Visible from
        // being called on it.
        s.takeoffVisible = WMetre::Existing() && WMetre::Existing()->Visible();
        s.caption = Menu::Instance().Item("MAfficheMetre")->Text();
        return s;
    }

    // The order of this list fixes the order of State::marks.
    static constexpr const char* kOptionItems[] = {
        "OptionsDimensionnement", "OptionsCalculaciers", "OptionsCalculcharge", "OptionsDessinimp",
        "OptionsDessinecran",     "PoteauxBatiment",     "PoteauxAutres",       "Avant90jours",
        "Avant28jours",           "Apres90jours",        "ChargesEnTonnes",     "ChargesEnMegaNewton"};

    // Ends the run through the Quit item, as the user would.
    void Quit()
    {
        // The application is released right after Quit is chosen, so that the next StartApp begins
        // a new run.
        app->ChooseMenuItem("FileQuit");
        app.reset();
    }
};

TEST_F(Preferences, FirstRunTakesTheDefaults)
{
    StartApp();
    for (const char* item : {"OptionsCalculaciers", "OptionsDessinecran", "PoteauxBatiment", "Apres90jours",
                             "ChargesEnMegaNewton"})
        EXPECT_TRUE(Checked(item)) << item;
    const State s = Current();
    EXPECT_EQ(s.top, 0);
    EXPECT_EQ(s.bottom, 0);
    EXPECT_EQ(s.shape, 0);
    // With no file, the tie value is 6 and the coefficient stays at "0,7", the value it has before
    // any rule has run.
    EXPECT_EQ(s.tie, 6);
    EXPECT_FALSE(s.norme);
    EXPECT_FALSE(s.takeoffVisible);
    EXPECT_EQ(s.caption, "Afficher le m\u00e9tr\u00e9");
    EXPECT_EQ(Poteaux::Instance().EditField6().Text(), "0,7") << "no rule runs without a file";
}

TEST_F(Preferences, EmptyFileReadsAsZeros)
{
    Write({});
    StartApp();
    // In an empty file every value reads as zero. Zero is not the code of PoteauxBatiment, so
    // PoteauxAutres is marked; the tie value is 0 and the take-off window exists but is hidden.
    EXPECT_TRUE(Checked("PoteauxAutres")) << "an empty line is not code 1";
    EXPECT_FALSE(Checked("PoteauxBatiment"));
    EXPECT_TRUE(Checked("OptionsCalculaciers"));
    EXPECT_TRUE(Checked("OptionsDessinecran"));
    EXPECT_TRUE(Checked("Apres90jours"));
    EXPECT_TRUE(Checked("ChargesEnMegaNewton"));
    EXPECT_EQ(Module1::Fi_Trans_Util, 0);
    ASSERT_NE(WMetre::Existing(), nullptr);
    EXPECT_FALSE(WMetre::Existing()->Visible());
    // The coefficient becomes "0,5" here, unlike the "0,7" of a run without a file, because it is
    // worked out from the marks that were read.
    EXPECT_EQ(Poteaux::Instance().EditField6().Text(), "0,5") << "the coefficient follows the marks";
}

TEST_F(Preferences, CodesOutsideTheirTablesFallBackAndFlagsAreOnlyOne)
{
    const struct {
        Lines lines;
        const char* marked;
    } cases[] = {
        {{"0", "0", "2"}, "OptionsCalculaciers"}, {{"0", "0", "0"}, "OptionsCalculaciers"},
        {{"0", "0", "9"}, "OptionsCalculaciers"}, {{"0", "0", "1"}, "OptionsDimensionnement"},
        {{"0", "0", "3"}, "OptionsCalculcharge"}, {{"0", "0", "1", "1", "1", "4"}, "Apres90jours"},
        {{"0", "0", "1", "1", "1", "2"}, "Avant28jours"}, {{"0", "0", "1", "7"}, "OptionsDessinecran"},
    };
    for (const auto& c : cases) {
        // Each case runs SetUp and TearDown by hand, so that every start reads its own file into a
        // fresh fixture.
        SetUp();
        Write(c.lines);
        StartApp();
        EXPECT_TRUE(Checked(c.marked)) << c.marked;
        TearDown();
    }
}

TEST_F(Preferences, RestoredStateOpensTheWindowsAsStored)
{
    // Traced through the checks: the first line sets Norme_Din, the second is Fl_Dessin_Cond and
    // is ignored, the third to seventh are the mode, sheet, column, age and unit marks, the eighth
    // to tenth are the popup rows, then come the tie value, the take-off window's left and top,
    // and its visibility.
    Write({"1", "1", "3", "1", "2", "1", "1", "2", "0", "2", "8", "40", "50", "1"});
    StartApp();
    Poteaux& w = Poteaux::Instance();
    EXPECT_TRUE(Module1::Norme_Din);
    EXPECT_FALSE(Module1::Fl_Dessin_Cond) << "the condensed sheet is never restored";
    EXPECT_TRUE(w.EditField12().Visible()) << "the main window opened after the capacity mode was marked";
    EXPECT_FALSE(w.StaticA().Visible());
    EXPECT_TRUE(Checked("OptionsDessinimp"));
    EXPECT_TRUE(Checked("PoteauxAutres"));
    EXPECT_TRUE(Checked("ChargesEnTonnes"));
    EXPECT_EQ(w.Unite_G().Text(), "T");
    EXPECT_EQ(w.Unite_Nu().Text(), "T");
    EXPECT_EQ(w.PopupMenu1().SelectedRow(), 2);
    EXPECT_EQ(w.PopupMenu3().SelectedRow(), 2);
    EXPECT_TRUE(w.EditField10().Visible());
    EXPECT_FALSE(w.EditField8().Visible());
    EXPECT_EQ(w.EditField6().Text(), "2");
    EXPECT_EQ(Module1::precedent_popupmenu1, 2);
    EXPECT_EQ(Module1::Fi_Trans_Util, 8);
    WMetre& metre = WMetre::Instance();
    EXPECT_TRUE(metre.Visible());
    EXPECT_EQ(metre.Left(), 40);
    EXPECT_EQ(metre.Top(), 50);
    EXPECT_EQ(Menu::Instance().Item("MAfficheMetre")->Text(), "Fermer le m\u00e9tr\u00e9");
    EXPECT_EQ(Module1::Num_Poteau, 0);
}

TEST_F(Preferences, StoredFreeTopWithPinnedBottomIsRefusedAtStartUp)
{
    Write({"0", "0", "2", "2", "1", "3", "2", "2", "1", "0", "6", "0", "0", "0"});
    StartApp();
    // The stored rows, 2 on top and 1 at the bottom, are refused at start-up: two modal windows
    // are logged, and the bottom popup goes back to row 0.
    EXPECT_EQ(platform::TestHooks::ModalLog(), (std::vector<std::string>{"Nom", "Erreur"}));
    EXPECT_EQ(Poteaux::Instance().PopupMenu1().SelectedRow(), 2);
    EXPECT_EQ(Poteaux::Instance().PopupMenu2().SelectedRow(), 0);
}

TEST_F(Preferences, ValuesOutOfRangeAreBroughtBackBeforeUse)
{
    // The popup rows 7, -3 and 99 all fall back to 0; "2,9" is cut toward zero to give 2; a left
    // of -500 becomes 0, and a top of 999999 is pulled back so the window fits on the screen.
    Write({"0", "0", "2", "2", "1", "3", "2", "7", "-3", "99", "2,9", "-500", "999999", "1"});
    StartApp();
    Poteaux& w = Poteaux::Instance();
    EXPECT_EQ(w.PopupMenu1().SelectedRow(), 0);
    EXPECT_EQ(w.PopupMenu2().SelectedRow(), 0);
    EXPECT_EQ(w.PopupMenu3().SelectedRow(), 0);
    EXPECT_EQ(Module1::Fi_Trans_Util, 2) << "a fraction is cut toward zero";
    const WMetre& metre = WMetre::Instance();
    const platform::ScreenSize screen = platform::MainScreenSize();
    EXPECT_EQ(metre.Left(), 0);
    EXPECT_GE(metre.Top(), 0);
    // The max allows for a window taller than the screen, which cannot fit in any case.
    EXPECT_LE(metre.Top() + metre.Height(), std::max(screen.height, metre.Height()));
}

TEST_F(Preferences, AFourteenLineFileReadsLikeTheEighteenLineOne)
{
    // The last four values leave the State unchanged, so a 14-line file must give the same
    // snapshot.
    const Lines full = {"0", "0", "1", "1", "1", "2", "2", "1", "1", "1", "10", "20", "30", "0", "15", "70", "80", "70"};
    Write(full);
    StartApp();
    const State fromFull = Current();
    // TearDown and then SetUp give the second run a fresh fixture in place of the first run's.
    TearDown();
    SetUp();
    Write(Lines(full.begin(), full.begin() + 14));
    StartApp();
    EXPECT_EQ(Current(), fromFull);
}

TEST_F(Preferences, QuitWritesEighteenLinesAndTheNextRunComesBackTheSame)
{
    StartApp();
    app->ChooseMenuItem("OptionsDimensionnement");
    app->ChooseMenuItem("OptionsDessinimp");
    app->ChooseMenuItem("PoteauxAutres");
    app->ChooseMenuItem("Avant28jours");
    app->ChooseMenuItem("ChargesEnTonnes");
    Poteaux::Instance().PopupMenu1().SetSelectedRow(1);
    Poteaux::Instance().PopupMenu2().SetSelectedRow(1);
    Poteaux::Instance().PopupMenu3().SetSelectedRow(1);
    Module1::Fi_Trans_Util = 8;
    Module1::Fl_Dessin_Cond = true;
    app->ChooseMenuItem("MAfficheMetre");
    WMetre::Instance().SetPosition(30, 40);
    const State before = Current();

    Quit();
    const Lines written = Read();
    // Line by line: Norme_Din 0, Fl_Dessin_Cond 1, Dimensionnement 1, Dessinimp 1, PoteauxAutres
    // 2, Avant28jours 2, Tonnes 1, the three popup rows 1, tie 8, position 30 and 40, shown 1, and
    // the four trailing values.
    EXPECT_EQ(written, (Lines{"0", "1", "1", "1", "2", "2", "1", "1", "1", "1", "8", "30", "40", "1", "15", "70",
                              "80", "70"}));

    StartApp();
    EXPECT_EQ(Current(), before);
    EXPECT_EQ(WMetre::Instance().Left(), 30);
    EXPECT_EQ(WMetre::Instance().Top(), 40);

    Quit();
    // A second quit gives 18 lines again, not 36, so the file is written anew each time.
    EXPECT_EQ(Read().size(), 18u) << "written anew, not appended";
}

TEST_F(Preferences, AFailedWriteAtQuitIsToldAndKeepsTheLastGoodFile)
{
    StartApp();
    Quit();
    // The first run's quit writes the file that counts as good and is checked against later.
    const Lines good = Read();
    ASSERT_EQ(good.size(), 18u);

    StartApp();
    const State before = Current();
    app->ChooseMenuItem("PoteauxAutres");
    Module1::Fi_Trans_Util = 0;
    {
        // The quit runs inside the block while the FileSizeLimit is active; the message and the
        // unchanged file expected below show that the write failed.
        FileSizeLimit full;
        ASSERT_TRUE(full.Active());
        Quit();
    }
    EXPECT_EQ(platform::TestHooks::MessageBoxes(),
              Lines{"Les options n'ont pas pu \u00eatre enregistr\u00e9es dans le fichier \u00ab PilxPref \u00bb."});
    EXPECT_EQ(Read(), good);
    // Only the good file remains in the folder, so the failed write left no partial copy next to
    // it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(preferences.Path()),
                            std::filesystem::directory_iterator()),
              1)
        << "nothing beside the file";

    SetUp(); // the menu bar as it is built, as at a new start
    StartApp();
    EXPECT_EQ(Current(), before) << "the next start shows the options of the last good file";
}

TEST_F(Preferences, HalfWrittenCopiesLeftByAKilledProgramAreRemovedAtStartUp)
{
    namespace fs = std::filesystem;
    const platform::FolderItem dravex = preferences.Child("Documents").Child("Dravex");
    ASSERT_TRUE(dravex.CreateAsFolder());
    platform::FolderItem::OverrideForTest(platform::FolderItem::Documents, dravex.Parent().Path());
    // Each leftover name adds a suffix to the name of a real file; only the suffixed copies may
    // go, while the file itself stays.
    for (const auto& f : {preferences.Child("PilxPref.Ab3dE9"), dravex.Child("Temp_Dessin.DRVX.x7Yq0Z"),
                          dravex.Child("Temp_Dessin.DRVX")})
        std::ofstream(f.Path()) << "1\n";

    StartApp();
    // The Documents override is needed only while start-up cleans up, and is removed right after
    // it.
    platform::FolderItem::OverrideForTest(platform::FolderItem::Documents, std::nullopt);
    EXPECT_FALSE(preferences.Child("PilxPref.Ab3dE9").Exists());
    EXPECT_FALSE(dravex.Child("Temp_Dessin.DRVX.x7Yq0Z").Exists());
    EXPECT_TRUE(dravex.Child("Temp_Dessin.DRVX").Exists()) << "the file itself stays";
}

TEST_F(Preferences, TheTakeoffWindowIsSavedAsItWasWhenTheQuitBegan)
{
    StartApp();
    WMetre::Instance().SetPosition(70, 80);
    // The window is never shown in this run, so the quit records its position 70 and 80 together
    // with a hidden flag of "0".
    Quit(); // hidden
    EXPECT_EQ(Read()[11], "70");
    EXPECT_EQ(Read()[12], "80");
    EXPECT_EQ(Read()[13], "0");
}

} // namespace

namespace {

TEST_F(Preferences, AnItemThatCannotBeReadGivesTheDefaultsAndIsLeftAlone)
{
    // A folder with the file's name cannot be read as a file; start-up takes the defaults, and the
    // quit must leave the folder as it is.
    ASSERT_TRUE(File().CreateAsFolder()); // "PilxPref" is a folder
    StartApp();
    EXPECT_TRUE(Checked("PoteauxBatiment"));
    EXPECT_EQ(Module1::Fi_Trans_Util, 6);
    Quit();
    EXPECT_TRUE(File().IsFolder());
}

TEST_F(Preferences, AMissingPreferencesFolderIsMadeAtQuit)
{
    platform::FolderItem nested = preferences.Child("not").Child("yet");
    // Neither "not" nor "yet" exists yet; the quit has to create both before it can write the
    // file.
    platform::FolderItem::OverrideForTest(platform::FolderItem::Preferences, nested.Path());
    StartApp();
    Quit();
    EXPECT_TRUE(nested.Child("PilxPref").Exists());
}

TEST_F(Preferences, ALinkedFileIsReadAndWrittenThroughTheLink)
{
    namespace fs = std::filesystem;
    const fs::path target = fs::path(preferences.Path()) / "kept" / "PilxPref.txt";
    fs::create_directories(target.parent_path());
    // The preferences name is a symbolic link to a file kept in another folder, and the values are
    // written to the target directly.
    fs::create_symlink(target, File().Path());
    {
        auto out = platform::TextOutputStream::Create(platform::FolderItem(target.string()));
        ASSERT_TRUE(out);
        for (const char* l : {"0", "0", "1", "1", "2", "1", "2", "0", "0", "0", "10", "0", "0", "0"})
            out->WriteLine(l);
        ASSERT_TRUE(out->Close());
    }
    StartApp();
    // The third line "1" marks Dimensionnement and the eleventh line gives the tie value of 10,
    // both read through the link.
    EXPECT_TRUE(Checked("OptionsDimensionnement"));
    EXPECT_EQ(Module1::Fi_Trans_Util, 10);
    Module1::Fi_Trans_Util = 12;
    Quit();
    EXPECT_TRUE(fs::is_symlink(File().Path())) << "the link is kept, not replaced by a file";
    // Through the link the eleventh line now holds 12, while the link itself is still a link.
    EXPECT_EQ(Read()[10], "12");
}

TEST_F(Preferences, APipeOrADeviceUnderTheNameGivesTheDefaults)
{
    namespace fs = std::filesystem;
    const struct {
        const char* what;
        bool pipe;
    } cases[] = {{"a pipe, which would wait for a writer", true},
                 {"a link to an endless device", false}};
    for (const auto& c : cases) {
        // SetUp runs again for each case, so the second case starts from the fixture's state and
        // not from the first case's.
        SetUp();
        // The path is removed first, because the pipe left by the first case would make creating
        // the link fail.
        fs::remove(File().Path());
        if (c.pipe)
            ASSERT_EQ(::mkfifo(File().Path().c_str(), 0600), 0);
        else
            fs::create_symlink("/dev/zero", File().Path());
        StartApp();
        EXPECT_TRUE(Checked("PoteauxBatiment")) << c.what;
        EXPECT_EQ(Module1::Fi_Trans_Util, 6) << c.what;
        // The quit writes nothing in place of a pipe or device; the link to
        // the machine's device goes first, so that nothing here can ever
        // write to it.
        if (!c.pipe)
            fs::remove(File().Path());
        Quit();
        // The pipe must still be a pipe after the quit; in the device case the link was removed
        // first, so the quit writes a normal 18-line file.
        if (c.pipe)
            EXPECT_TRUE(fs::is_fifo(File().Path())) << "the quit leaves the pipe a pipe";
        else
            EXPECT_EQ(Read().size(), 18u);
        TearDown();
    }
}

} // namespace
