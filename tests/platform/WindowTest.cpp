/*
 * Exercises platform::Window through the PlatformTest fixture: the controls a window creates, its
 * open and close lifecycle with the application's list of open windows, drawn line shapes,
 * SharedInstance, and modal showing driven by TestHooks. MakeWindow gives ProbeWindow objects
 * whose events are counted by names such as "W:Closing", and whose refuseClose field is what they
 * answer to CancelClosing. Modal tests queue answers with AnswerNextModal; a ShowModal takes the
 * oldest queued answer, or presses an enabled default button when none is queued, and records the
 * window title in ModalLog. Several tests let a window outlive its local shared pointer, so the
 * application holds the only reference when it closes.
 */
#include "PlatformFixture.h"

#include "platform/Canvas.h"
#include "platform/CheckBox.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/LineShape.h"
#include "platform/ListBox.h"
#include "platform/PushButton.h"
#include "platform/RectangleShape.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextField.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace {

using namespace platformtest;
using platform::PushButton;
using platform::TextField;

// ---------------------------------------------------------------------------
// Controls

class WindowControlsTest : public PlatformTest {};

// Each control type is created once; Controls() must list them in creation order, each widget
// parented to the content widget, and FindControl must return the third one for "Field" and null
// for an unknown or empty name.
TEST_F(WindowControlsTest, CreateKeepsControlsInCreationOrderOnTheContentArea)
{
    auto w = MakeWindow("W");
    w->Create<platform::GroupBox>("Frame");
    w->Create<platform::Label>("Caption");
    w->Create<TextField>("Field");
    w->Create<PushButton>("OK");
    w->Create<platform::ListBox>("List");
    w->Create<platform::Canvas>("Drawing");
    w->Create<platform::RectangleShape>("Box");
    w->Create<platform::LineShape>("Rule");

    std::vector<std::string> names;
    for (const auto& c : w->Controls()) {
        names.push_back(c->Name());
        EXPECT_EQ(c->widget()->parentWidget(), w->contentWidget()) << c->Name();
        EXPECT_EQ(&c->ParentWindow(), w.get());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Frame", "Caption", "Field", "OK", "List", "Drawing", "Box", "Rule"}));
    EXPECT_EQ(w->FindControl("Field"), w->Controls()[2].get());
    EXPECT_EQ(w->FindControl("Missing"), nullptr);
    EXPECT_EQ(w->FindControl(""), nullptr);
}

TEST_F(WindowControlsTest, TextFieldKeepsALongTextWhole)
{
    auto w = MakeWindow("W");
    TextField& field = w->Create<TextField>("Note");
    // 40000 characters is far longer than any other text here; the field must hand back every one
    // of them unchanged.
    const std::string longue(40000, 'n');
    field.SetText(longue);
    EXPECT_EQ(field.Text(), longue);
}

// FocusControl is null until a control is given focus, then follows SetFocus both before the
// window is shown and after Show.
TEST_F(WindowControlsTest, FocusControlIsTheControlGivenTheFocusEvenInAHiddenWindow)
{
    auto w = MakeWindow("W");
    TextField& first = w->Create<TextField>("First");
    TextField& second = w->Create<TextField>("Second");
    w->Create<platform::Label>("Caption");
    EXPECT_EQ(w->FocusControl(), nullptr);
    second.SetFocus();
    EXPECT_EQ(w->FocusControl(), &second);
    w->Show();
    first.SetFocus();
    EXPECT_EQ(w->FocusControl(), &first);
}

// ControlNamed looks up by name, then checks the class: the Control base class is accepted, an
// unknown name throws NilObjectException, and a name held by another class throws
// IllegalCastException in either direction between TextField and PushButton.
TEST_F(WindowControlsTest, ControlNamedAnswersTheControlOnlyForItsNameAndClass)
{
    auto w = MakeWindow("W");
    TextField& field = w->Create<TextField>("Field");
    w->Create<PushButton>("OK");

    EXPECT_EQ(&w->ControlNamed<TextField>("Field"), &field);
    EXPECT_EQ(&w->ControlNamed<platform::Control>("Field"), &field);
    EXPECT_THROW(w->ControlNamed<TextField>("Missing"), platform::NilObjectException);
    EXPECT_THROW(w->ControlNamed<PushButton>("Field"), platform::IllegalCastException);
    EXPECT_THROW(w->ControlNamed<TextField>("OK"), platform::IllegalCastException);
}

// DefaultButton answers the push button whose SetDefault flag is on, so the unmarked Cancel button
// is never returned and clearing the flag brings back null.
TEST_F(WindowControlsTest, DefaultButtonIsThePushButtonMarkedDefault)
{
    auto w = MakeWindow("W");
    w->Create<PushButton>("Cancel");
    EXPECT_EQ(w->DefaultButton(), nullptr);
    PushButton& ok = w->Create<PushButton>("OK");
    ok.SetDefault(true);
    EXPECT_EQ(w->DefaultButton(), &ok);
    ok.SetDefault(false);
    EXPECT_EQ(w->DefaultButton(), nullptr);
}

// ---------------------------------------------------------------------------
// Opening and closing

class WindowLifecycleTest : public PlatformTest {};

// Opening A a second time raises no second Opening and adds no second entry; OpenWindows keeps A
// before B, the order of first opening.
TEST_F(WindowLifecycleTest, OpenRegistersRaisesOpeningOnceAndShows)
{
    MakeApp();
    auto a = MakeWindow("A");
    auto b = MakeWindow("B");
    a->Open();
    b->Open();
    a->Open();

    EXPECT_EQ(Count("A:Opening"), 1);
    EXPECT_EQ(Count("B:Opening"), 1);
    EXPECT_TRUE(a->IsOpen());
    EXPECT_TRUE(a->Visible());
    EXPECT_TRUE(a->topWidget()->isVisible());
    const auto open = app->OpenWindows();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0], a);
    EXPECT_EQ(open[1], b);
}

