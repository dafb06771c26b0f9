#include "platform/Window.h"

#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/ContainerControl.h"
#include "platform/MenuItem.h"
#include "platform/MenuItemView.h"
#include "platform/PushButton.h"
#include "platform/RuntimeErrors.h"
#include "platform/TestHooks.h"
#include "platform/WindowWidgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

std::string keyText(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape: return "\x1b";
    case Qt::Key_Tab: return "\t";
    case Qt::Key_Backspace: return "\b";
    case Qt::Key_Delete: return "\x7f";
    default: return e->text().toStdString();
    }
}

class WindowWidget : public QWidget {
public:
    explicit WindowWidget(Window& owner)
        : owner_(owner)
    {
    }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (owner_.IsClosed() || owner_.RequestClose(false))
            e->accept();
        else
            e->ignore();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && owner_.DefaultButton()) {
            owner_.PressReturn();
            return;
        }
        // Qt fires the shortcut of an enabled action itself; the action of an
        // item disabled when its menu was last shown lets the key through to
        // here, and choosing the item enables it afresh before deciding.
        if (MenuBar* bar = owner_.GetMenuBar())
            if (MenuItem* item = ItemForShortcut(*bar, QKeySequence(e->keyCombination()))) {
                if (Application* app = Application::Instance())
                    app->ChooseMenuItem(item->Name());
                return;
            }
        owner_.KeyDown(keyText(e));
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        const QPoint p = e->position().toPoint() - contentOffset();
        owner_.MouseDown(p.x(), p.y());
    }
    void hideEvent(QHideEvent* e) override
    {
        QWidget::hideEvent(e);
        if (onHidden)
            onHidden();
    }
    void paintEvent(QPaintEvent* e) override
    {
        QWidget::paintEvent(e);
        // A window without a frame of the window manager's draws its own
        // edge, which sets it off from what lies behind.
        if (owner_.WindowKind() == Window::Kind::PlainBox) {
            QPainter painter(this);
            painter.setPen(palette().color(QPalette::Dark));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    void changeEvent(QEvent* e) override
    {
        QWidget::changeEvent(e);
        if (e->type() == QEvent::ActivationChange && isActiveWindow() && !owner_.IsClosed())
            owner_.Event_Activated();
    }

public:
    QPoint contentOffset() const { return content ? content->pos() : QPoint(); }
    std::function<void()> onHidden;
    QWidget* content = nullptr;

private:
    Window& owner_;
};

// The top widgets of every window made, for ReleaseWindowWidgets; an entry
// turns null when its widget is deleted.
std::vector<QPointer<QWidget>>& windowWidgets()
{
    static std::vector<QPointer<QWidget>> widgets;
    return widgets;
}

} // namespace

void ReleaseWindowWidgets()
{
    auto widgets = std::move(windowWidgets());
    windowWidgets().clear();
    for (const auto& w : widgets)
        delete w.data();
}

struct Window::Impl {
    QPointer<WindowWidget> top;
    QWidget* content = nullptr;
    QVBoxLayout* layout = nullptr;
    QMenuBar* menuBar = nullptr;
    QEventLoop* modalLoop = nullptr;
};

Window::Window()
    : d(std::make_unique<Impl>())
{
    auto* top = new WindowWidget(*this);
    d->top = top;
    auto& widgets = windowWidgets();
    std::erase_if(widgets, [](const QPointer<QWidget>& w) { return w.isNull(); });
    widgets.emplace_back(top);
    d->layout = new QVBoxLayout(top);
    d->layout->setContentsMargins(0, 0, 0, 0);
    d->layout->setSpacing(0);
    d->layout->setSizeConstraint(QLayout::SetFixedSize);
    d->content = new QWidget(top);
    d->content->setFixedSize(width_, height_);
    d->layout->addWidget(d->content);
    top->content = d->content;
    top->onHidden = [this] {
        if (d->modalLoop)
            d->modalLoop->quit();
    };
    applyFlags();
}

Window::~Window()
{
    // A window kept by a static accessor may outlive the application object;
    // its widgets were released before that object went (ReleaseWindowWidgets).
    if (d->top && QCoreApplication::instance())
        delete d->top.data();
}

