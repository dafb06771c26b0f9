#pragma once
// The program outlives its session manager. Should the manager go away (it
// crashed or was killed), the session library's default handler of the
// broken connection ends the process on the spot, and with it the column
// being typed and the take-off's rows, and a write to the dead connection
// ends it with SIGPIPE before the library sees the error. The guard ignores
// that signal, and its handler returns: the program goes on without session
// management, and the toolkit's watch of the dead connection's socket,
// which would report it readable again and again, is switched off.
#include <QObject>

namespace platform {

class SessionConnectionGuard : public QObject {
public:
    // Takes over the broken-connection handler and SIGPIPE for the whole
    // process; what was there before is given back at destruction.
    SessionConnectionGuard();
    ~SessionConnectionGuard() override;
    SessionConnectionGuard(const SessionConnectionGuard&) = delete;
    SessionConnectionGuard& operator=(const SessionConnectionGuard&) = delete;

    // The socket of the connection found broken, or -1.
    static int LostSocket();

protected:
    // Installed on the application object, it sees the socket notifiers'
    // activations before they are delivered.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace platform
