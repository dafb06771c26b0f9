// Offsets: parallel copies of lines, arcs, boxes, polygons and splines, one
// object at a time and over the selection.
#include "drawing/editing/EditingFixture.h"
#include "drawing/editing/Limites_Decalage.h"

#include "drawing/base/TFleche.h"
#include "drawing/base/TPointille.h"
#include "drawing/geometry/Courbe_Spline.h"
#include "drawing/geometry/Decalage_Polygone.h"
#include "drawing/objects/Objet_Arc.h"
#include "drawing/objects/Objet_Line.h"
#include "drawing/objects/Objet_Oval.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_RRect.h"
#include "drawing/objects/Objet_Rect.h"
#include "drawing/objects/Objet_Spline.h"
#include "platform/TestHooks.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>
#include <functional>
#include <string>
#include <vector>

// Points in failure messages, to the last digit.
inline void PrintTo(const Point& p, std::ostream* os)
{
    *os << std::setprecision(17) << "(" << p.x << ", " << p.y << ")";
}

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Points = std::vector<Point>;

// Copies of a two-point object: its points p0 and p1, the counts and
// steps, and the points of the copies in the order they are appended.
struct Cas {
    const char* nom;
    Point p0, p1;
    // n1 copies are made at multiples of d1 on the first side, then n2 at multiples of d2 on the
    // other. Copy k of a side lies k steps out, so two copies at 10 give offsets 10 and 20, and a
    // count of 0 or less gives none on that side.
    std::int64_t n1;
    double d1;
    std::int64_t n2;
    double d2;
    // The expected point lists, with the first side's copies first, each side from the nearest
    // copy outward.
    std::vector<Points> copies;
};

// Fixture for the offset operations: it reads the points of appended copies and checks that an
// operation left the selection alone.
class Parallele : public EditingFixture {
protected:
    // The points of objects first to Dim_Liste, one list each.
    std::vector<Points> PointsDes(std::int64_t first)
    {
        // Copies are appended, so reading from just past the sources gives them in the order they
        // were made.
        std::vector<Points> all;
        for (std::int64_t i = first; i <= doc->Dim_Liste; ++i)
            all.push_back(Obj(i).LPoints);
        return all;
    }

    void Polygone(const Points& sommets)
    {
        doc->Add_Polygon(sommets[0].x, sommets[0].y, 1, 7, 0, false);
        for (std::size_t i = 1; i < sommets.size(); ++i)
            doc->Add_PointToPolygon(sommets[i].x, sommets[i].y);
    }

    // No copy is selected and the selection is as it was.
    void SelectionIntacte(const std::vector<std::int64_t>& selection, std::int64_t copies)
    {
        EXPECT_EQ(Selection(), selection);
        // The last `copies` objects are the ones just appended.
        for (std::int64_t i = doc->Dim_Liste - copies + 1; i <= doc->Dim_Liste; ++i)
            EXPECT_FALSE(Obj(i).Selected) << i;
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
    }
};

