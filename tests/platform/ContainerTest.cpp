/*
 * Exercises the platform container controls. RadioGroupTest puts six radio buttons on one window:
 * two with no container, two in a Panel and two in a GroupBox. It checks that selection excludes
 * only buttons sharing a container, how clicks and disabling behave, and which accessibility roles
 * are reported. PanelTest checks that a control in a panel keeps window coordinates while its
 * widget sits inside the panel's widget, and that tab order nests a panel's controls. It also
 * covers when a check box's Action runs, text selection length, and the centring of a movable
 * modal dialog.
 */
#include "PlatformFixture.h"

#include "platform/CheckBox.h"
#include "platform/GroupBox.h"
#include "platform/Panel.h"
#include "platform/PushButton.h"
#include "platform/RadioButton.h"
#include "platform/TextField.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QWidget>

namespace {

using namespace platformtest;
using platform::RadioButton;

// ---------------------------------------------------------------------------
// Radio buttons, grouped by their container

class RadioGroupTest : public PlatformTest {
protected:
    // Two buttons on the window, two in a panel, two in a group box.
    void SetUp() override
    {
        // The base fixture is set up before any window is made from it.
        PlatformTest::SetUp();
        w = MakeWindow("W");
        w->SetSize(300, 200);
        auto& panel = w->Create<platform::Panel>("Panel");
        panel.SetBounds(150, 10, 120, 60);
        auto& box = w->Create<platform::GroupBox>("Box");
        box.SetBounds(150, 100, 120, 80);
        // Each entry gives a button's name, its container (null means the window itself) and its
        // top in window coordinates.
        const struct {
            const char* name;
            platform::ContainerControl* container;
            int top;
        } buttons[] = {{"Free", nullptr, 10}, {"Fixed", nullptr, 40}, {"Slab", &panel, 14},
                       {"Beam", &panel, 40},  {"Left", &box, 120},     {"Right", &box, 150}};
        for (const auto& b : buttons) {
            auto& r = w->Create<RadioButton>(b.name);
            r.SetParentGroup(b.container);
            // Grouped buttons sit at x 160, inside their container, which starts at x 150; free
            // buttons sit at x 10. Bounds stay in window coordinates even after grouping.
            r.SetBounds(b.container ? 160 : 10, b.top, 90, 20);
            r.SetCaption(b.name);
        }
    }

    RadioButton& R(const char* name) { return w->ControlNamed<RadioButton>(name); }
    // Lists the selected names in fixed order, separated by spaces, and gives "" when none is
    // selected, so one string comparison checks all six buttons.
    std::string Selected()
    {
        std::string s;
        for (const char* name : {"Free", "Fixed", "Slab", "Beam", "Left", "Right"})
            if (R(name).Value())
                s += std::string(s.empty() ? "" : " ") + name;
        return s;
    }

    std::shared_ptr<ProbeWindow> w;
};

TEST_F(RadioGroupTest, SelectingDeselectsTheOthersOfItsOwnContainerOnly)
{
    EXPECT_EQ(Selected(), "");
    R("Free").SetValue(true);
    R("Slab").SetValue(true);
    R("Left").SetValue(true);
    EXPECT_EQ(Selected(), "Free Slab Left");

    // Fixed deselects Free because both lack a container; Slab and Left, in other containers, are
    // untouched.
    R("Fixed").SetValue(true);
    EXPECT_EQ(Selected(), "Fixed Slab Left");
    R("Beam").SetValue(true);
    EXPECT_EQ(Selected(), "Fixed Beam Left");
    R("Right").SetValue(true);
    EXPECT_EQ(Selected(), "Fixed Beam Right");
}

TEST_F(RadioGroupTest, ClickSelectsAndAClickOnTheSelectedButtonKeepsIt)
{
    // Clicks through the toolkit button, so the user's path runs rather than SetValue.
    auto click = [](RadioButton& r) { static_cast<QAbstractButton*>(r.widget())->click(); };
    click(R("Slab"));
    EXPECT_EQ(Selected(), "Slab");
    // A second click on the selected button keeps it selected instead of toggling it off.
    click(R("Slab"));
    EXPECT_EQ(Selected(), "Slab");
    click(R("Beam"));
    // Free and Beam are in different groups, so both stay selected.
    click(R("Free"));
    EXPECT_EQ(Selected(), "Free Beam");
}

TEST_F(RadioGroupTest, DisabledButtonsKeepTheirSelectionAndCodeMayStillSet)
{
    R("Slab").SetValue(true);
    R("Slab").SetEnabled(false);
    R("Beam").SetEnabled(false);
    EXPECT_TRUE(R("Slab").Value());
    // Code can still select a disabled button, and doing so still clears Slab, its panel
    // neighbour.
    R("Beam").SetValue(true);
    EXPECT_EQ(Selected(), "Beam");
    // Setting false leaves the panel with nothing selected; no other button takes its place.
    R("Beam").SetValue(false);
    EXPECT_EQ(Selected(), "");
}

TEST_F(RadioGroupTest, ScreenReadersAreToldRadioButtonsNotCheckBoxes)
{
    auto& box = w->Create<platform::CheckBox>("Tick");
    auto role = [](const platform::Control& c) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.widget());
        // With no accessible interface the role is NoRole, so the check fails instead of
        // dereferencing null.
        return a ? a->role() : QAccessible::NoRole;
    };
    for (const char* name : {"Free", "Fixed", "Slab", "Beam", "Left", "Right"})
        EXPECT_EQ(role(R(name)), QAccessible::RadioButton) << name;
    EXPECT_EQ(role(box), QAccessible::CheckBox);
}

// ---------------------------------------------------------------------------
// Panels

