// The geometry tests that take drawing objects whole: object in polygon or
// spline, the object forms of point in polygon and spline, and the crossing
// of the lines through two line objects.
#include "drawing/CrashCapture.h"
#include "drawing/CroisementsDroites.h"
#include "drawing/document/Geometrie_Objets.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Objet_Arc.h"
#include "drawing/objects/Objet_Line.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_Rect.h"
#include "drawing/objects/Objet_Spline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Geometrie;
using Points = std::vector<Point>;

template <class T>
T Objet(const Points& points)
{
    T o;
    o.LPoints = points;
    o.Min_Max();
    return o;
}

// The address of a temporary, alive to the end of the full expression.
template <class T>
const T* Tmp(T&& o)
{
    return &o;
}

TEST(ObjetInPolygon, EveryTestPointMustLieInside)
{
    const Objet_Polygon ell = Objet<Objet_Polygon>({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}, {0, 0}});
    const Objet_Polygon carre = Objet<Objet_Polygon>({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    // Only the two corners of a box are tested: (8, 8) lies outside the L.
    Objet_Rect rect;
    rect.LPoints = {{1, 8}, {8, 1}};
    EXPECT_TRUE(Objet_In_Polygon(&rect, &ell));
    rect.LPoints = {{1, 8}, {9, 9}};
    EXPECT_FALSE(Objet_In_Polygon(&rect, &ell));
    Objet_Line vide;
    vide.LPoints.clear();
    EXPECT_TRUE(Objet_In_Polygon(&vide, &ell));
    EXPECT_TRUE(Objet_In_Polygon(Tmp(Objet<Objet_Polygon>({{10, 10}, {90, 20}, {50, 90}})), &carre));
    // A spline is tested by its computed curve, not its control points.
    Objet_Spline spline = Objet<Objet_Spline>({{10, 10}, {50, 20}, {90, 90}});
    EXPECT_TRUE(Objet_In_Polygon(&spline, &carre));
    spline.LPoints = {{-50, -50}, {500, 500}};
    EXPECT_TRUE(Objet_In_Polygon(&spline, &carre));
    spline.LocalPoints.clear();
    EXPECT_TRUE(Objet_In_Polygon(&spline, &carre));
    // The table is left for the container.
    EXPECT_EQ(Tab_EquaDroite.size(), carre.LPoints.size());
}

TEST(ObjetInPolygon, AnArcIsTestedByTheFourExtremePointsOfItsWholeCircle)
{
    const Objet_Polygon carre = Objet<Objet_Polygon>({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    const Objet_Polygon croix = Objet<Objet_Polygon>({{47, 38}, {53, 38}, {53, 47}, {62, 47}, {62, 53}, {53, 53},
                                                      {53, 62}, {47, 62}, {47, 53}, {38, 53}, {38, 47}, {47, 47},
                                                      {47, 38}});
    const struct {
        double cx, debut, balayage;
        const Objet_Polygon& polygone;
        bool dedans;
    } cases[] = {
        {50, 0, 90, carre, true},
        {50, 200, 45, carre, true},
        // Most of the circle lies outside the cross; its four extreme points
        // lie in the cross's arms.
        {50, 0, 360, croix, true},
        // The drawn part lies at the left of its circle, well inside, but the
        // circle's point (105, 50) is outside.
        {95, 150, 60, carre, false},
    };
    for (const auto& c : cases) {
        Objet_Arc arc;
        arc.LPoints = {{c.cx, 50}, {10, c.debut}, {c.balayage, 0}};
        EXPECT_EQ(Objet_In_Polygon(&arc, &c.polygone), c.dedans) << c.cx << " " << c.debut;
    }
}

TEST(ObjetInPolygon, AContainerOfAnotherClassGoesToTheCrashReport)
{
    CrashCapture crash;
    const Objet_Rect rect = Objet<Objet_Rect>({{0, 0}, {10, 10}});
    const Objet_Line ligne = Objet<Objet_Line>({{1, 1}, {2, 2}});
    EXPECT_FALSE(Objet_In_Polygon(&ligne, &rect));
    EXPECT_FALSE(Objet_In_Polygon(&ligne, nullptr));
    EXPECT_FALSE(Objet_In_Spline(&ligne, nullptr));
    EXPECT_EQ(crash.Where(), (std::vector<std::string>{"Geometrie:Objet_In_Polygon", "Geometrie:Objet_In_Polygon",
                                                        "Geometrie:Objet_In_Spline"}));
}

TEST(PointInPolygon, ObjectFormsReadThePointsAndTheStoredBox)
{
    const Objet_Polygon carre = Objet<Objet_Polygon>({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    Construc_TabEquaDroite(&carre);
    EXPECT_TRUE(Point_In_Polygon(5, 5, &carre));
    EXPECT_FALSE(Point_In_Polygon(15, 5, &carre));
    Objet_Spline spline;
    spline.LocalPoints = carre.LPoints;
    spline.LPoints = {{100, 100}, {200, 200}}; // control points play no part
    spline.Min_x = spline.Min_y = 0;
    spline.Max_x = spline.Max_y = 10;
    Construc_TabEquaDroite(&spline);
    EXPECT_TRUE(Point_In_Spline(5, 5, &spline));
    EXPECT_FALSE(Point_In_Spline(150, 150, &spline));
    CrashCapture crash;
    EXPECT_FALSE(Point_In_Polygon(5, 5, nullptr));
    EXPECT_EQ(crash.Where(), std::vector<std::string>{"Geometrie:Point_In_Polygon"});
}

TEST(ObjetInSpline, TestsAgainstTheComputedCurveAndItsBox)
{
    Objet_Spline conteneur;
    conteneur.LocalPoints = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    conteneur.Min_x = 0;
    conteneur.Min_y = 0;
    conteneur.Max_x = 10;
    conteneur.Max_y = 10;
    EXPECT_TRUE(Objet_In_Spline(Tmp(Objet<Objet_Line>({{2, 2}, {8, 7}})), &conteneur));
    EXPECT_FALSE(Objet_In_Spline(Tmp(Objet<Objet_Line>({{2, 2}, {18, 7}})), &conteneur));
    Objet_Spline vide;
    EXPECT_TRUE(Objet_In_Spline(&vide, &conteneur));
}

TEST(LineObjects, CrossingOfTheLinesThroughTwoLineObjects)
{
    const auto ligne = [](Point a, Point b) {
        Objet_Line l;
        l.LPoints = {a, b};
        return l;
    };
    const struct {
        Point p0, p1, q0, q1;
        bool result;
        double x, y; // -777, -888: untouched
    } cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, 1, 1},
        {{0, 0}, {1, 0}, {1, 0}, {2, 0}, true, 1, 0},
        {{0, 0}, {1, 0}, {1.00000005, 0}, {2, 0}, false, -777, -888}, // ends shared exactly or not at all
        {{2, 0}, {1, 0}, {1, 0}, {0, 0}, true, 1, 0},
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, false, -777, -888},
        {{0, 0}, {0, 1}, {0, 1}, {0, 2}, true, 0, 1},
        {{0, 0}, {0, 1}, {1, 0}, {1, 1}, false, -777, -888},
        {{5, 0}, {5.0000005, 10}, {0, 3}, {10, 3}, true, 5, 3}, // vertical within 1e-6
        {{0, 0}, {4, 2}, {3, -1}, {3, 5}, true, 3, 1.5},
        // Far ends first: the intercepts are taken at the near ends.
        {{1e100, 1e100}, {0, 0}, {-1e100, 1e100}, {1, 0}, true, 0.5, 0.5},
        {{-1e100, 1e100}, {1, 0}, {1e100, 1e100}, {0, 0}, true, 0.5, 0.5},
        {{1e20, 7e19}, {0.3, 0.1}, {3, 1e20}, {3, 0}, true, 3, 1.99},
    };
    for (const auto& c : cases) {
        const Objet_Line l1 = ligne(c.p0, c.p1);
        const Objet_Line l2 = ligne(c.q0, c.q1);
        CX1 = -777;
        CY1 = -888;
        EXPECT_EQ(Intersection_Ligne_Ligne(&l1, &l2), c.result) << c.p0.x << "," << c.p0.y;
        EXPECT_DOUBLE_EQ(CX1, c.x) << c.p0.x << "," << c.p0.y;
        EXPECT_DOUBLE_EQ(CY1, c.y) << c.p0.x << "," << c.p0.y;
    }
    CrashCapture crash;
    Objet_Line courte;
    courte.LPoints.resize(1);
    EXPECT_FALSE(Intersection_Ligne_Ligne(&courte, &courte));
    EXPECT_FALSE(Intersection_Ligne_Ligne(nullptr, &courte));
    EXPECT_EQ(crash.Where(), (std::vector<std::string>{"Geometrie:Intersection_Ligne_Ligne",
                                                        "Geometrie:Intersection_Ligne_Ligne"}));
}

// The intercepts of line objects are taken at a near end only where a far
// one would put the crossing off by more than the rounding of the near
// figures: below a far/near ratio of some 2.8e5 a shallow crossing from a far
// end given first was off by up to 8e-7 of them; ends of one scale keep the
// crossing they always had, to the bit.
TEST(LineObjects, ShallowCrossingsOfFarAndNearEndsAreRightAndEndsOfOneScaleKeepTheirBits)
{
    const auto ligne = [](Point a, Point b) {
        Objet_Line l;
        l.LPoints = {a, b};
        return l;
    };
    Croisements_Droites::Dans_Chaque_Ordre(
        Croisements_Droites::Rasantes(), [&](const Point& u, const Point& v, const Point& w, const Point& z,
                                             const Croisements_Droites::Droites& c,
                                             const Croisements_Droites::Croisement_Juste& x) {
            const Objet_Line l1 = ligne(u, v);
            const Objet_Line l2 = ligne(w, z);
            ASSERT_TRUE(Intersection_Ligne_Ligne(&l1, &l2));
            // A line's height at x = 0 is rounded to its slope's share of the
            // near figures.
            const double pente =
                std::max({1.0, std::abs((v.y - u.y) / (v.x - u.x)), std::abs((z.y - w.y) / (z.x - w.x))});
            const double jeu = 1e-9 * std::max({1.0, std::abs(c.a.x), std::abs(c.a.y), std::abs(c.p.x),
                                                std::abs(c.p.y), std::abs(static_cast<double>(x.x)),
                                                std::abs(static_cast<double>(x.y))});
            EXPECT_NEAR(CX1, static_cast<double>(x.x), pente * jeu);
            EXPECT_NEAR(CY1, static_cast<double>(x.y), pente * jeu);
        });
    for (const auto& c : Croisements_Droites::kUneEchelle) {
        const Objet_Line l1 = ligne(c.a, c.b);
        const Objet_Line l2 = ligne(c.p, c.q);
        ASSERT_TRUE(Intersection_Ligne_Ligne(&l1, &l2));
        EXPECT_EQ(Croisements_Droites::Bits({CX1, CY1}), Croisements_Droites::Bits(c.objets))
            << Croisements_Droites::Bits(c.a) << "-" << Croisements_Droites::Bits(c.b);
    }
}

} // namespace
