// The rounded rectangle: its transforms and record-free state, its five
// handles, hit test and snaps, and its drawing of sides and quarter arcs.
#include "drawing/base/TPointille.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/BoxDrawing.h"
#include "drawing/objects/Dessine_Pointille.h"
#include "drawing/objects/Objet_RRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using StrokeLog::Line;
using Points = std::vector<Point>;

Objet_RRect Arrondi(double x0, double y0, double x1, double y1, double d1, double d2, double width = 0.5)
{
    Objet_RRect r;
    r.LPoints = {Point{x0, y0}, Point{x1, y1}};
    r.Diam1 = d1;
    r.Diam2 = d2;
    r.Ep_Trait = width;
    r.CLine = 7;
    r.CFond = 3;
    r.Min_Max();
    return r;
}

using RRectObject = BoxDrawing;

TEST_F(RRectObject, ScalingTakesTheDiametersAlongEachByItsOwnFactor)
{
    Objet_RRect r = Arrondi(10, 20, 30, 60, 4, 6, 1.25);
    r.Scale(&g, 0, 0, 1, 2, 0.5, true);
    EXPECT_EQ(r.LPoints, (Points{{20, 10}, {60, 30}}));
    EXPECT_EQ((Points{{r.Min_x, r.Min_y}, {r.Max_x, r.Max_y}}), (Points{{20, 10}, {60, 30}}));
    EXPECT_EQ(r.Diam1, 8);
    EXPECT_EQ(r.Diam2, 3);
    EXPECT_EQ(r.Ep_Trait, 1.25);
    EXPECT_FALSE(g.Log().empty()); // drawn once afterwards

    // A negative factor: the corners back in order, the handle index with them.
    r.x_modif = 1;
    r.y_modif = -1;
    r.Scale(&g, 0, 0, 1, -1, -1, false);
    EXPECT_EQ(r.LPoints, (Points{{-60, -30}, {-20, -10}}));
    EXPECT_EQ(r.x_modif, 0);
    EXPECT_EQ(r.y_modif, -1);
    // ... and the corners stay rounded the same way, not turned inside out.
    EXPECT_EQ(r.Diam1, 8);
    EXPECT_EQ(r.Diam2, 3);
}

