#include "PlatformFixture.h"

#include "platform/ListBox.h"
#include "platform/RuntimeErrors.h"

#include <QTreeWidget>

namespace {

using namespace platformtest;
using platform::ListBox;

class ListBoxTest : public PlatformTest {
protected:
    ListBox& MakeList(int columns, bool heading)
    {
        window = MakeWindow("W");
        ListBox& list = window->Create<ListBox>("List");
        list.SetColumnCount(columns);
        list.SetHasHeading(heading);
        return list;
    }

    static QTreeWidget* Tree(const ListBox& list) { return static_cast<QTreeWidget*>(list.widget()); }

    std::shared_ptr<ProbeWindow> window;
};

TEST_F(ListBoxTest, WithHeadingTheFirstLineIsTheHeadingAndCellsAreTabSeparated)
{
    ListBox& list = MakeList(2, true);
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
    plain.SetInitialValue("");
    EXPECT_EQ(plain.RowCount(), 0);
    EXPECT_EQ(Tree(plain)->topLevelItemCount(), 0);

    ListBox& headed = MakeList(2, true);
    headed.SetInitialValue("Code\tMessage");
    EXPECT_EQ(headed.Heading(1), "Message");
    EXPECT_EQ(headed.RowCount(), 0);
}

TEST_F(ListBoxTest, NewInitialValueReplacesTheRows)
{
    ListBox& list = MakeList(1, false);
    list.SetInitialValue("a\rb\rc");
    list.SetInitialValue("d");
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_EQ(list.Cell(0, 0), "d");
}

TEST_F(ListBoxTest, MissingCellsOfARowAreEmpty)
{
    ListBox& list = MakeList(3, false);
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
    list.RemoveRow(1);
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.Cell(1, 0), "c");
    EXPECT_THROW(list.RemoveRow(2), platform::OutOfBoundsException);
    list.DeleteAllRows();
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(Tree(list)->topLevelItemCount(), 0);
}

struct CellCase {
    int row;
    int column;
};

class ListBoxBoundsTest : public ListBoxTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(ListBoxBoundsTest, CellOutsideTheListIsOutOfBounds)
{
    ListBox& list = MakeList(2, true);
    list.SetInitialValue("A\tB\r1\t2\r3\t4");
    const CellCase& c = GetParam();
    EXPECT_THROW(list.Cell(c.row, c.column), platform::OutOfBoundsException);
    EXPECT_THROW(list.SetCell(c.row, c.column, "x"), platform::OutOfBoundsException);
    EXPECT_EQ(list.Cell(1, 1), "4");
}

INSTANTIATE_TEST_SUITE_P(Outside, ListBoxBoundsTest,
                         ::testing::Values(CellCase{-1, 0}, CellCase{2, 0}, CellCase{0, -1}, CellCase{0, 2}));

} // namespace