// With VisibleOnOpen off, Open still raises Opening and registers the window with the application
// but leaves it hidden, which MakeDialog relies on.
TEST_F(WindowLifecycleTest, WindowNotVisibleOnOpenIsOpenedButNotShown)
{
    MakeApp();
    auto w = MakeWindow("W");
    w->SetVisibleOnOpen(false);
    w->Open();
    EXPECT_EQ(Count("W:Opening"), 1);
    EXPECT_TRUE(w->IsOpen());
    EXPECT_FALSE(w->Visible());
    EXPECT_EQ(app->OpenWindows().size(), 1u);
}

// Without MakeApp there is no Application instance, yet Open and Close still raise their events
// and Open still shows the window.
TEST_F(WindowLifecycleTest, OpenWorksWithoutAnApplication)
{
    ASSERT_EQ(platform::Application::Instance(), nullptr);
    auto w = MakeWindow("W");
    w->Open();
    EXPECT_EQ(Count("W:Opening"), 1);
    EXPECT_TRUE(w->Visible());
    w->Close();
    EXPECT_EQ(Count("W:Closing"), 1);
}

// SelfClosing closes from inside Event_Opening; Open must then skip showing and must not leave the
// window in the application's list.
TEST_F(WindowLifecycleTest, WindowClosedDuringItsOpeningIsNeverShown)
{
    MakeApp();
    struct SelfClosing : ProbeWindow {
        using ProbeWindow::ProbeWindow;
        void Event_Opening() override { Close(); }
    };
    auto w = std::make_shared<SelfClosing>(log, "W");
    w->Open();
    EXPECT_TRUE(w->IsClosed());
    EXPECT_FALSE(w->Visible());
    EXPECT_TRUE(app->OpenWindows().empty());
}

