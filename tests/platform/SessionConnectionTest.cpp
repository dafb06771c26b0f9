// The session manager goes away while the program runs: a stand-in manager in
// a child process of its own, speaking the session library's protocol, is
// killed, and its end reaches the program as the toolkit's glue reads it
// (a watch on the connection's socket that processes its messages).
#include "PlatformFixture.h"

#include "platform/SessionConnectionGuard.h"
#include "platform/SessionProtocolWatch.h"
#include "support/StandInSessionManager.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <X11/ICE/ICElib.h>
#include <X11/ICE/ICEmsg.h>
#include <X11/ICE/ICEproto.h>
#include <X11/SM/SM.h>
#include <X11/SM/SMproto.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <vector>
#include <unistd.h>

namespace {

using namespace platformtest;

// A session manager's end of the connection, in a child process: it listens,
// accepts the program's connection, then waits until it is killed. The
// parent reads the addresses it listens at from a pipe.
class StandInManagerProcess {
public:
    // The manager writes those bytes on the connection once it is set up.
    explicit StandInManagerProcess(std::string script = {})
        : script_(std::move(script))
    {
        int adresses[2];
        if (pipe(adresses) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            close(adresses[0]);
            Serve(adresses[1], script_);
        }
        close(adresses[1]);
        char buffer[1024];
        ssize_t n = 0;
        while ((n = read(adresses[0], buffer, sizeof buffer)) > 0)
            ids_.append(buffer, static_cast<std::size_t>(n));
        close(adresses[0]);
    }

    ~StandInManagerProcess()
    {
        Kill();
        // The listening socket's file outlives a killed process.
        for (std::size_t at = ids_.find("local/"); at != std::string::npos; at = ids_.find("local/", at + 1)) {
            const std::size_t colon = ids_.find(':', at);
            const std::size_t end = ids_.find(',', at);
            if (colon < end)
                unlink(ids_.substr(colon + 1, end == std::string::npos ? end : end - colon - 1).c_str());
        }
    }

    // The network ids to connect to; empty when the manager could not listen.
    const std::string& NetworkIds() const { return ids_; }