class PanelTest : public PlatformTest {};

TEST_F(PanelTest, ControlsInsideKeepWindowCoordinatesAndAreDrawnWithinIt)
{
    auto w = MakeWindow("W");
    auto& panel = w->Create<platform::Panel>("Panel");
    panel.SetBounds(399, 36, 108, 50);
    auto& r = w->Create<RadioButton>("Inside");
    r.SetParentGroup(&panel);
    r.SetBounds(406, 61, 99, 20);

    EXPECT_EQ(r.widget()->parentWidget(), panel.widget());
    EXPECT_EQ(r.Left(), 406);
    EXPECT_EQ(r.Top(), 61);
    // Window (406, 61) minus the panel's (399, 36) gives (7, 25) relative to the panel, while
    // Left() and Top() still report window coordinates.
    EXPECT_EQ(r.widget()->geometry(), QRect(7, 25, 99, 20));
    EXPECT_EQ(r.widget()->mapTo(w->contentWidget(), QPoint(0, 0)), QPoint(406, 61));
}

TEST_F(PanelTest, TabVisitsAPanelsControlsInTheirOwnOrderAtThePanelsPlace)
{
    auto w = MakeWindow("W");
    auto& first = w->Create<platform::TextField>("First");
    first.SetTabIndex(0);
    auto& panel = w->Create<platform::Panel>("Panel");
    // The panel's index 1 places its controls between First (0) and Last (2). Inside the panel,
    // Slab (0) comes before Beam (1) although Beam was created first.
    panel.SetTabIndex(1);
    auto& beam = w->Create<RadioButton>("Beam");
    beam.SetParentGroup(&panel);
    beam.SetTabIndex(1);
    auto& slab = w->Create<RadioButton>("Slab");
    slab.SetParentGroup(&panel);
    slab.SetTabIndex(0);
    auto& last = w->Create<platform::TextField>("Last");
    last.SetTabIndex(2);
    w->Open();

    EXPECT_EQ(w->TabOrder(), (std::vector<std::string>{"First", "Slab", "Beam", "Last"}));
}

// ---------------------------------------------------------------------------
// Check boxes and text fields as dialogs fill them

TEST_F(PanelTest, CheckBoxActionRunsForEveryChangeByCodeOrClickButNotForTheSameValue)
{
    auto w = MakeWindow("W");
    auto& box = w->Create<platform::CheckBox>("Box");
    int actions = 0;
    box.Action = [&] { ++actions; };
    // False equals the initial value, so no action runs. True changes the value and acts once; the
    // click toggles it back to false and acts again.
    box.SetValue(false);
    EXPECT_EQ(actions, 0);
    box.SetValue(true);
    EXPECT_EQ(actions, 1);
    static_cast<QAbstractButton*>(box.widget())->click();
    EXPECT_EQ(actions, 2);
    EXPECT_FALSE(box.Value());
}

TEST_F(PanelTest, CheckBoxSetWithoutActionChangesItsValueAloneAndLaterChangesStillAct)
{
    auto w = MakeWindow("W");
    auto& box = w->Create<platform::CheckBox>("Box");
    int actions = 0;
    box.Action = [&] { ++actions; };
    // Both Value() and the widget's checked state change, yet Action never runs.
    box.SetValueWithoutAction(true);
    EXPECT_TRUE(box.Value());
    EXPECT_TRUE(static_cast<QAbstractButton*>(box.widget())->isChecked());
    box.SetValueWithoutAction(false);
    EXPECT_FALSE(box.Value());
    EXPECT_EQ(actions, 0);

    // The box is not left muted.
    box.SetValue(true);
    EXPECT_EQ(actions, 1);
    static_cast<QAbstractButton*>(box.widget())->click();
    EXPECT_EQ(actions, 2);
    EXPECT_FALSE(box.Value());
}

TEST_F(PanelTest, SelectionLengthSelectsFromTheStartOfATextSetByCode)
{
    auto w = MakeWindow("W");
    auto& field = w->Create<platform::TextField>("Count");
    field.SetText("12");
    // A length longer than the text selects all of it from position 0. On empty text, the same
    // length selects nothing.
    field.SetSelectionLength(255);
    EXPECT_EQ(field.SelectedText(), "12");
    field.SetSelectionLength(1);
    EXPECT_EQ(field.SelectedText(), "1");
    field.SetText("");
    field.SetSelectionLength(255);
    EXPECT_EQ(field.SelectedText(), "");
}

// ---------------------------------------------------------------------------
// Movable modal dialogs

TEST_F(PanelTest, MovableModalDialogIsCentredOverTheWindowInFront)
{
    MakeApp();
    auto main = MakeWindow("Main");
    main->SetSize(624, 269);
    main->SetPosition(40, 60);
    main->Open();

    auto dialog = MakeWindow("Dialog");
    dialog->SetKind(platform::Window::Kind::MovableModal);
    dialog->SetSize(516, 341);
    // Opened hidden, so only ShowModal brings the dialog up.
    dialog->SetVisibleOnOpen(false);
    dialog->Open();
    QPoint centre;
    // The queued answer runs while the dialog is up and records its frame centre there.
    platform::TestHooks::AnswerNextModal([&](platform::Window& d) { centre = d.topWidget()->frameGeometry().center(); });
    dialog->ShowModal();

    const QPoint expected = main->topWidget()->frameGeometry().center();
    // One pixel of tolerance absorbs rounding when an odd size is halved.
    EXPECT_LE(std::abs(centre.x() - expected.x()), 1);
    EXPECT_LE(std::abs(centre.y() - expected.y()), 1);
    // Once answered, the modal dialog is hidden again.
    EXPECT_FALSE(dialog->Visible());
}

} // namespace
