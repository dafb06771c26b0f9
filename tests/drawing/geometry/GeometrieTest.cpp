// The plane primitives and their result registers.
#include "drawing/geometry/Geometrie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace Geometrie;

constexpr double kPi = std::numbers::pi;

// Registers set to a value no function below would write.
void MarkRegisters()
{
    CX1 = -777;
    CY1 = -888;
}

TEST(Geometrie, BoxTestsIncludeTheirEdgesAndDoNotSortTheCorners)
{
    const struct {
        double x, y, x1, y1, x2, y2;
        bool inRect;
        bool inSegmentBox;
    } cases[] = {
        {5, 5, 0, 0, 10, 10, true, true},
        {10, 10, 0, 0, 10, 10, true, true},  // corner
        {0, 5, 0, 0, 10, 10, true, true},    // edge
        {10.001, 5, 0, 0, 10, 10, false, false},
        {5, -0.001, 0, 0, 10, 10, false, false},
        // Corners given high first: no point is in the rectangle, while the
        // segment's box takes its ends in either order.
        {5, 5, 10, 10, 0, 0, false, true},
        {10, 10, 10, 10, 0, 0, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Test_PtInRect(c.x, c.y, c.x1, c.y1, c.x2, c.y2), c.inRect) << c.x << "," << c.y;
        EXPECT_EQ(Point2_In_Line(c.x, c.y, c.x1, c.y1, c.x2, c.y2), c.inSegmentBox) << c.x << "," << c.y;
    }
}

TEST(Geometrie, PointOnSegmentIsStrictlyNearerThanTheTolerance)
{
    const struct {
        double x, y, x1, y1, x2, y2, tol;
        bool on;
    } cases[] = {
        // Exactly 1 from the line 3x - 4y = 0: strict comparison.
        {2, 2.75, 0, 0, 4, 3, 1, false},
        {2, 2.75, 0, 0, 4, 3, 1.0001, true},
        // The box test takes no tolerance: a horizontal segment accepts its
        // own y only, a vertical one any point between its ends.
        {2, 1e-9, 0, 0, 4, 0, 1000, false},
        {2, 0, 0, 0, 4, 0, 0, false},
        {0, 2, 0, 0, 0, 4, 0, true},
        {0, 2, 0, 0, 0, 4, -1, true},
        {0, 4.5, 0, 0, 0, 4, 1000, false},
        // Beyond the end of a slanted segment, even on its line.
        {8, 6, 0, 0, 4, 3, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Point_In_Line(c.x, c.y, c.x1, c.y1, c.x2, c.y2, c.tol), c.on)
            << "(" << c.x << ", " << c.y << ") tol " << c.tol;
}

TEST(Geometrie, DirectionsRunClockwiseOnThePageFromZeroToTwoPi)
{
    const struct {
        double x, y;
        double angle;
    } cases[] = {
        {0, 0, 0},
        {1, 0, 0},
        {0, 1, kPi / 2},
        {-1, 0, kPi},
        {0, -1, 3 * kPi / 2},
        {1, -1, 7 * kPi / 4},
        {-1, -1, 5 * kPi / 4},
        {-1, 1, 3 * kPi / 4},
        {1, 1, kPi / 4},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Angle2Pt(0, 0, c.x, c.y), c.angle, 1e-15) << c.x << "," << c.y;
        // The Point form is the same function.
        EXPECT_EQ(Angle2Pt(Point{3, 4}, Point{3 + c.x, 4 + c.y}), Angle2Pt(3, 4, 3 + c.x, 4 + c.y));
    }
    EXPECT_EQ(Angle2Pt(0, 0, 0, 1), 1.5707963267948966);
    EXPECT_EQ(Angle2Pt(0, 0, 0, -1), 4.71238898038469);
    EXPECT_EQ(Distance(1, 1, 4, 5), 5);
    EXPECT_EQ(Distance(Point{1, 1}, Point{4, 5}), 5);
}

