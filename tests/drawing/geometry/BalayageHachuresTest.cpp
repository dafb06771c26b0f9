// The hatch lines laid over a box: spacings, angles, cross-hatching, and the
// walks that must end.
#include "drawing/geometry/Balayage_Hachures.h"

#include "drawing/GeometrieReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Geometrie;

struct Ligne {
    Point a, b;
};

std::vector<Ligne> Hachures(Boite boite, double angle, double s1, double s2, bool cross, int* cycles = nullptr)
{
    std::vector<Ligne> l;
    Hachures_Boite(
        boite, angle, s1, s2, cross, [&](const Point& a, const Point& b) { l.push_back({a, b}); },
        [&] {
            if (cycles)
                ++*cycles;
        });
    return l;
}

::testing::AssertionResult Est(const Ligne& l, Ligne attendu)
{
    const double eps = 5e-7;
    if (std::abs(l.a.x - attendu.a.x) < eps && std::abs(l.a.y - attendu.a.y) < eps &&
        std::abs(l.b.x - attendu.b.x) < eps && std::abs(l.b.y - attendu.b.y) < eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << l.a.x << "," << l.a.y << ")-(" << l.b.x << "," << l.b.y
                                         << ") instead of (" << attendu.a.x << "," << attendu.a.y << ")-("
                                         << attendu.b.x << "," << attendu.b.y << ")";
}

const Boite kCarre{0, 0, 100, 100};
const Boite kLarge{0, 0, 100, 50};

TEST(HatchWalk, SlantedLinesTurnTheCornersAtTheirSpacing)
{
    const auto l = Hachures(kCarre, M_PI / 4, 10, 0, false);
    ASSERT_EQ(l.size(), 14u);
    EXPECT_TRUE(Est(l[0], {{0, 14.142136}, {14.142136, 0}}));
    EXPECT_TRUE(Est(l[6], {{0, 98.994949}, {98.994949, 0}}));
    EXPECT_TRUE(Est(l[7], {{13.137085, 100}, {100, 13.137085}}));
    EXPECT_TRUE(Est(l[13], {{97.989899, 100}, {100, 97.989899}}));

    const auto f = Hachures(kLarge, -M_PI / 4, 10, 0, false);
    ASSERT_EQ(f.size(), 10u);
    EXPECT_TRUE(Est(f[0], {{0, 35.857864}, {14.142136, 50}}));
    EXPECT_TRUE(Est(f[3], {{6.568542, 0}, {56.568542, 50}}));
    EXPECT_TRUE(Est(f[9], {{91.421356, 0}, {100, 8.578644}}));
}

// Where the lines of each family cross the axis they are spaced along.
struct Famille {
    double angle, s1, s2;
    bool cross;
    std::vector<double> x; // vertical lines' x, then horizontal lines' y
    std::vector<double> y;
};

TEST(HatchWalk, HorizontalAndVerticalFamilies)
{
    const double k905 = 90.5 * M_PI / 180;
    const double s905 = std::sin(k905);
    const Famille cases[] = {
        {0, 10, 0, false, {}, {40, 30, 20, 10}},
        {M_PI / 2, 10, 0, false, {10, 20, 30, 40, 50, 60, 70, 80, 90}, {}},
        {-M_PI / 2, 10, 0, false, {10, 20, 30, 40, 50, 60, 70, 80, 90}, {}},
        {M_PI / 2, 10, 5, false, {10, 15, 25, 30, 40, 45, 55, 60, 70, 75, 85, 90}, {}},
        {0, 10, 0, true, {10, 20, 30, 40, 50, 60, 70, 80, 90}, {40, 30, 20, 10}},
        {-M_PI / 2, 10, 0, true, {10, 20, 30, 40, 50, 60, 70, 80, 90}, {}},
        // Within a degree of the horizontal: horizontal, the spacing over the cosine.
        {0.01, 10, 0, false, {}, {10 / std::cos(0.01), 20 / std::cos(0.01), 30 / std::cos(0.01), 40 / std::cos(0.01)}},
        // 90.5 degrees: still vertical.
        {k905, 10, 0, false, {10 / s905, 20 / s905, 30 / s905, 40 / s905, 50 / s905, 60 / s905, 70 / s905, 80 / s905, 90 / s905}, {}},
    };
    for (const auto& c : cases) {
        std::vector<double> x, y;
        for (const Ligne& l : Hachures(kLarge, c.angle, c.s1, c.s2, c.cross)) {
            if (l.a.x == l.b.x) {
                x.push_back(l.a.x);
                EXPECT_EQ(std::min(l.a.y, l.b.y), 0);
                EXPECT_EQ(std::max(l.a.y, l.b.y), 50);
                // Rising lines run from the bottom edge up, falling ones down.
                EXPECT_EQ(l.a.y, c.angle > 0 || (c.cross && c.angle == 0) ? 50 : 0) << c.angle;
            } else {
                y.push_back(l.a.y);
                EXPECT_EQ(l.a.y, l.b.y);
                EXPECT_EQ(l.a.x, 0);
                EXPECT_EQ(l.b.x, 100);
            }
        }
        const std::vector<double>& attendu = c.x;
        ASSERT_EQ(x.size(), attendu.size()) << c.angle;
        for (std::size_t i = 0; i < x.size(); ++i)
            EXPECT_NEAR(x[i], attendu[i], 1e-9) << c.angle << " line " << i;
        ASSERT_EQ(y.size(), c.y.size()) << c.angle;
        for (std::size_t i = 0; i < y.size(); ++i)
            EXPECT_NEAR(y[i], c.y[i], 1e-9) << c.angle << " line " << i;
        // Vertical lines, when both families are laid, come first.
        if (!x.empty() && !y.empty()) {
            EXPECT_EQ(Hachures(kLarge, c.angle, c.s1, c.s2, c.cross).front().a.x, 10);
        }
    }
}

TEST(HatchWalk, TwoSpacingsAlternateAndAFarLineEndsTheWalk)
{
    const Boite bande{0, 0, 100, 10};
    const auto un = Hachures(bande, M_PI / 4, 3, 100, false);
    ASSERT_EQ(un.size(), 1u);
    EXPECT_TRUE(Est(un[0], {{0, 4.242641}, {4.242641, 0}}));
    const auto trois = Hachures(bande, M_PI / 4, 3, 50, false);
    ASSERT_EQ(trois.size(), 3u);
    EXPECT_TRUE(Est(trois[1], {{64.953319, 10}, {74.953319, 0}}));

    const auto croise = Hachures(kLarge, M_PI / 4, 20, 0, true);
    ASSERT_EQ(croise.size(), 10u);
    for (int i = 0; i < 10; ++i) // five rising lines, then five falling ones
        EXPECT_EQ(croise[i].a.y < croise[i].b.y, i >= 5) << i;
}

TEST(HatchWalk, LinesThatMissTheBoxAndBoxesOfNoWidth)
{
    EXPECT_TRUE(Hachures(Boite{0, 0, 10, 10}, M_PI / 4, 20, 0, false).empty());
    const auto plats = Hachures(Boite{0, 0, 0, 50}, M_PI / 4, 10, 0, false);
    ASSERT_EQ(plats.size(), 3u);
    const double attendu[] = {14.142136, 28.284271, 42.426407};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Est(plats[i], {{0, attendu[i]}, {0, attendu[i]}}));
}

