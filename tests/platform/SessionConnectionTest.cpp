// The session manager goes away while the program runs: a stand-in manager in
// a child process of its own, speaking the session library's protocol, is
// killed, and its end reaches the program as the toolkit's glue reads it
// (a watch on the connection's socket that processes its messages).
#include "PlatformFixture.h"

#include "platform/SessionConnectionGuard.h"
#include "platform/SessionProtocolWatch.h"
#include "support/StandInSessionManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>

#include <X11/ICE/ICElib.h>
#include <X11/ICE/ICEmsg.h>
#include <X11/ICE/ICEproto.h>
#include <X11/SM/SM.h>
#include <X11/SM/SMproto.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <ostream>
#include <poll.h>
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
    // What the manager does once it has written: waits on the open
    // connection, or closes its end.
    enum class Then { Waits, Closes };

    // The manager writes those bytes on the connection once it is set up.
    explicit StandInManagerProcess(std::string script = {})
        : StandInManagerProcess(std::vector<std::string>{std::move(script)}, Then::Waits)
    {
    }

    // The manager writes those parts one by one, some time apart, as a slow
    // transport or a manager that writes in pieces delivers them.
    StandInManagerProcess(std::vector<std::string> parts, Then then)
        : parts_(std::move(parts))
        , then_(then)
    {
        int adresses[2];
        if (pipe(adresses) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            close(adresses[0]);
            Serve(adresses[1], parts_, then_);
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

    // A connection to the manager, as the toolkit opens it; null, with why
    // in error, when none could be opened.
    IceConn Connecte(std::string& error)
    {
        char texte[256] = "";
        IceConn connection = IceOpenConnection(ids_.data(), nullptr, False, 0, sizeof texte, texte);
        error = texte;
        return connection;
    }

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
    [[noreturn]] static void Serve(int adresses, const std::vector<std::string>& parts, Then then)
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
                for (std::size_t part = 0; part < parts.size(); ++part) {
                    if (part > 0)
                        usleep(200000);
                    if (write(socket, parts[part].data(), parts[part].size()) !=
                        static_cast<ssize_t>(parts[part].size()))
                        _exit(1);
                }
                if (then == Then::Closes)
                    close(socket);
                for (;;)
                    pause();
            }
        }
    }

    std::vector<std::string> parts_;
    Then then_;
    pid_t pid_ = -1;
    std::string ids_;
};

class SessionConnectionTest : public PlatformTest {};

TEST_F(SessionConnectionTest, TheProgramOutlivesItsSessionManagerAndStopsWatchingTheDeadConnection)
{
    MakeApp();
    StandInManagerProcess manager;
    ASSERT_FALSE(manager.NetworkIds().empty()) << "the stand-in manager could not listen";
    std::string error;
    IceConn connection = manager.Connecte(error);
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
    std::string error;
    IceConn connection = manager.Connecte(error);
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
    std::string error;
    IceConn connection = manager.Connecte(error);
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
    std::string error;
    IceConn connection = manager.Connecte(error);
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

// The toolkit's session manager as the program gets it at a save: whether
// the save starts a logout is the watch's word, asked when the save is
// handled.
class WatchedSessionManager : public StandInSessionManager {
public:
    WatchedSessionManager(const platform::SessionProtocolWatch& watch, bool leaveToInteract)
        : StandInSessionManager(leaveToInteract)
        , watch_(watch)
    {
    }
    bool IsLogout() override { return watch_.SaveIsLogout(); }

private:
    const platform::SessionProtocolWatch& watch_;
};

// The toolkit's part on the connection: at each wake-up it reads one message
// whole, waiting for its rest as the session library does (for a while
// only, so that a manager that stops halfway cannot hold the test), and
// hands a save to the program. A save whose rest does not come is handled
// all the same, as the library would once the rest came late; a message cut
// short in its header is left, and the connection is read no more.
class ToolkitReading {
public:
    ToolkitReading(platform::Application& app, IceConn connection, StandInSessionManager& manager)
        : app_(app)
        , manager_(manager)
        , notifier_(IceConnectionNumber(connection), QSocketNotifier::Read)
    {
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { ReadOne(); });
    }

    // Lets the event loop run until the toolkit has read that many messages.
    void Await(std::size_t messages)
    {
        for (int round = 0; round < 1000 && seen.size() < messages; ++round) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            usleep(1000);
        }
    }

    // Each message read, by its kind; a save by what the program was told of
    // it: "logout" or "checkpoint", with "(cut)" where its rest did not come.
    std::vector<std::string> seen;