TEST_F(Parallele, LineCopiesLieOnTheLeftThenOnTheRightOfTheWayTheLineRuns)
{
    // First-side copies move by d × (dy, -dx) / length, and second-side copies the opposite way.
    // Left to right, (1,0), gives y = -10 and -20, then +5. Downwards, (0,1), gives x = 60;
    // upwards, (0,-1), gives x = 40. A negative distance flips the side, a zero-length line keeps
    // its copies on the point, and a negative count gives nothing.
    const std::vector<Cas> cas = {
        {"left to right", {0, 0}, {100, 0}, 2, 10, 1, 5,
         {{{0, -10}, {100, -10}}, {{0, -20}, {100, -20}}, {{0, 5}, {100, 5}}}},
        // y stays exact: cos(pi/2) is not 0, but a vertical line keeps its y.
        {"downwards", {50, 0}, {50, 80}, 1, 10, 1, 10, {{{60, 0}, {60, 80}}, {{40, 0}, {40, 80}}}},
        {"upwards", {50, 80}, {50, 0}, 1, 10, 1, 10, {{{40, 80}, {40, 0}}, {{60, 80}, {60, 0}}}},
        // sin(pi) is not 0 in double precision: x moves in its last digits.
        {"right to left", {100, 0}, {0, 0}, 1, 10, 0, 0, {{{100, 10}, {10 * 1.2246467991473532e-16, 10}}}},
        {"negative distance", {0, 0}, {100, 0}, 1, -10, 0, 0, {{{0, 10}, {100, 10}}}},
        {"zero length", {7, 7}, {7, 7}, 1, 10, 1, 3, {{{7, 7}, {7, 7}}, {{7, 7}, {7, 7}}}},
        {"distance 0", {1, 2}, {30, 4}, 2, 0, 0, 0, {{{1, 2}, {30, 4}}, {{1, 2}, {30, 4}}}},
        {"no copies", {0, 0}, {100, 0}, 0, 10, -2, 5, {}},
    };
    for (const Cas& c : cas) {
        doc = NewDocument();
        doc->Add_Line(c.p0.x, c.p0.y, c.p1.x, c.p1.y, 1, 7, false, false);
        doc->Selectionne_Objet(1, false);
        // Offsets object 1 by both sides' counts and steps; the source's points are checked
        // unchanged afterwards.
        doc->DoParalleleLine(nullptr, 1, c.n1, c.d1, c.n2, c.d2);
        EXPECT_EQ(PointsDes(2), c.copies) << c.nom;
        EXPECT_EQ(Obj(1).LPoints, (Points{c.p0, c.p1})) << c.nom;
        SelectionIntacte({1}, static_cast<std::int64_t>(c.copies.size()));
    }
    // crashes.Where() lists the places that reported a fault; none may have reported.
    EXPECT_THAT(crashes.Where(), IsEmpty());
}

// A 3-4-5 line has unit direction (0.8, 0.6), so a step of 5 moves each end by 5 × (0.6, -0.8) =
// (3, -4). That gives (3,-4)-(7,-1), and the copy's box is brought up to date with it.
TEST_F(Parallele, ASlantedLineMovesPerpendicularToItself)
{
    doc->Add_Line(0, 0, 4, 3, 1, 7, false, false);
    doc->DoParalleleLine(nullptr, 1, 1, 5, 0, 0);
    const Points& p = Obj(2).LPoints;
    EXPECT_NEAR(p[0].x, 3, 1e-12);
    EXPECT_NEAR(p[0].y, -4, 1e-12);
    EXPECT_NEAR(p[1].x, 7, 1e-12);
    EXPECT_NEAR(p[1].y, -1, 1e-12);
    EXPECT_EQ(Obj(2).Min_x, p[0].x);
    EXPECT_EQ(Obj(2).Max_y, p[1].y);
}

// A line of width 2 and colour 5, with arrows at both ends and dashes whose first length is 6: the
// copy carries all of these. A filled arc's copy stays filled.
TEST_F(Parallele, ACopyKeepsTheStyleOfItsSource)
{
    doc->Add_Line(0, 0, 100, 0, 2, 5, true, true);
    doc->Pointille_Object(6, 3, 1, 3);
    doc->DoParalleleLine(nullptr, 1, 1, 10, 0, 0);
    const auto& copie = dynamic_cast<const Objet_Line&>(Obj(2));
    EXPECT_EQ(copie.Ep_Trait, 2);
    EXPECT_EQ(copie.CLine, 5);
    ASSERT_TRUE(copie.IsPointille && copie.SPointille && copie.Fleche);
    EXPECT_EQ(copie.SPointille->dl1, 6);
    EXPECT_TRUE(copie.Fleche->A_gauche && copie.Fleche->A_droite);

    doc->Add_Arc(50, 50, 10, 0, 90, 1, 7, 3, true);
    doc->DoParalleleArc(nullptr, 3, 1, 4, 0, 0);
    EXPECT_TRUE(dynamic_cast<const Objet_Arc&>(Obj(4)).Rempli);
}

