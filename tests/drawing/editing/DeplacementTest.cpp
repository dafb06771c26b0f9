// Moving and mirroring the selection, and the arrow heads of selected lines.
#include "drawing/editing/EditingFixture.h"

#include "drawing/base/TFleche.h"
#include "drawing/objects/Objet_Line.h"
#include "drawing/settings/WDModule1.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Deplacement : public EditingFixture {
protected:
    // dynamic_cast on a reference throws std::bad_cast when object i is not a line.
    Objet_Line& Line(std::int64_t i) { return dynamic_cast<Objet_Line&>(Obj(i)); }
};

TEST_F(Deplacement, MoveShiftsTheSelectedObjectsOnly)
{
    Lines(3);
    // Listed out of order, 3 before 1, with object 2 left out.
    Listed({3, 1});
    const auto rect = Obj(0).LPoints;
    // Each redraw setting moves the points, so the shift lands twice: object 1 goes from (10, 10)
    // to (15, 2).
    for (bool redraw : {false, true})
        doc->Liste_Move(2.5, -4, redraw);
    EXPECT_THAT(Obj(1).LPoints, ElementsAre(Point{15, 2}, Point{20, 7}));
    EXPECT_THAT(Obj(2).LPoints, ElementsAre(Point{20, 20}, Point{25, 25}));
    EXPECT_THAT(Obj(3).LPoints, ElementsAre(Point{35, 22}, Point{40, 27}));
    EXPECT_EQ(Obj(3).Min_y, 22);
    // Object 0 is outside the list and keeps its points.
    EXPECT_EQ(Obj(0).LPoints, rect);
    EXPECT_THAT(crashes.Where(), IsEmpty());
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Deplacement, MirrorsTurnAboutTheMiddleOfTheSelection)
{
    doc->Add_Line(10, 0, 14, 4, 1, 7, false, false);
    doc->Add_Line(22, 5, 30, 9, 1, 7, false, false);
    doc->Add_Line(0, 100, 1, 101, 1, 7, false, false);
    Listed({1, 2});
    // The selection's box spans x = 10 to 30, so x becomes 40 - x: 10 to 30, 22 to 18.
    doc->DoMirrorH();
    EXPECT_THAT(Obj(1).LPoints, ElementsAre(Point{30, 0}, Point{26, 4}));
    EXPECT_THAT(Obj(2).LPoints, ElementsAre(Point{18, 5}, Point{10, 9}));
    EXPECT_THAT(Obj(3).LPoints, ElementsAre(Point{0, 100}, Point{1, 101}));
    EXPECT_TRUE(DocumentInvariants::RectSelectSpansSelection(*doc));
    doc->DoMirrorH();
    EXPECT_THAT(Obj(1).LPoints, ElementsAre(Point{10, 0}, Point{14, 4}));

    doc->Deselect_All();
    doc->Add_Line(0, 100, 5, 101, 1, 7, false, false);
    doc->Add_Line(0, 120, 5, 140, 1, 7, false, false);
    Listed({4, 5});
    // The box spans y = 100 to 140, so y becomes 240 - y: 101 to 139.
    doc->DoMirrorV();
    EXPECT_THAT(Obj(4).LPoints, ElementsAre(Point{0, 140}, Point{5, 139}));
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Deplacement, ASelectionAtNegativeCoordinatesTurnsInItsOwnBox)
{
    // With the box seeded at 0 the axis would fall between the object and
    // the origin, throwing the object far off.
    doc->Add_Rect(-50, -40, -10, -5, 1, 7, 0, false);
    Listed({1});
    // Both mirrors in turn, by member pointer; a lone rectangle turns about its own middle (-30,
    // -22.5), so its box stays put.
    for (auto mirror : {&WDessin::DoMirrorH, &WDessin::DoMirrorV}) {
        ((*doc).*mirror)();
        EXPECT_EQ(Obj(1).Min_x, -50);
        EXPECT_EQ(Obj(1).Min_y, -40);
        EXPECT_EQ(Obj(1).Max_x, -10);
        EXPECT_EQ(Obj(1).Max_y, -5);
    }
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Deplacement, SelectedLinesGetArrowStylesOfTheirOwn)
{
    Lines(2);
    doc->Add_Rect(0, 0, 1, 1, 1, 7, 0, false);
    Line(2).Fleche = std::make_shared<TFleche>();
    Line(2).Fleche->Type = 2;
    Line(2).Fleche->Angle = 25;
    Line(2).Fleche->Longueur = 8;
    Line(2).Fleche->A_gauche = true;
    WDModule1::DFleche->Type = 12;
    WDModule1::DFleche->A_gauche = true;
    Listed({1, 3, 2});

    doc->ArrowRight_Change(true);
    const auto& nouvelle = *Line(1).Fleche;
    EXPECT_NE(Line(1).Fleche, WDModule1::DFleche);
    EXPECT_EQ(nouvelle.Type, 12);
    EXPECT_EQ(nouvelle.Angle, WDModule1::DFleche->Angle);
    EXPECT_EQ(nouvelle.Longueur, WDModule1::DFleche->Longueur);
    EXPECT_TRUE(nouvelle.A_droite);
    EXPECT_FALSE(nouvelle.A_gauche);
    const TFleche& gardee = *Line(2).Fleche;
    EXPECT_EQ(gardee.Type, 2);
    EXPECT_EQ(gardee.Angle, 25);
    EXPECT_EQ(gardee.Longueur, 8);
    EXPECT_TRUE(gardee.A_gauche && gardee.A_droite);

    const auto style = Line(1).Fleche;
    // Set twice, the left head stays on, on the same style object; the later change to the default
    // leaves this copy at 12.
    doc->ArrowLeft_Change(true);
    doc->ArrowLeft_Change(true);
    EXPECT_EQ(Line(1).Fleche, style);
    EXPECT_TRUE(style->A_gauche && style->A_droite);
    WDModule1::DFleche->Type = 1;
    EXPECT_EQ(style->Type, 12);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Deplacement, ClearingAnArrowStillGivesTheLineAStyle)
{
    Lines(2);
    Listed({2});
    doc->ArrowLeft_Change(false);
    ASSERT_TRUE(Line(2).Fleche);
    EXPECT_FALSE(Line(2).Fleche->A_gauche || Line(2).Fleche->A_droite);
    EXPECT_FALSE(Line(1).Fleche);
}

} // namespace