QWidget* Window::contentWidget() const { return d->content; }
QWidget* Window::topWidget() const { return d->top; }

void Window::SetTitle(const std::string& title)
{
    title_ = title;
    d->top->setWindowTitle(QString::fromStdString(title));
}

void Window::SetKind(Kind kind)
{
    kind_ = kind;
    applyFlags();
}

void Window::SetSize(int width, int height)
{
    width_ = width;
    height_ = height;
    d->content->setFixedSize(width, height);
}

// A position is that of the content's top-left corner on the screen, which
// a window manager leaves where it is asked to be. move() would place the
// frame instead, whose size is not known before the window manager has
// framed the window: a position read back as the frame's and restored as the
// content's would creep by a title bar at every start.
void Window::SetPosition(int left, int top)
{
    positioned_ = true;
    d->layout->activate(); // the window's fixed size, before it is first shown
    d->top->setGeometry(QRect(QPoint(left, top), d->top->size()));
}

int Window::Left() const { return d->top->geometry().x(); }
int Window::Top() const { return d->top->geometry().y(); }

void Window::SetCloseBox(bool on)
{
    closeBox_ = on;
    applyFlags();
}

void Window::SetMinimizeBox(bool on)
{
    minimizeBox_ = on;
    applyFlags();
}

void Window::applyFlags()
{
    Qt::WindowFlags flags;
    switch (kind_) {
    case Kind::Document: flags = Qt::Window; break;
    case Kind::MovableModal:
    case Kind::Modal: flags = Qt::Dialog; break;
    case Kind::Floating: flags = Qt::Tool; break;
    case Kind::PlainBox: flags = Qt::Tool | Qt::FramelessWindowHint; break;
    }
    flags |= Qt::CustomizeWindowHint;
    // A plain box has no title bar to hold buttons; asking for one would
    // give it a frame again.
    if (kind_ != Kind::PlainBox) {
        flags |= Qt::WindowTitleHint;
        if (closeBox_)
            flags |= Qt::WindowCloseButtonHint;
    }
    if (minimizeBox_ && kind_ == Kind::Document)
        flags |= Qt::WindowMinimizeButtonHint;
    const bool wasVisible = d->top->isVisible();
    d->top->setWindowFlags(flags);
    d->top->setWindowModality(kind_ == Kind::Modal || kind_ == Kind::MovableModal ? Qt::ApplicationModal
                                                                                   : Qt::NonModal);
    if (wasVisible)
        d->top->show();
}

void Window::SetMenuBar(MenuBar* bar)
{
    menuBar_ = bar;
    if (d->menuBar) {
        d->layout->setMenuBar(nullptr);
        delete d->menuBar;
        d->menuBar = nullptr;
    }
    if (bar) {
        d->menuBar = BuildQMenuBar(*bar, d->top);
        d->layout->setMenuBar(d->menuBar);
    }
}

void Window::adopt(std::unique_ptr<Control> control)
{
    controls_.push_back(std::move(control));
}

Control* Window::FindControl(const std::string& name) const
{
    for (const auto& c : controls_)
        if (c->Name() == name)
            return c.get();
    return nullptr;
}

Control* Window::requireControl(const std::string& name) const
{
    Control* c = FindControl(name);
    if (!c)
        throw NilObjectException("no control named " + name + " in window " + title_);
    return c;
}

void Window::throwIllegalCast(const std::string& name)
{
    throw IllegalCastException("control " + name + " is not of the class asked for");
}

PushButton* Window::DefaultButton() const
{
    for (const auto& c : controls_)
        if (auto* b = dynamic_cast<PushButton*>(c.get()); b && b->IsDefault())
            return b;
    return nullptr;
}

Control* Window::FocusControl() const
{
    const QWidget* focus = d->top ? d->top->focusWidget() : nullptr;
    for (const auto& c : controls_)
        if (focus && c->widget() == focus)
            return c.get();
    return nullptr;
}