    // As a crash would end it: no goodbye on the connection.
    void Kill()
    {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    [[noreturn]] static void Serve(int adresses, const std::string& script)
    {
        int count = 0;
        IceListenObj* listening = nullptr;
        char error[256] = "";
        if (!IceListenForConnections(&count, &listening, sizeof error, error) || count == 0)
            _exit(1);
        for (int i = 0; i < count; ++i)
            IceSetHostBasedAuthProc(listening[i], [](char*) -> Bool { return True; });
        char* ids = IceComposeNetworkIdList(count, listening);
        const std::string text = ids;
        if (write(adresses, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            _exit(1);
        close(adresses);
        for (;;) {
            // The first listener to take a connection serves it.
            for (int i = 0; i < count; ++i) {
                fd_set ready;
                FD_ZERO(&ready);
                const int fd = IceGetListenConnectionNumber(listening[i]);
                FD_SET(fd, &ready);
                timeval wait{0, 10000};
                if (select(fd + 1, &ready, nullptr, nullptr, &wait) <= 0)
                    continue;
                IceAcceptStatus status;
                IceConn connection = IceAcceptConnection(listening[i], &status);
                if (!connection)
                    continue;
                while (IceConnectionStatus(connection) == IceConnectPending)
                    if (IceProcessMessages(connection, nullptr, nullptr) != IceProcessMessagesSuccess)
                        _exit(1);
                const int socket = IceConnectionNumber(connection);
                if (write(socket, script.data(), script.size()) != static_cast<ssize_t>(script.size()))
                    _exit(1);
                for (;;)
                    pause();
            }
        }
    }

    std::string script_;
    pid_t pid_ = -1;
    std::string ids_;
};

class SessionConnectionTest : public PlatformTest {};

TEST_F(SessionConnectionTest, TheProgramOutlivesItsSessionManagerAndStopsWatchingTheDeadConnection)
{
    MakeApp();
    StandInManagerProcess manager;
    ASSERT_FALSE(manager.NetworkIds().empty()) << "the stand-in manager could not listen";
    char error[256] = "";
    std::string ids = manager.NetworkIds();
    IceConn connection = IceOpenConnection(ids.data(), nullptr, False, 0, sizeof error, error);
    ASSERT_NE(connection, nullptr) << error;
    const int socket = IceConnectionNumber(connection);
    // What the toolkit's glue does with the connection.
    int reads = 0;
    QSocketNotifier watch(socket, QSocketNotifier::Read);
    QObject::connect(&watch, &QSocketNotifier::activated, [&] {
        ++reads;
        IceProcessMessages(connection, nullptr, nullptr);
    });
    QCoreApplication::processEvents();
    ASSERT_EQ(reads, 0) << "nothing to read while the manager lives";

    manager.Kill();
    // The dead peer's socket is at its end at once; the loop is given a few
    // rounds to see it, then many more in which it must stay quiet.
    for (int round = 0; round < 100 && reads == 0; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        usleep(1000);
    }
    for (int round = 0; round < 50; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    EXPECT_EQ(reads, 1) << "the dead connection is read once, then no more";
    EXPECT_EQ(platform::SessionConnectionGuard::LostSocket(), socket);
    EXPECT_FALSE(watch.isEnabled());
    EXPECT_EQ(platform::TestHooks::QuitRequests(), 0) << "the program goes on";
    IceCloseConnection(connection);
}

// The manager goes away just as the program writes to it (the toolkit writes
// its session properties at a save before it reads anything): the write
// meets the broken connection first. The library's error reaches the
// program's handler, and the program goes on until its own quit, which asks
// as it always does and ends it with status 0.
TEST_F(SessionConnectionTest, AWriteToTheDeadManagerLeavesTheProgramToItsOwnQuit)
{
    MakeApp();
    auto window = MakeWindow("Front");
    window->Open();
    StandInManagerProcess manager;
    ASSERT_FALSE(manager.NetworkIds().empty()) << "the stand-in manager could not listen";
    char error[256] = "";
    std::string ids = manager.NetworkIds();
    IceConn connection = IceOpenConnection(ids.data(), nullptr, False, 0, sizeof error, error);
    ASSERT_NE(connection, nullptr) << error;
    const int socket = IceConnectionNumber(connection);

    manager.Kill();
    // A ping of the connection's own protocol, with no wait for its reply.
    iceMsg* ping = nullptr;
    IceGetHeader(connection, 0, ICE_Ping, SIZEOF(iceMsg), iceMsg, ping);
    IceFlush(connection);

    EXPECT_EQ(platform::SessionConnectionGuard::LostSocket(), socket);
    EXPECT_TRUE(app->Quit(0));
    EXPECT_EQ(Count("Front:CancelClosing(quitting)"), 1) << "the quit asks";
    EXPECT_EQ(platform::TestHooks::ExitCode(), 0);
    IceCloseConnection(connection);
}

// A session message as the manager writes it: its header (the session
// protocol's major opcode, the message's minor opcode, its length in 8-byte
// units after the header) and, for a save, its save type, shutdown flag,
// interaction style and fast flag.
std::string Message(int minor, std::vector<int> body = {})
{
    std::string bytes{char(1), char(minor), 0, 0, char(body.empty() ? 0 : 1), 0, 0, 0};
    for (int b : body)
        bytes += char(b);
    bytes.resize(body.empty() ? 8 : 16, 0);
    return bytes;
}

// The toolkit tells the program of neither a logout nor its cancel: the watch
// reads them on the connection ahead of the toolkit, leaving each message for
// the toolkit to read.
TEST_F(SessionConnectionTest, TheWatchTellsALogoutFromACheckpointAndSeesTheLogoutCancelled)
{
    MakeApp();
    platform::SessionProtocolWatch watch(*app);
    QCoreApplication::instance()->installEventFilter(&watch);
    // Last, a logout, then the start of a save too short to be read: it is
    // not taken for the logout before it.
    const std::string logout = Message(SM_SaveYourself, {SmSaveBoth, 1, SmInteractStyleAny, 0});
    StandInManagerProcess manager(logout + Message(SM_ShutdownCancelled) +
                                  Message(SM_SaveYourself, {SmSaveBoth, 0, SmInteractStyleAny, 0}) + logout +
                                  Message(SM_SaveYourself).substr(0, 4));
    ASSERT_FALSE(manager.NetworkIds().empty()) << "the stand-in manager could not listen";
    char error[256] = "";
    std::string ids = manager.NetworkIds();
    IceConn connection = IceOpenConnection(ids.data(), nullptr, False, 0, sizeof error, error);
    ASSERT_NE(connection, nullptr) << error;
    // The toolkit's part: each message read whole, one at each wake-up.
    std::vector<std::string> seen;
    int fragment = 0;
    QSocketNotifier lecture(IceConnectionNumber(connection), QSocketNotifier::Read);
    QObject::connect(&lecture, &QSocketNotifier::activated, [&](QSocketDescriptor socket) {
        unsigned char header[8];
        if (recv(socket, header, sizeof header, 0) != static_cast<ssize_t>(sizeof header)) {
            ++fragment;
            return;
        }
        unsigned char body[8];
        if (header[4] != 0 && recv(socket, body, sizeof body, 0) != static_cast<ssize_t>(sizeof body))
            return;
        if (header[1] == SM_SaveYourself)
            seen.push_back(watch.SaveIsLogout() ? "logout" : "checkpoint");
        else
            seen.push_back("cancelled");
    });
    for (int round = 0; round < 200 && fragment == 0; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        usleep(1000);
    }

    EXPECT_EQ(seen, (std::vector<std::string>{"logout", "cancelled", "checkpoint", "logout"}));
    EXPECT_GT(fragment, 0) << "the short message reached the program";
    EXPECT_FALSE(watch.SaveIsLogout());
    QCoreApplication::instance()->removeEventFilter(&watch);
    // Closed at once, rather than after the manager agrees.
    IceSetShutdownNegotiation(connection, False);
    IceCloseConnection(connection);
}

// A cancel ends the logout for the program: its answer no longer stands for
// a request to die.
TEST_F(SessionConnectionTest, ACancelReadOnTheConnectionEndsTheLogoutsAnswer)
{
    MakeApp();
    platform::SessionProtocolWatch watch(*app);
    QCoreApplication::instance()->installEventFilter(&watch);
    StandInManagerProcess manager(Message(SM_ShutdownCancelled));
    ASSERT_FALSE(manager.NetworkIds().empty()) << "the stand-in manager could not listen";
    StandInSessionManager logout(false);
    app->CommitData(logout);
    char error[256] = "";
    std::string ids = manager.NetworkIds();
    IceConn connection = IceOpenConnection(ids.data(), nullptr, False, 0, sizeof error, error);
    ASSERT_NE(connection, nullptr) << error;
    bool read = false;
    QSocketNotifier lecture(IceConnectionNumber(connection), QSocketNotifier::Read);
    QObject::connect(&lecture, &QSocketNotifier::activated, [&](QSocketDescriptor socket) {
        unsigned char message[8];
        read = recv(socket, message, sizeof message, 0) == static_cast<ssize_t>(sizeof message);
    });
    for (int round = 0; round < 200 && !read; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        usleep(1000);
    }
    ASSERT_TRUE(read);

    app->EndSession();

    EXPECT_FALSE(app->SessionAnswerHolds(app->SessionSaves()));
    QCoreApplication::instance()->removeEventFilter(&watch);
    // Closed at once, rather than after the manager agrees.
    IceSetShutdownNegotiation(connection, False);
    IceCloseConnection(connection);
}

} // namespace
