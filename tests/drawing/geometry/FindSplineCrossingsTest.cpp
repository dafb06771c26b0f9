// The crossings of a line with a closed outline of points, on the line or
// beyond its ends, and the nearest beyond each end.
#include "drawing/geometry/FindSplineCrossings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Geometrie::FindSplineCrossings;
using Geometrie::SplineCrossings;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

MATCHER_P2(At, x, y, "")
{
    return arg.x == x && arg.y == y;
}

const std::vector<Point> kCarre = {{10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}};

TEST(FindSplineCrossings, ALineThroughAClosedCurveHasBothCrossingsOnIt)
{
    const auto x = FindSplineCrossings(0, 15, 30, 15, kCarre);
    EXPECT_THAT(x.OnSegment, ElementsAre(At(20, 15), At(10, 15)));
    EXPECT_THAT(x.Outside, IsEmpty());
    EXPECT_EQ(x.iStart, 0);
    EXPECT_EQ(x.iEnd, 0);
    EXPECT_EQ(x.dStart, 1000000.0);
    EXPECT_EQ(x.dEnd, 1000000.0);
}

TEST(FindSplineCrossings, TheNearestBeyondEachEnd)
{
    const struct {
        std::string quoi;
        double x1, y1, x2, y2;
        std::int64_t iStart, iEnd;
        double dStart, dEnd;
    } cases[] = {
        // Found in edge order: (20, 15) on edge 2, then (10, 15) on edge 4.
        {"inside, one beyond each end", 12, 15, 17, 15, 1, 0, 2, 3},
        {"outside pointing at it: the same crossing for both", 0, 15, 5, 15, 1, 1, 10, 5},
        {"inside near one side: the crossing beyond it is nearer the other end too", 16, 15, 19, 15, 0, 0, 4, 1},
        // A point is the vertical through it: (15, 10) is nearest to both.
        {"a point", 15, 12, 15, 12, 0, 0, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quoi);
        const auto x = FindSplineCrossings(c.x1, c.y1, c.x2, c.y2, kCarre);
        EXPECT_THAT(x.OnSegment, IsEmpty());
        EXPECT_EQ(x.iStart, c.iStart);
        EXPECT_EQ(x.iEnd, c.iEnd);
        EXPECT_EQ(x.dStart, c.dStart);
        EXPECT_EQ(x.dEnd, c.dEnd);
    }
}

TEST(FindSplineCrossings, TiesGoToTheCrossingFoundFirst)
{
    // The point (15, 15) is the vertical through it: (15, 10), found on
    // edge 1, and (15, 20), found on edge 3, both 5 away.
    const auto x = FindSplineCrossings(15, 15, 15, 15, kCarre);
    EXPECT_THAT(x.Outside, ElementsAre(At(15, 10), At(15, 20)));
    EXPECT_EQ(x.iStart, 0);
    EXPECT_EQ(x.iEnd, 0);
    EXPECT_EQ(x.dStart, 5);
}

TEST(FindSplineCrossings, SpecialPlaces)
{
    // A crossing at an end is on the line.
    EXPECT_THAT(FindSplineCrossings(10, 15, 0, 15, kCarre).OnSegment, ElementsAre(At(10, 15)));
    // Through a vertex: once for each edge meeting there.
    EXPECT_THAT(FindSplineCrossings(5, 5, 15, 15, kCarre).OnSegment, ElementsAre(At(10, 10), At(10, 10)));
    // Along an edge: its first point, and the vertices of the edges on
    // either side.
    EXPECT_THAT(FindSplineCrossings(0, 10, 30, 10, kCarre).OnSegment,
                ElementsAre(At(10, 10), At(20, 10), At(10, 10)));
    // A parallel edge off the line gives nothing.
    EXPECT_THAT(FindSplineCrossings(0, 5, 30, 5, kCarre).OnSegment, IsEmpty());
    // A point is the vertical line through it, and only it is on it.
    const auto point = FindSplineCrossings(15, 10, 15, 10, kCarre);
    EXPECT_THAT(point.OnSegment, ElementsAre(At(15, 10)));
    EXPECT_THAT(point.Outside, ElementsAre(At(15, 20)));
    // A curve of one point has no edge.
    const auto seul = FindSplineCrossings(0, 0, 30, 30, {{15, 15}});
    EXPECT_THAT(seul.OnSegment, IsEmpty());
    EXPECT_THAT(seul.Outside, IsEmpty());
}

TEST(FindSplineCrossings, AnOpenCurveIsClosedByAChordTestedLast)
{
    const std::vector<Point> ouverte = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    EXPECT_THAT(FindSplineCrossings(0, 15, 30, 15, ouverte).OnSegment, ElementsAre(At(20, 15), At(10, 15)));
    // Two points: the one segment is both edge 1 and the chord.
    EXPECT_THAT(FindSplineCrossings(15, 0, 15, 30, {{10, 15}, {20, 15}}).OnSegment,
                ElementsAre(At(15, 15), At(15, 15)));
}

