#include "platform/CancelKeystroke.h"

#include "platform/TestHooks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace platform {

struct CancelKeystroke::Impl : QObject {
    bool typed = false;
    int testStart = 0;

    static bool IsCancel(const QKeyEvent& key)
    {
        if (key.key() == Qt::Key_Escape)
            return true;
        return key.key() == Qt::Key_Period && key.modifiers().testFlag(Qt::ControlModifier);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Watched before the focused widget gets it: the keystroke stops the
        // operation instead of acting on a window (closing a dialog).
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
            if (IsCancel(*static_cast<QKeyEvent*>(event))) {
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
