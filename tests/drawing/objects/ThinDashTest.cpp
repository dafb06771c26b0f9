// The dash pattern's phase and the thin dashed segments.
#include "drawing/CrashCapture.h"
#include "drawing/base/TPointille.h"
#include "drawing/objects/Dessine_Pointille.h"
#include "drawing/objects/StrokeLog.h"
#include "platform/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using StrokeLog::Line;
using Strings = std::vector<std::string>;

class ThinDash : public ::testing::Test {
protected:
    void Start(double dl1, double de1, double dl2, double de2)
    {
        TPointille p;
        p.Affecte(dl1, de1, dl2, de2);
        Dessine_Pointille::Init_Dessin_Pointille(&p);
    }
    // One segment: what it drew, from a clear log.
    Strings Segment(double x1, double y1, double x2, double y2, double ech = 1)
    {
        g.Clear();
        Dessine_Pointille::Dessine_Ligne_fine_Pointille_Old(g, x1, y1, x2, y2, ech);
        return g.Log();
    }
    static std::int64_t State() { return Dessine_Pointille::encours; }
    static double Done() { return Dessine_Pointille::L_Des; }

    platform::RecordingGraphics g;
    CrashCapture crashes;
};

TEST_F(ThinDash, StartingAnOutlineCopiesThePatternAndGoesToAPeriodStart)
{
    TPointille p;
    p.Affecte(30, 15, 5, 15);
    Dessine_Pointille::encours = 3;
    Dessine_Pointille::L_Des = 7;
    Dessine_Pointille::Init_Dessin_Pointille(&p);
    EXPECT_EQ(State(), 0);
    EXPECT_EQ(Done(), 0);
    EXPECT_EQ(Dessine_Pointille::Pas, 65);
    // A copy: the outline keeps the lengths it started with.
    p.Affecte(1, 1, 1, 1);
    EXPECT_EQ(Segment(0, 0, 100, 0), (Strings{Line(0, 0, 30, 0), Line(45, 0, 50, 0), Line(65, 0, 95, 0)}));

    // No pattern: the caller's error, the state untouched.
    Dessine_Pointille::encours = 2;
    EXPECT_THROW(Dessine_Pointille::Init_Dessin_Pointille(nullptr), std::exception);
    EXPECT_EQ(State(), 2);
}

