// Rotation of the selection about a common centre or each item about its
// own: boxes and ellipses turn as polygons, circles and everything else as
// themselves.
#include "drawing/editing/EditingFixture.h"

#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Objet_Oval.h"
#include "drawing/objects/Objet_Polygon.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

using ::testing::IsEmpty;

constexpr double kPi = std::numbers::pi;

class Rotation : public EditingFixture {
protected:
    void ExpectBox(std::int64_t i, double x0, double y0, double x1, double y1, double tol = 1e-9)
    {
        EXPECT_NEAR(Obj(i).Min_x, x0, tol) << i;
        EXPECT_NEAR(Obj(i).Min_y, y0, tol) << i;
        EXPECT_NEAR(Obj(i).Max_x, x1, tol) << i;
        EXPECT_NEAR(Obj(i).Max_y, y1, tol) << i;
    }

    void Consistent()
    {
        EXPECT_THAT(crashes.Where(), IsEmpty());
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
    }
};

TEST_F(Rotation, BoxesAndEllipsesTurnAsPolygonsCirclesAsThemselves)
{
    doc->Add_Rect(0, 0, 20, 10, 1, 7, 0, false);
    doc->Add_RRect(100, 0, 140, 20, 10, 10, 1, 7, 0, false);
    doc->Add_Oval(200, 0, 220, 10, 1, 7, 0, false);
    doc->Add_Oval(300, 0, 320, 20, 1, 7, 0, false);
    doc->Add_Pict(nullptr, 400, 0, 420, 10, "plan");
    for (std::int64_t i = 1; i <= 5; ++i)
        doc->Selectionne_Objet(i, false);
    doc->DoRotate(kPi / 2, false, false);
    for (std::int64_t i : {1, 2, 3})
        EXPECT_NE(dynamic_cast<Objet_Polygon*>(&Obj(i)), nullptr) << i;
    EXPECT_NE(dynamic_cast<Objet_Oval*>(&Obj(4)), nullptr);
    // Each turned about the middle of its own box.
    ExpectBox(1, 5, -5, 15, 15);
    ExpectBox(2, 110, -10, 130, 30, 1e-6);
    ExpectBox(3, 205, -5, 215, 15, 1e-9);
    ExpectBox(4, 300, 0, 320, 20);
    // A picture neither turns nor moves.
    ExpectBox(5, 400, 0, 420, 10, 0);
    // The polygons stay selected, where the boxes were in the list.
    EXPECT_EQ(Selection(), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
    Consistent();
}

TEST_F(Rotation, AngleZeroStillMakesPolygonsAndMovesNothing)
{
    doc->Add_Rect(0, 0, 20, 10, 1, 7, 0, false);
    doc->Add_Oval(30, 0, 50, 10, 1, 7, 0, false);
    Listed({1, 2});
    doc->DoRotate(0, true, true);
    EXPECT_NE(dynamic_cast<Objet_Polygon*>(&Obj(1)), nullptr);
    EXPECT_NE(dynamic_cast<Objet_Polygon*>(&Obj(2)), nullptr);
    ExpectBox(1, 0, 0, 20, 10);
    ExpectBox(2, 30, 0, 50, 10);
    Consistent();
}

TEST_F(Rotation, CircleNeverFlattens)
{
    // Turning its two corners gave the ellipse inscribed in their box: at a
    // quarter of pi, a flat line.
    for (double angle : {kPi / 4, kPi / 6, 1.0, -2.5}) {
        doc->Init_Dessin();
        doc->Add_Oval(0, 0, 20, 20, 1, 7, 0, false);
        doc->Add_Line(100, 10, 120, 10, 1, 7, false, false);
        Listed({1, 2});
        doc->DoRotate(angle, false, true);
        // The common centre is (60, 10): the circle's centre (10, 10) turns.
        const double cx = 60 + 50 * std::cos(kPi + angle);
        const double cy = 10 + 50 * std::sin(kPi + angle);
        ExpectBox(1, cx - 10, cy - 10, cx + 10, cy + 10);
        Consistent();
    }
}

TEST_F(Rotation, CommonCentreHalfTurnMirrorsThroughTheMiddle)
{
    doc->Add_Line(0, 0, 10, 0, 1, 7, false, false);
    doc->Add_Line(20, 10, 30, 20, 1, 7, false, false);
    Listed({1, 2});
    doc->DoRotate(kPi, false, true);
    // The middle of the selection's box is (15, 10).
    const Point attendus[] = {{30, 20}, {20, 20}, {10, 10}, {0, 0}};
    const Point obtenus[] = {Obj(1).LPoints[0], Obj(1).LPoints[1], Obj(2).LPoints[0], Obj(2).LPoints[1]};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(obtenus[i].x, attendus[i].x, 1e-12);
        EXPECT_NEAR(obtenus[i].y, attendus[i].y, 1e-12);
    }
    Consistent();
}

