#include "platform/CancelKeystroke.h"

#include "platform/EndHold.h"
#include "platform/TestHooks.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// The window a key is typed in: the top widget of its receiver, or of the
// toolkit window that gets the key from the window system before any
// widget; none for any other receiver.
QWidget* WindowOf(QObject* receiver)
{
    if (receiver->isWidgetType())
        return static_cast<QWidget*>(receiver)->window();
    if (receiver->isWindowType())
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == receiver)
                return top;
    return nullptr;
}

} // namespace

struct CancelKeystroke::Impl : QObject {
    bool typed = false;
    int testStart = 0;
    // The windows on the screen as the watch began.
    std::vector<QPointer<QWidget>> shownBefore;
    // Let go after the watch has ended.
    EndHold hold;

    static bool IsCancel(const QKeyEvent& key)
    {
        if (key.key() == Qt::Key_Escape)
            return true;
        return key.key() == Qt::Key_Period && key.modifiers().testFlag(Qt::ControlModifier);
    }

    // A window shown since the watch began (a question, a message box) came
    // up over the operation and waits for an answer: the key is its own.
    bool OpenedSince(QObject* receiver) const
    {
        QWidget* window = WindowOf(receiver);
        if (!window || !window->isVisible())
            return false;
        return std::none_of(shownBefore.begin(), shownBefore.end(),
                            [window](const QPointer<QWidget>& w) { return w == window; });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Watched before the focused widget gets it: the keystroke stops the
        // operation instead of acting on a window (closing a dialog).
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
            if (IsCancel(*static_cast<QKeyEvent*>(event)) && !OpenedSince(watched)) {
                typed = true;
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

CancelKeystroke::CancelKeystroke()
    : d(std::make_unique<Impl>())
{
    d->testStart = TestHooks::CancelKeystrokes();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            d->shownBefore.emplace_back(top);
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(d.get());
}

CancelKeystroke::~CancelKeystroke()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(d.get());
}

bool CancelKeystroke::Typed() const
{
    return d->typed || TestHooks::CancelKeystrokes() != d->testStart;
}

} // namespace platform