// A line entering a triangle at its vertex (0.7, 0.4): the crossing, computed
// from the edges' slopes and intercepts, fell a rounding outside both edges'
// boxes, and the line seemed to cross the outline once.
TEST(FindSplineCrossings, AVertexIsNotLostToRounding)
{
    const std::vector<Point> triangle = {{0.9, 0}, {0.7, 0.4}, {0.8, 1.0}, {0.9, 0}};
    const auto x = FindSplineCrossings(0.3, 0, 0.7 + 0.4, 0.8, triangle);
    ASSERT_EQ(x.OnSegment.size(), 3u);
    EXPECT_NEAR(x.OnSegment[0].x, 0.7, 1e-12);
    EXPECT_NEAR(x.OnSegment[0].y, 0.4, 1e-12);
    EXPECT_NEAR(x.OnSegment[1].x, 0.7, 1e-12);
    EXPECT_NEAR(x.OnSegment[2].x, 93.0 / 110, 1e-12);
    EXPECT_NEAR(x.OnSegment[2].y, 6.0 / 11, 1e-12);
}

// A bow tie whose diagonals cross at (5.8, -1.5), and a line beyond that
// knot between the lobes: each diagonal gives the knot, rounded its own
// way, and the copy nearer one end was the other copy for the other end, so
// that extending both ends made a line of no length there.
TEST(FindSplineCrossings, CrossingsWithinRoundingOfEachOtherAreOneForBothEnds)
{
    const std::vector<Point> noeud = {{7.8, 0.2}, {6.5, -0.2}, {5.1, -2.8}, {3.8, -3.2}};
    for (const bool inverse : {false, true}) {
        SCOPED_TRACE(inverse);
        const Point a = inverse ? Point{28.2, 0.9} : Point{11.4, -0.9};
        const Point b = inverse ? Point{11.4, -0.9} : Point{28.2, 0.9};
        const auto x = FindSplineCrossings(a.x, a.y, b.x, b.y, noeud);
        ASSERT_EQ(x.Outside.size(), 2u);
        EXPECT_EQ(x.iStart, x.iEnd);
        EXPECT_NEAR(x.Outside[0].x, 5.8, 1e-12);
        EXPECT_NEAR(x.Outside[0].y, -1.5, 1e-12);
    }
}

// A shape far from the origin is crossed as at the origin. Its vertices were
// put on the line within a share of the coordinates' size, a point at 1e9: a
// line 0.4 from a square's side took the side's corners for its crossings,
// and two crossings half a point apart beyond an end were one.
TEST(FindSplineCrossings, AShapeFarFromTheOriginIsCrossedAsAtTheOrigin)
{
    const std::vector<Point> carre = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    // A notch half a point wide in the top side, from x = 600 to 600.5.
    const std::vector<Point> entaille = {{0, 0},        {1000, 0},     {1000, 1000}, {600.5, 1000},
                                         {600.5, 900}, {600, 900},    {600, 1000},  {0, 1000}};
    const struct {
        std::string quoi;
        std::vector<Point> contour;
        Point a, b;
    } cas[] = {
        {"0.4 from a side", carre, {-5, 0.4}, {1005, 0.4}},
        {"slanted 0.3 past a corner", carre, {-5, 1005.3}, {1005, -4.7}},
        {"across a notch", entaille, {-5, 950}, {1005, 950}},
        {"short of a notch", entaille, {-5, 950}, {300, 950}},
    };
    for (const auto& c : cas) {
        const SplineCrossings origine = FindSplineCrossings(c.a.x, c.a.y, c.b.x, c.b.y, c.contour);
        for (const double d : {1e6, 1e8, 1e9, -1e9}) {
            SCOPED_TRACE(c.quoi + " at " + std::to_string(d));
            std::vector<Point> contour = c.contour;
            for (Point& p : contour)
                p = {p.x + d, p.y + d};
            const SplineCrossings loin = FindSplineCrossings(c.a.x + d, c.a.y + d, c.b.x + d, c.b.y + d, contour);
            const auto memes = [d](const std::vector<Point>& u, const std::vector<Point>& v) {
                ASSERT_EQ(u.size(), v.size());
                for (std::size_t k = 0; k < u.size(); ++k) {
                    EXPECT_NEAR(u[k].x - d, v[k].x, 1e-6) << k;
                    EXPECT_NEAR(u[k].y - d, v[k].y, 1e-6) << k;
                }
            };
            memes(loin.OnSegment, origine.OnSegment);
            memes(loin.Outside, origine.Outside);
            EXPECT_EQ(loin.iStart, origine.iStart);
            EXPECT_EQ(loin.iEnd, origine.iEnd);
        }
    }
}

} // namespace
