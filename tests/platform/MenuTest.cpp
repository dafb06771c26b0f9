/*
 * Tests the menu model, how a menu item is chosen, the standard editing items, and the Qt menus
 * that show a window's bar. Add builds item trees by moving each new item into its parent, and
 * Names turns item lists into names so that order can be compared. In the fixtures, SetUp builds
 * the bar first and then hands it to the application, and windows opened afterwards get the same
 * bar. The tests expect choosing an item to raise MenuBarSelected first, so that only items
 * enabled by that event (or auto-enabled) run. The handler then comes from the windows, newest
 * first, or else from the application, and a Quit item quits when no handler answers it. The Qt
 * side is checked for captions, mnemonics, shortcuts, marks and actions shared between windows.
 */
#include "PlatformFixture.h"

#include "platform/Clipboard.h"
#include "platform/MenuItem.h"
#include "platform/PushButton.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextField.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {

using namespace platformtest;
using platform::MenuBar;
using platform::MenuItem;
using platform::TestHooks;
using Kind = MenuItem::Kind;

// The reference is taken before the move, because item no longer points at the new item once it
// has been handed to the parent.
MenuItem& Add(MenuItem& parent, const std::string& name, const std::string& text, const std::string& shortcut = "",
              Kind kind = Kind::Ordinary)
{
    auto item = std::make_unique<MenuItem>(kind);
    item->SetName(name);
    item->SetText(text);
    item->SetShortcut(shortcut);
    MenuItem& ref = *item;
    parent.Append(std::move(item));
    return ref;
}

// Gives the names in the order the items come, so a test can check search and traversal order.
std::vector<std::string> Names(const std::vector<MenuItem*>& items)
{
    std::vector<std::string> out;
    for (const MenuItem* item : items)
        out.push_back(item->Name());
    return out;
}

// ---------------------------------------------------------------------------
// The model

class MenuModelTest : public PlatformTest {};

TEST_F(MenuModelTest, ChildFindsDirectChildrenOnlyFindSearchesDepthFirst)
{
    MenuBar bar;
    MenuItem& first = Add(bar, "First", "First");
    MenuItem& nested = Add(first, "Nested", "Nested");
    MenuItem& deep = Add(nested, "Twin", "Deep twin");
    MenuItem& later = Add(first, "Later", "Later");
    MenuItem& second = Add(bar, "Second", "Second");
    Add(second, "Twin", "Shallow twin");

    // ItemAt returns null, rather than throwing, for an index that is negative or past the last
    // child.
    EXPECT_EQ(bar.Count(), 2);
    EXPECT_EQ(bar.ItemAt(0), &first);
    EXPECT_EQ(bar.ItemAt(2), nullptr);
    EXPECT_EQ(bar.ItemAt(-1), nullptr);
    EXPECT_EQ(later.Parent(), &first);

    EXPECT_EQ(bar.Child("Second"), &second);
    // Child looks only at direct children, so "Later", which is under "First", is not found from
    // the bar.
    EXPECT_EQ(bar.Child("Later"), nullptr);
    EXPECT_EQ(first.Child("Later"), &later);

    EXPECT_EQ(bar.Find("Later"), &later);
    // Item and Find search depth-first, so the "Twin" under First > Nested is found before the one
    // under Second.
    EXPECT_EQ(bar.Item("Twin"), &deep);
    EXPECT_EQ(second.Find("Twin")->Text(), "Shallow twin");
    EXPECT_EQ(bar.Item("Missing"), nullptr);

    // AllItems lists each item before its children, in the same depth-first order, and includes
    // the top-level menus.
    EXPECT_EQ(Names(bar.AllItems()), (std::vector<std::string>{"First", "Nested", "Twin", "Later", "Second", "Twin"}));
}

TEST_F(MenuModelTest, DashCaptionMakesASeparatorAndQuitItemsEnableThemselves)
{
    MenuItem separator;
    // Only a caption that is exactly one dash makes a separator; "--" is an ordinary item.
    separator.SetText("-");
    MenuItem dashes;
    dashes.SetText("--");
    EXPECT_TRUE(separator.IsSeparator());
    EXPECT_FALSE(dashes.IsSeparator());

    // An item of the Quit kind is auto-enabled from its construction, while an Ordinary one is
    // not.
    EXPECT_TRUE(MenuItem(Kind::Quit).AutoEnabled());
    EXPECT_FALSE(MenuItem(Kind::Ordinary).AutoEnabled());
}

// ---------------------------------------------------------------------------
// Enabling and choosing