TEST_F(Rotation, OwnCentreTurnsObjectsInPlaceAndGroupsWhole)
{
    doc->Add_Line(0, 0, 10, 0, 1, 7, false, false);     // alone
    doc->Add_Line(100, 0, 110, 0, 1, 7, false, false);  // group 1
    doc->Add_Line(120, 20, 130, 20, 1, 7, false, false); // group 1
    doc->Add_Line(200, 0, 200, 10, 1, 7, false, false); // group 2
    doc->Add_Line(220, 0, 220, 30, 1, 7, false, false); // group 2
    Group(1, {2, 3});
    Group(2, {4, 5});
    Listed({2, 1, 4, 3, 5});
    doc->DoRotate(kPi / 2, false, false);
    // The lone line about (5, 0); group 1 about (115, 10); group 2 about
    // (210, 15).
    ExpectBox(1, 5, -5, 5, 5);
    ExpectBox(2, 125, -5, 125, 5);
    ExpectBox(3, 105, 15, 105, 25);
    ExpectBox(4, 215, 5, 225, 5);
    ExpectBox(5, 195, 25, 225, 25);
    Consistent();
}

TEST_F(Rotation, GroupedBoxStaysInItsGroup)
{
    // The polygon made of a grouped rectangle keeps its group, and the group
    // turns whole.
    doc->Add_Rect(0, 0, 20, 10, 1, 7, 0, false);
    doc->Add_Line(30, 0, 40, 0, 1, 7, false, false);
    Group(6, {1, 2});
    doc->Selectionne_Objet(1, false);
    doc->DoRotate(kPi / 2, false, false);
    EXPECT_TRUE(Obj(1).IsGrouped);
    EXPECT_EQ(Obj(1).Num_Group[0], 6);
    // Both turned about the group's middle (20, 5).
    ExpectBox(1, 15, -15, 25, 5);
    ExpectBox(2, 25, 15, 25, 25);
    EXPECT_TRUE(DocumentInvariants::GroupsWhole(*doc));
    Consistent();
}

TEST_F(Rotation, RandomMixedSelectionsTurnRigidly)
{
    std::mt19937_64 gen(4);
    std::uniform_real_distribution<double> coord(250, 1500);
    std::uniform_real_distribution<double> taille(1, 200);
    std::uniform_real_distribution<double> angle(-2 * kPi, 2 * kPi);
    std::uniform_int_distribution<int> genre(0, 5);
    for (int essai = 0; essai < 40; ++essai) {
        doc = NewDocument();
        const int n = 2 + essai % 6;
        // Objects 1 and 2 are lines of one group.
        for (int i = 0; i < n + 2; ++i) {
            const double x = coord(gen), y = coord(gen), w = taille(gen), h = taille(gen);
            switch (i < 2 ? 0 : genre(gen)) {
            case 0: doc->Add_Line(x, y, x + w, y + h, 1, 7, false, false); break;
            case 1: doc->Add_Oval(x, y, x + w, y + h, 1, 7, 0, false); break;
            case 2: doc->Add_Oval(x, y, x + w, y + w, 1, 7, 0, false); break;
            case 3:
                doc->Add_Polygon(x, y, 1, 7, 0, false);
                doc->Add_PointToPolygon(x + w, y);
                doc->Add_PointToPolygon(x, y + h);
                break;
            case 4: doc->Add_RRect(x, y, x + w, y + h, 8, 8, 1, 7, 0, false); break;
            default: doc->Add_Rect(x, y, x + w, y + h, 1, 7, 0, false);
            }
        }
        Group(1, {1, 2});
        for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i)
            doc->Selectionne_Objet(i, false);
        const auto ecart = [&] {
            return Geometrie::Distance(Obj(1).LPoints[0], Obj(2).LPoints[1]);
        };
        const double avant = ecart();
        const double a = angle(gen);
        doc->DoRotate(a, false, essai % 2 == 0);
        EXPECT_NEAR(ecart(), avant, 1e-9 * 2000) << essai;
        Consistent();
        // A half turn about the same centre twice brings everything back:
        // the box of the selection, or of each item, is its own image.
        const auto boites = [&] {
            std::vector<double> b;
            for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i)
                b.insert(b.end(), {Obj(i).Min_x, Obj(i).Min_y, Obj(i).Max_x, Obj(i).Max_y});
            return b;
        };
        const auto b0 = boites();
        doc->DoRotate(kPi, false, essai % 2 == 0);
        doc->DoRotate(kPi, false, essai % 2 == 0);
        const auto b1 = boites();
        for (size_t i = 0; i < b0.size(); ++i)
            EXPECT_NEAR(b1[i], b0[i], 1e-6) << essai << " " << i;
        Consistent();
    }
}

} // namespace
