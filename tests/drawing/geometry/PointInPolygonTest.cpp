// The edge-equation table, and point in polygon and point in spline by ray
// casting.
#include "drawing/geometry/BoiteDe.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Point_In_Polygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace Geometrie;
using Points = std::vector<Point>;

bool Dedans(double x, double y, const Points& pts)
{
    Construc_TabEquaDroite(pts);
    return Point_In_Polygon(x, y, pts, BoiteDe(pts));
}

void MarkRegisters()
{
    CX1 = -777;
    CY1 = -888;
}

TEST(TabEquaDroite, EachEntryHoldsTheLineOfTheEdgeEndingThere)
{
    const struct {
        Point a, b;
        double ad, bd;
        bool dd;
    } cases[] = {
        {{0, 0}, {4, 2}, 0.5, 0, true},
        {{1, 1}, {3, 5}, 2, -1, true},
        {{5, 0}, {5, 9}, 5, 0, false},
        {{0, 3}, {4, 3}, 0, 3, true},
        {{4, 3}, {0, 3}, 0, 3, true},
        {{2, 7}, {2, 7}, 2, 0, false}, // no length: the vertical through it
        {{1, 0}, {1 + std::ldexp(1.0, -30), 1}, std::ldexp(1.0, 30), -std::ldexp(1.0, 30), true},
    };
    for (const auto& c : cases) {
        Construc_TabEquaDroite({c.a, c.b});
        ASSERT_EQ(Tab_EquaDroite.size(), 2u);
        EXPECT_EQ(Tab_EquaDroite[1].ad, c.ad) << c.a.x << "," << c.a.y;
        EXPECT_EQ(Tab_EquaDroite[1].bd, c.bd) << c.a.x << "," << c.a.y;
        EXPECT_EQ(Tab_EquaDroite[1].dd, c.dd) << c.a.x << "," << c.a.y;
    }
    Construc_TabEquaDroite({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    ASSERT_EQ(Tab_EquaDroite.size(), 5u);
    EXPECT_FALSE(Tab_EquaDroite[4].dd); // the closing edge x = 0
    EXPECT_EQ(Tab_EquaDroite[4].ad, 0);
    Construc_TabEquaDroite(Points(10, Point{1, 2}));
    Construc_TabEquaDroite({{0, 0}, {1, 1}, {2, 0}});
    EXPECT_EQ(Tab_EquaDroite.size(), 3u);
    Construc_TabEquaDroite({{3, 3}});
    EXPECT_EQ(Tab_EquaDroite.size(), 1u);
    Construc_TabEquaDroite(Points{});
    EXPECT_TRUE(Tab_EquaDroite.empty());
}

TEST(TabEquaDroite, CrossingOfTwoLinesInEquationFormFollowsItsRows)
{
    const struct {
        double X1, A1, B1;
        bool nv1;
        double X2, A2, B2;
        bool nv2;
        bool result;
        double cx, cy; // -777 / -888: not written
    } cases[] = {
        {0, 1, 0, true, 0, -1, 2, true, true, 1, 1},
        {0, 2, 1, true, 0, 0, 3, true, true, 1, 3},
        {0, 1, 1, true, 0, 1, 2, true, false, -777, -888},
        {0, 1, 1, true, 0, 1, 1, true, true, -777, -888},
        {2, 0, 0, false, 0, 3, 1, true, true, 2, 7},
        {0, 3, 1, true, 2, 0, 0, false, true, 2, 7},
        {2, 2, 0, false, 5, 5, 0, false, false, 2, -888},  // table lines x = 2 and x = 5
        {5, 5, 0, false, 5, 5, 0, false, true, -777, -888}, // one line
        {5, 0, 0, false, 5, 5, 0, false, true, 5, -888},    // row 4
        {1, 0, 0, false, 7, 0, 0, false, true, -777, -888}, // row 1 compares A and B
    };
    for (const auto& c : cases) {
        MarkRegisters();
        EXPECT_EQ(Intersection3_Ligne_Ligne(c.X1, c.A1, c.B1, c.nv1, c.X2, c.A2, c.B2, c.nv2), c.result);
        EXPECT_EQ(CX1, c.cx) << c.X1 << " " << c.A1 << " " << c.B1;
        EXPECT_EQ(CY1, c.cy) << c.X1 << " " << c.A1 << " " << c.B1;
    }
}

TEST(PointInPolygon, WorkedOutlinesAndRaysThroughVertices)
{
    const Points carre = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    Points carreFerme = carre;
    carreFerme.push_back({0, 0});
    const Points pointe = {{0, 0}, {10, 0}, {10, 10}, {9, 10}, {8, 5}, {7, 10}, {0, 10}};
    const Points cran = {{0, 0}, {10, 0}, {10, 4}, {6, 5}, {10, 6}, {10, 10}, {0, 10}};
    const Points losange = {{5, 0}, {10, 5}, {5, 10}, {0, 5}};
    // Formerly faulty: a closed outline judged the ray through vertex 0 by
    // vertex 0 itself, and the closing edge counted a ray through its first
    // end whatever the neighbours.
    const Points triangleFerme = {{5, 0}, {10, 10}, {0, 10}, {5, 0}};
    const Points fermeture = {{4, 10}, {-20, 10}, {-20, 0}, {10, 0}, {10, 10}, {6, 10}, {5, 5}};
    const Points losangeFerme = {{5, 0}, {10, 5}, {5, 10}, {0, 5}, {5, 0}};
    const struct {
        const Points* pts;
        double x, y;
        bool dedans;
    } cases[] = {
        {&carre, 5, 5, true},        {&carre, 2, 8, true},         {&carre, 9.5, 1, true},
        {&carre, 15, 5, false},      {&carre, 5, -3, false},       {&carreFerme, 5, 5, true},
        {&carreFerme, 2, 8, true},   {&carreFerme, 9.5, 1, true},  {&carreFerme, 15, 5, false},
        {&carreFerme, 5, -3, false}, {&pointe, 5.5, 5, true},      {&cran, 5.5, 5, true},
        {&losange, 5, 2, true},      {&triangleFerme, 5, 3, true}, {&fermeture, 0, 5, true},
        {&losangeFerme, 5, 2, true}, {&losangeFerme, 5, 8, true},  {&losangeFerme, 2, 5, true},
        {&losangeFerme, 8, 5, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dedans(c.x, c.y, *c.pts), c.dedans) << c.x << "," << c.y << " in outline of " << c.pts->size();
    EXPECT_FALSE(Dedans(3, 3, {{3, 3}}));
    EXPECT_FALSE(Dedans(3, 3, {}));
}

TEST(PointInPolygon, AnOpenOutlineClosesFromItsLastPointAndALoopGoneRoundTwiceIsOutside)
{
    const Points triangle = {{0, 0}, {10, 0}, {0, 10}};
    const Points double_carre = {{0, 0}, {30, 0}, {30, 30}, {0, 30}, {0, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20},
                                 {10, 10}};
    const struct {
        const Points* points;
        double x, y;
        bool dedans;
    } cases[] = {
        {&triangle, 2, 2, true},   {&triangle, 6, 6, false}, // beyond the closing edge
        {&triangle, -1, 1, false}, {&triangle, 4.9, 5, true},
        {&double_carre, 5, 5, true}, {&double_carre, 15, 15, false},
        {&double_carre, 25, 15, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dedans(c.x, c.y, *c.points), c.dedans) << c.x << "," << c.y;
}

TEST(PointInPolygon, TheRayLeavesAlongTheAxisNearestToTheWayFromTheBoxCentre)
{
    // A point on a side is outside when its ray goes out through that side,
    // so the side a border point lies on tells which ray it took.
    const Points carre = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // (7, 7) lies at exactly pi/4 from the centre (5, 5): its ray runs along
    // +x, not +y. Probed on the square's sides through that corner region:
    // the point (10, 10) takes +x and meets nothing beyond.
    const struct {
        double x, y;
        bool dedans;
    } cases[] = {
        {0, 5, false}, {10, 5, false}, {5, 0, false}, {5, 10, false}, // sides: out through the side
        {0, 0, false}, {10, 10, false},                               // corners
        {5, 5, true},                                                 // the centre casts along +x
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dedans(c.x, c.y, carre), c.dedans) << c.x << "," << c.y;
}

TEST(PointInPolygon, BorderPointsAreDecidedByTheirRay)
{
    // On the L's inner edges the ray from the box centre (5, 5) side runs
    // either along the edge or across the outside notch: (7, 4) casts along
    // +x over the inner horizontal edge and meets nothing after it (outside);
    // (4, 7) casts along +y down the inner vertical edge, where the outline
    // runs from the right arm to the left one, and counts that run once
    // (inside); the inner corner (4, 4) casts along -x across the inside and
    // out through the side x = 0 (inside).
    const Points ell = {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}};
    const struct {
        double x, y;
        bool dedans;
    } cases[] = {
        {7, 4, false}, {4, 7, true}, {4, 4, true}, {0, 5, false}, {10, 2, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dedans(c.x, c.y, ell), c.dedans) << c.x << "," << c.y;
}

// The reference: an even-odd crossing count along +x in long double, with
// the half-open rule on vertices (an edge counts its lower end, not its
// upper one), and points on an edge reported as such.
struct Reference {
    bool bord = false;
    bool dedans = false;
};

Reference Referencer(long double px, long double py, const Points& pts)
{
    Reference r;
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = pts[i];
        const Point& b = pts[(i + 1) % n];
        const long double ax = a.x, ay = a.y, bx = b.x, by = b.y;
        const long double croix = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
        if (croix == 0 && px >= std::min(ax, bx) && px <= std::max(ax, bx) && py >= std::min(ay, by) &&
            py <= std::max(ay, by))
            r.bord = true;
        if ((ay > py) != (by > py)) {
            const long double xc = ax + (py - ay) * (bx - ax) / (by - ay);
            if (px < xc)
                r.dedans = !r.dedans;
        }
    }
    return r;
}

Points OutlineAuHasard(std::mt19937& gen)
{
    std::uniform_int_distribution<int> nb(3, 12);
    std::uniform_int_distribution<int> coord(0, 10);
    std::uniform_int_distribution<int> de(0, 5);
    Points pts;
    const int n = nb(gen);
    for (int i = 0; i < n; ++i) {
        pts.push_back({double(coord(gen)), double(coord(gen))});
        if (de(gen) == 0)
            pts.push_back(pts.back()); // a repeated vertex: an edge of no length
    }
    return pts;
}

TEST(PointInPolygon, AgreesWithACrossingCountOffTheOutline)
{
    // Integer outlines and points on a half-unit grid: many rays pass through
    // vertices and run along edges. Border points are left to the table above.
    std::mt19937 gen(20261213);
    std::uniform_int_distribution<int> demi(-2, 22);
    int compares = 0;
    for (int essai = 0; essai < 3000; ++essai) {
        Points pts = OutlineAuHasard(gen);
        const Points cycle = pts;
        const bool ferme = essai % 2 == 0;
        if (ferme)
            pts.push_back(pts.front());
        Construc_TabEquaDroite(pts);
        // Any box only turns the ray; the answer stays.
        Boite boite = BoiteDe(pts);
        if (essai % 3 == 0)
            boite = Boite{-5, 3, 2, 40};
        for (int k = 0; k < 8; ++k) {
            const double x = demi(gen) / 2.0;
            const double y = demi(gen) / 2.0;
            const Reference ref = Referencer(x, y, cycle);
            if (ref.bord)
                continue;
            ++compares;
            ASSERT_EQ(Point_In_Polygon(x, y, pts, boite), ref.dedans)
                << "essai " << essai << " point " << x << "," << y;
            ASSERT_EQ(Point_In_Spline(x, y, pts, BoiteDe(pts)), ref.dedans)
                << "essai " << essai << " point " << x << "," << y;
        }
    }
    EXPECT_GT(compares, 15000);
}

TEST(PointInSpline, TheBoxComesFirstThenTheCurveDecides)
{
    const Points courbe = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    const Boite boite{0, 0, 10, 10};
    Construc_TabEquaDroite(courbe);
    MarkRegisters();
    EXPECT_FALSE(Point_In_Spline(15, 5, courbe, boite));
    EXPECT_FALSE(Point_In_Spline(5, 10.0001, courbe, boite));
    EXPECT_EQ(CX1, -777); // rejected by the box: nothing written
    EXPECT_EQ(CY1, -888);
    EXPECT_TRUE(Point_In_Spline(5, 5, courbe, boite));
    EXPECT_FALSE(Point_In_Spline(10, 5, courbe, boite));
    EXPECT_FALSE(Point_In_Spline(0, 5, courbe, boite));

    const Points ouverte = {{0, 0}, {10, 0}, {10, 10}}; // closed by the chord back to (0, 0)
    Construc_TabEquaDroite(ouverte);
    EXPECT_TRUE(Point_In_Spline(7, 2, ouverte, boite));
    EXPECT_FALSE(Point_In_Spline(2, 7, ouverte, boite));

    Construc_TabEquaDroite(Points{});
    EXPECT_FALSE(Point_In_Spline(5, 5, {}, Boite{1e8, 1e8, 0, 0}));
    Construc_TabEquaDroite({{5, 5}});
    EXPECT_FALSE(Point_In_Spline(5, 5, {{5, 5}}, Boite{5, 5, 5, 5}));
}

TEST(PointSurArete, ACrossingComputedAtAVertexStaysOnTheEdge)
{
    // The crossing of y = -0.7 with the edge (-4.1, -4.7)-(3.4, -0.7),
    // computed from the edge's equation, lands a hair beyond the vertex.
    const Point a{-4.1, -4.7};
    const Point b{3.4, -0.7};
    Construc_TabEquaDroite({a, b});
    const EquationDroite& e = Tab_EquaDroite[1];
    ASSERT_TRUE(Intersection3_Ligne_Ligne(0, 0, -0.7, true, a.x, e.ad, e.bd, e.dd));
    EXPECT_GT(CX1, 3.4) << "the rounding this guards against is gone";
    EXPECT_TRUE(Point_Sur_Arete(CX1, CY1, a, b));
    EXPECT_FALSE(Point_Sur_Arete(3.4001, -0.7, a, b));
    EXPECT_TRUE(Point_Sur_Arete(1e6 + 1e-4, 5, {0, 5}, {1e6, 5}));
    EXPECT_FALSE(Point_Sur_Arete(1e6 + 1e-2, 5, {0, 5}, {1e6, 5}));
}

} // namespace
