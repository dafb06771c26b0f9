#pragma once
// A menu entry: a menu of the bar, an item, or a separator (caption "-").
// The state lives here; the Qt actions that show it follow every change.
#include <memory>
#include <string>
#include <vector>

namespace platform {

class MenuItem {
public:
    enum class Kind {
        Ordinary,
        Quit,            // quits the application when chosen
        ApplicationMenu, // where the platform keeps an application menu; on Linux it stays in its menu
        // The standard editing commands: without a handler of the program's
        // own they act on the text field that has the keyboard focus, and are
        // enabled as that field allows (StandardEditing).
        EditUndo,
        EditCut,
        EditCopy,
        EditPaste,
        EditClear,
        EditSelectAll,
    };

    explicit MenuItem(Kind kind = Kind::Ordinary);
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    Kind ItemKind() const { return kind_; }

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    bool IsSeparator() const { return text_ == "-"; }
    // "Cmd+" and a capital letter, or empty; Cmd stands for the platform's
    // command key (Ctrl here).
    const std::string& Shortcut() const { return shortcut_; }
    void SetShortcut(const std::string& shortcut);
    bool AutoEnabled() const { return autoEnabled_; }
    void SetAutoEnabled(bool on)
    {
        autoEnabled_ = on;
        sync();
    }
    bool Visible() const { return visible_; }
    void SetVisible(bool on);
    bool Checked() const { return checked_; }
    void SetChecked(bool on);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);

    // Children, in the order appended.
    void Append(std::unique_ptr<MenuItem> child);
    int Count() const { return static_cast<int>(children_.size()); }
    MenuItem* ItemAt(int index) const;
    MenuItem* Parent() const { return parent_; }
    // A direct child by name, or nullptr.
    MenuItem* Child(const std::string& name) const;
    // This item or any item below it by name, depth first; nullptr when none.
    MenuItem* Find(const std::string& name);

    struct View;
    View& view();

private:
    void sync();

    Kind kind_;
    std::string name_;
    std::string text_;
    std::string shortcut_;
    bool autoEnabled_ = false;
    bool visible_ = true;
    bool checked_ = false;
    bool enabled_ = false;
    MenuItem* parent_ = nullptr;
    std::vector<std::unique_ptr<MenuItem>> children_;
    std::unique_ptr<View> view_;
};

// The bar itself: its children are the menus.
class MenuBar : public MenuItem {
public:
    MenuBar();
    // Any item of the bar by name, or nullptr.
    MenuItem* Item(const std::string& name) { return Find(name); }
    // Every entry of the bar below it, depth first.
    std::vector<MenuItem*> AllItems() const;
};

} // namespace platform
