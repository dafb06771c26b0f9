// The drawing-object base class: its box operations, the raising of the
// classes' handlers with their neutral answers and error reports, the
// thick-segment fill, and the boxes of the object classes.
#include "drawing/objects/ObjetEssai.h"
#include "drawing/CrashCapture.h"
#include "drawing/PinnedTextMetrics.h"
#include "drawing/base/TPointille.h"
#include "drawing/objects/Objet_Line.h"
#include "drawing/objects/Objet_Oval.h"
#include "drawing/objects/Objet_Picture.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_RRect.h"
#include "drawing/objects/Objet_Rect.h"
#include "drawing/objects/Objet_String.h"
#include "platform/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(ObjetDessinBox, HitPreTestIsTheBoxGrownByTheTolerance)
{
    ObjetEssai o;
    o.Boite(10, 10, 20, 20);
    const struct {
        double x, y, tol;
        bool in;
    } cases[] = {
        {8, 15, 2, true},   {22, 22, 2, true},     {7.999, 15, 2, false}, {20, 20, 0, true},
        {20.001, 20, 0, false}, {14, 15, -5, false}, // the tolerance is used with its sign
    };
    for (const auto& c : cases)
        EXPECT_EQ(o.Test_PtInObjet(c.x, c.y, c.tol), c.in) << c.x << "," << c.y << " tol " << c.tol;
}

TEST(ObjetDessinBox, ViewTestDrawsWhatMeetsOrTouchesTheView)
{
    const struct {
        double minX, minY, maxX, maxY;
        std::int64_t xo;
        bool drawn;
    } cases[] = {
        {-10, -10, 0, 0, 0, true},        // touches the corner
        {-10, -10, -0.001, 50, 0, false}, // wholly to the left
        {100, 0, 120, 10, 0, true},       // starts on the right edge
        {100.001, 0, 120, 10, 0, false},
        {0, 100.001, 10, 120, 0, false},  // below
        {0, -20, 10, -0.5, 0, false},     // above
        // With xo = -50 the view starts at x = 50.
        {0, 0, 49.9, 10, -50, false},
        {0, 0, 50, 10, -50, true},
    };
    for (const auto& c : cases) {
        ObjetEssai o;
        o.Boite(c.minX, c.minY, c.maxX, c.maxY);
        EXPECT_EQ(o.ObjetADessiner(c.xo, 0, 100, 100), c.drawn)
            << "(" << c.minX << ", " << c.minY << ")-(" << c.maxX << ", " << c.maxY << ") xo " << c.xo;
    }
}

TEST(ObjetDessinBox, EmptyBoxIsASinglePoint)
{
    ObjetEssai o;
    EXPECT_TRUE(o.Taille_Nulle()); // a new object's box is the point (0, 0)
    EXPECT_FALSE(o.Boite(5, 5, 5, 9).Taille_Nulle());
    EXPECT_FALSE(o.Boite(5, 5, 9, 5).Taille_Nulle());
    EXPECT_TRUE(o.Boite(5, 5, 5, 5).Taille_Nulle());
}

TEST(ObjetDessinBox, AlignmentsMoveThroughDeplaceAndRedrawEvenByNothing)
{
    using Align = void (Objet_Dessin::*)(double, platform::Graphics*, std::int64_t, std::int64_t, double);
    const struct {
        Align align;
        double position;
        const char* call;
    } cases[] = {
        {&Objet_Dessin::AlignLeft, 0, "Deplace 0 0 redraw g"},
        {&Objet_Dessin::AlignLeft, 5, "Deplace 5 0 redraw g"},
        {&Objet_Dessin::AlignRight, 5, "Deplace -5 0 redraw g"},
        {&Objet_Dessin::AlignHcenter, 20, "Deplace 15 0 redraw g"},
        {&Objet_Dessin::AlignTop, 5, "Deplace 0 -5 redraw g"},
        {&Objet_Dessin::AlignBottom, 50, "Deplace 0 20 redraw g"},
        {&Objet_Dessin::AlignVcenter, 25, "Deplace 0 5 redraw g"},
    };
    platform::RecordingGraphics g;
    for (const auto& c : cases) {
        ObjetEssai o;
        o.Boite(0, 10, 10, 30);
        (o.*c.align)(c.position, &g, 0, 0, 1);
        EXPECT_EQ(o.Calls, std::vector<std::string>{c.call});
    }
}