TEST_F(RRectObject, MirrorsMovesAndTheDiagonal)
{
    Objet_RRect r = Arrondi(10, 20, 30, 60, 4, 6);
    r.MirrorH(0);
    EXPECT_EQ(r.LPoints, (Points{{-30, 20}, {-10, 60}}));
    EXPECT_EQ(r.x_modif, 1);
    r.MirrorV(0);
    EXPECT_EQ(r.LPoints, (Points{{-30, -60}, {-10, -20}}));
    EXPECT_EQ(r.y_modif, 1);

    g.Clear();
    r.Deplace(5, -5, &g, 0, 0, 1, false);
    EXPECT_EQ(r.LPoints, (Points{{-25, -65}, {-5, -25}}));
    EXPECT_EQ(r.Min_x, -25);
    EXPECT_TRUE(g.Log().empty());
    r.Deplace(0, 0, &g, 100, 100, 1, true);
    EXPECT_FALSE(g.Log().empty());

    Objet_RRect d = Arrondi(0, 0, 3, 4, 40, 40);
    EXPECT_EQ(d.Longueur_Objet(1), 5);
    EXPECT_EQ(d.Longueur_Objet(2), 10);

    // No turn, no font, no options: nothing changes.
    d.Rotate(0, 0, 1);
    d.AFont("Times");
    d.AOption1(5);
    d.AOption2(2);
    EXPECT_EQ(d.LPoints, (Points{{0, 0}, {3, 4}}));
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(RRectObject, ErrorsAreReportedUnderTheRoundedRectangle)
{
    const struct {
        std::function<void(Objet_RRect&)> op;
        const char* where;
    } cases[] = {
        {[](Objet_RRect& o) { o.Scale(nullptr, 0, 0, 1, 2, 2, false); }, "Objet_RRect:Scale"},
        {[](Objet_RRect& o) { o.MirrorV(1); }, "Objet_RRect:MirrorV"},
        {[](Objet_RRect& o) { o.MirrorH(1); }, "Objet_RRect:MirrorH"},
        {[](Objet_RRect& o) { EXPECT_EQ(o.Longueur_Objet(1), 0); }, "Objet_RRect:Longueur_Objet"},
        {[](Objet_RRect& o) { o.Deplace(1, 1, nullptr, 0, 0, 1, false); }, "Objet_RRect:Deplace"},
        {[](Objet_RRect& o) { EXPECT_FALSE(o.Extremite_Near(1)); }, "Objet_RRect:Extremite_Near"},
        {[](Objet_RRect& o) { EXPECT_FALSE(o.Clic_On_Poignees(500, 500, 1)); }, "Objet_RRect:Clic_on_Poignees"},
        {[](Objet_RRect& o) { EXPECT_FALSE(o.Centre_Near(1)); }, "Objet_RRect:Centre_Near"},
    };
    for (const auto& c : cases) {
        Objet_RRect r;
        r.LPoints.resize(1);
        crashes.Clear();
        c.op(r);
        EXPECT_EQ(crashes.Where(), (std::vector<std::string>{c.where}));
    }
}

TEST(RRectHandles, FourCornersThenTheCornerEllipseCentre)
{
    const struct {
        double x, y;
        bool hit;
        std::int64_t xModif, yModif;
    } cases[] = {
        {0, 0, true, 0, 0},     {100, 50, true, 1, 1},  {0, 50, true, 0, 1}, {100, 0, true, 1, 0},
        {11, 5, true, 2, 2},    // the centre of the top-left corner's ellipse (10, 4)
        {12, 6, true, 2, 2},    // the corner of its square counts
        {12.01, 6, false, -1, -1},
        {50, 25, false, -1, -1},
    };
    for (const auto& c : cases) {
        Objet_RRect r = Arrondi(0, 0, 100, 50, 20, 8);
        r.Modif = true;
        r.x_modif = 0;
        r.y_modif = 0;
        EXPECT_EQ(r.Clic_On_Poignees(c.x, c.y, 2), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(r.Modif, c.hit);
        EXPECT_EQ(r.x_modif, c.xModif) << c.x << "," << c.y;
        EXPECT_EQ(r.y_modif, c.yModif) << c.x << "," << c.y;
        EXPECT_FALSE(r.Clic_OnText(c.x, c.y));
    }
    // Diameters larger than the box: the handle beyond the drawn corner.
    Objet_RRect large = Arrondi(0, 0, 10, 10, 40, 40);
    EXPECT_TRUE(large.Clic_On_Poignees(20, 20, 0));
    EXPECT_EQ(large.x_modif, 2);
}

TEST(RRectSnap, CornersThenTheCornerCentreLeavingOutTheDraggedHandle)
{
    const struct {
        double mx, my, tol2;
        bool modif;
        std::int64_t xModif, yModif;
        bool snapped;
        double sx, sy;
    } cases[] = {
        {3, 4, 25, false, -1, -1, true, 0, 0},     // corner 0 at the radius
        {3, 4, 24.9, false, -1, -1, false, 3, 4},
        {10, 4, 0, false, -1, -1, true, 10, 4},    // exactly on the corner centre
        {10, 4, 0, true, 2, 2, false, 10, 4},      // ... while it is dragged
        {1, 1, 2, true, 2, 2, true, 0, 0},         // corners still snap then
        {1, 1, 200, true, 0, 0, true, 10, 4},      // corner 0 dragged: the next that qualifies
    };
    for (const auto& c : cases) {
        Objet_RRect r = Arrondi(0, 0, 100, 50, 20, 8);
        r.Modif = c.modif;
        r.x_modif = c.xModif;
        r.y_modif = c.yModif;
        Geometrie::M_x = c.mx;
        Geometrie::M_y = c.my;
        EXPECT_EQ(r.Extremite_Near(c.tol2), c.snapped) << c.mx << "," << c.my;
        EXPECT_EQ(Geometrie::M_x, c.sx);
        EXPECT_EQ(Geometrie::M_y, c.sy);
    }
    // The centre snap reads the corners, not the diameters.
    Objet_RRect r = Arrondi(0, 0, 100, 50, 90, 3);
    Geometrie::M_x = 51;
    Geometrie::M_y = 25;
    EXPECT_TRUE(r.Centre_Near(1));
    EXPECT_EQ(Geometrie::M_x, 50);
}

TEST(RRectHit, SidesCornerArcsAndTheFilledArea)
{
    // A box of 100 by 100 with corner radii 30, tolerance 2.
    const double arc = 30 - 30 * std::cos(std::acos(-1) / 4);
    const struct {
        double x, y;
        bool unfilled, filled;
    } cases[] = {
        {50, 50, false, true},      // the middle
        {50, 1, true, true},        // on the top side
        {-2, 50, false, true},      // exactly tol outside a side's middle: the box test passes
        {-2.01, 50, false, false},
        {arc, arc, true, true},     // on the arc, far from both sides
        {arc + 1, arc + 1, true, true},     // 1.4 inside the arc
        {arc + 1.5, arc + 1.5, false, true}, // 2.1 inside it
        {5, 5, false, true},        // the rounded-off corner, outside the arc
        {1, 1, true, true},         // near both sides at the corner
    };
    for (const auto& c : cases) {
        Objet_RRect r = Arrondi(0, 0, 100, 100, 60, 60);
        EXPECT_EQ(r.Clic_On(c.x, c.y, 2), c.unfilled) << c.x << "," << c.y;
        r.Rempli = true;
        EXPECT_EQ(r.Clic_On(c.x, c.y, 2), c.filled) << c.x << "," << c.y << " filled";
    }
}

using RRectDrawing = BoxDrawing;

TEST_F(RRectDrawing, EachQuarterTakesItsChordsFromTheZoom)
{
    const struct {
        double zoom;
        size_t perQuarter;
    } cases[] = {{0.5, 36}, {1, 36}, {2, 72}, {300.0 / 72, 149}};
    for (const auto& c : cases) {
        Objet_RRect r = Arrondi(10, 10, 110, 60, 10, 10, 0);
        Draw(r, c.zoom);
        EXPECT_EQ(Of("line").size(), 4 + 4 * c.perQuarter) << c.zoom;
        r.Ep_Trait = 2 / c.zoom;
        Draw(r, c.zoom);
        EXPECT_EQ(StrokeLog::Fills(g).size(), 4 + 4 * c.perQuarter) << c.zoom;
    }
}

TEST_F(RRectDrawing, SidesAndQuartersClockwiseFromTheTopSide)
{
    // Corners given bottom-right first: only the box is read.
    Objet_RRect r = Arrondi(110, 60, 10, 10, 20, 10);
    r.LPoints = {Point{110, 60}, Point{10, 10}};
    Draw(r, 1);
    const auto traits = Of("line");
    ASSERT_EQ(traits.size(), 148u);
    EXPECT_EQ(traits[0], Line(20, 10, 100, 10));        // top
    EXPECT_EQ(traits[0 + 37], Line(110, 15, 110, 55));  // right
    EXPECT_EQ(traits[2 * 37], Line(100, 60, 20, 60));   // bottom
    EXPECT_EQ(traits[3 * 37], Line(10, 55, 10, 15));    // left
    // Each quarter runs from the end of its side to the start of the next.
    EXPECT_EQ(traits[1].rfind("line 100,10 -> ", 0), 0u) << traits[1];
    EXPECT_EQ(traits[36].find("-> 110,15 "), traits[36].find(" -> ") + 1) << traits[36];
    EXPECT_EQ(traits[147].find("-> 20,10 "), traits[147].find(" -> ") + 1) << traits[147];
}

TEST_F(RRectDrawing, DiametersBeyondTheBoxAreHeldToItForTheOutlineOnly)
{
    Objet_RRect r = Arrondi(0, 0, 40, 20, 100, 100, 0);
    r.Rempli = true;
    Draw(r, 1);
    // The fill takes the diameters as they are.
    EXPECT_EQ(g.Log()[0], "fillroundrect 0,0 40x20 corner 100x100 colour " + Couleur(3));
    // The outline is the inscribed ellipse: the sides have no length.
    const auto traits = Of("line");
    EXPECT_EQ(traits[0], Line(20, 0, 20, 0));
    EXPECT_EQ(g.ForeColor(), WDModule1::mColors[7]);

    // No diameters: the sides meet at the corners, the chords have no length.
    Objet_RRect carre = Arrondi(0, 0, 40, 20, 0, 0, 0);
    Draw(carre, 1);
    EXPECT_EQ(Of("line")[0], Line(0, 0, 40, 0));
    EXPECT_EQ(Of("line")[1], Line(40, 0, 40, 0));
}

TEST_F(RRectDrawing, AWideOutlineStopsItsSidesAtTheCornerCentres)
{
    // Device width exactly 2: Q = 1.
    Objet_RRect r = Arrondi(10, 10, 110, 60, 20, 10, 1);
    Draw(r, 2);
    EXPECT_TRUE(Of("line").empty());
    const auto pieces = StrokeLog::Fills(g);
    ASSERT_EQ(pieces.size(), 4u + 4u * 72u);
    EXPECT_EQ(pieces[0], (std::vector<double>{40, 19, 200, 19, 200, 21, 40, 21}));
    // The first corner piece starts on the side's end edge.
    EXPECT_EQ(pieces[1][0], 200);
    EXPECT_EQ(pieces[1][1], 19);
    EXPECT_EQ(pieces[1][6], 200);
    EXPECT_EQ(pieces[1][7], 21);
}

TEST_F(RRectDrawing, ADashedOutlineRunsOnOverSidesAndChords)
{
    Objet_RRect r = Arrondi(0, 0, 200, 200, 40, 40, 0);
    r.AISPointille(true, 5, 5, 0, 0);
    Draw(r, 1);
    double encre = 0;
    for (const std::string& l : Of("line")) {
        std::istringstream in(l);
        std::string mot;
        char sep;
        double x1, y1, x2, y2;
        in >> mot >> x1 >> sep >> y1 >> mot >> x2 >> sep >> y2;
        encre += std::hypot(x2 - x1, y2 - y1);
    }
    const double perimetre = 4 * 160 + 2 * std::acos(-1) * 20;
    EXPECT_NEAR(encre, perimetre / 2, 0.1 * perimetre / 2);

    // A dashed outline without a pattern: the fill stays, then the report.
    Objet_RRect sans = Arrondi(0, 0, 10, 10, 2, 2);
    sans.Rempli = true;
    sans.IsPointille = true;
    Draw(sans, 1);
    EXPECT_EQ(g.Log().size(), 1u);
    EXPECT_EQ(crashes.Where(), (std::vector<std::string>{"Objet_RRect:Dessine"}));
}

TEST_F(RRectDrawing, DashesWhoseGapsAreTooFineForTheZoomAreDrawnSolid)
{
    // Gaps of 0.5 point: under one device unit at zoom 1, two units at 4.
    Objet_RRect solide = Arrondi(0, 0, 200, 200, 40, 40, 0);
    Objet_RRect tirets = solide;
    tirets.AISPointille(true, 5, 0.5, 0, 0.5);
    for (const double zoom : {1.0, 4.0}) {
        const Strings attendu = Draw(solide, zoom);
        Dessine_Pointille::L_Des = 12.5;
        const Strings trace = Draw(tirets, zoom);
        if (zoom == 1) {
            // Solid, and the dash phase of the outline before left as it was.
            EXPECT_EQ(trace, attendu);
            EXPECT_EQ(Dessine_Pointille::L_Des, 12.5);
        } else {
            EXPECT_GT(trace.size(), attendu.size()) << "dashed at zoom " << zoom;
        }
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

} // namespace
