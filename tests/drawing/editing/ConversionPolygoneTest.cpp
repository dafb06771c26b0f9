// Rectangles, rounded rectangles and ovals replaced in place by polygons.
#include "drawing/editing/EditingFixture.h"

#include "drawing/base/TPointille.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/document/Objet_In_Region.h"
#include "drawing/geometry/Courbe_Spline.h"
#include "drawing/objects/Objet_Arc.h"
#include "drawing/objects/Objet_Line.h"
#include "drawing/objects/Objet_Oval.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_RRect.h"
#include "drawing/objects/Objet_Rect.h"
#include "drawing/objects/Objet_Spline.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The shapes are created at index 1 (or 3) and converted in place. The tests then read the
// polygon's vertices through Sommets.
class ConversionPolygone : public EditingFixture {
protected:
    // The object at index 1 given the corners p0, p1 as stored (the
    // creators put them in order).
    void Coins(const Point& p0, const Point& p1) { Obj(1).LPoints = {p0, p1}; }

    const std::vector<Point>& Sommets(std::int64_t index)
    {
        // The cast is to a reference, so an object that was not turned into a polygon throws
        // std::bad_cast and fails the test.
        return dynamic_cast<Objet_Polygon&>(Obj(index)).LPoints;
    }
};

void ExpectNear(const Point& got, const Point& want, const std::string& where)
{
    EXPECT_NEAR(got.x, want.x, 1e-4) << where;
    EXPECT_NEAR(got.y, want.y, 1e-4) << where;
}

