#pragma once
// What the session manager says that the toolkit keeps to itself. The
// toolkit hands the program a save and a request to die, but not whether
// the save starts a logout, nor that a logout was cancelled or a save
// completed: an answer given at a checkpoint, or at a logout cancelled
// since, would otherwise stand for a later request to die that no question
// preceded. The watch reads each message of the session connection ahead of
// the toolkit, leaving it where it is for the toolkit to handle.
#include <QObject>

#include <vector>

struct _IceConn;

namespace platform {

class Application;

class SessionProtocolWatch : public QObject {
public:
    // Follows the session connections open now and those opened later, and
    // tells the application of a logout cancelled or a save completed, or of
    // a message cut short before its kind could be read, which may have been
    // the cancel.
    explicit SessionProtocolWatch(Application& app);
    ~SessionProtocolWatch() override;
    SessionProtocolWatch(const SessionProtocolWatch&) = delete;
    SessionProtocolWatch& operator=(const SessionProtocolWatch&) = delete;

    // Whether the save whose message the toolkit is handling starts a
    // logout; false where its message could not be read whole, and between
    // messages.
    bool SaveIsLogout() const { return saveIsLogout_; }

protected:
    // Installed on the application object, it sees the socket notifiers'
    // activations before the toolkit reads the message.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The session library's watch of its connections, opened and closed.
    static void ConnectionChanged(_IceConn* connection, void* watch, int opening, void** data);
    // The next message on that socket, as the session library will read it:
    // whole, the rest of a message that came in parts waited for.
    void Read(int socket);

    Application& app_;
    std::vector<int> sockets_;
    bool saveIsLogout_ = false;
};

} // namespace platform