// File: Open (Cmd+O), separator, Recent (hidden), Quit (Cmd+Q)
// Edit: Copy (Cmd+C), Wrap (checked)
class MenuTest : public PlatformTest {
protected:
    // Builds the bar described above the class. The "Edit & Format" caption checks how an
    // ampersand is shown, Recent starts hidden and Wrap starts checked.
    void SetUp() override
    {
        PlatformTest::SetUp();
        MenuItem& file = Add(bar, "File", "File");
        Add(file, "FileOpen", "Open\u2026", "Cmd+O");
        Add(file, "FileSep", "-");
        Add(file, "FileRecent", "Recent").SetVisible(false);
        Add(file, "FileQuit", "Quit", "Cmd+Q", Kind::Quit);
        MenuItem& edit = Add(bar, "Edit", "Edit & Format");
        Add(edit, "EditCopy", "Copy", "Cmd+C");
        Add(edit, "EditWrap", "Wrap").SetChecked(true);

        MakeApp().SetMenuBar(&bar);
    }

    // With withMenuBar false the window has no bar, which lets a test check that such windows are
    // not asked to enable items.
    std::shared_ptr<ProbeWindow> OpenWindow(const std::string& tag, bool withMenuBar = true)
    {
        auto w = MakeWindow(tag);
        if (withMenuBar)
            w->SetMenuBar(&bar);
        w->Open();
        return w;
    }

    MenuItem& Item(const std::string& name) { return platform::Deref(bar.Item(name)); }

    // The handler of an item records its name under the given owner.
    std::function<bool()> Record(const std::string& owner, const std::string& item)
    {
        return [this, owner, item] {
            ran.push_back(owner + ":" + item);
            return true;
        };
    }

    MenuBar bar;
    std::vector<std::string> ran;
};

TEST_F(MenuTest, MenuBarSelectedDisablesItemsThenAsksWindowsWithABarThenTheApplication)
{
    // Every item starts enabled, so any item found disabled afterwards was reset by the event.
    for (MenuItem* item : bar.AllItems())
        item->SetEnabled(true);
    Item("Edit").SetEnabled(false);
    auto plain = OpenWindow("Plain", false);
    auto first = OpenWindow("First");
    auto closed = OpenWindow("Closed");
    auto second = OpenWindow("Second");
    closed->Close();
    log.clear();

    // Only open windows that have the bar are asked, in the order they were opened, and the
    // application last. The window without a bar and the closed one are skipped.
    app->RaiseMenuBarSelected();

    EXPECT_EQ(log, (EventLog{"First:MenuBarSelected", "Second:MenuBarSelected", "app:MenuBarSelected"}));
    // The top-level menus keep their own state, while every item under them is disabled except
    // Quit, which is auto-enabled.
    EXPECT_TRUE(Item("File").Enabled());
    EXPECT_FALSE(Item("Edit").Enabled());
    for (const char* name : {"FileOpen", "FileSep", "FileRecent", "EditCopy", "EditWrap"})
        EXPECT_FALSE(Item(name).Enabled()) << name;
    EXPECT_TRUE(Item("FileQuit").Enabled());
}

// Who enables Copy while MenuBarSelected is raised.
enum class Enabler { Nobody, Window, Application };

// label names the generated test. disabledInEvent makes the window disable Copy after any
// enabling, and runs is the expected result of ChooseMenuItem.
struct ChooseCase {
    const char* label;
    bool autoEnabled;
    bool enabledBefore;
    Enabler enabler;
    bool disabledInEvent;
    bool runs;
};

class ChooseMenuItemTest : public MenuTest, public ::testing::WithParamInterface<ChooseCase> {};

