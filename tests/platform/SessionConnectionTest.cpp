// The session manager goes away while the program runs: a stand-in manager in
// a child process of its own, speaking the session library's protocol, is
// killed, and its end reaches the program as the toolkit's glue reads it
// (a watch on the connection's socket that processes its messages).
#include "PlatformFixture.h"

#include "platform/SessionConnectionGuard.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <X11/ICE/ICElib.h>
#include <X11/ICE/ICEmsg.h>
#include <X11/ICE/ICEproto.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace platformtest;

// A session manager's end of the connection, in a child process: it listens,
// accepts the program's connection, then waits until it is killed. The
// parent reads the addresses it listens at from a pipe.
class StandInManagerProcess {
public:
    StandInManagerProcess()
    {
        int adresses[2];
        if (pipe(adresses) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            close(adresses[0]);
            Serve(adresses[1]);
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
    [[noreturn]] static void Serve(int adresses)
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
                for (;;)
                    pause();
            }
        }
    }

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

} // namespace