// A window closed before it was ever opened counts as closed, so a later Open raises no Opening
// and leaves it hidden and unregistered.
TEST_F(WindowLifecycleTest, WindowClosedBeforeItOpensStaysOutOfTheOpenWindows)
{
    MakeApp();
    auto w = MakeWindow("W");
    w->Close();
    w->Open();
    EXPECT_EQ(Count("W:Opening"), 0);
    EXPECT_FALSE(w->Visible());
    EXPECT_TRUE(app->OpenWindows().empty());
}

// Repeated Close calls and a RequestClose on a closed window change nothing: one Closing event,
// and CancelClosing is never asked.
TEST_F(WindowLifecycleTest, CloseRaisesClosingOnceHidesAndUnregisters)
{
    MakeApp();
    auto a = MakeWindow("A");
    auto b = MakeWindow("B");
    a->Open();
    b->Open();

    a->Close();
    a->Close();
    a->RequestClose(false);

    EXPECT_EQ(Count("A:Closing"), 1);
    EXPECT_EQ(Count("A:CancelClosing"), 0);
    EXPECT_TRUE(a->IsClosed());
    EXPECT_FALSE(a->IsOpen());
    EXPECT_FALSE(a->Visible());
    ASSERT_EQ(app->OpenWindows().size(), 1u);
    EXPECT_EQ(app->OpenWindows()[0], b);
}

TEST_F(WindowLifecycleTest, ClosingAWindowOnlyTheApplicationHoldsReleasesIt)
{
    MakeApp();
    std::weak_ptr<ProbeWindow> weak;
    ProbeWindow* raw = nullptr;
    {
        auto w = MakeWindow("W");
        w->Open();
        weak = w;
        raw = w.get();
    }
    ASSERT_FALSE(weak.expired());
    raw->Close();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(Count("W:Closing"), 1);
}

// One close request: refuse is what the probe answers to CancelClosing, appQuitting is passed to
// RequestClose, and asked is the event name expected in the log, which carries "(quitting)" when
// the application is quitting.
struct CloseRequestCase {
    bool refuse;
    bool appQuitting;
    const char* asked;
};

class WindowCloseRequestTest : public PlatformTest, public ::testing::WithParamInterface<CloseRequestCase> {};

