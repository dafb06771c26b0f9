// The text object: its box, moves, scaling, mirrors, turns, hit tests and
// snaps, measured with pinned metrics (width 0.6, ascent 0.8 and line height
// 1.2 of the size).
#include "drawing/CrashCapture.h"
#include "drawing/PinnedTextMetrics.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Objet_String.h"
#include "drawing/settings/WDModule1.h"
#include "platform/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Points = std::vector<Point>;

// "Pilar" in 10 points with its box from x 10 to 40 and its baseline at 100.
Objet_String Texte(double x0 = 10, double x1 = 40, double base = 100, double size = 10)
{
    Objet_String t;
    t.Texte = "Pilar";
    t.Font = "Helvetica";
    t.Ep_Trait = size;
    t.CLine = 7;
    t.LPoints = {Point{x0, base - 0.8 * size}, Point{x1, base}};
    t.Min_Max();
    return t;
}

std::vector<double> Boite(const Objet_Dessin& o)
{
    return {o.Min_x, o.Min_y, o.Max_x, o.Max_y};
}

class StringObject : public ::testing::Test {
protected:
    void SetUp() override
    {
        WDModule1::Reset();
        WDModule1::Init_Defauts();
    }
    void TearDown() override { WDModule1::Reset(); }

    PinnedTextMetrics metrics;
    CrashCapture crashes;
    platform::RecordingGraphics g;
};

TEST_F(StringObject, MovesScalesAndMirrorsKeepTheBoxUpright)
{
    Objet_String t = Texte();
    EXPECT_EQ(Boite(t), (std::vector<double>{10, 92, 40, 104}));

    t.Deplace(5, -2, &g, 0, 0, 1, false);
    EXPECT_EQ(t.LPoints, (Points{{15, 90}, {45, 98}}));
    EXPECT_TRUE(g.Log().empty());
    t.Deplace(0, 0, &g, 0, 0, 1, true);
    EXPECT_FALSE(g.Log().empty());
    EXPECT_TRUE(crashes.Reports().empty());

    // Scaled without its size: the box doubles, the line height does not.
    Objet_String s = Texte();
    s.Scale(&g, 0, 0, 1, 2, 2, false);
    EXPECT_EQ(s.LPoints, (Points{{20, 184}, {80, 200}}));
    EXPECT_EQ(s.Ep_Trait, 10);
    EXPECT_EQ(Boite(s), (std::vector<double>{20, 184, 80, 196}));
    // With its size: the mean of the two factors.
    Objet_String u = Texte();
    u.Scale(&g, 0, 0, 1, 2, 4, true);
    EXPECT_EQ(u.Ep_Trait, 30);
    EXPECT_EQ(u.Max_y - u.Min_y, 36);

    // A negative factor leaves the text upright, its box in order and its
    // size positive.
    Objet_String n = Texte();
    n.Scale(&g, 0, 0, 1, -1.5, 0.5, true);
    EXPECT_EQ(n.LPoints, (Points{{-60, 46}, {-15, 50}}));
    EXPECT_EQ(n.Ep_Trait, 10);
    EXPECT_EQ(Boite(n), (std::vector<double>{-60, 46, -15, 58}));
    Objet_String v = Texte();
    v.Scale(&g, 0, 0, 1, 1, -1, false);
    EXPECT_EQ(v.LPoints, (Points{{10, -100}, {40, -92}}));
    EXPECT_EQ(v.Ep_Trait, 10);

    // Mirrored: the box lands on its image, top still on top.
    Objet_String m = Texte();
    m.MirrorH(0);
    EXPECT_EQ(m.LPoints, (Points{{-40, 92}, {-10, 100}}));
    m.MirrorV(50);
    EXPECT_EQ(m.LPoints, (Points{{-40, 0}, {-10, 8}}));
    EXPECT_EQ(Boite(m), (std::vector<double>{-40, 0, -10, 12}));
    EXPECT_EQ(m.RotAngle, 0);
    EXPECT_EQ(m.Longueur_Objet(1), std::sqrt(30.0 * 30 + 8 * 8));
    EXPECT_EQ(m.Longueur_Objet(-2), 2 * std::sqrt(30.0 * 30 + 8 * 8));
}

