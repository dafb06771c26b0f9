// The point-in-object and object-in-region tests on arcs and textures, with
// boxes, ovals and arcs for regions.
#include "drawing/DocumentFixture.h"
#include "drawing/document/Objet_In_Region.h"
#include "drawing/objects/Objet_Arc.h"
#include "drawing/objects/Objet_Line.h"
#include "drawing/objects/Objet_Rect.h"
#include "drawing/objects/Objet_Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Builds an arc whose points hold the centre, then the radius and the start angle in degrees, then
// the sweep (with 0 beside it), and calls Min_Max so the box fields are filled before any region
// test reads them.
Objet_Arc Arc(double cx, double cy, double r, double debut, double balayage)
{
    Objet_Arc a;
    a.LPoints = {{cx, cy}, {r, debut}, {balayage, 0}};
    a.Min_Max();
    return a;
}

// A rectangle from two corners, with its box filled by Min_Max; the same object also serves as the
// region for the oval tests, the ellipse inscribed in that box.
Objet_Rect Boite(double x1, double y1, double x2, double y2)
{
    Objet_Rect r;
    r.LPoints = {{x1, y1}, {x2, y2}};
    r.Min_Max();
    return r;
}

// A point at distance r from the origin in the direction given in degrees, measured
// counter-clockwise from +x, so A(90, 5) is about (0, 5).
Point A(double degres, double r)
{
    const double a = degres / 180 * 3.141592653589793;
    return {r * std::cos(a), r * std::sin(a)};
}

using RegionTests = DocumentFixture;

// The radius test has a small tolerance: 10.0000005 is still inside, 10.00001 is not. A negative
// sweep (90, -90) covers 0..90, 350 + 20 wraps through 0, a sweep of 0 takes nothing, and a sweep
// of 360 takes every direction.
TEST_F(RegionTests, PointInArcSector)
{
    const struct {
        double debut, balayage;
        Point p;
        bool dedans;
    } cases[] = {
        {0, 90, {10.0000005, 0}, true}, {0, 90, {10.00001, 0}, false}, {0, 90, {0, 5}, true},
        {0, 90, {0, -5}, false},        {0, 90, {0, 0}, true},         {90, 90, {0, 0}, false},
        {90, -90, {3, 3}, true},        {350, 20, A(355, 5), true},    {350, 20, A(5, 5), true},
        {350, 20, A(20, 5), false},     {0, 360, A(200, 5), true},     {30, 0, A(31, 5), false},
        // Mended: stored at 360 or more after a rotation or a mirror, the
        // start angle is reduced to one turn for the test only; unreduced,
        // 450 + 90 took every direction up to 180 degrees.
        {450, 90, A(135, 5), true},     {450, 90, A(45, 5), false},    {720, 90, A(45, 5), true},
    };
    for (const auto& c : cases) {
        const Objet_Arc arc = Arc(0, 0, 10, c.debut, c.balayage);
        SCOPED_TRACE(testing::Message() << c.debut << " + " << c.balayage << " at " << c.p.x << "," << c.p.y);
        EXPECT_EQ(Geometrie::Point_In_Arc(c.p, &arc), c.dedans);
        // The stored start angle must come back unchanged, so any reduction to one turn happens
        // only inside the test.
        EXPECT_EQ(arc.LPoints[1].y, c.debut);
    }
    const Objet_Rect boite = Boite(0, 0, 10, 20);
    // The corner (10, 20) itself counts as inside the rectangle.
    EXPECT_TRUE(Geometrie::Point_In_Rect(10, 20, &boite));
    // The ellipse has centre (5, 10) and half-axes 5 and 10. (10, 10) and (5, 0) lie on it and
    // count as inside. For (0.1, 0.1), 0.98² + 0.99² > 1, so it is outside, as is the corner.
    EXPECT_TRUE(Geometrie::Point_In_Oval({10, 10}, &boite));
    EXPECT_TRUE(Geometrie::Point_In_Oval({5, 0}, &boite));
    EXPECT_FALSE(Geometrie::Point_In_Oval({10, 20}, &boite));
    EXPECT_FALSE(Geometrie::Point_In_Oval({0.1, 0.1}, &boite));
    EXPECT_TRUE(crashes.Reports().empty());

    // A null arc and a default arc with no points each give false and leave one report, so two
    // equal names are expected in order.
    EXPECT_FALSE(Geometrie::Point_In_Arc(0, 0, nullptr));
    Objet_Arc court;
    EXPECT_FALSE(Geometrie::Point_In_Arc(0, 0, &court));
    EXPECT_EQ(crashes.Where(), (std::vector<std::string>{"Geometrie:Point_In_Arc", "Geometrie:Point_In_Arc"}));
}

