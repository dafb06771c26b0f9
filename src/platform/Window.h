#pragma once
// A top-level window with a fixed layout of named controls. A window class
// applies its settings, creates its controls in order, and attaches their
// handlers last, so that building a window runs no handler; Open() then
// raises Event_Opening and shows it when it is visible on creation.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace platform {

class Control;
class MenuBar;
class PushButton;

class Window : public std::enable_shared_from_this<Window> {
public:
    // Floating: stays over the other windows of the program, out of the task
    // bar; given no place, it opens beside the program's document window
    // rather than over it. PlainBox: stays over the other windows of the
    // program, out of the task bar, with a plain border and no title bar.
    enum class Kind { Document, MovableModal, Modal, Floating, PlainBox };

    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Settings.
    void SetTitle(const std::string& title);
    const std::string& Title() const { return title_; }
    void SetKind(Kind kind);
    Kind WindowKind() const { return kind_; }
    // Size of the content area in points.
    void SetSize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Screen position of the content area's top-left corner, inside any
    // frame the window manager adds.
    void SetPosition(int left, int top);
    int Left() const;
    int Top() const;
    void SetLeft(int left) { SetPosition(left, Top()); }
    void SetTop(int top) { SetPosition(Left(), top); }
    void SetCloseBox(bool on);
    void SetMinimizeBox(bool on);
    bool HasCloseBox() const { return closeBox_; }
    // Whether closing this window ends the program: its close request is
    // then the application's quit, which it gives up with the quit.
    void SetClosingQuits(bool on) { closingQuits_ = on; }
    // Whether Open() shows the window.
    void SetVisibleOnOpen(bool on) { visibleOnOpen_ = on; }
    void SetMenuBar(MenuBar* bar);
    MenuBar* GetMenuBar() const { return menuBar_; }

    // Controls, in creation order.
    template <class C, class... Args>
    C& Create(const std::string& name, Args&&... args)
    {
        auto control = std::make_unique<C>(*this, name, std::forward<Args>(args)...);
        C& ref = *control;
        adopt(std::move(control));
        return ref;
    }
    Control* FindControl(const std::string& name) const;
    // The control of that name and class; a missing control or one of
    // another class is a run-time error.
    template <class C>
    C& ControlNamed(const std::string& name) const
    {
        Control* c = requireControl(name);
        C* typed = dynamic_cast<C*>(c);
        if (!typed)
            throwIllegalCast(name);
        return *typed;
    }
    const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
    // Names of the controls that the Tab key visits, in the order it does.
    std::vector<std::string> TabOrder() const;
    // The push button pressed by Return, or nullptr.
    PushButton* DefaultButton() const;
    // The control that has the keyboard focus in this window, or will have
    // it when the window is next active; nullptr when none has.
    Control* FocusControl() const;

    // Lifecycle.
    // Puts a window that was given no place where it would first show (see
    // Kind); a window given a place, or shown once, keeps its own.
    void Place();
    void Open();
    void Show();
    // Shows the window and returns when it is hidden or closed; at once,
    // showing nothing, once the program has been told to exit or its end
    // waits for nobody (Application::ModalsGiveWay). False when the window
    // went without an answer (closed, the program ending, or its way back
    // given): a loop that shows it again until its values are accepted
    // stops then.
    bool ShowModal();
    // The program's end waits for nobody: a window shown modally is answered
    // as its cancel button would answer it, where it has one, and hides.
    void GiveWay();
    void Hide();
    bool Visible() const;
    // Closes without asking: Event_Closing, then the window goes away.
    void Close();
    bool IsClosed() const { return closed_; }
    bool IsOpen() const { return opened_ && !closed_; }
    // The close request of the close box or of the quit sequence: the window
    // may refuse (Event_CancelClosing answers true). True when it closed. A
    // window whose closing quits asks the application to quit instead, and
    // stays open where the quit is given up.
    bool RequestClose(bool appQuitting);

    // Events.
    virtual void Event_Opening() {}
    virtual bool Event_CancelClosing(bool /*appQuitting*/) { return false; }
    virtual void Event_Closing() {}
    // The desktop saves its session (Application::CommitData): whether the
    // window holds work that its question is about, and that question,
    // asked with leave to interact; false asks to cancel the session's end.
    virtual bool HasUnsavedWork() const { return false; }
    virtual bool Event_CommitData() { return true; }
    virtual void Event_Activated() {}
    virtual void Event_MenuBarSelected() {}
    virtual bool Event_MouseDown(int /*x*/, int /*y*/) { return false; }
    virtual bool Event_KeyDown(const std::string& /*key*/) { return false; }

    // Menu handlers of this window, by item name.
    void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
    bool HasMenuHandler(const std::string& itemName) const;
    bool CallMenuHandler(const std::string& itemName);

    // What the keyboard and the mouse do, for the widgets and for tests.
    void PressReturn();
    void KeyDown(const std::string& key);
    void MouseDown(int x, int y);

    // Internal to the platform layer.
    QWidget* contentWidget() const;
    QWidget* topWidget() const;

private:
    void adopt(std::unique_ptr<Control> control);
    Control* requireControl(const std::string& name) const;
    [[noreturn]] static void throwIllegalCast(const std::string& name);
    void applyFlags();
    void applyTabOrder();
    void placeOnScreen();
    // The window a modal window is centred over, or nullptr.
    QWidget* modalParent() const;
    // The open document window that a floating window stands beside, or
    // nullptr.
    QWidget* documentWindow() const;

    struct Impl;
    std::unique_ptr<Impl> d;
    std::string title_;
    Kind kind_ = Kind::Document;
    int width_ = 300;
    int height_ = 200;
    bool closeBox_ = true;
    bool closingQuits_ = false;
    bool minimizeBox_ = true;
    bool visibleOnOpen_ = true;
    bool positioned_ = false;
    bool opened_ = false;
    bool closed_ = false;
    // Between ShowModal's show and its return.
    bool showingModally_ = false;
    MenuBar* menuBar_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::string, std::function<bool()>> menuHandlers_;
};

// The single shared instance of a window class, reached by the class's own
// accessor: the first call makes and opens it, later calls return it, and a
// call after it has closed makes a new one.
template <class W>
class SharedInstance {
public:
    static W& Get()
    {
        auto& p = slot();
        if (!p || p->IsClosed()) {
            p = std::make_shared<W>();
            p->Open();
        }
        return *p;
    }
    // The instance if one is open, without making one.
    static W* Existing()
    {
        auto& p = slot();
        return p && !p->IsClosed() ? p.get() : nullptr;
    }
    static void Forget() { slot().reset(); }

private:
    static std::shared_ptr<W>& slot()
    {
        static std::shared_ptr<W> instance;
        return instance;
    }
};

} // namespace platform
