// The perpendicular construction: a line laid from the foot on a line, a
// polygon edge, an oval, an arc or a box to the pointer. Examples that a
// mend changes say so.
#include "drawing/editing/ConstructionFixture.h"

#include "drawing/base/TFleche.h"
#include "drawing/objects/Objet_Line.h"
#include "platform/TestHooks.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double kPi = std::numbers::pi;

class Perpendiculaire : public ConstructionFixture {
protected:
    Perpendiculaire()
        : ConstructionFixture(&WDessin::Ligne_Perpendiculaire) {}
};

TEST_F(Perpendiculaire, LineReferenceExamples)
{
    struct Case {
        Segment ref;
        Point p;
        Segment ligne;
    };
    const Case cases[] = {
        {{{0, 0}, {10, 10}}, {10, 0}, {{5, 5}, {10, 0}}},
        {{{0, 0}, {10, 10}}, {5, 5}, {{5, 5}, {5, 5}}},
        {{{3, 0}, {3, 8}}, {7, 20}, {{3, 20}, {7, 20}}},
        {{{0, 4}, {10, 4}}, {-5, 9}, {{-5, 4}, {-5, 9}}},
        {{{2, 2}, {2, 2}}, {6, 1}, {{2, 1}, {6, 1}}},
        // Ends one unit in the last place apart in x, as rotation leaves a
        // vertical line: the slope formula put the foot far off; projection
        // gives the foot on the line.
        {{{300.00000000000006, 100}, {300, 250}}, {360, 175}, {{300, 175}, {360, 175}}},
    };
    for (const Case& c : cases) {
        doc->Add_Line(c.ref.a.x, c.ref.a.y, c.ref.b.x, c.ref.b.y, 1, 7, false, false);
        const auto ref = doc->Dim_Liste;
        const auto cible = Cible();
        Near(Construit(ref, cible, c.p), c.ligne, 1e-12 * 300);
    }
    EXPECT_THAT(crashes.Where(), IsEmpty());
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Perpendiculaire, TargetKeepsItsStyleAndMayBeItsOwnReference)
{
    doc->Add_Line(0, 0, 10, 10, 3, 12, true, false);
    auto& ligne = dynamic_cast<Objet_Line&>(Obj(1));
    ligne.Num_Layer = 0;
    ligne.IsGrouped = true;
    ligne.Num_Group[0] = 4;
    doc->Selectionne_Objet(1, false);
    // Its own former line: the perpendicular from (10, 0) to it.
    Near(Construit(1, 1, {10, 0}), {{5, 5}, {10, 0}});
    EXPECT_EQ(ligne.Ep_Trait, 3);
    EXPECT_EQ(ligne.CLine, 12);
    ASSERT_TRUE(ligne.Fleche);
    EXPECT_TRUE(ligne.Fleche->A_gauche);
    EXPECT_TRUE(ligne.Selected);
    EXPECT_TRUE(ligne.IsGrouped);
    EXPECT_EQ(ligne.Num_Group[0], 4);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Perpendiculaire, BadIndicesGoToTheCrashReport)
{
    Lines(1);
    doc->Ref_Perp = 1;
    doc->Ligne_Perpendiculaire(7, 1, 1, g);
    doc->Ref_Perp = 9;
    doc->Ligne_Perpendiculaire(1, 1, 1, g);
    EXPECT_THAT(crashes.Where(), ElementsAre("WDessin:Ligne_Perpendiculaire", "WDessin:Ligne_Perpendiculaire"));
    EXPECT_THAT(Obj(1).LPoints, ElementsAre(Point{10, 10}, Point{15, 15}));
}

