#pragma once
// The desktop application object: start-up, the open windows, menu dispatch,
// and the quit sequence (close requests, then Closing, then exit).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QObject;

namespace platform {

class MenuBar;
class SessionManager;
class SessionProtocolWatch;
class Window;

struct VersionInfo {
    int major = 0;
    int minor = 0;
    int revision = 0;
    int nonRelease = 0;
    int stage = 0; // 3: final release
    std::string shortVersion;
    std::string longVersion;
    std::string packageInfo;
};

struct FileType {
    std::string name;
    std::string extension; // ".txt"; empty: no file-name extension
    std::string classicType;
    std::string classicCreator;
    std::string mimeType;
    bool imported = false;
    std::string caption = {}; // what the save dialog's filter calls it; empty: the name
};

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one application object, or nullptr before it exists.
    static Application* Instance();

    virtual void Event_Opening() {}
    virtual void Event_Closing() {}
    virtual void Event_MenuBarSelected() {}

    void SetVersion(const VersionInfo& version);
    const VersionInfo& Version() const { return version_; }
    void DeclareFileType(const FileType& type);
    const std::vector<FileType>& FileTypes() const { return fileTypes_; }

    void SetMenuBar(MenuBar* bar) { menuBar_ = bar; }
    MenuBar* GetMenuBar() const { return menuBar_; }
    void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
    bool HasMenuHandler(const std::string& itemName) const;

    // What the framework does before a menu is shown: items without automatic
    // enabling are disabled, the standard editing items enabled as the
    // focused text field allows (StandardEditing), then the windows' and the
    // application's menu-bar events enable what they will.
    void RaiseMenuBarSelected();
    // Choosing a menu item, with the mouse or its shortcut: the item is
    // enabled afresh, then its handler runs if it is enabled; a standard
    // editing item without a handler acts on the focused text field. Returns
    // whether a handler or an editing command ran.
    bool ChooseMenuItem(const std::string& itemName);

    // Opening, the default window, then the event loop; the exit code.
    int Run(const std::function<void()>& showDefaultWindow);
    // Runs the opening without the event loop (tests).
    void Open();

    // Asks every open window, front first, whether it may close; only then
    // answers the toolkit's dialogs still open as their Escape would,
    // innermost first, closes the windows, raises Closing and ends the event
    // loop with the code.
    // Where one refuses, a quit that may be refused is given up before any
    // window has closed, so every window stays as it was; one that may not
    // closes them all whatever they answered. A quit already under way is
    // left alone. True when the program ends.
    bool Quit(int exitCode = 0, bool mayRefuse = true);
    // A long operation that must not be cut short (a print, while its cancel
    // keystroke is watched; see EndHold) holds the program's end back: a quit answered
    // meanwhile keeps its answer, and the windows close and the program ends
    // only once the last hold is let go. Quit then returns false. A quit
    // without a way back gives the held request's windows their way back
    // (ModalsGiveWay).
    void HoldEnd();
    void ReleaseEnd();
    // True once an end that nobody can refuse (the session's end, a quit
    // without a way back) is answered while the end is held back: the held
    // request must then run to its end without the user, who is leaving.
    // The modal windows and dialogs open then give their way back at once,
    // innermost first, as the user's Escape would answer them (a question
    // its escape button, a window its cancel button, a dialog its cancel),
    // and those the request shows later return the same at once, showing
    // nothing. False again once no request holds the end (the last hold let
    // go, or the holds dropped at a crash): the closing still asks about
    // work that would be lost. False without an application.
    static bool ModalsGiveWay();
    // A run-time error ends the program (the crash report, then Terminate):
    // the requests that hold its end back will never let go. The end waits
    // for them no more, and what shows from here on (the report, the
    // closing's questions) waits for the user, as after the user's own
    // quit; a quit answered meanwhile ends at Terminate.
    void DropEndHolds();
    bool IsQuitting() const { return quitting_; }
    // False only while a quit that may not be refused is under way: a window
    // that asks the user before closing offers a way back only otherwise.
    bool QuitMayBeRefused() const { return !quitting_ || mayRefuse_; }
    // The desktop saves its session, for a checkpoint or at the start of a
    // logout that another program may still cancel: nothing closes and the
    // program goes on. Only where a window holds unsaved work is leave asked
    // to interact; with it, each such window asks its question, front
    // first, and the first that refuses asks the manager to cancel the
    // session's end. A request to die that comes while a question is open
    // leaves the question to its answer, then ends the program, telling the
    // manager nothing more; one that comes while the manager decides on
    // leave ends the program there (the toolkit's wait for leave ends only
    // with the program), and the save asks nothing after it.
    void CommitData(SessionManager& manager);
    // The session's saves so far.
    int SessionSaves() const { return sessionSaves_; }
    // Whether an answer given at that save (SessionSaves() then) stands for
    // the session's end under way: the save started a logout, and this is
    // that logout's request to die, with no cancel, no completion and no
    // other save since. A checkpoint's answer never does.
    bool SessionAnswerHolds(int save) const;
    // The session manager says the session goes on: the logout under way
    // was cancelled, or a save completed without one.
    void SessionGoesOn() { logoutUnderWay_ = false; }
    // The session manager ends the program: the quit without a way back. A
    // window whose answer holds (SessionAnswerHolds) asks nothing again.
    // Where a quit is under way, it loses its way back and ends the program;
    // where the session's question is open, the program ends once it is
    // answered. Where the end is held back, the held request's windows give
    // their way back (ModalsGiveWay). True when the program ends here.
    bool EndSession();
    // True from the session manager's request to die on: a question still
    // open, or asked by the quit, has no way back.
    bool IsEndingSession() const { return endingSession_; }
    // The program has been told to exit: the event loops it may still enter
    // return at once, so a modal window shows no more.
    bool IsEnding() const { return ending_; }
    // Quits without a way back, then ends the process; never returns (tests:
    // throws TestExit). The holds are dropped (DropEndHolds).
    [[noreturn]] void Terminate(int exitCode);

