/*
 * Checks that with TestHooks active, message boxes, beeps, clipboard text and document openings
 * are recorded instead of reaching the desktop. Queued answers, such as a refused opening, are
 * consumed by the next matching call. Reset empties every record and queue but leaves the hooks
 * enabled. Desktop knowledge of file kinds is checked directly.
 */
#include "PlatformFixture.h"

#include "platform/Clipboard.h"
#include "platform/Desktop.h"
#include "platform/MessageBox.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using namespace platformtest;
using platform::TestHooks;

class DesktopHooksTest : public PlatformTest {};

TEST_F(DesktopHooksTest, MessageBoxesAreRecordedInOrder)
{
    // The text is recorded exactly as given, "\r" included.
    platform::MessageBox("First\rline two");
    platform::MessageBox("Second");
    EXPECT_EQ(TestHooks::MessageBoxes(), (std::vector<std::string>{"First\rline two", "Second"}));
}

TEST_F(DesktopHooksTest, ClipboardTextIsRecordedNotPutOnTheSystemClipboard)
{
    // Written straight to the system clipboard; it must still read "outside" after the platform
    // calls below.
    QGuiApplication::clipboard()->setText("outside");
    platform::Clipboard::SetText("first");
    platform::Clipboard::SetText("second");
    // Only the most recent text is kept.
    EXPECT_EQ(TestHooks::ClipboardText(), "second");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "outside");
}

TEST_F(DesktopHooksTest, BeepsAreCountedFromTheDesktopAndTheApplication)
{
    platform::Beep();
    // The desktop's beep and the application's beep add to one counter.
    MakeApp().Beep();
    EXPECT_EQ(TestHooks::Beeps(), 2);
}

TEST_F(DesktopHooksTest, DocumentsHandedToTheirApplicationAreRecorded)
{
    platform::OpenWithDefaultApplication("/tmp/a.pdf");
    platform::OpenWithDefaultApplication("/tmp/b c.txt");
    EXPECT_EQ(TestHooks::OpenedDocuments(), (std::vector<std::string>{"/tmp/a.pdf", "/tmp/b c.txt"}));
}

TEST_F(DesktopHooksTest, ARefusedOpeningIsAnsweredAndNotRecorded)
{
    // The refusal applies to the next opening only. That call returns false and is not recorded;
    // the following one opens normally.
    TestHooks::RefuseNextOpen();
    EXPECT_FALSE(platform::OpenWithDefaultApplication("/tmp/refused.DRVX"));
    EXPECT_TRUE(platform::OpenWithDefaultApplication("/tmp/opened.DRVX"));
    EXPECT_EQ(TestHooks::OpenedDocuments(), std::vector<std::string>{"/tmp/opened.DRVX"});
}

// Outside the tests, a file of a kind no installed application declared is
// not handed over: the desktop's opener would report it opened, then guess
// the kind from the contents (a drawing file as plain text) or give up
// without a word.
TEST_F(DesktopHooksTest, TheDesktopKnowsAKindOfFileOnlyWhenAnApplicationDeclaredIt)
{
    const struct {
        const char* path;
        bool known;
    } cases[] = {
        {"/tmp/plan.pdf", true},
        {"/tmp/liste.txt", true},
        {"/tmp/Dravex/Temp_Dessin.DRVX", false},
        {"/tmp/sans extension", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::DesktopKnowsKindOf(c.path), c.known) << c.path;
}

TEST_F(DesktopHooksTest, ResetForgetsRecordsAndQueuedAnswers)
{
    platform::MessageBox("m");
    platform::Beep();
    platform::Clipboard::SetText("c");
    platform::OpenWithDefaultApplication("/tmp/d");
    TestHooks::AnswerNextModal([](platform::Window&) {});
    TestHooks::AnswerNextPageSetup(true);
    // Quit(9) leaves a quit request and an exit code, which Reset must also clear.
    MakeApp().Quit(9);

    TestHooks::Reset();

    // Reset clears the records but does not turn the hooks off.
    EXPECT_TRUE(TestHooks::Enabled());
    EXPECT_TRUE(TestHooks::MessageBoxes().empty());
    EXPECT_EQ(TestHooks::Beeps(), 0);
    EXPECT_EQ(TestHooks::ClipboardText(), "");
    EXPECT_TRUE(TestHooks::OpenedDocuments().empty());
    EXPECT_EQ(TestHooks::PendingModalAnswers(), 0u);
    EXPECT_FALSE(TestHooks::TakePageSetupAnswer().has_value());
    EXPECT_EQ(TestHooks::QuitRequests(), 0);
    EXPECT_FALSE(TestHooks::ExitCode().has_value());
}

} // namespace
