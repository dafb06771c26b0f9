/*
 * Tests the program's start-up: the site dialog shown before the main window, the shared state and
 * menus it sets, its declared version and file type, the ways it quits and its crash report. Each
 * test queues answers in TestHooks before StartApp, since the site dialog is modal and opens while
 * StartApp runs, so an answer queued afterwards would come too late. The dialog's three texts land
 * in Module1's site fields, which later tests read without any trimming. ModalLog records each
 * dialog by class name, so a second prompt would show up there.
 */
#include "support/AppFixture.h"

#include "app/Nom.h"
#include "column/Poteaux.h"
#include "column/TPoteau.h"
#include "drawing/base/TTexture.h"
#include "drawing/settings/WDModule1.h"
#include "platform/PushButton.h"
#include "platform/TextField.h"
#include "platform/TextInputStream.h"
#include "shared/Error_Crash.h"

#include <algorithm>

namespace {

class Startup : public AppFixture {};

TEST_F(Startup, SiteDialogComesFirstAndItsTextsAreKeptAsTyped)
{
    // Starts true, so the expectation fails if the queued answer never runs, that is if no dialog
    // showed.
    bool mainWindowBeforeAnswer = true;
    size_t windowsDuringDialog = 0;
    platform::TestHooks::AnswerNextModal([&](platform::Window& w) {
        mainWindowBeforeAnswer = platform::SharedInstance<Poteaux>::Existing() != nullptr;
        windowsDuringDialog = app->OpenWindows().size();
        auto& nom = dynamic_cast<Nom&>(w);
        // The leading and trailing spaces are kept on purpose: the expectation below shows that no
        // trimming happens on the way to Module1.
        nom.EditField1().SetText("  Tour A ");
        nom.EditField2().SetText("12 B");
        nom.EditField3().SetText("Logements");
        nom.PushButton1().Press();
    });
    StartApp();

    EXPECT_FALSE(mainWindowBeforeAnswer);
    // Only the site dialog itself is open while it asks, since the main window is not built yet.
    EXPECT_EQ(windowsDuringDialog, 1u);
    EXPECT_EQ(platform::TestHooks::ModalLog(), std::vector<std::string>{"Nom"});
    EXPECT_EQ(Module1::Nom_chantier, "  Tour A ");
    EXPECT_EQ(Module1::Num_chantier, "12 B");
    EXPECT_EQ(Module1::Int_chantier, "Logements");
    EXPECT_EQ(platform::SharedInstance<Nom>::Existing(), nullptr) << "the site dialog is closed after start-up";
}

// The window manager draws a close box the dialog does not ask for.
TEST_F(Startup, SiteDialogClosedByTheWindowSystemKeepsItsTexts)
{
    // Starts true for the same reason as above: an answer that never ran leaves it true and fails
    // the test.
    bool closed = true;
    platform::TestHooks::AnswerNextModal([&](platform::Window& w) {
        auto& nom = dynamic_cast<Nom&>(w);
        nom.EditField1().SetText("Tour A");
        nom.EditField2().SetText("12");
        nom.EditField3().SetText("Logements");
        // The close request is refused (false), yet the typed texts are still read and the program
        // still starts.
        EXPECT_FALSE(nom.RequestClose(false));
        closed = nom.IsClosed();
    });
    StartApp();
    EXPECT_FALSE(closed) << "hidden, then closed by the start-up once read";
    EXPECT_EQ(platform::TestHooks::ModalLog(), std::vector<std::string>{"Nom"});
    EXPECT_EQ(Module1::Nom_chantier, "Tour A");
    EXPECT_EQ(Module1::Num_chantier, "12");
    EXPECT_EQ(Module1::Int_chantier, "Logements");
    EXPECT_NE(platform::SharedInstance<Poteaux>::Existing(), nullptr) << "the program goes on";
}

TEST_F(Startup, ReturnWithEmptyFieldsStartsWithEmptySiteTexts)
{
    // A value left from earlier must be overwritten by the empty field, not kept.
    Module1::Nom_chantier = "left over";
    platform::TestHooks::AnswerNextModal([](platform::Window& w) { w.PressReturn(); });
    StartApp();
    EXPECT_EQ(Module1::Nom_chantier, "");
    EXPECT_EQ(Module1::Num_chantier, "");
    EXPECT_EQ(Module1::Int_chantier, "");
}

TEST_F(Startup, BuildsSharedStateColumnsAndTheMainWindow)
{
    StartApp();

    // Every expected value here comes from a fresh StartApp, with nothing set by the test
    // beforehand.
    EXPECT_NE(Module1::MyPSetup, nullptr);
    EXPECT_EQ(Module1::FDessin, nullptr);
    EXPECT_EQ(Module1::grey, platform::Color::RGB(126, 126, 126));
    EXPECT_EQ(WDModule1::Gris_Illisible, Module1::grey) << "the engine draws small texts in the same grey";
    EXPECT_EQ(Module1::Num_Poteau, 0);
    EXPECT_FALSE(Module1::Fl_Dessin_Cond);
    EXPECT_FALSE(Module1::Norme_Din);
    EXPECT_EQ(Module1::Fi_Trans_Util, 6);
    EXPECT_EQ(Module1::Client, "");

    // Each column keeps slot 0 empty and its walls in slots 1 to 16, each not yet present, of kind
    // 1, 18 thick and with no offset.
    for (const auto& column : Module1::MPoteaux) {
        ASSERT_NE(column, nullptr);
        EXPECT_EQ(column->Murs_Poteau[0], nullptr);
        for (size_t j = 1; j <= 16; ++j) {
            const auto& wall = column->Murs_Poteau[j];
            ASSERT_NE(wall, nullptr) << "wall " << j;
            EXPECT_FALSE(wall->Fl_existe);
            EXPECT_EQ(wall->Nature_mur, 1);
            EXPECT_EQ(wall->Epaisseur, 18);
            EXPECT_EQ(wall->Decalage, 0);
        }
    }

    Poteaux* main = platform::SharedInstance<Poteaux>::Existing();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->Visible());
    EXPECT_EQ(main->Title(), "Poteaux en compression centr\u00e9e");
    EXPECT_EQ(main->GetMenuBar(), &Menu::Instance());
}

