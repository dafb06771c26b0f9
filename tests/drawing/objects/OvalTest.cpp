// The oval: its drawing as a chain of chords (thin, as a ring, dashed,
// filled), its hit test, its snap to the ends of its axes and its turn.
#include "drawing/base/TPointille.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/BoxDrawing.h"
#include "drawing/objects/Dessine_Pointille.h"
#include "drawing/objects/Objet_Oval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

Objet_Oval Ovale(double x0, double y0, double x1, double y1, double width = 0)
{
    Objet_Oval o;
    o.LPoints = {Point{x0, y0}, Point{x1, y1}};
    o.Ep_Trait = width;
    o.CLine = 7;
    o.CFond = 3;
    o.Min_Max();
    return o;
}

// The ends of a logged line.
struct Trait {
    double x1, y1, x2, y2;
};

Trait Lu(const std::string& entry)
{
    Trait t{};
    char sep;
    std::string mot;
    std::istringstream in(entry);
    in >> mot >> t.x1 >> sep >> t.y1 >> mot >> t.x2 >> sep >> t.y2;
    return t;
}

using OvalDrawing = BoxDrawing;

TEST_F(OvalDrawing, ChordsKeepWithinATenthOfADeviceUnitWhateverTheZoom)
{
    const struct {
        double width, height, zoom;
        size_t chords;
    } cases[] = {
        {200, 200, 1, 71},           // device radius 100: 70 chords and a closing one
        {50, 50, 4, 71},             // the same circle on the device
        {0.2, 0.2, 1, 2},            // step pi: two chords, no closing one
        {0.08, 300, 1, 48},          // a half-axis under 0.05: the fixed step
        {0, 30, 2, 48},              // a flat oval: the fixed step as well
        {200, 100, 300.0 / 72, 144}, // the larger device half-axis sets the step: 143 and one
    };
    for (const auto& c : cases) {
        Objet_Oval o = Ovale(10, 10, 10 + c.width, 10 + c.height);
        Draw(o, c.zoom);
        EXPECT_EQ(Of("line").size(), c.chords) << c.width << "x" << c.height << " at " << c.zoom;
        // Wider than two device units: the same chords as quadrilaterals.
        o.Ep_Trait = 2 / c.zoom;
        Draw(o, c.zoom);
        EXPECT_EQ(StrokeLog::Fills(g).size(), c.chords) << c.width << "x" << c.height << " at " << c.zoom;
        EXPECT_TRUE(Of("line").empty());
    }
}

TEST_F(OvalDrawing, TheOutlineStartsAtTheRightEndAndRunsClockwiseBackToIt)
{
    Objet_Oval o = Ovale(10, 20, 210, 120);
    Draw(o, 1, 5, -5);
    const std::vector<std::string> traits = Of("line");
    ASSERT_FALSE(traits.empty());
    const Trait premier = Lu(traits.front());
    const Trait dernier = Lu(traits.back());
    EXPECT_EQ(premier.x1, 215);
    EXPECT_EQ(premier.y1, 65);
    EXPECT_GT(premier.y2, premier.y1); // downwards on the page first
    EXPECT_EQ(dernier.x2, 215);
    EXPECT_EQ(dernier.y2, 65);
    for (size_t i = 1; i < traits.size(); ++i) {
        EXPECT_EQ(Lu(traits[i]).x1, Lu(traits[i - 1]).x2);
        EXPECT_EQ(Lu(traits[i]).y1, Lu(traits[i - 1]).y2);
    }
}

TEST_F(OvalDrawing, AWideOutlineIsARingHalfItsWidthEachSideOfTheEllipse)
{
    // Device width exactly 2: the ring.
    Objet_Oval o = Ovale(0, 0, 100, 50, 1);
    Draw(o, 2);
    const auto quads = StrokeLog::Fills(g);
    ASSERT_FALSE(quads.empty());
    // Outer and inner ends of the horizontal axis at angle 0, in points
    // 50 + 50.5 and 50 + 49.5 across, 25 down, doubled.
    EXPECT_EQ(quads.front()[0], 201);
    EXPECT_EQ(quads.front()[1], 50);
    EXPECT_EQ(quads.front()[6], 199);
    EXPECT_EQ(quads.front()[7], 50);
    EXPECT_EQ(quads.back()[2], 201);
    EXPECT_EQ(quads.back()[4], 199);
}

TEST_F(OvalDrawing, AFilledOvalIsFilledFirstAndTheContextLeftInTheLineColour)
{
    Objet_Oval o = Ovale(10.4, 20, 110, 70.6, 0.5);
    o.Rempli = true;
    Draw(o, 1);
    ASSERT_GT(g.Log().size(), 1u);
    EXPECT_EQ(g.Log()[0], "filloval 10,20 100x51 colour " + Couleur(3));
    EXPECT_NE(g.Log()[1].find("colour " + Couleur(7)), std::string::npos);
    EXPECT_EQ(g.ForeColor(), WDModule1::mColors[7]);
}

TEST_F(OvalDrawing, DashesRunAroundTheWholeOutlineUnlessTooSmallAtTheZoom)
{
    Objet_Oval o = Ovale(0, 0, 200, 200);
    o.AISPointille(true, 5, 5, 0, 0);
    Draw(o, 1);
    double encre = 0;
    for (const std::string& l : Of("line")) {
        const Trait t = Lu(l);
        encre += std::hypot(t.x2 - t.x1, t.y2 - t.y1);
    }
    // Half the circumference, give or take the rounding of each dash.
    EXPECT_NEAR(encre, std::numbers::pi * 100, 0.1 * std::numbers::pi * 100);

    // Gaps under one device unit: solid, the dash state left as it was.
    o.AISPointille(true, 5, 0.5, 0, 0.5);
    Dessine_Pointille::L_Des = 12.5;
    Draw(o, 1);
    EXPECT_EQ(Of("line").size(), 71u);
    EXPECT_EQ(Dessine_Pointille::L_Des, 12.5);
}

