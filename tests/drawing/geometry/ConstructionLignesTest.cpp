// The feet and tangency points of the construction lines, against the
// closed-form conditions they must meet: on the shape, and the way to the
// pointer along the normal (perpendicular) or the tangent there.
#include "drawing/geometry/Construction_Lignes.h"
#include "drawing/geometry/Perp_Oval.h"
#include "platform/TestHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

using Geometrie::Angle_Sur_Arc;
using Geometrie::Pied_Sur_Cercle;
using Geometrie::Pied_Sur_Droite;
using Geometrie::Pied_Sur_Ellipse;
using Geometrie::Tangentes_Ellipse;

constexpr double kPi = std::numbers::pi;

double Rad(double degres)
{
    return degres * kPi / 180;
}

// |u x v| / (|u| |v|): the sine of the angle between two directions.
double Sinus(double ux, double uy, double vx, double vy)
{
    return std::abs(ux * vy - uy * vx) / (std::hypot(ux, uy) * std::hypot(vx, vy));
}

// On the ellipse: the normalised equation u^2/a^2 + v^2/b^2 - 1.
double Ecart_Ellipse(const Point& q, const Point& c, double a, double b)
{
    const double u = (q.x - c.x) / a;
    const double v = (q.y - c.y) / b;
    return u * u + v * v - 1;
}

TEST(PiedSurDroite, ExamplesOfTheLineReference)
{
    struct Case {
        Point a, b, p, pied;
    };
    const Case cases[] = {
        {{0, 0}, {10, 10}, {10, 0}, {5, 5}},
        {{0, 0}, {10, 10}, {5, 5}, {5, 5}},
        {{3, 0}, {3, 8}, {7, 20}, {3, 20}},
        {{0, 4}, {10, 4}, {-5, 9}, {-5, 4}},
        // Two equal points: a vertical line.
        {{2, 2}, {2, 2}, {6, 1}, {2, 1}},
        {{0, 0}, {10, 10}, {-5, -10}, {-7.5, -7.5}},
    };
    for (const Case& c : cases) {
        const auto r = Pied_Sur_Droite(c.p, c.a, c.b);
        EXPECT_DOUBLE_EQ(r.pied.x, c.pied.x) << c.p.x << "," << c.p.y;
        EXPECT_DOUBLE_EQ(r.pied.y, c.pied.y) << c.p.x << "," << c.p.y;
    }
}

TEST(PiedSurDroite, NearlyVerticalLineGivesTheTrueFoot)
{
    // Ends one unit in the last place apart in x, as a turned vertical line
    // comes out: a slope of -2.6e15 put the foot far off the line.
    const auto r = Pied_Sur_Droite({360, 175}, {300.00000000000006, 100}, {300, 250});
    EXPECT_NEAR(r.pied.x, 300, 300 * 1e-15);
    EXPECT_NEAR(r.pied.y, 175, 1e-12);
    EXPECT_NEAR(r.t, 0.5, 1e-15);
}

TEST(PiedSurDroite, ZeroLengthLineTellsWhetherTheFootIsItsPoint)
{
    EXPECT_EQ(Pied_Sur_Droite({7, 3}, {7, 3}, {7, 3}).t, 0);
    EXPECT_TRUE(std::isinf(Pied_Sur_Droite({9, 5}, {7, 3}, {7, 3}).t));
}

TEST(PiedSurDroite, RandomFeetLieOnTheLineAtRightAngles)
{
    std::mt19937_64 gen(11);
    std::uniform_real_distribution<double> coord(-1000, 1000);
    for (int i = 0; i < 5000; ++i) {
        const Point a{coord(gen), coord(gen)};
        const Point b{coord(gen), coord(gen)};
        const Point p{coord(gen), coord(gen)};
        const Point f = Pied_Sur_Droite(p, a, b).pied;
        const double echelle = std::max({1.0, std::hypot(b.x - a.x, b.y - a.y), std::hypot(p.x - f.x, p.y - f.y)});
        // On the line: the cross product with its direction vanishes.
        EXPECT_LT(Sinus(f.x - a.x, f.y - a.y, b.x - a.x, b.y - a.y) * std::hypot(f.x - a.x, f.y - a.y), 1e-9 * echelle);
        // At right angles: the dot product vanishes.
        const double dot = (p.x - f.x) * (b.x - a.x) + (p.y - f.y) * (b.y - a.y);
        EXPECT_LT(std::abs(dot), 1e-9 * echelle * std::hypot(b.x - a.x, b.y - a.y));
    }
}

