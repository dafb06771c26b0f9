// The one ordering of crossings along a segment that every cutter takes:
// crossings in any order, repeated at a vertex, at an end, off the segment
// or not numbers, cut the segment once each where they belong.
#include "drawing/geometry/Ordre_Coupures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace Geometrie;

// One expected stretch along y = 0: a and b are the x of its ends, and dedans says whether the
// judge kept it.
struct Attendu {
    double a, b;
    bool dedans;
};

// Stretches along y = 0, compared by their x.
::testing::AssertionResult Memes(const std::vector<Troncon_Juge>& obtenus, const std::vector<Attendu>& attendus)
{
    // Builds the failure text only when needed, listing every stretch obtained so that a mismatch
    // shows the whole cut.
    auto texte = [&] {
        ::testing::Message m;
        for (const Troncon_Juge& t : obtenus)
            m << " [" << t.a.x << ", " << t.b.x << (t.dedans ? " in]" : " out]");
        return m;
    };
    if (obtenus.size() != attendus.size())
        return ::testing::AssertionFailure() << "got" << texte();
    // Compares x exactly, with no tolerance, so each cut must land on the crossing point itself.
    for (std::size_t i = 0; i < obtenus.size(); ++i)
        if (obtenus[i].a.x != attendus[i].a || obtenus[i].b.x != attendus[i].b ||
            obtenus[i].dedans != attendus[i].dedans)
            return ::testing::AssertionFailure() << "got" << texte();
    return ::testing::AssertionSuccess();
}

TEST(TronconsJuges, EachCrossingCutsTheSegmentOnceWhereItBelongs)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The judge keeps a stretch when its probe point lies strictly between 3 and 7, so each
    // outcome shows where that stretch was probed.
    const auto entre3et7 = [](const Point& p) { return p.x > 3 && p.x < 7; };
    const struct {
        const char* quoi;
        Point a, b;
        std::vector<Point> croisements;
        // Default options probe each stretch at its middle and cut only the segment. {0.5, true}
        // reaches out to the farthest crossings, which here gives 3..4, 4..5, 5..6 and 6..7.
        Options_Troncons options;
        std::vector<Attendu> attendus;
    } cases[] = {
        {"in any order, repeated at a vertex, at the ends, off the segment, not a number",
         {0, 0},
         {10, 0},
         {{7, 0}, {3, 0}, {3, 0}, {3 + 1e-12, 0}, {0, 0}, {10, 0}, {12, 0}, {nan, 0}},
         {},
         {{0, 3, false}, {3, 7, true}, {7, 10, false}}},
        {"from the second end", {10, 0}, {0, 0}, {{3, 0}, {7, 0}}, {}, {{10, 7, false}, {7, 3, true}, {3, 0, false}}},
        {"none on the segment: probed at its middle", {0, 0}, {10, 0}, {{-1, 0}}, {}, {{0, 10, true}}},
        {"the whole line as far as the crossings go",
         {4, 0},
         {6, 0},
         {{3, 0}, {7, 0}, {5, 0}},
         {0.5, true},
         {{3, 4, true}, {4, 5, true}, {5, 6, true}, {6, 7, true}}},
        {"of no length: its point", {5, 0}, {5, 0}, {{5, 0}}, {}, {{5, 5, true}}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Memes(Troncons_Juges(c.a, c.b, c.croisements, entre3et7, c.options), c.attendus)) << c.quoi;
}

TEST(TronconsJuges, EachStretchIsProbedWhereTheCallerSays)
{
    std::vector<double> sondes;
    const auto note = [&](const Point& p) {
        sondes.push_back(p.x);
        // Returning false judges every stretch out, because only the recorded probe positions
        // matter here.
        return false;
    };
    Troncons_Juges({0, 0}, {9, 0}, std::vector<Point>{{3, 0}}, note, {1.0 / 3, false});
    // With fraction 1/3, the stretch 0..3 is probed at 1, and the stretch 3..9 at 3 + 6/3 = 5.
    EXPECT_EQ(sondes, (std::vector<double>{1, 5}));
}

TEST(MorceauxJoints, KeptStretchesThatMeetAreOnePiece)
{
    const std::vector<Troncon_Juge> troncons = {
        {{0, 0}, {1, 0}, true}, {{1, 0}, {2, 0}, true}, {{2, 0}, {3, 0}, false}, {{3, 0}, {4, 0}, true}};
    // The two flags keep the in stretches, then the out ones. Kept stretches that share an end
    // merge, so 0..1 and 1..2 become 0..2, and keeping both kinds joins all four into 0..4.
    EXPECT_TRUE(Memes(Morceaux_Joints(troncons, true, false), {{0, 2, true}, {3, 4, true}}));
    EXPECT_TRUE(Memes(Morceaux_Joints(troncons, false, true), {{2, 3, false}}));
    EXPECT_TRUE(Memes(Morceaux_Joints(troncons, true, true), {{0, 4, true}}));
    // Keeping neither kind yields no pieces.
    EXPECT_TRUE(Morceaux_Joints(troncons, false, false).empty());
}

} // namespace