TEST_F(ConversionPolygone, ARectangleIsTracedFromItsFirstCornerAsStored)
{
    struct Case {
        Point p0, p1;
        std::vector<Point> sommets;
    };
    // The rectangle is traced as p0, (p1.x, p0.y), p1, (p0.x, p1.y) and back to p0, giving five
    // points. With p0 (30, 5) and p1 (10, 20), that is (30, 5), (10, 5), (10, 20), (30, 20), (30,
    // 5). A point box and a zero-width box repeat points instead of dropping them.
    const Case cases[] = {
        {{10, 20}, {30, 5}, {{10, 20}, {30, 20}, {30, 5}, {10, 5}, {10, 20}}},
        {{30, 5}, {10, 20}, {{30, 5}, {10, 5}, {10, 20}, {30, 20}, {30, 5}}},
        {{7, 7}, {7, 7}, {{7, 7}, {7, 7}, {7, 7}, {7, 7}, {7, 7}}},
        {{4, 0}, {4, 9}, {{4, 0}, {4, 0}, {4, 9}, {4, 9}, {4, 0}}},
    };
    for (const Case& c : cases) {
        // Each case starts from a cleared document, so its rectangle is always object 1.
        doc->Init_Dessin();
        doc->Add_Rect(0, 0, 1, 1, 1, 7, 0, false);
        Coins(c.p0, c.p1);
        doc->DoConvertRectToPolygon(1);
        EXPECT_THAT(Sommets(1), ElementsAreArray(c.sommets));
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(ConversionPolygone, ARoundedRectangleSamplesAQuarterEllipseAtEachCorner)
{
    struct Case {
        Point p0, p1;
        double diam1, diam2;
        std::vector<std::pair<int, Point>> points;
    };
    // The angle of point 2 is the top-right corner's first angle plus one step of 0.044 rad.
    const double angle2 = 4.71238898038469 + 0.044;
    // 149 points come from four corners of 37 points each plus the closing point. With diameters
    // 20 and 10 the corner half-axes are 10 and 5. The top side runs from (10, 0) to (90, 0), and
    // point 2 lies on the ellipse about (90, 5). The sides follow at 37-38, 74-75 and 111-112, and
    // point 148 comes back to (10, 0).
    const Case cases[] = {
        {{0, 0},
         {100, 50},
         20,
         10,
         {{0, {10, 0}},
          {1, {90, 0}},
          {2, {90 + 10 * std::cos(angle2), 5 + 5 * std::sin(angle2)}},
          {37, {100, 5}},
          {38, {100, 45}},
          {74, {90, 50}},
          {75, {10, 50}},
          {111, {0, 45}},
          {112, {0, 5}},
          {148, {10, 0}}}},
        // Nothing is put in order or limited.
        {{100, 0}, {0, 50}, 20, 10, {{0, {110, 0}}, {1, {-10, 0}}, {37, {0, 5}}}},
        {{0, 0}, {100, 50}, 150, 10, {{0, {75, 0}}, {1, {25, 0}}}},
        // Corners as high as the box: the vertical sides have no length.
        {{0, 0}, {100, 50}, 20, 50, {{37, {100, 25}}, {38, {100, 25}}, {111, {0, 25}}, {112, {0, 25}}}},
    };
    for (const Case& c : cases) {
        doc->Init_Dessin();
        // Add_RRect takes the two corner diameters after the box; Coins then replaces the box with
        // the case's corners.
        doc->Add_RRect(0, 0, 1, 1, c.diam1, c.diam2, 1, 7, 0, false);
        Coins(c.p0, c.p1);
        doc->DoConvertRRectToPolygon(1);
        ASSERT_EQ(Sommets(1).size(), 149u);
        for (const auto& [k, point] : c.points)
            ExpectNear(Sommets(1)[k], point, "point " + std::to_string(k) + " of " + std::to_string(c.diam1));
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(ConversionPolygone, SquareCornersStillGiveAllTheirPointsOnTheBoxCorners)
{
    // Zero diameters give zero half-axes. Every corner's 37 samples therefore fall on the box
    // corner itself, and the count stays 149.
    doc->Add_RRect(0, 0, 100, 50, 0, 0, 1, 7, 0, false);
    doc->DoConvertRRectToPolygon(1);
    const auto& sommets = Sommets(1);
    ASSERT_EQ(sommets.size(), 149u);
    for (const Point& p : sommets)
        EXPECT_TRUE((p.x == 0 || p.x == 100) && (p.y == 0 || p.y == 50)) << p.x << ", " << p.y;
}

TEST_F(ConversionPolygone, AnOvalRunsClockwiseFromItsRightmostPointInEqualSteps)
{
    // 145 points are 144 steps of 2.5 degrees. With half-axes 100 and 50 about (100, 50), point 1
    // is (100 + 100 cos 2.5°, 50 + 50 sin 2.5°) = (199.9048, 52.1810). The y values grow from the
    // rightmost point, so point 36 is (100, 100).
    doc->Add_Oval(0, 0, 200, 100, 1, 7, 0, false);
    doc->DoConvertOvalToPolygon(1);
    const auto sommets = Sommets(1);
    ASSERT_EQ(sommets.size(), 145u);
    EXPECT_EQ(sommets[0], (Point{200, 50}));
    ExpectNear(sommets[1], {199.9048, 52.1810}, "1");
    ExpectNear(sommets[36], {100, 100}, "36");
    ExpectNear(sommets[72], {0, 50}, "72");
    ExpectNear(sommets[108], {100, 0}, "108");
    // The last point is computed, not copied from the first. Its x lands exactly on 200, its y
    // lands within 1e-9 of 50, and Points_egal takes it as equal to the start.
    EXPECT_EQ(sommets[144].x, 200);
    EXPECT_NEAR(sommets[144].y, 50, 1e-9);
    EXPECT_NE(&sommets[144], &sommets[0]);
    EXPECT_TRUE(Geometrie::Points_egal(sommets[0].x, sommets[0].y, sommets[144].x, sommets[144].y));

    // Whichever corner comes first, the same polygon.
    doc->Add_Oval(0, 0, 1, 1, 1, 7, 0, false);
    // The corners are reversed, and the result must match exactly, vertex for vertex.
    Obj(2).LPoints = {{200, 100}, {0, 0}};
    doc->DoConvertOvalToPolygon(2);
    EXPECT_EQ(Sommets(2), sommets);
}

TEST_F(ConversionPolygone, AFlatOvalKeepsAllItsVerticesOnItsAxis)
{
    struct Case {
        Point p0, p1;
    };
    // A zero-width oval and a single point. Every vertex keeps the x of the corners, and the
    // quarter-turn vertex (36) reaches p1's y.
    for (const Case& c : {Case{{10, 0}, {10, 40}}, Case{{5, 5}, {5, 5}}}) {
        doc->Init_Dessin();
        doc->Add_Oval(0, 0, 1, 1, 1, 7, 0, false);
        Coins(c.p0, c.p1);
        doc->DoConvertOvalToPolygon(1);
        const auto& sommets = Sommets(1);
        ASSERT_EQ(sommets.size(), 145u);
        for (const Point& p : sommets)
            EXPECT_EQ(p.x, c.p0.x);
        ExpectNear(sommets[36], {c.p0.x, c.p1.y}, "the lowest point");
    }
}

TEST_F(ConversionPolygone, AnArcIsFollowedEveryTenthOfARadianToItsExactEnd)
{
    struct Case {
        const char* nom;
        double rayon, sweep;
        bool filled;
        std::size_t sommets;
        std::vector<std::pair<int, Point>> points; // index -1 is the last
    };
    // Vertices are placed every 0.1 rad of the sweep, then one more at the exact end. A quarter
    // turn (1.5708 rad) gives the start, 15 steps and the end, so 17 points; point 15 is (100 + 50
    // cos 1.5, 100 + 50 sin 1.5) = (103.5369, 149.8747). A filled pie adds the centre before and
    // after, giving 19. A sweep under 0.1 rad keeps only its two ends. A full turn gives 64 points
    // and two turns give 127.
    const Case cases[] = {
        {"quarter",
         50,
         90,
         false,
         17,
         {{0, {150, 100}}, {1, {149.7502, 104.9917}}, {15, {103.5369, 149.8747}}, {-1, {100, 150}}}},
        {"pie", 50, 90, true, 19, {{0, {100, 100}}, {1, {150, 100}}, {17, {100, 150}}, {-1, {100, 100}}}},
        {"backwards", 50, -90, false, 17, {{0, {150, 100}}, {1, {149.7502, 95.0083}}, {-1, {100, 50}}}},
        {"under a step", 50, 5, false, 2, {{0, {150, 100}}, {-1, {149.8097, 104.3578}}}},
        {"pie under a step", 50, 5, true, 4, {{0, {100, 100}}, {1, {150, 100}}, {-1, {100, 100}}}},
        {"no sweep", 50, 0, false, 2, {{0, {150, 100}}, {1, {150, 100}}}},
        {"pie of no sweep", 50, 0, true, 4, {{1, {150, 100}}, {2, {150, 100}}, {3, {100, 100}}}},
        {"full turn", 50, 360, false, 64, {{0, {150, 100}}, {-1, {150, 100}}}},
        {"two turns", 50, 720, false, 127, {{-1, {150, 100}}}},
        {"no radius", 0, 90, false, 17, {{0, {100, 100}}, {7, {100, 100}}, {-1, {100, 100}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nom);
        doc->Init_Dessin();
        doc->Add_Arc(100, 100, c.rayon, 0, c.sweep, 1, 7, 0, c.filled);
        doc->DoConvertArcToPolygon(1);
        const auto& sommets = Sommets(1);
        ASSERT_EQ(sommets.size(), c.sommets);
        for (const auto& [k, point] : c.points)
            ExpectNear(sommets[k < 0 ? sommets.size() - 1 : static_cast<size_t>(k)], point, std::to_string(k));
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
    }
    // The quarter ends exactly; the pie's ends are one point.
    doc->Init_Dessin();
    doc->Add_Arc(100, 100, 50, 0, 90, 1, 7, 0, true);
    doc->DoConvertArcToPolygon(1);
    EXPECT_EQ(Sommets(1).back(), Sommets(1).front());
    EXPECT_EQ(Sommets(1)[17], (Point{100, 150}));
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(ConversionPolygone, AnArcTooLongToCountItsChordsIsReportedAndLeft)
{
    // The sweep is 1e30 degrees. The conversion reports under its own context and leaves the same
    // arc object in the list.
    doc->Add_Arc(100, 100, 50, 0, 1e30, 1, 7, 0, false);
    const auto arc = doc->Liste_Objet[1];
    doc->DoConvertArcToPolygon(1);
    EXPECT_THAT(crashes.Where(), ElementsAre("WDessin:DoConvertArcToPolygon"));
    EXPECT_EQ(doc->Liste_Objet[1], arc);
}

TEST_F(ConversionPolygone, ASplineBecomesItsCurrentCurve)
{
    struct Case {
        const char* nom;
        std::vector<Point> controle;
    };
    const Case cases[] = {
        {"open", {{0, 0}, {20, 30}, {40, 10}, {60, 40}}},
        {"closed", {{0, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nom);
        doc->Init_Dessin();
        doc->Add_Spline(0, 0, 40, 10, 1, 7, 0, false);
        // Moved since its curve was last computed.
        Obj(1).LPoints = c.controle;
        doc->DoConvertSplineToPolygon(1);
        const auto& sommets = Sommets(1);
        EXPECT_EQ(sommets, Geometrie::Courbe_Spline(c.controle));
        EXPECT_EQ(sommets.front(), c.controle.front());
        EXPECT_EQ(sommets.back(), c.controle.back());
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
    }
}

// The three box conversions, each with a shape of its class to convert.
void Ajoute_Rect(WDessin& d)
{
    d.Add_Rect(10, 10, 60, 40, 2, 5, 9, true);
}
void Ajoute_RRect(WDessin& d)
{
    d.Add_RRect(10, 10, 60, 40, 8, 6, 2, 5, 9, true);
}
void Ajoute_Oval(WDessin& d)
{
    d.Add_Oval(10, 10, 60, 40, 2, 5, 9, true);
}

void Ajoute_Arc(WDessin& d)
{
    d.Add_Arc(35, 25, 15, 0, 360, 2, 5, 9, true);
}
void Ajoute_Spline(WDessin& d)
{
    d.Add_Spline(10, 10, 60, 40, 2, 5, 9, true);
}

// sommets, when not 0, is the vertex count after conversion. contexte and erreur are the report
// expected when the conversion is given a line.
struct Conversion {
    const char* nom;
    void (*ajoute)(WDessin&);
    void (WDessin::*convertit)(std::int64_t);
    std::size_t sommets; // 0: as many as the curve has points
    const char* contexte;
    // The error of the conversion given a line.
    const char* erreur;
};

// The pie is a filled full turn: the 64 arc points plus the centre before and after make 66.
const Conversion conversions[] = {
    {"rectangle", Ajoute_Rect, &WDessin::DoConvertRectToPolygon, 5, "WDessin:DoConvertRectToPolygon",
     "IllegalCastException"},
    {"rounded rectangle", Ajoute_RRect, &WDessin::DoConvertRRectToPolygon, 149, "WDessin:DoConvertRRectToPolygon",
     "IllegalCastException"},
    {"oval", Ajoute_Oval, &WDessin::DoConvertOvalToPolygon, 145, "WDessin:DoConvertOvalToPolygon",
     "IllegalCastException"},
    // A line has no third point.
    {"pie", Ajoute_Arc, &WDessin::DoConvertArcToPolygon, 66, "WDessin:DoConvertArcToPolygon", "OutOfBoundsException"},
    {"spline", Ajoute_Spline, &WDessin::DoConvertSplineToPolygon, 0, "WDessin:DoConvertSplineToPolygon",
     "IllegalCastException"},
};

TEST_F(ConversionPolygone, TheShapesPlaceStyleSelectionAndGroupPassToItsPolygon)
{
    for (const Conversion& c : conversions) {
        SCOPED_TRACE(c.nom);
        doc->Init_Dessin();
        Lines(2);
        c.ajoute(*doc);
        Lines(2);
        doc->Pointille_Object(3, 6, 2, 1, 2);
        Obj(3).Ech_Obj = 75;
        Obj(3).Num_Layer = 0;
        Group(4, {3, 5});
        Listed({5, 3, 1});
        // The object pointers are taken before conversion to show that every other index keeps the
        // same object.
        std::vector<Objet_Dessin*> avant;
        for (const auto& o : doc->Liste_Objet)
            avant.push_back(o.get());
        // The shape's dash pattern is taken so the test can check that the polygon gets an equal
        // copy of it, not the same object.
        const auto motif = doc->Liste_Objet[3]->RSPointille();

        (doc.get()->*c.convertit)(3);

        auto& p = dynamic_cast<Objet_Polygon&>(Obj(3));
        if (c.sommets > 0) {
            EXPECT_EQ(p.LPoints.size(), c.sommets);
        }
        EXPECT_EQ(doc->Dim_Liste, 5);
        for (std::int64_t i : {0, 1, 2, 4, 5})
            EXPECT_EQ(doc->Liste_Objet[i].get(), avant[i]) << i;
        // The selection order 5, 3, 1 is kept, with the polygon standing where the shape stood.
        EXPECT_THAT(Selection(), ElementsAre(5, 3, 1));
        EXPECT_TRUE(p.Selected);
        EXPECT_EQ(p.Ep_Trait, 2);
        EXPECT_EQ(p.CLine, 5);
        EXPECT_EQ(p.CFond, 9);
        EXPECT_TRUE(p.Rempli);
        EXPECT_EQ(p.Ech_Obj, 75);
        EXPECT_EQ(p.Num_Layer, 0);
        // Kept in its group, so that it moves and turns with it.
        EXPECT_TRUE(p.IsGrouped);
        EXPECT_THAT(p.Num_Group, ElementsAre(4));
        EXPECT_FALSE(p.Modif);
        ASSERT_TRUE(p.IsPointille && p.SPointille);
        EXPECT_NE(p.SPointille, motif);
        EXPECT_EQ(p.SPointille->Fichier_Texte(), motif->Fichier_Texte());
        // Changing the copy's dl1 leaves the original pattern's dl1 at 6, the value
        // Pointille_Object was given.
        p.SPointille->dl1 = 99;
        EXPECT_EQ(motif->dl1, 6);
        // The polygon's box must be recomputed from its own vertices, not carried over from the
        // shape.
        const auto [bas, haut] = std::minmax_element(p.LPoints.begin(), p.LPoints.end(),
                                                     [](const Point& a, const Point& b) { return a.x < b.x; });
        EXPECT_EQ(p.Min_x, bas->x);
        EXPECT_EQ(p.Max_x, haut->x);
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
        EXPECT_TRUE(DocumentInvariants::GroupsWhole(*doc));
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(ConversionPolygone, AnUndashedUngroupedShapeGivesAPlainPolygon)
{
    for (const Conversion& c : conversions) {
        SCOPED_TRACE(c.nom);
        doc->Init_Dessin();
        c.ajoute(*doc);
        // A pattern kept from an earlier dashed state is not carried.
        doc->Pointille_Object(1, 6, 2, 1, 2);
        // The pattern is set and then dashing is turned off. The polygon must come out undashed,
        // with no pattern at all.
        Obj(1).AISPointille(false, 0, 0, 0, 0);
        (doc.get()->*c.convertit)(1);
        auto& p = dynamic_cast<Objet_Polygon&>(Obj(1));
        EXPECT_FALSE(p.IsPointille);
        EXPECT_EQ(p.SPointille, nullptr);
        EXPECT_FALSE(p.IsGrouped);
        // An ungrouped polygon holds the single group number 0.
        EXPECT_THAT(p.Num_Group, ElementsAre(0));
        EXPECT_FALSE(p.Selected);
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
    }
}

TEST_F(ConversionPolygone, AnObjectOfAnotherClassIsReportedAndLeftInPlace)
{
    for (const Conversion& c : conversions) {
        SCOPED_TRACE(c.nom);
        crashes.Clear();
        doc->Init_Dessin();
        Lines(1);
        const auto ligne = doc->Liste_Objet[1];
        (doc.get()->*c.convertit)(1);
        (doc.get()->*c.convertit)(2);
        ASSERT_EQ(crashes.Where().size(), 2u);
        EXPECT_EQ(crashes.Where()[0], c.contexte);
        EXPECT_EQ(crashes.Reports()[0].kind, c.erreur);
        EXPECT_EQ(crashes.Reports()[1].kind, "OutOfBoundsException");
        EXPECT_EQ(doc->Liste_Objet[1], ligne);
        EXPECT_EQ(doc->Dim_Liste, 1);
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
    }
}

// The ellipse of centre (cx, cy) and half-axes a, b as an oval, for the
// containment test, which reads its box.
std::shared_ptr<Objet_Oval> Ellipse(double cx, double cy, double a, double b)
{
    // The oval is built from its two box corners, and Min_Max sets the box that the containment
    // test reads.
    auto ovale = std::make_shared<Objet_Oval>();
    ovale->LPoints = {{cx - a, cy - b}, {cx + a, cy + b}};
    ovale->Min_Max();
    return ovale;
}

// Whether pt lies between the ellipse (cx, cy, a, b) shrunk by the factor
// retrait and that ellipse itself, within rounding: where the vertices
// (retrait 1) and the chord midpoints of a sampled ellipse fall.
bool Sur_Ellipse(const Point& pt, double cx, double cy, double a, double b, double retrait)
{
    // A point passes when it is inside the ellipse grown by eps and not inside the one shrunk to
    // retrait less eps. With retrait 1 that is a band 2e-9 wide about the outline.
    constexpr double eps = 1e-9;
    return Geometrie::Point_In_Oval(pt, Ellipse(cx, cy, a + eps, b + eps).get()) &&
           !Geometrie::Point_In_Oval(pt, Ellipse(cx, cy, a * retrait - eps, b * retrait - eps).get());
}

Point Milieu(const Point& p, const Point& q)
{
    return {(p.x + q.x) / 2, (p.y + q.y) / 2};
}

TEST_F(ConversionPolygone, AnOvalsPolygonLiesOnItsOutlineWithinTheChordSagitta)
{
    // One oval 200 by 100 placed off the origin and one circle of diameter 60, each converted in
    // turn.
    doc->Add_Oval(-30, 20, 170, 120, 1, 7, 0, false);
    doc->Add_Oval(0, 0, 60, 60, 1, 7, 0, false);
    for (std::int64_t i : {1, 2}) {
        const Objet_Dessin& ovale = Obj(i);
        const double cx = (ovale.Min_x + ovale.Max_x) / 2, cy = (ovale.Min_y + ovale.Max_y) / 2;
        const double a = (ovale.Max_x - ovale.Min_x) / 2, b = (ovale.Max_y - ovale.Min_y) / 2;
        doc->DoConvertOvalToPolygon(i);
        const auto& sommets = Sommets(i);
        // A chord of 2.5 degrees of the parameter has its midpoint on the
        // ellipse shrunk by the cosine of half of it.
        const double fleche = std::cos(3.141592653589793 / 144);
        for (size_t k = 0; k < sommets.size(); ++k) {
            EXPECT_TRUE(Sur_Ellipse(sommets[k], cx, cy, a, b, 1)) << k;
            if (k > 0) {
                EXPECT_TRUE(Sur_Ellipse(Milieu(sommets[k - 1], sommets[k]), cx, cy, a, b, fleche)) << k;
            }
        }
    }
}

TEST_F(ConversionPolygone, ARoundedRectanglesPolygonLiesOnItsSidesAndCornerArcs)
{
    // Diameters 30 and 16 give corner half-axes 15 and 8. On the 100 by 50 box the corner centres
    // are therefore (85, 8), (85, 42), (15, 42) and (15, 8).
    doc->Add_RRect(0, 0, 100, 50, 30, 16, 1, 7, 0, false);
    doc->DoConvertRRectToPolygon(1);
    const auto& sommets = Sommets(1);
    const double rx = 15, ry = 8;
    struct Coin {
        int premier; // the point before the corner's first computed one
        double cx, cy;
    };
    // Each run of 37 checked points starts at the side's end (index 1, 38, 75 or 112), which
    // already lies on the corner ellipse, and goes through the corner's samples.
    const Coin coins[] = {{1, 85, 8}, {38, 85, 42}, {75, 15, 42}, {112, 15, 8}};
    // A step of 0.044 rad, or the shorter last one, puts the chord midpoints
    // no deeper than the cosine of half a step.
    const double fleche = std::cos(0.022);
    for (const Coin& coin : coins)
        for (int k = coin.premier; k <= coin.premier + 36; ++k) {
            EXPECT_TRUE(Sur_Ellipse(sommets[k], coin.cx, coin.cy, rx, ry, 1)) << k;
            if (k > coin.premier) {
                EXPECT_TRUE(Sur_Ellipse(Milieu(sommets[k - 1], sommets[k]), coin.cx, coin.cy, rx, ry, fleche))
                    << k;
            }
        }
    // A box a hair larger than 0..100 by 0..50: no vertex may stray outside the rounded
    // rectangle's bounds.
    for (const Point& p : sommets)
        EXPECT_TRUE(Geometrie::Point_In_Rect(p, Ellipse(50, 25, 50 + 1e-9, 25 + 1e-9).get()));
}

// The arc of centre c and radius r from debut over balayage degrees, for the
// containment test.
std::shared_ptr<Objet_Arc> Arc(const Point& c, double r, double debut, double balayage)
{
    auto arc = std::make_shared<Objet_Arc>();
    // The arc is stored as its centre, then (radius, start angle), then (sweep, 0), and Min_Max
    // gives its box.
    arc->LPoints = {c, {r, debut}, {balayage, 0}};
    arc->Min_Max();
    return arc;
}

TEST_F(ConversionPolygone, AnArcsPolygonLiesOnItWithinTheChordSagitta)
{
    const Point centre{40, -20};
    for (double sweep : {90.0, -135.0, 300.0}) {
        SCOPED_TRACE(sweep);
        doc->Init_Dessin();
        doc->Add_Arc(centre.x, centre.y, 30, 20, sweep, 1, 7, 0, false);
        doc->DoConvertArcToPolygon(1);
        const auto& sommets = Sommets(1);
        // Within the arc's angles and on its circle; the chords of 0.1 rad
        // (and the shorter last one) have their midpoints no deeper than the
        // cosine of 0.05.
        // The test takes 1e-6 beyond the radius; its angles are widened by
        // a millionth of a degree for the rounding of the ends.
        const double s = sweep > 0 ? 1e-6 : -1e-6;
        const auto arc = Arc(centre, 30, 20 - s, sweep + 2 * s);
        // Vertices must not lie inside the circle 1e-5 short of the radius: each lies within 1e-5
        // of the circle.
        const auto dedans = Arc(centre, 30 - 1e-5, 20 - s, sweep + 2 * s);
        // Chord midpoints must stay outside the circle of radius 30 cos(0.05), half of the 0.1 rad
        // step, less 1e-5. That is as deep as a chord's midpoint can fall.
        const auto fleche = Arc(centre, 30 * std::cos(0.05) - 1e-5, 20 - s, sweep + 2 * s);
        for (size_t k = 0; k < sommets.size(); ++k) {
            EXPECT_TRUE(Geometrie::Point_In_Arc(sommets[k], arc.get())) << k;
            EXPECT_FALSE(Geometrie::Point_In_Arc(sommets[k], dedans.get())) << k;
            if (k > 0) {
                const Point m = Milieu(sommets[k - 1], sommets[k]);
                EXPECT_TRUE(Geometrie::Point_In_Arc(m, arc.get())) << k;
                EXPECT_FALSE(Geometrie::Point_In_Arc(m, fleche.get())) << k;
            }
        }
    }
}

} // namespace