TEST(PiedSurCercle, FootOnTheWayFromTheCentreNoneAtTheCentre)
{
    const auto f = Pied_Sur_Cercle({20, 0}, {0, 0}, 10);
    ASSERT_TRUE(f);
    EXPECT_DOUBLE_EQ(f->x, 10);
    EXPECT_DOUBLE_EQ(f->y, 0);
    const auto g = Pied_Sur_Cercle({-3.536, 3.536}, {0, 0}, 10);
    ASSERT_TRUE(g);
    EXPECT_NEAR(g->x, -7.0710678, 1e-6);
    EXPECT_NEAR(g->y, 7.0710678, 1e-6);
    EXPECT_FALSE(Pied_Sur_Cercle({4, 5}, {4, 5}, 10));
    EXPECT_FALSE(Pied_Sur_Cercle({20, 0}, {0, 0}, 0));
}

class EllipseConstruction : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::TestHooks::Reset();
        Perp_Oval::PO_solx = Perp_Oval::PO_soly = 0;
    }
};

TEST_F(EllipseConstruction, FootOnAnAxisIsTheVertexFacingThePointer)
{
    struct Case {
        Point p, pied;
    };
    // Ellipse centre (100, 100), a = 50, b = 20.
    const Case cases[] = {
        {{200, 100}, {150, 100}},
        {{10, 100}, {50, 100}},
        {{100, 300}, {100, 120}},
        {{100, 90}, {100, 80}},
    };
    for (const Case& c : cases) {
        const auto f = Pied_Sur_Ellipse(c.p, {100, 100}, 50, 20);
        ASSERT_TRUE(f);
        EXPECT_DOUBLE_EQ(f->x, c.pied.x);
        EXPECT_DOUBLE_EQ(f->y, c.pied.y);
    }
}

TEST_F(EllipseConstruction, NoFootForAFlatEllipseOrAPointerAtTheCentre)
{
    Perp_Oval::PO_solx = 3;
    Perp_Oval::PO_soly = 4;
    EXPECT_FALSE(Pied_Sur_Ellipse({50, 60}, {0, 0}, 0, 10));
    EXPECT_FALSE(Pied_Sur_Ellipse({50, 60}, {0, 0}, 10, 0));
    EXPECT_FALSE(Pied_Sur_Ellipse({0, 0}, {0, 0}, 10, 5));
    EXPECT_FALSE(Pied_Sur_Ellipse({0, 0}, {0, 0}, 10, 10));
    EXPECT_EQ(Perp_Oval::PO_solx, 3);
    EXPECT_EQ(Perp_Oval::PO_soly, 4);
}

TEST_F(EllipseConstruction, FootIsFoundWhateverTheSolverLastAnswered)
{
    // The first construction after start-up began at the centre, where the
    // solver gives up at once, and kept (0, 0) as its foot.
    const auto f = Pied_Sur_Ellipse({30, 20}, {0, 0}, 10, 5);
    ASSERT_TRUE(f);
    EXPECT_NEAR(Ecart_Ellipse(*f, {0, 0}, 10, 5), 0, 1e-12);
    // A page-sized ellipse: an absolute tolerance of 1e-13 is finer than the
    // spacing of doubles there, and the search ran out of steps.
    const auto g = Pied_Sur_Ellipse({1510.25, 903.5}, {1000, 700}, 400, 150);
    ASSERT_TRUE(g);
    EXPECT_NEAR(Ecart_Ellipse(*g, {1000, 700}, 400, 150), 0, 1e-12);
    EXPECT_EQ(platform::TestHooks::Beeps(), 0);
}

TEST_F(EllipseConstruction, RandomFeetLieOnTheEllipseAlongItsNormal)
{
    std::mt19937_64 gen(25);
    std::uniform_real_distribution<double> centre(-500, 1500);
    std::uniform_real_distribution<double> axe(0.5, 400);
    std::uniform_real_distribution<double> loin(-3, 3);
    int trouves = 0;
    const int total = 20000;
    for (int i = 0; i < total; ++i) {
        const Point c{centre(gen), centre(gen)};
        const double a = axe(gen);
        const double b = axe(gen);
        // Pointers inside and outside, up to three times the size away.
        const Point p{c.x + a * loin(gen), c.y + b * loin(gen)};
        const auto f = Pied_Sur_Ellipse(p, c, a, b);
        if (!f)
            continue;
        ++trouves;
        EXPECT_NEAR(Ecart_Ellipse(*f, c, a, b), 0, 1e-9) << i;
        const double nx = (f->x - c.x) / a / a;
        const double ny = (f->y - c.y) / b / b;
        const double d = std::hypot(p.x - f->x, p.y - f->y);
        // Along the normal: relative to the figure, the pointer lies off the
        // normal line by at most 1e-9.
        EXPECT_LT(Sinus(p.x - f->x, p.y - f->y, nx, ny) * d, 1e-9 * std::max({1.0, a, b, d})) << i;
    }
    EXPECT_EQ(trouves, total);
    EXPECT_EQ(platform::TestHooks::Beeps(), 0);
}

