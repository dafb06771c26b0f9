// The thick outline of a polyline: mitred joints, square ends, and the
// joint where the outline turns straight back.
#include "drawing/geometry/Contour_Mitre.h"
#include "drawing/geometry/Geometrie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Geometrie::Contour_Mitre;
using Geometrie::Quadrilatere;
using Points = std::vector<Point>;

::testing::AssertionResult Proche(Point p, Point attendu, double tol = 1e-9)
{
    if (std::abs(p.x - attendu.x) <= tol && std::abs(p.y - attendu.y) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ") instead of (" << attendu.x << ", "
                                         << attendu.y << ")";
}

double Distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

TEST(ContourMitre, AnOpenCornerMeetsInAMitreAndItsEndsAreSquaredOff)
{
    const std::vector<Quadrilatere> q = Contour_Mitre({{0, 0}, {10, 0}, {10, 10}}, 0, 0, 1, 2);
    ASSERT_EQ(q.size(), 2u);
    EXPECT_TRUE(Proche(q[0].A, {-2, -2}));
    EXPECT_TRUE(Proche(q[0].B, {12, -2}));
    EXPECT_TRUE(Proche(q[0].C, {8, 2}));
    EXPECT_TRUE(Proche(q[0].D, {-2, 2}));
    EXPECT_TRUE(Proche(q[1].A, {12, -2}));
    EXPECT_TRUE(Proche(q[1].B, {12, 12}));
    EXPECT_TRUE(Proche(q[1].C, {8, 12}));
    EXPECT_TRUE(Proche(q[1].D, {8, 2}));

    // The offsets and the zoom: the same figure at twice the size, moved.
    const std::vector<Quadrilatere> z = Contour_Mitre({{0, 0}, {10, 0}, {10, 10}}, 5, -1, 2, 4);
    EXPECT_TRUE(Proche(z[0].A, {6, -6}));
    EXPECT_TRUE(Proche(z[1].B, {34, 22}));
}

TEST(ContourMitre, AClosedOutlineStartsAndEndsOnTheMitreAtItsFirstPoint)
{
    const Points carre = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    const std::vector<Quadrilatere> q = Contour_Mitre(carre, 0, 0, 1, 2);
    ASSERT_EQ(q.size(), 4u);
    EXPECT_TRUE(Proche(q[0].A, {-2, -2}));
    EXPECT_TRUE(Proche(q[0].D, {2, 2}));
    EXPECT_TRUE(Proche(q[3].B, {-2, -2}));
    EXPECT_TRUE(Proche(q[3].C, {2, 2}));
    for (std::size_t i = 1; i < q.size(); ++i) {
        EXPECT_EQ(q[i].A, q[i - 1].B) << i;
        EXPECT_EQ(q[i].D, q[i - 1].C) << i;
    }

    // A last point a hair off the first leaves the outline open: square
    // ends that overlap about the first point instead of a mitre.
    Points ouvert = carre;
    ouvert.back().y = 0.00000005;
    const std::vector<Quadrilatere> o = Contour_Mitre(ouvert, 0, 0, 1, 2);
    EXPECT_TRUE(Proche(o[0].A, {-2, -2}));
    EXPECT_TRUE(Proche(o[0].D, {-2, 2}));
    EXPECT_TRUE(Proche(o[3].B, {-2, -2}, 1e-6));
    EXPECT_TRUE(Proche(o[3].C, {2, -2}, 1e-6));
}

TEST(ContourMitre, MitresGrowWithTheTurnAndHaveNoLimit)
{
    const double kPi = 3.141592653589793;
    const struct {
        double tour; // degrees
        double distance;
    } cases[] = {
        {0, 2},
        {90, 2 * std::sqrt(2.0)},
        {170, 2 / std::cos(85 * kPi / 180)},
    };
    for (const auto& c : cases) {
        const double a = c.tour * kPi / 180;
        const Points points = {{0, 0}, {100, 0}, {100 + 100 * std::cos(a), 100 * std::sin(a)}};
        const std::vector<Quadrilatere> q = Contour_Mitre(points, 0, 0, 1, 2);
        EXPECT_NEAR(Distance(q[0].B, {100, 0}), c.distance, 1e-6) << c.tour;
        EXPECT_NEAR(Distance(q[0].C, {100, 0}), c.distance, 1e-6) << c.tour;
    }
    // 170 degrees: about 11.5 half widths.
    EXPECT_NEAR(2 / std::cos(85 * kPi / 180) / 2, 11.47, 0.01);
}

TEST(ContourMitre, AnOutlineThatTurnsStraightBackEndsSquareThereAndNeverReachesTheOrigin)
{
    // There and back along one line, then closed on itself: no joint has a
    // mitre. Each piece ends on its own edge's offset points, so nothing
    // reaches towards the device origin far away.
    const struct {
        const char* name;
        Points points;
    } cases[] = {
        {"open, back at the second point", {{100, 100}, {200, 100}, {150, 100}}},
        {"open, back after a turn", {{100, 100}, {200, 100}, {200, 150}, {200, 120}}},
        {"closed on two edges", {{100, 100}, {200, 100}, {100, 100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Quadrilatere> q = Contour_Mitre(c.points, 0, 0, 1, 3);
        ASSERT_EQ(q.size(), c.points.size() - 1);
        for (std::size_t i = 0; i < q.size(); ++i) {
            for (const Point& p : {q[i].A, q[i].B, q[i].C, q[i].D}) {
                double plusProche = 1e9;
                for (const Point& v : c.points)
                    plusProche = std::min(plusProche, Distance(p, v));
                // Within a square end's reach of a vertex.
                EXPECT_LE(plusProche, 3 * std::sqrt(2.0) + 1e-9) << i << ": " << p.x << "," << p.y;
            }
        }
    }
    // At the turn: the first piece ends on its own offsets at the vertex,
    // the second starts on its own, the sides exchanged.
    const std::vector<Quadrilatere> q = Contour_Mitre({{100, 100}, {200, 100}, {150, 100}}, 0, 0, 1, 3);
    EXPECT_TRUE(Proche(q[0].B, {200, 97}));
    EXPECT_TRUE(Proche(q[0].C, {200, 103}));
    EXPECT_TRUE(Proche(q[1].A, {200, 103}));
    EXPECT_TRUE(Proche(q[1].D, {200, 97}));
}

} // namespace
