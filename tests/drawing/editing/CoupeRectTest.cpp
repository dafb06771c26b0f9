// Trimming lines at rectangles and rounded rectangles, cut as their box, and
// what the rectangle and oval cutters share: the tolerance at the outline.
#include "drawing/editing/CoupeFixture.h"

#include <string>
#include <vector>

namespace {

class CoupeRect : public CoupeFixture {};


// The rectangle (10, 10)-(20, 20).
const std::vector<CasCoupe> kCas = {
    // An end on a side is no inside end: the inside part goes, or alone
    // stays, whichever end lies on the side.
    {"end on the left side, inside removed", {{10, 15}, {30, 15}}, true, false, false, false, {{20, 15}, {30, 15}}, {}},
    {"end on the left side, inside kept", {{10, 15}, {30, 15}}, false, false, false, false, {{10, 15}, {20, 15}}, {}},
    {"end on the right side, drawn leftwards, inside removed", {{20, 15}, {0, 15}}, true, false, false, false,
     {{10, 15}, {0, 15}}, {}},
    {"from a side outwards, inside removed", {{10, 15}, {0, 15}}, true, false, false, false, {{10, 15}, {0, 15}}, {}},
    // Nothing of it lies inside but its end: it goes rather than shrinking
    // to a point.
    {"from a side outwards, inside kept", {{10, 15}, {0, 15}}, false, false, false, true, {{10, 15}, {0, 15}}, {}},
    {"from a side outwards, inside kept, extended", {{10, 15}, {0, 15}}, false, false, true, false,
     {{20, 15}, {10, 15}}, {}},
    {"below, infinite line misses", {{0, 30}, {30, 30}}, true, false, true, false, {{0, 30}, {30, 30}}, {}},
    {"below, inside kept, infinite line misses", {{0, 30}, {30, 30}}, false, false, true, false, {{0, 30}, {30, 30}}, {}},
    {"below, outside removed", {{0, 30}, {30, 30}}, false, true, false, true, {{0, 30}, {30, 30}}, {}},
    // The chord keeps the line's direction, and its arrow heads their ends.
    {"crossing leftwards, inside kept", {{30, 15}, {0, 15}}, false, false, false, false, {{20, 15}, {10, 15}}, {}},
    {"crossing leftwards, inside removed", {{30, 15}, {0, 15}}, true, false, false, false, {{30, 15}, {20, 15}},
     {{{10, 15}, {0, 15}}}},
    {"crossing rightwards, inside removed", {{0, 15}, {30, 15}}, true, true, false, false, {{0, 15}, {10, 15}},
     {{{20, 15}, {30, 15}}}},
    {"along the top side past both corners, inside removed", {{0, 10}, {30, 10}}, true, false, false, false,
     {{0, 10}, {10, 10}}, {{{20, 10}, {30, 10}}}},
    {"along the top side past both corners, inside kept", {{0, 10}, {30, 10}}, false, false, false, false,
     {{10, 10}, {20, 10}}, {}},
    {"along a side between the corners, inside removed", {{12, 10}, {18, 10}}, true, false, false, true,
     {{12, 10}, {18, 10}}, {}},
    {"along a side between the corners, inside kept", {{12, 10}, {18, 10}}, false, false, false, false,
     {{12, 10}, {18, 10}}, {}},
    {"along a side between the corners, stretched", {{12, 10}, {18, 10}}, false, false, true, false,
     {{10, 10}, {20, 10}}, {}},
    {"pointing at it, extended", {{0, 15}, {5, 15}}, true, false, true, false, {{0, 15}, {10, 15}}, {}},
    {"pointing at it", {{0, 15}, {5, 15}}, true, true, false, false, {{0, 15}, {5, 15}}, {}},
    {"pointing at it, inside kept", {{0, 15}, {5, 15}}, false, false, false, true, {{0, 15}, {5, 15}}, {}},
    {"pointing at it, inside kept, extended", {{0, 15}, {5, 15}}, false, false, true, false, {{10, 15}, {20, 15}}, {}},
    {"one end inside, inside removed", {{15, 15}, {30, 15}}, true, false, false, false, {{20, 15}, {30, 15}}, {}},
    {"one end inside, inside kept", {{15, 15}, {30, 15}}, false, false, false, false, {{15, 15}, {20, 15}}, {}},
    {"wholly inside, inside removed", {{12, 12}, {18, 17}}, true, false, false, true, {{12, 12}, {18, 17}}, {}},
    {"through one corner only, inside removed", {{0, 20}, {20, 0}}, true, false, false, false, {{0, 20}, {10, 10}},
     {{{10, 10}, {20, 0}}}},
    {"through one corner only, inside kept", {{0, 20}, {20, 0}}, false, false, false, true, {{0, 20}, {20, 0}}, {}},
    // Taken as vertical, as the crossing test takes it: the vertical chord
    // from the top side down.
    {"of no length inside, stretched", {{15, 15}, {15, 15}}, false, false, true, false, {{15, 10}, {15, 20}}, {}},
    {"slanted across two sides", {{5, 12}, {25, 17}}, true, false, false, false, {{5, 12}, {10, 13.25}},
     {{{20, 15.75}, {25, 17}}}},
    {"slanted across two sides, inside kept", {{5, 12}, {25, 17}}, false, false, false, false,
     {{10, 13.25}, {20, 15.75}}, {}},
};

TEST_F(CoupeRect, EachSituationUnderEachOption)
{
    for (const CasCoupe& c : kCas) {
        SCOPED_TRACE(c.quoi);
        doc = NewDocument();
        const Objet_Dessin* rect = Rect(10, 10, 20, 20);
        const auto i = Ligne(c.ligne);
        doc->CutLinesWithRect(i, rect, c.removeInside, c.removeOutside, c.extend, 0.01);
        ExpectCut(c, i);
        EXPECT_FALSE(rect->Selected);
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

// A rounded rectangle is cut as its box: a line past a rounded corner,
// outside the curve, is cut on the extensions of the sides.
TEST_F(CoupeRect, ARoundedRectangleCutsAsItsBox)
{
    const Objet_Dessin* rrect = RRect(10, 10, 20, 20, 8);
    const auto i = Ligne(9, 12, 12, 9);
    doc->CutLinesWithRect(i, rrect, true, false, false, 0.01);
    EXPECT_TRUE(SameSegment(Ends(i), {{9, 12}, {10, 11}}));
    EXPECT_TRUE(SameSegments(Appended(i + 1), {{{11, 10}, {12, 9}}}));
    EXPECT_TRUE(Invariants());
}

// Ends within the tolerance of the outline lie on it: no stub is left, of
// the rectangle (10, 10)-(20, 20) or of the oval in (0, 0)-(40, 20).
TEST_F(CoupeRect, EndsWithinTheToleranceOfTheOutlineLieOnIt)
{
    const struct {
        bool ovale;
        Segment ligne;
        bool removeInside;
        double tol;
        Segment apres;
        std::int64_t morceaux;
    } cases[] = {
        {false, {{9, 15}, {30, 15}}, true, 3, {{20, 15}, {30, 15}}, 0},
        {false, {{9, 15}, {30, 15}}, true, 0.5, {{9, 15}, {10, 15}}, 1},
        {false, {{11, 15}, {30, 15}}, false, 3, {{10, 15}, {20, 15}}, 0},
        {false, {{11, 15}, {30, 15}}, false, 0.5, {{11, 15}, {20, 15}}, 0},
        {false, {{0, 15}, {19, 15}}, true, 3, {{0, 15}, {10, 15}}, 0},
        {true, {{1, 10}, {50, 10}}, false, 3, {{0, 10}, {40, 10}}, 0},
        {true, {{1, 10}, {50, 10}}, false, 0.5, {{1, 10}, {40, 10}}, 0},
        {true, {{-1, 10}, {50, 10}}, true, 3, {{40, 10}, {50, 10}}, 0},
        {true, {{-1, 10}, {50, 10}}, true, 0.5, {{-1, 10}, {0, 10}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.ovale ? "oval, " : "rectangle, ") << c.ligne << " tol " << c.tol);
        doc = NewDocument();
        const Objet_Dessin* forme = c.ovale ? Ovale(0, 0, 40, 20) : Rect(10, 10, 20, 20);
        const auto i = Ligne(c.ligne);
        if (c.ovale)
            doc->CutLinesWithOval(i, forme, c.removeInside, false, false, c.tol);
        else
            doc->CutLinesWithRect(i, forme, c.removeInside, false, false, c.tol);
        EXPECT_TRUE(SameSegment(Ends(i), c.apres));
        EXPECT_EQ(doc->Dim_Liste - i, c.morceaux);
        EXPECT_TRUE(Invariants());
    }
}

// A line through a corner is cut at that corner, once. The two hits there
// used to miss both sides by one unit in the last place, so one crossing
// was found and used twice: the diagonal through two corners was deleted
// with the inside kept and kept whole with the inside removed, and the
// outside piece up to a corner at decimal coordinates was lost.
TEST_F(CoupeRect, ALineThroughACornerIsCutThere)
{
    const struct {
        Point coin0, coin1;
        CasCoupe cas;
    } cases[] = {
        {{149, 43}, {193, 167},
         {"through two corners, inside kept", {{138, 12}, {204, 198}}, false, false, false, false,
          {{149, 43}, {193, 167}}, {}}},
        {{149, 43}, {193, 167},
         {"through two corners, inside removed", {{138, 12}, {204, 198}}, true, false, false, false,
          {{138, 12}, {149, 43}}, {{{193, 167}, {204, 198}}}}},
        {{14.1, 5.3}, {24.1, 6.3},
         {"through a corner and a side, inside removed", {{12.6, 4.3}, {20.1, 9.3}}, true, false, false, false,
          {{12.6, 4.3}, {14.1, 5.3}}, {{{15.6, 6.3}, {20.1, 9.3}}}}},
        {{14.1, 5.3}, {24.1, 6.3},
         {"through a corner and a side, inside kept", {{12.6, 4.3}, {20.1, 9.3}}, false, false, false, false,
          {{14.1, 5.3}, {15.6, 6.3}}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cas.quoi);
        doc = NewDocument();
        const Objet_Dessin* rect = Rect(c.coin0.x, c.coin0.y, c.coin1.x, c.coin1.y);
        const auto i = Ligne(c.cas.ligne);
        doc->CutLinesWithRect(i, rect, c.cas.removeInside, false, false, 3);
        ExpectCut(c.cas, i, 1e-12);
    }
}

// A shape moved far from the origin trims its lines as at the origin, under
// each option. The cut judged places with a share of the coordinates' size,
// a tenth of a point at 1e8, a point at 1e9: a corner of a rectangle nearer
// than that to a line was taken for its crossing, 3 points along a slanted
// line from where the line crosses the side, and a line a twentieth of a
// point beyond both sides of a shape, its inside removed, was deleted, its
// two stubs taken for no length.
TEST_F(CoupeRect, AShapeFarFromTheOriginTrimsAsAtTheOrigin)
{
    struct Ligne_Coupee {
        Segment ligne;
        bool removeInside, extend;
    };
    // Across a side 3 points from a corner 0.86 off the line, and 0.15
    // from one 0.043 off it; ending 0.05 beyond a side, or half a point
    // short of it.
    const std::vector<Ligne_Coupee> grandes = {
        {{{-10, 17.9}, {110, 53.9}}, false, false},
        {{{-10, 17.9}, {110, 53.9}}, true, false},
        {{{-10, 17.045}, {110, 53.045}}, false, false},
        {{{50, 25}, {100.05, 25}}, false, false},
        {{{-0.05, 25}, {100.05, 25}}, true, false},
        {{{-20, 25}, {-0.5, 25}}, true, true},
    };
    const std::vector<Ligne_Coupee> petites = {
        {{{3, 2}, {6.05, 2}}, false, false},
        {{{-0.05, 2}, {6.05, 2}}, true, false},
        {{{3, 2}, {6.03, 2.4}}, false, false},
        {{{-5, 2}, {-0.5, 2}}, true, true},
    };
    enum Genre { Rectangle, Arrondi, Ellipse };
    const struct {
        const char* nom;
        Genre genre;
        Point coin;
        const std::vector<Ligne_Coupee>& lignes;
    } formes[] = {
        {"rectangle", Rectangle, {100, 50}, grandes},
        {"rounded rectangle", Arrondi, {100, 50}, grandes},
        {"oval", Ellipse, {100, 50}, grandes},
        {"small oval", Ellipse, {6, 4}, petites},
    };
    struct Resultat {
        bool marquee;
        std::vector<Segment> segments;
    };
    // The line cut at the shape, both moved by (d, d), and what is left of
    // it moved back.
    const auto coupe = [&](const auto& forme, const Ligne_Coupee& l, double d) {
        doc = NewDocument();
        const Point c = forme.coin;
        const Objet_Dessin* f = forme.genre == Rectangle ? Rect(d, d, c.x + d, c.y + d)
                                : forme.genre == Arrondi ? RRect(d, d, c.x + d, c.y + d, 20)
                                                         : Ovale(d, d, c.x + d, c.y + d);
        const auto i = Ligne(l.ligne.p0.x + d, l.ligne.p0.y + d, l.ligne.p1.x + d, l.ligne.p1.y + d);
        if (forme.genre == Ellipse)
            doc->CutLinesWithOval(i, f, l.removeInside, false, l.extend, 0.01);
        else
            doc->CutLinesWithRect(i, f, l.removeInside, false, l.extend, 0.01);
        EXPECT_TRUE(Invariants());
        Resultat r{Obj(i).Selected, {}};
        for (const Segment& s : Appended(i))
            r.segments.push_back({{s.p0.x - d, s.p0.y - d}, {s.p1.x - d, s.p1.y - d}});
        return r;
    };
    for (const auto& forme : formes)
        for (const Ligne_Coupee& l : forme.lignes) {
            const Resultat origine = coupe(forme, l, 0);
            for (const double d : {1e8, 1e9}) {
                SCOPED_TRACE(::testing::Message() << forme.nom << ", " << l.ligne
                                                  << (l.removeInside ? ", inside removed" : "")
                                                  << (l.extend ? ", extended" : "") << " at " << d);
                const Resultat loin = coupe(forme, l, d);
                EXPECT_EQ(loin.marquee, origine.marquee);
                EXPECT_TRUE(SameSegments(loin.segments, origine.segments, 0.01));
            }
        }
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(CoupeRect, AnIndexThatNamesNoLineIsReportedAndChangesNothing)
{
    const Objet_Dessin* rect = Rect(10, 10, 20, 20);
    const auto autre = doc->Dim_Liste;
    const auto i = Ligne(0, 15, 30, 15);
    doc->CutLinesWithRect(autre, rect, true, false, false, 0.01);
    doc->CutLinesWithRect(i + 5, rect, true, false, false, 0.01);
    doc->CutLinesWithRect(i, nullptr, true, false, false, 0.01);
    EXPECT_EQ(crashes.Where(), std::vector<std::string>(3, "WDessin:CutLinesWithRect"));
    EXPECT_EQ(doc->Dim_Liste, i);
    EXPECT_TRUE(SameSegment(Ends(i), {{0, 15}, {30, 15}}));
    EXPECT_TRUE(Invariants());
}

} // namespace
