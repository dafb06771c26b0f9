// Polygons and splines under the editing operations: hit tests, moves,
// turns, mirrors and scaling of the vertices, vertex handles and snaps, and
// the removal of repeated vertices.
#include "drawing/DocumentFixture.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_Spline.h"
#include "platform/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Points = std::vector<Point>;

template <class T = Objet_Polygon>
T Objet(const Points& points)
{
    T o;
    o.LPoints = points;
    o.CLine = 7;
    o.Min_Max();
    return o;
}

std::vector<double> Box(const Objet_Dessin& o)
{
    return {o.Min_x, o.Min_y, o.Max_x, o.Max_y};
}

// The doubling key held for the life of the object.
class ToucheTenue {
public:
    explicit ToucheTenue(bool tenue)
        : avant_(Objet_BasePolygon::Touche_Doublage)
    {
        Objet_BasePolygon::Touche_Doublage = [tenue] { return tenue; };
    }
    ~ToucheTenue() { Objet_BasePolygon::Touche_Doublage = avant_; }

private:
    std::function<bool()> avant_;
};

class PolygonEditing : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        doc = NewDocument();
        doc->Activate();
    }
    void TearDown() override
    {
        doc->Close();
        DocumentFixture::TearDown();
    }

    std::shared_ptr<WDessin> doc;
    platform::RecordingGraphics g;
};

TEST_F(PolygonEditing, AnEdgeWithinTheToleranceIsHitAndTheFirstOneTellsTheDocumentItsNumber)
{
    const Points horizontal = {{0, 0}, {10, 0}};
    const Points coin = {{0, 0}, {10, 0}, {10, 10}};
    const struct {
        const char* name;
        Points points;
        bool rempli;
        double x, y, tol;
        bool touche;
        std::int64_t arete; // 0: the document's number left as it was
    } cases[] = {
        {"a vertical edge, on the grown box's border", {{0, 0}, {0, 10}}, false, 3, 5, 3, true, 1},
        {"at tol from a slanted line: strict", horizontal, false, 5, 3, 3, false, 0},
        {"just within", horizontal, false, 5, 2.9, 3, true, 1},
        {"beyond the end, within the grown box", horizontal, false, 12.5, 2.5, 3, true, 1},
        {"beyond the grown box", horizontal, false, 13.5, 0, 3, false, 0},
        {"two edges within reach: the first", coin, false, 9, 1, 3, true, 1},
        {"the last edge", coin, false, 10.5, 8, 1, true, 2},
        {"a tolerance of 0", horizontal, false, 5, 0, 0, false, 0},
        {"inside, unfilled", {{0, 0}, {30, 0}, {30, 30}, {0, 30}, {0, 0}}, false, 15, 15, 2, false, 0},
        {"inside, filled", {{0, 0}, {30, 0}, {30, 30}, {0, 30}, {0, 0}}, true, 15, 15, 2, true, 0},
        {"inside the gap of an open filled outline", {{0, 0}, {30, 0}, {30, 30}, {0, 30}}, true, 2.5, 15, 2, true,
         0},
        {"near the gap of an open unfilled outline", {{0, 0}, {30, 0}, {30, 30}, {0, 30}}, false, 1, 15, 2, false,
         0},
        {"near an edge of a filled one: an edge hit", {{0, 0}, {30, 0}, {30, 30}, {0, 0}}, true, 20, 1, 2, true, 1},
        {"one vertex: no edge", {{5, 5}}, false, 5, 5, 1, false, 0},
        {"a negative tolerance hits no edge", horizontal, false, 5, 0, -1, false, 0},
    };
    for (const auto& c : cases) {
        Objet_Polygon p = Objet(c.points);
        p.Rempli = c.rempli;
        doc->Ref_Perp_Poly = 0;
        EXPECT_EQ(p.Clic_On(c.x, c.y, c.tol), c.touche) << c.name;
        EXPECT_EQ(doc->Ref_Perp_Poly, c.arete) << c.name;
    }

    // Outside the object's grown box nothing is looked at, filled or not.
    Objet_Polygon grand = Objet({{0, 0}, {100, 0}, {100, 100}, {0, 0}});
    grand.Rempli = true;
    grand.Max_x = 50; // a box left stale
    EXPECT_FALSE(grand.Clic_On(80, 20, 1));
}