TEST_F(EllipseConstruction, FootOutsideFacesThePointer)
{
    // From outside, the foot reached lies on the pointer's side: the nearest
    // of the feet, checked against a fine sampling of the ellipse.
    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> axe(1, 300);
    std::uniform_real_distribution<double> angle(0, 2 * kPi);
    std::uniform_real_distribution<double> loin(1.05, 4);
    for (int i = 0; i < 500; ++i) {
        const double a = axe(gen);
        const double b = axe(gen);
        const double t = angle(gen);
        const double k = loin(gen);
        const Point p{k * a * std::cos(t), k * b * std::sin(t)};
        const auto f = Pied_Sur_Ellipse(p, {0, 0}, a, b);
        ASSERT_TRUE(f);
        double proche = 1e300;
        for (int j = 0; j < 20000; ++j) {
            const double s = 2 * kPi * j / 20000;
            proche = std::min(proche, std::hypot(p.x - a * std::cos(s), p.y - b * std::sin(s)));
        }
        EXPECT_LE(std::hypot(p.x - f->x, p.y - f->y), proche + 1e-6 * std::max(a, b)) << i;
    }
}

TEST_F(EllipseConstruction, TangencyPointsOfTheExamples)
{
    struct Case {
        Point c;
        double a, b;
        Point p, t1, t2;
    };
    const double r3 = std::sqrt(3.0);
    const Case cases[] = {
        {{100, 100}, 50, 50, {200, 100}, {125, 100 - 25 * r3}, {125, 100 + 25 * r3}},
        {{100, 100}, 100, 50, {300, 100}, {150, 100 - 25 * r3}, {150, 100 + 25 * r3}},
    };
    for (const Case& c : cases) {
        const auto t = Tangentes_Ellipse(c.p, c.c, c.a, c.b);
        ASSERT_TRUE(t);
        const Point& haut = (*t)[0].y < (*t)[1].y ? (*t)[0] : (*t)[1];
        const Point& bas = (*t)[0].y < (*t)[1].y ? (*t)[1] : (*t)[0];
        EXPECT_NEAR(haut.x, c.t1.x, 1e-12);
        EXPECT_NEAR(haut.y, c.t1.y, 1e-12);
        EXPECT_NEAR(bas.x, c.t2.x, 1e-12);
        EXPECT_NEAR(bas.y, c.t2.y, 1e-12);
    }
}

TEST_F(EllipseConstruction, NoTangentFromInsideOrToAFlatEllipse)
{
    EXPECT_FALSE(Tangentes_Ellipse({100, 100}, {100, 100}, 50, 20));
    EXPECT_FALSE(Tangentes_Ellipse({120, 110}, {100, 100}, 50, 20));
    EXPECT_FALSE(Tangentes_Ellipse({300, 100}, {100, 100}, 0, 20));
    // On the outline: the tangent at the pointer.
    const auto t = Tangentes_Ellipse({150, 100}, {100, 100}, 50, 20);
    ASSERT_TRUE(t);
    EXPECT_DOUBLE_EQ((*t)[0].x, 150);
    EXPECT_DOUBLE_EQ((*t)[1].y, 100);
}

TEST_F(EllipseConstruction, RandomTangentsTouchTheEllipse)
{
    std::mt19937_64 gen(17);
    std::uniform_real_distribution<double> centre(-500, 1500);
    std::uniform_real_distribution<double> axe(0.5, 400);
    std::uniform_real_distribution<double> angle(0, 2 * kPi);
    std::uniform_real_distribution<double> loin(1.0001, 20);
    for (int i = 0; i < 20000; ++i) {
        const Point c{centre(gen), centre(gen)};
        const double a = axe(gen);
        const double b = axe(gen);
        const double s = angle(gen);
        const double k = loin(gen);
        const Point p{c.x + k * a * std::cos(s), c.y + k * b * std::sin(s)};
        const auto t = Tangentes_Ellipse(p, c, a, b);
        ASSERT_TRUE(t) << i;
        for (const Point& q : *t) {
            EXPECT_NEAR(Ecart_Ellipse(q, c, a, b), 0, 1e-9) << i;
            // Tangent: the way to the pointer is at right angles to the normal.
            const double nx = (q.x - c.x) / a / a;
            const double ny = (q.y - c.y) / b / b;
            const double d = std::hypot(p.x - q.x, p.y - q.y);
            const double cos = std::abs((p.x - q.x) * nx + (p.y - q.y) * ny) / (d * std::hypot(nx, ny));
            EXPECT_LT(cos * d, 1e-9 * std::max({1.0, a, b, d})) << i;
        }
    }
}

