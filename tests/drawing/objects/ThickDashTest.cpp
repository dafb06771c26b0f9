// Thick dashed segments: dash pieces filled along the axis, the phase carried
// from segment to segment, and the corner fix-up.
#include "drawing/CrashCapture.h"
#include "drawing/base/TPointille.h"
#include "drawing/objects/Dessine_Pointille.h"
#include "drawing/objects/StrokeLog.h"
#include "platform/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Fills = std::vector<std::vector<double>>;

// Horizontal bands from y 8 (side A) to y 12 (side B), 4 units wide.
constexpr double kTop = 8;
constexpr double kBottom = 12;

std::vector<double> Piece(double from, double to)
{
    return {from, kTop, to, kTop, to, kBottom, from, kBottom};
}

class ThickDash : public ::testing::Test {
protected:
    void Start(double dl1, double de1, double dl2, double de2)
    {
        TPointille p;
        p.Affecte(dl1, de1, dl2, de2);
        Dessine_Pointille::Init_Dessin_Pointille(&p);
    }
    // The band from x0 to x1, square ends: its pieces, from a clear log.
    Fills Band(double x0, double x1, double ech = 1)
    {
        return Segment(x0, kTop, x0, kBottom, x1, kTop, x1, kBottom, ech);
    }
    // A segment kBottom - kTop wide.
    Fills Segment(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                  double ech = 1)
    {
        g.Clear();
        Dessine_Pointille::Dessine_Ligne_epaisse_Pointille_Old(g, x1, y1, x2, y2, x3, y3, x4, y4, ech,
                                                               kBottom - kTop);
        EXPECT_TRUE(Dessine_Pointille::MPointsdou.empty());
        EXPECT_TRUE(Dessine_Pointille::MPointsint.empty());
        return StrokeLog::Fills(g);
    }
    static std::int64_t State() { return Dessine_Pointille::encours; }
    static double Done() { return Dessine_Pointille::L_Des; }

    platform::RecordingGraphics g;
    CrashCapture crashes;
};

