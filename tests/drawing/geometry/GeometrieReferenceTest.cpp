// The property tests' judge on cases worked by hand: the side of points of
// each shape, and the comparison firing on the wrong pieces of the faults it
// is meant to catch while passing the right ones.
#include "drawing/GeometrieReference.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using Reference::Cote;

TEST(ReferenceGeometry, SidesOfPointsWorkedByHand)
{
    // The corners are given high corner first, yet the cases expect the same box as in the next
    // test, where they come low first, so (14.1, 5.3) still counts as a corner.
    const Reference::Forme rectangle = Reference::Rectangle(24.1, 6.3, 14.1, 5.3);
    // The oval fills the box (0, 0)–(20, 10), centred at (10, 5) with half axes 10 and 5. For (2,
    // 1.5): 0.64 + 0.49 = 1.13, which is above 1, so it is outside. For (4, 1.5): 0.36 + 0.49 =
    // 0.85, so it is inside.
    const Reference::Forme ovale = Reference::Ellipse(0, 0, 20, 10);
    // A box of next to no width: only points on its line x = 0 count, as its border.
    const Reference::Forme plate = Reference::Ellipse(0, 0, 1e-200, 100);
    // Three quarters of a turn from 0 down to -270: the quarter between 0
    // and 90 degrees is missing.
    const Reference::Forme secteur = Reference::Secteur(119.5, 115, 52.1, 0, -270);
    // A quarter of radius 10 about the origin. (6, 8) lies at distance 10, on the arc. (3, 4) lies
    // at distance 5.
    const Reference::Forme etroit = Reference::Secteur(0, 0, 10, 0, 90);
    // A U open at the top, and the same outline drawn the other way round.
    const Reference::Forme u =
        Reference::Contour({{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}});
    // Drawn the other way round, so a side test must not depend on winding. Its case (15, 30) sits
    // at the height of the vertices (10, 30) and (20, 30), where a cast ray meets two vertices.
    const Reference::Forme uInverse =
        Reference::Contour({{0, 30}, {10, 30}, {10, 10}, {20, 10}, {20, 30}, {30, 30}, {30, 0}, {0, 0}});
    // Each case holds a reference to a shape declared above, which lives as long as the loop.
    const struct {
        const char* nom;
        const Reference::Forme& f;
        double x, y;
        Cote cote;
    } cas[] = {
        {"rectangle, inside", rectangle, 15.6, 5.8, Cote::Dedans},
        {"rectangle, on a corner", rectangle, 14.1, 5.3, Cote::Bord},
        {"rectangle, a hair outside a corner", rectangle, 14.1 - 1e-6, 5.3, Cote::Dehors},
        {"rectangle, on a side within the band", rectangle, 20, 6.3 + 1e-12, Cote::Bord},
        {"oval, the centre", ovale, 10, 5, Cote::Dedans},
        {"oval, the end of its axis", ovale, 20, 5, Cote::Bord},
        {"oval, inside near the box's corner", ovale, 2, 1.5, Cote::Dehors},
        {"oval, on the chord x = 4", ovale, 4, 1.5, Cote::Dedans},
        {"flat oval, on it", plate, 0, 50, Cote::Bord},
        {"flat oval, beside it", plate, 1, 50, Cote::Dehors},
        {"sector, in the quarter at 180 degrees", secteur, 100, 110, Cote::Dedans},
        {"sector, in the missing quarter", secteur, 140, 130, Cote::Dehors},
        {"sector, on the radius at 0 degrees", secteur, 150, 115, Cote::Bord},
        {"sector, beyond the arc", secteur, 60, 115, Cote::Dehors},
        {"sector, the centre", secteur, 119.5, 115, Cote::Bord},
        {"quarter, inside", etroit, 3, 4, Cote::Dedans},
        {"quarter, behind the centre on a radius's line", etroit, -3, 1e-13, Cote::Dehors},
        {"quarter, on the arc", etroit, 6, 8, Cote::Bord},
        {"U, in a leg", u, 5, 20, Cote::Dedans},
        {"U, in the notch", u, 15, 20, Cote::Dehors},
        {"U, on the notch's floor", u, 15, 10, Cote::Bord},
        {"U drawn the other way, in a leg", uInverse, 25, 20, Cote::Dedans},
        {"U drawn the other way, level with a vertex", uInverse, 15, 30, Cote::Dehors},
    };
    // On failure, each case's name is printed.
    for (const auto& c : cas)
        EXPECT_EQ(c.f.cote(c.x, c.y), c.cote) << c.nom;
}