TEST_P(ChooseMenuItemTest, HandlerRunsOnlyForAnItemEnabledByTheMenuBarEvent)
{
    const ChooseCase& c = GetParam();
    MenuItem& copy = Item("EditCopy");
    copy.SetAutoEnabled(c.autoEnabled);
    copy.SetEnabled(c.enabledBefore);
    auto w = OpenWindow("W");
    // The window's callback enables Copy first and disables it afterwards, so in a case that does
    // both, disabling wins.
    w->onMenuBarSelected = [&] {
        if (c.enabler == Enabler::Window)
            copy.SetEnabled(true);
        if (c.disabledInEvent)
            copy.SetEnabled(false);
    };
    app->onMenuBarSelected = [&] {
        if (c.enabler == Enabler::Application)
            copy.SetEnabled(true);
    };
    app->AddMenuHandler("EditCopy", Record("app", "EditCopy"));

    // The result is true only when the handler ran, and ran must hold exactly that one run.
    EXPECT_EQ(app->ChooseMenuItem("EditCopy"), c.runs);
    EXPECT_EQ(ran.size(), c.runs ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    States, ChooseMenuItemTest,
    ::testing::Values(ChooseCase{"EnabledByWindow", false, false, Enabler::Window, false, true},
                      ChooseCase{"EnabledByApplication", false, false, Enabler::Application, false, true},
                      ChooseCase{"EnabledOnlyBefore", false, true, Enabler::Nobody, false, false},
                      ChooseCase{"NeverEnabled", false, false, Enabler::Nobody, false, false},
                      ChooseCase{"AutoEnabled", true, false, Enabler::Nobody, false, true},
                      ChooseCase{"AutoEnabledButDisabledByWindow", true, true, Enabler::Nobody, true, false}),
    [](const ::testing::TestParamInfo<ChooseCase>& info) { return std::string(info.param.label); });

TEST_F(MenuTest, FrontWindowHandlerWinsOverOtherWindowsAndTheApplication)
{
    Item("EditCopy").SetAutoEnabled(true);
    auto back = OpenWindow("Back");
    auto front = OpenWindow("Front");
    // Bare is opened last but has no handler, so the search moves past it to Front.
    auto bare = OpenWindow("Bare");
    back->AddMenuHandler("EditCopy", Record("Back", "EditCopy"));
    front->AddMenuHandler("EditCopy", Record("Front", "EditCopy"));
    app->AddMenuHandler("EditCopy", Record("app", "EditCopy"));

    EXPECT_TRUE(app->ChooseMenuItem("EditCopy"));
    // With Front closed, Back is the newest window that has a handler; once Back is closed too,
    // only the application's handler is left.
    front->Close();
    EXPECT_TRUE(app->ChooseMenuItem("EditCopy"));
    back->Close();
    EXPECT_TRUE(app->ChooseMenuItem("EditCopy"));

    EXPECT_EQ(ran, (std::vector<std::string>{"Front:EditCopy", "Back:EditCopy", "app:EditCopy"}));
}

TEST_F(MenuTest, UnknownItemOrItemWithoutHandlerRunsNothing)
{
    Item("EditCopy").SetAutoEnabled(true);
    // Copy is enabled but nothing handles it, so choosing it returns false. An unknown name also
    // returns false, and neither asks to quit.
    EXPECT_FALSE(app->ChooseMenuItem("EditCopy"));
    EXPECT_FALSE(app->ChooseMenuItem("NoSuchItem"));
    EXPECT_EQ(TestHooks::QuitRequests(), 0);
}

TEST_F(MenuTest, QuitItemWithoutHandlerQuits)
{
    auto w = OpenWindow("W");
    // With no handler, Quit closes the open window, raises the application's Closing once and
    // exits with code 0.
    EXPECT_TRUE(app->ChooseMenuItem("FileQuit"));
    EXPECT_EQ(TestHooks::ExitCode(), 0);
    EXPECT_TRUE(w->IsClosed());
    EXPECT_EQ(Count("app:Closing"), 1);
}

TEST_F(MenuTest, QuitItemWithAHandlerRunsTheHandlerInstead)
{
    // A handler for the Quit item replaces the default quit, so no quit is requested and no exit
    // code is set.
    app->AddMenuHandler("FileQuit", Record("app", "FileQuit"));
    EXPECT_TRUE(app->ChooseMenuItem("FileQuit"));
    EXPECT_EQ(ran, std::vector<std::string>{"app:FileQuit"});
    EXPECT_EQ(TestHooks::QuitRequests(), 0);
    EXPECT_FALSE(TestHooks::ExitCode().has_value());
}

// ---------------------------------------------------------------------------
// The standard editing items, which no handler of the program answers

class StandardEditingTest : public PlatformTest {
protected:
    // The Edit menu holds the six standard kinds plus Duplicate, an ordinary item with no built-in
    // action. Focus starts in the text field, which is the field these items act on.
    void SetUp() override
    {
        PlatformTest::SetUp();
        MenuItem& edit = Add(bar, "Edit", "Edit");
        for (const auto& [name, kind] : kItems)
            Add(edit, name, name, "", kind);
        Add(edit, "Duplicate", "Duplicate");
        MakeApp().SetMenuBar(&bar);
        window = MakeWindow("W");
        window->SetMenuBar(&bar);
        field = &window->Create<platform::TextField>("Field");
        button = &window->Create<platform::PushButton>("Button");
        window->Open();
        field->SetFocus();
    }

    // The items enabled before the menu is shown, in menu order.
    std::vector<std::string> EnabledItems()
    {
        // Raising the event first applies the enabling rules to the current field, clipboard and
        // focus, just as opening the menu would.
        app->RaiseMenuBarSelected();
        std::vector<std::string> names;
        for (const MenuItem* item : bar.AllItems())
            if (item->Parent() != &bar && item->Enabled())
                names.push_back(item->Name());
        return names;
    }

    // Sends one key press per character with the character as its text, so the field gets the
    // change as typing, which can later be undone.
    void Type(const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field->widget(), &press);
        }
    }

    // Each item's name and caption are the same word, and its kind chooses the built-in action.
    static constexpr std::pair<const char*, Kind> kItems[] = {
        {"Undo", Kind::EditUndo},   {"Cut", Kind::EditCut},     {"Copy", Kind::EditCopy},
        {"Paste", Kind::EditPaste}, {"Clear", Kind::EditClear}, {"SelectAll", Kind::EditSelectAll},
    };

    MenuBar bar;
    std::shared_ptr<ProbeWindow> window;
    platform::TextField* field = nullptr;
    platform::PushButton* button = nullptr;
};