TEST_F(StringObject, SettersStoreWithoutMeasuringAndMin_MaxRenewsTheHeightOnly)
{
    Objet_String t = Texte();
    t.AEp_Trait(20);
    t.AFont("Times");
    t.AOption1(9);
    t.AOption2(2);
    t.ACLine(3);
    t.ACFond(4);
    t.ARempli(true);
    EXPECT_EQ(Boite(t), (std::vector<double>{10, 92, 40, 104}));
    EXPECT_EQ(t.Font, "Times");
    EXPECT_EQ(t.Option1, 9);
    EXPECT_EQ(t.Option2, 2);
    EXPECT_EQ(t.CLine, 3);
    EXPECT_EQ(t.CFond, 4);
    EXPECT_TRUE(t.Rempli);
    t.Min_Max();
    EXPECT_EQ(Boite(t), (std::vector<double>{10, 92, 40, 116}));
    t.AISPointille(true, 1, 1, 1, 1);
    EXPECT_FALSE(t.RIsPointille());
}

TEST_F(StringObject, TurnsAddToTheAngleWithoutReducingItAndMoveTheBoxAsAWhole)
{
    const double pi = std::numbers::pi;
    Objet_String t = Texte();
    const Points avant = t.LPoints;
    // About the centre of the bounding box: only the angle changes.
    t.Rotate(25, 98, pi / 2);
    EXPECT_EQ(t.LPoints, avant);
    EXPECT_EQ(t.RotAngle, 89.99999999515831);
    t.Rotate(25, 98, pi / 2);
    EXPECT_EQ(t.RotAngle, 179.9999999903166);
    t.Rotate(25, 98, pi / 2);
    t.Rotate(25, 98, pi / 2);
    EXPECT_EQ(t.RotAngle, 359.9999999806332);
    t.Rotate(25, 98, pi / 2);
    EXPECT_EQ(t.RotAngle, 449.9999999757915);

    // About another point: the box is carried, upright and the same size,
    // and the caller renews the bounding box.
    Objet_String u = Texte();
    u.Rotate(25, 0, pi);
    EXPECT_NEAR(u.LPoints[0].x, 10, 1e-9);
    EXPECT_NEAR(u.LPoints[0].y, -104, 1e-9);
    EXPECT_NEAR(u.LPoints[1].x, 40, 1e-9);
    EXPECT_NEAR(u.LPoints[1].y, -96, 1e-9);
    EXPECT_EQ(u.Min_y, 92);
}

TEST_F(StringObject, UnturnedTheBoundingBoxIsHitTurnedTheTurnedTextBox)
{
    const struct {
        double angle, x, y, tol;
        bool hit;
    } cases[] = {
        {0, 25, 103, 0, true},     // below the baseline, within the line height
        {360, 25, 103, 0, false},  // the same point: a turned text has its ascent only
        {360, 25, 96, 0, true},
        {0, 42, 96, 2, true},      // the bounds count
        {0, 42.01, 96, 2, false},
        // A quarter turn about the middle of the baseline (25, 100): the
        // text runs down from (25, 85) to (25, 115), its top facing +x.
        {90, 29, 110, 0, true},
        {90, 21, 110, 0, false},
        {90, 29, 116, 0, false},
        {90, 29, 116, 1.5, true},
        {-90, 21, 110, 0, true},
    };
    for (const auto& c : cases) {
        Objet_String t = Texte();
        t.RotAngle = c.angle;
        EXPECT_EQ(t.Clic_On(c.x, c.y, c.tol), c.hit) << c.angle << ": " << c.x << "," << c.y;
        EXPECT_FALSE(t.Selected);
    }
}