namespace {

bool focusable(const Control& c)
{
    return c.widget() && (c.widget()->focusPolicy() & Qt::TabFocus);
}

// Controls in tab-index order; a group box's or a panel's controls take its
// place, in the order of their own indexes within it.
void appendInTabOrder(const std::vector<std::unique_ptr<Control>>& all, const ContainerControl* group,
                      std::vector<Control*>& out)
{
    std::vector<Control*> level;
    for (const auto& c : all)
        if (c->ParentGroup() == group && c->TabIndex() >= 0)
            level.push_back(c.get());
    std::stable_sort(level.begin(), level.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    for (Control* c : level) {
        if (auto* box = dynamic_cast<ContainerControl*>(c))
            appendInTabOrder(all, box, out);
        else if (focusable(*c))
            out.push_back(c);
    }
}

} // namespace

void Window::applyTabOrder()
{
    std::vector<Control*> ordered;
    appendInTabOrder(controls_, nullptr, ordered);
    for (size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1]->widget(), ordered[i]->widget());
}

std::vector<std::string> Window::TabOrder() const
{
    std::vector<Control*> ordered;
    appendInTabOrder(controls_, nullptr, ordered);
    if (ordered.empty())
        return {};
    std::map<const QWidget*, std::string> names;
    for (const auto& c : controls_)
        if (focusable(*c) && c->widget()->isVisibleTo(d->top))
            names[c->widget()] = c->Name();
    // Walk the focus chain that the Tab key follows.
    const QWidget* first = ordered.front()->widget();
    std::vector<std::string> order;
    const QWidget* w = first;
    for (int guard = 0; w && guard < 10000; ++guard) {
        if (auto it = names.find(w); it != names.end())
            order.push_back(it->second);
        w = w->nextInFocusChain();
        if (w == first)
            break;
    }
    return order;
}

QWidget* Window::modalParent() const
{
    QWidget* active = QApplication::activeWindow();
    if (active && active != d->top)
        return active;
    // No window is active yet (at start-up, or on a display that does not
    // activate windows): the window shown last in front.
    if (Application* app = Application::Instance()) {
        const auto open = app->OpenWindows();
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if (it->get() != this && (*it)->Visible())
                return (*it)->topWidget();
    }
    return nullptr;
}

QWidget* Window::documentWindow() const
{
    if (Application* app = Application::Instance())
        for (const auto& w : app->OpenWindows())
            if (w.get() != this && w->WindowKind() == Kind::Document && w->Visible())
                return w->topWidget();
    return nullptr;
}

namespace {

// Where a frame of that size stands beside the anchor's frame, inside the
// available area: to its right, else to its left, below, above, each
// aligned with the anchor's edge and moved along that edge no further than
// the area needs. When no side has the room, to the right, kept inside the
// area, covering the anchor as little as that allows.
QPoint besideOf(const QRect& anchor, const QSize& frame, const QRect& avail)
{
    constexpr int kGap = 8;
    auto alongX = [&](int x) {
        return std::clamp(x, avail.left(), std::max(avail.left(), avail.right() + 1 - frame.width()));
    };
    auto alongY = [&](int y) {
        return std::clamp(y, avail.top(), std::max(avail.top(), avail.bottom() + 1 - frame.height()));
    };
    const QPoint sides[] = {
        {anchor.right() + 1 + kGap, alongY(anchor.top())},
        {anchor.left() - kGap - frame.width(), alongY(anchor.top())},
        {alongX(anchor.left()), anchor.bottom() + 1 + kGap},
        {alongX(anchor.left()), anchor.top() - kGap - frame.height()},
    };
    for (const QPoint& at : sides) {
        const QRect r(at, frame);
        if (avail.contains(r) && !r.intersects(anchor))
            return at;
    }
    return {alongX(sides[0].x()), sides[0].y()};
}

} // namespace

void Window::placeOnScreen()
{
    if (positioned_)
        return;
    d->top->adjustSize();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect avail = screen->availableGeometry();
    if (QWidget* document = kind_ == Kind::Floating ? documentWindow() : nullptr) {
        // Not framed yet: its frame will be about the document window's.
        const QSize decorations = document->frameGeometry().size() - document->size();
        d->top->move(besideOf(document->frameGeometry(), d->top->size() + decorations, avail));
        return;
    }
    QWidget* parent = kind_ == Kind::Modal || kind_ == Kind::MovableModal ? modalParent() : nullptr;
    const QRect over = parent ? parent->frameGeometry() : avail;
    // A window not shown yet has no frame; the parent's tells how much the
    // title bar and borders will add around it.
    const QSize decorations = parent ? parent->frameGeometry().size() - parent->size() : QSize(0, 0);
    QRect frame(QPoint(), d->top->size() + decorations);
    frame.moveCenter(over.center());
    if (kind_ == Kind::Document || kind_ == Kind::Floating || kind_ == Kind::PlainBox)
        frame.moveTop(std::max(avail.top(), over.center().y() - frame.height() / 2 - avail.height() / 6));
    d->top->move(frame.topLeft());
}

