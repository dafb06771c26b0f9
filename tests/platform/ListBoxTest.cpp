/*
 * Tests a ListBox control and the QTreeWidget that shows it, checking each result in both the
 * model's accessors and the tree widget. MakeList opens a fresh window holding one list with a
 * chosen column count and heading flag. The tests cover how SetInitialValue splits its text into
 * headings, rows and cells, how rows and cells are edited and bounds-checked, and how italic cells
 * and selection follow their rows. ListBoxEventsTest attaches recorders to the list's callbacks so
 * that selection, double-press and mouse enter and exit can be checked in order, whether raised by
 * the list's own methods or by Qt events sent to the widget.
 */
#include "PlatformFixture.h"

#include "platform/ListBox.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextField.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>

#include <utility>

namespace {

using namespace platformtest;
using platform::ListBox;

class ListBoxTest : public PlatformTest {
protected:
    // Each call makes a new window and stores it in the fixture, replacing any window from an
    // earlier call in the same test.
    ListBox& MakeList(int columns, bool heading)
    {
        window = MakeWindow("W");
        ListBox& list = window->Create<ListBox>("List");
        list.SetColumnCount(columns);
        list.SetHasHeading(heading);
        return list;
    }

    // The tests read the view through this cast, so they rely on the list's widget being a
    // QTreeWidget.
    static QTreeWidget* Tree(const ListBox& list) { return static_cast<QTreeWidget*>(list.widget()); }

    // Holds the window the list was created in for the rest of the test.
    std::shared_ptr<ProbeWindow> window;
};

TEST_F(ListBoxTest, WithHeadingTheFirstLineIsTheHeadingAndCellsAreTabSeparated)
{
    ListBox& list = MakeList(2, true);
    // Lines are split on "\r" and cells on "\t". With a heading, the first line "Code\tMessage"
    // fills Heading(0) and Heading(1), and only the two lines after it become rows 0 and 1.
    list.SetInitialValue("Code\tMessage\r1\tToo small\r2\tToo large");

    EXPECT_EQ(list.Heading(0), "Code");
    EXPECT_EQ(list.Heading(1), "Message");
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.Cell(0, 0), "1");
    EXPECT_EQ(list.Cell(0, 1), "Too small");
    EXPECT_EQ(list.Cell(1, 1), "Too large");

    QTreeWidget* tree = Tree(list);
    EXPECT_FALSE(tree->isHeaderHidden());
    EXPECT_EQ(tree->headerItem()->text(1), "Message");
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(1)->text(1), "Too large");
}

TEST_F(ListBoxTest, WithoutHeadingEveryLineIsARow)
{
    ListBox& list = MakeList(1, false);
    // Without a heading, the first line "Errors" is an ordinary row, so three lines give three
    // rows and the header stays hidden.
    list.SetInitialValue("Errors\rFirst\rSecond");
    EXPECT_EQ(list.Heading(0), "");
    ASSERT_EQ(list.RowCount(), 3);
    EXPECT_EQ(list.Cell(0, 0), "Errors");
    EXPECT_EQ(list.Cell(2, 0), "Second");
    EXPECT_TRUE(Tree(list)->isHeaderHidden());
    EXPECT_EQ(Tree(list)->topLevelItemCount(), 3);
}

TEST_F(ListBoxTest, EmptyInitialValueGivesNoRows)
{
    ListBox& plain = MakeList(1, false);
    // An empty value gives zero rows, not one empty row.
    plain.SetInitialValue("");
    EXPECT_EQ(plain.RowCount(), 0);
    EXPECT_EQ(Tree(plain)->topLevelItemCount(), 0);

    ListBox& headed = MakeList(2, true);
    // A value that holds only the heading line sets the headings but leaves no rows.
    headed.SetInitialValue("Code\tMessage");
    EXPECT_EQ(headed.Heading(1), "Message");
    EXPECT_EQ(headed.RowCount(), 0);
}

