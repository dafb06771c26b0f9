// The line object's editing operations, hit tests, snaps and handles.
#include "drawing/DocumentFixture.h"
#include "drawing/base/TPointille.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Objet_Line.h"
#include "drawing/objects/StrokeLog.h"
#include "platform/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Unlike the drawing tests' helper, this one leaves Ep_Trait at its default.
Objet_Line Ligne(double x1, double y1, double x2, double y2)
{
    Objet_Line ligne;
    ligne.LPoints = {Point{x1, y1}, Point{x2, y2}};
    ligne.CLine = 7;
    ligne.Min_Max();
    return ligne;
}

// The box listed as min x, min y, max x, max y.
std::vector<double> Box(const Objet_Dessin& o)
{
    return {o.Min_x, o.Min_y, o.Max_x, o.Max_y};
}

using LineObject = DocumentFixture;

TEST_F(LineObject, MovingAndScalingRecomputeTheBoxAndRedraw)
{
    platform::RecordingGraphics g;
    Objet_Line ligne = Ligne(10, 20, 30, 40);
    // With redraw false, the points and box move by (-15, 5) and nothing is drawn.
    ligne.Deplace(-15, 5, &g, 0, 0, 1, false);
    EXPECT_EQ(ligne.LPoints, (std::vector<Point>{{-5, 25}, {15, 45}}));
    EXPECT_EQ(Box(ligne), (std::vector<double>{-5, 25, 15, 45}));
    EXPECT_TRUE(g.Log().empty());
    // With redraw true, the moved points (0, 20) and (20, 40) are drawn with xo 10 at zoom 2. That
    // gives (20, 40) and (60, 80).
    ligne.Deplace(5, -5, &g, 10, 0, 2, true);
    EXPECT_EQ(g.Log(), (Strings{StrokeLog::Line(20, 40, 60, 80)}));

    // About the drawing's origin, and drawn whatever scaleSize says.
    g.Clear();
    ligne = Ligne(10, 20, 30, 40);
    // Scale multiplies x by 2 and y by 0.5 about the drawing's origin: (10, 20) goes to (20, 10)
    // and (30, 40) to (60, 20). It redraws even with scaleSize false.
    ligne.Scale(&g, 0, 0, 1, 2, 0.5, false);
    EXPECT_EQ(ligne.LPoints, (std::vector<Point>{{20, 10}, {60, 20}}));
    EXPECT_EQ(Box(ligne), (std::vector<double>{20, 10, 60, 20}));
    EXPECT_EQ(g.Log(), (Strings{StrokeLog::Line(20, 10, 60, 20)}));

    // A line aligned by its box moves through Deplace and is redrawn.
    g.Clear();
    // The box's left is at 20, so AlignLeft(100) moves the line by 80 and redraws it once.
    ligne.AlignLeft(100, &g, 0, 0, 1);
    EXPECT_EQ(ligne.LPoints, (std::vector<Point>{{100, 10}, {140, 20}}));
    EXPECT_EQ(g.Log().size(), 1u);
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(LineObject, RotationAndMirroringMoveBothEnds)
{
    Objet_Line ligne = Ligne(10, 0, 20, 0);
    // A quarter turn about the origin takes (10, 0) to (0, 10) and (20, 0) to (0, 20).
    ligne.Rotate(0, 0, 3.141592653589793 / 2);
    EXPECT_NEAR(ligne.LPoints[0].x, 0, 1e-12);
    EXPECT_NEAR(ligne.LPoints[0].y, 10, 1e-12);
    EXPECT_NEAR(ligne.LPoints[1].x, 0, 1e-12);
    EXPECT_NEAR(ligne.LPoints[1].y, 20, 1e-12);
    // The caller boxes a turned line.
    EXPECT_EQ(Box(ligne), (std::vector<double>{10, 0, 20, 0}));
    ligne.Min_Max();
    EXPECT_NEAR(ligne.Max_y, 20, 1e-12);

    ligne = Ligne(2, 2, 8, 8);
    // MirrorH(5) maps x to 2 * 5 - x, so 2 and 8 swap. MirrorV(-1) then maps y to -2 - y: 2
    // becomes -4 and 8 becomes -10. Both recompute the box.
    ligne.MirrorH(5);
    EXPECT_EQ(ligne.LPoints, (std::vector<Point>{{8, 2}, {2, 8}}));
    EXPECT_EQ(Box(ligne), (std::vector<double>{2, 2, 8, 8}));
    ligne.MirrorV(-1);
    EXPECT_EQ(ligne.LPoints, (std::vector<Point>{{8, -4}, {2, -10}}));
    EXPECT_EQ(Box(ligne), (std::vector<double>{2, -10, 8, -4}));
}

TEST_F(LineObject, LengthIsScaledByTheFactorsMagnitude)
{
    // A 3-4-5 line: a factor of -2 gives 10 and a factor of 0 gives 0.
    Objet_Line ligne = Ligne(0, 0, 3, 4);
    EXPECT_EQ(ligne.Longueur_Objet(1), 5);
    EXPECT_EQ(ligne.Longueur_Objet(-2), 10);
    EXPECT_EQ(ligne.Longueur_Objet(0), 0);
}

TEST_F(LineObject, AClickHitsTheBandAboutTheLineWithinItsGrownBox)
{
    // With tolerance 2 the line's box grows by 2 on each side. A point counts as a hit only inside
    // that grown box and closer to the line than 2, except beside a vertical line, where exactly 2
    // also hits. The negative cases lie on the line's extension, since y = -20 + 0.5(x + 10) gives
    // -17 at x -4 and -15.5 at x -1. They miss because they fall outside the grown box (-52..-8,
    // -42..-18).
    const struct {
        Point p0, p1;
        double x, y;
        bool hit;
    } cases[] = {
        {{0, 0}, {10, 10}, 5, 7, true},    // about 1.414 away
        {{0, 0}, {10, 10}, 5, 8, false},   // about 2.121
        {{0, 0}, {10, 10}, 11, 11, true},  // past the end, inside the grown box
        {{0, 0}, {10, 10}, 13, 13, false}, // outside it
        // Exactly tol away: a miss, except beside a vertical line.
        {{0, 5}, {10, 5}, 4, 7, false},
        {{0, 5}, {10, 5}, 4, 6.9, true},
        {{5, 0}, {5, 10}, 7, 12, true},
        {{5, 0}, {5, 10}, 7.5, 5, false},
        // At negative coordinates the box is the line's own: the line's
        // extension towards the origin is not hit.
        {{-50, -40}, {-10, -20}, -30, -30, true},
        {{-50, -40}, {-10, -20}, -4, -17, false},
        {{-50, -40}, {-10, -20}, -1, -15.5, false},
    };
    for (const auto& c : cases) {
        Objet_Line ligne = Ligne(c.p0.x, c.p0.y, c.p1.x, c.p1.y);
        EXPECT_EQ(ligne.Clic_On(c.x, c.y, 2), c.hit) << c.x << ", " << c.y;
        // A line has no text, so a text hit test always answers false here.
        EXPECT_FALSE(ligne.Clic_OnText(c.x, c.y));
    }
}

TEST_F(LineObject, AHandleTestGrabsTheFirstEndWithinTheSquareAndClearsTheDragOtherwise)
{
    // Each end's handle is the square reaching size from it, edges included. (1.5, 0) lies in both
    // squares and the start is taken, giving x_modif and y_modif 0. (5, 2) is the corner of the
    // end's square, giving 1 and 1. A miss sets Modif false and both to -1.
    Objet_Line ligne = Ligne(0, 0, 3, 0);
    EXPECT_TRUE(ligne.Clic_On_Poignees(1.5, 0, 2)); // both squares: the start
    EXPECT_TRUE(ligne.Modif);
    EXPECT_EQ(ligne.x_modif, 0);
    EXPECT_EQ(ligne.y_modif, 0);
    EXPECT_TRUE(ligne.Clic_On_Poignees(5, 2, 2)); // a corner of the end's square
    EXPECT_EQ(ligne.x_modif, 1);
    EXPECT_EQ(ligne.y_modif, 1);
    EXPECT_FALSE(ligne.Clic_On_Poignees(10, 10, 2));
    EXPECT_FALSE(ligne.Modif);
    EXPECT_EQ(ligne.x_modif, -1);
    EXPECT_EQ(ligne.y_modif, -1);
}

TEST_F(LineObject, SnapsTakeTheNearEndOrTheMidpointAndLeaveTheSnapPointOtherwise)
{
    Objet_Line ligne = Ligne(0, 0, 10, 10);
    // Geometrie::M_x and M_y hold the point being snapped. A successful snap replaces them, and a
    // failed one leaves them as they were.
    const auto snap = [](double x, double y) {
        Geometrie::M_x = x;
        Geometrie::M_y = y;
    };
    const auto snapped = [] { return Point{Geometrie::M_x, Geometrie::M_y}; };

    snap(1, 1);
    // The tolerance is compared with the squared distance, inclusively: (1, 1) lies 2 from (0, 0).
    EXPECT_TRUE(ligne.Extremite_Near(2)); // squared distance exactly 2
    EXPECT_EQ(snapped(), (Point{0, 0}));
    snap(1, 1);
    EXPECT_FALSE(ligne.Extremite_Near(1.9));
    EXPECT_EQ(snapped(), (Point{1, 1}));
    // Both ends near: the start wins, unless it is the end being dragged.
    Objet_Line courte = Ligne(0, 0, 1, 0);
    snap(0.5, 0);
    EXPECT_TRUE(courte.Extremite_Near(1));
    EXPECT_EQ(snapped(), (Point{0, 0}));
    courte.Clic_On_Poignees(0, 0, 0.1);
    snap(0.5, 0);
    EXPECT_TRUE(courte.Extremite_Near(1));
    EXPECT_EQ(snapped(), (Point{1, 0}));
    // With ligne's start grabbed, (1, 1) is near only that end, so nothing snaps.
    ligne.Clic_On_Poignees(0, 0, 0.1);
    snap(1, 1);
    EXPECT_FALSE(ligne.Extremite_Near(2));
    EXPECT_EQ(snapped(), (Point{1, 1}));

    // The midpoint is offered during a drag as well.
    snap(5, 6);
    // ligne is still being dragged here. The midpoint (5, 5) is 1 away from (5, 6) in squared
    // distance, a hit, and 2.25 away from (5, 6.5), a miss.
    EXPECT_TRUE(ligne.Centre_Near(1));
    EXPECT_EQ(snapped(), (Point{5, 5}));
    snap(5, 6.5);
    EXPECT_FALSE(ligne.Centre_Near(1));
    EXPECT_EQ(snapped(), (Point{5, 6.5}));
}

TEST_F(LineObject, RunTimeErrorsAreReportedUnderEachOperationsContextText)
{
    platform::RecordingGraphics g;
    const struct {
        std::function<void(Objet_Line&)> call;
        const char* where;
    } cases[] = {
        {[&](Objet_Line& l) { l.Scale(&g, 0, 0, 1, 2, 2, true); }, "Objet_Line:Scale"},
        {[](Objet_Line& l) { l.Rotate(0, 0, 1); }, "Objet_Line:DoRotate"},
        {[](Objet_Line& l) { l.MirrorV(1); }, "Objet_Line:MirrorV"},
        {[](Objet_Line& l) { l.MirrorH(1); }, "Objet_Line:MirrorH"},
        {[](Objet_Line& l) { l.Longueur_Objet(1); }, "Objet_Line:Longueur_Objet"},
        {[](Objet_Line& l) { l.Fichier_Texte2(nullptr); }, "Objet_Line:Fichier_Texte2"},
        {[](Objet_Line& l) { l.Extremite_Near(1); }, "Objet_Line:Extremite_Near"},
        {[&](Objet_Line& l) { l.Deplace(1, 1, &g, 0, 0, 1, false); }, "Objet_Line:Deplace"},
        {[](Objet_Line& l) { l.Clic_On_Poignees(0, 0, 1); }, "Objet_Line:Clic_on_Poignees"},
        {[](Objet_Line& l) { l.Clic_On(0, 0, 1); }, "Objet_Line:Clic_on"},
        {[](Objet_Line& l) { l.Centre_Near(1); }, "Objet_Line:Centre_Near"},
    };
    // Each operation on a line with no points raises one report, under the context text the case
    // lists, for example "Objet_Line:DoRotate" for Rotate.
    for (const auto& c : cases) {
        crashes.Clear();
        // No points; its box (0, 0)-(0, 0) holds the point clicked.
        Objet_Line ligne;
        ligne.LPoints.clear();
        c.call(ligne);
        EXPECT_EQ(crashes.Where(), (Strings{c.where}));
    }
    // A redraw without a context is the operation's own error.
    for (const bool scale : {true, false}) {
        crashes.Clear();
        Objet_Line ligne = Ligne(0, 0, 1, 1);
        if (scale)
            ligne.Scale(nullptr, 0, 0, 1, 2, 2, true);
        else
            ligne.Deplace(1, 1, nullptr, 0, 0, 1, true);
        EXPECT_EQ(crashes.Where(), (Strings{scale ? "Objet_Line:Scale" : "Objet_Line:Deplace"}));
        EXPECT_EQ(crashes.Reports()[0].kind, "NilObjectException");
    }
}

} // namespace