    // Windows register themselves when they open and leave when they close.
    void AddOpenWindow(std::shared_ptr<Window> window);
    void RemoveOpenWindow(const Window* window);
    std::vector<std::shared_ptr<Window>> OpenWindows() const { return windows_; }

    void Beep();
    void SetWaitCursor(bool on);
    // Whether the wait cursor is shown over the application.
    bool WaitCursorShown() const { return waitCursorDepth_ > 0; }
    // Lets the event loop handle what is pending, during a long operation.
    void DoEvents();
    // The same from code that may run without an application (the drawing
    // engine's long walks, also run by tests): nothing then.
    static void DoEventsIfRunning();

private:
    // Closes the windows the quit asked, raises Closing and ends the event
    // loop: the end of a quit that every window has answered.
    void End();
    // The end held back can no longer be refused: the modal windows and
    // dialogs the held request waits on give their way back (ModalsGiveWay).
    void GiveWay();
    // The session's question, front window first, until one refuses or the
    // session ends meanwhile; whether one refused.
    bool AskSessionQuestions(const std::vector<std::shared_ptr<Window>>& asking);

    VersionInfo version_;
    std::vector<FileType> fileTypes_;
    MenuBar* menuBar_ = nullptr;
    std::map<std::string, std::function<bool()>> menuHandlers_;
    std::vector<std::shared_ptr<Window>> windows_;
    bool quitting_ = false;
    bool mayRefuse_ = true;
    bool endingSession_ = false;
    // The windows are answering the session's question.
    bool committing_ = false;
    int sessionSaves_ = 0;
    // The last save started a logout that has not ended since.
    bool logoutUnderWay_ = false;
    bool ending_ = false;
    int exitCode_ = 0;
    int endHolds_ = 0;
    // A quit has been answered while the end was held back.
    bool endHeld_ = false;
    bool modalsGiveWay_ = false;
    // The windows a quit asked, front last, to close at its end.
    std::vector<std::shared_ptr<Window>> closing_;
    int waitCursorDepth_ = 0;
    // Turns the session manager's request to die into EndSession.
    std::unique_ptr<QObject> sessionEndFilter_;
    // Keeps the program running when the session manager goes away.
    std::unique_ptr<QObject> sessionConnectionGuard_;
    // Tells a logout from a checkpoint, and sees a logout cancelled.
    std::unique_ptr<SessionProtocolWatch> sessionProtocolWatch_;
};

} // namespace platform