// Arc copies keep the centre in point 0 and the angles unchanged, and change only the radius held
// in point 1's x. The first side subtracts k × d1 and the second adds k × d2; a result below 0 is
// dropped, while 0 itself stays.
TEST_F(Parallele, ArcCopiesAreConcentricAndThoseOfNegativeRadiusAreDropped)
{
    struct Cas {
        const char* nom;
        double rayon;
        std::int64_t n1;
        double d1;
        std::int64_t n2;
        double d2;
        std::vector<double> rayons;
    };
    // From radius 10, three inward copies at 4 give 6, 2 and -2, the last dropped; two outward at
    // 5 give 15 and 20. A negative step reverses the side, so three outward at -4 give 6, 2 and
    // -2. The expected 0.3 - 2 × 0.1 shows the radius is r - k × d, not repeated subtraction.
    const std::vector<Cas> cas = {
        {"both sides, -2 dropped", 10, 3, 4, 2, 5, {6, 2, 15, 20}},
        {"radius 0 stays", 10, 5, 2, 0, 0, {8, 6, 4, 2, 0}},
        {"negative outward step", 10, 0, 0, 3, -4, {6, 2}},
        // 3 * 0.1 is 0.30000000000000004: the third radius is below 0.
        {"rounding below 0", 0.3, 3, 0.1, 0, 0, {0.3 - 0.1, 0.3 - 2 * 0.1}},
        {"negative inward step", 10, 2, -3, 0, 0, {13, 16}},
        {"no copies", 10, 0, 4, -1, 5, {}},
    };
    for (const Cas& c : cas) {
        doc = NewDocument();
        doc->Add_Arc(50, 50, c.rayon, 0, 90, 1, 7, 0, false);
        doc->Selectionne_Objet(1, false);
        doc->DoParalleleArc(nullptr, 1, c.n1, c.d1, c.n2, c.d2);
        std::vector<double> rayons;
        for (std::int64_t i = 2; i <= doc->Dim_Liste; ++i) {
            const Points& p = Obj(i).LPoints;
            rayons.push_back(p[1].x);
            EXPECT_EQ(p[0], (Point{50, 50})) << c.nom;
            EXPECT_EQ(p[1].y, 0) << c.nom;
            EXPECT_EQ(p[2].x, 90) << c.nom;
        }
        EXPECT_EQ(rayons, c.rayons) << c.nom;
        EXPECT_EQ(Obj(1).LPoints[1].x, c.rayon);
        SelectionIntacte({1}, static_cast<std::int64_t>(rayons.size()));
    }
}