// Finite figures from a hair to near the largest doubles give finite
// tangency points or none: a half-axis of 1e-152 squared the pointer's
// distance in half-axes past the range of doubles and gave +-inf. Where the
// answer can be told, it is the one found.
TEST_F(EllipseConstruction, TinyAndHugeFiguresGiveFiniteTangentsOrNone)
{
    const double tailles[] = {4.9e-324, 2.2e-308, 1e-152, 1e-9, 1, 1e10, 1e152, 1e300, 1.7e308};
    const Point centres[] = {{0, 0}, {0.5, -0.25}, {1e300, -1e300}, {1e-300, 0}};
    const Point pointeurs[] = {{0, 0}, {1, 2}, {-3e-200, 1e200}, {1e300, 1e300}, {1.7e308, -1.7e308}};
    int fautes = 0;
    int trouves = 0;
    for (const double a : tailles)
        for (const double b : tailles)
            for (const Point& c : centres)
                for (const Point& p : pointeurs) {
                    const auto t = Tangentes_Ellipse(p, c, a, b);
                    if (!t)
                        continue;
                    ++trouves;
                    for (const Point& q : *t)
                        if ((!std::isfinite(q.x) || !std::isfinite(q.y)) && ++fautes <= 5)
                            ADD_FAILURE() << "a " << a << ", b " << b << ", centre (" << c.x << ", " << c.y
                                          << "), pointer (" << p.x << ", " << p.y << "): (" << q.x << ", " << q.y
                                          << ")";
                }
    EXPECT_EQ(fautes, 0);
    // The table is not all refusals.
    EXPECT_GT(trouves, 400);

    struct Case {
        const char* nom;
        Point p, c;
        double a, b;
        Point t1, t2; // t1 above t2
    };
    const double r3 = std::sqrt(3.0);
    const Case cases[] = {
        // A needle: the tangents touch its ends.
        {"a needle 2e-152 wide", {0, 0}, {0.5, -0.25}, 1e-152, 1e10, {0.5, -0.25 - 1e10}, {0.5, -0.25 + 1e10}},
        {"a needle 2e-152 high", {0, 0}, {0.5, -0.25}, 1e10, 1e-152, {0.5 - 1e10, -0.25}, {0.5 + 1e10, -0.25}},
        {"near the largest doubles", {1e300 + 2e299, 1e300}, {1e300, 1e300}, 1e299, 5e298,
         {1e300 + 5e298, 1e300 - 2.5e298 * r3}, {1e300 + 5e298, 1e300 + 2.5e298 * r3}},
        {"near the smallest", {2e-300, 0}, {0, 0}, 1e-300, 2e-300, {5e-301, -r3 * 1e-300}, {5e-301, r3 * 1e-300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nom);
        const auto t = Tangentes_Ellipse(c.p, c.c, c.a, c.b);
        ASSERT_TRUE(t);
        const bool ordre = (*t)[0].y < (*t)[1].y || ((*t)[0].y == (*t)[1].y && (*t)[0].x < (*t)[1].x);
        const Point& t1 = ordre ? (*t)[0] : (*t)[1];
        const Point& t2 = ordre ? (*t)[1] : (*t)[0];
        for (const auto& [lu, attendu] : {std::pair{t1, c.t1}, std::pair{t2, c.t2}}) {
            EXPECT_NEAR(lu.x, attendu.x, 1e-12 * std::max(std::abs(attendu.x), c.a));
            EXPECT_NEAR(lu.y, attendu.y, 1e-12 * std::max(std::abs(attendu.y), c.b));
        }
    }
}

TEST(AngleSurArc, WrapsRoundTheCircle)
{
    struct Case {
        double theta, debut, balayage;
        bool sur;
    };
    const Case cases[] = {
        {0, 0, 90, true},
        {90, 0, 90, true},
        {45, 0, 90, true},
        {135, 0, 90, false},
        {270, 0, 90, false},
        {45, 90, -90, true},
        {135, 90, -90, false},
        // Start 350, sweep 20: 5 degrees lies on the arc past 360.
        {5, 350, 20, true},
        {10, 350, 30, true},
        {350, 10, -30, true},
        {30, 350, 20, false},
        // Start angles beyond one turn, as rotation leaves them.
        {45, 720, 90, true},
        {45, -360, 90, true},
        {200, 0, 360, true},
        {200, 0, -400, true},
        {1, 0, 0, false},
        {0, 0, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Angle_Sur_Arc(Rad(c.theta), Rad(c.debut), Rad(c.balayage)), c.sur)
            << c.theta << " on " << c.debut << " + " << c.balayage;
}

} // namespace
