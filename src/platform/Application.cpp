#include "platform/Application.h"

#include "platform/Desktop.h"
#include "platform/MenuItem.h"
#include "platform/SessionConnectionGuard.h"
#include "platform/SessionManager.h"
#include "platform/SessionProtocolWatch.h"
#include "platform/StandardEditing.h"
#include "platform/TestHooks.h"
#include "platform/Window.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QSessionManager>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

Application* g_instance = nullptr;

#if QT_CONFIG(sessionmanager)
// The toolkit's session manager, for the time of one request.
class ToolkitSessionManager : public SessionManager {
public:
    ToolkitSessionManager(QSessionManager& manager, const SessionProtocolWatch* watch)
        : manager_(manager)
        , watch_(watch)
    {
    }
    // Without the watch, a save is taken for a checkpoint: its answer then
    // stands for no request to die, which asks again.
    bool IsLogout() override { return watch_ && watch_->SaveIsLogout(); }
    bool AllowsInteraction() override { return manager_.allowsInteraction(); }
    void Release() override { manager_.release(); }
    void Cancel() override { manager_.cancel(); }

private:
    QSessionManager& manager_;
    const SessionProtocolWatch* watch_;
};
#endif

// The session manager's request to die reaches the application object as the
// toolkit's Quit event, which would close the windows one by one through
// their close requests: the main window's is a quit the user may give up, and
// a window closed before another refused would stay closed. The program ends
// by its own quit instead, once, without a way back.
class SessionEndFilter : public QObject {
public:
    explicit SessionEndFilter(Application& app)
        : app_(app)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Quit || watched != QCoreApplication::instance())
            return false;
        app_.EndSession();
        return true;
    }

private:
    Application& app_;
};

// How many dialogs a dialog waits inside: a question that a dialog asks in
// its acceptance (the print dialog's about the file it would overwrite), or
// a dialog it opens (its properties, its file chooser), is its child.
int Nesting(const QWidget& dialog)
{
    int depth = 0;
    for (const QWidget* w = dialog.parentWidget(); w; w = w->parentWidget())
        depth += w->isWindow() ? 1 : 0;
    return depth;
}

// A dialog answered as the user's Escape would answer it. A message box
// gets the button Escape presses (a question's "Non"): closed without a
// button it answers none, which a dialog that asked it (the print dialog,
// about the file it would overwrite) takes for a "Oui". A box that Escape
// leaves open, and any other dialog, is cancelled.
void AnswerAsEscape(QDialog& dialog)
{
    if (qobject_cast<QMessageBox*>(&dialog)) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &escape);
    }
    if (dialog.isVisible())
        dialog.reject();
}

// The toolkit's dialogs waiting for an answer (print, page setup, save,
// message boxes, and the dialogs and questions opened inside them), each
// answered as its Escape would, innermost first: a question is answered
// before the dialog whose acceptance waits on it goes on.
void AnswerToolkitDialogs()
{
    std::vector<std::pair<int, QPointer<QDialog>>> waiting;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible() && dialog->isModal())
            waiting.emplace_back(Nesting(*dialog), dialog);
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [depth, dialog] : waiting)
        if (dialog && dialog->isVisible())
            AnswerAsEscape(*dialog);
}

} // namespace

