// Selection by rectangle and of all objects.
#include "drawing/editing/EditingFixture.h"

#include "drawing/document/Layer.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SelectionRect : public EditingFixture {
protected:
    // The selection rectangle's box from (x1, y1) to (x2, y2).
    void Box(double x1, double y1, double x2, double y2)
    {
        Obj(0).LPoints = {Point{x1, y1}, Point{x2, y2}};
        Obj(0).Min_Max();
    }

    void Check()
    {
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
        EXPECT_TRUE(DocumentInvariants::GroupsWhole(*doc));
    }
};

TEST_F(SelectionRect, LayerAdmissionDiffersOnlyForAHiddenActiveLayer)
{
    const struct {
        bool actif, visible, allLayers, inRect, all;
    } cases[] = {
        {false, false, false, false, false}, {false, false, true, false, false}, {false, true, false, false, false},
        {false, true, true, true, true},     {true, false, false, true, false},  {true, false, true, true, false},
        {true, true, false, true, true},     {true, true, true, true, true},
    };
    for (const auto& c : cases) {
        doc = NewDocument();
        Lines(1);
        doc->Tab_Layers[0]->Fl_Actif = c.actif;
        doc->Tab_Layers[0]->Fl_Visible = c.visible;
        doc->Fl_SelectWALayers = c.allLayers;
        Box(0, 0, 100, 100);
        doc->Select_In_Rect(0);
        EXPECT_EQ(Obj(1).Selected, c.inRect) << c.actif << c.visible << c.allLayers;
        Check();
        doc->Deselect_All();
        doc->Select_All();
        EXPECT_EQ(Obj(1).Selected, c.all) << c.actif << c.visible << c.allLayers;
        Check();
    }
}

TEST_F(SelectionRect, ObjectsInsideSwapTheirStateAndTheListIsRebuiltInIndexOrder)
{
    Lines(4); // object i spans (10 i, 10 i)-(10 i + 5, 10 i + 5)
    Listed({3, 1});
    Box(10, 10, 25, 25); // holds 1 and 2 to the border, not 3
    doc->Select_In_Rect(0);
    EXPECT_THAT(Selection(), ElementsAre(2, 3));
    Check();
    Box(10, 10, 24.9, 25); // 2 pokes out by a tenth
    doc->Select_In_Rect(0);
    EXPECT_THAT(Selection(), ElementsAre(1, 2, 3));
    Check();

    // Object 4 as the rectangle: a candidate inside its own box.
    doc->Deselect_All();
    doc->Select_In_Rect(4);
    EXPECT_THAT(Selection(), ElementsAre(4));
    Check();
}

TEST_F(SelectionRect, AGroupEndsWholeOrNotAtAll)
{
    const struct {
        const char* name;
        std::vector<std::int64_t> before;
        double boxRight; // the box holds A (1) only up to 16, A and B (2) up to 26
        bool selected;
    } cases[] = {
        {"none before, box on A", {}, 16, false},
        {"none before, box on both", {}, 26, true},
        {"B before, box on A", {2}, 16, true},
        {"both before, box on A", {1, 2}, 16, false},
    };
    for (const auto& c : cases) {
        doc = NewDocument();
        Lines(3);
        Group(1, {1, 2});
        doc->Liste_Selected = {0};
        for (auto i : c.before) {
            doc->Liste_Selected.push_back(i);
            Obj(i).Selected = true;
        }
        doc->NbSelected = static_cast<std::int64_t>(c.before.size());
        Box(0, 0, c.boxRight, c.boxRight);
        doc->Select_In_Rect(0);
        EXPECT_EQ(Obj(1).Selected, c.selected) << c.name;
        EXPECT_EQ(Obj(2).Selected, c.selected) << c.name;
        Check();
    }
}

TEST_F(SelectionRect, AGroupWithAMemberOnAClosedLayerCannotBeSelected)
{
    Lines(2);
    doc->New_Layer();
    Obj(2).Num_Layer = 1; // visible, not active, and selection is on the active layer only
    doc->Fl_SelectWALayers = false;
    Group(1, {1, 2});
    Box(0, 0, 100, 100);
    doc->Select_In_Rect(0);
    EXPECT_THAT(Selection(), IsEmpty());
    Check();

    // Select_All takes members one by one.
    doc->Select_All();
    EXPECT_THAT(Selection(), ElementsAre(1));
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(SelectionRect, SelectAllDropsASelectedObjectOnAClosedLayer)
{
    // Listing it again or leaving its flag set without an entry would break
    // the agreement of the list and the flags.
    Lines(3);
    doc->New_Layer();
    Obj(3).Num_Layer = 1;
    doc->Fl_SelectWALayers = false;
    Listed({3, 2});
    doc->Select_All();
    EXPECT_THAT(Selection(), ElementsAre(1, 2));
    EXPECT_FALSE(Obj(3).Selected);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(SelectionRect, AnEmptyDrawingSelectsNothing)
{
    Box(0, 0, 100, 100);
    doc->Select_In_Rect(0);
    doc->Select_All();
    EXPECT_THAT(Selection(), IsEmpty());
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(SelectionRect, AnArcCountsByTheExtremePointsOfItsWholeCircle)
{
    // A quarter arc whose drawn part lies in the box, but not its circle's
    // point (40, 50); its radius and angles are not points.
    doc->Add_Arc(50, 50, 10, 0, 90, 1, 7, 0, false);
    Box(45, 45, 70, 70);
    doc->Select_In_Rect(0);
    EXPECT_THAT(Selection(), IsEmpty());
    Box(39, 39, 61, 61);
    doc->Select_In_Rect(0);
    EXPECT_THAT(Selection(), ElementsAre(1));
    Check();
}

TEST_F(SelectionRect, ASplineCountsByItsCurve)
{
    // The curve through (0, 0), (30, 40), (70, 40), (100, 0) swells beyond
    // y 40 between its middle points: a box holding the control points alone
    // leaves it out.
    doc->Add_Spline(0, 0, 100, 0, 1, 7, 0, false);
    Obj(1).LPoints = {Point{0, 0}, Point{30, 40}, Point{70, 40}, Point{100, 0}};
    Obj(1).Min_Max();
    ASSERT_GT(Obj(1).Max_y, 40);
    Box(-1, -1, 101, 40);
    doc->Select_In_Rect(0);
    EXPECT_THAT(Selection(), IsEmpty());
    Box(-1, -1, 101, Obj(1).Max_y);
    doc->Select_In_Rect(0);
    EXPECT_THAT(Selection(), ElementsAre(1));
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

} // namespace