private:
    static bool ReadWhole(int socket, unsigned char* bytes, int n)
    {
        for (int got = 0; got < n;) {
            pollfd more{socket, POLLIN, 0};
            if (poll(&more, 1, 1000) <= 0)
                return false;
            const ssize_t read = recv(socket, bytes + got, static_cast<std::size_t>(n - got), 0);
            if (read <= 0)
                return false;
            got += static_cast<int>(read);
        }
        return true;
    }

    void ReadOne()
    {
        const int socket = static_cast<int>(notifier_.socket());
        unsigned char header[8];
        if (!ReadWhole(socket, header, sizeof header)) {
            notifier_.setEnabled(false);
            seen.push_back("cut");
            return;
        }
        switch (header[1]) {
        case SM_SaveYourself: {
            unsigned char body[8];
            const bool whole = ReadWhole(socket, body, sizeof body);
            if (!whole)
                notifier_.setEnabled(false);
            seen.push_back(std::string(manager_.IsLogout() ? "logout" : "checkpoint") + (whole ? "" : " (cut)"));
            app_.CommitData(manager_);
            break;
        }
        case SM_ShutdownCancelled:
            seen.push_back("cancelled");
            break;
        case SM_SaveComplete:
            seen.push_back("completed");
            break;
        case SM_Interact:
            seen.push_back("interact");
            break;
        default:
            seen.push_back("other");
            break;
        }
    }

    platform::Application& app_;
    StandInSessionManager& manager_;
    QSocketNotifier notifier_;
};

// Each part of a message cut in two, at that byte.
std::vector<std::string> Parts(const std::string& message, std::size_t at)
{
    return {message.substr(0, at), message.substr(at)};
}

const std::string kLogout = Message(SM_SaveYourself, {SmSaveBoth, 1, SmInteractStyleAny, 0});
const std::string kCheckpoint = Message(SM_SaveYourself, {SmSaveBoth, 0, SmInteractStyleAny, 0});

const std::string kCancelled = Message(SM_ShutdownCancelled);
const std::string kCompleted = Message(SM_SaveComplete);
// A logout's header and the first half of its body, with its shutdown flag.
const std::vector<std::string> kLogoutCut = {kLogout.substr(0, 8), kLogout.substr(8, 4)};

struct PartsCase {
    const char* name;
    std::vector<std::string> parts;
    StandInManagerProcess::Then then;
    std::vector<std::string> seen;
    // Whether, at the request to die, the answer of the last logout stands.
    bool answerHolds;
};

void PrintTo(const PartsCase& c, std::ostream* out)
{
    *out << c.name;
}

using Then = StandInManagerProcess::Then;

const PartsCase kPartsCases[] = {
    {"CancelInTwoParts", Parts(kCancelled, 4), Then::Waits, {"cancelled"}, false},
    {"CompletionInTwoParts", Parts(kCompleted, 4), Then::Waits, {"completed"}, false},
    {"LogoutInTwoParts", Parts(kLogout, 8), Then::Waits, {"logout"}, true},
    {"CheckpointInTwoParts", Parts(kCheckpoint, 8), Then::Waits, {"checkpoint"}, false},
    {"LogoutWhoseRestNeverComes", kLogoutCut, Then::Waits, {"checkpoint (cut)"}, false},
    {"LogoutCutByTheManagersClose", kLogoutCut, Then::Closes, {"checkpoint (cut)"}, false},
    {"CancelCutByTheManagersClose", {kCancelled.substr(0, 4)}, Then::Closes, {"cut"}, false},
};

class MessageInParts : public SessionConnectionTest, public ::testing::WithParamInterface<PartsCase> {};