// The corners of the copies of a box of each kind, read after the copy has
// put its corners in order, upper left first.
TEST_F(Parallele, BoxCopiesShrinkThenGrowAboutTheCentreWithTheirCornersInOrder)
{
    // The source's corners are put in order, each side moves k × d inward (outward on the second
    // side), and the corners are ordered again. So 15 off each side of a 20-wide box gives x from
    // 15 to 5, reordered to 5..15, and 30 gives -10..30. A zero-width box shrunk by 4 therefore
    // looks like one grown by 4.
    const std::vector<Cas> cas = {
        {"both sides", {0, 0}, {100, 50}, 2, 10, 1, 5,
         {{{10, 10}, {90, 40}}, {{20, 20}, {80, 30}}, {{-5, -5}, {105, 55}}}},
        {"corners stored the other way", {100, 50}, {0, 0}, 1, 10, 0, 0, {{{10, 10}, {90, 40}}}},
        {"corners crossed on y", {0, 50}, {100, 0}, 1, 10, 0, 0, {{{10, 10}, {90, 40}}}},
        // Past the middle the corners cross; the copies stay.
        {"shrunk past the middle", {0, 0}, {20, 100}, 2, 15, 0, 0, {{{5, 15}, {15, 85}}, {{-10, 30}, {30, 70}}}},
        {"zero width", {50, 0}, {50, 100}, 1, 4, 1, 6, {{{46, 4}, {54, 96}}, {{44, -6}, {56, 106}}}},
        {"negative steps", {0, 0}, {100, 50}, 1, -5, 1, -5, {{{-5, -5}, {105, 55}}, {{5, 5}, {95, 45}}}},
        {"no copies", {0, 0}, {100, 50}, 0, 10, -1, 5, {}},
    };
    using Operation = void (WDessin::*)(platform::Graphics*, std::int64_t, std::int64_t, double, std::int64_t, double);
    // One entry per box kind: how to add a source of that kind, and which WDessin member offsets
    // it, called through the member pointer below.
    struct Genre {
        const char* nom;
        std::function<void(WDessin&)> ajoute;
        Operation decale;
    };
    const std::vector<Genre> genres = {
        {"rectangle", [](WDessin& d) { d.Add_Rect(0, 0, 1, 1, 1, 7, 0, false); }, &WDessin::DoParalleleRect},
        {"rounded rectangle", [](WDessin& d) { d.Add_RRect(0, 0, 1, 1, 12, 8, 1, 7, 0, false); },
         &WDessin::DoParalleleRRect},
        {"oval", [](WDessin& d) { d.Add_Oval(0, 0, 1, 1, 1, 7, 0, false); }, &WDessin::DoParalleleOval},
    };
    for (const Genre& g : genres) {
        for (const Cas& c : cas) {
            doc = NewDocument();
            g.ajoute(*doc);
            // The corners as a source may hold them, not put in order, with
            // a box that holds them.
            Obj(1).LPoints = {c.p0, c.p1};
            Obj(1).Min_x = std::min(c.p0.x, c.p1.x);
            Obj(1).Max_x = std::max(c.p0.x, c.p1.x);
            Obj(1).Min_y = std::min(c.p0.y, c.p1.y);
            Obj(1).Max_y = std::max(c.p0.y, c.p1.y);
            doc->Selectionne_Objet(1, false);
            (doc.get()->*g.decale)(nullptr, 1, c.n1, c.d1, c.n2, c.d2);
            EXPECT_EQ(PointsDes(2), c.copies) << g.nom << ", " << c.nom;
            EXPECT_EQ(Obj(1).LPoints, (Points{c.p0, c.p1})) << g.nom << ", " << c.nom;
            SelectionIntacte({1}, static_cast<std::int64_t>(c.copies.size()));
        }
    }
    EXPECT_THAT(crashes.Where(), IsEmpty());
}

// Corner diameters 12 and 8 pass unchanged to each copy. At 15, 30 and 45 inward, the 40-high
// box's y sides go to 15..25, then cross and are reordered as 10..30 and -5..45. Each copy's box
// follows its reordered corners.
TEST_F(Parallele, ARoundedRectangleKeepsItsCornerDiametersAndCrossesOver)
{
    doc->Add_RRect(0, 0, 100, 40, 12, 8, 1, 7, 0, false);
    doc->DoParalleleRRect(nullptr, 1, 3, 15, 0, 0);
    EXPECT_THAT(PointsDes(2), ElementsAre(Points{{15, 15}, {85, 25}}, Points{{30, 10}, {70, 30}},
                                          Points{{45, -5}, {55, 45}}));
    for (std::int64_t i = 2; i <= 4; ++i) {
        const auto& copie = dynamic_cast<const Objet_RRect&>(Obj(i));
        EXPECT_EQ(copie.Diam1, 12);
        EXPECT_EQ(copie.Diam2, 8);
        EXPECT_EQ(copie.Min_y, copie.LPoints[0].y);
    }
}