TEST_P(WindowCloseRequestTest, CancelClosingDecidesWhetherTheWindowCloses)
{
    const CloseRequestCase& c = GetParam();
    MakeApp();
    auto w = MakeWindow("W");
    w->Open();
    w->refuseClose = c.refuse;

    // RequestClose returns true only when the window agreed; for {true, true} it returns false,
    // logs "W:CancelClosing(quitting)" once, and the window stays open, visible and registered.
    EXPECT_EQ(w->RequestClose(c.appQuitting), !c.refuse);
    EXPECT_EQ(Count(std::string("W:") + c.asked), 1);
    EXPECT_EQ(Count("W:Closing"), c.refuse ? 0 : 1);
    EXPECT_EQ(w->IsOpen(), c.refuse);
    EXPECT_EQ(w->Visible(), c.refuse);
    EXPECT_EQ(app->OpenWindows().size(), c.refuse ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Answers, WindowCloseRequestTest,
                         ::testing::Values(CloseRequestCase{false, false, "CancelClosing"},
                                           CloseRequestCase{true, false, "CancelClosing"},
                                           CloseRequestCase{false, true, "CancelClosing(quitting)"},
                                           CloseRequestCase{true, true, "CancelClosing(quitting)"}));

// The top widget's close(), the path of the close box, goes through CancelClosing: refused,
// close() returns false and the window stays; accepted, it asks again, making two CancelClosing
// events, then closes once.
TEST_F(WindowLifecycleTest, CloseBoxAsksTheWindowBeforeClosing)
{
    MakeApp();
    auto w = MakeWindow("W");
    w->Open();

    w->refuseClose = true;
    EXPECT_FALSE(w->topWidget()->close());
    EXPECT_EQ(Count("W:CancelClosing"), 1);
    EXPECT_TRUE(w->IsOpen());
    EXPECT_TRUE(w->topWidget()->isVisible());

    w->refuseClose = false;
    EXPECT_TRUE(w->topWidget()->close());
    EXPECT_EQ(Count("W:CancelClosing"), 2);
    EXPECT_EQ(Count("W:Closing"), 1);
    EXPECT_TRUE(w->IsClosed());
    EXPECT_FALSE(w->topWidget()->isVisible());
    EXPECT_TRUE(app->OpenWindows().empty());
}

TEST_F(WindowLifecycleTest, CloseBoxMayCloseAWindowOnlyTheApplicationHolds)
{
    MakeApp();
    std::weak_ptr<ProbeWindow> weak;
    QWidget* top = nullptr;
    {
        auto w = MakeWindow("W");
        w->Open();
        weak = w;
        top = w->topWidget();
    }
    // Same ownership case as with Close, reached through the close box: by the time close()
    // returns the window has been released and unregistered.
    top->close();
    EXPECT_EQ(Count("W:Closing"), 1);
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(app->OpenWindows().empty());
}

// ---------------------------------------------------------------------------
// Shapes

struct LineCase {
    int width;
    int firstRow;
    int lastRow;
};

class LineShapeTest : public PlatformTest, public ::testing::WithParamInterface<LineCase> {};

// SetLineWidth spreads the stroke evenly about the line at y 40: width 1 darkens row 40 only,
// width 3 rows 39 to 41, width 5 rows 38 to 42.
TEST_P(LineShapeTest, ThickLineIsDrawnFullWidthAroundItsPoints)
{
    const LineCase& c = GetParam();
    auto w = MakeWindow("W");
    w->SetSize(200, 100);
    platform::LineShape& line = w->Create<platform::LineShape>("Rule");
    line.SetLineWidth(c.width);
    line.SetPoints(10, 40, 110, 40);

    // Column 60 lies midway along the segment from x 10 to x 110, away from its ends; a pixel
    // counts as drawn when its gray level is below 128.
    const QImage image = w->contentWidget()->grab().toImage();
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (qGray(image.pixel(60, y)) < 128)
            rows.push_back(y);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), c.firstRow);
    EXPECT_EQ(rows.back(), c.lastRow);
    // Matching the count to the span also proves the dark rows have no gap, e.g. width 5 gives 42
    // - 38 + 1 = 5 rows.
    EXPECT_EQ(static_cast<int>(rows.size()), c.lastRow - c.firstRow + 1);
}

INSTANTIATE_TEST_SUITE_P(Widths, LineShapeTest,
                         ::testing::Values(LineCase{1, 40, 40}, LineCase{3, 39, 41}, LineCase{5, 38, 42}));

// ---------------------------------------------------------------------------
// The shared instance of a window class

class Palette : public platform::Window {
public:
    // Each construction takes the next serial from made, so the first Palette is 1 and one made
    // after a close is 2.
    Palette()
        : serial(++made)
    {
    }
    void Event_Opening() override { ++openings; }

    static inline int made = 0;
    static inline int openings = 0;
    const int serial;
};

class SharedInstanceTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // made, openings and the shared instance are static and outlive a test, so each test
        // restarts them from zero and Forget drops any leftover instance.
        Palette::made = 0;
        Palette::openings = 0;
        platform::SharedInstance<Palette>::Forget();
    }
    void TearDown() override
    {
        // A palette still open is closed before Forget, so no shared window is carried into the
        // next test.
        if (Palette* p = platform::SharedInstance<Palette>::Existing())
            p->Close();
        platform::SharedInstance<Palette>::Forget();
        PlatformTest::TearDown();
    }
};