// The manager writes its message in parts, some time apart. The program
// judges each message whole, as the toolkit reads it: a logout under way is
// cancelled or completed as by a message that came at once, and a save is
// told a logout or a checkpoint rightly; a save whose rest never comes, the
// manager silent or gone, is no logout, and a message cut short before its
// kind can be read ends the logout's answer, which it may have cancelled.
TEST_P(MessageInParts, IsJudgedWholeAsTheToolkitReadsIt)
{
    const PartsCase& c = GetParam();
    MakeApp();
    platform::SessionProtocolWatch watch(*app);
    QCoreApplication::instance()->installEventFilter(&watch);
    StandInManagerProcess manager(c.parts, c.then);
    ASSERT_FALSE(manager.NetworkIds().empty()) << "the stand-in manager could not listen";
    // A logout under way, answered, before the manager's message.
    StandInSessionManager logout(false);
    app->CommitData(logout);
    std::string error;
    IceConn connection = manager.Connecte(error);
    ASSERT_NE(connection, nullptr) << error;
    WatchedSessionManager session(watch, false);
    ToolkitReading toolkit(*app, connection, session);
    toolkit.Await(c.seen.size());

    app->EndSession();

    EXPECT_EQ(toolkit.seen, c.seen);
    EXPECT_EQ(app->SessionAnswerHolds(app->SessionSaves()), c.answerHolds);
    QCoreApplication::instance()->removeEventFilter(&watch);
    IceSetShutdownNegotiation(connection, False);
    IceCloseConnection(connection);
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageInParts, ::testing::ValuesIn(kPartsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// When the session's connection wakes the program, the time until the
// toolkit reads it, the watches' reading in between.
class WakeUpTimer : public QObject {
public:
    explicit WakeUpTimer(int socket)
        : socket_(socket)
    {
        // Installed after the watches, it sees the wake-up before them.
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~WakeUpTimer() override { QCoreApplication::instance()->removeEventFilter(this); }
    WakeUpTimer(const WakeUpTimer&) = delete;
    WakeUpTimer& operator=(const WakeUpTimer&) = delete;

    std::optional<std::chrono::steady_clock::time_point> first;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* notifier = qobject_cast<QSocketNotifier*>(watched);
        if (!first && event->type() == QEvent::SockAct && notifier && notifier->socket() == socket_)
            first = std::chrono::steady_clock::now();
        return false;
    }

private:
    int socket_;
};

// The manager closes the connection in the middle of a message: the watch
// stops waiting for the rest at once, rather than freeze the program's
// windows for its whole wait of a second. The bound, far above the stop and
// far below the wait, guards against that freeze.
TEST_F(SessionConnectionTest, TheWatchStopsWaitingWhenTheManagerClosesInTheMiddleOfAMessage)
{
    MakeApp();
    platform::SessionProtocolWatch watch(*app);
    QCoreApplication::instance()->installEventFilter(&watch);
    StandInManagerProcess manager({kLogout.substr(0, 8)}, Then::Closes);
    ASSERT_FALSE(manager.NetworkIds().empty()) << "the stand-in manager could not listen";
    std::string error;
    IceConn connection = manager.Connecte(error);
    ASSERT_NE(connection, nullptr) << error;
    WatchedSessionManager session(watch, false);
    ToolkitReading toolkit(*app, connection, session);
    WakeUpTimer reveil(IceConnectionNumber(connection));

    toolkit.Await(1);

    const auto lu = std::chrono::steady_clock::now();
    EXPECT_EQ(toolkit.seen, std::vector<std::string>{"checkpoint (cut)"});
    ASSERT_TRUE(reveil.first.has_value());
    EXPECT_LT(lu - *reveil.first, std::chrono::milliseconds(500));
    QCoreApplication::instance()->removeEventFilter(&watch);
    IceSetShutdownNegotiation(connection, False);
    IceCloseConnection(connection);
}

// The manager gives leave to interact by a message of its own, which the
// toolkit reads while the program waits for that leave, before the question
// shows: whether the save is a logout is known when the save is handled, so
// that the message after it does not change the answer's meaning. The
// answer "abandon" then stands for the request to die, which asks nothing
// again.
TEST_F(SessionConnectionTest, TheSavesKindIsKnownWhenTheSaveIsHandled)
{
    MakeApp();
    auto front = MakeWindow("Front");
    front->Open();
    front->unsavedWork = true;
    platform::SessionProtocolWatch watch(*app);
    QCoreApplication::instance()->installEventFilter(&watch);
    StandInManagerProcess manager({kLogout.substr(0, 8), kLogout.substr(8) + Message(SM_Interact)},
                                  StandInManagerProcess::Then::Waits);
    ASSERT_FALSE(manager.NetworkIds().empty()) << "the stand-in manager could not listen";
    std::string error;
    IceConn connection = manager.Connecte(error);
    ASSERT_NE(connection, nullptr) << error;
    WatchedSessionManager session(watch, true);
    ToolkitReading toolkit(*app, connection, session);
    session.whileDeciding = [&] { toolkit.Await(2); };
    toolkit.Await(1);

    app->EndSession();

    EXPECT_EQ(toolkit.seen, (std::vector<std::string>{"logout", "interact"}));
    EXPECT_EQ(session.calls, (std::vector<std::string>{"AllowsInteraction", "Release"}));
    EXPECT_EQ(Count("Front:CommitData"), 1);
    EXPECT_TRUE(app->SessionAnswerHolds(app->SessionSaves()));
    QCoreApplication::instance()->removeEventFilter(&watch);
    IceSetShutdownNegotiation(connection, False);
    IceCloseConnection(connection);
}

} // namespace
