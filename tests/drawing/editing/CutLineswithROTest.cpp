// The trimming command: the reference object, the lines it cuts, the
// deletion of what the cuts marked and the emptied selection.
#include "drawing/editing/EditingFixture.h"

#include "drawing/objects/Objet_Arc.h"
#include "drawing/objects/Objet_Line.h"
#include "drawing/objects/Objet_Rect.h"

#include "drawing/geometry/Geometrie.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <utility>

#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Coupe : public EditingFixture {
protected:
    // 1: the sector of centre (100, 100), radius 50, from 60 degrees over
    // 270; 2: a line inside it; 3: a line whose extension misses it; 4: a
    // line from outside to inside; 5: a rectangle.
    void SetUp() override
    {
        EditingFixture::SetUp();
        doc->Add_Arc(100, 100, 50, 60, 270, 1, 7, 0, false);
        doc->Add_Line(70, 100, 80, 100, 1, 7, false, false);
        doc->Add_Line(0, 0, 10, 0, 1, 7, false, false);
        doc->Add_Line(20, 100, 80, 100, 1, 7, false, false);
        doc->Add_Rect(200, 200, 220, 220, 1, 7, 0, false);
    }

    void Coupe_(bool all, bool removeInside, bool removeOutside, std::int64_t n)
    {
        doc->CutLineswithRO(all, removeInside, removeOutside, false, n);
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
        EXPECT_THAT(crashes.Where(), IsEmpty());
    }

    std::vector<Point> Bouts(std::int64_t i) { return Obj(i).LPoints; }
    template <class T>
    bool Est(std::int64_t i) { return dynamic_cast<T*>(&Obj(i)) != nullptr; }
};

TEST_F(Coupe, WithoutAClosedShapeSelectedNothingChanges)
{
    Listed({2, 4});
    doc->CutLineswithRO(true, true, true, false, 0);
    EXPECT_EQ(doc->Dim_Liste, 5);
    EXPECT_EQ(Selection(), (std::vector<std::int64_t>{2, 4}));
    EXPECT_THAT(Bouts(4), ElementsAre(Point{20, 100}, Point{80, 100}));
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Coupe, AllLinesAreCutAtTheShapeSelectedFirstAndTheMarkedOnesGo)
{
    Listed({1, 5});
    Coupe_(true, true, false, 7);
    // The line inside went; the rectangle, last, took its place.
    ASSERT_EQ(doc->Dim_Liste, 4);
    EXPECT_TRUE(Est<Objet_Arc>(1));
    EXPECT_TRUE(Est<Objet_Rect>(2));
    EXPECT_THAT(Bouts(2), ElementsAre(Point{200, 200}, Point{220, 220}));
    EXPECT_THAT(Bouts(3), ElementsAre(Point{0, 0}, Point{10, 0}));
    EXPECT_THAT(Bouts(4), ElementsAre(Point{20, 100}, Point{50, 100}));
    EXPECT_THAT(Selection(), IsEmpty());
}

TEST_F(Coupe, KeepingTheInsideWithRemoveOutsideDropsTheLineThatMissesIt)
{
    Listed({1});
    Coupe_(true, false, true, 0);
    ASSERT_EQ(doc->Dim_Liste, 4);
    EXPECT_THAT(Bouts(2), ElementsAre(Point{70, 100}, Point{80, 100}));
    EXPECT_TRUE(Est<Objet_Rect>(3));
    EXPECT_THAT(Bouts(4), ElementsAre(Point{50, 100}, Point{80, 100}));
}

TEST_F(Coupe, OnlyTheSelectedLinesAreCutAndEverySelectedObjectLeavesUnselected)
{
    Listed({1, 2, 5});
    Coupe_(false, true, true, 0);
    ASSERT_EQ(doc->Dim_Liste, 4);
    EXPECT_TRUE(Est<Objet_Rect>(2));
    EXPECT_THAT(Bouts(3), ElementsAre(Point{0, 0}, Point{10, 0}));
    EXPECT_THAT(Bouts(4), ElementsAre(Point{20, 100}, Point{80, 100}));
}

TEST_F(Coupe, ALineMarkedAtOrBelowNStaysUnmarked)
{
    Listed({1, 2});
    Coupe_(false, true, false, 2);
    EXPECT_EQ(doc->Dim_Liste, 5);
    EXPECT_THAT(Bouts(2), ElementsAre(Point{70, 100}, Point{80, 100}));
    EXPECT_FALSE(Obj(2).Selected);
}

TEST_F(Coupe, AnObjectFlaggedOutsideTheSelectionListIsNotDeleted)
{
    // The line that misses the sector carries a stray flag: only what the
    // cuts mark goes.
    Listed({1, 4});
    Obj(3).Selected = true;
    Coupe_(false, true, false, 0);
    EXPECT_EQ(doc->Dim_Liste, 5);
    EXPECT_THAT(Bouts(3), ElementsAre(Point{0, 0}, Point{10, 0}));
    EXPECT_THAT(Bouts(4), ElementsAre(Point{20, 100}, Point{50, 100}));
}