TEST_F(Perpendiculaire, PolygonEdgeExamples)
{
    struct Case {
        std::vector<Point> sommets;
        std::int64_t cote;
        Point p;
        Segment ligne;
    };
    const std::vector<Point> h{{0, 0}, {10, 0}};
    const std::vector<Point> v{{10, 0}, {10, 10}};
    const std::vector<Point> d{{0, 0}, {10, 10}};
    const std::vector<Point> ferme{{0, 0}, {10, 0}, {10, 10}, {0, 0}};
    const std::vector<Point> nul{{5, 5}, {5, 5}};
    const Case cases[] = {
        {h, 1, {4, 5}, {{4, 0}, {4, 5}}},
        {h, 1, {15, 5}, {{10, 0}, {10, 5}}},
        {h, 1, {-3, 5}, {{0, 0}, {0, 5}}},
        {v, 1, {5, 4}, {{10, 4}, {5, 4}}},
        {v, 1, {5, -3}, {{10, 0}, {5, 0}}},
        {v, 1, {5, 13}, {{10, 10}, {5, 10}}},
        {d, 1, {0, 10}, {{5, 5}, {0, 10}}},
        {d, 1, {20, 10}, {{10, 10}, {15, 5}}},
        {d, 1, {-5, -10}, {{0, 0}, {2.5, -2.5}}},
        // A foot on an edge end is on the edge.
        {h, 1, {10, 7}, {{10, 0}, {10, 7}}},
        // On the edge: zero length at the pointer; on its line beyond an end:
        // zero length at that end.
        {h, 1, {6, 0}, {{6, 0}, {6, 0}}},
        {h, 1, {14, 0}, {{10, 0}, {10, 0}}},
        {ferme, 3, {10, 0}, {{5, 5}, {10, 0}}},
        {ferme, 1, {3, -4}, {{3, 0}, {3, -4}}},
        // A zero-length edge: the end taken, the line level with it.
        {nul, 1, {9, 8}, {{5, 5}, {9, 5}}},
    };
    for (const Case& c : cases) {
        doc->Add_Polygon(c.sommets[0].x, c.sommets[0].y, 1, 7, 0, false);
        for (size_t i = 1; i < c.sommets.size(); ++i)
            doc->Add_PointToPolygon(c.sommets[i].x, c.sommets[i].y);
        const auto ref = doc->Dim_Liste;
        const auto cible = Cible();
        doc->Ref_Perp_Poly = c.cote;
        Near(Construit(ref, cible, c.p), c.ligne, 1e-12);
        EXPECT_EQ(doc->Ref_Perp_Poly, c.cote);
    }
    EXPECT_THAT(crashes.Where(), IsEmpty());
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Perpendiculaire, EdgeNumberThePolygonLacksLeavesTheTarget)
{
    // A number left by a spline's hit test, or none set at all: no edge.
    doc->Add_Polygon(0, 0, 1, 7, 0, false);
    doc->Add_PointToPolygon(10, 0);
    const auto cible = Cible();
    for (std::int64_t k : {0, 2, 40, -1}) {
        doc->Ref_Perp_Poly = k;
        Near(Construit(1, cible, {4, 5}), {{-100, -100}, {-90, -90}});
    }
    EXPECT_THAT(crashes.Where(), IsEmpty());
}

TEST_F(Perpendiculaire, BoxReferenceExamples)
{
    doc->Add_Rect(0, 0, 100, 50, 1, 7, 0, false);
    const auto cible = Cible();
    struct Case {
        Point p, pied;
    };
    const Case cases[] = {
        {{130, 20}, {100, 20}}, {{-10, 20}, {0, 20}}, {{30, -20}, {30, 0}}, {{30, 80}, {30, 50}},
        {{90, 25}, {100, 25}},  {{50, 10}, {50, 0}},  {{50, 25}, {50, 50}}, {{100, 20}, {100, 20}},
    };
    for (const Case& c : cases)
        Near(Construit(1, cible, c.p), {c.pied, c.p});
    // Beyond a corner: unchanged, boxed and drawn again.
    const Segment avant = Construit(1, cible, {130, 20});
    Near(Construit(1, cible, {120, 70}), avant);

    // A text, or the selection rectangle when Ref_Perp was never set, is
    // taken by its first two points.
    doc->Liste_Objet[0]->LPoints = {{0, 0}, {40, 40}};
    Near(Construit(0, cible, {60, 10}), {{40, 10}, {60, 10}});
    // Corners stored the wrong way round: no range test holds.
    doc->Liste_Objet[0]->LPoints = {{40, 40}, {0, 0}};
    Near(Construit(0, cible, {60, 10}), {{40, 10}, {60, 10}});
    // A spline is no polygon: its first two control points make the box,
    // whatever edge number its hit test left.
    doc->Add_Spline(0, 0, 100, 50, 1, 7, 0, false);
    doc->Ref_Perp_Poly = 1;
    Near(Construit(doc->Dim_Liste, cible, {130, 20}), {{100, 20}, {130, 20}});
    EXPECT_THAT(crashes.Where(), IsEmpty());
}

