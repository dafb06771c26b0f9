#include "platform/SessionProtocolWatch.h"

#include "platform/Application.h"

#include <QEvent>
#include <QSocketNotifier>

#include <X11/ICE/ICElib.h>
#include <X11/SM/SM.h>
#include <X11/SM/SMproto.h>

#include <algorithm>
#include <sys/socket.h>

namespace platform {

namespace {

// The first n bytes waiting on the socket, left there. The session library
// reads a message only as far as it needs and no further, so they are the
// start of the message it reads next; a manager sends each message at once.
bool Peek(int socket, unsigned char* bytes, int n)
{
    return recv(socket, bytes, static_cast<std::size_t>(n), MSG_PEEK | MSG_DONTWAIT) == n;
}

} // namespace

SessionProtocolWatch::SessionProtocolWatch(Application& app)
    : app_(app)
{
    // Called at once for the connections already open.
    IceAddConnectionWatch(&SessionProtocolWatch::ConnectionChanged, this);
}

SessionProtocolWatch::~SessionProtocolWatch()
{
    IceRemoveConnectionWatch(&SessionProtocolWatch::ConnectionChanged, this);
}

void SessionProtocolWatch::ConnectionChanged(_IceConn* connection, void* watch, int opening, void**)
{
    auto& self = *static_cast<SessionProtocolWatch*>(watch);
    const int socket = IceConnectionNumber(connection);
    auto& sockets = self.sockets_;
    sockets.erase(std::remove(sockets.begin(), sockets.end(), socket), sockets.end());
    if (opening)
        sockets.push_back(socket);
}

bool SessionProtocolWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::SockAct)
        return false;
    auto* notifier = qobject_cast<QSocketNotifier*>(watched);
    if (notifier && std::find(sockets_.begin(), sockets_.end(), notifier->socket()) != sockets_.end())
        Read(static_cast<int>(notifier->socket()));
    return false;
}

void SessionProtocolWatch::Read(int socket)
{
    // Read afresh for each message, so that a save whose message could not
    // be read is never taken for the logout an earlier one started.
    saveIsLogout_ = false;
    unsigned char message[sz_smSaveYourselfMsg];
    // Major opcode 0 is the connection's own protocol; the session's is the
    // only other one a session connection carries.
    if (!Peek(socket, message, 8) || message[0] == 0)
        return;
    switch (message[1]) {
    case SM_SaveYourself:
        saveIsLogout_ = Peek(socket, message, sz_smSaveYourselfMsg) &&
                        message[offsetof(smSaveYourselfMsg, shutdown)] != 0;
        break;
    case SM_ShutdownCancelled:
    case SM_SaveComplete:
        app_.SessionGoesOn();
        break;
    default:
        break;
    }
}

} // namespace platform
