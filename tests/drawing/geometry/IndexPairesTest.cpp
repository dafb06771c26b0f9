// The cut of a texture through the index of its pairs against the plain scan
// that visits every pair: a run of cuts over random textures (short and
// long segments, points, segments whose ends are no finite number) by a
// cutter that acts on every pair meeting its zone (removes it, shortens it,
// moves an end far off, splits it, appends pieces anywhere) leaves the same
// arrays, pair for pair and bit for bit, closed up after each cut.
#include "drawing/geometry/Decoupe_Texture.h"
#include "drawing/geometry/Index_Paires.h"
#include "drawing/base/Compte_Travail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Geometrie;

namespace {

struct Texture {
    std::vector<double> x;
    std::vector<double> y;
};

// Whether the segment from a to b meets the box, by the separating axes of
// a segment and a box: the two axes of the box and the segment's normal.
bool Rencontre(const Point& a, const Point& b, const Boite& z)
{
    if (!std::isfinite(a.x + a.y + b.x + b.y))
        return false;
    if (std::max(a.x, b.x) < z.Min_x || std::min(a.x, b.x) > z.Max_x || std::max(a.y, b.y) < z.Min_y ||
        std::min(a.y, b.y) > z.Max_y)
        return false;
    int dessus = 0;
    int dessous = 0;
    for (const Point& c : {Point{z.Min_x, z.Min_y}, Point{z.Max_x, z.Min_y}, Point{z.Max_x, z.Max_y},
                           Point{z.Min_x, z.Max_y}}) {
        const long double cote = static_cast<long double>(b.x - a.x) * (c.y - a.y) -
                                 static_cast<long double>(b.y - a.y) * (c.x - a.x);
        dessus += cote > 0 ? 1 : 0;
        dessous += cote < 0 ? 1 : 0;
    }
    return dessus < 4 && dessous < 4;
}

// A cutter that acts on every pair meeting zone, by a rule fixed by the
// pair's own coordinates, and leaves the others; a pair that is no finite
// number goes.
Coupe Coupeur(const Boite& zone)
{
    return [zone](const Point& A, const Point& B, Coupe_Paire& s) {
        if (!std::isfinite(A.x + A.y + B.x + B.y)) {
            s.retiree = true;
            return;
        }
        if (!Rencontre(A, B, zone))
            return;
        const auto regle = static_cast<unsigned>(std::fmod(std::abs(A.x * 7.3 + B.y * 3.1), 5.0));
        const Point m{(A.x + B.x) / 2, (A.y + B.y) / 2};
        switch (regle) {
        case 0:
            s.retiree = true;
            break;
        case 1:
            s.enPlace = {m, B};
            break;
        case 2:
            // An end moved beyond the pair's box, far across the texture.
            s.enPlace = {A, Point{B.x + 500, B.y - 300}};
            break;
        case 3:
            s.enPlace = {A, m};
            s.ajouts.push_back({m, B});
            break;
        default:
            s.retiree = true;
            s.ajouts.push_back({Point{zone.Min_x - 40, zone.Max_y}, Point{zone.Max_x + 300, zone.Min_y - 2}});
            s.ajouts.push_back({m, m});
            break;
        }
    };
}

Texture Hasard_Texture(std::mt19937& alea, int paires)
{
    std::uniform_real_distribution<double> u(0, 1);
    Texture t;
    for (int k = 0; k < paires; ++k) {
        const double x = 1000 * u(alea);
        const double y = 1000 * u(alea);
        Point a{x, y};
        Point b{x, y};
        switch (alea() % 6) {
        case 0:
            // A hatch line across the whole texture.
            b = {x + 1000 * std::cos(k), y + 1000 * std::sin(k)};
            a = {x - 1000 * std::cos(k), y - 1000 * std::sin(k)};
            break;
        case 1:
            break;
        case 2:
            b.x = k % 7 == 0 ? std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::infinity();
            break;
        default:
            b = {x + 30 * u(alea) - 15, y + 30 * u(alea) - 15};
            break;
        }
        t.x.insert(t.x.end(), {a.x, b.x});
        t.y.insert(t.y.end(), {a.y, b.y});
    }
    return t;
}

bool Egales(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](double u, double v) {
               return (std::isnan(u) && std::isnan(v)) || std::bit_cast<std::uint64_t>(u) == std::bit_cast<std::uint64_t>(v);
           });
}