TEST(ObjetDessinEvents, OperationsWithoutAHandlerDoNothingAndAnswerNeutrally)
{
    ObjetEssai o;
    o.Boite(1, 2, 3, 4);
    o.LPoints = {Point{1, 2}, Point{3, 4}};
    const ObjetEssai before = o;
    platform::RecordingGraphics g;

    EXPECT_FALSE(o.Centre_Near(1e9));
    EXPECT_FALSE(o.Clic_On(1, 2, 100));
    EXPECT_FALSE(o.Clic_OnText(1, 2));
    EXPECT_FALSE(o.Clic_On_Poignees(1, 2, 100));
    EXPECT_FALSE(o.Extremite_Near(1e9));
    EXPECT_FALSE(o.RIsPointille());
    EXPECT_EQ(o.RSPointille(), nullptr);
    o.Efface(&g, 0, 0, 1);
    o.Efface_Poignees(&g, 0, 0, 1);
    o.Fichier_Texte2(nullptr);
    o.MirrorH(10);
    o.MirrorV(10);
    o.Rotate(0, 0, 1);
    o.Scale(&g, 0, 0, 1, 2, 2, true);
    o.AEp_Trait(3);
    o.AFont("Serif");
    o.AOption1(2);
    o.AOption2(1);
    o.ACLine(5);
    o.ACFond(6);
    o.ARempli(true);
    o.AISPointille(true, 1, 2, 3, 4);
    EXPECT_EQ(o.LPoints, before.LPoints);
    EXPECT_EQ(o.Min_x, 1);
    EXPECT_EQ(o.Max_y, 4);
    EXPECT_TRUE(g.Log().empty());
    // Handlers the class has do run, with the arguments unchanged.
    EXPECT_EQ(o.Longueur_Objet(2.5), 25);
}

TEST(ObjetDessinEvents, AnErrorInAHandlerGoesToTheCrashReportUnderTheClassContext)
{
    CrashCapture crashes;
    ObjetEssai o;
    o.Fails = "Deplace";
    o.Deplace(1, 2, nullptr, 0, 0, 1, false);
    o.Fails = "Longueur_Objet";
    EXPECT_EQ(o.Longueur_Objet(2), 0); // the neutral answer after the report
    ASSERT_EQ(crashes.Reports().size(), 2u);
    EXPECT_EQ(crashes.Reports()[0].where, "ObjetEssai:Deplace");
    EXPECT_EQ(crashes.Reports()[0].kind, "OutOfBoundsException");
    EXPECT_EQ(crashes.Reports()[1].where, "ObjetEssai:Longueur_Objet");

    // An operation the class names no context for lets the error pass to its
    // caller, who reports it as its own.
    o.Fails = "Min_Max";
    EXPECT_THROW(o.Min_Max(), platform::OutOfBoundsException);
    EXPECT_EQ(crashes.Reports().size(), 2u);
}