TEST_F(Perpendiculaire, OvalFootFacesThePointerWhateverCameBefore)
{
    doc->Add_Oval(-10, -5, 10, 5, 1, 7, 0, false);
    const auto cible = Cible();
    // Changed by the mend: the first construction after start-up began its
    // search at the centre, gave up and drew the line from (0, 0).
    Near(Construit(1, cible, {20, 0}), {{10, 0}, {20, 0}});
    Near(Construit(1, cible, {0, -30}), {{0, -5}, {0, -30}});
    const Segment s = Construit(1, cible, {12, 9});
    EXPECT_NEAR(s.a.x * s.a.x / 100 + s.a.y * s.a.y / 25, 1, 1e-12);
    EXPECT_GT(s.a.x, 0);
    EXPECT_GT(s.a.y, 0);
    // Repeated, the same foot.
    Near(Construit(1, cible, {12, 9}), s, 0);
    EXPECT_EQ(platform::TestHooks::Beeps(), 0);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Perpendiculaire, NoFootLeavesTheTargetWhereItWas)
{
    // Changed by the mend: each gave the previous foot as the start.
    doc->Add_Oval(0, 0, 20, 20, 1, 7, 0, false);   // circle, pointer at its centre
    doc->Add_Oval(0, 0, 0, 20, 1, 7, 0, false);    // no width
    doc->Add_Oval(30, 30, 60, 40, 1, 7, 0, false); // pointer at its centre
    doc->Add_Arc(0, 0, 0, 0, 90, 1, 7, 0, false);  // radius 0
    doc->Add_Arc(5, 5, 10, 0, 90, 1, 7, 0, false); // pointer at its centre
    const auto cible = Cible();
    const Point pointeurs[] = {{10, 10}, {50, 60}, {45, 35}, {20, 0}, {5, 5}};
    for (std::int64_t ref = 1; ref <= 5; ++ref) {
        Near(Construit(ref, cible, pointeurs[ref - 1]), {{-100, -100}, {-90, -90}}, 0);
    }
    EXPECT_THAT(crashes.Where(), IsEmpty());
}

TEST_F(Perpendiculaire, ArcExamples)
{
    // Centre (0, 0), radius 10, from 0 over 90 degrees: (10, 0) to (0, 10).
    doc->Add_Arc(0, 0, 10, 0, 90, 1, 7, 0, false);
    doc->Add_Arc(0, 0, 10, 90, -90, 1, 7, 0, false);
    doc->Add_Arc(0, 0, 10, 350, 20, 1, 7, 0, false);
    const auto cible = Cible();
    const double r2 = std::sqrt(2.0);
    struct Case {
        std::int64_t arc;
        Point p;
        Segment ligne;
    };
    const Case cases[] = {
        {1, {10 * r2, 10 * r2}, {{5 * r2, 5 * r2}, {10 * r2, 10 * r2}}},
        {1, {-10 * r2, 10 * r2}, {{0, 10}, {0, 20}}},
        {1, {-2.5 * r2, 2.5 * r2}, {{0, 10}, {0, 5}}},
        {1, {0, -20}, {{10, 0}, {20, 0}}},
        // Changed by the mend: level with the centre the search gave up and
        // kept the previous foot; the foot is (10, 0), the arc's start.
        {1, {20, 0}, {{10, 0}, {20, 0}}},
        // Changed by the mend: from a previous foot on the far side the
        // search stayed there; the foot faces the pointer, on the arc.
        {1, {20, 10}, {{20 / std::sqrt(5.0), 10 / std::sqrt(5.0)}, {20, 10}}},
        {2, {-10 * r2, 10 * r2}, {{0, 10}, {0, 20}}},
        // Changed by the mend: 5 degrees lies on the arc from 350 over 20.
        {3, {20 * std::cos(5 * kPi / 180), 20 * std::sin(5 * kPi / 180)},
         {{10 * std::cos(5 * kPi / 180), 10 * std::sin(5 * kPi / 180)},
          {20 * std::cos(5 * kPi / 180), 20 * std::sin(5 * kPi / 180)}}},
        {3, {20 * std::cos(30 * kPi / 180), 20 * std::sin(30 * kPi / 180)},
         {{10 * std::cos(10 * kPi / 180), 10 * std::sin(10 * kPi / 180)},
          {20 * std::cos(10 * kPi / 180), 20 * std::sin(10 * kPi / 180)}}},
    };
    for (const Case& c : cases)
        Near(Construit(c.arc, cible, c.p), c.ligne, 1e-12);
    EXPECT_THAT(crashes.Where(), IsEmpty());
}