TEST(IndexPaires, CutsThroughTheIndexLeaveWhatThePlainScanLeaves)
{
    std::mt19937 alea(58);
    std::uniform_real_distribution<double> u(0, 1);
    for (int essai = 0; essai < 60; ++essai) {
        SCOPED_TRACE("texture " + std::to_string(essai));
        Texture plain = Hasard_Texture(alea, 1 + static_cast<int>(alea() % 400));
        Texture indexee = plain;
        Index_Paires index(indexee.x, indexee.y, 1 + alea() % 300);
        for (int c = 0; c < 30; ++c) {
            const double x = 1100 * u(alea) - 50;
            const double y = 1100 * u(alea) - 50;
            const double w = c % 10 == 0 ? 0 : 80 * u(alea);
            const Boite zone{x, y, x + w, y + 80 * u(alea)};
            Decoupe_Texture(plain.x, plain.y, Coupeur(zone));
            Decoupe_Texture(indexee.x, indexee.y, index, zone, Coupeur(zone));
            // The arrays keep their slots until closed up.
            ASSERT_EQ(indexee.x.size(), 2 * index.Base());
            Texture fermee = indexee;
            index.Ferme(fermee.x, fermee.y);
            ASSERT_TRUE(Egales(fermee.x, plain.x) && Egales(fermee.y, plain.y)) << "after cut " << c;
        }
    }
}

TEST(IndexPaires, ACutterFailingHalfWayLeavesThePairsAlreadyCutWithTheirPieces)
{
    std::mt19937 alea(7);
    for (const int echec : {0, 1, 5, 40}) {
        Texture plain = Hasard_Texture(alea, 200);
        Texture indexee = plain;
        Index_Paires index(indexee.x, indexee.y, 64);
        const Boite zone{0, 0, 1000, 1000};
        // Counted over the pairs both scans hand it: those that meet the
        // zone or are no finite number.
        const auto coupe = [&, n = 0](const Point& A, const Point& B, Coupe_Paire& s) mutable {
            const bool agit = !std::isfinite(A.x + A.y + B.x + B.y) || Rencontre(A, B, zone);
            if (agit && n++ == echec)
                throw std::runtime_error("cutter");
            Coupeur(zone)(A, B, s);
        };
        auto copie = coupe;
        EXPECT_THROW(Decoupe_Texture(plain.x, plain.y, coupe), std::runtime_error);
        EXPECT_THROW(Decoupe_Texture(indexee.x, indexee.y, index, zone, copie), std::runtime_error);
        index.Ferme(indexee.x, indexee.y);
        EXPECT_TRUE(Egales(indexee.x, plain.x) && Egales(indexee.y, plain.y)) << "failing at pair " << echec;
    }
}

TEST(IndexPaires, ACutReadsThePairsNearItsZoneOnly)
{
    // A 300 x 300 grid of short segments and 50 long lines across it: a
    // small zone's search reads a few cells and the lines' rows, not the
    // 90 000 pairs.
    Texture t;
    for (int j = 0; j < 300; ++j)
        for (int i = 0; i < 300; ++i) {
            t.x.insert(t.x.end(), {10.0 * i + 1, 10.0 * i + 8});
            t.y.insert(t.y.end(), {10.0 * j + 2, 10.0 * j + 7});
        }
    for (int k = 0; k < 50; ++k) {
        t.x.insert(t.x.end(), {0, 3000});
        t.y.insert(t.y.end(), {60.0 * k, 60.0 * k + 3000});
    }
    Compte_Travail::Compteur compteur;
    compteur.poids.fill(1);
    compteur.borne_travail = 1e18;
    compteur.borne_segments = 1e18;
    compteur.borne_entrees = 1e18;
    Compte_Travail::Compteur* avant = Compte_Travail::Ecoute(&compteur);
    Index_Paires index(t.x, t.y, 4 * 3600);
    const double construction = compteur.etapes[static_cast<std::size_t>(Compte_Travail::Etape::Paire)];
    std::vector<std::uint32_t> candidats;
    index.Candidats({1500, 1500, 1520, 1520}, t.x, t.y, candidats);
    const double lues = compteur.etapes[static_cast<std::size_t>(Compte_Travail::Etape::Paire)] - construction;
    Compte_Travail::Ecoute(avant);
    EXPECT_GT(lues, static_cast<double>(candidats.size()));
    EXPECT_LT(lues, 300);
    EXPECT_TRUE(std::is_sorted(candidats.rbegin(), candidats.rend()));
    // The four segments of the cells it covers, and the lines through it.
    EXPECT_GE(candidats.size(), 4U);
    EXPECT_LE(candidats.size(), 20U);
}

} // namespace