TEST(Geometrie, AngleRangesWidenAndWrapAtBothEnds)
{
    const struct {
        double angle, a1, a2, tol;
        bool in;
    } cases[] = {
        // Widened below 0: the range wraps to [6.1832, 2 pi].
        {6.2, 0.1, 1.0, 0.2, true},
        {6.1, 0.1, 1.0, 0.2, false},
        {0.0, 0.1, 1.0, 0.2, true},
        // Widened above 2 pi: it wraps to [0, 0.0668].
        {0.05, 6.0, 6.25, 0.1, true},
        {0.07, 6.0, 6.25, 0.1, false},
        // From the smaller to the larger bound, in either order.
        {3.0, 5.0, 1.0, 0, true},
        {3.0, 1.0, 5.0, 0, true},
        {0.5, 1.0, 5.0, 0, false},
        // Bounds included.
        {1.0, 1.0, 5.0, 0, true},
        {5.0, 1.0, 5.0, 0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Angle_In_Two_Other(c.angle, c.a1, c.a2, c.tol), c.in)
            << c.angle << " in " << c.a1 << ".." << c.a2 << " tol " << c.tol;
}

TEST(Geometrie, PointsAreEqualWithinATenthOfAMillionthAndANaNEqualsNothing)
{
    const double nan = std::nan("");
    const struct {
        Point p, q;
        bool egal;
    } cases[] = {
        {{0, 0}, {1e-7, 0}, true},
        {{0, 0}, {2e-7, 0}, false},
        {{0, 0}, {0, -1e-7}, true},
        {{0, 0}, {0, -2e-7}, false},
        // Formerly equal to every point.
        {{nan, nan}, {5, 5}, false},
        {{5, 5}, {nan, nan}, false},
        {{0, nan}, {0, 0}, false},
        {{nan, 0}, {0, 0}, false},
        {{nan, nan}, {nan, nan}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Points_egal(c.p.x, c.p.y, c.q.x, c.q.y), c.egal)
            << "(" << c.p.x << "," << c.p.y << ") (" << c.q.x << "," << c.q.y << ")";
        EXPECT_EQ(Points_egal(c.p, c.q), c.egal);
    }
}

TEST(Geometrie, RotationAndNearestPointLeaveTheirAnswerInTheRegisters)
{
    // A positive angle turns down the page.
    Rotate_Point(0, 0, 1, 0, kPi / 2);
    EXPECT_NEAR(CX1, 0, 1e-15);
    EXPECT_NEAR(CY1, 1, 1e-15);
    Rotate_Point(10, 10, 10, 10, 1.234);
    EXPECT_EQ(CX1, 10);
    EXPECT_EQ(CY1, 10);

    PointPlusProche(0, 0, 1, 0, 0, 1); // a tie gives the second
    EXPECT_EQ(CX1, 0);
    EXPECT_EQ(CY1, 1);
    PointPlusProche(0, 0, 0.5, 0, 0, 1);
    EXPECT_EQ(CX1, 0.5);
    EXPECT_EQ(CY1, 0);
}

TEST(Geometrie, LineIntersectionsFindCrossingsAndSharedEnds)
{
    const struct {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        bool found;
        double cx, cy;
    } cases[] = {
        {0, 0, 1, 1, 0, 1, 1, 0, true, 0.5, 0.5},
        // Parallel lines meet only at a shared end, taken from line 1.
        {0, 0, 1, 0, 1, 0, 2, 0, true, 1, 0},
        {0, 0, 0, 1, 0, 1, 0, 2, true, 0, 1},
        {0, 0, 2, 0, 1, 0, 3, 0, false, 0, 0},
        {0, 0, 0, 1, 1, 0, 1, 1, false, 0, 0},
        // Crossings may lie beyond both segments.
        {0, 0, 1, 0, 5, 5, 5, 6, true, 5, 0},
        // A dx of 1e-8 is vertical.
        {0, 0, 1e-8, 1, 0, 5, 1, 6, true, 0, 5},
        // A horizontal line 2 gives its own y exactly.
        {0, 0.1, 3, 0.7, 0, 0.3, 1, 0.3, true, 1, 0.3},
        // A vertical line 1 against a horizontal one is no parallel.
        {2, 0, 2, 1, 0, 7, 1, 7, true, 2, 7},
    };
    for (const auto& c : cases) {
        MarkRegisters();
        EXPECT_EQ(Intersection_Ligne_Ligne(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), c.found)
            << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
        if (c.found) {
            EXPECT_NEAR(CX1, c.cx, 1e-12);
            EXPECT_NEAR(CY1, c.cy, 1e-12);
        } else {
            EXPECT_EQ(CX1, -777);
            EXPECT_EQ(CY1, -888);
        }
    }
    Intersection_Ligne_Ligne(0, 0.1, 3, 0.7, 0, 0.3, 1, 0.3);
    EXPECT_EQ(CY1, 0.3);
}

TEST(Geometrie, IntersectionWithALineByItsEquation)
{
    const struct {
        double X, A, B;
        bool nonVertical;
        double x1, y1, x2, y2;
        bool found;
        double cx, cy;
    } cases[] = {
        // Two descriptions of y = 2x + 1: the first point of line 2.
        {0, 2, 1, true, 0, 1, 1, 3, true, 0, 1},
        {0, 2, 2, true, 0, 1, 1, 3, false, 0, 0},
        // The vertical x = 2, held as A = 0 with its x in B.
        {2, 0, 2, false, 2, 5, 2, 9, true, 2, 5},
        {2, 0, 2, false, 3, 5, 3, 9, false, 0, 0},
        {2, 0, 2, false, 0, 0, 4, 4, true, 2, 2},
        // y = x against a vertical segment.
        {0, 1, 0, true, 3, 0, 3, 10, true, 3, 3},
        // y = x + 1 against y = -x + 5.
        {0, 1, 1, true, 0, 5, 5, 0, true, 2, 3},
    };
    for (const auto& c : cases) {
        MarkRegisters();
        EXPECT_EQ(Intersection2_Ligne_Ligne(c.X, c.A, c.B, c.nonVertical, c.x1, c.y1, c.x2, c.y2), c.found)
            << c.A << "x+" << c.B << " against " << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
        if (c.found) {
            EXPECT_NEAR(CX1, c.cx, 1e-12);
            EXPECT_NEAR(CY1, c.cy, 1e-12);
        } else {
            EXPECT_EQ(CX1, -777);
            EXPECT_EQ(CY1, -888);
        }
    }
}

} // namespace