// Get builds and opens a Palette on first use; later calls return that same window without
// constructing or opening again, and Existing reports it without creating one.
TEST_F(SharedInstanceTest, FirstGetMakesAndOpensLaterGetsReturnTheSameWindow)
{
    MakeApp();
    EXPECT_EQ(platform::SharedInstance<Palette>::Existing(), nullptr);
    EXPECT_EQ(Palette::made, 0);

    Palette& first = platform::SharedInstance<Palette>::Get();
    EXPECT_TRUE(first.IsOpen());
    EXPECT_EQ(Palette::openings, 1);
    ASSERT_EQ(app->OpenWindows().size(), 1u);
    EXPECT_EQ(app->OpenWindows()[0].get(), &first);

    EXPECT_EQ(&platform::SharedInstance<Palette>::Get(), &first);
    EXPECT_EQ(platform::SharedInstance<Palette>::Existing(), &first);
    EXPECT_EQ(Palette::made, 1);
    EXPECT_EQ(Palette::openings, 1);
}

// Closing the shared window makes Existing null, so the next Get constructs a fresh Palette,
// serial 2, and opens it.
TEST_F(SharedInstanceTest, GetAfterCloseMakesANewWindow)
{
    MakeApp();
    Palette& first = platform::SharedInstance<Palette>::Get();
    first.Close();
    EXPECT_EQ(platform::SharedInstance<Palette>::Existing(), nullptr);
    EXPECT_EQ(Palette::made, 1);

    Palette& second = platform::SharedInstance<Palette>::Get();
    EXPECT_EQ(second.serial, 2);
    EXPECT_TRUE(second.IsOpen());
    EXPECT_EQ(Palette::openings, 2);
    EXPECT_EQ(platform::SharedInstance<Palette>::Existing(), &second);
}

// ---------------------------------------------------------------------------
// Modal windows and the default button

class ModalTest : public PlatformTest {
protected:
    // A dialog with a name field and a default OK button that hides it.
    std::shared_ptr<ProbeWindow> MakeDialog(const std::string& title, bool withDefault = true)
    {
        auto w = MakeWindow(title);
        // MovableModal with VisibleOnOpen off, so Open registers the dialog but leaves the showing
        // to ShowModal.
        w->SetKind(platform::Window::Kind::MovableModal);
        w->SetVisibleOnOpen(false);
        TextField& field = w->Create<TextField>("Name");
        PushButton& ok = w->Create<PushButton>("OK");
        ok.SetDefault(withDefault);
        // A raw pointer is captured because capturing w would let the window's own button keep the
        // window alive, and tests below need the dialog released on close.
        ProbeWindow* self = w.get();
        ok.Pressed = [this, self, &field] {
            pressed.push_back(field.Text());
            self->Hide();
        };
        w->Open();
        return w;
    }

    std::vector<std::string> pressed;
};

// The queued answer runs while the dialog is visible, fills the name and presses OK; afterwards
// the queue is empty, ModalLog holds the title once and the handler has hidden the dialog.
TEST_F(ModalTest, QueuedAnswerActsOnTheShownWindow)
{
    MakeApp();
    auto dialog = MakeDialog("Site");
    platform::Window* answered = nullptr;
    platform::TestHooks::AnswerNextModal([&](platform::Window& w) {
        answered = &w;
        EXPECT_TRUE(w.Visible());
        w.ControlNamed<TextField>("Name").SetText("Lyon");
        w.ControlNamed<PushButton>("OK").Press();
    });

    dialog->ShowModal();

    EXPECT_EQ(answered, dialog.get());
    EXPECT_EQ(pressed, std::vector<std::string>{"Lyon"});
    EXPECT_EQ(platform::TestHooks::PendingModalAnswers(), 0u);
    EXPECT_EQ(platform::TestHooks::ModalLog(), std::vector<std::string>{"Site"});
    EXPECT_FALSE(dialog->Visible());
}

// No MakeApp here. Answers are taken first in, first out and matched to showings, not windows:
// Second is shown first, so it takes the answer writing "1".
TEST_F(ModalTest, AnswersAreTakenInTheOrderTheWindowsAreShown)
{
    auto first = MakeDialog("First");
    auto second = MakeDialog("Second");
    platform::TestHooks::AnswerNextModal([](platform::Window& w) { w.ControlNamed<TextField>("Name").SetText("1"); });
    platform::TestHooks::AnswerNextModal([](platform::Window& w) { w.ControlNamed<TextField>("Name").SetText("2"); });

    second->ShowModal();
    first->ShowModal();

    EXPECT_EQ(second->ControlNamed<TextField>("Name").Text(), "1");
    EXPECT_EQ(first->ControlNamed<TextField>("Name").Text(), "2");
    EXPECT_EQ(platform::TestHooks::ModalLog(), (std::vector<std::string>{"Second", "First"}));
}

