/*
 * Tests platform::CancelKeystroke, a watch that from its construction notices Control with the
 * full stop, or Escape. The watch swallows that key so no widget receives it, and Typed() then
 * reports true for as long as the watch lives. Keys typed before a watch exists, including the
 * hooked keystroke fired while no watch is alive, do not count for a later watch. A window shown
 * after the watch began keeps its own keys. TestHooks is reset around every test so no hooked
 * keystroke carries over.
 */
#include "platform/CancelKeystroke.h"
#include "platform/TestHooks.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {

using platform::CancelKeystroke;
using platform::TestHooks;

// A widget that counts the keys that reach it.
class KeyCounter : public QWidget {
public:
    // Number of presses delivered here; a zero after a cancel key shows the watch swallowed it.
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        ++keys;
        // Accepting keeps the press from travelling on to a parent, so one press counts once.
        event->accept();
    }
};

class CancelKeystrokeTest : public ::testing::Test {
protected:
    void SetUp() override { TestHooks::Reset(); }
    void TearDown() override { TestHooks::Reset(); }

    // sendEvent delivers synchronously, so Typed() and the count can be checked as soon as this
    // returns.
    void Type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(&widget, &press);
    }

    KeyCounter widget;
};

TEST_F(CancelKeystrokeTest, ControlFullStopOrEscapeIsTypedAndStaysSo)
{
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool cancels;
    };
    const Case cases[] = {
        {"Control and the full stop", Qt::Key_Period, Qt::ControlModifier, true},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, true},
        {"the full stop alone", Qt::Key_Period, Qt::NoModifier, false},
        {"another key with Control", Qt::Key_P, Qt::ControlModifier, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same widget serves every case, so its count starts again from zero.
        widget.keys = 0;
        // A fresh watch for each case; the previous one is destroyed at the end of the loop body.
        CancelKeystroke watch;
        EXPECT_FALSE(watch.Typed());
        Type(c.key, c.modifiers);
        EXPECT_EQ(watch.Typed(), c.cancels);
        EXPECT_EQ(widget.keys, c.cancels ? 0 : 1) << "the keystroke stops the operation and nothing else";
        // An ordinary key typed afterwards does not clear a cancel already seen.
        Type(Qt::Key_A);
        EXPECT_EQ(watch.Typed(), c.cancels) << "once typed, it stays typed";
    }
}

TEST_F(CancelKeystrokeTest, KeystrokesOutsideTheWatchDoNotCount)
{
    Type(Qt::Key_Escape);
    EXPECT_EQ(widget.keys, 1) << "no watch, the key goes where it was typed";
    // Fired with no watch alive, the hook must not mark the watch made next.
    TestHooks::TypeCancelKeystroke();
    {
        CancelKeystroke watch;
        EXPECT_FALSE(watch.Typed());
    }
    CancelKeystroke later;
    Type(Qt::Key_A);
    // Escape came before this watch and A is not a cancel key, so nothing counts.
    EXPECT_FALSE(later.Typed());
}

// A window that came up during the operation (a question, a message) keeps
// its keys: Escape there is its way back. The operation's own windows, on
// the screen when it began, still stop it. A key reaches a window first as
// the toolkit's window, then as the widget with the focus: both are seen.
TEST_F(CancelKeystrokeTest, AWindowShownSinceTheWatchBeganKeepsItsKeys)
{
    enum class Shown { Before, HiddenThenShownAfter, MadeAndShownAfter };
    struct Case {
        const char* name;
        Shown shown;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool toToolkitWindow;
        bool cancels;
    };
    const Case cases[] = {
        {"Escape in a window shown before", Shown::Before, Qt::Key_Escape, Qt::NoModifier, false, true},
        {"Ctrl+. in a window shown before, through the toolkit's window", Shown::Before, Qt::Key_Period,
         Qt::ControlModifier, true, true},
        {"Escape in a window made and shown since", Shown::MadeAndShownAfter, Qt::Key_Escape, Qt::NoModifier, false,
         false},
        {"Escape in a window hidden before and shown since, through the toolkit's window",
         Shown::HiddenThenShownAfter, Qt::Key_Escape, Qt::NoModifier, true, false},
        {"Ctrl+. in a window hidden before and shown since", Shown::HiddenThenShownAfter, Qt::Key_Period,
         Qt::ControlModifier, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<KeyCounter> window;
        // Before and HiddenThenShownAfter make the window before the watch: Before shows it now,
        // the other keeps it hidden until show() below.
        if (c.shown != Shown::MadeAndShownAfter) {
            window = std::make_unique<KeyCounter>();
            window->setVisible(c.shown == Shown::Before);
        }
        CancelKeystroke watch;
        if (!window)
            window = std::make_unique<KeyCounter>();
        // For Before the window is already shown; for the other two kinds this is its first
        // showing since the watch began.
        window->show();
        // The toolkit window exists only once the widget is shown, and the toolkit-window cases
        // send to it.
        ASSERT_NE(window->windowHandle(), nullptr);

        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        // Sends to either the QWindow or the widget, covering both routes by which a key arrives.
        QCoreApplication::sendEvent(c.toToolkitWindow ? static_cast<QObject*>(window->windowHandle()) : window.get(),
                                    &press);

        EXPECT_EQ(watch.Typed(), c.cancels);
        // A cancelling key is swallowed; a kept key reaches the window exactly once.
        EXPECT_EQ(window->keys, c.cancels ? 0 : 1);
    }
}

TEST_F(CancelKeystrokeTest, TheTestHookTypesIt)
{
    CancelKeystroke watch;
    TestHooks::TypeCancelKeystroke();
    EXPECT_TRUE(watch.Typed());
    // A second read is still true: reading Typed() does not consume the keystroke.
    EXPECT_TRUE(watch.Typed());
}

} // namespace
