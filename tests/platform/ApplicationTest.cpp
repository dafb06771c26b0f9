#include "PlatformFixture.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

using namespace platformtest;
using platform::TestHooks;

class QuitTest : public PlatformTest {
protected:
    void OpenTwo()
    {
        MakeApp();
        back = MakeWindow("Back");
        front = MakeWindow("Front");
        back->Open();
        front->Open();
    }

    std::shared_ptr<ProbeWindow> back;
    std::shared_ptr<ProbeWindow> front;
};

TEST_F(QuitTest, ClosesEveryWindowFrontFirstThenRaisesClosingThenExits)
{
    OpenTwo();
    app->Quit(3);

    EXPECT_EQ(log, (EventLog{"Back:Opening", "Front:Opening", "Front:CancelClosing(quitting)", "Front:Closing",
                             "Back:CancelClosing(quitting)", "Back:Closing", "app:Closing"}));
    EXPECT_TRUE(app->OpenWindows().empty());
    EXPECT_EQ(TestHooks::ExitCode(), 3);
    EXPECT_EQ(TestHooks::QuitRequests(), 1);
}

TEST_F(QuitTest, QuitWithoutWindowsExitsWithTheCode)
{
    MakeApp();
    app->Quit();
    EXPECT_EQ(Count("app:Closing"), 1);
    EXPECT_EQ(TestHooks::ExitCode(), 0);
}

TEST_F(QuitTest, RefusingWindowAbortsTheQuitAndALaterQuitWorks)
{
    OpenTwo();
    back->refuseClose = true;
    app->Quit(1);

    EXPECT_EQ(Count("Back:CancelClosing(quitting)"), 1);
    EXPECT_TRUE(back->IsOpen());
    EXPECT_EQ(Count("Back:Closing"), 0);
    EXPECT_EQ(Count("app:Closing"), 0);
    EXPECT_FALSE(app->IsQuitting());
    EXPECT_FALSE(TestHooks::ExitCode().has_value());
    ASSERT_EQ(app->OpenWindows().size(), 1u);
    EXPECT_EQ(app->OpenWindows()[0], back);

    back->refuseClose = false;
    app->Quit(2);
    EXPECT_EQ(Count("Back:Closing"), 1);
    EXPECT_EQ(Count("app:Closing"), 1);
    EXPECT_EQ(TestHooks::ExitCode(), 2);
    EXPECT_TRUE(app->OpenWindows().empty());
}

TEST_F(QuitTest, QuitFromAClosingEventDuringTheQuitIsIgnored)
{
    OpenTwo();
    front->onClosing = [this] { app->Quit(7); };
    app->onClosing = [this] { app->Quit(8); };
    app->Quit(4);

    EXPECT_EQ(Count("app:Closing"), 1);
    EXPECT_EQ(Count("Front:Closing"), 1);
    EXPECT_EQ(Count("Back:Closing"), 1);
    EXPECT_EQ(TestHooks::ExitCode(), 4);
    EXPECT_EQ(TestHooks::QuitRequests(), 1);
}

TEST_F(QuitTest, TerminateRunsTheQuitThenThrowsTestExitWithTheCode)
{
    OpenTwo();
    try {
        app->Terminate(5);
        ADD_FAILURE() << "Terminate returned";
    } catch (const platform::TestExit& e) {
        EXPECT_EQ(e.code, 5);
    }
    EXPECT_EQ(Count("app:Closing"), 1);
    EXPECT_EQ(TestHooks::ExitCode(), 5);
}

TEST_F(QuitTest, TerminateEndsEvenWhenAWindowRefuses)
{
    OpenTwo();
    front->refuseClose = true;
    try {
        app->Terminate(6);
        ADD_FAILURE() << "Terminate returned";
    } catch (const platform::TestExit& e) {
        EXPECT_EQ(e.code, 6);
    }
    EXPECT_EQ(TestHooks::QuitRequests(), 1);
}

class ApplicationTest : public PlatformTest {
protected:
    // Runs the application; should the event loop start after all, it is
    // ended at once with -1 rather than left to block the test.
    int RunGuarded(const std::function<void()>& showDefaultWindow)
    {
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        guard.start(0);
        return app->Run(showDefaultWindow);
    }
};

TEST_F(ApplicationTest, QuitWhileShowingTheDefaultWindowEndsRunWithItsCode)
{
    MakeApp();
    EXPECT_EQ(RunGuarded([this] { app->Quit(3); }), 3);
    EXPECT_EQ(log, (EventLog{"app:Opening", "app:Closing"}));
    EXPECT_EQ(TestHooks::ExitCode(), 3);
}

TEST_F(ApplicationTest, QuitDuringTheOpeningSkipsTheDefaultWindow)
{
    MakeApp().onOpening = [this] { app->Quit(4); };
    bool shown = false;
    EXPECT_EQ(RunGuarded([&] { shown = true; }), 4);
    EXPECT_FALSE(shown);
}

TEST_F(ApplicationTest, WaitCursorShowsUntilEveryRequestIsGivenBack)
{
    MakeApp();
    EXPECT_FALSE(app->WaitCursorShown());
    app->SetWaitCursor(true);
    app->SetWaitCursor(true);
    app->SetWaitCursor(false);
    EXPECT_TRUE(app->WaitCursorShown());
    app->SetWaitCursor(false);
    EXPECT_FALSE(app->WaitCursorShown());
    app->SetWaitCursor(false); // one too many gives back nothing
    app->SetWaitCursor(true);
    EXPECT_TRUE(app->WaitCursorShown());
    app->SetWaitCursor(false);
    EXPECT_FALSE(app->WaitCursorShown());
}

TEST_F(ApplicationTest, InstanceIsTheLiveApplication)
{
    EXPECT_EQ(platform::Application::Instance(), nullptr);
    MakeApp();
    EXPECT_EQ(platform::Application::Instance(), app.get());
    app.reset();
    EXPECT_EQ(platform::Application::Instance(), nullptr);
}

} // namespace