// Ecart must pass the right pieces and reject each faulty one.
TEST(ReferenceGeometry, TheComparisonCatchesTheFaultsItIsMeantFor)
{
    using M = std::vector<Reference::Morceau>;
    // The same box as in the first test, corners given low first.
    const Reference::Forme rectangle = Reference::Rectangle(14.1, 5.3, 24.1, 6.3);
    const Reference::Forme ovale = Reference::Ellipse(0, 0, 20, 10);
    const Reference::Forme secteur = Reference::Secteur(119.5, 115, 52.1, 0, -270);
    // The line a–b rises 2 for every 3 along x. At x = 14.1 it meets y = 5.3, the corner. At y =
    // 6.3 it meets x = 15.6, the top.
    const Point a{12.6, 4.3};
    const Point b{20.1, 9.3};
    const Point p{4, -5};
    // q lies a hair to the right of x = 4, so the segment is not quite vertical. On the oval, x =
    // 4 gives ((y − 5) / 5)² = 0.64, so y = 1 and y = 9, the chord's ends.
    const Point q{4.0000000000000009, 15};
    const Point c{195.1, 66.3};
    const Point d{81.7, 217.5};
    const struct {
        const char* nom;
        const Reference::Forme& f;
        Point A, B;
        M pieces;
        // Whether the pieces given are those inside the shape.
        bool gardeDedans;
        // Whether Ecart should accept them.
        bool bon;
    } cas[] = {
        // Through the corner (14.1, 5.3), out through the top at x 15.6.
        {"the outside pieces", rectangle, a, b, {{{15.6, 6.3}, b}, {{14.1, 5.3}, a}}, false, true},
        {"an outside piece running back across the inside",
         rectangle,
         a,
         b,
         {{{15.6, 6.3}, b}, {{15.6, 6.3}, a}},
         false,
         false},
        {"the chord", rectangle, a, b, {{{14.1, 5.3}, {15.6, 6.3}}}, true, true},
        {"a pair of no length for the chord", rectangle, a, b, {{{15.6, 6.3}, {15.6, 6.3}}}, true, false},
        {"the chord a hair off vertical", ovale, p, q, {{{4, 1}, {4, 9}}}, true, true},
        {"the line a hair off vertical kept whole", ovale, p, q, {{p, q}}, true, false},
        {"the chord moved along the line", ovale, p, q, {{{4, 1.068}, {4, 8.932}}}, true, false},
        {"a piece beyond the segment", ovale, p, q, {{{4, 1}, {4, 16}}}, true, false},
        {"a piece that is not a number",
         ovale,
         p,
         q,
         {{{4, 1}, {4, std::numeric_limits<double>::quiet_NaN()}}},
         true,
         false},
        {"two pieces over one stretch", ovale, p, q, {{{4, 1}, {4, 9}}, {{4, 2}, {4, 3}}}, true, false},
        // In by the arc at (169.516, 100.412), out by the radius at 0
        // degrees, across the missing quarter to the arc at 90 degrees.
        {"the inside of the sector", secteur, c, d, {{{169.516, 100.412}, {158.575, 115}}}, true, true},
        {"a piece in the missing quarter", secteur, c, d, {{{119.5, 167.1}, {169.516, 100.412}}}, true, false},
    };
    for (const auto& c : cas) {
        // The two flags are opposite, so each case asks for the inside pieces only or the outside
        // ones only.
        const std::string ecart = Reference::Ecart(c.f, c.A, c.B, c.pieces, c.gardeDedans, !c.gardeDedans);
        // An empty string is an acceptance. Otherwise it describes the mismatch and is printed.
        EXPECT_EQ(ecart.empty(), c.bon) << c.nom << ": " << ecart;
    }
}

} // namespace
