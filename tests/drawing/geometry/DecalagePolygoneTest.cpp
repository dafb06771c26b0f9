// Parallel copies of a polyline: the side trial, the mitred vertices, the
// ends of an open outline, the closing vertex, and repeated vertices.
#include "drawing/geometry/Decalage_Polygone.h"
#include "drawing/geometry/BoiteDe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numbers>
#include <ostream>
#include <random>
#include <string>
#include <vector>

// Points in failure messages, to the last digit.
inline void PrintTo(const Point& p, std::ostream* os)
{
    *os << std::setprecision(17) << "(" << p.x << ", " << p.y << ")";
}

namespace {

using namespace Geometrie;
using Points = std::vector<Point>;

constexpr double kPi = std::numbers::pi;

int Sens(const Points& pts)
{
    return Sens_Decalage(pts, BoiteDe(pts));
}

Points Decale(const Points& source, double c)
{
    Points copie;
    Place_Sommets_Decales(source, c, copie);
    return copie;
}

const Points kCarre = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};

TEST(SensDecalage, TheFirstSideIsTheInsideOfAClosedOutlineEitherWayItRuns)
{
    struct Cas {
        const char* nom;
        Points sommets;
        int sens;
    };
    const std::vector<Cas> cas = {
        // The trial corner (11, -1) is outside.
        {"clockwise square", kCarre, -1},
        // (1, 9) is inside.
        {"counter-clockwise square", {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}, 1},
        // The trial lines coincide: the point tested is (5, -1), outside.
        {"straight second vertex", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, -1},
        // Trial lines y = -1 and y = 1 never meet.
        {"outline running back", {{0, 0}, {10, 0}, {5, 0}, {5, 10}, {0, 0}}, 1},
        // (5, 5 - sqrt 2) lies in the notch, outside the polygon.
        {"notch at the second vertex", {{0, 0}, {5, 5}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, -1},
        {"two vertices", {{0, 0}, {10, 0}}, 1},
        // A repeated vertex is taken once: the trial stands on real edges.
        {"repeated second vertex", {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, -1},
        {"repeated first vertex, counter-clockwise", {{0, 0}, {0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}, 1},
        {"three vertices, two of them one", {{0, 0}, {10, 0}, {10, 0}}, 1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Sens(c.sommets), c.sens) << c.nom;
}

TEST(SensDecalage, ASpikeShorterThanTheTrialCornerTurnsTheSideOver)
{
    // A 10 degree corner at the second vertex puts the trial corner 11.47
    // units along its bisector: a longer spike holds it, a shorter one not.
    const auto pointe = [](double longueur) {
        const double a = 5 * kPi / 180;
        return Points{{longueur * std::cos(a), -longueur * std::sin(a)},
                      {0, 0},
                      {longueur * std::cos(a), longueur * std::sin(a)},
                      {longueur * std::cos(a), -longueur * std::sin(a)}};
    };
    // Counter-clockwise on the page: the trial corner lies inwards.
    EXPECT_EQ(Sens(pointe(50)), 1);
    EXPECT_EQ(Sens(pointe(5)), -1);
}

TEST(PlaceSommetsDecales, TheExamplesToTheLastDigit)
{
    struct Cas {
        const char* nom;
        Points source;
        double c;
        Points attendu;
    };
    const Points coude = {{0, 0}, {10, 0}, {10, 10}};
    const Points montant = {{0, 0}, {0, 10}, {10, 10}};
    const std::vector<Cas> cas = {
        // 10 + cos(pi/2) rounds back to 10.
        {"open corner, first side", coude, -1, {{0, 1}, {9, 1}, {9, 10}}},
        {"open corner, second copy from the source", coude, -2, {{0, 2}, {8, 2}, {8, 10}}},
        {"open corner, second side", coude, 1, {{0, -1}, {11, -1}, {11, 10}}},
        // The end on a vertical edge keeps the cosine term of its edge.
        {"open end on a vertical edge", montant, 1, {{1, -6.123233995736766e-17}, {1, 9}, {10, 9}}},
        {"closed square shrunk", kCarre, -1, {{1, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 1}}},
        {"closed square, second copy", kCarre, -2, {{2, 2}, {8, 2}, {8, 8}, {2, 8}, {2, 2}}},
        {"closed square grown", kCarre, 1, {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}, {-1, -1}}},
        {"closing vertex mid-side",
         {{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {5, 0}},
         -1,
         {{5, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 1}, {5, 1}}},
        {"closing edge running back along the first",
         {{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 0}, {0, 0}},
         -1,
         {{0, 0}, {9, 1}, {9, 9}, {6, 9}, {6, -1}, {0, 0}}},
        {"straight interior vertex", {{0, 0}, {5, 0}, {10, 0}}, 1, {{0, -1}, {5, -1}, {10, -1}}},
        {"outline turning straight back", {{0, 0}, {10, 0}, {5, 0}}, 1, {{0, -1}, {10, 0}, {5, 1}}},
        {"two vertices", {{0, 0}, {10, 0}}, 3, {{0, -3}, {10, -3}}},
        {"closed outline of two equal vertices", {{4, 4}, {4, 4}}, 2, {{4, 4}, {4, 4}}},
        {"distance 0", coude, 0, {{0, 0}, {10, 0}, {10, 10}}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Decale(c.source, c.c), c.attendu) << c.nom;
}

TEST(PlaceSommetsDecales, ASharpCornerHasAnUnlimitedMitre)
{
    const double a = 5 * kPi / 180;
    const Points pointe = {{100 * std::cos(a), 100 * std::sin(a)}, {0, 0}, {100 * std::cos(a), -100 * std::sin(a)}};
    const Points copie = Decale(pointe, 1);
    EXPECT_NEAR(std::hypot(copie[1].x, copie[1].y), 11.4737, 5e-5);
    EXPECT_NEAR(copie[1].y, 0, 1e-12);
}

TEST(PlaceSommetsDecales, EndsThatDifferByAnyAmountMakeAnOpenOutline)
{
    const Points presque = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 1e-12}};
    const Points copie = Decale(presque, -1);
    // Moved perpendicular to the first and the last edges, not mitred.
    EXPECT_EQ(copie.front(), (Point{0, 1}));
    EXPECT_NEAR(copie.back().x, 1, 1e-15);
    EXPECT_NEAR(copie.back().y, 1e-12, 1e-15);
}

TEST(PlaceSommetsDecales, BothSidesAtOppositeDistancesCoincideToTheLastBit)
{
    const Points forme = {{0, 0}, {7, 1}, {9, 8}, {3, 11}, {-2, 6}, {0, 0}};
    for (double d : {0.1, 1.0, 2.5})
        EXPECT_EQ(Decale(forme, 3 * d), Decale(forme, -(3 * -d))) << d;
}

TEST(PlaceSommetsDecales, ARepeatedVertexIsMitredFromTheEdgesAroundItWithoutASpur)
{
    // Without the rule the zero-length edge's offset "line" is the vertex
    // itself, taken as a vertical through it, and the copy's corner lands
    // on the source's vertical (10, 1) instead of the mitre (9, 1).
    struct Cas {
        const char* nom;
        Points source;
        double c;
        Points attendu;
    };
    const std::vector<Cas> cas = {
        {"open corner", {{0, 0}, {10, 0}, {10, 0}, {10, 10}}, -1, {{0, 1}, {9, 1}, {9, 1}, {9, 10}}},
        {"open end repeated", {{0, 0}, {0, 0}, {10, 0}, {10, 10}, {10, 10}}, -1,
         {{0, 1}, {0, 1}, {9, 1}, {9, 10}, {9, 10}}},
        {"closed, interior vertex thrice",
         {{0, 0}, {10, 0}, {10, 10}, {10, 10}, {10, 10}, {0, 10}, {0, 0}},
         -1,
         {{1, 1}, {9, 1}, {9, 9}, {9, 9}, {9, 9}, {1, 9}, {1, 1}}},
        {"closed, closing vertex repeated at both ends",
         {{0, 0}, {0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {0, 0}},
         1,
         {{-1, -1}, {-1, -1}, {11, -1}, {11, 11}, {-1, 11}, {-1, -1}, {-1, -1}}},
        {"open single point", {{3, 3}, {3, 3}, {3, 3}}, 2, {{3, 3}, {3, 3}, {3, 3}}},
    };
    for (const Cas& c : cas) {
        const Points copie = Decale(c.source, c.c);
        EXPECT_EQ(copie.size(), c.source.size()) << c.nom;
        EXPECT_EQ(copie, c.attendu) << c.nom;
    }
}

// The signed distance of p from the line through a and b, positive on the
// side of the edge normal (the walker's left on the page).
double Ecart(const Point& p, const Point& a, const Point& b)
{
    const double longueur = std::hypot(b.x - a.x, b.y - a.y);
    return ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / -longueur;
}

TEST(PlaceSommetsDecales, EveryEdgeOfACopyOfAConvexPolygonLiesAtItsDistanceOnItsSide)
{
    std::mt19937 gen(26);
    std::uniform_int_distribution<int> nombre(3, 40);
    std::uniform_real_distribution<double> unite(0, 1);
    for (int essai = 0; essai < 2000; ++essai) {
        // Vertices on a circle, gaps between a half and one and a half of
        // the even gap: no corner sharper than 30 degrees.
        const int n = nombre(gen);
        const double rayon = 20 + 200 * unite(gen);
        const Point centre = {1000 * unite(gen) - 500, 1000 * unite(gen) - 500};
        const bool horaire = unite(gen) < 0.5;
        Points source;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * kPi * (i + 0.5 * unite(gen)) / n * (horaire ? 1 : -1);
            source.push_back({centre.x + rayon * std::cos(a), centre.y + rayon * std::sin(a)});
        }
        source.push_back(source.front());
        const int sens = Sens(source);
        const Point& p0 = source[0];
        const Point& p1 = source[1];
        // The first side is the inside: where the centre lies.
        ASSERT_EQ(sens, Ecart(centre, p0, p1) > 0 ? 1 : -1) << essai;

        const double d = 10 * unite(gen) - 2;
        for (int k = 1; k <= 3; ++k) {
            for (double c : {sens * (k * d), -(sens * (k * d))}) {
                const Points copie = Decale(source, c);
                ASSERT_EQ(copie.size(), source.size());
                EXPECT_EQ(copie.front(), copie.back());
                const double tol = 1e-9 * (rayon + std::abs(c) * 10);
                for (std::size_t i = 0; i + 1 < source.size(); ++i) {
                    EXPECT_NEAR(Ecart(copie[i], source[i], source[i + 1]), c, tol)
                        << "trial " << essai << " edge " << i << " start";
                    EXPECT_NEAR(Ecart(copie[i + 1], source[i], source[i + 1]), c, tol)
                        << "trial " << essai << " edge " << i << " end";
                }
            }
        }
    }
}

} // namespace