TEST_F(ListBoxTest, NewInitialValueReplacesTheRows)
{
    ListBox& list = MakeList(1, false);
    list.SetInitialValue("a\rb\rc");
    // The second value replaces all three rows instead of adding to them.
    list.SetInitialValue("d");
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_EQ(list.Cell(0, 0), "d");
}

TEST_F(ListBoxTest, MissingCellsOfARowAreEmpty)
{
    ListBox& list = MakeList(3, false);
    // A line with fewer cells than columns still makes a full row: the missing cells read as ""
    // and can be written later, and the write reaches column 2 of the tree item.
    list.SetInitialValue("only one");
    EXPECT_EQ(list.Cell(0, 0), "only one");
    EXPECT_EQ(list.Cell(0, 2), "");
    list.SetCell(0, 2, "third");
    EXPECT_EQ(list.Cell(0, 2), "third");
    EXPECT_EQ(Tree(list)->topLevelItem(0)->text(2), "third");
}

TEST_F(ListBoxTest, RowsAreAddedAndRemoved)
{
    ListBox& list = MakeList(2, false);
    list.AddRow({"a", "1"});
    list.AddRow({"b", "2"});
    list.AddRow({"c", "3"});
    // Removing row 1 of a, b, c moves "c" up to index 1 and leaves two rows, so index 2 is now
    // past the end.
    list.RemoveRow(1);
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.Cell(1, 0), "c");
    EXPECT_THROW(list.RemoveRow(2), platform::OutOfBoundsException);
    list.DeleteAllRows();
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(Tree(list)->topLevelItemCount(), 0);
}

// A row and column pair that lies just outside the list.
struct CellCase {
    int row;
    int column;
};

class ListBoxBoundsTest : public ListBoxTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(ListBoxBoundsTest, CellOutsideTheListIsOutOfBounds)
{
    // The heading line is not a row, so this list has rows 0 and 1 and columns 0 and 1.
    ListBox& list = MakeList(2, true);
    list.SetInitialValue("A\tB\r1\t2\r3\t4");
    const CellCase& c = GetParam();
    EXPECT_THROW(list.Cell(c.row, c.column), platform::OutOfBoundsException);
    EXPECT_THROW(list.SetCell(c.row, c.column, "x"), platform::OutOfBoundsException);
    // The cell is still "4" after the failed SetCell, so an out-of-bounds write changes nothing.
    EXPECT_EQ(list.Cell(1, 1), "4");
}

// One case steps past each edge: above the first row, below the last row, before the first column
// and after the last column.
INSTANTIATE_TEST_SUITE_P(Outside, ListBoxBoundsTest,
                         ::testing::Values(CellCase{-1, 0}, CellCase{2, 0}, CellCase{0, -1}, CellCase{0, 2}));

// A list of rows "a", "b", "c" that counts its events.
class ListBoxEventsTest : public ListBoxTest {
protected:
    // The bounds give the view room to lay out all three rows. Each callback appends its own name
    // to events, so a test can check both which events came and in what order.
    ListBox& MakeAbc()
    {
        ListBox& list = MakeList(2, false);
        list.SetBounds(10, 10, 200, 120);
        for (const char* name : {"a", "b", "c"})
            list.AddRow({name, "1"});
        list.SelectionChanged = [this] { events.push_back("selection"); };
        list.DoublePressed = [this] { events.push_back("double"); };
        list.MouseEnter = [this] { events.push_back("enter"); };
        list.MouseExit = [this] { events.push_back("exit"); };
        return list;
    }

    // Selection reads the model and WidgetSelection reads the tree items, so a test can check that
    // the two agree.
    static std::vector<bool> Selection(const ListBox& list)
    {
        std::vector<bool> out;
        for (int i = 0; i < list.RowCount(); ++i)
            out.push_back(list.Selected(i));
        return out;
    }

    static std::vector<bool> WidgetSelection(const ListBox& list)
    {
        std::vector<bool> out;
        for (int i = 0; i < Tree(list)->topLevelItemCount(); ++i)
            out.push_back(Tree(list)->topLevelItem(i)->isSelected());
        return out;
    }