TEST(ObjetDessinThickSegment, CornersAreTruncatedAndThePenComesBackWhole)
{
    const struct {
        double pen, x1, y1, x2, y2;
        bool extendStart, extendEnd;
        const char* fill;
    } cases[] = {
        {2, 10, 20, 50, 20, false, false, "fillpolygon 10,21 10,19 50,19 50,21 "},
        {2, 10, 20, 50, 20, true, true, "fillpolygon 9,21 9,19 51,19 51,21 "},
        {2, 10, 20, 50, 20, true, false, "fillpolygon 9,21 9,19 50,19 50,21 "},
        // Half-thickness 1.5: 8.5 and 11.5 truncate to 8 and 11.
        {3, 10, 20, 10, 60, false, false, "fillpolygon 8,20 11,20 11,60 8,60 "},
        // Going up the page the normal turns over.
        {2, 10, 60, 10, 20, false, false, "fillpolygon 11,60 9,60 9,20 11,20 "},
        // No length: the corners lie on a vertical stroke through the point.
        {2, 10, 20, 10, 20, false, false, "fillpolygon 10,19 10,21 10,21 10,19 "},
        // No length and an extension: no direction to extend along, so the
        // unextended stroke is drawn, never a NaN.
        {2, 10, 20, 10, 20, true, true, "fillpolygon 10,19 10,21 10,21 10,19 "},
    };
    for (const auto& c : cases) {
        platform::RecordingGraphics g;
        g.SetPenSize(c.pen);
        ObjetEssai().Dessine_Line(g, c.x1, c.y1, c.x2, c.y2, c.extendStart, c.extendEnd);
        ASSERT_EQ(g.Log().size(), 1u);
        EXPECT_EQ(g.Log()[0].substr(0, g.Log()[0].find("colour")), c.fill)
            << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
        EXPECT_EQ(g.PenSize(), c.pen);
    }
    platform::RecordingGraphics g;
    g.SetPenSize(2.5);
    ObjetEssai().Dessine_Line(g, 0, 0, 10, 10, false, false);
    EXPECT_EQ(g.PenSize(), 2);
}

TEST(ObjectBoxes, PointsBoxesComeFromThePointsWhereverTheyLie)
{
    // Seeded with the first point, not with 0 and 1e8: objects at negative
    // coordinates and far out have true boxes.
    const struct {
        std::vector<Point> points;
        double minX, minY, maxX, maxY;
    } cases[] = {
        {{{-5, -3}, {-1, -2}}, -5, -3, -1, -2},
        {{{2e8, 3e8}, {2.5e8, 3.5e8}}, 2e8, 3e8, 2.5e8, 3.5e8},
        {{{10, 20}, {0, 5}}, 0, 5, 10, 20},
        {{{7, 7}, {7, 7}}, 7, 7, 7, 7},
    };
    for (const auto& c : cases) {
        Objet_Line ligne;
        ligne.LPoints = c.points;
        ligne.Min_Max();
        EXPECT_EQ((std::vector<double>{ligne.Min_x, ligne.Min_y, ligne.Max_x, ligne.Max_y}),
                  (std::vector<double>{c.minX, c.minY, c.maxX, c.maxY}));
        EXPECT_EQ(ligne.LPoints, c.points); // a line keeps its ends as given
    }

    Objet_Polygon polygone;
    polygone.LPoints = {{-30, 40}, {-10, -60}, {-20, -5}};
    polygone.Min_Max();
    EXPECT_EQ((std::vector<double>{polygone.Min_x, polygone.Min_y, polygone.Max_x, polygone.Max_y}),
              (std::vector<double>{-30, -60, -10, 40}));
    // No point: the empty box, containing nothing and drawn nowhere.
    polygone.LPoints.clear();
    polygone.Min_Max();
    EXPECT_EQ((std::vector<double>{polygone.Min_x, polygone.Min_y, polygone.Max_x, polygone.Max_y}),
              (std::vector<double>{1e8, 1e8, 0, 0}));
    EXPECT_FALSE(polygone.ObjetADessiner(0, 0, 1000, 1000));
}

