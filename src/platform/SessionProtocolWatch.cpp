#include "platform/SessionProtocolWatch.h"

#include "platform/Application.h"

#include <QEvent>
#include <QSocketNotifier>

#include <X11/ICE/ICElib.h>
#include <X11/SM/SM.h>
#include <X11/SM/SMproto.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/socket.h>

namespace platform {

namespace {

// How long the rest of a message whose start is waiting may take to come.
// The session library blocks for it right after the watch anyway, so the
// wait holds the program up no longer than the library would; the bound only
// keeps a manager that stops halfway from holding the watch for ever.
constexpr int kWholeMessageMs = 1000;

enum class Peeked { Nothing, Part, Whole };

// The first n bytes of the next message, left on the socket for the session
// library to read: it reads a message only as far as it needs and no
// further, so the bytes waiting are the start of the message it reads next.
// A manager may write a message in parts (a remote or slow transport, or one
// that writes in pieces): where its start is waiting, the rest is waited
// for. Where nothing is (the notifier can fire for nothing), nothing is
// waited for. Part: the rest did not come, or the connection was closed or
// failed meanwhile.
Peeked Peek(int socket, unsigned char* bytes, int n)
{
    const auto size = static_cast<std::size_t>(n);
    ssize_t waiting = recv(socket, bytes, size, MSG_PEEK | MSG_DONTWAIT);
    if (waiting <= 0)
        return Peeked::Nothing;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWholeMessageMs);
    while (waiting < n) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            return Peeked::Part;
        // A socket with bytes waiting stays readable, so poll cannot wait for
        // more of them: it pauses between looks, cut short only by the
        // connection's end or failure, after which nothing more can come.
        pollfd end{socket, POLLRDHUP, 0};
        const int ended = poll(&end, 1, static_cast<int>(std::min<long long>(left, 5)));
        if (ended < 0 && errno != EINTR)
            return Peeked::Part;
        waiting = recv(socket, bytes, size, MSG_PEEK | MSG_DONTWAIT);
        if (ended > 0)
            break;
    }
    return waiting == n ? Peeked::Whole : Peeked::Part;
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
    const Peeked header = Peek(socket, message, 8);
    if (header == Peeked::Nothing)
        return;
    if (header == Peeked::Part) {
        // Its kind unknown, the message may have been the cancel of the
        // logout under way: the logout's answer no longer stands, and the
        // request to die, should one follow, asks again rather than end the
        // program unannounced.
        app_.SessionGoesOn();
        return;
    }
    // Major opcode 0 is the connection's own protocol; the session's is the
    // only other one a session connection carries.
    if (message[0] == 0)
        return;
    switch (message[1]) {
    case SM_SaveYourself:
        // Longer than its header: the library reads a save's body after it.
        saveIsLogout_ = Peek(socket, message, sz_smSaveYourselfMsg) == Peeked::Whole &&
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
