// Trimming lines at the oval inscribed in a shape's box.
#include "drawing/editing/CoupeFixture.h"

#include <string>
#include <vector>

namespace {

class CoupeOval : public CoupeFixture {};


// The oval in the box (0, 0)-(40, 20): centre (20, 10), semi-axes 20 and 10.
const std::vector<CasCoupe> kCas = {
    // Used to keep its inside part: the end on the oval counted as an inside
    // end and moved onto the crossing it already was.
    {"horizontal to the rightmost point, inside removed", {{-10, 10}, {40, 10}}, true, false, false, false,
     {{-10, 10}, {0, 10}}, {}},
    {"horizontal from the rightmost point leftwards, inside removed", {{40, 10}, {-10, 10}}, true, false, false, false,
     {{0, 10}, {-10, 10}}, {}},
    {"horizontal into the oval, inside removed", {{-10, 10}, {20, 10}}, true, false, false, false,
     {{-10, 10}, {0, 10}}, {}},
    {"horizontal out of the oval, inside removed", {{50, 10}, {20, 10}}, true, false, false, false,
     {{50, 10}, {40, 10}}, {}},
    {"horizontal into the oval, inside kept", {{-10, 10}, {20, 10}}, false, false, false, false,
     {{0, 10}, {20, 10}}, {}},
    {"horizontal through, inside removed", {{-10, 10}, {50, 10}}, true, false, false, false, {{-10, 10}, {0, 10}},
     {{{40, 10}, {50, 10}}}},
    // The chord keeps the line's direction, whichever way it was drawn.
    {"horizontal through, inside kept", {{-10, 10}, {50, 10}}, false, false, false, false, {{0, 10}, {40, 10}}, {}},
    {"vertical through upwards, inside kept", {{20, 30}, {20, -10}}, false, false, false, false,
     {{20, 20}, {20, 0}}, {}},
    {"along the major axis, inside removed", {{0, 10}, {40, 10}}, true, false, false, true, {{0, 10}, {40, 10}}, {}},
    {"along the major axis, inside kept", {{0, 10}, {40, 10}}, false, false, false, false, {{0, 10}, {40, 10}}, {}},
    {"tangent to the top, outside removed", {{-5, 0}, {45, 0}}, true, true, false, true, {{-5, 0}, {45, 0}}, {}},
    {"tangent to the top", {{-5, 0}, {45, 0}}, false, false, true, false, {{-5, 0}, {45, 0}}, {}},
    // A vertical line touching the leftmost point is split there, and
    // nothing of it lies inside.
    {"vertical tangent, inside removed", {{0, -5}, {0, 25}}, true, false, false, false, {{0, -5}, {0, 10}},
     {{{0, 10}, {0, 25}}}},
    {"vertical tangent, inside kept", {{0, -5}, {0, 25}}, false, false, false, true, {{0, -5}, {0, 25}}, {}},
    {"pointing at it, extended", {{-20, 10}, {-10, 10}}, true, false, true, false, {{-20, 10}, {0, 10}}, {}},
    {"pointing at it, not extended", {{-20, 10}, {-10, 10}}, true, true, false, false, {{-20, 10}, {-10, 10}}, {}},
    {"pointing at it, inside kept", {{-20, 10}, {-10, 10}}, false, false, false, true, {{-20, 10}, {-10, 10}}, {}},
    {"pointing at it, inside kept, extended", {{-20, 10}, {-10, 10}}, false, false, true, false,
     {{0, 10}, {40, 10}}, {}},
    {"wholly inside, stretched", {{15, 10}, {25, 10}}, false, false, true, false, {{0, 10}, {40, 10}}, {}},
    {"slanted through, inside removed", {{-10, 5}, {50, 15}}, true, false, false, false,
     {{-10, 5}, {1.02633, 6.83772}}, {{{38.97367, 13.16228}, {50, 15}}}},
    {"slanted through, inside kept", {{-10, 5}, {50, 15}}, false, false, false, false,
     {{1.02633, 6.83772}, {38.97367, 13.16228}}, {}},
};

TEST_F(CoupeOval, EachSituationUnderEachOption)
{
    for (const CasCoupe& c : kCas) {
        SCOPED_TRACE(c.quoi);
        doc = NewDocument();
        const Objet_Dessin* ovale = Ovale(0, 0, 40, 20);
        const auto i = Ligne(c.ligne);
        doc->CutLinesWithOval(i, ovale, c.removeInside, c.removeOutside, c.extend, 0.01);
        ExpectCut(c, i, 5e-6);
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

// A line lying outside a circle of radius 2 from its rightmost point: it
// keeps its points when the inside goes, goes when only the inside stays,
// and becomes the chord, in its own direction, when stretched.
TEST_F(CoupeOval, ALineFromTheOvalOutwards)
{
    const struct {
        bool removeInside, extend, marquee;
        Segment apres;
    } cases[] = {
        {true, false, false, {{12, 0}, {20, 0}}},
        {false, false, true, {{12, 0}, {20, 0}}},
        {false, true, false, {{8, 0}, {12, 0}}},
    };
    for (const auto& c : cases) {
        doc = NewDocument();
        const Objet_Dessin* cercle = Ovale(8, -2, 12, 2);
        const auto i = Ligne(12, 0, 20, 0);
        doc->CutLinesWithOval(i, cercle, c.removeInside, false, c.extend, 0.01);
        EXPECT_EQ(Obj(i).Selected, c.marquee);
        EXPECT_TRUE(SameSegment(Ends(i), c.apres));
        EXPECT_EQ(doc->Dim_Liste, i);
        EXPECT_TRUE(Invariants());
    }
}

// An oval of no height holds no point: every line misses it.
TEST_F(CoupeOval, AFlatOvalIsMissedByEveryLine)
{
    const Objet_Dessin* plat = Ovale(0, 10, 40, 10);
    const auto i = Ligne(20, 0, 20, 20);
    doc->CutLinesWithOval(i, plat, false, false, true, 0.01);
    EXPECT_FALSE(Obj(i).Selected);
    EXPECT_TRUE(SameSegment(Ends(i), {{20, 0}, {20, 20}}));
    doc->CutLinesWithOval(i, plat, false, true, true, 0.01);
    EXPECT_TRUE(Obj(i).Selected);
    EXPECT_TRUE(crashes.Reports().empty());
}

} // namespace