TEST_F(ThickDash, PiecesFollowThePatternAndThePhaseRunsOnToTheNextSegment)
{
    Start(10, 5, 0, 0);
    EXPECT_EQ(Band(0, 32), (Fills{Piece(0, 10), Piece(15, 25), Piece(30, 32)}));
    EXPECT_EQ(State(), 1);
    EXPECT_DOUBLE_EQ(Done(), 2);
    // The 8 units left of the dash from the start edge, the gap, then every
    // piece from the running pair.
    EXPECT_EQ(Band(32, 64), (Fills{Piece(32, 40), Piece(45, 55), Piece(60, 64)}));
    EXPECT_EQ(State(), 1);
    EXPECT_DOUBLE_EQ(Done(), 4);
    // Shorter than the dash left: the whole segment is one piece.
    EXPECT_EQ(Band(64, 67), (Fills{Piece(64, 67)}));
    EXPECT_EQ(State(), 1);
    EXPECT_DOUBLE_EQ(Done(), 7);

    // Lengths scale with the zoom; a whole number of periods ends in a piece
    // of no length at the end edge, and the next segment starts afresh.
    Start(10, 5, 0, 0);
    EXPECT_EQ(Band(0, 60, 2), (Fills{Piece(0, 20), Piece(30, 50), Piece(60, 60)}));
    EXPECT_EQ(State(), 1);
    EXPECT_DOUBLE_EQ(Done(), 0);
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(ThickDash, TheTailEndsInTheElementWhereTheSegmentEnds)
{
    const struct {
        double length;
        Fills pieces;
        std::int64_t state;
        double done;
    } cases[] = {
        {100, {Piece(0, 30), Piece(45, 50), Piece(65, 95)}, 2, 5},
        {112, {Piece(0, 30), Piece(45, 50), Piece(65, 95), Piece(110, 112)}, 3, 2},
        {120, {Piece(0, 30), Piece(45, 50), Piece(65, 95), Piece(110, 115)}, 4, 5},
        {80, {Piece(0, 30), Piece(45, 50), Piece(65, 80)}, 1, 15},
    };
    for (const auto& c : cases) {
        Start(30, 15, 5, 15);
        EXPECT_EQ(Band(0, c.length), c.pieces) << c.length;
        EXPECT_EQ(State(), c.state) << c.length;
        EXPECT_DOUBLE_EQ(Done(), c.done) << c.length;
    }
}

TEST_F(ThickDash, ADashInProgressStartsAtTheStartEdgeAndAFinishedGapAtTheRunningPair)
{
    // A mitred start edge: C1 (-1, 8) lies behind the running pair, C2 (1, 12)
    // ahead of it.
    Start(10, 5, 4, 5);
    Dessine_Pointille::encours = 3;
    Dessine_Pointille::L_Des = 1;
    EXPECT_EQ(Segment(-1, kTop, 1, kBottom, 20, kTop, 20, kBottom),
              (Fills{{-1, kTop, 3, kTop, 3, kBottom, 1, kBottom}, Piece(8, 18)}));
    EXPECT_EQ(State(), 2);

    Start(10, 5, 4, 5);
    Dessine_Pointille::encours = 4;
    Dessine_Pointille::L_Des = 1;
    EXPECT_EQ(Segment(-1, kTop, 1, kBottom, 20, kTop, 20, kBottom), (Fills{Piece(4, 14), Piece(19, 20)}));
    EXPECT_EQ(State(), 3);
}

TEST_F(ThickDash, WithoutASecondDashAFinishedFirstGapSkipsTheSecondGap)
{
    Start(10, 5, 0, 5);
    // Whole periods fill a second piece of no length after the first gap.
    EXPECT_EQ(Band(0, 45), (Fills{Piece(0, 10), Piece(15, 15), Piece(20, 30), Piece(35, 35), Piece(40, 45)}));
    ASSERT_EQ(State(), 1);
    // The dash's last 5 units and the first gap, then straight to a new period.
    EXPECT_EQ(Band(45, 80), (Fills{Piece(45, 50), Piece(55, 65), Piece(70, 70), Piece(75, 80)}));
    EXPECT_EQ(State(), 1);
    EXPECT_DOUBLE_EQ(Done(), 5);
}

TEST_F(ThickDash, ASegmentWithoutLengthDrawsNothingAndKeepsThePhase)
{
    Start(10, 5, 0, 0);
    Dessine_Pointille::encours = 2;
    Dessine_Pointille::L_Des = 3;
    // Start and end edges with the same midpoint.
    EXPECT_EQ(Segment(10, 8, 10, 12, 8, 10, 12, 10), Fills{});
    EXPECT_EQ(State(), 2);
    EXPECT_EQ(Done(), 3);
}

TEST_F(ThickDash, AStretchSkippedLeavesThePhaseItsPiecesWouldLeave)
{
    const struct {
        double dl1, de1, dl2, de2;
    } patterns[] = {{30, 15, 5, 15}, {10, 5, 0, 5}, {40, 40, 0, 0}, {2, -1, 3, 1}};
    const struct {
        std::int64_t state;
        double done;
    } starts[] = {{0, 0}, {1, 0.5}, {2, 0.25}, {3, 0}, {4, 0.75}};
    for (const auto& p : patterns)
        for (const auto& s : starts)
            for (const double length : {0.5, 37.0, 100.0, 1234.5}) {
                SCOPED_TRACE(testing::Message() << p.dl1 << "," << p.de1 << "," << p.dl2 << "," << p.de2
                                                << " from " << s.state << "/" << s.done << " along " << length);
                Start(p.dl1, p.de1, p.dl2, p.de2);
                Dessine_Pointille::encours = s.state;
                Dessine_Pointille::L_Des = s.done;
                Band(0, length);
                const std::int64_t state = State();
                const double done = Done();
                Start(p.dl1, p.de1, p.dl2, p.de2);
                Dessine_Pointille::encours = s.state;
                Dessine_Pointille::L_Des = s.done;
                Dessine_Pointille::Avance(length, 1, true);
                EXPECT_EQ(State(), state);
                EXPECT_NEAR(Done(), done, 1e-9);
            }
}

TEST_F(ThickDash, ASegmentOfMoreThanAHundredThousandPeriodsIsDashedOnlyWhereTheSurfaceShowsIt)
{
    // The band from 1 538 462 periods of 65 left of x 0, dashed from 12
    // units (half the width, both end edges and 2) left of a surface 640
    // wide to 12 right of it, in the phase the whole band gives there.
    platform::RecordingGraphics surface(640, 200);
    Start(30, 15, 5, 15);
    Dessine_Pointille::Dessine_Ligne_epaisse_Pointille_Old(surface, -100000030, kTop, -100000030, kBottom,
                                                           100000000, kTop, 100000000, kBottom, 1, kBottom - kTop);
    Fills pieces;
    for (int k = 0; k < 10; ++k) {
        pieces.push_back(Piece(65 * k, 65 * k + 30));
        pieces.push_back(Piece(65 * k + 45, 65 * k + 50));
    }
    pieces.push_back(Piece(650, 652));
    EXPECT_EQ(StrokeLog::Fills(surface), pieces);
    EXPECT_EQ(State(), 2);
    EXPECT_NEAR(Done(), 5, 1e-6);

    // Off the surface: nothing filled, the phase carried.
    surface.Clear();
    Start(30, 15, 5, 15);
    Dessine_Pointille::Dessine_Ligne_epaisse_Pointille_Old(surface, -1e8, -500, -1e8, -496, 1e8, -500, 1e8, -496, 1,
                                                           kBottom - kTop);
    EXPECT_EQ(surface.Log().size(), 0u);
    EXPECT_EQ(State(), 1);
    EXPECT_NEAR(Done(), 5, 1e-6);

    // Too many periods on the surface itself: its stretch filled solid.
    platform::RecordingGraphics immense(300000, 1000);
    Start(1, 1, 0, 0);
    Dessine_Pointille::Dessine_Ligne_epaisse_Pointille_Old(immense, 0, kTop, 0, kBottom, 1e6, kTop, 1e6, kBottom, 1,
                                                           kBottom - kTop);
    EXPECT_EQ(StrokeLog::Fills(immense), (Fills{Piece(0, 300012)}));
    EXPECT_EQ(State(), 1);
    EXPECT_NEAR(Done(), 0, 1e-6);
    EXPECT_TRUE(Dessine_Pointille::MPointsdou.empty());
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(ThickDash, APeriodOfZeroOrLessFillsTheSegmentSolid)
{
    const struct {
        double dl1, de1, dl2, de2, ech;
    } cases[] = {
        {2, -2, 0, 0, 1},
        {1, 3, 0, -10, 1},
        {10, 5, 0, 0, 0},
        {NAN, 5, 0, 0, 1},
    };
    for (const auto& c : cases) {
        Start(c.dl1, c.de1, c.dl2, c.de2);
        Dessine_Pointille::encours = 4;
        Dessine_Pointille::L_Des = 2;
        EXPECT_EQ(Band(0, 100, c.ech), (Fills{Piece(0, 100)})) << c.dl1 << " " << c.ech;
        EXPECT_EQ(State(), 4);
        EXPECT_EQ(Done(), 2);
    }
}

TEST_F(ThickDash, ASegmentFinishedToItsVeryEndNeverLeavesThePhaseNotANumber)
{
    // Doubles 2 apart: the second gap's 1.5 units land on the end edge.
    Start(1, 1, 1, 1.5);
    Dessine_Pointille::encours = 4;
    Dessine_Pointille::L_Des = 0;
    Segment(1e16, kTop, 1e16, kBottom, 1e16 + 2, kTop, 1e16 + 2, kBottom);
    EXPECT_EQ(State(), 1);
    EXPECT_EQ(Done(), 0);
    EXPECT_EQ(Band(0, 5), (Fills{Piece(0, 1), Piece(2, 3), Piece(5, 5)}));
}

class CornerFixUp : public ::testing::Test {
protected:
    // The segment from C1 (0, 0), C2 (0, 4) to C3 (20, 0), C4 (20, 4).
    std::vector<double> Fix(std::vector<double> piece)
    {
        Dessine_Pointille::MPointsdou.assign(1, 0);
        Dessine_Pointille::MPointsdou.insert(Dessine_Pointille::MPointsdou.end(), piece.begin(), piece.end());
        Dessine_Pointille::TestMPoints(0, 0, 0, 4, 20, 0, 20, 4);
        std::vector<double> fixed(Dessine_Pointille::MPointsdou.begin() + 1, Dessine_Pointille::MPointsdou.end());
        Dessine_Pointille::MPointsdou.clear();
        return fixed;
    }
};

TEST_F(CornerFixUp, AStrayCornerGoesToTheNearerCornerOfItsSideAndItsPartnerIsMirrored)
{
    const struct {
        const char* what;
        std::vector<double> piece, fixed;
    } cases[] = {
        {"inside both boxes", {2, 0, 8, 0, 8, 4, 2, 4}, {2, 0, 8, 0, 8, 4, 2, 4}},
        // Q1 (-2, 0) is nearer C1; Q4 is mirrored through the midpoint
        // (-2, 2) that Q1 and Q4 had on entry.
        {"start corner A behind the segment", {-2, 0, 8, 0, 8, 4, -2, 4}, {0, 0, 8, 0, 8, 4, -4, 4}},
        // Q1 inside, Q4 (5, 5) outside: Q4 to C2 (nearer), Q1 mirrored.
        {"start corner B off its side", {5, 0, 8, 0, 8, 4, 5, 5}, {10, 1, 8, 0, 8, 4, 0, 4}},
        // As far from C1 as from C3: C3.
        {"tie between C1 and C3", {10, -1, 12, 0, 12, 4, 10, 5}, {20, 0, 12, 0, 12, 4, 0, 4}},
        // The end edge by the same rule: Q2 (23, 0) to C3.
        {"end corner A beyond the segment", {2, 0, 23, 0, 23, 4, 2, 4}, {2, 0, 20, 0, 26, 4, 2, 4}},
        {"end corner B off its side", {2, 0, 8, 0, 8, 6, 2, 4}, {2, 0, 16, 2, 0, 4, 2, 4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fix(c.piece), c.fixed) << c.what;
}

TEST_F(CornerFixUp, ACornerARoundingErrorOffItsSideStaysWhereItIs)
{
    // The sides of a band parallel to an axis have boxes of no height: a
    // corner computed a few ulps off the side is on it.
    EXPECT_EQ(Fix({2, 1e-12, 8, -1e-12, 8, 4 + 1e-12, 2, 4 - 1e-12}),
              (std::vector<double>{2, 1e-12, 8, -1e-12, 8, 4 + 1e-12, 2, 4 - 1e-12}));
    // A thousandth of a device unit off is off.
    EXPECT_EQ(Fix({2, -1e-3, 8, 0, 8, 4, 2, 4})[0], 0);
}

} // namespace
