// Newton's method for the foot of a perpendicular and a point of tangency on
// an axis-parallel ellipse, with its fallbacks.
#include "drawing/geometry/Perp_Oval.h"
#include "drawing/geometry/Tang_Oval.h"
#include "platform/TestHooks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Perp_Oval and Tang_Oval read their ellipse from static members and leave their answers, step
// counts and beeps in shared state, so each test starts from zeroed values and one test's answers
// cannot reach the next.
class EllipseSolvers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears the hooks, so that Beeps() counts only this test's beeps; the tests below expect
        // 0, then 1, then 2.
        platform::TestHooks::Reset();
        Perp_Oval::a = Perp_Oval::b = Perp_Oval::cc = Perp_Oval::xc = Perp_Oval::yc = 0;
        Perp_Oval::PO_solx = Perp_Oval::PO_soly = 0;
        Tang_Oval::a = Tang_Oval::b = Tang_Oval::xc = Tang_Oval::yc = 0;
        Tang_Oval::TO_solx = Tang_Oval::TO_soly = 0;
    }

    // Puts the same ellipse, with half-axes a and b and centre (xc, yc), in both solvers. Only
    // Perp_Oval takes cc = a² − b²; for a = 4, b = 2 that is 16 − 4 = 12.
    static void Ellipse(double a, double b, double xc, double yc)
    {
        Perp_Oval::a = Tang_Oval::a = a;
        Perp_Oval::b = Tang_Oval::b = b;
        Perp_Oval::cc = a * a - b * b;
        Perp_Oval::xc = Tang_Oval::xc = xc;
        Perp_Oval::yc = Tang_Oval::yc = yc;
    }
};

TEST_F(EllipseSolvers, TangencyPointsDependOnTheStart)
{
    // The tangent points from (8, 0) on x²/16 + y²/4 = 1 have x = 16/8 = 2 and y = ±√(4·(1 −
    // 4/16)) = ±√3. The start's sign of y picks which one is found.
    Ellipse(4, 2, 0, 0);
    Tang_Oval::TO_Resolution(8, 0, 2, 1.7, 1e-13);
    EXPECT_NEAR(Tang_Oval::TO_solx, 2, 1e-12);
    EXPECT_NEAR(Tang_Oval::TO_soly, std::sqrt(3.0), 1e-12);
    EXPECT_EQ(Tang_Oval::TO_Nb_Pas, 4);

    Tang_Oval::TO_Resolution(8, 0, 1, -1, 1e-13);
    EXPECT_NEAR(Tang_Oval::TO_solx, 2, 1e-12);
    EXPECT_NEAR(Tang_Oval::TO_soly, -std::sqrt(3.0), 1e-12);
    EXPECT_EQ(platform::TestHooks::Beeps(), 0);
}

TEST_F(EllipseSolvers, FootOfThePerpendicularLiesOnTheEllipseAndItsNormal)
{
    Ellipse(4, 2, 10, 20);
    Perp_Oval::PO_Resolution(16, 23, 13, 21.5, 1e-13);
    EXPECT_NEAR(Perp_Oval::PO_solx, 13.6362725, 1e-7);
    EXPECT_NEAR(Perp_Oval::PO_soly, 20.8332950, 1e-7);
    // Shifted to the centre (10, 20), the foot must satisfy u²/a² + v²/b² = 1, with a² = 16 and b²
    // = 4.
    const double u = Perp_Oval::PO_solx - 10;
    const double v = Perp_Oval::PO_soly - 20;
    EXPECT_NEAR(u * u / 16 + v * v / 4, 1, 1e-12);
    // The normal (u/a^2, v/b^2) is parallel to the way to the point.
    EXPECT_NEAR((16 - Perp_Oval::PO_solx) * (v / 4) - (23 - Perp_Oval::PO_soly) * (u / 16), 0, 1e-12);
    EXPECT_EQ(platform::TestHooks::Beeps(), 0);
}

TEST_F(EllipseSolvers, OnACircleTheFeetLieOnTheLineThroughTheCentre)
{
    // The point (6, 8) is 10 from the centre on a circle of radius 5, so the feet are ±(3, 4). The
    // side of the start picks the foot.
    Ellipse(5, 5, 0, 0);
    Perp_Oval::PO_Resolution(6, 8, 3, 4.5, 1e-13);
    EXPECT_NEAR(Perp_Oval::PO_solx, 3, 1e-12);
    EXPECT_NEAR(Perp_Oval::PO_soly, 4, 1e-12);
    Perp_Oval::PO_Resolution(6, 8, -1, -1, 1e-13);
    EXPECT_NEAR(Perp_Oval::PO_solx, -3, 1e-12);
    EXPECT_NEAR(Perp_Oval::PO_soly, -4, 1e-12);
}

