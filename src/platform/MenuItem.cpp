#include "platform/MenuItem.h"

#include "platform/Application.h"
#include "platform/MenuItemView.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QString>

namespace platform {

namespace {

QString qt(const std::string& s) { return QString::fromStdString(s); }

// "Cmd+Q" names the command key; Qt's "Ctrl" is that key on every platform.
QKeySequence keySequence(const std::string& shortcut)
{
    QString text = qt(shortcut);
    text.replace("Cmd+", "Ctrl+");
    return QKeySequence(text);
}

void collect(const MenuItem& item, std::vector<MenuItem*>& out)
{
    for (int i = 0; i < item.Count(); ++i) {
        out.push_back(item.ItemAt(i));
        collect(*item.ItemAt(i), out);
    }
}

} // namespace

MenuItem::MenuItem(Kind kind)
    : kind_(kind)
    , autoEnabled_(kind == Kind::Quit)
{
}

MenuItem::~MenuItem()
{
    if (view_ && view_->action)
        delete view_->action.data();
}

void MenuItem::SetText(const std::string& text)
{
    text_ = text;
    sync();
}

void MenuItem::SetShortcut(const std::string& shortcut)
{
    shortcut_ = shortcut;
    sync();
}

void MenuItem::SetVisible(bool on)
{
    visible_ = on;
    sync();
}

void MenuItem::SetChecked(bool on)
{
    checked_ = on;
    sync();
}

void MenuItem::SetEnabled(bool on)
{
    enabled_ = on;
    sync();
}

void MenuItem::Append(std::unique_ptr<MenuItem> child)
{
    child->parent_ = this;
    children_.push_back(std::move(child));
}

MenuItem* MenuItem::ItemAt(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

MenuItem* MenuItem::Child(const std::string& name) const
{
    for (const auto& c : children_)
        if (c->name_ == name)
            return c.get();
    return nullptr;
}

MenuItem* MenuItem::Find(const std::string& name)
{
    if (name_ == name)
        return this;
    for (const auto& c : children_)
        if (MenuItem* found = c->Find(name))
            return found;
    return nullptr;
}

MenuItem::View& MenuItem::view()
{
    if (!view_) {
        view_ = std::make_unique<View>();
        auto* action = new QAction();
        view_->action = action;
        // The quit's key works in every window of the program, not only in
        // the one that shows the bar: the take-off window shows none. A
        // modal window holds it back, as it holds back the bar itself.
        if (kind_ == Kind::Quit)
            action->setShortcutContext(Qt::ApplicationShortcut);
        QObject::connect(action, &QAction::triggered, [this] {
            if (Application* app = Application::Instance())
                app->ChooseMenuItem(name_);
            sync(); // a checkable action toggles itself: the handlers decide the mark
        });
        sync();
    }
    return *view_;
}

void MenuItem::sync()
{
    if (!view_ || !view_->action)
        return;
    QAction* a = view_->action;
    a->setSeparator(IsSeparator());
    // A separator is a plain line: the styles draw a separator's text beside
    // it, so the "-" that marks it is not passed on.
    QString caption = IsSeparator() ? QString() : qt(text_);
    caption.replace("&", "&&");
    a->setText(caption);
    a->setShortcut(keySequence(shortcut_));
    a->setVisible(visible_);
    a->setCheckable(checked_);
    a->setChecked(checked_);
    a->setEnabled(enabled_ || autoEnabled_);
    if (kind_ == Kind::Quit)
        a->setMenuRole(QAction::QuitRole);
    else if (kind_ == Kind::ApplicationMenu)
        a->setMenuRole(QAction::AboutRole);
    else
        a->setMenuRole(QAction::NoRole);
}

MenuBar::MenuBar() = default;

MenuItem* ItemForShortcut(const MenuBar& bar, const QKeySequence& key)
{
    for (MenuItem* item : bar.AllItems()) {
        if (item->Shortcut().empty() || item->IsSeparator()
            || keySequence(item->Shortcut()).matches(key) != QKeySequence::ExactMatch)
            continue;
        bool shown = true;
        for (const MenuItem* i = item; i && i != &bar; i = i->Parent())
            shown = shown && i->Visible();
        if (shown)
            return item;
    }
    return nullptr;
}

std::vector<MenuItem*> MenuBar::AllItems() const
{
    std::vector<MenuItem*> out;
    collect(*this, out);
    return out;
}

namespace {

// Alt and a letter opens a menu of the bar: each title is marked at the
// first of its letters that no title before it has taken, so that no two
// menus answer the same key. An ampersand of the caption itself is shown.
QString titleWithMnemonic(const QString& caption, QString& taken)
{
    QString title;
    bool marked = false;
    for (const QChar c : caption) {
        const QChar key = c.toLower();
        if (!marked && c.isLetterOrNumber() && !taken.contains(key)) {
            title += u'&';
            taken += key;
            marked = true;
        }
        title += c;
        if (c == u'&')
            title += u'&';
    }
    return title;
}

} // namespace

QMenuBar* BuildQMenuBar(MenuBar& bar, QWidget* parent)
{
    auto* qbar = new QMenuBar(parent);
    qbar->setNativeMenuBar(false);
    QString taken;
    for (int i = 0; i < bar.Count(); ++i) {
        MenuItem* menu = bar.ItemAt(i);
        QMenu* qmenu = qbar->addMenu(titleWithMnemonic(qt(menu->Text()), taken));
        qmenu->menuAction()->setVisible(menu->Visible());
        for (int j = 0; j < menu->Count(); ++j)
            qmenu->addAction(menu->ItemAt(j)->view().action);
        QObject::connect(qmenu, &QMenu::aboutToShow, [] {
            if (Application* app = Application::Instance())
                app->RaiseMenuBarSelected();
        });
    }
    return qbar;
}

} // namespace platform