TEST_F(RegionTests, PointInLineIsABandWithinTheStoredBox)
{
    // The box fields are set by hand rather than through Min_Max, because these cases test the
    // stored box as the first filter.
    const auto ligne = [](double x1, double y1, double x2, double y2) {
        Objet_Line l;
        l.LPoints = {{x1, y1}, {x2, y2}};
        l.Min_x = std::min(x1, x2);
        l.Max_x = std::max(x1, x2);
        l.Min_y = std::min(y1, y2);
        l.Max_y = std::max(y1, y2);
        return l;
    };
    const Objet_Line diagonale = ligne(0, 0, 10, 10);
    const Objet_Line verticale = ligne(5, 0, 5, 10);
    const Objet_Line horizontale = ligne(0, 5, 10, 5);
    const struct {
        const Objet_Line& l;
        double x, y, tol;
        bool dedans;
    } cases[] = {
        {diagonale, 5, 5.5, 1, true},     // about 0.354 from the line
        {diagonale, 5, 6.5, 1, false},    // about 1.06
        {diagonale, 11, 11, 1, false},    // on the line, outside the box
        {diagonale, 5, 5, 0, false},      // strict: nothing within a tolerance of 0
        {horizontale, 5, 5, 1e-9, true},  // exactly on it
        {horizontale, 5, 4.5, 3, false},  // the box of no height decides first
        {verticale, 5, 7, 0, true},       // by its box alone, whatever tol
        {verticale, 5.5, 7, 100, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Geometrie::Point_In_Line(c.x, c.y, &c.l, c.tol), c.dedans) << c.x << "," << c.y;
    EXPECT_TRUE(crashes.Reports().empty());

    // A line with a single point and a null line each return false and each leave a report.
    Objet_Line courte;
    courte.LPoints = {{0, 0}};
    EXPECT_FALSE(Geometrie::Point_In_Line(0, 0, &courte, 1));
    EXPECT_FALSE(Geometrie::Point_In_Line(0, 0, nullptr, 1));
    EXPECT_EQ(crashes.Where(), (std::vector<std::string>{"Geometrie:Point_In_Line", "Geometrie:Point_In_Line"}));
}

TEST_F(RegionTests, ArcsAreJudgedByTheirWholeCircle)
{
    // The quarter's own points span 50..60 on each axis, inside 45..70. It is still rejected
    // because the whole circle, 40..60, is tested; the box 40..60 accepts it, edges included.
    const Objet_Arc quart = Arc(50, 50, 10, 0, 90);
    const Objet_Rect boite = Boite(45, 45, 70, 70);
    EXPECT_FALSE(Geometrie::Objet_In_Rect(&quart, &boite));
    const Objet_Rect large = Boite(40, 40, 60, 60);
    EXPECT_TRUE(Geometrie::Objet_In_Rect(&quart, &large));

    const Objet_Rect ovale = Boite(0, 0, 20, 20);
    const Objet_Arc cercle = Arc(10, 10, 10, 0, 360);
    // A circle touching the ellipse all round is rejected; one of radius 9.99 is accepted.
    EXPECT_FALSE(Geometrie::Objet_In_Oval(&cercle, &ovale));
    const Objet_Arc interieur = Arc(10, 10, 9.99, 0, 360);
    EXPECT_TRUE(Geometrie::Objet_In_Oval(&interieur, &ovale));

    const Objet_Arc region = Arc(0, 0, 10, 0, 90);
    const Objet_Arc egal = Arc(0, 0, 10, 0, 90);
    EXPECT_TRUE(Geometrie::Objet_In_Arc(&egal, &region));
    const Objet_Arc region2 = Arc(0, 0, 10, 90, 90);
    const Objet_Arc egal2 = Arc(0, 0, 10, 90, 90);
    EXPECT_FALSE(Geometrie::Objet_In_Arc(&egal2, &region2));
    // The same quarter stored a turn on, under test or as the region.
    const Objet_Arc tourne = Arc(0, 0, 10, 360, 90);
    const Objet_Arc ouvert = Arc(0, 0, 10, -10, 110);
    EXPECT_TRUE(Geometrie::Objet_In_Arc(&tourne, &ouvert));
    EXPECT_TRUE(Geometrie::Objet_In_Arc(&egal, &tourne));
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(RegionTests, TexturesAreJudgedByTheirBoxCorners)
{
    Objet_Texture t;
    t.Constructor();
    // Box (1, 10)-(10, 19): its corner (1, 19), a segment's end, lies
    // outside the ellipse of (0, 0)-(20, 20), the two corners it stores
    // inside.
    t.Tabx = {1, 10};
    // Min_Max gives the box 1..10 × 10..19. The corners (1, 10) and (10, 19) lie inside the
    // ellipse centred at (10, 10) with radius 10 (81 < 100 each), while (1, 19) does not (162 >
    // 100), yet the texture is expected inside.
    t.Taby = {19, 10};
    t.Min_Max();
    const Objet_Rect ovale = Boite(0, 0, 20, 20);
    EXPECT_TRUE(Geometrie::Objet_In_Oval(&t, &ovale));
    EXPECT_TRUE(Geometrie::Objet_In_Rect(&t, &ovale));
    const Objet_Rect petite = Boite(0, 0, 9, 20);
    // A region ending at x = 9 leaves out the box's right edge at 10.
    EXPECT_FALSE(Geometrie::Objet_In_Rect(&t, &petite));
    const Objet_Arc secteur = Arc(0, 0, 30, 0, 90);
    EXPECT_TRUE(Geometrie::Objet_In_Arc(&t, &secteur));
    const Objet_Arc etroit = Arc(0, 0, 30, 70, 20);
    // The corner (10, 10) lies at 45 degrees, outside the 70..90 sector.
    EXPECT_FALSE(Geometrie::Objet_In_Arc(&t, &etroit));

    // A null object gives false and exactly one report.
    EXPECT_FALSE(Geometrie::Objet_In_Rect(nullptr, &ovale));
    EXPECT_EQ(crashes.Where(), (std::vector<std::string>{"Geometrie:Objet_In_Rect"}));
}

} // namespace