TEST_F(StringObject, ATextHitWithinThreePointsIsSelectedByItself)
{
    Objet_String t = Texte();
    EXPECT_FALSE(t.Clic_OnText(25, 108));
    EXPECT_FALSE(t.Selected);
    EXPECT_TRUE(t.Clic_OnText(43, 107));
    EXPECT_TRUE(t.Selected);
    EXPECT_FALSE(t.Clic_OnText(25, 108)); // a miss leaves the flag
    EXPECT_TRUE(t.Selected);

    EXPECT_FALSE(t.Clic_On_Poignees(10, 92, 5));
    EXPECT_FALSE(t.Modif);
    EXPECT_EQ(t.x_modif, 0);
}

TEST_F(StringObject, SnapsToTheCornersOfItsTextBoxAndToItsCentre)
{
    const struct {
        double mx, my, tol2;
        bool snapped;
        double sx, sy;
    } cases[] = {
        {10, 92, 0, true, 10, 92},       // exactly on the top-left corner
        {10.001, 92, 0, false, 10.001, 92},
        {39, 99, 2, true, 40, 100},      // the right end of the baseline
        {11, 99, 2, true, 10, 100},      // the left end
        {25, 96, 1000, true, 10, 92},    // every corner within reach: the first
    };
    for (const auto& c : cases) {
        Objet_String t = Texte();
        Geometrie::M_x = c.mx;
        Geometrie::M_y = c.my;
        EXPECT_EQ(t.Extremite_Near(c.tol2), c.snapped) << c.mx << "," << c.my;
        EXPECT_EQ(Geometrie::M_x, c.sx);
        EXPECT_EQ(Geometrie::M_y, c.sy);
    }
    // The centre of the text box, halfway up the ascent.
    Objet_String t = Texte();
    Geometrie::M_x = 26;
    Geometrie::M_y = 97;
    EXPECT_FALSE(t.Centre_Near(1.9));
    EXPECT_TRUE(t.Centre_Near(2));
    EXPECT_EQ(Geometrie::M_x, 25);
    EXPECT_EQ(Geometrie::M_y, 96);
}

TEST_F(StringObject, ErrorsAreReportedUnderTheText)
{
    const struct {
        std::function<void(Objet_String&)> op;
        const char* where;
    } cases[] = {
        {[](Objet_String& o) { o.Scale(nullptr, 0, 0, 1, 2, 2, false); }, "Objet_String:Scale"},
        {[](Objet_String& o) { o.MirrorV(1); }, "Objet_String:MirrorV"},
        {[](Objet_String& o) { o.MirrorH(1); }, "Objet_String:MirrorH"},
        {[](Objet_String& o) { EXPECT_EQ(o.Longueur_Objet(1), 0); }, "Objet_String:Longueur_Objet"},
        {[](Objet_String& o) { o.Deplace(1, 1, nullptr, 0, 0, 1, false); }, "Objet_String:Deplace"},
        {[](Objet_String& o) { EXPECT_FALSE(o.Extremite_Near(1)); }, "Objet_String:Extremite_Near"},
        {[](Objet_String& o) { EXPECT_FALSE(o.Centre_Near(1)); }, "Objet_String:Centre_Near"},
        {[](Objet_String& o) {
             o.RotAngle = 10;
             EXPECT_FALSE(o.Clic_On(0, 0, 1));
         },
         "Objet_String:Clic_on"},
        {[](Objet_String& o) {
             o.RotAngle = 10;
             EXPECT_FALSE(o.Clic_OnText(0, 0));
         },
         "Objet_String:Clic_onText"},
    };
    for (const auto& c : cases) {
        Objet_String t;
        t.LPoints.resize(1);
        crashes.Clear();
        c.op(t);
        EXPECT_EQ(crashes.Where(), (std::vector<std::string>{c.where}));
    }
    // Rotate and Min_Max leave their errors to their caller.
    Objet_String t;
    t.LPoints.clear();
    crashes.Clear();
    EXPECT_THROW(t.Rotate(0, 0, 1), std::exception);
    EXPECT_THROW(t.Min_Max(), std::exception);
    EXPECT_TRUE(crashes.Reports().empty());
}

} // namespace