// With nothing queued, ShowModal presses the enabled default button, so the handler records
// "Paris" and hides the dialog.
TEST_F(ModalTest, WithoutAnAnswerTheDefaultButtonIsPressed)
{
    auto dialog = MakeDialog("Site");
    dialog->ControlNamed<TextField>("Name").SetText("Paris");
    dialog->ShowModal();
    EXPECT_EQ(pressed, std::vector<std::string>{"Paris"});
    EXPECT_EQ(platform::TestHooks::ModalLog(), std::vector<std::string>{"Site"});
    EXPECT_FALSE(dialog->Visible());
}

// Any queued answer, even an empty one, stops the default button from being pressed; the dialog it
// leaves visible is hidden by ShowModal but stays open.
TEST_F(ModalTest, AnAnswerReplacesTheDefaultButtonAndAWindowLeftVisibleIsHidden)
{
    auto dialog = MakeDialog("Site");
    platform::TestHooks::AnswerNextModal([](platform::Window&) {});
    dialog->ShowModal();
    EXPECT_TRUE(pressed.empty());
    EXPECT_FALSE(dialog->Visible());
    EXPECT_TRUE(dialog->IsOpen());
}

// Neither a dialog whose OK is not default nor one whose default OK is disabled gets a press; both
// are still hidden when ShowModal returns.
TEST_F(ModalTest, WindowWithoutUsableDefaultButtonIsHiddenWithoutPress)
{
    auto plain = MakeDialog("Plain", false);
    plain->ShowModal();
    auto disabled = MakeDialog("Disabled");
    disabled->ControlNamed<PushButton>("OK").SetEnabled(false);
    disabled->ShowModal();

    EXPECT_TRUE(pressed.empty());
    EXPECT_FALSE(plain->Visible());
    EXPECT_FALSE(disabled->Visible());
}

TEST_F(ModalTest, AnswerMayCloseAWindowOnlyTheApplicationHolds)
{
    MakeApp();
    std::weak_ptr<ProbeWindow> weak;
    ProbeWindow* raw = nullptr;
    {
        auto dialog = MakeDialog("Site");
        weak = dialog;
        raw = dialog.get();
    }
    // Closing from the answer releases the dialog the application alone held, so raw must not be
    // used after ShowModal returns.
    platform::TestHooks::AnswerNextModal([](platform::Window& w) { w.Close(); });
    raw->ShowModal();
    EXPECT_EQ(Count("Site:Closing"), 1);
    EXPECT_TRUE(weak.expired());
}

// A loop that shows a dialog again until its values are accepted learns from
// the showing whether the dialog was answered. Once the program has been told
// to exit, the toolkit's event loops return at once: a modal window then
// shows nothing and takes no answer.
TEST_F(ModalTest, ModalShowingTellsWhetherItWasAnsweredAndShowsNothingOnceTheProgramEnds)
{
    MakeApp();
    auto dialog = MakeDialog("Site");
    // Nothing is queued, so the default button fires with the empty name: that press is the lone
    // "" left in pressed at the end.
    EXPECT_TRUE(dialog->ShowModal());
    platform::TestHooks::AnswerNextModal([](platform::Window& w) { w.Close(); });
    // An answer that closes the dialog counts as unanswered, and a closed dialog returns false
    // without being logged again, so ModalLog ends with only two "Site" entries.
    EXPECT_FALSE(dialog->ShowModal());
    EXPECT_FALSE(dialog->ShowModal()) << "closed";

    app->Quit();
    ASSERT_TRUE(app->IsEnding());
    auto late = MakeDialog("Late");
    platform::TestHooks::AnswerNextModal([](platform::Window& w) { w.ControlNamed<TextField>("Name").SetText("x"); });
    // After Quit the late dialog is not shown and its queued answer stays pending, leaving
    // PendingModalAnswers at 1 and no "Late" in ModalLog.
    EXPECT_FALSE(late->ShowModal());

    EXPECT_FALSE(late->Visible());
    EXPECT_EQ(platform::TestHooks::PendingModalAnswers(), 1u);
    EXPECT_EQ(platform::TestHooks::ModalLog(), (std::vector<std::string>{"Site", "Site"}));
    EXPECT_EQ(pressed, std::vector<std::string>{""});
}

