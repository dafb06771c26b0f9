#include "platform/Application.h"

#include "platform/Desktop.h"
#include "platform/MenuItem.h"
#include "platform/StandardEditing.h"
#include "platform/TestHooks.h"
#include "platform/Window.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSessionManager>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
Application* g_instance = nullptr;
}

Application::Application()
{
    g_instance = this;
}

Application::~Application()
{
    while (waitCursorDepth_ > 0)
        SetWaitCursor(false);
    if (g_instance == this)
        g_instance = nullptr;
}

Application* Application::Instance()
{
    return g_instance;
}

void Application::SetVersion(const VersionInfo& version)
{
    version_ = version;
    QCoreApplication::setApplicationVersion(QString::fromStdString(version.shortVersion));
}

void Application::DeclareFileType(const FileType& type)
{
    fileTypes_.push_back(type);
}

void Application::AddMenuHandler(const std::string& itemName, std::function<bool()> handler)
{
    menuHandlers_[itemName] = std::move(handler);
}

bool Application::HasMenuHandler(const std::string& itemName) const
{
    return menuHandlers_.count(itemName) != 0;
}

void Application::RaiseMenuBarSelected()
{
    if (menuBar_)
        for (MenuItem* item : menuBar_->AllItems())
            if (item->Parent() != menuBar_) // top-level menus keep their state
                item->SetEnabled(item->AutoEnabled() || StandardEditing::Allows(item->ItemKind()));
    for (const auto& w : OpenWindows())
        if (!w->IsClosed() && w->GetMenuBar())
            w->Event_MenuBarSelected();
    Event_MenuBarSelected();
}

bool Application::ChooseMenuItem(const std::string& itemName)
{
    MenuItem* item = menuBar_ ? menuBar_->Item(itemName) : nullptr;
    if (!item)
        return false;
    RaiseMenuBarSelected();
    // Automatic enabling has already been applied; a menu-bar event that
    // disabled the item afterwards has the last word.
    if (!item->Enabled())
        return false;
    // The front window answers first, then the application.
    auto windows = OpenWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (!(*it)->IsClosed() && (*it)->HasMenuHandler(itemName)) {
            (*it)->CallMenuHandler(itemName);
            return true;
        }
    auto h = menuHandlers_.find(itemName);
    if (h != menuHandlers_.end()) {
        h->second();
        return true;
    }
    if (StandardEditing::IsEditing(item->ItemKind())) {
        StandardEditing::Perform(item->ItemKind());
        return true;
    }
    if (item->ItemKind() == MenuItem::Kind::Quit) {
        Quit(0);
        return true;
    }
    return false;
}

int Application::Run(const std::function<void()>& showDefaultWindow)
{
    QApplication::setQuitOnLastWindowClosed(false);
#if QT_CONFIG(sessionmanager)
    // The toolkit leaves the end of the session to the program: unheard, a
    // logout would end the process with the take-off's rows unsaved. The
    // windows may be given a refusal only while the manager lets the program
    // interact with the user.
    QObject::connect(
        qGuiApp, &QGuiApplication::commitDataRequest, qGuiApp,
        [this](QSessionManager& manager) {
            if (!EndSession(manager.allowsInteraction()))
                manager.cancel();
            manager.release();
        },
        Qt::DirectConnection);
#endif
    Open();
    if (showDefaultWindow && !quitting_)
        showDefaultWindow();
    // QCoreApplication::exit() has no effect before the loop runs: a quit
    // during the opening ends here, with its code.
    if (quitting_)
        return exitCode_;
    return QApplication::exec();
}

void Application::Open()
{
    Event_Opening();
}

bool Application::Quit(int exitCode, bool mayRefuse)
{
    if (quitting_)
        return false;
    quitting_ = true;
    mayRefuse_ = mayRefuse;
    if (TestHooks::Enabled())
        TestHooks::RecordQuitRequest();
    // Every window answers before any closes: a window that closed before a
    // later one refused would stay closed, the main window among them, and
    // leave the program running without it.
    auto windows = OpenWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (!(*it)->IsClosed() && (*it)->Event_CancelClosing(true) && mayRefuse) {
            quitting_ = false; // a window refused: the program goes on
            return false;
        }
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        (*it)->Close();
    Event_Closing();
    exitCode_ = exitCode;
    if (TestHooks::Enabled())
        TestHooks::RecordExit(exitCode);
    else
        QCoreApplication::exit(exitCode);
    return true;
}

bool Application::EndSession(bool mayRefuse)
{
    return Quit(0, mayRefuse);
}

void Application::Terminate(int exitCode)
{
    Quit(exitCode, false);
    if (TestHooks::Enabled())
        throw TestExit{exitCode};
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

void Application::AddOpenWindow(std::shared_ptr<Window> window)
{
    windows_.push_back(std::move(window));
}

void Application::RemoveOpenWindow(const Window* window)
{
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(),
                                  [window](const auto& w) { return w.get() == window; }),
                   windows_.end());
}

void Application::Beep()
{
    platform::Beep();
}

void Application::SetWaitCursor(bool on)
{
    if (on) {
        ++waitCursorDepth_;
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else if (waitCursorDepth_ > 0) {
        --waitCursorDepth_;
        QGuiApplication::restoreOverrideCursor();
    }
}

void Application::DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void Application::DoEventsIfRunning()
{
    if (Application* application = Instance())
        application->DoEvents();
}

} // namespace platform
