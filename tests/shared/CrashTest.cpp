/*
 * Tests the crash report: how a caught error maps to its kind name, the exact log and box texts,
 * and a full report run against redirected folders. The CrashReport fixture points the program and
 * user-data folders at a fresh tree for each test. CrashWith catches the TestExit the report ends
 * with, so each test can then check the exit code, the closing count of its CountingApp, the
 * ERRORLOG file and the message boxes recorded by TestHooks.
 */
#include "shared/Error_Crash.h"

#include "platform/Application.h"
#include "platform/FolderItem.h"
#include "platform/RuntimeErrors.h"
#include "platform/TestEnvironment.h"
#include "platform/TestHooks.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

using platform::FolderItem;

// Wraps any value, exception or not, in an exception_ptr, so one table can hold thrown values of
// unrelated types.
template <class E>
std::exception_ptr errorOf(E e)
{
    return std::make_exception_ptr(e);
}

// Library errors fold into the platform kinds: std::bad_cast reads as IllegalCastException,
// std::out_of_range as OutOfBoundsException, and std::runtime_error as RuntimeException. A thrown
// int and an empty exception_ptr both give UnknownException, and the names are pinned with their
// letter case as written.
TEST(CrashKind, NamesEachKindOfError)
{
    const struct {
        std::exception_ptr err;
        const char* name;
    } cases[] = {
        {errorOf(platform::NilObjectException()), "NilObjectException"},
        {errorOf(platform::IllegalCastException()), "IllegalCastException"},
        {errorOf(std::bad_cast()), "IllegalCastException"},
        {errorOf(platform::StackOverflowException()), "stackOverflowException"},
        {errorOf(platform::TypeMismatchException()), "typeMismatchException"},
        {errorOf(platform::OutOfBoundsException()), "OutOfBoundsException"},
        {errorOf(std::out_of_range("vector")), "OutOfBoundsException"},
        {errorOf(platform::EndException()), "EndException"},
        {errorOf(platform::RuntimeException()), "RuntimeException"},
        {errorOf(std::runtime_error("other")), "RuntimeException"},
        {errorOf(42), "UnknownException"},
        {std::exception_ptr(), "UnknownException"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Error_Crash::KindName(c.err), c.name);
}

// Both texts are pinned character for character: the log has an empty line after "Crash!" and
// differs from the box in the spaces around "Method/Class". Each ends with the contact line and a
// carriage return.
TEST(CrashKind, LogAndBoxDifferOnlyWhereTheyShould)
{
    const std::string contact = "Report this to " PILARIX_TEST_CONTACT "!";
    EXPECT_EQ(Error_Crash::LogText("NilObjectException", "WDessin:Add_Line"),
              "Crash!\r\rError Type 'NilObjectException' inMethod/Class 'WDessin:Add_Line'\r" + contact + "\r");
    EXPECT_EQ(Error_Crash::BoxText("NilObjectException", "WDessin:Add_Line"),
              "Crash!\rError Type 'NilObjectException' in Method/Class'WDessin:Add_Line'\r" + contact + "\r");
}

class CountingApp : public platform::Application {
public:
    void Event_Closing() override { ++closings; }
    int closings = 0;
};

class CrashReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::TestHooks::Reset();
        // Each test gets its own tree named after it. Only the program folder is created here; the
        // user-data folder is left absent.
        root = FolderItem(platform::TestEnvironment::Home()).Child("crash-" + std::string(
            ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        appFolder = root.Child("app");
        dataFolder = root.Child("data");
        appFolder.CreateAsFolder();
        FolderItem::OverrideForTest(FolderItem::Application, appFolder.Path());
        FolderItem::OverrideForTest(FolderItem::UserData, dataFolder.Path());
    }
    void TearDown() override
    {
        FolderItem::OverrideForTest(FolderItem::Application, std::nullopt);
        FolderItem::OverrideForTest(FolderItem::UserData, std::nullopt);
    }

    // Runs the report and answers the exit code it ended with.
    int CrashWith(std::exception_ptr err, const std::string& where)
    {
        // The report is expected never to return: under the test hooks its exit arrives as a
        // thrown TestExit that carries the code.
        try {
            Error_Crash::Crash(err, where);
        } catch (const platform::TestExit& exit) {
            return exit.code;
        }
        ADD_FAILURE() << "the crash report returned";
        return 0;
    }

    static std::string ReadAll(const FolderItem& file)
    {
        auto in = platform::TextInputStream::Open(file);
        // A missing file yields a marker text, so the comparison fails with a readable value.
        return in ? in->ReadAll() : std::string("<missing>");
    }

    CountingApp app;
    FolderItem root{"/"};
    FolderItem appFolder{"/"};
    FolderItem dataFolder{"/"};
};

TEST_F(CrashReport, WritesTheLogShowsTheBoxAndEndsThroughTheQuit)
{
    const int code = CrashWith(errorOf(platform::NilObjectException()), "Geometrie:Distance");

    EXPECT_NE(code, 0) << "a crash is not a normal end";
    EXPECT_EQ(platform::TestHooks::ExitCode(), code);
    EXPECT_EQ(app.closings, 1) << "the ordinary quit runs, so the preferences are saved";
    EXPECT_EQ(ReadAll(appFolder.Child("ERRORLOG")),
              Error_Crash::LogText("NilObjectException", "Geometrie:Distance") + "\n");
    ASSERT_EQ(platform::TestHooks::MessageBoxes().size(), 1u);
    EXPECT_EQ(platform::TestHooks::MessageBoxes()[0],
              Error_Crash::BoxText("NilObjectException", "Geometrie:Distance"));
}

TEST_F(CrashReport, ALaterReportReplacesTheLog)
{
    CrashWith(errorOf(platform::OutOfBoundsException()), "WDessin:Add_Line");
    // Clearing the hooks and making a second application stand for a later run. The log read
    // afterwards holds only the second text, so the earlier report is replaced, not appended to.
    platform::TestHooks::Reset();
    CountingApp next; // a later run
    CrashWith(errorOf(42), "Objet_String:Dessine");
    EXPECT_EQ(ReadAll(appFolder.Child("ERRORLOG")),
              Error_Crash::LogText("UnknownException", "Objet_String:Dessine") + "\n");
}

TEST_F(CrashReport, UnwritableProgramFolderPutsTheLogInTheUserDataFolder)
{
    // A folder that cannot exist: its parent is a file.
    auto blocker = platform::TextOutputStream::Create(root.Child("file"));
    ASSERT_TRUE(blocker);
    blocker->WriteLine("x");
    ASSERT_TRUE(blocker->Close());
    // The program folder is redirected below a regular file, so it cannot be created and the log
    // has to land in the user-data folder.
    FolderItem::OverrideForTest(FolderItem::Application, root.Child("file").Child("app").Path());

    CrashWith(errorOf(platform::TypeMismatchException()), "App1:Init_Defaut");

    EXPECT_EQ(ReadAll(dataFolder.Child("ERRORLOG")),
              Error_Crash::LogText("typeMismatchException", "App1:Init_Defaut") + "\n");
    EXPECT_EQ(platform::TestHooks::MessageBoxes().size(), 1u);
}

TEST_F(CrashReport, NoWritableFolderAtAllStillShowsTheBoxAndEnds)
{
    auto blocker = platform::TextOutputStream::Create(root.Child("file"));
    ASSERT_TRUE(blocker);
    blocker->WriteLine("x");
    ASSERT_TRUE(blocker->Close());
    // Both folders lie below the regular file, so no log can be written anywhere, yet the box, the
    // quit and a nonzero code are still expected.
    FolderItem::OverrideForTest(FolderItem::Application, root.Child("file").Child("a").Path());
    FolderItem::OverrideForTest(FolderItem::UserData, root.Child("file").Child("b").Path());

    EXPECT_NE(CrashWith(errorOf(platform::EndException()), "App1:Lit_Preferences"), 0);
    EXPECT_EQ(platform::TestHooks::MessageBoxes().size(), 1u);
    EXPECT_EQ(app.closings, 1);
}

} // namespace