TEST_F(ThinDash, TheTailEndsInTheElementWhereTheSegmentEnds)
{
    const struct {
        const char* what;
        double dl1, de1, dl2, de2;
        double length, ech;
        Strings lines;
        std::int64_t state;
        double done;
    } cases[] = {
        {"tail in the first gap", 30, 15, 5, 15, 100, 1,
         {Line(0, 0, 30, 0), Line(45, 0, 50, 0), Line(65, 0, 95, 0)}, 2, 5},
        {"tail in the second dash", 30, 15, 5, 15, 112, 1,
         {Line(0, 0, 30, 0), Line(45, 0, 50, 0), Line(65, 0, 95, 0), Line(110, 0, 112, 0)}, 3, 2},
        {"tail in the second gap", 30, 15, 5, 15, 120, 1,
         {Line(0, 0, 30, 0), Line(45, 0, 50, 0), Line(65, 0, 95, 0), Line(110, 0, 115, 0)}, 4, 5},
        {"tail in the first dash", 30, 15, 5, 15, 80, 1,
         {Line(0, 0, 30, 0), Line(45, 0, 50, 0), Line(65, 0, 80, 0)}, 1, 15},
        {"pattern lengths scale with the zoom", 30, 15, 5, 15, 200, 2,
         {Line(0, 0, 60, 0), Line(90, 0, 100, 0), Line(130, 0, 190, 0)}, 2, 10},
        // A whole number of periods: the tail is a line of no length at the
        // end, and the next segment begins with a whole first dash.
        {"exact multiple of the period", 10, 5, 0, 0, 30, 1,
         {Line(0, 0, 10, 0), Line(15, 0, 25, 0), Line(30, 0, 30, 0)}, 1, 0},
        {"shorter than the first dash", 30, 15, 5, 15, 20, 1, {Line(0, 0, 20, 0)}, 1, 20},
        // A remainder exactly as long as the first dash ends inside it.
        {"remainder equal to the first dash", 10, 5, 0, 0, 25, 1,
         {Line(0, 0, 10, 0), Line(15, 0, 25, 0)}, 1, 10},
    };
    for (const auto& c : cases) {
        Start(c.dl1, c.de1, c.dl2, c.de2);
        EXPECT_EQ(Segment(0, 0, c.length, 0, c.ech), c.lines) << c.what;
        EXPECT_EQ(State(), c.state) << c.what;
        EXPECT_DOUBLE_EQ(Done(), c.done) << c.what;
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(ThinDash, ThePhaseRunsOnAroundACorner)
{
    Start(30, 15, 5, 15);
    Segment(0, 0, 112, 0);
    ASSERT_EQ(State(), 3);
    // Down from the corner: the 3 units left of the second dash, the second
    // gap, then a tail inside the first dash.
    EXPECT_EQ(Segment(112, 0, 112, 40), (Strings{Line(112, 0, 112, 3), Line(112, 18, 112, 40)}));
    EXPECT_EQ(State(), 1);
    EXPECT_DOUBLE_EQ(Done(), 22);
    // Up again, shorter than the 8 units left of that dash: one line over the
    // whole segment.
    EXPECT_EQ(Segment(112, 40, 112, 35), (Strings{Line(112, 40, 112, 35)}));
    EXPECT_EQ(State(), 1);
    EXPECT_DOUBLE_EQ(Done(), 27);
    // A segment of no length changes nothing.
    EXPECT_EQ(Segment(112, 35, 112, 35), Strings{});
    EXPECT_EQ(State(), 1);
    EXPECT_DOUBLE_EQ(Done(), 27);
    // The dash ends after 3 units, then a gap longer than this segment.
    EXPECT_EQ(Segment(112, 35, 122, 35), (Strings{Line(112, 35, 115, 35)}));
    EXPECT_EQ(State(), 2);
    EXPECT_DOUBLE_EQ(Done(), 7);
    EXPECT_EQ(Segment(122, 35, 124, 35), Strings{});
    EXPECT_EQ(State(), 2);
    EXPECT_DOUBLE_EQ(Done(), 9);
}

TEST_F(ThinDash, ASegmentEndingExactlyWithAnElementLeavesItToTheNextSegment)
{
    Start(10, 5, 0, 0);
    Segment(0, 0, 4, 0);
    ASSERT_EQ(State(), 1);
    // 6 units left of the dash, and the segment is 6 long: not finished.
    EXPECT_EQ(Segment(4, 0, 10, 0), (Strings{Line(4, 0, 10, 0)}));
    EXPECT_EQ(State(), 1);
    EXPECT_DOUBLE_EQ(Done(), 10);
    // The next segment finishes it at its very start with a line of no
    // length; after the gap the second dash, of no length, is one too.
    EXPECT_EQ(Segment(10, 0, 30, 0),
              (Strings{Line(10, 0, 10, 0), Line(15, 0, 15, 0), Line(15, 0, 25, 0), Line(30, 0, 30, 0)}));
    EXPECT_EQ(State(), 1);
    EXPECT_DOUBLE_EQ(Done(), 0);
}

TEST_F(ThinDash, WithoutASecondPairStatesThreeAndFourPassAtOnce)
{
    Start(40, 40, 0, 0);
    EXPECT_EQ(Segment(0, 0, 60, 0), (Strings{Line(0, 0, 40, 0)}));
    ASSERT_EQ(State(), 2);
    ASSERT_DOUBLE_EQ(Done(), 20);
    // The gap's 20 units, a second dash of no length, no second gap, one
    // whole period and a tail of no length.
    EXPECT_EQ(Segment(60, 0, 160, 0), (Strings{Line(80, 0, 80, 0), Line(80, 0, 120, 0), Line(160, 0, 160, 0)}));
    EXPECT_EQ(State(), 1);
    EXPECT_DOUBLE_EQ(Done(), 0);
}

TEST_F(ThinDash, LongSegmentsKeepTheirDashesEvenlySpaced)
{
    Start(2, 1, 0, 0);
    const Strings lines = Segment(0.5, 7, 30000.5, 7);
    ASSERT_EQ(lines.size(), 10001u);
    EXPECT_EQ(lines[9999], Line(29998, 7, 30000, 7)); // 0.5 + 9999 * 3, rounded
    EXPECT_EQ(lines[10000], Line(30001, 7, 30001, 7));
}

TEST_F(ThinDash, AStretchSkippedLeavesThePhaseItsDashesWouldLeave)
{
    const struct {
        double dl1, de1, dl2, de2;
    } patterns[] = {{30, 15, 5, 15}, {10, 5, 0, 5}, {40, 40, 0, 0}, {2, -1, 3, 1}, {1, 1, 1, 1.5}};
    const struct {
        std::int64_t state;
        double done;
    } starts[] = {{0, 0}, {1, 0.5}, {2, 0.25}, {3, 0}, {4, 0.75}};
    for (const auto& p : patterns)
        for (const auto& s : starts)
            for (const double length : {0.5, 37.0, 100.0, 1234.5})
                for (const double ech : {1.0, 2.0}) {
                    SCOPED_TRACE(testing::Message() << p.dl1 << "," << p.de1 << "," << p.dl2 << "," << p.de2
                                                    << " from " << s.state << "/" << s.done << " along "
                                                    << length << " at " << ech);
                    Start(p.dl1, p.de1, p.dl2, p.de2);
                    Dessine_Pointille::encours = s.state;
                    Dessine_Pointille::L_Des = s.done;
                    Segment(0, 0, length, 0, ech);
                    const std::int64_t state = State();
                    const double done = Done();
                    Start(p.dl1, p.de1, p.dl2, p.de2);
                    Dessine_Pointille::encours = s.state;
                    Dessine_Pointille::L_Des = s.done;
                    Dessine_Pointille::Avance(length, ech, false);
                    EXPECT_EQ(State(), state);
                    EXPECT_NEAR(Done(), done, 1e-9);
                }
}

TEST_F(ThinDash, ASegmentOfMoreThanAHundredThousandPeriodsIsDashedOnlyWhereTheSurfaceShowsIt)
{
    // 65-unit periods, the segment's start 1 538 462 of them left of x 0:
    // dashed from 3 units (the pen and 2) left of a surface 640 wide to 3
    // units right of it, in the phase the whole segment gives there.
    platform::RecordingGraphics surface(640, 200);
    Start(30, 15, 5, 15);
    Dessine_Pointille::Dessine_Ligne_fine_Pointille_Old(surface, -100000030, 100, 100000000, 100, 1);
    Strings lines;
    for (int k = 0; k < 10; ++k) {
        lines.push_back(Line(65 * k, 100, 65 * k + 30, 100));
        lines.push_back(Line(65 * k + 45, 100, 65 * k + 50, 100));
    }
    EXPECT_EQ(surface.Log(), lines);
    // 200 000 030 units: 3 076 923 periods and 35 units, 5 into the first gap.
    EXPECT_EQ(State(), 2);
    EXPECT_NEAR(Done(), 5, 1e-6);

    // Off the surface altogether: nothing drawn, the phase carried (2e8
    // units, 5 into the first dash).
    surface.Clear();
    Start(30, 15, 5, 15);
    Dessine_Pointille::Dessine_Ligne_fine_Pointille_Old(surface, -1e8, -500, 1e8, -500, 1);
    EXPECT_EQ(surface.Log(), Strings{});
    EXPECT_EQ(State(), 1);
    EXPECT_NEAR(Done(), 5, 1e-6);

    // A surface on which more than a hundred thousand periods would still
    // show: that stretch is drawn solid, the phase as the dashes leave it.
    // (Periods of 2 units on a surface 300 000 wide: the first dash, 1e6
    // units, then 0 into the first dash.)
    platform::RecordingGraphics immense(300000, 1000);
    Start(1, 1, 0, 0);
    Dessine_Pointille::Dessine_Ligne_fine_Pointille_Old(immense, 0, 100, 1e6, 100, 1);
    EXPECT_EQ(immense.Log(), (Strings{Line(0, 100, 300003, 100)}));
    EXPECT_EQ(State(), 1);
    EXPECT_NEAR(Done(), 0, 1e-6);
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(ThinDash, APeriodOfZeroOrLessDrawsTheSegmentSolid)
{
    // Only lengths below zero make such a period; laying its periods would
    // never end (zero) or run backwards (negative).
    const struct {
        double dl1, de1, dl2, de2, ech;
    } cases[] = {
        {2, -2, 0, 0, 1},
        {1, 3, 0, -10, 1},
        {-5, -5, -5, -5, 1},
        {10, 5, 0, 0, 0},
        {10, 5, 0, 0, -1},
        {NAN, 5, 0, 0, 1},
    };
    for (const auto& c : cases) {
        Start(c.dl1, c.de1, c.dl2, c.de2);
        Dessine_Pointille::encours = 2;
        Dessine_Pointille::L_Des = 1;
        EXPECT_EQ(Segment(0, 0, 100, 50, c.ech), (Strings{Line(0, 0, 100, 50)})) << c.dl1 << " " << c.ech;
        EXPECT_EQ(State(), 2);
        EXPECT_EQ(Done(), 1);
    }
}

TEST_F(ThinDash, ASegmentFinishedToItsVeryEndNeverLeavesThePhaseNotANumber)
{
    // Far out, where doubles are 2 apart: the second gap's 1.5 units land
    // exactly on the segment's end, leaving a rest of no length and no
    // direction to advance along.
    Start(1, 1, 1, 1.5);
    Dessine_Pointille::encours = 4;
    Dessine_Pointille::L_Des = 0;
    Segment(1e16, 0, 1e16 + 2, 0);
    EXPECT_FALSE(std::isnan(Done()));
    EXPECT_EQ(State(), 1);
    EXPECT_EQ(Done(), 0);
    // The next segment dashes as usual.
    EXPECT_EQ(Segment(0, 0, 10, 0), (Strings{Line(0, 0, 1, 0), Line(2, 0, 3, 0), Line(5, 0, 6, 0),
                                             Line(7, 0, 8, 0), Line(9, 0, 10, 0)}));
}

} // namespace