TEST(HatchWalk, EachStepEndsACycle)
{
    int cycles = 0;
    EXPECT_EQ(Hachures(kLarge, 0, 10, 0, false, &cycles).size(), 4u);
    EXPECT_EQ(cycles, 4);
    cycles = 0;
    EXPECT_EQ(Hachures(kLarge, M_PI / 2, 10, 5, false, &cycles).size(), 12u);
    EXPECT_EQ(cycles, 6);
}

TEST(HatchWalk, RefusedSpacingsAndAngles)
{
    const double nan = std::nan("");
    const double inf = INFINITY;
    const struct {
        double angle, s1;
    } cases[] = {{M_PI / 4, 0}, {M_PI / 4, -10}, {M_PI / 4, nan}, {nan, 10}, {inf, 10}, {-inf, 10}};
    for (const auto& c : cases) {
        int cycles = 0;
        bool trace = false;
        EXPECT_FALSE(Hachures_Boite(
            kCarre, c.angle, c.s1, 0, true, [&](const Point&, const Point&) { trace = true; }, [&] { ++cycles; }))
            << c.angle << " " << c.s1;
        EXPECT_FALSE(trace);
        EXPECT_EQ(cycles, 0);
    }
}

TEST(HatchWalk, AnAngleOf91DegreesOrMoreLaysTheSameLinesAsItsTurnBack)
{
    // Such angles used to walk for ever: a step's sign never met its test.
    const struct {
        double degres, meme;
    } cases[] = {{95.3, -84.7}, {135, -45}, {200.5, 20.5}, {-91.5, 88.5}, {-135, 45}, {405, 45},
                 {3600 + 30, 30}, {-3600 - 30, -30}};
    for (const auto& c : cases)
        for (const bool cross : {false, true}) {
            const auto l = Hachures(kCarre, c.degres * M_PI / 180, 7, 3, cross);
            const auto m = Hachures(kCarre, c.meme * M_PI / 180, 7, 3, cross);
            ASSERT_EQ(l.size(), m.size()) << c.degres << " cross " << cross;
            ASSERT_FALSE(l.empty());
            for (std::size_t i = 0; i < l.size(); ++i)
                EXPECT_TRUE(Est(l[i], m[i])) << c.degres << " line " << i;
        }
    // At the whole degrees where the lines turn horizontal or vertical the
    // turned-back angle may round to either side: the walk ends all the same.
    for (const double degres : {91.0, 180.0, 270.0, -91.0, -270.0, 1e6, -1e9}) {
        const double a = degres * M_PI / 180;
        for (const bool cross : {false, true})
            EXPECT_LE(static_cast<double>(Hachures(kCarre, a, 7, 3, cross).size()),
                      Nombre_Hachures(kCarre, a, 7, 3, cross));
    }
    EXPECT_EQ(Angle_Hachure(90.5 * M_PI / 180), 90.5 * M_PI / 180);
    EXPECT_EQ(Angle_Hachure(-90.9 * M_PI / 180), -90.9 * M_PI / 180);
}

