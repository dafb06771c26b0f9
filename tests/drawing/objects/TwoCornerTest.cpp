// What the rectangle, the oval and the picture share from their two-corner
// base: scaling, mirrors, moving, diagonal, corner handles, text hit test and
// centre snap, with their crash-report texts.
#include "drawing/CrashCapture.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Objet_Oval.h"
#include "drawing/objects/Objet_Picture.h"
#include "drawing/objects/Objet_Rect.h"
#include "drawing/settings/WDModule1.h"
#include "platform/Picture.h"
#include "platform/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Points = std::vector<Point>;

// One object of each two-corner class on the box (x0, y0)-(x1, y1).
std::vector<std::unique_ptr<Objet_Dessin>> Boites(double x0, double y0, double x1, double y1)
{
    std::vector<std::unique_ptr<Objet_Dessin>> boites;
    boites.push_back(std::make_unique<Objet_Rect>());
    boites.push_back(std::make_unique<Objet_Oval>());
    boites.push_back(std::make_unique<Objet_Picture>());
    // Min_Max runs once the corners are set, so the bounds Min_x to Max_y match them from the
    // start; the transform test compares the bounds and the corners with the same expected box.
    for (auto& b : boites) {
        b->LPoints = {Point{x0, y0}, Point{x1, y1}};
        b->Min_Max();
    }
    return boites;
}

// Each test starts from reset drawing settings with the start-up defaults, and ends with a reset,
// so no settings carry over between tests; crashes gathers the crash reports the objects file.
class TwoCorner : public ::testing::Test {
protected:
    void SetUp() override
    {
        WDModule1::Reset();
        WDModule1::Init_Defauts();
    }
    void TearDown() override { WDModule1::Reset(); }

    CrashCapture crashes;
};