TEST_F(StandardEditingTest, EachItemIsEnabledOnlyWhenItWouldActOnTheFocusedField)
{
    using Names = std::vector<std::string>;
    const struct {
        const char* label;
        const char* text;
        // selected counts characters from the start of the text: with "12,5", a value of 2 selects
        // "12".
        int selected; // characters selected from the start
        const char* clipboard;
        bool readOnly;
        const char* typed; // typed after the text was set: something to undo
        bool focusOnButton;
        Names enabled;
    } cases[] = {
        {"empty field", "", 0, "", false, "", false, {}},
        {"empty field, text on the clipboard", "", 0, "7", false, "", false, {"Paste"}},
        {"text, no selection", "12,5", 0, "", false, "", false, {"SelectAll"}},
        {"selection", "12,5", 2, "", false, "", false, {"Cut", "Copy", "Clear", "SelectAll"}},
        {"selection and clipboard", "12,5", 2, "7", false, "", false, {"Cut", "Copy", "Paste", "Clear", "SelectAll"}},
        {"read-only field", "12,5", 2, "7", true, "", false, {"Copy", "SelectAll"}},
        {"typed text", "", 0, "", false, "3", false, {"Undo", "SelectAll"}},
        {"focus on a button", "12,5", 2, "7", false, "3", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Read-only is lifted before the text is set and typed and applied again only afterwards,
        // so each case starts from an editable field.
        field->SetReadOnly(false);
        field->SetText(c.text);
        Type(QString::fromUtf8(c.typed));
        field->SetSelectionLength(c.selected);
        field->SetReadOnly(c.readOnly);
        platform::Clipboard::SetText(c.clipboard);
        if (c.focusOnButton)
            button->SetFocus();
        else
            field->SetFocus();
        EXPECT_EQ(EnabledItems(), c.enabled);
    }
}

TEST_F(StandardEditingTest, ChosenItemsActOnTheFocusedFieldAndTheClipboard)
{
    const struct {
        const char* item;
        const char* text;     // the field afterwards
        const char* selected; // its selection afterwards
        const char* clipboard;
    } cases[] = {
        {"Copy", "12,5", "12", "12"}, {"Cut", ",5", "", "12"},     {"Paste", "7,5", "", "7"},
        {"Clear", ",5", "", "7"},     {"SelectAll", "12,5", "12,5", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        field->SetText("12,5");
        field->SetSelectionLength(2);
        platform::Clipboard::SetText("7");
        EXPECT_TRUE(app->ChooseMenuItem(c.item));
        EXPECT_EQ(field->Text(), c.text);
        EXPECT_EQ(field->SelectedText(), c.selected);
        EXPECT_EQ(TestHooks::ClipboardText(), c.clipboard);
    }
}

TEST_F(StandardEditingTest, UndoTakesBackTheLastEditOfTheField)
{
    field->SetText("");
    // "25" is typed, so the paste goes in after it and gives "25,5".
    Type("25");
    platform::Clipboard::SetText(",5");
    ASSERT_TRUE(app->ChooseMenuItem("Paste"));
    EXPECT_EQ(field->Text(), "25,5");
    ASSERT_TRUE(app->ChooseMenuItem("Undo"));
    EXPECT_EQ(field->Text(), "25") << "the paste alone is undone";
    // The second undo removes both typed characters at once and leaves an empty field.
    ASSERT_TRUE(app->ChooseMenuItem("Undo"));
    EXPECT_EQ(field->Text(), "");
    EXPECT_FALSE(app->ChooseMenuItem("Undo")) << "nothing left to undo";
}

TEST_F(StandardEditingTest, ADisabledItemOrAnOrdinaryOneWithoutHandlerDoesNothing)
{
    field->SetText("12,5");
    platform::Clipboard::SetText("7");
    // Nothing is selected, so Copy stays disabled and choosing it returns false. Duplicate is
    // enabled by nobody and has no handler, so it does nothing either.
    EXPECT_FALSE(app->ChooseMenuItem("Copy")) << "no selection";
    EXPECT_FALSE(app->ChooseMenuItem("Duplicate"));
    EXPECT_EQ(field->Text(), "12,5");
    EXPECT_EQ(TestHooks::ClipboardText(), "7");

    // A handler of the program's own answers the item instead.
    field->SetSelectionLength(2);
    bool ran = false;
    // The lambda returns the value it assigns, which is true, so the handler counts as having
    // answered.
    window->AddMenuHandler("Copy", [&ran] { return ran = true; });
    EXPECT_TRUE(app->ChooseMenuItem("Copy"));
    EXPECT_TRUE(ran);
    // The clipboard still holds "7", which shows that the program's handler ran in place of the
    // built-in Copy.
    EXPECT_EQ(TestHooks::ClipboardText(), "7");
}

// ---------------------------------------------------------------------------
// The Qt view of a window's menu bar

class MenuViewTest : public MenuTest {
protected:
    static QMenuBar* QtBar(const platform::Window& w) { return w.topWidget()->findChild<QMenuBar*>(); }

    // Returns null when the window has no bar or the index is past its last menu.
    static QMenu* QtMenu(const platform::Window& w, int index)
    {
        QMenuBar* qbar = QtBar(w);
        if (!qbar || index >= qbar->actions().size())
            return nullptr;
        return qbar->actions()[index]->menu();
    }

    // The action showing the named item in the window's menus.
    QAction* ActionOf(const platform::Window& w, const std::string& name)
    {
        MenuItem& item = Item(name);
        // Relies on the fixture's bar, whose items all sit directly under File (index 0) or Edit
        // (index 1).
        const int menuIndex = item.Parent() == bar.ItemAt(0) ? 0 : 1;
        QMenu* menu = QtMenu(w, menuIndex);
        if (!menu)
            return nullptr;
        // An item's position among its siblings is used as its action index, which relies on each
        // item having one action, separators and hidden items included. QList::value gives null
        // for an index out of range.
        for (int i = 0; i < item.Parent()->Count(); ++i)
            if (item.Parent()->ItemAt(i) == &item)
                return menu->actions().value(i);
        return nullptr;
    }
};

TEST_F(MenuViewTest, MenuBarShowsTheMenusInOrderWithTheirCaptions)
{
    auto w = OpenWindow("W");
    QMenuBar* qbar = QtBar(*w);
    ASSERT_NE(qbar, nullptr);
    ASSERT_EQ(qbar->actions().size(), 2);
    // Each title gets the first letter as its mnemonic.
    EXPECT_EQ(qbar->actions()[0]->text(), "&File");
    // An ampersand in a caption is shown, not taken as a mnemonic.
    EXPECT_EQ(qbar->actions()[1]->text(), "&Edit && Format");
    ASSERT_NE(QtMenu(*w, 0), nullptr);
    // File has four actions because the separator and the hidden Recent item are counted too.
    EXPECT_EQ(QtMenu(*w, 0)->actions().size(), 4);
    EXPECT_EQ(QtMenu(*w, 1)->actions().size(), 2);
}

TEST_F(MenuViewTest, ActionsShowTextShortcutSeparatorVisibilityAndMark)
{
    auto w = OpenWindow("W");
    QAction* open = ActionOf(*w, "FileOpen");
    QAction* sep = ActionOf(*w, "FileSep");
    QAction* recent = ActionOf(*w, "FileRecent");
    QAction* quit = ActionOf(*w, "FileQuit");
    QAction* copy = ActionOf(*w, "EditCopy");
    QAction* wrap = ActionOf(*w, "EditWrap");
    ASSERT_TRUE(open && sep && recent && quit && copy && wrap);

    EXPECT_EQ(open->text(), QString::fromUtf8("Open\u2026"));
    // The "Cmd" in a shortcut string becomes the Ctrl modifier in Qt.
    EXPECT_EQ(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(copy->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_TRUE(wrap->shortcut().isEmpty());

    EXPECT_TRUE(sep->isSeparator());
    EXPECT_TRUE(sep->text().isEmpty()) << "a separator shows no dash";
    EXPECT_FALSE(open->isSeparator());

    EXPECT_FALSE(recent->isVisible());
    EXPECT_TRUE(open->isVisible());

    EXPECT_TRUE(wrap->isChecked());
    EXPECT_FALSE(copy->isChecked());

    // When the window opens, Quit shows enabled because it is auto-enabled, while Copy, which is
    // not, shows disabled.
    EXPECT_TRUE(quit->isEnabled());
    EXPECT_FALSE(copy->isEnabled());
}

TEST_F(MenuViewTest, ActionsFollowLaterChangesOfTheItems)
{
    auto w = OpenWindow("W");
    QAction* copy = ActionOf(*w, "EditCopy");
    ASSERT_NE(copy, nullptr);
    // Each change made after the window opened must reach the action that already exists.
    Item("EditCopy").SetText("Copy All");
    Item("EditCopy").SetShortcut("Cmd+Shift+C");
    Item("EditCopy").SetEnabled(true);
    Item("EditCopy").SetChecked(true);
    Item("FileRecent").SetVisible(true);
    Item("FileOpen").SetAutoEnabled(true);

    EXPECT_EQ(copy->text(), "Copy All");
    EXPECT_EQ(copy->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    EXPECT_TRUE(copy->isEnabled());
    EXPECT_TRUE(copy->isChecked());
    EXPECT_TRUE(ActionOf(*w, "FileRecent")->isVisible());
    // Making an item auto-enabled also enables its action.
    EXPECT_TRUE(ActionOf(*w, "FileOpen")->isEnabled());
}

TEST_F(MenuViewTest, HiddenMenuHasAnInvisibleMenuAction)
{
    // A hidden menu still gets a title action, so the menus after it keep their indexes.
    Item("Edit").SetVisible(false);
    auto w = OpenWindow("W");
    QMenuBar* qbar = QtBar(*w);
    ASSERT_NE(qbar, nullptr);
    EXPECT_TRUE(qbar->actions()[0]->isVisible());
    EXPECT_FALSE(qbar->actions()[1]->isVisible());
}

TEST_F(MenuViewTest, OpeningAMenuRaisesMenuBarSelected)
{
    auto w = OpenWindow("W");
    w->onMenuBarSelected = [this] { Item("EditCopy").SetEnabled(true); };
    log.clear();

    // Emitting aboutToShow stands for opening the Edit menu, which asks the window and then the
    // application, and the action must then show the enabling done in the window's callback.
    emit QtMenu(*w, 1)->aboutToShow();

    EXPECT_EQ(log, (EventLog{"W:MenuBarSelected", "app:MenuBarSelected"}));
    EXPECT_TRUE(ActionOf(*w, "EditCopy")->isEnabled());
}

// Alt and a letter opens a menu: titles that begin alike take the next
// letter that no title before them has, so no key opens two menus.
class MenuMnemonicTest : public PlatformTest {};

// Fichier takes F, and Format finds F taken and takes o. Fenêtre takes e, Options finds O taken
// and takes p. In "& Co" the ampersand is doubled as text, the space is skipped and C is taken,
// giving "&& &Co".
TEST_F(MenuMnemonicTest, AltAndAFreeLetterOfEachTitleOpensItsMenu)
{
    const struct {
        const char* caption;
        const char* shown;
        Qt::Key key;
    } cases[] = {
        {"Fichier", "&Fichier", Qt::Key_F},   {"Format", "F&ormat", Qt::Key_O},
        {"Fen\u00eatre", "F&en\u00eatre", Qt::Key_E}, {"Options", "O&ptions", Qt::Key_P},
        {"& Co", "&& &Co", Qt::Key_C},
    };
    MenuBar bar;
    for (const auto& c : cases)
        Add(Add(bar, c.caption, c.caption), std::string(c.caption) + "Item", "Item");
    auto w = MakeWindow("W");
    w->SetMenuBar(&bar);
    w->Open();
    QMenuBar* qbar = w->topWidget()->findChild<QMenuBar*>();
    ASSERT_NE(qbar, nullptr);
    ASSERT_EQ(qbar->actions().size(), static_cast<qsizetype>(std::size(cases)));
    QCoreApplication::processEvents(); // the shown window becomes the active one
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        QAction* title = qbar->actions()[static_cast<qsizetype>(i)];
        EXPECT_EQ(title->text(), QString::fromUtf8(c.shown)) << c.caption;
        // The key expected for each title is the upper-case key of its lower-case mnemonic letter.
        EXPECT_EQ(QKeySequence::mnemonic(title->text()), QKeySequence(Qt::ALT | c.key)) << c.caption;

        QKeyEvent alt(QEvent::KeyPress, c.key, Qt::AltModifier, QString());
        QCoreApplication::sendEvent(w->topWidget(), &alt);
        EXPECT_TRUE(title->menu()->isVisible()) << c.caption << " opens with its letter";
        // Each menu is hidden again so that the next Alt press starts with no menu open.
        title->menu()->hide();
    }
}

class MenuShortcutTest : public MenuViewTest {
protected:
    // Sends the key to the window's top widget, as a key press in that window would arrive.
    void PressKey(const platform::Window& w, int key, Qt::KeyboardModifiers modifiers, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(w.topWidget(), &press);
    }
};

TEST_F(MenuShortcutTest, ShortcutOfAnItemShownDisabledChoosesItAfresh)
{
    auto w = OpenWindow("W");
    // The action shows Copy disabled, yet the shortcut must still raise MenuBarSelected, which
    // enables Copy, and then run its handler.
    ASSERT_FALSE(ActionOf(*w, "EditCopy")->isEnabled());
    w->onMenuBarSelected = [this] { Item("EditCopy").SetEnabled(true); };
    w->AddMenuHandler("EditCopy", Record("W", "EditCopy"));

    PressKey(*w, Qt::Key_C, Qt::ControlModifier, "\x03");

    EXPECT_EQ(ran, std::vector<std::string>{"W:EditCopy"});
    // Once an item takes the key, the window does not also log it as a KeyDown.
    EXPECT_EQ(Count("W:KeyDown(\x03)"), 0);
}

TEST_F(MenuShortcutTest, ShortcutOfAnItemStillDisabledRunsNothing)
{
    auto w = OpenWindow("W");
    w->AddMenuHandler("EditCopy", Record("W", "EditCopy"));
    PressKey(*w, Qt::Key_C, Qt::ControlModifier, "\x03");
    EXPECT_TRUE(ran.empty());
    // The key press raised MenuBarSelected once, but nobody enabled Copy, so its handler did not
    // run.
    EXPECT_EQ(Count("W:MenuBarSelected"), 1);
}

TEST_F(MenuShortcutTest, HiddenItemsAndOtherKeysGoToTheWindow)
{
    // Recent is hidden, so its shortcut is not taken even though the item is auto-enabled, and the
    // key goes to the window.
    Item("FileRecent").SetShortcut("Cmd+R");
    Item("FileRecent").SetAutoEnabled(true);
    // Copy's shortcut moves to Cmd+Shift+C, which leaves plain Ctrl+C free for the window.
    Item("EditCopy").SetShortcut("Cmd+Shift+C");
    Item("EditCopy").SetAutoEnabled(true);
    auto w = OpenWindow("W");
    w->AddMenuHandler("FileRecent", Record("W", "FileRecent"));
    w->AddMenuHandler("EditCopy", Record("W", "EditCopy"));

    PressKey(*w, Qt::Key_R, Qt::ControlModifier, "\x12");
    PressKey(*w, Qt::Key_C, Qt::ControlModifier, "\x03");
    PressKey(*w, Qt::Key_X, Qt::NoModifier, "x");
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(Count("W:KeyDown(\x12)"), 1);
    EXPECT_EQ(Count("W:KeyDown(\x03)"), 1);
    EXPECT_EQ(Count("W:KeyDown(x)"), 1);

    PressKey(*w, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "\x03");
    EXPECT_EQ(ran, std::vector<std::string>{"W:EditCopy"});
}

// The quit's key is the program's: a window without the bar, as the
// take-off window is, answers it as the window that shows the bar does,
// while the other items' keys stay with that window. A modal window holds
// the quit's key back, as it holds back the bar.
TEST_F(MenuShortcutTest, QuitKeyWorksInAWindowWithoutTheBarButNotPastAModalOne)
{
    // Open is auto-enabled, so its key would run the handler in any window that passed it to the
    // bar.
    Item("FileOpen").SetAutoEnabled(true);
    auto main = OpenWindow("Main");
    main->AddMenuHandler("FileOpen", Record("Main", "FileOpen"));
    auto tool = MakeWindow("Tool");
    tool->SetKind(platform::Window::Kind::Floating);
    tool->Open();
    auto modal = MakeWindow("Modal");
    modal->SetKind(platform::Window::Kind::Modal);
    modal->Open();
    // Reports whether activation worked; the ASSERTs that use it make sure each key is tested in
    // the window meant.
    auto activate = [](const platform::Window& w) {
        w.topWidget()->activateWindow();
        QCoreApplication::processEvents();
        return QApplication::activeWindow() == w.topWidget();
    };

    ASSERT_TRUE(activate(*modal));
    PressKey(*modal, Qt::Key_Q, Qt::ControlModifier, "\x11");
    EXPECT_EQ(TestHooks::QuitRequests(), 0);
    // In the modal window the quit key stays an ordinary key, which is logged and requests no
    // quit.
    EXPECT_EQ(Count("Modal:KeyDown(\x11)"), 1);
    modal->Close();

    ASSERT_TRUE(activate(*tool));
    // The floating window has no bar, so Open's key stays with it as a KeyDown and Main's handler
    // does not run.
    PressKey(*tool, Qt::Key_O, Qt::ControlModifier, "\x0f");
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(Count("Tool:KeyDown(\x0f)"), 1);
    PressKey(*tool, Qt::Key_Q, Qt::ControlModifier, "\x11");
    // The quit key works from the floating window: it requests one quit with exit code 0 and is
    // not logged as a key.
    EXPECT_EQ(TestHooks::QuitRequests(), 1);
    EXPECT_EQ(TestHooks::ExitCode(), 0);
    EXPECT_EQ(Count("Tool:KeyDown(\x11)"), 0);
}

struct MarkCase {
    const char* label;
    bool checkedBefore;
    // 1 makes the handler check the item and 0 makes it uncheck it.
    int handlerSets; // -1: the handler leaves the mark alone
    bool checkedAfter;
};

class MenuTriggerTest : public MenuViewTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MenuTriggerTest, TriggeredActionRunsTheHandlerAndShowsTheItemsMark)
{
    const MarkCase& c = GetParam();
    MenuItem& wrap = Item("EditWrap");
    wrap.SetChecked(c.checkedBefore);
    wrap.SetAutoEnabled(true);
    auto w = OpenWindow("W");
    w->AddMenuHandler("EditWrap", [&] {
        ran.push_back("W:EditWrap");
        if (c.handlerSets >= 0)
            wrap.SetChecked(c.handlerSets == 1);
        return true;
    });
    QAction* action = ActionOf(*w, "EditWrap");
    ASSERT_NE(action, nullptr);

    // After the trigger, both the item's mark and the action show what the handler left: unchanged
    // when the handler leaves it alone, never just flipped by the trigger.
    action->trigger();

    EXPECT_EQ(ran, std::vector<std::string>{"W:EditWrap"});
    EXPECT_EQ(wrap.Checked(), c.checkedAfter);
    EXPECT_EQ(action->isChecked(), c.checkedAfter);
}

INSTANTIATE_TEST_SUITE_P(Marks, MenuTriggerTest,
                         ::testing::Values(MarkCase{"CheckedLeftAlone", true, -1, true},
                                           MarkCase{"UncheckedLeftAlone", false, -1, false},
                                           MarkCase{"HandlerChecks", false, 1, true},
                                           MarkCase{"HandlerUnchecks", true, 0, false}),
                         [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.label); });

TEST_F(MenuViewTest, TriggeredActionOfADisabledItemRunsNothing)
{
    auto w = OpenWindow("W");
    // The action now shows enabled, but a trigger raises MenuBarSelected again, which disables the
    // item since nobody enables it, so the handler does not run.
    Item("EditCopy").SetEnabled(true); // shown enabled, but nobody enables it when chosen
    w->AddMenuHandler("EditCopy", Record("W", "EditCopy"));
    ActionOf(*w, "EditCopy")->trigger();
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(ActionOf(*w, "EditCopy")->isEnabled());
}

TEST_F(MenuViewTest, WindowsShareTheActionsAndOutliveEachOthersMenuBars)
{
    auto first = OpenWindow("First");
    auto second = OpenWindow("Second");
    QAction* shared = ActionOf(*second, "FileOpen");
    // Both windows' bars show the same action object for an item.
    EXPECT_EQ(ActionOf(*first, "FileOpen"), shared);

    first->Close();
    first.reset();
    // Setting the bar again must leave the window with one QMenuBar. The action stays alive after
    // the first window is destroyed and is reused.
    second->SetMenuBar(&bar); // rebuilt in place
    EXPECT_EQ(second->topWidget()->findChildren<QMenuBar*>().size(), 1);
    ASSERT_EQ(ActionOf(*second, "FileOpen"), shared);
    EXPECT_EQ(shared->text(), QString::fromUtf8("Open\u2026"));

    Item("FileOpen").SetAutoEnabled(true);
    second->AddMenuHandler("FileOpen", Record("Second", "FileOpen"));
    // A trigger of the shared action now goes to the remaining window's handler.
    shared->trigger();
    EXPECT_EQ(ran, std::vector<std::string>{"Second:FileOpen"});
}

} // namespace