// A closed square with its first vertex repeated. The inner copies at 1 and 2 meet at mitred
// corners, each vertex moved d along both axes, then one copy lies outside at 1. With true as the
// last argument the copies' boxes are brought up to date, so copy 3 spans -1 to 11.
TEST_F(Parallele, PolygonCopiesAreMitredInsideThenOutsideAndBoxed)
{
    Polygone({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    doc->Selectionne_Objet(1, false);
    doc->DoParallelePolygon(nullptr, 1, 2, 1, 1, 1, true);
    EXPECT_EQ(PointsDes(2), (std::vector<Points>{{{1, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 1}},
                                                 {{2, 2}, {8, 2}, {8, 8}, {2, 8}, {2, 2}},
                                                 {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}, {-1, -1}}}));
    EXPECT_EQ(Obj(4).Min_x, -1);
    EXPECT_EQ(Obj(4).Max_y, 11);
    SelectionIntacte({1}, 3);
}

// On an open outline the end vertices move only across their own edge, so (0,0) goes to (0,1) and
// (10,10) to (9,10), while the inner corner is mitred to (9,1).
TEST_F(Parallele, AnOpenPolylineHasItsEndsMovedAlongTheirEdges)
{
    Polygone({{0, 0}, {10, 0}, {10, 10}});
    doc->DoParallelePolygon(nullptr, 1, 2, 1, 1, 1, true);
    EXPECT_EQ(PointsDes(2), (std::vector<Points>{{{0, 1}, {9, 1}, {9, 10}},
                                                 {{0, 2}, {8, 2}, {8, 10}},
                                                 {{0, -1}, {11, -1}, {11, 10}}}));
}

TEST_F(Parallele, WithoutTheTrialOrTheBoxUpdateTheCopiesFollowTheNormals)
{
    // With the document's offset flag the side is the normals' side: the
    // outside of a square running clockwise on the page.
    Polygone({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    doc->Fl_DoObjPara = true;
    doc->DoParallelePolygon(nullptr, 1, 1, 1, 0, 0, false);
    EXPECT_EQ(Obj(2).LPoints, (Points{{-1, -1}, {11, -1}, {11, 11}, {-1, 11}, {-1, -1}}));
    // Without the update the copy keeps the box of its source.
    EXPECT_EQ(Obj(2).Min_x, 0);
    EXPECT_EQ(Obj(2).Max_x, 10);
}

// A one-vertex polygon, one emptied of every vertex, and a one-point spline reached through
// DoParallele all give no copy, and nothing is reported.
TEST_F(Parallele, AnOutlineWithoutAnEdgeIsSkippedBeforeAnyCopy)
{
    // One vertex would read vertices -1 and 1 once a copy is in the list.
    Polygone({{5, 5}});
    doc->Add_Polygon(0, 0, 1, 7, 0, false);
    // Cleared after being added, so this polygon has no vertex at all.
    Obj(2).LPoints.clear();
    for (std::int64_t i : {1, 2})
        doc->DoParallelePolygon(nullptr, i, 1, 1, 1, 1, true);
    EXPECT_EQ(doc->Dim_Liste, 2);

    // A spline of one control point has no curve.
    doc->Add_Spline(0, 0, 10, 10, 1, 7, 0, false);
    Obj(3).LPoints = {{4, 4}};
    Obj(3).Min_Max();
    doc->Selectionne_Objet(1, false);
    doc->Selectionne_Objet(3, false);
    doc->DoParallele(nullptr, 1, 1, 1, 1);
    EXPECT_EQ(doc->Dim_Liste, 3);
    EXPECT_THAT(crashes.Where(), IsEmpty());
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

// A rectangle handed to DoParallelePolygon, and a selection entry 7 in a one-object list, are each
// reported once under the operation that met them, and nothing is appended.
TEST_F(Parallele, AnObjectOfTheWrongKindOrAPositionOutsideTheListIsReported)
{
    doc->Add_Rect(0, 0, 9, 9, 1, 7, 0, false);
    doc->DoParallelePolygon(nullptr, 1, 2, 1, 0, 0, true);
    // Slot 0 is the placeholder; entry 7 is the one selected object.
    doc->Liste_Selected = {0, 7};
    doc->NbSelected = 1;
    doc->DoParallele(nullptr, 1, 1, 1, 1);
    EXPECT_THAT(crashes.Where(), ElementsAre("WDessin:DoParallelePolygon", "WDessin:DoParallele"));
    EXPECT_EQ(doc->Dim_Liste, 1);
}

TEST_F(Parallele, ACopyThatFailsStopsTheOperationBeforeItReshapesAnotherObject)
{
    // The copy operation reports the bad index and appends nothing: the last
    // object of the list is not the copy and must stay as it is.
    Lines(2);
    const Points avant = Obj(2).LPoints;
    // Index 9 does not exist, so the failing clone stops the line offset before any of its three
    // copies.
    doc->DoParalleleLine(nullptr, 9, 2, 10, 1, 10);
    EXPECT_THAT(crashes.Where(), ElementsAre("WDessin:Clone_Objet"));
    EXPECT_EQ(doc->Dim_Liste, 2);
    EXPECT_EQ(Obj(2).LPoints, avant);
}

// Selected as arc, text, line. The arc's copies come first, at radii 10 - 4 = 6 and 10 + 5 = 15,
// then the line's at y = -4 and +5. The text is passed over, and the selection keeps its order.
TEST_F(Parallele, TheSelectionIsWalkedInItsOwnOrderEachKindToItsOffset)
{
    doc->Add_Line(0, 0, 100, 0, 1, 7, false, false);
    doc->Add_Arc(50, 50, 10, 0, 90, 1, 7, 0, false);
    doc->Add_String("texte", 0, 0, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    Listed({2, 3, 1});
    doc->DoParallele(nullptr, 1, 4, 1, 5);
    ASSERT_EQ(doc->Dim_Liste, 7);
    EXPECT_EQ(Obj(4).LPoints[1].x, 6);
    EXPECT_EQ(Obj(5).LPoints[1].x, 15);
    EXPECT_EQ(Obj(6).LPoints, (Points{{0, -4}, {100, -4}}));
    EXPECT_EQ(Obj(7).LPoints, (Points{{0, 5}, {100, 5}}));
    SelectionIntacte({2, 3, 1}, 4);

    // Nothing selected, or only what has no offset: nothing.
    Listed({3});
    doc->DoParallele(nullptr, 1, 4, 1, 5);
    doc->Deselect_All();
    doc->DoParallele(nullptr, 1, 4, 1, 5);
    EXPECT_EQ(doc->Dim_Liste, 7);
    EXPECT_THAT(crashes.Where(), IsEmpty());
}

// One copy 1 inward of each kind: (0,0)-(100,50) gives (1,1)-(99,49), the oval gives
// (1,1)-(99,39), and the square gives (1,1) to (9,9). Each copy keeps its source's class.
TEST_F(Parallele, EveryKindOfTheSelectionGetsItsCopies)
{
    doc->Add_Rect(0, 0, 100, 50, 1, 7, 0, false);
    doc->Add_RRect(0, 0, 100, 40, 12, 8, 1, 7, 0, false);
    doc->Add_Oval(0, 0, 100, 40, 1, 7, 0, false);
    Polygone({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    Listed({1, 2, 3, 4});
    doc->DoParallele(nullptr, 1, 1, 0, 0);
    ASSERT_EQ(doc->Dim_Liste, 8);
    EXPECT_NE(dynamic_cast<Objet_Rect*>(&Obj(5)), nullptr);
    EXPECT_NE(dynamic_cast<Objet_RRect*>(&Obj(6)), nullptr);
    EXPECT_NE(dynamic_cast<Objet_Oval*>(&Obj(7)), nullptr);
    EXPECT_EQ(Obj(5).LPoints, (Points{{1, 1}, {99, 49}}));
    EXPECT_EQ(Obj(7).LPoints, (Points{{1, 1}, {99, 39}}));
    EXPECT_EQ(Obj(8).LPoints, (Points{{1, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 1}}));
    SelectionIntacte({1, 2, 3, 4}, 4);
}

// The spline at 3, grouped as 4, sits between lines. Its copies are polygons along its curve, one
// 2 out on the first side and one 3 out on the other, appended at 6 and 7.
TEST_F(Parallele, ASplineIsOffsetAsAPolygonAlongItsCurveThatThenGoes)
{
    Lines(2);
    doc->Add_Spline(0, 0, 10, 10, 2, 5, 0, false);
    auto& spline = dynamic_cast<Objet_Spline&>(Obj(3));
    spline.LPoints = {{0, 0}, {40, 30}, {80, 0}, {120, 30}};
    spline.Min_Max();
    Group(4, {3});
    Lines(2);
    Listed({3});
    doc->DoParallele(nullptr, 1, 2, 1, 3);
    ASSERT_EQ(doc->Dim_Liste, 7);
    // Liste_Objet holds slot 0 plus 7 objects, so the temporary polygon built from the curve is
    // gone.
    ASSERT_EQ(doc->Liste_Objet.size(), 8u);

    spline.CalculSpline(1.0);
    const Points courbe = spline.LocalPoints;
    ASSERT_GT(courbe.size(), 4u);
    Points premier, second;
    // The expected copies are rebuilt from the same curve. Sens_Decalage gives the sign that picks
    // the first side from the curve and the spline's box, and each side's vertices are placed at
    // its distance times that sign.
    const double sens = Geometrie::Sens_Decalage(courbe, {spline.Min_x, spline.Min_y, spline.Max_x, spline.Max_y});
    Geometrie::Place_Sommets_Decales(courbe, sens * 2, premier);
    Geometrie::Place_Sommets_Decales(courbe, -(sens * 3), second);
    for (auto [i, attendu] : {std::pair{6, &premier}, std::pair{7, &second}}) {
        const auto* copie = dynamic_cast<const Objet_Polygon*>(&Obj(i));
        ASSERT_NE(copie, nullptr) << i;
        EXPECT_EQ(copie->LPoints, *attendu) << i;
        EXPECT_EQ(copie->Ep_Trait, 2);
        EXPECT_EQ(copie->CLine, 5);
        // The copies take the spline's width 2, colour 5 and group 4.
        EXPECT_TRUE(copie->IsGrouped);
        EXPECT_EQ(copie->Num_Group[0], 4);
    }
    // The spline itself is still the object at 3.
    EXPECT_EQ(&Obj(3), &spline);
    SelectionIntacte({3}, 2);

    // No copies: the temporary polygon comes and goes.
    doc->DoParallele(nullptr, 0, 1, 0, 1);
    EXPECT_EQ(doc->Dim_Liste, 7);
    EXPECT_EQ(doc->Liste_Objet.size(), 8u);
    EXPECT_THAT(crashes.Where(), IsEmpty());
}

TEST_F(Parallele, CountsPastWhatADeviceShowsOrMemoryHoldsAreRefusedBeforeAnyCopy)
{
    // The three refusal messages, compared exactly: copies per object, total objects, and total
    // vertices.
    const std::string parObjet = "D\u00e9calage impossible : un objet aurait plus de cent mille copies.";
    const std::string objets = "D\u00e9calage impossible : ces copies donneraient plus d'un million d'objets.";
    const std::string sommets = "D\u00e9calage impossible : ces copies donneraient plus de dix millions de sommets.";
    const std::int64_t plus = std::numeric_limits<std::int64_t>::max();
    // Object 1 a line, 2 to 11 ten more, 12 a polygon of 101 vertices, 13 a
    // spline of 11 control points and a curve of more than 100.
    Lines(11);
    Points cercle;
    for (int i = 0; i <= 100; ++i)
        cercle.push_back({500 + 100 * std::cos(i * M_PI / 50), 500 + 100 * std::sin(i * M_PI / 50)});
    Polygone(cercle);
    doc->Add_Spline(0, 0, 10, 10, 1, 7, 0, false);
    for (int i = 0; i < 11; ++i)
        Obj(13).LPoints.push_back({100.0 * i, i % 2 == 0 ? 0.0 : 300.0});
    Obj(13).Min_Max();
    const auto courbe = static_cast<std::int64_t>(Geometrie::Courbe_Spline(Obj(13).LPoints).size());
    ASSERT_GT(courbe, 100);
    // The smallest copy count whose vertices, one curve's worth per copy, pass ten million. A
    // curve of 120 points, for example, gives 83334 copies, and 83334 × 120 is over 10^7 while
    // 83333 × 120 is not.
    const std::int64_t parCourbe = 10000000 / courbe + 1;
    const struct {
        const char* nom;
        std::vector<std::int64_t> selection;
        std::function<void()> decale;
        std::string message;
    } cases[] = {
        // A million objects, 314 MB; 1e8 would need some 30 GB.
        {"a million copies of a line", {1}, [&] { doc->DoParallele(nullptr, 1000000, 1, 0, 0); }, parObjet},
        {"a hundred million", {1}, [&] { doc->DoParallele(nullptr, 50000000, 1, 50000000, 1); }, parObjet},
        {"the largest counts", {1}, [&] { doc->DoParallele(nullptr, plus, 1, plus, 1); }, parObjet},
        {"by the line's own offset", {1}, [&] { doc->DoParalleleLine(nullptr, 1, 1000000, 1, 0, 0); }, parObjet},
        {"eleven lines of 100 000 copies", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         [&] { doc->DoParallele(nullptr, 50000, 1, 50000, 1); }, objets},
        {"100 000 copies of 101 vertices", {12}, [&] { doc->DoParallele(nullptr, 100000, 1, 0, 0); }, sommets},
        {"by the polygon's own offset", {12},
         [&] { doc->DoParallelePolygon(nullptr, 12, 100000, 1, 0, 0, true); }, sommets},
        // Its 11 control points would pass: its copies follow its curve.
        {"copies of a spline", {13}, [&] { doc->DoParallele(nullptr, parCourbe, 1, 0, 0); }, sommets},
    };
    // Every object's points are taken before any attempt, to show that each refusal leaves them as
    // they were.
    const std::vector<Points> avant = PointsDes(1);
    // Eleven lines of 50 000 + 50 000 copies each stay within the per-object bound but make 1 100
    // 000 objects. 100 000 copies of 101 vertices make 10 100 000 vertices.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nom);
        // Messages are counted afresh for each case, and the selection is built by hand exactly as
        // the case lists it.
        platform::TestHooks::Reset();
        doc->Deselect_All();
        Listed(std::initializer_list<std::int64_t>{});
        for (const std::int64_t i : c.selection) {
            doc->Liste_Selected.push_back(i);
            Obj(i).Selected = true;
        }
        doc->NbSelected = static_cast<std::int64_t>(c.selection.size());
        // Each case must show its one message and change nothing: not the count, the points, the
        // selection or the flags.
        c.decale();
        EXPECT_EQ(platform::TestHooks::MessageBoxes(), (std::vector<std::string>{c.message}));
        EXPECT_EQ(doc->Dim_Liste, 13);
        EXPECT_TRUE(PointsDes(1) == avant);
        EXPECT_EQ(Selection(), c.selection);
        for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i)
            EXPECT_EQ(Obj(i).Selected, std::count(c.selection.begin(), c.selection.end(), i) == 1) << i;
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
    }
    EXPECT_THAT(crashes.Where(), IsEmpty());
}

// The bounds are inclusive. Exactly 100 000 copies of one object, a million objects and ten
// million vertices pass with no message. One more on any of them is refused with one message each,
// three in all.
TEST_F(Parallele, TheBoundsAcceptUpToAHundredThousandCopiesAMillionObjectsAndTenMillionVertices)
{
    EXPECT_FALSE(Limites_Decalage::Copies_Trop_Nombreuses(100000, 1000000, 10000000));
    EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
    EXPECT_TRUE(Limites_Decalage::Copies_Trop_Nombreuses(100001, 100001, 200002));
    EXPECT_TRUE(Limites_Decalage::Copies_Trop_Nombreuses(100000, 1000001, 2000002));
    EXPECT_TRUE(Limites_Decalage::Copies_Trop_Nombreuses(1000, 1000, 10000001));
    EXPECT_EQ(platform::TestHooks::MessageBoxes().size(), 3u);

    // Counts on what gets no copy refuse nothing; a thousand copies pass.
    Lines(1);
    doc->Add_String("texte", 0, 0, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    Listed({2});
    // A text selected with a million copies gets none, so nothing is refused. 600 + 400 copies of
    // the line pass, giving 1 + 1 + 1000 = 1002 objects.
    doc->DoParallele(nullptr, 1000000, 1, 0, 0);
    Listed({1});
    doc->DoParallele(nullptr, 600, 1, 400, 1);
    EXPECT_EQ(platform::TestHooks::MessageBoxes().size(), 3u);
    EXPECT_EQ(doc->Dim_Liste, 1002);
    EXPECT_THAT(crashes.Where(), IsEmpty());
}

} // namespace