TEST_F(Coupe, RemovingTheLastObjectMovesNothing)
{
    doc->Add_Line(75, 90, 75, 110, 1, 7, false, false);
    Listed({1});
    Coupe_(true, true, false, 0);
    ASSERT_EQ(doc->Dim_Liste, 4);
    EXPECT_TRUE(Est<Objet_Rect>(2));
    EXPECT_THAT(Bouts(3), ElementsAre(Point{0, 0}, Point{10, 0}));
}

TEST_F(Coupe, PiecesSplitOffStayAfterTheLine)
{
    // A chord through the sector's opening keeps two pieces inside.
    doc->Add_Line(143, 50, 112, 165, 1, 7, false, false);
    Listed({1});
    Coupe_(true, false, false, 0);
    ASSERT_EQ(doc->Dim_Liste, 7);
    EXPECT_TRUE(Est<Objet_Line>(6));
    EXPECT_TRUE(Est<Objet_Line>(7));
    EXPECT_NEAR(Obj(6).LPoints[1].y, 79.8140, 5e-5);
    EXPECT_NEAR(Obj(7).LPoints[0].y, 134.8580, 5e-5);
}

TEST_F(Coupe, ASelectionNamingNoObjectGoesToTheCrashReport)
{
    doc->Liste_Selected = {0, 99};
    doc->NbSelected = 1;
    doc->CutLineswithRO(true, true, false, false, 0);
    EXPECT_THAT(crashes.Where(), ElementsAre("WDessin:CutLinesWithRO"));
    EXPECT_EQ(doc->Dim_Liste, 5);
}

class CoupeFormes : public EditingFixture {};

// A line across each kind of closed shape, the inside removed: the two
// outside pieces remain, whichever cutter the kind calls.
TEST_F(CoupeFormes, EveryKindOfClosedShapeCutsTheLineAcrossIt)
{
    enum Kind { Rect, RRect, Oval, Polygon, Spline };
    for (const Kind kind : {Rect, RRect, Oval, Polygon, Spline}) {
        SCOPED_TRACE(kind);
        doc = NewDocument();
        switch (kind) {
        case Rect: doc->Add_Rect(80, 30, 120, 70, 1, 7, 0, false); break;
        case RRect: doc->Add_RRect(80, 30, 120, 70, 5, 5, 1, 7, 0, false); break;
        case Oval: doc->Add_Oval(80, 30, 120, 70, 1, 7, 0, false); break;
        case Polygon:
            doc->Add_Polygon(80, 30, 1, 7, 0, false);
            for (const Point p : {Point{120, 30}, Point{120, 70}, Point{80, 70}, Point{80, 30}})
                doc->Add_PointToPolygon(p.x, p.y);
            break;
        case Spline: {
            doc->Add_Spline(80, 30, 120, 70, 1, 7, 0, false);
            auto& spline = *doc->Liste_Objet.back();
            spline.LPoints = {{100, 30}, {120, 50}, {100, 70}, {80, 50}, {100, 30}};
            spline.Min_Max();
            break;
        }
        }
        doc->Add_Line(0, 50, 200, 50, 1, 7, false, false);
        doc->Selectionne_Objet(1, false);
        doc->CutLineswithRO(true, true, false, false, 0);
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
        EXPECT_THAT(crashes.Where(), IsEmpty());
        // The polygon's or spline's edge table lasts the command only.
        if (kind == Polygon || kind == Spline) {
            EXPECT_TRUE(Geometrie::Tab_EquaDroite.empty());
        }
        std::vector<std::pair<double, double>> pieces;
        for (std::int64_t i = 2; i <= doc->Dim_Liste; ++i) {
            const auto& p = doc->Liste_Objet[static_cast<size_t>(i)]->LPoints;
            EXPECT_EQ(p[0].y, 50);
            EXPECT_EQ(p[1].y, 50);
            pieces.push_back({std::min(p[0].x, p[1].x), std::max(p[0].x, p[1].x)});
        }
        std::sort(pieces.begin(), pieces.end());
        ASSERT_EQ(pieces.size(), 2u);
        EXPECT_EQ(pieces[0].first, 0);
        EXPECT_EQ(pieces[1].second, 200);
        // The spline's outline is its flattened curve: near the box, not on it.
        const double ecart = kind == Spline ? 2 : 1e-9;
        EXPECT_NEAR(pieces[0].second, 80, ecart);
        EXPECT_NEAR(pieces[1].first, 120, ecart);
    }
}

// Zoomed out to a quarter, the tolerance of three pixels is 12 points, more
// than a circle of 10: the line reaching into it is cut at its true
// crossing. The end inside, within reach of both crossings, used to go to
// the far one, and the line was deleted.
TEST_F(CoupeFormes, AShapeSmallerThanTheToleranceIsCutAtItsTrueCrossings)
{
    doc->Coef_Zoom = 0.25;
    doc->Add_Oval(0, 0, 10, 10, 1, 7, 0, false);
    doc->Add_Line(-20, 5, 8, 5, 1, 7, false, false);
    doc->Selectionne_Objet(1, false);
    doc->CutLineswithRO(true, false, false, false, 0);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
    ASSERT_EQ(doc->Dim_Liste, 2);
    EXPECT_THAT(doc->Liste_Objet[2]->LPoints, ElementsAre(Point{0, 5}, Point{8, 5}));
}

} // namespace