Application::Application()
{
    g_instance = this;
    if (QCoreApplication* toolkit = QCoreApplication::instance()) {
        sessionEndFilter_ = std::make_unique<SessionEndFilter>(*this);
        toolkit->installEventFilter(sessionEndFilter_.get());
        sessionConnectionGuard_ = std::make_unique<SessionConnectionGuard>();
        toolkit->installEventFilter(sessionConnectionGuard_.get());
        sessionProtocolWatch_ = std::make_unique<SessionProtocolWatch>(*this);
        toolkit->installEventFilter(sessionProtocolWatch_.get());
    }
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
    // The toolkit leaves the saving of the session to the program, for a
    // checkpoint as for a logout: the program must not end here. The manager
    // ends it afterwards, through its request to die.
    QObject::connect(
        qGuiApp, &QGuiApplication::commitDataRequest, qGuiApp,
        [this](QSessionManager& manager) {
            ToolkitSessionManager session(manager, sessionProtocolWatch_.get());
            CommitData(session);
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
        if (!(*it)->IsClosed() && (*it)->Event_CancelClosing(true) && mayRefuse_) {
            quitting_ = false; // a window refused: the program goes on
            return false;
        }
    exitCode_ = exitCode;
    closing_ = std::move(windows);
    if (endHolds_ > 0) {
        endHeld_ = true;
        // The user's own quit waits for the request, its windows included;
        // the session's end cannot wait for a user who is leaving.
        if (!mayRefuse_)
            GiveWay();
        return false;
    }
    End();
    return true;
}

void Application::End()
{
    endHeld_ = false;
    // The give-way lasts only while a request holds the end: the closing
    // asks what it asks after the user's own quit.
    modalsGiveWay_ = false;
    // The toolkit's exit ends every wait, and a question would return as
    // closed without an answer: the dialogs still open are answered first.
    AnswerToolkitDialogs();
    const auto windows = std::move(closing_);
    closing_.clear();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        (*it)->Close();
    Event_Closing();
    ending_ = true;
    if (TestHooks::Enabled())
        TestHooks::RecordExit(exitCode_);
    else
        QCoreApplication::exit(exitCode_);
}

void Application::HoldEnd()
{
    ++endHolds_;
}

void Application::ReleaseEnd()
{
    if (endHolds_ > 0)
        --endHolds_;
    // The request is over: what the closing asks (rows changed since the
    // quit's answer) is asked, as at any end without a way back.
    if (endHolds_ == 0 && endHeld_)
        End();
}

bool Application::ModalsGiveWay()
{
    return g_instance && g_instance->modalsGiveWay_;
}

void Application::DropEndHolds()
{
    endHolds_ = 0;
    modalsGiveWay_ = false;
}

void Application::GiveWay()
{
    modalsGiveWay_ = true;
    // The innermost first: each answer ends its own wait, and the waits
    // under it end as the call returns to them. The toolkit's dialogs wait
    // inside the windows that opened them.
    AnswerToolkitDialogs();
    const auto windows = OpenWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        (*it)->GiveWay();
}

void Application::CommitData(SessionManager& manager)
{
    // Each save forgets the answers given at the last: rows that this save
    // cannot ask about are asked about at the request to die. An answer
    // given at a checkpoint stands for no request to die: the session goes
    // on after it, and a later one ends the program unannounced.
    ++sessionSaves_;
    logoutUnderWay_ = manager.IsLogout();
    // A quit under way asks its own question. Leave to interact is asked
    // only where a window needs the user: asking holds the manager up, and
    // the user sees nothing where nothing is at stake.
    if (quitting_)
        return;
    std::vector<std::shared_ptr<Window>> asking;
    const auto windows = OpenWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (!(*it)->IsClosed() && (*it)->HasUnsavedWork())
            asking.push_back(*it);
    if (asking.empty() || !manager.AllowsInteraction())
        return;
    const bool refused = AskSessionQuestions(asking);
    if (endingSession_) {
        // The manager asked the program to die while it was asking: the
        // save is over for the manager, and the answer drives the quit.
        Quit(0, false);
        return;
    }
    // A refusal is not followed by the release: the toolkit's release tells
    // the manager that the interaction ended without a cancel, while the
    // save's own end tells it both at once.
    if (refused)
        manager.Cancel();
    else
        manager.Release();
}

bool Application::AskSessionQuestions(const std::vector<std::shared_ptr<Window>>& asking)
{
    committing_ = true;
    bool refused = false;
    for (const auto& window : asking) {
        if (!window->IsClosed() && !window->Event_CommitData())
            refused = true;
        if (refused || endingSession_)
            break;
    }
    committing_ = false;
    return refused;
}

bool Application::SessionAnswerHolds(int save) const
{
    return endingSession_ && logoutUnderWay_ && save != 0 && save == sessionSaves_;
}

bool Application::EndSession()
{
    endingSession_ = true;
    // The question open stays the one answer: a quit asked over it would
    // show the prompt again inside itself, and both would act.
    if (committing_)
        return false;
    if (quitting_) {
        // The user's own quit is asking: the session's end takes its way
        // back away, so that a refusal there no longer keeps the program
        // running while the session ends; the quit goes on to the end. One
        // already answered waits for a request that must no longer wait.
        mayRefuse_ = false;
        if (endHeld_)
            GiveWay();
        return false;
    }
    return Quit(0, false);
}

void Application::Terminate(int exitCode)
{
    // The process ends here: an end held back for an operation has nothing
    // left to wait for.
    DropEndHolds();
    if (endHeld_) {
        exitCode_ = exitCode;
        End();
    } else {
        Quit(exitCode, false);
    }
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
