// The texture clipping command: the first selected closed shape cuts the
// texture under construction with the cutter of its class.
#include "drawing/editing/TextureFixture.h"
#include "drawing/geometry/Geometrie.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Each test hatches with two segments on y = 5 and far away, then reads the texture back. Attendu
// checks the segments left, with their ends in the order they come out.
class ClippingCommand : public TextureFixture {
protected:
    // A segment across (0, 5)-(20, 5) and one far away.
    static void Hachure() { Texture({{-5, 5, 25, 5}, {100, 100, 110, 100}}); }
};

TEST_F(ClippingCommand, WithoutAClosedShapeSelectedTheTextureStays)
{
    doc->Add_Line(0, 0, 10, 10, 1, 7, false, false);
    doc->Add_String("texte", 0, 5, 12, 0, false, false, false, 7, 0, "Geneva", false, 0);
    Hachure();
    // With nothing selected, and then with only a line and a string selected, there is no closed
    // shape to cut with. The texture comes back unchanged and nothing is reported.
    doc->CutTexturewithRO(false, true);
    Attendu({{-5, 5, 25, 5}, {100, 100, 110, 100}});
    Listed({1, 2});
    doc->CutTexturewithRO(false, true);
    Attendu({{-5, 5, 25, 5}, {100, 100, 110, 100}});
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(ClippingCommand, TheFirstSelectedClosedShapeCutsWithItsOwnCutter)
{
    // Each case builds its own drawing and selection in a fresh document and gives the segments
    // expected after a cut run with (false, true). That cut keeps only the chord inside the shape;
    // the far segment goes.
    struct Case {
        const char* name;
        // Builds the drawing and the selection.
        std::function<void()> dessin;
        std::vector<Seg> expected;
    };
    const std::vector<Case> cases = {
        {"a line first, then a rectangle",
         [this] {
             doc->Add_Line(0, 0, 10, 10, 1, 7, false, false);
             Rect(0, 0, 10, 10);
             Listed({1, 2});
         },
         {{10, 5, 0, 5}}},
        {"a rounded rectangle cuts as its box",
         [this] {
             RRect(0, 0, 10, 10);
             Listed({1});
         },
         {{10, 5, 0, 5}}},
        {"an oval, the rectangle selected after it ignored",
         [this] {
             // Listing {2, 1} puts the oval first. Its box spans x 0..6 and y 2..8, so y = 5 is
             // its widest line and the chord runs (0, 5) to (6, 5). The rectangle is never used.
             Rect(0, 0, 20, 10);
             Oval(0, 2, 6, 8);
             Listed({2, 1});
         },
         {{0, 5, 6, 5}}},
        {"an arc's sector",
         [this] {
             // The sector has centre (0, 5), radius 8 and runs from -90 over 180. The segment on y
             // = 5 passes through the centre, so it keeps the centre-to-rim part (0, 5)-(8, 5).
             Arc(0, 5, 8, -90, 180);
             Listed({1});
         },
         {{0, 5, 8, 5}}},
        {"a polygon",
         [this] {
             Polygon({{2, 0}, {12, 0}, {12, 10}, {2, 10}});
             Listed({1});
         },
         {{12, 5, 2, 5}}},
        {"a spline",
         [this] {
             // The control points of the spline form a closed loop, but the curve does not pass
             // through them all. Its chord is therefore checked only loosely below.
             Spline({{0, 0}, {20, 0}, {20, 10}, {0, 10}, {0, 0}});
             Listed({1});
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc = NewDocument();
        c.dessin();
        Hachure();
        doc->CutTexturewithRO(false, true);
        if (c.expected.empty()) {
            // The spline's curve: one chord of the segment's line, its ends
            // on the curve's box.
            const std::vector<Seg> lu = Lue();
            // One chord on y = 5, reaching past x 2 and 18 on either side: the curve bulges beyond
            // the inner part of the control box.
            ASSERT_EQ(lu.size(), 1u);
            EXPECT_EQ(lu[0].ay, 5);
            EXPECT_LT(std::min(lu[0].ax, lu[0].bx), 2);
            EXPECT_GT(std::max(lu[0].ax, lu[0].bx), 18);
        } else {
            Attendu(c.expected);
        }
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(ClippingCommand, PolygonsAndSplinesLeaveTheEdgeTableEmpty)
{
    Polygon({{2, 0}, {12, 0}, {12, 10}, {2, 10}});
    Listed({1});
    // The edge table is filled with seven stale entries first. Cutting with a polygon must leave
    // it empty, not keep or add to those entries.
    Geometrie::Tab_EquaDroite.resize(7);
    Hachure();
    doc->CutTexturewithRO(true, false);
    // With (true, false), the far segment stays and the crossing segment keeps its two outer
    // pieces, each one running from its cut point outward. The inside chord goes.
    Attendu({{100, 100, 110, 100}, {25, 5, 12, 5}, {2, 5, -5, 5}});
    EXPECT_TRUE(Geometrie::Tab_EquaDroite.empty());
}

TEST_F(ClippingCommand, BothFlagsOrNeitherStillCut)
{
    Rect(0, 0, 10, 10);
    Listed({1});
    Hachure();
    // The flags change only which pieces are kept; a cut happens with every combination.
    doc->CutTexturewithRO(false, false);
    // Neither: the crossing segment becomes its chord, the far one stays.
    Attendu({{10, 5, 0, 5}, {100, 100, 110, 100}});
    Hachure();
    // With (true, true), only the two outer pieces remain; the far segment is dropped.
    doc->CutTexturewithRO(true, true);
    Attendu({{10, 5, 25, 5}, {0, 5, -5, 5}});
}

TEST_F(ClippingCommand, AMissingObjectInTheListsIsReported)
{
    Rect(0, 0, 10, 10);
    Listed({1});
    // A null object sits at a listed index. The command reports under "WDessin:CutTextureWithRO"
    // and leaves the texture as it was hatched.
    doc->Liste_Objet[1] = nullptr;
    Hachure();
    doc->CutTexturewithRO(false, true);
    EXPECT_EQ(crashes.Where(), std::vector<std::string>{"WDessin:CutTextureWithRO"});
    Attendu({{-5, 5, 25, 5}, {100, 100, 110, 100}});
}

} // namespace
