// The rounding of positions of a line cut at an outline: the share of the
// coordinates' size about the origin, to the bit, and of the shape's own
// size far from it, never below the rounding of the coordinates there.
#include "drawing/geometry/Decoupe_Texture.h"
#include "drawing/geometry/Echelle_Contour.h"
#include "drawing/geometry/Tolerances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace {

using Geometrie::Echelle_Contour;
namespace Tolerance = Geometrie::Tolerance;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::vector<Point> Deplace(const std::vector<Point>& points, double d)
{
    std::vector<Point> p = points;
    for (Point& q : p)
        q = {q.x + d, q.y + d};
    return p;
}

const std::vector<Point> kCarre = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};

// Where the box of the shape and the line is no smaller than their largest
// coordinate, the rounding is Tolerance::Jeu of the coordinates compared, as
// it was before the shape's size was taken into account.
TEST(EchelleContour, AboutTheOriginTheRoundingIsTheCoordinatesShareToTheBit)
{
    const struct {
        std::string quoi;
        std::vector<Point> contour;
        Point a, b;
    } cas[] = {
        {"a hatch line across a square from the origin", kCarre, {-5, 1005}, {1005, -5}},
        {"a short segment inside it", kCarre, {500.3, 500.7}, {510.1, 495.9}},
        {"decimal vertices across the axes", {{0.3, 0.7}, {44.1, -10.3}, {55.3, 22.1}, {-10.9, 49.7}},
         {-20.1, 3.3}, {60.7, 3.1}},
        {"a shape smaller than a point", {{0, 0}, {0.5, 0}, {0.5, 0.25}}, {0.1, 0.1}, {0.2, -0.3}},
        {"a segment of no length", kCarre, {250, 250}, {250, 250}},
        {"an end at infinity", kCarre, {-kInf, 5}, {5, 5}},
        {"an end that is no number", kCarre, {kNaN, 5}, {5, 5}},
        {"an outline with a vertex that is no number", {{0, 0}, {kNaN, 900}, {1000, 1000}}, {-5, 5}, {1005, 5}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        const Echelle_Contour e = Echelle_Contour::De(c.contour);
        EXPECT_EQ(e.Jeu({c.a, c.b}), Tolerance::Jeu({c.a.x, c.a.y, c.b.x, c.b.y}));
        double grandeur = 0;
        for (const Point& p : c.contour)
            for (const double v : {p.x, p.y})
                if (std::isfinite(v))
                    grandeur = std::max(grandeur, std::abs(v));
        EXPECT_EQ(e.Jeu_Avec_Contour({c.a, c.b}), Tolerance::Jeu({c.a.x, c.a.y, c.b.x, c.b.y, grandeur}));
    }
}

// Far from the origin a share of the coordinates was a point at 1e9, and
// made one of a shape's own crossings a point apart.
TEST(EchelleContour, FarFromTheOriginTheRoundingIsOfTheShapesOwnSize)
{
    const auto ulp = [](double v) { return std::nextafter(v, kInf) - v; };
    const struct {
        std::string quoi;
        std::vector<Point> contour;
        Point a, b;
        double jeu;
    } cas[] = {
        // The box of the square and the line is 1 010 wide.
        {"a hatch line across a square of 1 000 at 1e8", Deplace(kCarre, 1e8), {1e8 - 5, 1e8 + 1005},
         {1e8 + 1005, 1e8 - 5}, Tolerance::kRelative * 1010},
        {"the same at 1e9", Deplace(kCarre, 1e9), {1e9 - 5, 1e9 + 1005}, {1e9 + 1005, 1e9 - 5},
         Tolerance::kRelative * 1010},
        {"the same at -1e9", Deplace(kCarre, -1e9), {-1e9 - 5, -1e9 + 1005}, {-1e9 + 1005, -1e9 - 5},
         Tolerance::kRelative * 1010},
        // A millionth of a point across: the rounding of the coordinates.
        {"a shape smaller than a point at 1e9", {{1e9, 1e9}, {1e9 + 1e-6, 1e9}, {1e9, 1e9 + 1e-6}}, {1e9, 1e9},
         {1e9 + 1e-6, 1e9 + 1e-6}, Tolerance::kUlpsPosition * ulp(1e9 + 1e-6)},
        {"a line far longer than the shape", Deplace(kCarre, 1e9), {1e9 - 2e6, 1e9}, {1e9 + 2e6, 1e9},
         Tolerance::kRelative * 4e6},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        const Echelle_Contour e = Echelle_Contour::De(c.contour);
        EXPECT_DOUBLE_EQ(e.Jeu({c.a, c.b}), c.jeu);
        EXPECT_DOUBLE_EQ(e.Jeu_Avec_Contour({c.a, c.b}), c.jeu);
        EXPECT_LT(e.Jeu({c.a, c.b}), Tolerance::Jeu({c.a.x, c.a.y, c.b.x, c.b.y}));
    }
}

// A crossing a hair beyond an end of a pair is on it by the rounding of
// positions: of the coordinates about the origin, to the bit, and of the
// shape's own size far from it, where a tenth of a point at 1e8 put a
// crossing off a hatch line on it and cut the line there.
TEST(EchelleContour, AHitBeyondAnEndIsOnThePairUpToTheShapesRounding)
{
    const double tol = 3;
    for (const double d : {0.0, 1e8, 1e9}) {
        SCOPED_TRACE(d);
        const Echelle_Contour e = Echelle_Contour::De(Deplace(kCarre, d));
        const Point p{d + 0.04, d + 281.9};
        const Point q{d + 488.04, d + 0.16};
        // Along the line beyond q by 0.0001 to 0.1 of a point, and a hair.
        for (const double au_dela : {1e-10, 1e-7, 1e-4, 0.04, 0.1}) {
            const Point h{q.x + au_dela * 0.866, q.y - au_dela * 0.5};
            if (d == 0)
                EXPECT_EQ(Geometrie::Sur_Segment(h, p, q, tol, e), Geometrie::Sur_Segment(h, p, q, tol)) << au_dela;
            else if (au_dela >= 1e-4)
                EXPECT_FALSE(Geometrie::Sur_Segment(h, p, q, tol, e)) << au_dela;
            else
                EXPECT_TRUE(Geometrie::Sur_Segment(h, p, q, tol, e)) << au_dela;
        }
        EXPECT_TRUE(Geometrie::Sur_Segment(q, p, q, tol, e));
    }
}

} // namespace
