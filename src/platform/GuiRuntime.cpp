#include "platform/GuiRuntime.h"

#include "platform/SystemFont.h"
#include "platform/ToolkitTranslations.h"
#include "platform/WindowWidgets.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

namespace {

// Without a display Qt prints several English lines about its platform
// plugins and aborts. Started from a console without a graphical session, the
// program says so in one line instead, and ends with a code that no shell
// reports as a crash.
constexpr const char* kNoDisplayMessage =
    "Pilarix a besoin d'une session graphique : aucun \u00e9cran n'est accessible. / "
    "Pilarix needs a graphical session: no display can be reached.\n";
constexpr int kNoDisplayExitCode = 1;

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

// Qt's messages while its platform starts are held back until it is known
// whether the start failed; the reader thread of the display connection may
// add to them too.
std::mutex g_heldMutex;
std::vector<HeldMessage> g_held;

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplayMessage, stderr);
        std::_Exit(kNoDisplayExitCode);
    }
    const std::lock_guard<std::mutex> lock(g_heldMutex);
    g_held.push_back({type, context.category ? context.category : "default", text});
}

void ReplayHeldMessages()
{
    const std::lock_guard<std::mutex> lock(g_heldMutex);
    for (const HeldMessage& message : g_held)
        qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.c_str()),
                          message.text);
    g_held.clear();
}

} // namespace

struct GuiRuntime::Impl {
    std::unique_ptr<QApplication> app;
};

GuiRuntime::GuiRuntime(int& argc, char** argv)
    : d(new Impl)
{
    QApplication::setApplicationName("Pilarix");
    const QtMessageHandler previous = qInstallMessageHandler(HoldStartMessage);
    d->app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    ReplayHeldMessages();
    QApplication::setQuitOnLastWindowClosed(false);
    ApplySystemFont();
    InstallToolkitTranslations();
}

GuiRuntime::~GuiRuntime()
{
    ReleaseWindowWidgets();
    delete d;
}

} // namespace platform