// A dialog's handler may show a second dialog modally, as a box ticked in one
// dialog opens another: the inner showing takes the next answer and returns
// to the handler, and the outer answer goes on with its dialog still shown.
TEST_F(ModalTest, ModalShownFromAHandlerOfAModalWindowTakesTheNextAnswer)
{
    MakeApp();
    auto outer = MakeDialog("Outer");
    auto inner = MakeDialog("Inner");
    auto& box = outer->Create<platform::CheckBox>("Box");
    std::vector<std::string> steps;
    // Action runs when the box's value is set, so the outer answer's SetValue(true) shows inner
    // modally before OK is pressed on outer.
    box.Action = [&] {
        steps.push_back("inner shown");
        inner->ShowModal();
        steps.push_back("inner returned, outer visible=" + std::to_string(outer->Visible()));
    };
    platform::TestHooks::AnswerNextModal([&](platform::Window& w) {
        EXPECT_EQ(&w, outer.get());
        w.ControlNamed<platform::CheckBox>("Box").SetValue(true);
        w.ControlNamed<TextField>("Name").SetText("outer");
        w.ControlNamed<PushButton>("OK").Press();
    });
    platform::TestHooks::AnswerNextModal([&](platform::Window& w) {
        EXPECT_EQ(&w, inner.get());
        steps.push_back("inner answered");
        w.ControlNamed<TextField>("Name").SetText("inner");
        w.ControlNamed<PushButton>("OK").Press();
    });

    outer->ShowModal();

    // Inner's OK records first and outer's after, and outer is still visible when the inner
    // showing returns.
    EXPECT_EQ(steps, (std::vector<std::string>{"inner shown", "inner answered", "inner returned, outer visible=1"}));
    EXPECT_EQ(pressed, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_EQ(platform::TestHooks::ModalLog(), (std::vector<std::string>{"Outer", "Inner"}));
    EXPECT_FALSE(inner->Visible());
    EXPECT_FALSE(outer->Visible());

    // Unanswered, the inner window gets its default button and the outer
    // answer still runs to its end.
    platform::TestHooks::AnswerNextModal([](platform::Window& w) {
        w.ControlNamed<platform::CheckBox>("Box").SetValue(false);
        w.ControlNamed<PushButton>("OK").Press();
    });
    pressed.clear();
    outer->ShowModal();
    EXPECT_EQ(pressed, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_EQ(platform::TestHooks::PendingModalAnswers(), 0u);
}

// pressed is the outcome expected from the enabled and visible states of the default OK button;
// only {true, true, true} presses.
struct ReturnCase {
    bool enabled;
    bool visible;
    bool pressed;
};

class PressReturnTest : public ModalTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(PressReturnTest, ReturnPressesOnlyAnEnabledVisibleDefaultButton)
{
    const ReturnCase& c = GetParam();
    auto dialog = MakeDialog("Site");
    PushButton& ok = dialog->ControlNamed<PushButton>("OK");
    ok.SetEnabled(c.enabled);
    ok.SetVisible(c.visible);
    // MakeDialog leaves the dialog hidden and each press hides it again, so it is shown before
    // each Return.
    dialog->Show();

    dialog->PressReturn();
    EXPECT_EQ(pressed.size(), c.pressed ? 1u : 0u);

    // The Return key on the window goes the same way.
    dialog->Show();
    // A Return key press sent straight to the top widget goes through the same check as
    // PressReturn, bringing the count to 2 for an enabled visible button.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(dialog->topWidget(), &key);
    EXPECT_EQ(pressed.size(), c.pressed ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(ButtonStates, PressReturnTest,
                         ::testing::Values(ReturnCase{true, true, true}, ReturnCase{false, true, false},
                                           ReturnCase{true, false, false}, ReturnCase{false, false, false}));

TEST_F(ModalTest, DisabledButtonIgnoresPressAndClick)
{
    // Built without a default button, so PressReturn presses nothing; disabling OK then blocks
    // both Press and a click on its QPushButton, and re-enabling lets each count once.
    auto dialog = MakeDialog("Site", false);
    PushButton& ok = dialog->ControlNamed<PushButton>("OK");
    dialog->PressReturn(); // not the default button
    ok.SetEnabled(false);
    ok.Press();
    static_cast<QPushButton*>(ok.widget())->click();
    EXPECT_TRUE(pressed.empty());

    ok.SetEnabled(true);
    static_cast<QPushButton*>(ok.widget())->click();
    ok.Press();
    EXPECT_EQ(pressed.size(), 2u);
}

} // namespace

namespace {

// A position is the content's corner, whether or not a frame is around it:
// what is read back and stored is what restores the window to the same
// place (the offscreen display frames windows too).
TEST_F(WindowLifecycleTest, PositionIsTheContentsCornerBeforeAndAfterShowing)
{
    auto first = MakeWindow("W");
    first->SetVisibleOnOpen(false);
    first->Open();
    first->SetPosition(40, 50);
    first->Show();
    // The top widget's corner and Left/Top agree with the position set, both after Show and when
    // moved while shown.
    EXPECT_EQ(first->topWidget()->geometry().topLeft(), QPoint(40, 50));
    EXPECT_EQ(QPoint(first->Left(), first->Top()), QPoint(40, 50));

    first->SetPosition(70, 80);
    EXPECT_EQ(first->topWidget()->geometry().topLeft(), QPoint(70, 80));

    // The next start restores what this one stored.
    auto next = MakeWindow("W");
    next->SetVisibleOnOpen(false);
    next->Open();
    next->SetPosition(first->Left(), first->Top());
    next->Show();
    // A second window given the stored Left and Top must land with the identical frame geometry,
    // frame included.
    EXPECT_EQ(next->topWidget()->frameGeometry(), first->topWidget()->frameGeometry());
}

// What the window manager is asked for: the windows have fixed sizes, so
// never a maximise box; a close box only where the window has one; a plain
// box no title bar at all.
TEST_F(WindowLifecycleTest, WindowManagerIsAskedForTheBoxesTheWindowHas)
{
    using Kind = platform::Window::Kind;
    // Each of the five kinds is tried with and without a close box, with a minimize box asked for
    // each time; SCOPED_TRACE names a failing combination by its kind number.
    for (Kind kind : {Kind::Document, Kind::MovableModal, Kind::Modal, Kind::Floating, Kind::PlainBox})
        for (bool closeBox : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + (closeBox ? " with close box" : ""));
            auto w = MakeWindow("W");
            w->SetKind(kind);
            w->SetCloseBox(closeBox);
            w->SetMinimizeBox(true);
            w->Show();
            const Qt::WindowFlags flags = w->topWidget()->windowFlags();
            EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
            // Only PlainBox drops the close button even when one is asked for, and only PlainBox
            // is frameless.
            EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), closeBox && kind != Kind::PlainBox);
            EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), kind == Kind::PlainBox);
            // Equal minimum and maximum sizes are how the fixed size shows on the top widget.
            EXPECT_EQ(w->topWidget()->minimumSize(), w->topWidget()->maximumSize()) << "fixed size";
            w->Hide();
        }
}

} // namespace

