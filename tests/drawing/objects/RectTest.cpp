// The rectangle: hit test, corner snap and its drawing, thin or thick,
// solid or dashed, filled or not.
#include "drawing/base/TPointille.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/BoxDrawing.h"
#include "drawing/objects/Objet_Rect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using StrokeLog::Line;
using Fills = std::vector<std::vector<double>>;

Objet_Rect Rectangle(double x0, double y0, double x1, double y1, double width = 0.5)
{
    Objet_Rect r;
    r.LPoints = {Point{x0, y0}, Point{x1, y1}};
    r.Ep_Trait = width;
    r.CLine = 7;
    r.CFond = 3;
    r.Min_Max();
    return r;
}

TEST(RectHit, UnfilledIsHitNearItsSidesFilledAnywhereInItsGrownBox)
{
    const struct {
        double x0, y0, x1, y1, x, y, tol;
        bool unfilled, filled;
    } cases[] = {
        {10, 10, 30, 20, 20, 15, 2, false, true},     // inside, far from every side
        {10, 10, 30, 20, 10.5, 15, 2, true, true},    // near the left side
        {10, 10, 30, 20, 12, 15, 2, false, true},     // exactly tol inwards: strict
        {10, 10, 30, 20, 8, 15, 2, true, true},       // exactly tol outside, level with the side
        {10, 10, 30, 20, 7.9, 15, 2, false, false},   // beyond
        {10, 10, 30, 20, 32, 22, 2, true, true},      // corner of the grown box
        {10, 10, 30, 20, 10, 15, 0, false, true},     // tolerance 0: only the area
        {10, 10, 30, 20, 9.99, 15, 0, false, false},
        {10, 10, 10, 20, 10.5, 15, 1, true, true},    // zero width: a band about a segment
        {5, 5, 5, 5, 5.9, 4.1, 1, true, true},        // one point: the square about it
    };
    for (const auto& c : cases) {
        Objet_Rect r = Rectangle(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(r.Clic_On(c.x, c.y, c.tol), c.unfilled) << c.x << "," << c.y << " tol " << c.tol;
        r.Rempli = true;
        EXPECT_EQ(r.Clic_On(c.x, c.y, c.tol), c.filled) << c.x << "," << c.y << " tol " << c.tol << " filled";
    }
}

TEST(RectSnap, CornersAreTriedInOrderAndTheDraggedOneIsLeftOut)
{
    const struct {
        double size, mx, my, tol2;
        bool modif;
        std::int64_t xModif, yModif;
        bool snapped;
        double sx, sy;
    } cases[] = {
        {10, 3, 4, 25, false, 0, 0, true, 0, 0}, // exactly at the radius
        {10, 3, 4, 24.99, false, 0, 0, false, 3, 4},
        {1, 0.9, 0.9, 2, false, 0, 0, true, 0, 0},        // top-left first, though bottom-right is nearer
        {1, 0.9, 0.9, 2, true, 0, 0, true, 1, 1},         // top-left dragged
        {1, 1.2, -0.1, 0.1, false, 0, 0, true, 1, 0},     // the top-right corner
        {1, 1.2, -0.1, 0.1, true, 1, 0, false, 1.2, -0.1}, // ... while it is dragged
        {1, 1.2, -0.1, 0.1, false, 1, 0, true, 1, 0},     // indices without a drag do not count
        {1, -0.1, 1, 0.5, false, 0, 0, true, 0, 1},       // bottom-left
    };
    for (const auto& c : cases) {
        Objet_Rect r = Rectangle(0, 0, c.size, c.size);
        r.Modif = c.modif;
        r.x_modif = c.xModif;
        r.y_modif = c.yModif;
        Geometrie::M_x = c.mx;
        Geometrie::M_y = c.my;
        EXPECT_EQ(r.Extremite_Near(c.tol2), c.snapped) << c.mx << "," << c.my;
        EXPECT_EQ(Geometrie::M_x, c.sx) << c.mx << "," << c.my;
        EXPECT_EQ(Geometrie::M_y, c.sy) << c.mx << "," << c.my;
    }
}

using RectDrawing = BoxDrawing;

TEST_F(RectDrawing, UnderTwoDeviceUnitsTheOutlineIsFourLinesClockwiseFromTheTopLeft)
{
    const std::vector<std::string> attendu = {
        Line(20, 40, 220, 40), Line(220, 40, 220, 140), Line(220, 140, 20, 140), Line(20, 140, 20, 40)};
    // Width 0 and 0.99 at zoom 2 are thin; the corners in any order.
    for (const auto& coins : {std::vector<Point>{{10, 20}, {110, 70}}, std::vector<Point>{{110, 70}, {10, 20}},
                              std::vector<Point>{{110, 20}, {10, 70}}}) {
        for (double largeur : {0.0, 0.99}) {
            Objet_Rect r = Rectangle(10, 20, 110, 70, largeur);
            r.LPoints = coins;
            EXPECT_EQ(Draw(r, 2), attendu) << largeur;
        }
    }
    // The view offset is added before the zoom; device values are rounded.
    Objet_Rect r = Rectangle(10.2, 20, 110, 70.3);
    EXPECT_EQ(Draw(r, 1, -10, 5), (Strings{Line(0, 25, 100, 25), Line(100, 25, 100, 75), Line(100, 75, 0, 75),
                                           Line(0, 75, 0, 25)}));
}

TEST_F(RectDrawing, FromTwoDeviceUnitsTheSidesAreFourMitredQuadrilaterals)
{
    Objet_Rect r = Rectangle(10, 20, 110, 70, 1);
    Draw(r, 2);
    EXPECT_TRUE(Of("line").empty());
    EXPECT_EQ(StrokeLog::Fills(g), (Fills{
                                       {19, 39, 221, 39, 219, 41, 21, 41},
                                       {221, 39, 221, 141, 219, 139, 219, 41},
                                       {221, 141, 19, 141, 21, 139, 219, 139},
                                       {19, 141, 19, 39, 21, 41, 21, 139},
                                   }));
    // A box narrower than the width: the same four pieces, crossed over.
    Objet_Rect etroit = Rectangle(10, 10, 11, 30, 4);
    Draw(etroit, 1);
    EXPECT_EQ(StrokeLog::Fills(g).front(), (std::vector<double>{8, 8, 13, 8, 9, 12, 12, 12}));
}

TEST_F(RectDrawing, TheFillFromTheBoxComesFirstAndTheContextIsLeftInTheLineColour)
{
    Objet_Rect r = Rectangle(10.4, 20, 110, 70.6, 1);
    r.Rempli = true;
    Draw(r, 1);
    ASSERT_EQ(g.Log().size(), 5u);
    // Origin and size rounded each by itself.
    EXPECT_EQ(g.Log()[0], "fillrect 10,20 100x51 colour " + Couleur(3));
    for (size_t i = 1; i < 5; ++i)
        EXPECT_NE(g.Log()[i].find("colour " + Couleur(7)), std::string::npos) << g.Log()[i];
    EXPECT_EQ(g.ForeColor(), WDModule1::mColors[7]);
}

TEST_F(RectDrawing, ADashedOutlineRunsOnAroundTheCornersFromTheTopLeft)
{
    Objet_Rect r = Rectangle(0, 0, 100, 50, 0.5);
    r.AISPointille(true, 70, 20, 0, 0);
    Draw(r, 1);
    // Dash 70, gap 20: the dash begun on the top side turns the corner.
    EXPECT_EQ(StrokeLog::Traits(g.Log()), (Strings{Line(0, 0, 70, 0), Line(90, 0, 100, 0), Line(100, 0, 100, 50),
                                                   Line(100, 50, 90, 50), Line(70, 50, 0, 50), Line(0, 30, 0, 0)}));

    // Gaps under one device unit at this zoom: solid.
    r.AISPointille(true, 70, 0.5, 0, 0.5);
    Draw(r, 1);
    EXPECT_EQ(g.Log().size(), 4u);
    EXPECT_EQ(g.Log()[0], Line(0, 0, 100, 0));

    // Thick and dashed: filled dash pieces along each side, none crossing
    // the box's gap.
    r.AISPointille(true, 70, 20, 0, 0);
    r.Ep_Trait = 4;
    Draw(r, 1);
    EXPECT_TRUE(Of("line").empty());
    EXPECT_GE(StrokeLog::Fills(g).size(), 5u);
}

TEST_F(RectDrawing, AColourOutsideThePaletteIsReportedAfterWhatWasDrawn)
{
    Objet_Rect r = Rectangle(0, 0, 10, 10);
    r.Rempli = true;
    r.CLine = 256;
    Draw(r, 1);
    EXPECT_EQ(g.Log().size(), 1u); // the fill
    EXPECT_EQ(crashes.Where(), (std::vector<std::string>{"Objet_Rect:Dessine"}));
    EXPECT_EQ(crashes.Reports()[0].kind, "OutOfBoundsException");

    crashes.Clear();
    Objet_Rect tirets = Rectangle(0, 0, 10, 10);
    tirets.IsPointille = true;
    Draw(tirets, 1);
    EXPECT_EQ(crashes.Where(), (std::vector<std::string>{"Objet_Rect:Dessine"}));
    EXPECT_EQ(crashes.Reports()[0].kind, "NilObjectException");
}

} // namespace
