/*
 * Builds an isolated environment for tests: the offscreen platform, a temporary home with its own
 * config, data, cache and Documents folders, and test hooks switched on. Only then is the
 * QApplication created, with the pinned font and translations. The destructor releases window
 * widgets before the application and the temporary home are destroyed.
 */
#include "platform/TestEnvironment.h"

#include "platform/SystemFont.h"
#include "platform/WindowWidgets.h"
#include "platform/TestHooks.h"
#include "platform/ToolkitTranslations.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>

namespace platform {

namespace {
// Static so that Home can answer without an instance; it stays empty until a constructor runs.
std::string g_home;
}

struct TestEnvironment::Impl {
    QTemporaryDir home;
    std::unique_ptr<QApplication> app;
};

TestEnvironment::TestEnvironment(int& argc, char** argv)
    : d(new Impl)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const QString home = d->home.path();
    g_home = home.toStdString();
    ::setenv("HOME", g_home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8().constData(), 1);
    ::setenv("XDG_DATA_HOME", (home + "/.local/share").toUtf8().constData(), 1);
    ::setenv("XDG_CACHE_HOME", (home + "/.cache").toUtf8().constData(), 1);
    ::unsetenv("XDG_CONFIG_DIRS");
    QDir().mkpath(home + "/Documents");
    QStandardPaths::setTestModeEnabled(true);
    TestHooks::Enable();
    // Created after the variables are set, because the application reads them when it is
    // constructed.
    d->app = std::make_unique<QApplication>(argc, argv);
    // Tests open and close windows, and closing the last one must not end the application.
    QApplication::setQuitOnLastWindowClosed(false);
    ApplySystemFont();
    InstallToolkitTranslations();
}

TestEnvironment::~TestEnvironment()
{
    ReleaseWindowWidgets();
    delete d;
}

const std::string& TestEnvironment::Home()
{
    return g_home;
}

} // namespace platform
