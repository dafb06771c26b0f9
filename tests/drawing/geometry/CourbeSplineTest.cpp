// The spline's curve: the natural cubic through the control points on an
// index parameter, 40 points a span, thinned on their chords.
#include "drawing/geometry/Courbe_Spline.h"
#include "drawing/geometry/Geometrie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using Geometrie::Courbe_Spline;
using Geometrie::Derivees_Secondes;
using Points = std::vector<Point>;

bool Contient(const Points& points, Point p, double tol = 1e-9)
{
    for (const Point& q : points)
        if (std::abs(q.x - p.x) <= tol && std::abs(q.y - p.y) <= tol)
            return true;
    return false;
}

TEST(CourbeSpline, SecondDerivativesSolveTheNaturalSplineWithUnitSpacing)
{
    EXPECT_EQ(Derivees_Secondes({0, 1, 10}), (std::vector<double>{0, 12, 0}));
    EXPECT_EQ(Derivees_Secondes({100, 0, 100}), (std::vector<double>{0, 300, 0}));
    EXPECT_EQ(Derivees_Secondes({0, 50, 50, 100}), (std::vector<double>{0, -100, 100, 0}));
    EXPECT_EQ(Derivees_Secondes({0, 50, 50, 0}), (std::vector<double>{0, -60, -60, 0}));
    EXPECT_EQ(Derivees_Secondes({4, 7}), (std::vector<double>{0, 0}));
    EXPECT_TRUE(Derivees_Secondes({}).empty());

    // On random values the elimination satisfies every equation of the
    // system, M(k-1) + 4 M(k) + M(k+1) = 6 (v(k+1) - 2 v(k) + v(k-1)).
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> valeur(-1000, 1000);
    for (int essai = 0; essai < 200; ++essai) {
        std::vector<double> v(3 + essai % 40);
        for (double& x : v)
            x = valeur(rng);
        const std::vector<double> m = Derivees_Secondes(v);
        ASSERT_EQ(m.front(), 0);
        ASSERT_EQ(m.back(), 0);
        for (std::size_t k = 1; k + 1 < v.size(); ++k)
            ASSERT_NEAR(m[k - 1] + 4 * m[k] + m[k + 1], 6 * (v[k + 1] - 2 * v[k] + v[k - 1]), 1e-7) << k;
    }
}

TEST(CourbeSpline, TheCurvesOfTheWorkedExamples)
{
    EXPECT_TRUE(Courbe_Spline({}).empty());
    EXPECT_EQ(Courbe_Spline({{10, 10}}), (Points{{10, 10}}));

    // A straight span: only the first, the last but one and the last stay.
    const Points segment = Courbe_Spline({{0, 0}, {100, 50}});
    ASSERT_EQ(segment.size(), 3u);
    EXPECT_EQ(segment[0], (Point{0, 0}));
    EXPECT_NEAR(segment[1].x, 97.5, 1e-9);
    EXPECT_NEAR(segment[1].y, 48.75, 1e-9);
    EXPECT_EQ(segment[2], (Point{100, 50}));

    // The arch: 81 points thinned to 21, its top kept.
    const Points arche = Courbe_Spline({{0, 100}, {50, 0}, {100, 100}});
    EXPECT_EQ(arche.size(), 21u);
    EXPECT_TRUE(Contient(arche, {50, 0}));
    EXPECT_EQ(arche.front(), (Point{0, 100}));
    EXPECT_EQ(arche.back(), (Point{100, 100}));

    // Unequal spacing on a line runs back before going on.
    const Points retour = Courbe_Spline({{0, 0}, {1, 0}, {10, 0}});
    ASSERT_EQ(retour.size(), 4u);
    const double attendu[] = {0, -0.272, 9.725, 10};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(retour[i].x, attendu[i], 0.0005) << i;
        EXPECT_EQ(retour[i].y, 0) << i;
    }

    // Two equal control points divide nothing by zero and loop once.
    const Points boucle = Courbe_Spline({{0, 0}, {50, 50}, {50, 50}, {100, 0}});
    EXPECT_EQ(boucle.size(), 14u);
    for (const Point& p : boucle)
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));

    // All at one place: the first, the last but one and the last stay.
    const Points pile = Courbe_Spline({{5, 5}, {5, 5}, {5, 5}, {5, 5}});
    EXPECT_EQ(pile.size(), 3u);
    for (const Point& p : pile)
        EXPECT_NEAR(p.x, 5, 1e-12);
}

// The thinning as the rule states it: from each kept point, the next one is
// removed while it lies on the chord to the one after, the list shrinking
// as it goes.
Points EclaircitPasAPas(Points p)
{
    std::size_t k = 0;
    while (p.size() >= 4 && k < p.size() - 3) {
        if (Geometrie::Point_In_Line(p[k + 1].x, p[k + 1].y, p[k].x, p[k].y, p[k + 2].x, p[k + 2].y, 0.1))
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(k) + 1);
        else
            ++k;
    }
    return p;
}

TEST(CourbeSpline, ThinningInOnePassKeepsWhatRemovingPointByPointKeeps)
{
    std::mt19937 rng(11);
    // Points on lines, on gentle and sharp curves, repeated, with steps of
    // about the tolerance, so that every branch of the rule is taken.
    std::uniform_real_distribution<double> pas(-0.3, 0.3);
    for (int essai = 0; essai < 2000; ++essai) {
        Points p;
        double x = 0, y = 0;
        const int n = essai % 60;
        for (int i = 0; i < n; ++i) {
            switch (rng() % 4) {
            case 0: x += 1; break;
            case 1: x += 1; y += pas(rng); break;
            case 2: break;
            default: x += pas(rng); y += pas(rng); break;
            }
            p.push_back({x, y});
        }
        Points une = p;
        Geometrie::Eclaircit(une);
        ASSERT_EQ(une, EclaircitPasAPas(p)) << essai;
    }
}

TEST(CourbeSpline, TheCurveRunsFromTheFirstControlPointToTheLastTheSameEachTime)
{
    const Points controles = {{0, 0}, {30, 80}, {90, 10}, {120, 60}, {0, 0}};
    const Points courbe = Courbe_Spline(controles);
    EXPECT_EQ(courbe, Courbe_Spline(controles));
    EXPECT_EQ(courbe.front(), controles.front());
    EXPECT_EQ(courbe.back(), controles.back());
    // Before thinning 161 points; no two neighbours left on one chord.
    EXPECT_LT(courbe.size(), 161u);
}

} // namespace