    // visualItemRect is in the viewport's coordinates, so the point is meant to be sent to the
    // viewport, not to the tree itself.
    static QPoint RowCentre(const ListBox& list, int row)
    {
        return Tree(list)->visualItemRect(Tree(list)->topLevelItem(row)).center();
    }

    std::vector<std::string> events;
};

TEST_F(ListBoxEventsTest, ItalicCellsStayWithTheirRow)
{
    ListBox& list = MakeAbc();
    // The style belongs to one cell: setting it on row 2, column 0 leaves column 1 of that row
    // plain.
    list.SetCellItalic(2, 0, true);
    EXPECT_FALSE(list.CellItalic(2, 1));
    // After row 0 is removed, the italic cell that was in row 2 is now in row 1.
    list.RemoveRow(0);
    EXPECT_TRUE(list.CellItalic(1, 0));
    EXPECT_FALSE(list.CellItalic(0, 0));
    EXPECT_TRUE(Tree(list)->topLevelItem(1)->font(0).italic());
    EXPECT_FALSE(Tree(list)->topLevelItem(1)->font(1).italic());
    // Changing the text keeps the style; turning it off shows plain text.
    list.SetCell(1, 0, "z");
    EXPECT_TRUE(Tree(list)->topLevelItem(1)->font(0).italic());
    list.SetCellItalic(1, 0, false);
    EXPECT_FALSE(Tree(list)->topLevelItem(1)->font(0).italic());
    // Only rows 0 and 1 remain and the list has two columns, so row 2 and column 2 are both out of
    // bounds.
    EXPECT_THROW(list.SetCellItalic(2, 0, true), platform::OutOfBoundsException);
    EXPECT_THROW(list.CellItalic(0, 2), platform::OutOfBoundsException);
}