TEST(HatchWalk, CrossHatchingJustPastTheVerticalLaysBothFamilies)
{
    // From 90 to 91 degrees either way the family at right angles lies
    // within a degree of the horizontal: it was dropped, and cross laid the
    // 9 lines it lays without.
    const struct {
        double degres;
        std::size_t verticales, horizontales, toutes;
    } cases[] = {
        {90, 9, 9, 18},   {90.5, 9, 9, 18},  {90.9, 9, 9, 18}, {91, 0, 0, 20},
        {-90.5, 9, 9, 18}, {-90.9, 9, 9, 18}, {-91, 0, 0, 20},
        {-90, 9, 0, 9}, // the rising family would be at 0 exactly
    };
    for (const auto& c : cases) {
        const auto l = Hachures(kCarre, c.degres * M_PI / 180, 10, 0, true);
        std::size_t verticales = 0, horizontales = 0;
        for (const Ligne& h : l) {
            if (h.a.x == h.b.x && std::abs(h.a.y - h.b.y) == 100)
                ++verticales;
            if (h.a.y == h.b.y && std::abs(h.a.x - h.b.x) == 100)
                ++horizontales;
        }
        EXPECT_EQ(verticales, c.verticales) << c.degres;
        EXPECT_EQ(horizontales, c.horizontales) << c.degres;
        EXPECT_EQ(l.size(), c.toutes) << c.degres;
    }
}

TEST(HatchWalk, AStepLostInTheCoordinatesRoundingEndsTheWalk)
{
    // At 1e17 a step of 1 point no longer moves a coordinate: the walk
    // repeated the same line for ever.
    const Boite loin{1e17, 1e17, 1e17 + 4096, 1e17 + 4096};
    for (const double angle : {0.0, M_PI / 2, M_PI / 4, -M_PI / 4}) {
        const auto l = Hachures(loin, angle, 1, 0, false);
        EXPECT_LE(l.size(), 10000u) << angle;
    }
}

TEST(HatchWalk, TheLineCountBoundsTheLinesLaid)
{
    const struct {
        Boite b;
        double angle, s1, s2;
        bool cross;
    } cases[] = {
        {kCarre, M_PI / 4, 10, 0, false}, {kLarge, 0, 10, 0, true},     {kLarge, M_PI / 2, 10, 5, false},
        {kCarre, -0.3, 1, 0, true},       {kLarge, 2.5, 0.5, 2, true}, {Boite{0, 0, 0, 50}, M_PI / 4, 10, 0, false},
    };
    for (const auto& c : cases) {
        const double borne = Nombre_Hachures(c.b, c.angle, c.s1, c.s2, c.cross);
        const auto n = static_cast<double>(Hachures(c.b, c.angle, c.s1, c.s2, c.cross).size());
        EXPECT_LE(n, borne);
        EXPECT_GE(n, borne * 0.6 - 4);
    }
    EXPECT_GT(Nombre_Hachures(Boite{0, 0, 1000, 1000}, M_PI / 4, 0.001, 0, false), 1e6);
}