TEST_F(PolygonEditing, WithNoDocumentActiveAnEdgeHitTouchesNoDocument)
{
    Objet_Polygon p = Objet({{0, 0}, {10, 0}});
    doc->Ref_Perp_Poly = 7;
    WDModule1::Activ_FDessin.reset();
    EXPECT_TRUE(p.Clic_On(5, 0.5, 1));
    EXPECT_EQ(doc->Ref_Perp_Poly, 7);
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(PolygonEditing, ASplineIsHitOnItsCurveNotOnItsControlPolygon)
{
    Objet_Spline s = Objet<Objet_Spline>({{0, 100}, {50, 0}, {100, 100}});
    // The control polygon passes (25, 50); the curve runs well outside it.
    EXPECT_FALSE(s.Clic_On(25, 50, 2));
    const Point& p = s.LocalPoints[3];
    doc->Ref_Perp_Poly = 0;
    EXPECT_TRUE(s.Clic_On(p.x, p.y, 0.5));
    EXPECT_GE(doc->Ref_Perp_Poly, 3);
    EXPECT_LE(doc->Ref_Perp_Poly, 4);
    // Filled, its inside is the curve's.
    s.Rempli = true;
    EXPECT_TRUE(s.Clic_On(50, 60, 1));
    EXPECT_FALSE(s.Clic_On(5, 20, 1));
}

TEST_F(PolygonEditing, TransformsMoveTheVerticesAndBoxThemAgainButATurnLeavesTheBox)
{
    Objet_Polygon p = Objet({{10, 20}, {0, 0}, {30, 10}});
    p.Ep_Trait = 3;

    p.Scale(&g, 0, 0, 1, 2, 3, true);
    EXPECT_EQ(p.LPoints, (Points{{20, 60}, {0, 0}, {60, 30}}));
    EXPECT_EQ(Box(p), (std::vector<double>{0, 0, 60, 60}));
    EXPECT_EQ(p.Ep_Trait, 3);
    EXPECT_FALSE(g.Log().empty()); // drawn at its new size

    g.Clear();
    p.Deplace(5, -5, &g, 0, 0, 1, false);
    EXPECT_EQ(p.LPoints, (Points{{25, 55}, {5, -5}, {65, 25}}));
    EXPECT_EQ(Box(p), (std::vector<double>{5, -5, 65, 55}));
    EXPECT_TRUE(g.Log().empty());
    p.Deplace(0, 0, &g, 0, 0, 1, true);
    EXPECT_FALSE(g.Log().empty());

    p.MirrorH(50);
    EXPECT_EQ(p.LPoints, (Points{{75, 55}, {95, -5}, {35, 25}}));
    p.MirrorV(25);
    EXPECT_EQ(p.LPoints, (Points{{75, -5}, {95, 55}, {35, 25}})); // on the axis: stays
    EXPECT_EQ(Box(p), (std::vector<double>{35, -5, 95, 55}));

    Objet_Polygon t = Objet({{110, 100}, {100, 100}});
    t.Rotate(100, 100, 1.5707963267948966);
    EXPECT_NEAR(t.LPoints[0].x, 100, 1e-12);
    EXPECT_NEAR(t.LPoints[0].y, 110, 1e-12);
    EXPECT_EQ(t.LPoints[1], (Point{100, 100}));
    EXPECT_EQ(Box(t), (std::vector<double>{100, 100, 110, 100}));
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(PolygonEditing, ASplinesCurveFollowsEveryTransformButATurn)
{
    Objet_Spline s = Objet<Objet_Spline>({{0, 0}, {50, 40}, {100, 0}});
    s.Deplace(10, 0, nullptr, 0, 0, 1, false);
    EXPECT_EQ(s.LocalPoints.front(), (Point{10, 0}));
    s.MirrorV(0);
    EXPECT_EQ(s.Min_y, -40);
    const Points avant = s.LocalPoints;
    s.Rotate(0, 0, 1);
    EXPECT_EQ(s.LocalPoints, avant);
    s.Min_Max();
    EXPECT_NE(s.LocalPoints, avant);

    // Far from the origin on the negative side, the box is the curve's own.
    Objet_Spline loin = Objet<Objet_Spline>({{-300, -200}, {-250, -260}, {-200, -200}});
    EXPECT_EQ(Box(loin)[0], -300);
    EXPECT_EQ(Box(loin)[1], -260);
    EXPECT_EQ(Box(loin)[2], -200);
    EXPECT_EQ(Box(loin)[3], -200);
}

TEST_F(PolygonEditing, TheFirstHandleHoldingThePointIsPickedAndTheKeyDoublesItsVertex)
{
    Objet_Polygon p = Objet({{0, 0}, {2, 0}, {20, 0}, {0, 0}});
    // Both the first two handles hold (1, 0): the first is picked.
    EXPECT_TRUE(p.Clic_On_Poignees(1, 0, 1));
    EXPECT_TRUE(p.Modif);
    EXPECT_EQ(p.x_modif, 0);
    EXPECT_EQ(p.y_modif, 0);
    EXPECT_EQ(p.LPoints.size(), 4u);
    // On the border of a handle, and a miss that clears.
    EXPECT_TRUE(p.Clic_On_Poignees(21, 1, 1));
    EXPECT_EQ(p.x_modif, 2);
    EXPECT_FALSE(p.Clic_On_Poignees(10, 5, 1));
    EXPECT_FALSE(p.Modif);
    EXPECT_EQ(p.x_modif, -1);
    EXPECT_EQ(p.y_modif, -1);
    EXPECT_FALSE(p.Clic_On_Poignees(0, 0, -1));

    {
        // Closed: vertex 0 is picked and doubled; the last keeps its place.
        ToucheTenue tenue(true);
        EXPECT_TRUE(p.Clic_On_Poignees(0, 0, 1));
        EXPECT_EQ(p.LPoints, (Points{{0, 0}, {0, 0}, {2, 0}, {20, 0}, {0, 0}}));
        EXPECT_EQ(p.x_modif, 0);
        // The last vertex: doubled at the end.
        Objet_Polygon q = Objet({{0, 0}, {10, 0}});
        EXPECT_TRUE(q.Clic_On_Poignees(10, 0, 1));
        EXPECT_EQ(q.LPoints, (Points{{0, 0}, {10, 0}, {10, 0}}));
        EXPECT_EQ(q.x_modif, 1);
        // No box follows a doubling.
        EXPECT_EQ(Box(q), (std::vector<double>{0, 0, 10, 0}));
    }
    Objet_Polygon r = Objet({{0, 0}, {10, 0}});
    EXPECT_TRUE(r.Clic_On_Poignees(10, 0, 1));
    EXPECT_EQ(r.LPoints.size(), 2u);
}

TEST_F(PolygonEditing, SnapsGoToTheFirstVertexOrEdgeMidpointWithinTheTolerance)
{
    Objet_Polygon p = Objet({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
    const struct {
        double mx, my, tol2;
        bool modif;
        std::int64_t dragged;
        bool vertex;
        Point vertexAt;
        bool middle;
        Point middleAt;
    } cases[] = {
        {3, 4, 25, false, 0, true, {0, 0}, true, {5, 0}}, // exactly at the radius
        {3, 4, 24.99, false, 0, false, {3, 4}, true, {5, 0}},
        {0.5, 0.5, 1, true, 0, true, {0, 0}, false, {0.5, 0.5}}, // dragging 0: the last, at the same place
        {5, 5, 0, false, 0, false, {5, 5}, true, {5, 5}},        // the closing edge's midpoint
        {5, 5, -1, false, 0, false, {5, 5}, false, {5, 5}},
    };
    for (const auto& c : cases) {
        p.Modif = c.modif;
        p.x_modif = c.dragged;
        Geometrie::M_x = c.mx;
        Geometrie::M_y = c.my;
        EXPECT_EQ(p.Extremite_Near(c.tol2), c.vertex) << c.mx << "," << c.my;
        EXPECT_EQ((Point{Geometrie::M_x, Geometrie::M_y}), c.vertexAt) << c.mx << "," << c.my;
        Geometrie::M_x = c.mx;
        Geometrie::M_y = c.my;
        EXPECT_EQ(p.Centre_Near(c.tol2), c.middle) << c.mx << "," << c.my;
        EXPECT_EQ((Point{Geometrie::M_x, Geometrie::M_y}), c.middleAt) << c.mx << "," << c.my;
    }

    // An open outline has no edge from its last vertex back to its first; a
    // spline offers no midpoint at all, but its control points as vertices.
    Objet_Polygon ouvert = Objet({{0, 0}, {10, 0}, {10, 10}});
    Geometrie::M_x = 5;
    Geometrie::M_y = 5;
    EXPECT_FALSE(ouvert.Centre_Near(1));
    Objet_Spline s = Objet<Objet_Spline>({{0, 0}, {10, 0}, {10, 10}});
    EXPECT_FALSE(s.Centre_Near(1e9));
    EXPECT_EQ((Point{Geometrie::M_x, Geometrie::M_y}), (Point{5, 5}));
    Geometrie::M_x = 9;
    Geometrie::M_y = 1;
    EXPECT_TRUE(s.Extremite_Near(5));
    EXPECT_EQ((Point{Geometrie::M_x, Geometrie::M_y}), (Point{10, 0}));
}

TEST_F(PolygonEditing, RepeatedVerticesComeDownToTheFirstOfTheirRun)
{
    const Point A{0, 0}, B{5, 5}, C{9, 1};
    const struct {
        Points avant, apres;
    } cases[] = {
        {{}, {}},
        {{A}, {A}},
        {{A, A}, {A}},
        {{A, B, B, B, C}, {A, B, C}},
        {{A, A, B}, {A, B}},
        {{A, B, C, A}, {A, B, C, A}},
        // Each against the vertex before it as it was.
        {{{0, 0}, {0, 0.00000006}, {0, 0.00000012}}, {{0, 0}}},
    };
    for (const auto& c : cases) {
        Objet_Spline s;
        s.LPoints = c.avant;
        s.Test_Points();
        EXPECT_EQ(s.LPoints, c.apres) << c.avant.size();
        EXPECT_TRUE(s.LocalPoints.empty()); // the curve does not follow
    }
    // A vertex of NaN repeats nothing and nothing repeats it: formerly it
    // took the real vertex after it along, leaving (0, 0), (9, 9).
    const double nan = std::nan("");
    Objet_Polygon p = Objet({A, {nan, nan}, B, {9, 9}});
    p.Test_Points();
    ASSERT_EQ(p.LPoints.size(), 4u);
    EXPECT_EQ(p.LPoints[0], A);
    EXPECT_TRUE(std::isnan(p.LPoints[1].x) && std::isnan(p.LPoints[1].y));
    EXPECT_EQ(p.LPoints[2], B);
    EXPECT_EQ(p.LPoints[3], (Point{9, 9}));
}

TEST_F(PolygonEditing, TextsFontsOptionsAndLengthsMeanNothingToAVertexList)
{
    Objet_Polygon p = Objet({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
    p.Rempli = true;
    EXPECT_FALSE(p.Clic_OnText(5, 2));
    p.AFont("Sans");
    p.AOption1(3);
    EXPECT_EQ(p.Longueur_Objet(2), 0);
    p.ACLine(300);
    p.ACFond(-1);
    p.AEp_Trait(-2.5);
    EXPECT_EQ((std::vector<double>{double(p.CLine), double(p.CFond), p.Ep_Trait}),
              (std::vector<double>{300, -1, -2.5}));
}

TEST_F(PolygonEditing, ErrorsAreReportedUnderTheContextOfTheirClass)
{
    // A grouped object with no group number, and a dashed one with no
    // pattern, cannot write their records.
    Objet_Polygon p = Objet({{0, 0}, {10, 0}});
    Objet_Spline s = Objet<Objet_Spline>({{0, 0}, {10, 0}});
    for (Objet_BasePolygon* o : {static_cast<Objet_BasePolygon*>(&p), static_cast<Objet_BasePolygon*>(&s)}) {
        o->IsPointille = true;
        o->Fichier_Texte2(nullptr);
        o->Scale(nullptr, 0, 0, 1, 1, 1, false); // drawn after: no context to draw on
    }
    EXPECT_EQ(crashes.Where(), (std::vector<std::string>{"Objet_Dessin:Fichier_Texte2", "Objet_BasePolygon:Scale",
                                                         "Objet_Spline:Fichier_Texte2", "Objet_BasePolygon:Scale"}));
}

} // namespace
