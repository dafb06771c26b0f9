// What the copies of a texture motif meet, bounded before any is placed:
// the copies that meet a box and the crossings with an outline's edges.
#include "drawing/geometry/Croisements_Motif.h"

#include "drawing/GeometrieReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace Geometrie;

TLine Segment(double x1, double y1, double x2, double y2)
{
    TLine s;
    s.Affecte(x1, y1, x2, y2);
    return s;
}

// Whether the segment ab meets the box, edges included.
bool Dans_Boite(const Point& a, const Point& b, const Boite& r)
{
    const auto dedans = [&](const Point& p) {
        return r.Min_x <= p.x && p.x <= r.Max_x && r.Min_y <= p.y && p.y <= r.Max_y;
    };
    if (dedans(a) || dedans(b))
        return true;
    const Point coins[] = {{r.Min_x, r.Min_y}, {r.Max_x, r.Min_y}, {r.Max_x, r.Max_y}, {r.Min_x, r.Max_y}};
    for (int k = 0; k < 4; ++k)
        if (Reference::Se_Croisent(a, b, coins[k], coins[(k + 1) % 4]))
            return true;
    return false;
}

// Every copy of the motif whose cell lies in a grid of cx by cy cells from
// origin o, handed to f with its two ends.
template <class F>
void Copies(const std::vector<TLine>& motif, double sx, double sy, Point o, int cx, int cy, F&& f)
{
    for (int j = 0; j < cx; ++j)
        for (int k = 0; k < cy; ++k)
            for (const TLine& s : motif)
                f(Point{s.Pt1.x + o.x + j * sx, s.Pt1.y + o.y + k * sy},
                  Point{s.Pt2.x + o.x + j * sx, s.Pt2.y + o.y + k * sy});
}

TEST(MotifCopies, TheBoundsHoldWhatTheCopiesMeet)
{
    std::mt19937 alea(35);
    std::uniform_real_distribution<double> u(0, 1);
    const struct {
        double sx, sy;
        std::vector<TLine> motif;
    } motifs[] = {
        {10, 10, {Segment(0, 0, 10, 10), Segment(0, 5, 15, 5)}},
        {4, 7, {Segment(0, 0, 0, 7)}},
        // Longer than its cell, every way.
        {5, 5, {Segment(-20, 3, 40, 1), Segment(2, -30, 2.5, 25), Segment(1, 1, 33, 29)}},
        {3, 12, {Segment(0, 0, 3, 0), Segment(1.5, 0, 1.5, 12), Segment(0, 6, 3, 6)}},
    };
    std::vector<std::vector<Point>> contours;
    for (int c = 0; c < 3; ++c) {
        std::vector<Point> etoile;
        const int n = 6 + 9 * c;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n;
            const double r = 15 + 45 * u(alea);
            etoile.push_back({70 + r * std::cos(a), 60 + r * std::sin(a)});
        }
        contours.push_back(etoile);
    }
    contours.push_back({{20, 20}, {120, 20}, {120, 90}, {20, 90}});
    const Boite boites[] = {{20, 20, 120, 90}, {55.5, 41.2, 58.1, 80.7}, {0, 0, 0, 0}};

    for (const auto& m : motifs) {
        // Copies enough to cover everything, from an origin off the grid.
        const Point o{-61.3, -58.7};
        const int cx = static_cast<int>(260 / m.sx), cy = static_cast<int>(260 / m.sy);
        for (const auto& contour : contours) {
            double croisements = 0;
            Copies(m.motif, m.sx, m.sy, o, cx, cy, [&](const Point& a, const Point& b) {
                for (std::size_t i = 0; i < contour.size(); ++i)
                    croisements += Reference::Se_Croisent(a, b, contour[i], contour[(i + 1) % contour.size()]);
            });
            SCOPED_TRACE(testing::Message() << m.sx << " by " << m.sy << ", " << contour.size() << " points");
            EXPECT_GT(croisements, 0);
            EXPECT_LE(croisements, Croisements_Motif(contour, m.motif, m.sx, m.sy));
        }
        for (const Boite& b : boites) {
            double rencontres = 0;
            Copies(m.motif, m.sx, m.sy, o, cx, cy,
                   [&](const Point& a, const Point& c) { rencontres += Dans_Boite(a, c, b); });
            EXPECT_LE(rencontres, Rencontres_Boite(b, m.motif, m.sx, m.sy));
        }
    }
    // Nothing to meet without a segment.
    EXPECT_EQ(Rencontres_Boite(boites[0], {}, 10, 10), 0);
    EXPECT_EQ(Croisements_Motif(contours[3], {}, 10, 10), 0);
}

} // namespace