TEST_F(Startup, FirstRunMarksTheDefaultOptions)
{
    StartApp();
    // Each checked item has its alternatives unchecked in the second list: Apres90jours against
    // Avant90jours and Avant28jours, ChargesEnMegaNewton against ChargesEnTonnes.
    for (const char* item : {"OptionsCalculaciers", "OptionsDessinecran", "PoteauxBatiment", "Apres90jours",
                             "ChargesEnMegaNewton"})
        EXPECT_TRUE(Checked(item)) << item;
    for (const char* item : {"OptionsDimensionnement", "OptionsCalculcharge", "OptionsDessinimp", "PoteauxAutres",
                             "Avant90jours", "Avant28jours", "ChargesEnTonnes"})
        EXPECT_FALSE(Checked(item)) << item;
}

TEST_F(Startup, VersionAndFileTypeAreDeclared)
{
    StartApp();
    const auto& v = app->Version();
    EXPECT_EQ(v.major, 3);
    EXPECT_EQ(v.minor, 2);
    EXPECT_EQ(v.revision, 5);
    EXPECT_EQ(v.stage, 3);
    // The short form joins major, minor and revision as 3, 2, 5 to give "3.25".
    EXPECT_EQ(v.shortVersion, "3.25");
    ASSERT_EQ(app->FileTypes().size(), 1u);
    EXPECT_EQ(app->FileTypes()[0].name, "text");
    EXPECT_EQ(app->FileTypes()[0].classicType, "TEXT");
    // The take-off's save dialog shows and adds the extension of plain text.
    EXPECT_EQ(app->FileTypes()[0].extension, ".txt");
    EXPECT_EQ(app->FileTypes()[0].caption, "Texte");
}

TEST_F(Startup, QuitItemClosesTheWindowsAndEndsWithCodeZero)
{
    StartApp();
    // The item is handled, and the quit is asked for exactly once with code 0 and no window left
    // open.
    EXPECT_TRUE(app->ChooseMenuItem("FileQuit"));
    EXPECT_EQ(platform::TestHooks::QuitRequests(), 1);
    EXPECT_EQ(platform::TestHooks::ExitCode(), 0);
    EXPECT_TRUE(app->OpenWindows().empty());
}

TEST_F(Startup, ClosingTheMainWindowQuitsOnce)
{
    StartApp();
    // Closing the main window leads to the same single quit as the menu item.
    platform::SharedInstance<Poteaux>::Existing()->RequestClose(false);
    EXPECT_EQ(platform::TestHooks::QuitRequests(), 1);
    EXPECT_EQ(platform::TestHooks::ExitCode(), 0);
}

// Once started, an unexpected error in the drawing engine ends in the
// application's crash report.
TEST_F(Startup, AnEngineErrorEndsInTheCrashReport)
{
    StartApp();
    const platform::FolderItem folder =
        platform::FolderItem(platform::TestEnvironment::Home()).Child("engine-crash");
    folder.CreateAsFolder();
    // The crash report writes ERRORLOG into the application folder, so that folder is pointed at a
    // test folder first and reset after, before any expectation can stop the test.
    platform::FolderItem::OverrideForTest(platform::FolderItem::Application, folder.Path());
    int code = 0;
    // Under test the crash report ends by throwing TestExit with the exit code, so catching it
    // stands for the program's end.
    try {
        TTexture().Fichier_Texte(nullptr);
        ADD_FAILURE() << "the crash report returned";
    } catch (const platform::TestExit& exit) {
        code = exit.code;
    }
    platform::FolderItem::OverrideForTest(platform::FolderItem::Application, std::nullopt);
    EXPECT_NE(code, 0);
    auto log = platform::TextInputStream::Open(folder.Child("ERRORLOG"));
    ASSERT_TRUE(log);
    // The log holds exactly one line, naming the exception and the class and method where it
    // arose.
    EXPECT_EQ(log->ReadAll(), Error_Crash::LogText("NilObjectException", "TTexture:Fichier_Texte") + "\n");
}

TEST(ColumnRecord, InitialisingWithoutItsWallsIsAMissingObject)
{
    TPoteau column;
    // A record built bare has no walls, so its initialisation throws NilObjectException.
    EXPECT_THROW(column.Init_TPoteau(), platform::NilObjectException);
}

} // namespace

namespace {

TEST_F(Startup, SiteDialogTabsThroughItsFieldsThenTheButton)
{
    std::vector<std::string> order;
    platform::TestHooks::AnswerNextModal([&](platform::Window& w) {
        // Read while the dialog is open; Return then lets start-up go on.
        order = w.TabOrder();
        w.PressReturn();
    });
    StartApp();
    EXPECT_EQ(order, (std::vector<std::string>{"EditField1", "EditField2", "EditField3", "PushButton1"}));
}

} // namespace