TEST_F(Perpendiculaire, ArcThatIsItsOwnTargetIsReadBeforeItChanges)
{
    doc->Add_Arc(0, 0, 10, 0, 90, 1, 7, 0, false);
    const double r2 = std::sqrt(2.0);
    // Changed by the mend: the arc's values were read after its first two
    // points had become the foot and the pointer.
    Near(Construit(1, 1, {10 * r2, 10 * r2}), {{5 * r2, 5 * r2}, {10 * r2, 10 * r2}}, 1e-12);
    // Its box follows its new centre (5 r2, 5 r2) and radius 10 r2: it was
    // 0 to 10 across.
    EXPECT_GT(Obj(1).Max_x, 20);
    EXPECT_FALSE(g.Log().empty());
}

TEST_F(Perpendiculaire, RandomFeetOnOvalsArcsAndLines)
{
    std::mt19937_64 gen(101);
    std::uniform_real_distribution<double> coord(0, 1000);
    std::uniform_real_distribution<double> taille(1, 300);
    std::uniform_real_distribution<double> degres(0, 360);
    const auto cible = Cible();
    for (int i = 0; i < 300; ++i) {
        const double x = coord(gen), y = coord(gen), w = taille(gen), h = taille(gen);
        const Point p{coord(gen), coord(gen)};
        const double echelle = std::max({1.0, w, h, std::hypot(p.x - x, p.y - y)});

        doc->Add_Oval(x, y, x + w, y + h, 1, 7, 0, false);
        Segment s = Construit(doc->Dim_Liste, cible, p);
        const double a = w / 2, b = h / 2;
        const Point c{x + a, y + b};
        const double u = (s.a.x - c.x) / a, v = (s.a.y - c.y) / b;
        EXPECT_NEAR(u * u + v * v, 1, 1e-9);
        // The pointer lies on the normal at the foot.
        const double nx = u / a, ny = v / b;
        EXPECT_LT(std::abs((p.x - s.a.x) * ny - (p.y - s.a.y) * nx) / std::hypot(nx, ny), 1e-9 * echelle);
        EXPECT_EQ(s.b, p);

        doc->Add_Arc(x, y, w, degres(gen), degres(gen) - 180, 1, 7, 0, false);
        s = Construit(doc->Dim_Liste, cible, p);
        // On the circle, and along a radius.
        EXPECT_NEAR(std::hypot(s.a.x - x, s.a.y - y), w, 1e-9 * echelle);
        EXPECT_LT(std::abs((s.b.x - x) * (s.a.y - y) - (s.b.y - y) * (s.a.x - x)) / w, 1e-9 * echelle);

        doc->Add_Line(x, y, x + w * std::cos(i), y + h * std::sin(i), 1, 7, false, false);
        const Point l0 = Obj(doc->Dim_Liste).LPoints[0], l1 = Obj(doc->Dim_Liste).LPoints[1];
        s = Construit(doc->Dim_Liste, cible, p);
        const double dx = l1.x - l0.x, dy = l1.y - l0.y, n = std::hypot(dx, dy);
        EXPECT_LT(std::abs((s.a.x - l0.x) * dy - (s.a.y - l0.y) * dx) / n, 1e-9 * echelle);
        EXPECT_LT(std::abs((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / n, 1e-9 * echelle);
    }
    EXPECT_EQ(platform::TestHooks::Beeps(), 0);
    EXPECT_THAT(crashes.Where(), IsEmpty());
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

} // namespace