void Window::Place()
{
    placeOnScreen();
    positioned_ = true;
}

void Window::Open()
{
    // A window closed before it opened must not join the open windows, where
    // nothing would ever take it out again.
    if (opened_ || closed_)
        return;
    opened_ = true;
    if (Application* app = Application::Instance())
        app->AddOpenWindow(shared_from_this());
    applyTabOrder();
    Event_Opening();
    if (visibleOnOpen_ && !closed_)
        Show();
}

void Window::Show()
{
    if (closed_)
        return;
    Place();
    d->top->show();
    d->top->raise();
}

bool Window::ShowModal()
{
    // An event loop entered after the toolkit was told to exit returns at
    // once: the window would stay on the screen with nothing to answer it.
    // So does one entered while the end waits for nobody.
    const Application* app = Application::Instance();
    auto ending = [app] { return (app && app->IsEnding()) || Application::ModalsGiveWay(); };
    if (closed_ || ending())
        return false;
    Show();
    [[maybe_unused]] auto self = shared_from_this(); // the window may close inside the loop
    struct Showing {
        bool& flag;
        explicit Showing(bool& f) : flag(f) { flag = true; }
        ~Showing() { flag = false; }
        Showing(const Showing&) = delete;
        Showing& operator=(const Showing&) = delete;
    } showing(showingModally_);
    if (TestHooks::Enabled()) {
        auto answer = TestHooks::TakeModalAnswer(title_);
        if (answer)
            (*answer)(*this);
        else if (DefaultButton())
            PressReturn();
        if (!closed_ && Visible())
            Hide();
    } else {
        QEventLoop loop;
        d->modalLoop = &loop;
        loop.exec(QEventLoop::DialogExec);
        d->modalLoop = nullptr;
    }
    return !closed_ && !ending();
}

void Window::GiveWay()
{
    if (!showingModally_)
        return;
    for (const auto& c : controls_)
        if (auto* b = dynamic_cast<PushButton*>(c.get()); b && b->IsCancel()) {
            b->Press();
            break;
        }
    if (!closed_ && Visible())
        Hide();
}

void Window::Hide()
{
    if (d->top)
        d->top->hide();
}

bool Window::Visible() const
{
    return d->top && d->top->isVisible();
}

void Window::Close()
{
    if (closed_)
        return;
    closed_ = true;
    [[maybe_unused]] auto self = opened_ ? shared_from_this() : nullptr;
    Event_Closing();
    Hide();
    if (Application* app = Application::Instance())
        app->RemoveOpenWindow(this);
}

bool Window::RequestClose(bool appQuitting)
{
    if (closed_)
        return true;
    if (closingQuits_ && !appQuitting)
        if (Application* app = Application::Instance()) {
            [[maybe_unused]] auto self = opened_ ? shared_from_this() : nullptr; // the quit closes it
            app->Quit(0);
            return closed_;
        }
    if (Event_CancelClosing(appQuitting))
        return false;
    Close();
    return true;
}

void Window::AddMenuHandler(const std::string& itemName, std::function<bool()> handler)
{
    menuHandlers_[itemName] = std::move(handler);
}

bool Window::HasMenuHandler(const std::string& itemName) const
{
    return menuHandlers_.count(itemName) != 0;
}

bool Window::CallMenuHandler(const std::string& itemName)
{
    auto it = menuHandlers_.find(itemName);
    return it != menuHandlers_.end() && it->second();
}

void Window::PressReturn()
{
    if (PushButton* b = DefaultButton(); b && b->Enabled() && b->Visible())
        b->Press();
}

void Window::KeyDown(const std::string& key)
{
    Event_KeyDown(key);
}

void Window::MouseDown(int x, int y)
{
    Event_MouseDown(x, y);
}

} // namespace platform