TEST(ObjectBoxes, TwoCornerBoxesOrderTheirCornersAndFollowTheHandle)
{
    const struct {
        Point p0, p1;
        std::int64_t xModifBefore, yModifBefore;
        Point q0, q1;
        std::int64_t xModif, yModif;
    } cases[] = {
        {{40, 20}, {10, 50}, 0, 0, {10, 20}, {40, 50}, 1, 0},
        {{10, 50}, {40, 20}, 1, 1, {10, 20}, {40, 50}, 1, 0},
        {{40, 50}, {10, 20}, 1, 0, {10, 20}, {40, 50}, 0, 1},
        // No handle (-1) stays none; equal coordinates are left alone.
        {{40, 50}, {10, 50}, -1, -1, {10, 50}, {40, 50}, -1, -1},
    };
    std::vector<std::unique_ptr<Objet_Dessin>> kinds;
    for (const auto& c : cases) {
        kinds.clear();
        kinds.push_back(std::make_unique<Objet_Rect>());
        kinds.push_back(std::make_unique<Objet_Oval>());
        kinds.push_back(std::make_unique<Objet_Picture>());
        kinds.push_back(std::make_unique<Objet_RRect>());
        for (auto& o : kinds) {
            o->LPoints = {c.p0, c.p1};
            o->x_modif = c.xModifBefore;
            o->y_modif = c.yModifBefore;
            o->Min_Max();
            EXPECT_EQ(o->LPoints, (std::vector<Point>{c.q0, c.q1}));
            EXPECT_EQ((std::vector<double>{o->Min_x, o->Min_y, o->Max_x, o->Max_y}),
                      (std::vector<double>{c.q0.x, c.q0.y, c.q1.x, c.q1.y}));
            EXPECT_EQ(o->x_modif, c.xModif);
            EXPECT_EQ(o->y_modif, c.yModif);
        }
    }
}

TEST(ObjectBoxes, TextBoxReachesOneLineHeightBelowItsTopMeasuredWithoutStyles)
{
    PinnedTextMetrics metrics;
    Objet_String texte;
    texte.Ep_Trait = 10;
    texte.Option1 = 9;
    texte.LPoints = {Point{50, 92}, Point{80, 100}};
    texte.Min_Max();
    EXPECT_EQ((std::vector<double>{texte.Min_x, texte.Min_y, texte.Max_x, texte.Max_y}),
              (std::vector<double>{50, 92, 80, 104}));
    // The size is measured in single precision.
    texte.Ep_Trait = 0.1;
    texte.Min_Max();
    EXPECT_EQ(texte.Max_y, 1.2 * static_cast<double>(0.1f) + 92);
}

TEST(ObjectDashes, OutlinedObjectsSwitchTheirPatternOnAndKeepItWhenOff)
{
    std::vector<std::unique_ptr<Objet_Dessin>> outlined;
    outlined.push_back(std::make_unique<Objet_Line>());
    outlined.push_back(std::make_unique<Objet_Rect>());
    outlined.push_back(std::make_unique<Objet_Oval>());
    outlined.push_back(std::make_unique<Objet_RRect>());
    outlined.push_back(std::make_unique<Objet_Polygon>());
    for (auto& o : outlined) {
        EXPECT_EQ(o->RSPointille(), nullptr);
        o->AISPointille(false, 1, 2, 3, 4);
        EXPECT_EQ(o->RSPointille(), nullptr); // off makes no pattern
        o->AISPointille(true, 0, 0, 0, 0);
        EXPECT_TRUE(o->RIsPointille()); // zero lengths still dash
        const std::shared_ptr<TPointille> pattern = o->RSPointille();
        ASSERT_NE(pattern, nullptr);
        o->AISPointille(true, 10, 5, 2, 5);
        EXPECT_EQ(o->RSPointille(), pattern); // the same pattern, refilled
        EXPECT_EQ(pattern->Fichier_Texte(), "10\t5\t2\t5");
        o->AISPointille(false, 0, 0, 0, 0);
        EXPECT_FALSE(o->RIsPointille());
        EXPECT_EQ(o->RSPointille(), pattern);
        EXPECT_EQ(pattern->dl1, 10);
    }

    // Texts and pictures have no pattern.
    Objet_String texte;
    Objet_Picture image;
    for (Objet_Dessin* o : {static_cast<Objet_Dessin*>(&texte), static_cast<Objet_Dessin*>(&image)}) {
        o->AISPointille(true, 10, 5, 0, 0);
        EXPECT_FALSE(o->RIsPointille());
        EXPECT_EQ(o->RSPointille(), nullptr);
    }
}

} // namespace
