// Trimming lines at the oval inscribed in a shape's box.
#include "drawing/editing/CoupeFixture.h"

#include <cmath>
#include <functional>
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

// Lines a hair off vertical are cut at their true chord. The slope of 1e8
// and more used to lose every digit: the whole line was kept when the inside
// went and deleted when it stayed, and at a slope of 2e7 the chord ended at
// y 1.068 and 8.932.
TEST_F(CoupeOval, ALineAHairOffVerticalIsCutAtItsTrueChord)
{
    const struct {
        Point coin0, coin1, p0, p1, c0, c1;
    } cases[] = {
        {{0, 0}, {20, 10}, {4, -5}, {4.0000000000000009, 15}, {4, 1}, {4, 9}},
        {{0, 0}, {20, 10}, {4, -5}, {4.000000001, 15}, {4, 1}, {4, 9}},
        {{0, 0}, {20, 10}, {4, -5}, {4.0000001, 15}, {4, 1}, {4, 9}},
        {{0, 0}, {20, 10}, {4, -5}, {4.000001, 15}, {4, 1}, {4, 9}},
        {{50, 50}, {150, 150}, {60, 20}, {60 + 1e-12, 180}, {60, 70}, {60, 130}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << Segment({c.p0, c.p1}));
        for (const bool removeInside : {true, false}) {
            doc = NewDocument();
            const Objet_Dessin* ovale = Ovale(c.coin0.x, c.coin0.y, c.coin1.x, c.coin1.y);
            const auto i = Ligne(c.p0.x, c.p0.y, c.p1.x, c.p1.y);
            doc->CutLinesWithOval(i, ovale, removeInside, false, false, 3);
            if (removeInside)
                ExpectCut({"", {}, true, false, false, false, {c.p0, c.c0}, {{c.c1, c.p1}}}, i, 1e-5);
            else
                ExpectCut({"", {}, false, false, false, false, {c.c0, c.c1}, {}}, i, 1e-5);
        }
    }
}

// The engine's own rotation leaves a horizontal line it turns upright 2e-14
// off vertical: it is cut as the vertical line it stands for.
TEST_F(CoupeOval, ALineTurnedUprightIsCutAsAVerticalOne)
{
    const Objet_Dessin* ovale = Ovale(0, 0, 20, 10);
    const auto i = Ligne(-6, 5, 14, 5);
    Listed({i});
    doc->DoRotate(M_PI / 2, false, false);
    Listed({});
    Obj(i).Selected = false;
    const Segment tourne = Ends(i);
    ASSERT_NE(tourne.p0.x, tourne.p1.x) << "turned exactly upright: the case no longer tests a hair off vertical";
    ASSERT_NEAR(tourne.p0.x, 4, 1e-9);
    doc->CutLinesWithOval(i, ovale, false, false, false, 3);
    const Segment corde = tourne.p0.y < tourne.p1.y ? Segment{{4, 1}, {4, 9}} : Segment{{4, 9}, {4, 1}};
    ExpectCut({"", tourne, false, false, false, false, corde, {}}, i);
}

// An end within the tolerance goes to the crossing nearest it along the
// line, never beyond the line's other end, and a shape smaller than the
// tolerance is cut at its true crossings. The last crossing within reach
// used to take the end, so that the result depended on the way the line was
// drawn: the second line was deleted, the third grew back 1.5 beyond its
// start.
TEST_F(CoupeOval, AnEndWithinTheToleranceGoesOnlyToTheCrossingNearestIt)
{
    const struct {
        Segment ligne;
        Segment apres;
    } cases[] = {
        {{{-2, 0}, {20, 0}}, {{-1, 0}, {1, 0}}},
        {{{2, 0}, {-20, 0}}, {{1, 0}, {-1, 0}}},
        {{{0.5, 0}, {20, 0}}, {{0.5, 0}, {1, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ligne);
        doc = NewDocument();
        const Objet_Dessin* ovale = Ovale(-1, -1, 1, 1);
        const auto i = Ligne(c.ligne);
        doc->CutLinesWithOval(i, ovale, false, false, false, 3);
        ExpectCut({"", c.ligne, false, false, false, false, c.apres, {}}, i);
    }
}

// A line trimmed at a small oval or circle far from the origin is trimmed as
// at the origin. Half-axes under a point were taken for flat at 1e9, by the
// share of the coordinates: the chord was lost and a line whose outside went
// was deleted whole.
TEST_F(CoupeOval, ASmallShapeFarFromTheOriginTrimsAsAtTheOrigin)
{
    struct Coupe {
        bool marquee;
        std::vector<Segment> lignes;
    };
    const struct {
        std::string quoi;
        // Adds the shape about the point (d, d) and trims line i at it.
        std::function<void(WDessin&, double d, std::int64_t i, bool removeInside, bool removeOutside)> coupe;
    } formes[] = {
        {"an oval of 3 by 2",
         [](WDessin& doc, double d, std::int64_t i, bool dedans, bool dehors) {
             doc.Add_Oval(d - 1.5, d - 1, d + 1.5, d + 1, 1, 7, 0, false);
             doc.CutLinesWithOval(i, doc.Liste_Objet.back().get(), dedans, dehors, false, 0.01);
         }},
        {"a circle of 2 across",
         [](WDessin& doc, double d, std::int64_t i, bool dedans, bool dehors) {
             doc.Add_Arc(d, d, 1, 0, 360, 1, 7, 0, false);
             doc.CutLinesWithArc(i, doc.Liste_Objet.back().get(), dedans, dehors, false, 0.01);
         }},
    };
    const Segment lignes[] = {{{-5, 0.25}, {5, 0.25}}, {{-4, -3}, {4, 3.5}}};
    for (const auto& f : formes) {
        for (const Segment& l : lignes) {
            for (const bool dedans : {false, true}) {
                // The line, trimmed at the shape about (d, d), moved back.
                const auto coupe = [&](double d) {
                    doc = NewDocument();
                    const auto i = Ligne(l.p0.x + d, l.p0.y + d, l.p1.x + d, l.p1.y + d);
                    f.coupe(*doc, d, i, dedans, !dedans);
                    Coupe c{Obj(i).Selected, {}};
                    for (std::int64_t k = i; k <= doc->Dim_Liste; ++k)
                        if (k != i + 1)
                            c.lignes.push_back({{Ends(k).p0.x - d, Ends(k).p0.y - d}, {Ends(k).p1.x - d, Ends(k).p1.y - d}});
                    return c;
                };
                const Coupe origine = coupe(0);
                for (const double d : {1e8, 1e9}) {
                    SCOPED_TRACE(f.quoi + (dedans ? ", inside removed, " : ", outside removed, ") +
                                 ::testing::PrintToString(l) + " at " + std::to_string(d));
                    const Coupe loin = coupe(d);
                    EXPECT_EQ(loin.marquee, origine.marquee);
                    EXPECT_TRUE(SameSegments(loin.lignes, origine.lignes, 0.01));
                }
            }
        }
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

} // namespace