TEST_F(ListBoxEventsTest, OneRowAtMostIsSelectedAndOnlyAChangeRaisesTheEvent)
{
    ListBox& list = MakeAbc();
    // click is the row to click, with -1 meaning the empty part below the rows. events is the
    // running total of SelectionChanged calls expected after the click.
    struct Step {
        int click;
        std::vector<bool> selection;
        std::size_t events;
    };
    const Step steps[] = {
        {0, {true, false, false}, 1},
        {0, {true, false, false}, 1}, // the row already selected
        {2, {false, false, true}, 2},
        {-1, {false, false, false}, 3}, // the empty part of the list
        {-1, {false, false, false}, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.click);
        list.Click(step.click);
        EXPECT_EQ(Selection(list), step.selection);
        EXPECT_EQ(WidgetSelection(list), step.selection);
        EXPECT_EQ(events.size(), step.events);
    }
    // SetSelected raises the event too, so after SetSelected(1, true) and then SetSelected(1,
    // false) the total goes from 3 to 5, while SetSelected(0, false) on a row that is not selected
    // adds nothing.
    list.SetSelected(1, true);
    EXPECT_EQ(Selection(list), (std::vector<bool>{false, true, false}));
    list.SetSelected(0, false); // not selected: nothing changes
    list.SetSelected(1, false);
    EXPECT_EQ(Selection(list), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(events.size(), 5u);
    // The list has rows 0 to 2, so clicking row 3 throws instead of counting as the empty part.
    EXPECT_THROW(list.Click(3), platform::OutOfBoundsException);
}

TEST_F(ListBoxEventsTest, RemovingTheSelectedRowLeavesNoneSelectedAndRaisesNothing)
{
    ListBox& list = MakeAbc();
    list.Click(1);
    // Drops the event from the click so that only what RemoveRow raises is left to check.
    events.clear();
    list.RemoveRow(1);
    EXPECT_EQ(Selection(list), (std::vector<bool>{false, false}));
    // The view would have selected the next row on its own.
    EXPECT_EQ(WidgetSelection(list), (std::vector<bool>{false, false}));
    EXPECT_TRUE(events.empty());

    // A row removed above the selected one leaves the selection on its row.
    list.AddRow({"d", "1"});
    // The rows are now a, c, d, so this selects "d" and removing "a" moves the selection with "d"
    // to index 1.
    list.Click(2);
    list.RemoveRow(0);
    EXPECT_EQ(Selection(list), (std::vector<bool>{false, true}));
    EXPECT_EQ(WidgetSelection(list), (std::vector<bool>{false, true}));
    EXPECT_EQ(list.Cell(1, 0), "d");
}

TEST_F(ListBoxEventsTest, DoubleClickSelectsThenRaisesDoublePressed)
{
    ListBox& list = MakeAbc();
    // A double-click on a row that is not selected first selects it, which raises "selection", and
    // then raises "double".
    list.DoubleClick(1);
    EXPECT_EQ(events, (std::vector<std::string>{"selection", "double"}));
    EXPECT_TRUE(list.Selected(1));
    // On the empty part: the selection goes, the double-click still comes.
    list.DoubleClick(-1);
    EXPECT_EQ(events, (std::vector<std::string>{"selection", "double", "selection", "double"}));
}

TEST_F(ListBoxEventsTest, MouseOfTheWidgetReachesTheList)
{
    ListBox& list = MakeAbc();
    // The window must be shown for the view to lay out its rows, so that RowCentre gives a real
    // position.
    window->Show();
    QCoreApplication::processEvents(); // the view lays its rows out
    QWidget* viewport = Tree(list)->viewport();
    const QPoint at = RowCentre(list, 1);
    // Stops the test if the point does not hit row 1 and prints the point, because every later
    // event relies on hitting that row.
    ASSERT_TRUE(Tree(list)->itemAt(at) == Tree(list)->topLevelItem(1)) << at.x() << "," << at.y();
    const QPointF global = viewport->mapToGlobal(QPointF(at));

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A real press and release on the viewport must select the row through the list and raise one
    // "selection".
    QCoreApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &release);
    EXPECT_TRUE(list.Selected(1));
    EXPECT_EQ(events, (std::vector<std::string>{"selection"}));

    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The double-click lands on a row that is already selected, so only "double" is added.
    QCoreApplication::sendEvent(viewport, &twice);
    EXPECT_EQ(events, (std::vector<std::string>{"selection", "double"}));
    EXPECT_TRUE(list.Selected(1));

    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), global);
    // Enter and Leave go to the tree widget itself, not to its viewport, and become "enter" and
    // "exit".
    QCoreApplication::sendEvent(Tree(list), &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(Tree(list), &leave);
    EXPECT_EQ(events, (std::vector<std::string>{"selection", "double", "enter", "exit"}));
}

TEST_F(ListBoxEventsTest, BackspaceAndDeleteInTheListReachTheWindowButNotFromATextField)
{
    ListBox& list = MakeAbc();
    platform::TextField& field = window->Create<platform::TextField>("Field");
    field.SetText("12");
    window->Show();
    list.Click(0);

    // Each key is paired with the text that its key event carries.
    const std::pair<Qt::Key, std::string> keys[] = {{Qt::Key_Backspace, "\b"}, {Qt::Key_Delete, "\x7f"}};
    for (const auto& [key, text] : keys) {
        SCOPED_TRACE(text == "\b" ? "backspace" : "delete");
        // The entry that the window is expected to log once the key reaches it.
        const std::string entry = "W:KeyDown(" + text + ")";
        QKeyEvent inList(QEvent::KeyPress, key, Qt::NoModifier, QString::fromStdString(text));
        QCoreApplication::sendEvent(Tree(list), &inList);
        EXPECT_EQ(Count(entry), 1);
        EXPECT_EQ(list.RowCount(), 3); // the list itself removes nothing

        // Gives the field text again so that the key has something to act on in the field.
        field.SetText("12");
        QKeyEvent inField(QEvent::KeyPress, key, Qt::NoModifier, QString::fromStdString(text));
        QCoreApplication::sendEvent(field.widget(), &inField);
        // The count stays at 1: the same key pressed in the text field is not passed on to the
        // window.
        EXPECT_EQ(Count(entry), 1);
    }
}

} // namespace
