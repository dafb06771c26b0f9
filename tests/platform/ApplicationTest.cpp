#include "PlatformFixture.h"

#include "support/StandInSessionManager.h"

#include "platform/CancelKeystroke.h"
#include "platform/EndHold.h"
#include "platform/FolderItem.h"
#include "platform/MessageBox.h"
#include "platform/PageSetup.h"
#include "platform/PrintJob.h"
#include "platform/PushButton.h"
#include "platform/SaveDialog.h"
#include "platform/TestEnvironment.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <tuple>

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

TEST_F(QuitTest, AsksEveryWindowFrontFirstThenClosesThemThenRaisesClosingThenExits)
{
    OpenTwo();
    EXPECT_TRUE(app->Quit(3));

    EXPECT_EQ(log, (EventLog{"Back:Opening", "Front:Opening", "Front:CancelClosing(quitting)",
                             "Back:CancelClosing(quitting)", "Front:Closing", "Back:Closing", "app:Closing"}));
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

// A window asked after another agreed may still refuse: the one that agreed
// must not have gone already.
TEST_F(QuitTest, RefusingWindowAbortsTheQuitBeforeAnyWindowClosesAndALaterQuitWorks)
{
    OpenTwo();
    back->refuseClose = true;
    EXPECT_FALSE(app->Quit(1));

    EXPECT_EQ(Count("Front:CancelClosing(quitting)"), 1);
    EXPECT_EQ(Count("Back:CancelClosing(quitting)"), 1);
    EXPECT_TRUE(back->IsOpen());
    EXPECT_TRUE(front->IsOpen());
    EXPECT_TRUE(front->Visible());
    EXPECT_EQ(Count("Front:Closing"), 0);
    EXPECT_EQ(Count("Back:Closing"), 0);
    EXPECT_EQ(Count("app:Closing"), 0);
    EXPECT_FALSE(app->IsQuitting());
    EXPECT_FALSE(TestHooks::ExitCode().has_value());
    EXPECT_EQ(app->OpenWindows(), (std::vector<std::shared_ptr<platform::Window>>{back, front}));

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

// The ways the program ends, each with a window that refuses or none: only a
// quit that may be refused is given up, with every window as it was; the
// windows know, while they are asked, whether they may refuse.
struct QuitWay {
    const char* name;
    bool mayRefuse;
    int exitCode;
};

class QuitWays : public QuitTest, public ::testing::WithParamInterface<std::tuple<QuitWay, const char*>> {
protected:
    // Back stands for the main window, whose closing is the quit; its close
    // box (or Alt+F4) reaches it as the toolkit's close event.
    void End()
    {
        const std::string way = std::get<0>(GetParam()).name;
        if (way == "Quit")
            app->Quit(2);
        else if (way == "close box of the window whose closing quits")
            closeAccepted = back->topWidget()->close();
        else if (way == "session end")
            DeliverSessionEnd();
        else
            try {
                app->Terminate(5);
                ADD_FAILURE() << "Terminate returned";
            } catch (const platform::TestExit&) {
            }
    }

    bool closeAccepted = false;
};

TEST_P(QuitWays, OnlyAQuitThatMayBeRefusedIsGivenUpAndThenEveryWindowStays)
{
    const auto& [way, refuser] = GetParam();
    OpenTwo();
    back->SetClosingQuits(true);
    std::vector<bool> mayRefuseSeen;
    std::vector<bool> sessionEndSeen;
    for (ProbeWindow* w : {back.get(), front.get()}) {
        w->refuseClose = w->Title() == refuser;
        w->onCancelClosing = [&] {
            mayRefuseSeen.push_back(app->QuitMayBeRefused());
            sessionEndSeen.push_back(app->IsEndingSession());
        };
    }

    End();

    EXPECT_FALSE(mayRefuseSeen.empty());
    for (bool seen : mayRefuseSeen)
        EXPECT_EQ(seen, way.mayRefuse);
    for (bool seen : sessionEndSeen)
        EXPECT_EQ(seen, std::string(way.name) == "session end");
    EXPECT_EQ(Count("Back:CancelClosing"), 0) << "the main window is asked only as part of the quit";
    const bool givenUp = way.mayRefuse && std::string(refuser) != "none";
    EXPECT_EQ(closeAccepted, !givenUp && std::string(way.name).starts_with("close box"));
    EXPECT_EQ(TestHooks::QuitRequests(), 1);
    if (givenUp) {
        EXPECT_FALSE(TestHooks::ExitCode().has_value());
        EXPECT_FALSE(app->IsQuitting());
        EXPECT_TRUE(app->QuitMayBeRefused());
        for (ProbeWindow* w : {back.get(), front.get()}) {
            EXPECT_TRUE(w->IsOpen()) << w->Title();
            EXPECT_TRUE(w->Visible()) << w->Title();
            EXPECT_TRUE(w->topWidget()->isVisible()) << w->Title();
        }
        EXPECT_EQ(Count("app:Closing"), 0);
    } else {
        EXPECT_EQ(TestHooks::ExitCode(), way.exitCode);
        EXPECT_TRUE(back->IsClosed());
        EXPECT_TRUE(front->IsClosed());
        EXPECT_FALSE(back->topWidget()->isVisible());
        EXPECT_EQ(Count("app:Closing"), 1);
    }
}

const QuitWay kWays[] = {
    {"Quit", true, 2},
    {"close box of the window whose closing quits", true, 0},
    {"session end", false, 0},
    {"Terminate", false, 5},
};

INSTANTIATE_TEST_SUITE_P(EveryWay, QuitWays,
                         ::testing::Combine(::testing::ValuesIn(kWays), ::testing::Values("none", "Front", "Back")),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = std::get<0>(info.param).name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name + "_" + std::get<1>(info.param) + "Refuses";
                         });

// The desktop saves its session: a checkpoint, or a logout that another
// program may still cancel. Nothing closes and the program goes on; leave to
// interact is asked only for unsaved work, the windows holding it are asked
// (front first) only with that leave, and the first refusal cancels the
// session's end.
struct CommitCase {
    const char* name;
    bool leave;
    std::vector<std::string> unsaved;
    const char* refuser;
    std::vector<std::string> managerCalls;
    std::vector<std::string> asked;
};

void PrintTo(const CommitCase& c, std::ostream* os)
{
    *os << c.name;
}

class CommitData : public QuitTest, public ::testing::WithParamInterface<CommitCase> {};

TEST_P(CommitData, ClosesNothingAsksOnlyWithLeaveAndCancelsOnARefusal)
{
    const CommitCase& c = GetParam();
    OpenTwo();
    back->SetClosingQuits(true);
    back->Hide(); // as it was: hidden windows stay hidden
    for (ProbeWindow* w : {back.get(), front.get()}) {
        w->unsavedWork = std::count(c.unsaved.begin(), c.unsaved.end(), w->Title()) != 0;
        w->refuseCommit = w->Title() == std::string(c.refuser);
    }
    log.clear();
    StandInSessionManager manager(c.leave);

    app->CommitData(manager);

    EXPECT_EQ(manager.calls, c.managerCalls);
    EventLog asked;
    for (const auto& name : c.asked)
        asked.push_back(name + ":CommitData");
    EXPECT_EQ(log, asked) << "no close request, no closing";
    EXPECT_EQ(TestHooks::QuitRequests(), 0);
    EXPECT_FALSE(TestHooks::ExitCode().has_value());
    EXPECT_FALSE(app->IsQuitting());
    EXPECT_FALSE(app->IsEnding());
    EXPECT_EQ(app->OpenWindows(), (std::vector<std::shared_ptr<platform::Window>>{back, front}));
    EXPECT_FALSE(back->Visible());
    EXPECT_TRUE(front->Visible());
}

const CommitCase kCommits[] = {
    {"NothingUnsavedWithLeave", true, {}, "none", {}, {}},
    {"NothingUnsavedWithoutLeave", false, {}, "none", {}, {}},
    {"UnsavedWithoutLeave", false, {"Front", "Back"}, "none", {"AllowsInteraction"}, {}},
    {"UnsavedAnswered", true, {"Back"}, "none", {"AllowsInteraction", "Release"}, {"Back"}},
    {"BothAnsweredFrontFirst", true, {"Front", "Back"}, "none", {"AllowsInteraction", "Release"}, {"Front", "Back"}},
    // The cancel ends the interaction: a release after it would tell the
    // toolkit's manager that the interaction ended without one.
    {"FrontRefusesAndBackIsNotAsked", true, {"Front", "Back"}, "Front", {"AllowsInteraction", "Cancel"}, {"Front"}},
    {"BackRefuses", true, {"Front", "Back"}, "Back", {"AllowsInteraction", "Cancel"}, {"Front", "Back"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CommitData, ::testing::ValuesIn(kCommits),
                         [](const auto& info) { return std::string(info.param.name); });

// The request to die after the session was saved ends the program once: the
// toolkit's Quit event is taken, so no close event of the toolkit's reaches a
// window, and a second request finds the program ended.
TEST_F(QuitTest, SessionEndAfterTheSessionWasSavedEndsTheProgramOnce)
{
    OpenTwo();
    back->SetClosingQuits(true);
    front->unsavedWork = true;
    StandInSessionManager manager(true);
    app->CommitData(manager);
    ASSERT_EQ(manager.calls, (std::vector<std::string>{"AllowsInteraction", "Release"}));

    DeliverSessionEnd();
    DeliverSessionEnd();

    EXPECT_EQ(log, (EventLog{"Back:Opening", "Front:Opening", "Front:CommitData", "Front:CancelClosing(quitting)",
                             "Back:CancelClosing(quitting)", "Front:Closing", "Back:Closing", "app:Closing"}));
    EXPECT_EQ(TestHooks::QuitRequests(), 1);
    EXPECT_EQ(TestHooks::ExitCode(), 0);
    EXPECT_TRUE(app->IsEnding());
}

// The request to die comes while a window answers the session's question:
// it ends nothing under the question, which is answered once; the windows
// not asked yet are asked by the quit that follows, once, and the manager,
// which asked the program to die, hears nothing more.
TEST_F(QuitTest, SessionEndDuringTheQuestionEndsTheProgramOnceItIsAnswered)
{
    for (const bool refuse : {false, true}) {
        SCOPED_TRACE(refuse ? "the question refused" : "the question answered");
        TearDown();
        SetUp();
        OpenTwo();
        back->SetClosingQuits(true);
        front->unsavedWork = true;
        back->unsavedWork = true;
        front->refuseCommit = refuse;
        front->onCommitData = [] { DeliverSessionEnd(); };
        log.clear();
        StandInSessionManager manager(true);

        app->CommitData(manager);

        EXPECT_EQ(manager.calls, std::vector<std::string>{"AllowsInteraction"});
        EXPECT_EQ(log, (EventLog{"Front:CommitData", "Front:CancelClosing(quitting)", "Back:CancelClosing(quitting)",
                                 "Front:Closing", "Back:Closing", "app:Closing"}));
        EXPECT_EQ(TestHooks::QuitRequests(), 1);
        EXPECT_EQ(TestHooks::ExitCode(), 0);
    }
}

// A quit under way asks its own question: the session is saved without a
// second one over it.
TEST_F(QuitTest, SessionSavedDuringAQuitAsksNothingMore)
{
    OpenTwo();
    front->unsavedWork = true;
    front->refuseClose = true;
    StandInSessionManager manager(true);
    front->onCancelClosing = [&] { app->CommitData(manager); };

    EXPECT_FALSE(app->Quit(2));

    EXPECT_TRUE(manager.calls.empty());
    EXPECT_EQ(Count("Front:CommitData"), 0);
    EXPECT_TRUE(front->IsOpen());
}

// A quit answered while a print runs (its cancel keystroke watched) keeps
// its answer, and ends the program only once the print is over: nothing that
// comes meanwhile ends it early, and a quit given up holds nothing back.
TEST_F(QuitTest, AQuitAnsweredDuringAWatchedOperationEndsTheProgramWhenTheWatchEnds)
{
    struct Case {
        const char* name;
        bool refused;
        std::function<void(platform::Application&)> meanwhile;
    };
    const Case cases[] = {
        {"nothing more", false, [](platform::Application&) {}},
        {"a second quit", false, [](platform::Application& a) { EXPECT_FALSE(a.Quit(9)); }},
        {"the session's end", false, [](platform::Application&) { DeliverSessionEnd(); }},
        {"the quit refused", true, [](platform::Application&) {}},
    };
    const EventLog asked = {"Front:CancelClosing(quitting)", "Back:CancelClosing(quitting)"};
    const EventLog closed = {"Front:Closing", "Back:Closing", "app:Closing"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        OpenTwo();
        front->refuseClose = c.refused;
        log.clear();
        {
            platform::CancelKeystroke watch;
            EXPECT_FALSE(app->Quit(3));
            c.meanwhile(*app);
            EXPECT_EQ(log, c.refused ? EventLog{"Front:CancelClosing(quitting)"} : asked) << "nothing closed yet";
            EXPECT_FALSE(TestHooks::ExitCode().has_value());
            EXPECT_FALSE(app->IsEnding());
            EXPECT_EQ(app->IsQuitting(), !c.refused);
        }
        if (c.refused) {
            EXPECT_EQ(log, EventLog{"Front:CancelClosing(quitting)"});
            EXPECT_FALSE(TestHooks::ExitCode().has_value());
            EXPECT_EQ(app->OpenWindows().size(), 2u);
            continue;
        }
        EventLog all = asked;
        all.insert(all.end(), closed.begin(), closed.end());
        EXPECT_EQ(log, all);
        EXPECT_EQ(TestHooks::QuitRequests(), 1);
        EXPECT_EQ(TestHooks::ExitCode(), 3);
        EXPECT_TRUE(app->OpenWindows().empty());
    }
}

// The crash report during the print ends the process there: the quit held
// back is not lost, its windows close and Closing comes, once.
TEST_F(QuitTest, TerminateDuringAWatchedOperationEndsTheQuitItHeldBack)
{
    OpenTwo();
    platform::CancelKeystroke watch;
    app->Quit(3);
    ASSERT_EQ(Count("app:Closing"), 0);
    try {
        app->Terminate(70);
        ADD_FAILURE() << "Terminate returned";
    } catch (const platform::TestExit& e) {
        EXPECT_EQ(e.code, 70);
    }
    EXPECT_EQ(Count("Front:Closing"), 1);
    EXPECT_EQ(Count("app:Closing"), 1);
    EXPECT_EQ(TestHooks::ExitCode(), 70);
    EXPECT_TRUE(app->OpenWindows().empty());
}

// An operation held whole (a drawing) may run a watched one inside it (its
// print): a quit answered in the inner one waits for the outer one too, and
// the crash report under both ends the program at once, and once.
TEST_F(QuitTest, NestedHoldsEndAQuitWhenTheOuterOneIsLetGo)
{
    for (const bool crash : {false, true}) {
        SCOPED_TRACE(crash ? "crash report inside" : "quit inside");
        TearDown();
        SetUp();
        OpenTwo();
        log.clear();
        try {
            platform::EndHold outer;
            {
                platform::CancelKeystroke inner;
                EXPECT_FALSE(app->Quit(3));
                if (crash) {
                    app->Terminate(70);
                    ADD_FAILURE() << "Terminate returned";
                }
            }
            EXPECT_FALSE(TestHooks::ExitCode().has_value()) << "the outer hold is still kept";
            EXPECT_EQ(Count("Front:Closing"), 0);
            EXPECT_EQ(app->OpenWindows().size(), 2u);
        } catch (const platform::TestExit& e) {
            EXPECT_TRUE(crash);
            EXPECT_EQ(e.code, 70);
        }
        EXPECT_EQ(Count("Front:Closing"), 1);
        EXPECT_EQ(Count("app:Closing"), 1);
        EXPECT_EQ(TestHooks::ExitCode(), crash ? 70 : 3);
        EXPECT_TRUE(app->OpenWindows().empty());
    }
}

// An end that nobody refuses, come while the end is held back, cannot wait
// for a user who is leaving: the modal window shown is answered by its
// cancel button, and one shown later returns at once, unshown. The user's
// own quit leaves the window to its answer; the program ends once the hold
// is let go, in every case.
TEST_F(QuitTest, AnEndNobodyRefusesUnderAHoldAnswersTheModalWindowByItsCancel)
{
    struct Case {
        const char* name;
        std::function<void(platform::Application&)> fin;
        bool cede;
        int code;
    };
    const Case cases[] = {
        {"the user's quit", [](platform::Application& a) { a.Quit(3); }, false, 3},
        {"the session's end", [](platform::Application&) { DeliverSessionEnd(); }, true, 0},
        {"a quit without a way back", [](platform::Application& a) { a.Quit(3, false); }, true, 3},
        {"the user's quit, then the session's end",
         [](platform::Application& a) {
             a.Quit(3);
             DeliverSessionEnd();
         },
         true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        OpenTwo();
        auto modal = MakeWindow("Modal");
        modal->SetKind(platform::Window::Kind::Modal);
        auto& annuler = modal->Create<platform::PushButton>("Annuler");
        annuler.SetCancel(true);
        bool annule = false;
        annuler.Pressed = [&] {
            annule = true;
            modal->Hide();
        };
        modal->Open();
        {
            platform::EndHold hold;
            bool attend = false;
            TestHooks::AnswerNextModal([&](platform::Window& w) {
                c.fin(*app);
                attend = w.Visible();
            });
            EXPECT_EQ(modal->ShowModal(), !c.cede) << "false: the window went without an answer";
            EXPECT_EQ(attend, !c.cede);
            EXPECT_EQ(annule, c.cede);
            EXPECT_EQ(platform::Application::ModalsGiveWay(), c.cede);

            EXPECT_EQ(modal->ShowModal(), !c.cede);
            EXPECT_EQ(TestHooks::ModalLog().size(), c.cede ? 1u : 2u) << "shown again only for the user";
            EXPECT_FALSE(TestHooks::ExitCode().has_value());
        }
        EXPECT_EQ(TestHooks::ExitCode(), c.code);
        EXPECT_EQ(TestHooks::QuitRequests(), 1);
        EXPECT_TRUE(app->OpenWindows().empty());
    }
}

// What the give-way does with each window: a window shown modally gets the
// button it names its cancel, wherever that stands among its buttons, and
// is hidden where it names none; a window not shown modally waits on
// nothing and is left as it is.
TEST_F(QuitTest, TheGiveWayPressesTheCancelButtonOfAWindowShownModallyOnly)
{
    struct Case {
        const char* name;
        bool withCancel;
        bool modal;
        const char* pressed;
        bool visible;
    };
    const Case cases[] = {
        {"a modal window, \"D'accord\" made before \"Annuler\"", true, true, "Annuler", false},
        {"a modal window without a cancel button", false, true, "", false},
        {"a window not shown modally", true, false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        OpenTwo();
        auto window = MakeWindow("Fenetre");
        window->SetKind(platform::Window::Kind::Modal);
        window->SetVisibleOnOpen(false);
        std::string pressed;
        for (const char* caption : {"D'accord", "Annuler"}) {
            if (caption == std::string("Annuler") && !c.withCancel)
                break;
            auto& button = window->Create<platform::PushButton>(caption);
            button.SetCancel(caption == std::string("Annuler"));
            button.Pressed = [&pressed, caption, w = window.get()] {
                pressed = caption;
                w->Hide();
            };
        }
        window->Open();
        platform::EndHold hold;
        bool visible = false;
        if (c.modal) {
            TestHooks::AnswerNextModal([&](platform::Window& w) {
                DeliverSessionEnd();
                visible = w.Visible();
            });
            window->ShowModal();
        } else {
            window->Show();
            DeliverSessionEnd();
            visible = window->Visible();
        }

        EXPECT_EQ(pressed, c.pressed);
        EXPECT_EQ(visible, c.visible);
        EXPECT_TRUE(platform::Application::ModalsGiveWay());
    }
}

// The toolkit's dialogs likewise: the one open is cancelled, and every kind
// shown later returns as cancelled at once, its answer left untaken.
TEST_F(QuitTest, AnEndNobodyRefusesUnderAHoldCancelsTheToolkitsDialogs)
{
    OpenTwo();
    platform::EndHold hold;
    QDialog dialog;
    QTimer::singleShot(0, [] { DeliverSessionEnd(); });
    // Should the dialog wait after all, it is ended rather than left to
    // block the test.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] { dialog.done(77); });
    guard.start(5000);

    EXPECT_EQ(dialog.exec(), QDialog::Rejected);

    TestHooks::AnswerNextQuestion(true);
    TestHooks::AnswerNextPrint(TestHooks::PrintAnswer{});
    TestHooks::AnswerNextSave("/nowhere/never.txt");
    TestHooks::AnswerNextPageSetup(true);
    platform::MessageBox("Jamais lu");
    EXPECT_FALSE(platform::Confirm("Vraiment ?", "Oui", "Non"));
    EXPECT_EQ(platform::PrintJob::Open(platform::PageSetup()), nullptr);
    EXPECT_FALSE(platform::ShowSaveDialog("metre.txt").has_value());
    platform::PageSetup page;
    EXPECT_FALSE(page.ShowDialog());
    EXPECT_TRUE(TestHooks::MessageBoxes().empty());
    EXPECT_TRUE(TestHooks::Questions().empty());
    EXPECT_EQ(TestHooks::PrintDialogs(), 0);
    EXPECT_TRUE(TestHooks::SaveDialogs().empty());
    EXPECT_EQ(TestHooks::PageSetupDialogs(), 0);
    EXPECT_FALSE(TestHooks::ExitCode().has_value()) << "the hold is still kept";
}

// The toolkit's dialogs that ask a question in their acceptance, "Imprimer"
// or "Enregistrer" pressed over a file that exists, the question open as an
// end comes that nobody refuses: the question is answered as its Escape
// would ("Non") and the dialog cancelled, innermost first. Closed without an
// answer, the print dialog's question let it go on to print into the file.
TEST_F(QuitTest, AnEndAnswersTheQuestionInADialogsAcceptanceByItsEscape)
{
    enum class Fin { SessionUnderHold, Session, Crash };
    struct Case {
        const char* name;
        bool print; // else the save dialog
        Fin fin;
        int code;
    };
    const Case cases[] = {
        {"the print dialog, the session's end under a hold", true, Fin::SessionUnderHold, 0},
        {"the print dialog, the session's end", true, Fin::Session, 0},
        {"the print dialog, the crash report", true, Fin::Crash, 70},
        {"the save dialog, the session's end", false, Fin::Session, 0},
    };
    const std::string file = platform::FolderItem(platform::TestEnvironment::Home()).Child("feuille.pdf").Path();
    const auto contenu = [&] {
        std::ifstream in(file);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        OpenTwo();
        std::ofstream(file) << "P13";
        std::optional<platform::EndHold> hold;
        if (c.fin == Fin::SessionUnderHold)
            hold.emplace();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(file));
        std::unique_ptr<QDialog> dialog;
        if (c.print) {
            dialog = std::make_unique<QPrintDialog>(&printer);
        } else {
            auto save = std::make_unique<QFileDialog>();
            save->setAcceptMode(QFileDialog::AcceptSave);
            save->selectFile(QString::fromStdString(file));
            dialog = std::move(save);
        }
        QTimer::singleShot(0, [&] {
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            for (QAbstractButton* b : buttons->buttons())
                if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole) {
                    b->click();
                    break;
                }
        });
        bool asked = false;
        QTimer question;
        QObject::connect(&question, &QTimer::timeout, [&] {
            if (!qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                return;
            question.stop();
            asked = true;
            if (c.fin == Fin::Crash) {
                try {
                    app->Terminate(70);
                } catch (const platform::TestExit&) {
                }
            } else {
                DeliverSessionEnd();
            }
        });
        question.start(10);
        // Should the dialogs wait after all, they are closed unanswered
        // rather than left to block the test.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
                    d->reject();
        });
        guard.start(2000);

        const bool accepted = dialog->exec() == QDialog::Accepted;
        // What the program does with an accepted dialog: it prints or saves
        // into the file.
        if (accepted && c.print) {
            QPainter painter(&printer);
            painter.drawText(100, 100, "P12");
        } else if (accepted) {
            std::ofstream(file) << "P12";
        }

        EXPECT_TRUE(asked) << "the question came";
        EXPECT_FALSE(accepted);
        EXPECT_TRUE(contenu() == "P13") << "the file kept";
        EXPECT_EQ(TestHooks::ExitCode(), c.fin == Fin::SessionUnderHold ? std::nullopt : std::optional(c.code));
        dialog.reset();
    }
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