TEST(HatchWalk, TheCrossingCountBoundsTheCrossingsOfTheLinesLaidWithAnOutline)
{
    // Outlines of every slant: stars of random reach, a square, edges half
    // a degree off the level and off the upright, a long sliver, a comb.
    std::vector<std::vector<Point>> contours;
    std::mt19937 alea(35);
    std::uniform_real_distribution<double> rayon(10, 60);
    for (int k = 0; k < 4; ++k) {
        std::vector<Point> etoile;
        const int n = 5 + 7 * k;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n;
            const double r = rayon(alea);
            etoile.push_back({70 + r * std::cos(a), 70 + r * std::sin(a)});
        }
        contours.push_back(etoile);
    }
    contours.push_back({{10, 10}, {110, 10}, {110, 110}, {10, 110}, {10, 10}});
    const double t = std::tan(0.5 * M_PI / 180);
    contours.push_back({{0, 50}, {100, 50 + 100 * t}, {100 + 100 * t, 150}, {0, 140}});
    // Along lines half a degree the other way, laid level: they cross it.
    contours.push_back({{0, 100}, {2000, 100 - 2000 * t}, {2000, 101 - 2000 * t}, {0, 101}});
    std::vector<Point> peigne{{0, 0}};
    for (int i = 0; i < 10; ++i)
        peigne.insert(peigne.end(), {{10.0 * i, 100}, {10.0 * i + 5, 100}, {10.0 * i + 5, 0}, {10.0 * i + 10, 0}});
    contours.push_back(peigne);

    const struct {
        double degres, s1, s2;
        bool cross;
    } familles[] = {{0, 3, 0, false},    {0.5, 3, 0, false}, {1, 3, 0, false},  {45, 2, 0, false},
                    {-30, 2.5, 1, false}, {89.5, 3, 0, false}, {90, 3, 0, false}, {90.5, 3, 0, true},
                    {143, 1.5, 0, false}, {-20, 4, 0, true},  {0.3, 2, 5, true}};
    for (const auto& contour : contours) {
        Boite b{contour[0].x, contour[0].y, contour[0].x, contour[0].y};
        for (const Point& p : contour)
            b = {std::min(b.Min_x, p.x), std::min(b.Min_y, p.y), std::max(b.Max_x, p.x), std::max(b.Max_y, p.y)};
        b = {b.Min_x - 5, b.Min_y - 5, b.Max_x + 5, b.Max_y + 5};
        for (const auto& f : familles) {
            const double angle = f.degres * M_PI / 180;
            double croisements = 0;
            for (const Ligne& l : Hachures(b, angle, f.s1, f.s2, f.cross))
                for (std::size_t i = 0; i < contour.size(); ++i)
                    croisements += Reference::Se_Croisent(l.a, l.b, contour[i], contour[(i + 1) % contour.size()]);
            const double borne = Croisements_Hachures(contour, angle, f.s1, f.s2, f.cross);
            SCOPED_TRACE(testing::Message() << contour.size() << " points at " << f.degres << " degrees");
            EXPECT_LE(croisements, borne);
            // Off by the few lines at the ends of each edge only.
            EXPECT_GE(croisements, borne - 4.0 * static_cast<double>(contour.size()) * (f.cross ? 2 : 1));
        }
    }
    EXPECT_EQ(Croisements_Hachures({}, 0.3, 1, 0, false), 0);
    EXPECT_EQ(Croisements_Hachures(contours[0], std::nan(""), 1, 0, false), 0);
}

TEST(HatchWalk, LinesAHairOffTheVerticalEndOnTheBox)
{
    // The point where a line meets the right edge is found by dividing by
    // the angle's cosine: at 1e-12 from the vertical its rounding put the
    // last line's end 5.5e-5 below the box.
    const struct {
        Boite b;
        double angle;
    } cases[] = {
        {Boite{14.1, 5.3, 24.1, 6.3}, M_PI / 2 - 1e-12},
        {Boite{14.1, 5.3, 24.1, 6.3}, -M_PI / 2 + 1e-12},
        {Boite{0, 0, 100, 60}, M_PI / 2 - 1e-12},
        {Boite{-20.3, 10.7, 60.1, 50.9}, -M_PI / 2 + 1e-9},
    };
    for (const auto& c : cases)
        for (const bool cross : {false, true})
            for (const Ligne& l : Hachures(c.b, c.angle, (c.b.Max_x - c.b.Min_x) / 23, 0, cross))
                for (const Point& p : {l.a, l.b})
                    EXPECT_TRUE(p.x >= c.b.Min_x && p.x <= c.b.Max_x && p.y >= c.b.Min_y && p.y <= c.b.Max_y)
                        << c.angle << ": (" << p.x << ", " << p.y << ")";
}

} // namespace
