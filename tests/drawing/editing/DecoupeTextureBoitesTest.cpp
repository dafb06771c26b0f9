// Clipping the texture under construction with rectangles and ovals.
#include "drawing/editing/TextureFixture.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

namespace {

// Adds nothing to TextureFixture: each test builds its shape, loads the texture arrays, runs one
// cut and compares the pairs left, in order.
class BoxClipping : public TextureFixture {};

// Every case reads as a segment, the two erase flags and the pairs expected after the cut. For the
// line through the box with the inside erased, the kept piece runs from the crossing (10, 5) to
// the second end (15, 5), and the piece at the first end is appended reversed, from the crossing
// (0, 5) back to (-5, 5).
TEST_F(BoxClipping, RectangleErasesInsideOrOutsideAndMovesTheRightEnd)
{
    // The square from (0, 0) to (10, 10), shared by every case below.
    Objet_Dessin* box = Rect(0, 0, 10, 10);
    // With no flag the expectations match outside erased only for the line through, which becomes
    // the chord; the inside and missing lines both stay. With both flags, the line through splits
    // as with inside erased, and lines wholly inside or missing are removed.
    const std::vector<CasDecoupe> cases = {
        {"through, inside erased: the piece at the first end is appended", {-5, 5, 15, 5}, true, false,
         {{10, 5, 15, 5}, {0, 5, -5, 5}}},
        {"through, outside erased: the chord", {-5, 5, 15, 5}, false, true, {{10, 5, 0, 5}}},
        {"first end inside, inside erased", {5, 5, 15, 5}, true, false, {{10, 5, 15, 5}}},
        {"first end inside, outside erased", {5, 5, 15, 5}, false, true, {{5, 5, 10, 5}}},
        // The inside end on the border is itself a crossing: it goes to the
        // one nearer the outside end, not to itself.
        {"inside end on the border, inside erased", {15, 5, 0, 5}, true, false, {{15, 5, 10, 5}}},
        {"inside end on the border, outside erased", {15, 5, 0, 5}, false, true, {{10, 5, 0, 5}}},
        {"wholly inside, inside erased", {2, 2, 8, 3}, true, false, {}},
        {"wholly inside, outside erased", {2, 2, 8, 3}, false, true, {{2, 2, 8, 3}}},
        {"line misses, inside erased", {20, 0, 30, 20}, true, false, {{20, 0, 30, 20}}},
        {"line misses, outside erased", {20, 0, 30, 20}, false, true, {}},
        {"line crosses beyond the segment, inside erased", {12, 5, 20, 5}, true, false, {{12, 5, 20, 5}}},
        {"line crosses beyond the segment, outside erased", {12, 5, 20, 5}, false, true, {}},
        {"along a side, inside erased", {2, 0, 8, 0}, true, false, {}},
        {"along a side, outside erased", {2, 0, 8, 0}, false, true, {{2, 0, 8, 0}}},
        {"along a side beyond both corners, inside erased", {-5, 0, 15, 0}, true, false,
         {{10, 0, 15, 0}, {0, 0, -5, 0}}},
        {"along a side beyond both corners, outside erased", {-5, 0, 15, 0}, false, true, {{10, 0, 0, 0}}},
        {"outside, touching a side, inside erased", {15, 5, 10, 5}, true, false, {{15, 5, 10, 5}}},
        {"outside, touching a side, outside erased", {15, 5, 10, 5}, false, true, {{10, 5, 10, 5}}},
        {"zero length inside, inside erased", {3, 3, 3, 3}, true, false, {}},
        {"zero length inside, outside erased", {3, 3, 3, 3}, false, true, {{3, 3, 3, 3}}},
        {"zero length outside, inside erased", {20, 20, 20, 20}, true, false, {{20, 20, 20, 20}}},
        {"zero length outside, outside erased", {20, 20, 20, 20}, false, true, {}},
        {"vertical through", {5, -5, 5, 15}, true, false, {{5, 10, 5, 15}, {5, 0, 5, -5}}},
        {"vertical through, outside erased", {5, -5, 5, 15}, false, true, {{5, 10, 5, 0}}},
        // Through the corner (0, 0): the line's other border point is (10, 5).
        {"through a corner, inside erased", {-2, -1, 12, 6}, true, false, {{10, 5, 12, 6}, {0, 0, -2, -1}}},
        {"through a corner, outside erased", {-2, -1, 12, 6}, false, true, {{10, 5, 0, 0}}},
        {"both flags: through", {-5, 5, 15, 5}, true, true, {{10, 5, 15, 5}, {0, 5, -5, 5}}},
        {"both flags: inside goes", {2, 2, 8, 3}, true, true, {}},
        {"both flags: missing line goes", {20, 0, 30, 20}, true, true, {}},
        {"no flag: inside stays", {2, 2, 8, 3}, false, false, {{2, 2, 8, 3}}},
        {"no flag: missing line stays", {20, 0, 30, 20}, false, false, {{20, 0, 30, 20}}},
        {"no flag: through becomes the chord", {-5, 5, 15, 5}, false, false, {{10, 5, 0, 5}}},
    };
    // The box is captured by reference, so every case cuts against the same rectangle with the
    // same last argument.
    RunCases(cases, [&](const CasDecoupe& c) { doc->CutTextureWithRect(box, c.eraseInside, c.eraseOutside, 3); });
    // None of the cases may leave a crash report.
    EXPECT_TRUE(crashes.Reports().empty());
}

// Through the corner (14.1, 5.3) the cut is that corner. Its two hits used to
// miss both sides by one unit in the last place: the erased inside kept the
// piece from the far crossing back across the box, and the erased outside
// left a pair of no length where the chord belongs.
TEST_F(BoxClipping, ThroughACornerAtDecimalCoordinatesTheCornerIsTheCut)
{
    // A box 10 wide and 1 high. The segment's slope is 5 / 7.5 = 2/3, so at x = 14.1 it is at y =
    // 4.3 + 1.5 × 2/3 = 5.3, the corner, and it leaves through the top side y = 6.3 at x = 12.6 +
    // 2 × 1.5 = 15.6.
    Objet_Dessin* box = Rect(14.1, 5.3, 24.1, 6.3);
    const std::vector<CasDecoupe> cases = {
        {"inside erased", {12.6, 4.3, 20.1, 9.3}, true, false, {{15.6, 6.3, 20.1, 9.3}, {14.1, 5.3, 12.6, 4.3}}},
        {"outside erased", {12.6, 4.3, 20.1, 9.3}, false, true, {{15.6, 6.3, 14.1, 5.3}}},
    };
    RunCases(cases, [&](const CasDecoupe& c) { doc->CutTextureWithRect(box, c.eraseInside, c.eraseOutside, 3); });
}

// The line at y = 0.5 would pass near the rounded corners, yet the chord kept is the full width
// from (10, 0.5) to (0, 0.5), as for a plain rectangle.
TEST_F(BoxClipping, RoundedRectangleCutsAsItsBox)
{
    Objet_Dessin* box = RRect(0, 0, 10, 10);
    Texture({{-5, 0.5, 15, 0.5}});
    doc->CutTextureWithRect(box, false, true, 3);
    Attendu({{10, 0.5, 0, 0.5}});
}

// A box of no width at x = 5: erasing the inside splits the line there into two pieces, and
// erasing the outside leaves one pair of no length at (5, 5).
TEST_F(BoxClipping, FlatRectangleSplitsAtItsLine)
{
    Objet_Dessin* box = Rect(5, 0, 5, 10);
    Texture({{0, 5, 10, 5}});
    doc->CutTextureWithRect(box, true, false, 3);
    Attendu({{5, 5, 10, 5}, {5, 5, 0, 5}});
    Texture({{0, 5, 10, 5}});
    doc->CutTextureWithRect(box, false, true, 3);
    Attendu({{5, 5, 5, 5}});
}

// The pair (1, 1)-(2, 2) lies wholly inside and is erased. The two lines through keep their
// second-end pieces in place.
TEST_F(BoxClipping, PairsGoFromTheLastAndAppendedPiecesFollowTheKeptOnes)
{
    Objet_Dessin* box = Rect(0, 0, 10, 10);
    // Kept, split, removed, split, kept: the kept pairs close up in order,
    // the pieces follow in the order the scan met them, last pair first.
    Texture({{20, 20, 30, 20}, {-5, 2, 15, 2}, {1, 1, 2, 2}, {-5, 8, 15, 8}, {20, 30, 30, 30}});
    doc->CutTextureWithRect(box, true, false, 3);
    // The first-end pieces come after all kept pairs, the one at y = 8 before the one at y = 2,
    // because the scan runs from the last pair.
    Attendu({{20, 20, 30, 20},
             {10, 2, 15, 2},
             {10, 8, 15, 8},
             {20, 30, 30, 30},
             {0, 8, -5, 8},
             {0, 2, -5, 2}});
}

TEST_F(BoxClipping, LoneEntriesAndEmptyTexturesAreLeft)
{
    Objet_Dessin* box = Rect(0, 0, 10, 10);
    // One entry makes no pair, so nothing is cut and the arrays stay as they were.
    WDModule1::GTabx = {5};
    WDModule1::GTaby = {5};
    doc->CutTextureWithRect(box, true, false, 3);
    EXPECT_EQ(WDModule1::GTabx, std::vector<double>{5});
    // Odd count: entry 0 is never examined and stays first.
    WDModule1::GTabx = {5, 2, 3};
    // The pair (2, 2)-(3, 3) lies inside the box and is erased with the inside, leaving only the
    // unexamined entry 5.
    WDModule1::GTaby = {5, 2, 3};
    doc->CutTextureWithRect(box, true, false, 3);
    EXPECT_EQ(WDModule1::GTabx, std::vector<double>{5});
    EXPECT_EQ(WDModule1::GTaby, std::vector<double>{5});
    // Empty arrays stay empty and, like the odd counts above, raise no crash report.
    WDModule1::GTabx.clear();
    WDModule1::GTaby.clear();
    doc->CutTextureWithOval(box, false, true, 3);
    EXPECT_TRUE(WDModule1::GTabx.empty());
    EXPECT_TRUE(crashes.Reports().empty());
}

// Arrays of unequal length and a null shape each give one report under the method's own name, and
// neither array is touched.
TEST_F(BoxClipping, UnequalArraysAndAMissingShapeAreReportedAndChangeNothing)
{
    Objet_Dessin* box = Rect(0, 0, 10, 10);
    WDModule1::GTabx = {1, 2, 3, 4};
    WDModule1::GTaby = {1, 2};
    doc->CutTextureWithRect(box, true, false, 3);
    doc->CutTextureWithOval(nullptr, true, false, 3);
    EXPECT_EQ(crashes.Where(), (std::vector<std::string>{"WDessin:CutTextureWithRect", "WDessin:CutTextureWithOval"}));
    EXPECT_EQ(WDModule1::GTabx, (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(WDModule1::GTaby, (std::vector<double>{1, 2}));
}

// The circle of radius 5 about (5, 5). The pair (0.5, 0.5)-(1.5, 0.5) lies in the box but outside
// the circle: (1.5, 0.5) is sqrt(32.5), about 5.7, from the centre. So the inside erased keeps it
// and the outside erased drops it.
TEST_F(BoxClipping, OvalErasesInsideOrOutside)
{
    Objet_Dessin* oval = Oval(0, 0, 10, 10);
    const std::vector<CasDecoupe> cases = {
        {"through, inside erased", {-5, 5, 15, 5}, true, false, {{10, 5, 15, 5}, {0, 5, -5, 5}}},
        {"through, outside erased", {-5, 5, 15, 5}, false, true, {{0, 5, 10, 5}}},
        {"first end inside, inside erased", {5, 5, 15, 5}, true, false, {{10, 5, 15, 5}}},
        {"first end inside, outside erased", {5, 5, 15, 5}, false, true, {{5, 5, 10, 5}}},
        {"in a corner of the box, inside erased", {0.5, 0.5, 1.5, 0.5}, true, false, {{0.5, 0.5, 1.5, 0.5}}},
        {"in a corner of the box, outside erased", {0.5, 0.5, 1.5, 0.5}, false, true, {}},
        {"inside end on the ellipse, inside erased", {15, 5, 0, 5}, true, false, {{15, 5, 10, 5}}},
        {"slanted tangent, outside erased", {0, 0, 10, 0}, false, true, {}},
        {"slanted tangent, inside erased", {0, 0, 10, 0}, true, false, {{0, 0, 10, 0}}},
        {"vertical tangent, outside erased", {0, -5, 0, 15}, false, true, {{0, 5, 0, 5}}},
        {"vertical tangent, inside erased", {0, -5, 0, 15}, true, false, {{0, 5, 0, 15}, {0, 5, 0, -5}}},
        {"zero length inside, inside erased", {5, 5, 5, 5}, true, false, {}},
        {"zero length inside, outside erased", {5, 5, 5, 5}, false, true, {{5, 5, 5, 5}}},
        {"zero length outside, outside erased", {0.5, 0.5, 0.5, 0.5}, false, true, {}},
    };
    RunCases(cases, [&](const CasDecoupe& c) { doc->CutTextureWithOval(oval, c.eraseInside, c.eraseOutside, 3); });
}

// A segment a hair off vertical is cut at its true crossings (4, 1) and
// (4, 9): its slope of 2e10 used to lose every digit of the crossings.
TEST_F(BoxClipping, OvalCutsASegmentAHairOffVerticalAtItsTrueCrossings)
{
    // Centre (10, 5), semi-axes 10 and 5. At x = 4, ((4 - 10) / 10)² = 0.36, so y = 5 ± 5 ×
    // sqrt(0.64) = 5 ± 4, which gives the crossings at y = 1 and y = 9.
    Objet_Dessin* oval = Oval(0, 0, 20, 10);
    const double x = 4.000000001;
    const std::vector<CasDecoupe> cases = {
        {"inside erased", {4, -5, x, 15}, true, false, {{4, 9, x, 15}, {4, 1, 4, -5}}},
        {"outside erased", {4, -5, x, 15}, false, true, {{4, 1, 4, 9}}},
    };
    RunCases(cases, [&](const CasDecoupe& c) { doc->CutTextureWithOval(oval, c.eraseInside, c.eraseOutside, 3); });
}

TEST_F(BoxClipping, OvalCutsHorizontalSegmentsAtTheirOwnHeight)
{
    // Centre (50, 50.5), semi-axes 50 and 49.5. The expected x solves the ellipse at y = 10.1,
    // about 78.89. The segment's first end at x = 30 is already inside, so only this one crossing
    // lies on it.
    Objet_Dessin* oval = Oval(0, 1, 100, 100);
    const double x = 50 + 50 * std::sqrt(1 - std::pow((10.1 - 50.5) / 49.5, 2));
    Texture({{30, 10.1, 150, 10.1}});
    doc->CutTextureWithOval(oval, true, false, 3);
    // Inside erased keeps the piece from the crossing to the far end; outside erased below keeps
    // the piece from the first end to the crossing.
    Attendu({{x, 10.1, 150, 10.1}});
    Texture({{30, 10.1, 150, 10.1}});
    doc->CutTextureWithOval(oval, false, true, 3);
    Attendu({{30, 10.1, x, 10.1}});
}

TEST_F(BoxClipping, OvalAtNegativeCoordinatesTakesTheSegmentsOwnBox)
{
    // The circle of radius 5 about (-15, -15); the second end (-12, -15) is
    // inside, and the crossing (-10, -15) beyond it is no part of the segment.
    Objet_Dessin* oval = Oval(-20, -20, -10, -10);
    // The segment enters the circle at (-20, -15), the only crossing between its ends.
    Texture({{-30, -15, -12, -15}});
    doc->CutTextureWithOval(oval, true, false, 3);
    Attendu({{-30, -15, -20, -15}});
    Texture({{-30, -15, -12, -15}});
    doc->CutTextureWithOval(oval, false, true, 3);
    Attendu({{-20, -15, -12, -15}});
}

TEST_F(BoxClipping, FlatOvalHasNoInsideAndPutsNoNaNInTheTexture)
{
    // An oval of no width at x = 5, tried against a segment across it, one along it and a point on
    // it.
    Objet_Dessin* oval = Oval(5, 0, 5, 10);
    for (const Seg s : {Seg{0, 5, 10, 5}, Seg{5, -5, 5, 15}, Seg{5, 5, 5, 5}}) {
        SCOPED_TRACE(::testing::PrintToString(s));
        Texture({s});
        // With no inside, each segment is kept whole when the inside is erased and removed when
        // the outside is. Unlike the flat rectangle, no split or pair of no length is left.
        doc->CutTextureWithOval(oval, true, false, 3);
        Attendu({s});
        Texture({s});
        doc->CutTextureWithOval(oval, false, true, 3);
        Attendu({});
    }
}

} // namespace
