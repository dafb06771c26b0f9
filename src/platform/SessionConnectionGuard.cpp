#include "platform/SessionConnectionGuard.h"

#include <QEvent>
#include <QSocketNotifier>

#include <X11/ICE/ICElib.h>

#include <csignal>

namespace platform {

namespace {

int g_lostSocket = -1;
IceIOErrorHandler g_previousHandler = nullptr;
void (*g_previousPipeAction)(int) = SIG_DFL;

// Returning, rather than exiting as the library's default does, leaves the
// connection marked broken: the call that met the error reports it, and no
// message is read from or written to it again.
void ConnectionLost(IceConn connection)
{
    g_lostSocket = IceConnectionNumber(connection);
}

} // namespace

SessionConnectionGuard::SessionConnectionGuard()
{
    g_previousHandler = IceSetIOErrorHandler(&ConnectionLost);
    // A write to a manager that has gone away would otherwise end the
    // process with the signal before the library could see the error: the
    // toolkit writes to the connection at a save before it reads anything.
    g_previousPipeAction = std::signal(SIGPIPE, SIG_IGN);
}

SessionConnectionGuard::~SessionConnectionGuard()
{
    std::signal(SIGPIPE, g_previousPipeAction);
    IceSetIOErrorHandler(g_previousHandler);
    g_lostSocket = -1;
}

int SessionConnectionGuard::LostSocket()
{
    return g_lostSocket;
}

bool SessionConnectionGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (g_lostSocket < 0 || event->type() != QEvent::SockAct)
        return false;
    // The broken socket stays readable (at its end) for as long as the
    // library keeps it open: watched, it would wake the event loop at once,
    // every time, for nothing to read.
    auto* notifier = qobject_cast<QSocketNotifier*>(watched);
    if (!notifier || notifier->socket() != g_lostSocket)
        return false;
    notifier->setEnabled(false);
    return true;
}

} // namespace platform
