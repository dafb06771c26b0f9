// Extending or shortening a line to a reference object.
#include "drawing/editing/EditingFixture.h"

#include "drawing/objects/Objet_Line.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Prolonge : public EditingFixture {
protected:
    std::vector<Point> Bouts(std::int64_t i) { return Obj(i).LPoints; }

    void Prolonge_(double xl, double yl, double xr, double yr, std::int64_t ligne = 1, std::int64_t ref = 2)
    {
        doc->ProlongAndCutLines(xl, yl, xr, yr, ligne, ref);
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
        EXPECT_THAT(crashes.Where(), IsEmpty());
    }
};

TEST_F(Prolonge, ALineReferenceMovesTheNearerEndOrKeepsThePickedPiece)
{
    const struct {
        const char* nom;
        double refX; // a vertical reference line at this x, from y -5 to 5
        Point pickLine, pickRef;
        std::vector<Point> ligne, ref;
    } cas[] = {
        {"beyond both ends: the nearer end moves", 20, {5, 0}, {20, 4}, {{0, 0}, {20, 0}}, {{20, 0}, {20, 5}}},
        {"between the ends, picked on P0's side", 4, {2, 0}, {4, -3}, {{0, 0}, {4, 0}}, {{4, -5}, {4, 0}}},
        {"between the ends, picked on P1's side", 4, {8, 0}, {4, 3}, {{4, 0}, {10, 0}}, {{4, 0}, {4, 5}}},
        {"picked off the line: P0 moves", 4, {5, 20}, {40, 40}, {{4, 0}, {10, 0}}, {{4, 0}, {4, 5}}},
        // A pick beside a horizontal or vertical line is within reach.
        {"picked a pixel beside the line", 4, {2, 1}, {3, -3}, {{0, 0}, {4, 0}}, {{4, -5}, {4, 0}}},
        // The pick lies within reach of a piece of no length: the line stays.
        {"crossing on the end P0, picked there", 0, {0, 0}, {-1, -4}, {{0, 0}, {10, 0}}, {{0, -5}, {0, 0}}},
        {"crossing on the end P0, picked beside it", 0, {-1, 0}, {1, 4}, {{0, 0}, {10, 0}}, {{0, 0}, {0, 5}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        doc = NewDocument();
        doc->Add_Line(0, 0, 10, 0, 1, 7, false, false);
        doc->Add_Line(c.refX, -5, c.refX, 5, 1, 7, false, false);
        Prolonge_(c.pickLine.x, c.pickLine.y, c.pickRef.x, c.pickRef.y);
        EXPECT_EQ(Bouts(1), c.ligne);
        EXPECT_EQ(Bouts(2), c.ref);
    }
}

TEST_F(Prolonge, ParallelLinesMeetOnlyAtASharedEnd)
{
    doc->Add_Line(0, 0, 10, 0, 1, 7, false, false);
    doc->Add_Line(0, 5, 10, 5, 1, 7, false, false);
    doc->Add_Line(10, 0, 20, 0, 1, 7, false, false);
    Prolonge_(5, 0, 5, 5);
    EXPECT_THAT(Bouts(1), ElementsAre(Point{0, 0}, Point{10, 0}));
    EXPECT_THAT(Bouts(2), ElementsAre(Point{0, 5}, Point{10, 5}));
    Prolonge_(5, 0, 15, 0, 1, 3);
    EXPECT_THAT(Bouts(1), ElementsAre(Point{0, 0}, Point{10, 0}));
    EXPECT_THAT(Bouts(3), ElementsAre(Point{10, 0}, Point{20, 0}));
}

TEST_F(Prolonge, BoxesOvalsAndArcsGiveTheCrossingNearerThePick)
{
    const struct {
        const char* nom;
        int forme; // 0 rectangle, 1 rounded rectangle, 2 oval, 3 arc
        Point pickRef;
        std::vector<Point> ligne;
    } cas[] = {
        {"rectangle, far side", 0, {39, 5}, {{0, 0}, {40, 0}}},
        {"rectangle, near side", 0, {21, 5}, {{0, 0}, {20, 0}}},
        {"rounded rectangle as its box", 1, {39, 5}, {{0, 0}, {40, 0}}},
        {"oval, near side", 2, {21, 0}, {{0, 0}, {20, 0}}},
        // The arc is the left half of its circle: the crossing at x = 40 lies
        // on the missing half and is taken all the same.
        {"arc, the crossing off the arc", 3, {39, 1}, {{0, 0}, {40, 0}}},
        {"arc, the crossing on the arc", 3, {21, 1}, {{0, 0}, {20, 0}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        doc = NewDocument();
        doc->Add_Line(0, 0, 10, 0, 1, 7, false, false);
        switch (c.forme) {
        case 0: doc->Add_Rect(20, -10, 40, 10, 1, 7, 0, false); break;
        case 1: doc->Add_RRect(20, -10, 40, 10, 4, 4, 1, 7, 0, false); break;
        case 2: doc->Add_Oval(20, -10, 40, 10, 1, 7, 0, false); break;
        default: doc->Add_Arc(30, 0, 10, 90, 180, 1, 7, 0, false); break;
        }
        Prolonge_(5, 0, c.pickRef.x, c.pickRef.y);
        ASSERT_EQ(Bouts(1).size(), 2u);
        EXPECT_NEAR(Bouts(1)[0].x, c.ligne[0].x, 1e-9);
        EXPECT_NEAR(Bouts(1)[1].x, c.ligne[1].x, 1e-9);
        EXPECT_EQ(Bouts(1)[1].y, 0);
    }
}

// A line a hair off vertical reaches its true crossing: its slope of 1e10
// and more used to lose every digit of it.
TEST_F(Prolonge, ALineAHairOffVerticalReachesItsTrueCrossing)
{
    const struct {
        const char* nom;
        bool arc;
        Point p0, p1, pick, attendu;
    } cas[] = {
        {"oval", false, {4, -25}, {4.000000001, -15}, {4, 0}, {4, 1}},
        {"arc", true, {60, 200}, {60 + 1e-12, 190}, {60, 131}, {60, 130}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        doc = NewDocument();
        doc->Add_Line(c.p0.x, c.p0.y, c.p1.x, c.p1.y, 1, 7, false, false);
        if (c.arc)
            doc->Add_Arc(100, 100, 50, 0, 180, 1, 7, 0, false);
        else
            doc->Add_Oval(0, 0, 20, 10, 1, 7, 0, false);
        Prolonge_(c.p1.x, c.p1.y, c.pick.x, c.pick.y);
        EXPECT_EQ(Bouts(1)[0], c.p0);
        EXPECT_NEAR(Bouts(1)[1].x, c.attendu.x, 1e-6);
        EXPECT_NEAR(Bouts(1)[1].y, c.attendu.y, 1e-6);
    }
}

// A line a hair off vertical ends where it truly meets a line or a polygon
// edge: their crossing from slopes of 5e7 and 1e8 came out 2e-8 and 1e-6
// off the reference.
TEST_F(Prolonge, ALineAHairOffVerticalEndsWhereItMeetsALineOrAnEdge)
{
    const struct {
        const char* nom;
        double dx;
        bool polygone;
        Point attendu;
    } cas[] = {
        {"line", 0.000002, false, {55.300000442000017, 22.100000833962296}},
        {"polygon edge", 0.000001, true, {55.300000221000004, 22.100000416981140}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        doc = NewDocument();
        doc->Add_Line(55.3, 0, 55.3 + c.dx, 100, 1, 7, false, false);
        if (c.polygone) {
            doc->Add_Polygon(50, 12.1, 1, 7, 0, false);
            doc->Add_PointToPolygon(60.6, 32.1);
            doc->Add_PointToPolygon(70, 0);
        } else {
            doc->Add_Line(50, 12.1, 60.6, 32.1, 1, 7, false, false);
        }
        Prolonge_(55.3, 95, 58, 27);
        EXPECT_NEAR(Bouts(1)[0].x, c.attendu.x, 1e-9);
        EXPECT_NEAR(Bouts(1)[0].y, c.attendu.y, 1e-9);
        EXPECT_EQ(Bouts(1)[1], (Point{55.3 + c.dx, 100}));
    }
}

// An oval of no width is met by no line: the line's end used to become
// (50, -nan), which went into the drawing file.
TEST_F(Prolonge, AFlatOvalGivesNoCrossing)
{
    doc->Add_Oval(50, 0, 50, 100, 1, 7, 0, false);
    doc->Add_Line(50, -50, 50, -20, 1, 7, false, false);
    Prolonge_(50, -40, 50, 0, 2, 1);
    EXPECT_THAT(Bouts(2), ElementsAre(Point{50, -50}, Point{50, -20}));
}

TEST_F(Prolonge, NothingHappensWithoutACrossing)
{
    doc->Add_Line(0, 0, 10, 0, 1, 7, false, false);
    doc->Add_Rect(20, 5, 40, 10, 1, 7, 0, false);
    doc->Add_Oval(20, 5, 40, 10, 1, 7, 0, false);
    doc->Add_Arc(30, 20, 10, 0, 90, 1, 7, 0, false);
    doc->Add_Spline(20, -10, 30, 10, 1, 7, 0, false);
    doc->Add_Rect(50, -10, 60, 10, 1, 7, 0, false);
    for (std::int64_t ref = 2; ref <= 5; ++ref)
        Prolonge_(5, 0, 25, 5, 1, ref);
    EXPECT_THAT(Bouts(1), ElementsAre(Point{0, 0}, Point{10, 0}));
    // A rectangle as the line: nothing moves.
    Prolonge_(55, 0, 5, 0, 6, 1);
    EXPECT_THAT(Bouts(6), ElementsAre(Point{50, -10}, Point{60, 10}));
    EXPECT_THAT(Bouts(1), ElementsAre(Point{0, 0}, Point{10, 0}));
}

TEST_F(Prolonge, APolygonGivesTheEdgeWithinReachOfThePick)
{
    const struct {
        const char* nom;
        Point pickRef;
        std::vector<Point> ligne;
    } cas[] = {
        {"vertical edge", {20, 5}, {{20, 20}, {40, 40}}},
        // Half a pixel below a horizontal edge: it used to be out of reach.
        {"beside a horizontal edge", {10, 10.5}, {{10, 10}, {40, 40}}},
        {"on a vertex: the first edge through it", {20, 10}, {{20, 20}, {40, 40}}},
        {"on the missing closing edge of an open polygon", {0, 0}, {{30, 30}, {40, 40}}},
        {"far from every edge", {10, 0}, {{30, 30}, {40, 40}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        doc = NewDocument();
        doc->Add_Line(30, 30, 40, 40, 1, 7, false, false);
        doc->Add_Polygon(0, -10, 1, 7, 0, false);
        doc->Add_PointToPolygon(20, -10);
        doc->Add_PointToPolygon(20, 10);
        doc->Add_PointToPolygon(0, 10);
        Prolonge_(35, 35, c.pickRef.x, c.pickRef.y);
        EXPECT_EQ(Bouts(1), c.ligne);
    }
}

TEST_F(Prolonge, AnIndexOutsideTheListGoesToTheCrashReport)
{
    doc->Add_Line(0, 0, 10, 0, 1, 7, false, false);
    doc->ProlongAndCutLines(0, 0, 0, 0, 1, 7);
    EXPECT_THAT(crashes.Where(), ElementsAre("WDessin:ProlongAndCutLines"));
    EXPECT_THAT(Bouts(1), ElementsAre(Point{0, 0}, Point{10, 0}));
}

} // namespace
