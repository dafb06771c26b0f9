#include "platform/GuiRuntime.h"

#include "platform/SystemFont.h"
#include "platform/ToolkitTranslations.h"
#include "platform/WindowWidgets.h"

#include <QApplication>

#include <memory>

namespace platform {

struct GuiRuntime::Impl {
    std::unique_ptr<QApplication> app;
};

GuiRuntime::GuiRuntime(int& argc, char** argv)
    : d(new Impl)
{
    QApplication::setApplicationName("Pilarix");
    d->app = std::make_unique<QApplication>(argc, argv);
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