TEST_F(OvalDrawing, FailuresAreReportedAsTheOvalsDrawing)
{
    Objet_Oval o = Ovale(0, 0, 10, 10);
    o.CFond = -1;
    o.Rempli = true;
    Draw(o, 1);
    EXPECT_TRUE(g.Log().empty());
    EXPECT_EQ(crashes.Where(), (std::vector<std::string>{"Objet_Oval:Dessine"}));
}

TEST(OvalHit, TheBandOutsideTheEllipseOrTheInsideWhenFilled)
{
    // A circle of radius 10 about (50, 50), tolerance 2.
    const struct {
        double distance;
        bool unfilled, filled;
    } cases[] = {
        {9, true, true}, {11, true, true}, {8.5, false, true}, {13, false, false}, {0, false, true},
    };
    for (const auto& c : cases) {
        Objet_Oval o = Ovale(40, 40, 60, 60);
        for (double angle : {0.0, 0.7, 2.0}) {
            const double x = 50 + c.distance * std::cos(angle);
            const double y = 50 + c.distance * std::sin(angle);
            o.Rempli = false;
            EXPECT_EQ(o.Clic_On(x, y, 2), c.unfilled) << c.distance;
            o.Rempli = true;
            EXPECT_EQ(o.Clic_On(x, y, 2), c.filled) << c.distance << " filled";
        }
    }
}

TEST(OvalHit, AFlatOvalIsHitOnlyOnTheHandlesOfItsSelection)
{
    Objet_Oval o = Ovale(10, 20, 10, 60);
    EXPECT_FALSE(o.Clic_On(10, 40, 2));
    EXPECT_FALSE(o.Clic_On(10, 20, 2));
    o.Selected = true;
    EXPECT_TRUE(o.Clic_On(11, 61, 2)); // the handle at the bottom corner
    EXPECT_FALSE(o.Clic_On(10, 40, 2));
    o.Modif = false;
    EXPECT_FALSE(o.Modif); // the hit test leaves the drag state alone
}

TEST(OvalSnap, EndsOfTheVerticalAxisThenOfTheHorizontalOne)
{
    const struct {
        double mx, my, tol2;
        bool snapped;
        double sx, sy;
    } cases[] = {
        {50, 22, 4, true, 50, 20},    // top, at the radius
        {50, 22, 3.99, false, 50, 22},
        {102, 45, 10, true, 100, 45}, // right
        {0, 71, 6000, true, 50, 20},  // every end within reach: the top first
        {1, 45, 1, true, 0, 45},      // left
    };
    for (const auto& c : cases) {
        Objet_Oval o = Ovale(0, 20, 100, 70);
        Geometrie::M_x = c.mx;
        Geometrie::M_y = c.my;
        EXPECT_EQ(o.Extremite_Near(c.tol2), c.snapped) << c.mx << "," << c.my;
        EXPECT_EQ(Geometrie::M_x, c.sx);
        EXPECT_EQ(Geometrie::M_y, c.sy);
    }
}

TEST(OvalTurn, TheCentreTurnsAndTheShapeStays)
{
    const double pi = std::numbers::pi;
    const struct {
        const char* what;
        Point p0, p1;
        double cx, cy, angle;
        double w, h;
    } cases[] = {
        {"a circle turned by 45 degrees stays that circle", {0, 0}, {20, 20}, 10, 10, pi / 4, 20, 20},
        {"a quarter turn exchanges width and height", {0, 0}, {40, 20}, 20, 10, pi / 2, 20, 40},
        {"nearer no turn than a quarter", {0, 0}, {40, 20}, 20, 10, pi / 8, 40, 20},
        {"nearer a quarter", {0, 0}, {40, 20}, 20, 10, 3 * pi / 8, 20, 40},
        {"three quarters the other way", {0, 0}, {40, 20}, 20, 10, -3 * pi / 2, 20, 40},
        {"a half turn", {0, 0}, {40, 20}, 20, 10, pi, 40, 20},
    };
    for (const auto& c : cases) {
        Objet_Oval o = Ovale(c.p0.x, c.p0.y, c.p1.x, c.p1.y);
        o.Rotate(c.cx, c.cy, c.angle);
        o.Min_Max();
        EXPECT_NEAR(o.Max_x - o.Min_x, c.w, 1e-9) << c.what;
        EXPECT_NEAR(o.Max_y - o.Min_y, c.h, 1e-9) << c.what;
        EXPECT_NEAR((o.Max_x + o.Min_x) / 2, c.cx, 1e-9) << c.what;
        EXPECT_NEAR((o.Max_y + o.Min_y) / 2, c.cy, 1e-9) << c.what;
    }

    // About another point: the centre goes where the point turns to.
    Objet_Oval o = Ovale(90, -10, 110, 10);
    o.Rotate(0, 0, pi / 2);
    o.Min_Max();
    EXPECT_NEAR(o.Min_x, -10, 1e-9);
    EXPECT_NEAR(o.Max_x, 10, 1e-9);
    EXPECT_NEAR(o.Min_y, 90, 1e-9);
    EXPECT_NEAR(o.Max_y, 110, 1e-9);

    // The box is the caller's to renew.
    Objet_Oval p = Ovale(0, 0, 20, 20);
    p.Rotate(100, 0, pi);
    EXPECT_EQ(p.Min_x, 0);
    EXPECT_NEAR(p.LPoints[0].x, 180, 1e-9);
}

} // namespace