TEST_F(EllipseSolvers, AStepMeetingTheToleranceExactlyHasConverged)
{
    // From (2, 2) towards the tangency seen from (8, 0) the first step is
    // exactly (0, -0.25).
    Ellipse(4, 2, 0, 0);
    // The convergence test accepts a step equal to the tolerance. With a tolerance one bit below
    // 0.25, the 0.25 step no longer passes and a second step is taken.
    Tang_Oval::TO_Resolution(8, 0, 2, 2, 0.25);
    EXPECT_EQ(Tang_Oval::TO_Nb_Pas, 1);
    EXPECT_EQ(Tang_Oval::TO_solx, 2);
    EXPECT_EQ(Tang_Oval::TO_soly, 1.75);

    Tang_Oval::TO_Resolution(8, 0, 2, 2, std::nextafter(0.25, 0.0));
    EXPECT_EQ(Tang_Oval::TO_Nb_Pas, 2);
}

TEST_F(EllipseSolvers, OutOfStepsBeepsOnceAndGivesThePreviousAnswer)
{
    // A negative tolerance is never met.
    Ellipse(4, 2, 0, 0);
    Tang_Oval::TO_solx = 123;
    Tang_Oval::TO_soly = 456;
    // With tolerance −1 the loop runs out at 101 steps. It leaves the seeded answer untouched and
    // beeps once for each solver that runs out.
    Tang_Oval::TO_Resolution(8, 0, 2, 1.7, -1);
    EXPECT_EQ(Tang_Oval::TO_Nb_Pas, 101);
    EXPECT_EQ(Tang_Oval::TO_solx, 123);
    EXPECT_EQ(Tang_Oval::TO_soly, 456);
    EXPECT_EQ(platform::TestHooks::Beeps(), 1);

    Ellipse(4, 2, 10, 20);
    Perp_Oval::PO_solx = -5;
    Perp_Oval::PO_soly = 7;
    Perp_Oval::PO_Resolution(16, 23, 13, 21.5, -1);
    EXPECT_EQ(Perp_Oval::PO_Nb_Pas, 101);
    EXPECT_EQ(Perp_Oval::PO_solx, -5);
    EXPECT_EQ(Perp_Oval::PO_soly, 7);
    EXPECT_EQ(platform::TestHooks::Beeps(), 2);
}

TEST_F(EllipseSolvers, AZeroPivotGivesThePreviousAnswerWithoutABeep)
{
    const struct {
        const char* what;
        double a, b, px, py, x0, y0;
        bool perpendicular;
    } cases[] = {
        // At the centre both derivatives of the ellipse vanish.
        {"perpendicular from the centre", 4, 2, 16, 23, 10, 20, true},
        {"tangent from the centre", 4, 2, 16, 23, 10, 20, false},
        // Seen from straight below the centre the polar line has no x term.
        {"tangent with df1x zero", 4, 2, 10, 30, 12, 21, false},
        // An ellipse never described: every quantity is 0/0.
        {"perpendicular, no ellipse", 0, 0, 16, 23, 13, 21.5, true},
        {"tangent, no ellipse", 0, 0, 16, 23, 13, 21.5, false},
    };
    for (const auto& c : cases) {
        // The real ellipses sit at (10, 20). The a = b = 0 cases keep the origin, where every
        // quantity the solvers divide by is zero.
        Ellipse(c.a, c.b, c.a == 0 ? 0 : 10, c.a == 0 ? 0 : 20);
        Perp_Oval::PO_solx = Tang_Oval::TO_solx = 31;
        Perp_Oval::PO_soly = Tang_Oval::TO_soly = 32;
        if (c.perpendicular) {
            Perp_Oval::PO_Resolution(c.px, c.py, c.x0, c.y0, 1e-13);
            EXPECT_EQ(Perp_Oval::PO_solx, 31) << c.what;
            EXPECT_EQ(Perp_Oval::PO_soly, 32) << c.what;
            // A zero pivot stops the solver before its first step is counted, so Nb_Pas stays 0
            // and the answer stays (31, 32).
            EXPECT_EQ(Perp_Oval::PO_Nb_Pas, 0) << c.what;
        } else {
            Tang_Oval::TO_Resolution(c.px, c.py, c.x0, c.y0, 1e-13);
            EXPECT_EQ(Tang_Oval::TO_solx, 31) << c.what;
            EXPECT_EQ(Tang_Oval::TO_soly, 32) << c.what;
            EXPECT_EQ(Tang_Oval::TO_Nb_Pas, 0) << c.what;
        }
    }
    EXPECT_EQ(platform::TestHooks::Beeps(), 0);

    // Left at their start values, the solvers keep answering (0, 0).
    SetUp();
    Perp_Oval::PO_Resolution(16, 23, 13, 21.5, 1e-13);
    Tang_Oval::TO_Resolution(16, 23, 13, 21.5, 1e-13);
    EXPECT_EQ(Perp_Oval::PO_solx, 0);
    EXPECT_EQ(Perp_Oval::PO_soly, 0);
    EXPECT_EQ(Tang_Oval::TO_solx, 0);
    EXPECT_EQ(Tang_Oval::TO_soly, 0);
    EXPECT_EQ(platform::TestHooks::Beeps(), 0);
}

} // namespace