TEST_F(TwoCorner, TransformsMoveTheCornersAndKeepThemInOrder)
{
    // drawn is 0 where the operation must leave the recording surface's log empty, and 1 where
    // something must be drawn. xModif and yModif read 1 where the transform swapped that axis's
    // corners. For example, scale -1 on (10, 20)-(40, 50) gives x from -10 to -40, stored in order
    // as -40 and -10 with x_modif 1, and mirroring about x = 100 sends 10 to 190 and 40 to 160.
    const struct {
        const char* what;
        std::function<void(Objet_Dessin&, platform::Graphics&)> apply;
        Points corners;
        std::int64_t xModif, yModif;
        int drawn;
    } cases[] = {
        {"scale 2, 0.5 about the origin",
         [](Objet_Dessin& o, platform::Graphics& g) { o.Scale(&g, 0, 0, 1, 2, 0.5, false); }, {{20, 10}, {80, 25}},
         0, 0, 1},
        {"scale -1 turns the box over",
         [](Objet_Dessin& o, platform::Graphics& g) { o.Scale(&g, 0, 0, 1, -1, 1, true); }, {{-40, 20}, {-10, 50}},
         1, 0, 1},
        {"mirror about x = 100", [](Objet_Dessin& o, platform::Graphics&) { o.MirrorH(100); },
         {{160, 20}, {190, 50}}, 1, 0, 0},
        {"mirror about y = 0", [](Objet_Dessin& o, platform::Graphics&) { o.MirrorV(0); }, {{10, -50}, {40, -20}}, 0,
         1, 0},
        {"move without redraw", [](Objet_Dessin& o, platform::Graphics& g) { o.Deplace(5, -5, &g, 0, 0, 1, false); },
         {{15, 15}, {45, 45}}, 0, 0, 0},
        {"move with redraw", [](Objet_Dessin& o, platform::Graphics& g) { o.Deplace(5, -5, &g, 0, 0, 1, true); },
         {{15, 15}, {45, 45}}, 0, 0, 1},
        {"a turn leaves rectangles and pictures alone",
         [](Objet_Dessin& o, platform::Graphics&) {
             // Only rectangles and pictures are turned, so the expected corners, left as they
             // were, hold for every object this case touches.
             if (!dynamic_cast<Objet_Oval*>(&o))
                 o.Rotate(0, 0, 1);
         },
         {{10, 20}, {40, 50}}, 0, 0, 0},
    };
    // One 4 by 4 image is shared by every picture object under test.
    auto image = std::make_shared<platform::Picture>(4, 4);
    for (const auto& c : cases) {
        // Boites gives fresh objects for each case, so one case's transform never shifts the next
        // case's box.
        for (auto& o : Boites(10, 20, 40, 50)) {
            if (auto* p = dynamic_cast<Objet_Picture*>(o.get()))
                p->MPict = image;
            platform::RecordingGraphics g;
            c.apply(*o, g);
            EXPECT_EQ(o->LPoints, c.corners) << c.what;
            // The bounds must equal the corners, so the corners stay in min-then-max order after
            // every transform.
            EXPECT_EQ((Points{{o->Min_x, o->Min_y}, {o->Max_x, o->Max_y}}), c.corners) << c.what;
            EXPECT_EQ(o->x_modif, c.xModif) << c.what;
            EXPECT_EQ(o->y_modif, c.yModif) << c.what;
            EXPECT_EQ(g.Log().empty(), c.drawn == 0) << c.what;
        }
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(TwoCorner, ScalingKeepsTheOutlineWidth)
{
    Objet_Rect r;
    r.LPoints = {Point{10, 20}, Point{40, 50}};
    r.Ep_Trait = 0.75;
    platform::RecordingGraphics g;
    // A scale by 3 about the origin, with redraw, after which the width must still be 0.75.
    r.Scale(&g, 0, 0, 1, 3, 3, true);
    EXPECT_EQ(r.Ep_Trait, 0.75);
}

TEST_F(TwoCorner, DiagonalTimesTheSizeOfTheFactor)
{
    // The box (0, 0)-(30, 40) has a diagonal of 50. The factor -2 gives 100 and 0 gives 0, so the
    // size of the factor counts, not its sign.
    for (auto& o : Boites(0, 0, 30, 40)) {
        EXPECT_EQ(o->Longueur_Objet(1), 50);
        EXPECT_EQ(o->Longueur_Objet(-2), 100);
        EXPECT_EQ(o->Longueur_Objet(0), 0);
    }
}

TEST_F(TwoCorner, CornerHandlesAreSquaresTriedInOrder)
{
    // The box is (0, 0)-(100, 50). A hit at (103, -3) with tolerance 3 and a miss at (103.01, -3)
    // show the handle is a square reaching exactly tol from its corner, edges included. A miss
    // sets both modif values to -1.
    const struct {
        double x, y, tol;
        bool hit;
        std::int64_t xModif, yModif;
    } cases[] = {
        {102, 53, 3, true, 1, 1},  // bottom-right
        {3, 47, 3, true, 0, 1},    // bottom-left
        {103, -3, 3, true, 1, 0},  // top-right, the square's corner counts
        {-3, 3, 3, true, 0, 0},    // top-left
        {50, 25, 3, false, -1, -1},
        {103.01, -3, 3, false, -1, -1},
        // Within reach of two handles of a flat box: the first in the order.
        {50, 1, 60, true, 0, 0},
    };
    for (const auto& c : cases) {
        for (auto& o : Boites(0, 0, 100, 50)) {
            // Modif and the modif values are set beforehand, so a miss visibly resets them and a
            // hit visibly overwrites them.
            o->Modif = true;
            o->x_modif = 1;
            o->y_modif = 1;
            EXPECT_EQ(o->Clic_On_Poignees(c.x, c.y, c.tol), c.hit) << c.x << "," << c.y;
            EXPECT_EQ(o->Modif, c.hit);
            EXPECT_EQ(o->x_modif, c.xModif) << c.x << "," << c.y;
            EXPECT_EQ(o->y_modif, c.yModif) << c.x << "," << c.y;
            EXPECT_FALSE(o->Clic_OnText(50, 25));
        }
    }
}

TEST_F(TwoCorner, CentreSnapCountsItsBoundaryAsNear)
{
    for (auto& o : Boites(0, 0, 100, 50)) {
        // The mouse is 3 and 4 away from the box's centre (50, 25), a squared distance of 25. A
        // reach of 24.9 fails and leaves M_x and M_y alone, while 25 succeeds and snaps them to
        // the centre.
        Geometrie::M_x = 53;
        Geometrie::M_y = 29;
        EXPECT_FALSE(o->Centre_Near(24.9));
        EXPECT_EQ(Geometrie::M_x, 53);
        EXPECT_EQ(Geometrie::M_y, 29);
        EXPECT_TRUE(o->Centre_Near(25));
        EXPECT_EQ(Geometrie::M_x, 50);
        EXPECT_EQ(Geometrie::M_y, 25);
    }
}

TEST_F(TwoCorner, ErrorsAreReportedUnderTheBaseOrTheClass)
{
    // where is the text every report must carry: the base class name and the method, with the
    // method spelled as the report spells it. The length and hit-test operations also answer 0 or
    // false after their failure.
    const struct {
        std::function<void(Objet_Dessin&)> op;
        const char* where;
    } cases[] = {
        {[](Objet_Dessin& o) { o.Scale(nullptr, 0, 0, 1, 2, 2, false); }, "Objet_4Poignees:Scale"},
        {[](Objet_Dessin& o) { o.MirrorV(1); }, "Objet_4Poignees:MirrorV"},
        {[](Objet_Dessin& o) { o.MirrorH(1); }, "Objet_4Poignees:MirrorH"},
        {[](Objet_Dessin& o) { EXPECT_EQ(o.Longueur_Objet(1), 0); }, "Objet_4Poignees:Longueur_Objet"},
        {[](Objet_Dessin& o) { o.Deplace(1, 1, nullptr, 0, 0, 1, false); }, "Objet_4Poignees:Deplace"},
        {[](Objet_Dessin& o) { EXPECT_FALSE(o.Clic_On_Poignees(500, 500, 1)); }, "Objet_4Poignees:Clic_on_Poignees"},
        {[](Objet_Dessin& o) { EXPECT_FALSE(o.Centre_Near(1)); }, "Objet_4Poignees:Centre_Near"},
    };
    for (const auto& c : cases) {
        Objet_Rect r;
        // With a single corner, every two-corner operation fails and files exactly one report.
        r.LPoints.resize(1); // a corner missing
        // The capture is cleared before each operation, so Where lists only that operation's
        // report.
        crashes.Clear();
        c.op(r);
        EXPECT_EQ(crashes.Where(), (std::vector<std::string>{c.where}));
    }
    // A missing drawing context once the corners are moved: the move stays.
    Objet_Rect r;
    r.LPoints = {Point{0, 0}, Point{10, 10}};
    crashes.Clear();
    // The corners are moved before the redraw fails on the missing context, so the report comes
    // with the moved corners kept.
    r.Deplace(1, 1, nullptr, 0, 0, 1, true);
    EXPECT_EQ(crashes.Where(), (std::vector<std::string>{"Objet_4Poignees:Deplace"}));
    EXPECT_EQ(r.LPoints, (Points{{1, 1}, {11, 11}}));

    // Min_Max reports nothing itself: its caller does.
    Objet_Oval o;
    o.LPoints.clear();
    crashes.Clear();
    // An oval with no corners makes Min_Max throw, and nothing is reported, since only its callers
    // report.
    EXPECT_THROW(o.Min_Max(), std::exception);
    EXPECT_TRUE(crashes.Reports().empty());
}

} // namespace
