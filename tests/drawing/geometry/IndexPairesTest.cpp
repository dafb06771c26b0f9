// The cut of a texture through the index of its pairs against the plain scan
// that visits every pair: a run of cuts over random textures (short and
// long segments, points, segments whose ends are no finite number) by a
// cutter that acts on every pair meeting its zone (removes it, shortens it,
// moves an end far off, splits it, appends pieces anywhere) leaves the same
// arrays, pair for pair and bit for bit, closed up after each cut, the
// index's grid laid again now and then over the pieces.
#include "drawing/geometry/Decoupe_Texture.h"
#include "drawing/geometry/Index_Paires.h"
#include "drawing/base/Compte_Travail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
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
            // Laid again over the pieces, finer or coarser.
            if (c % 7 == 6)
                index.Regrille(indexee.x, indexee.y, 1 + alea() % 600);
            // The arrays keep their slots until closed up.
            ASSERT_EQ(indexee.x.size(), 2 * index.Base());
            Texture fermee = indexee;
            index.Ferme(fermee.x, fermee.y);
            ASSERT_TRUE(Egales(fermee.x, plain.x) && Egales(fermee.y, plain.y)) << "after cut " << c;
        }
    }
}

// The distance between the segments from a to b and from p to q, in long
// double: none where they cross, else the least of an end's distance to
// the other segment.
long double Ecart(const Point& a, const Point& b, const Point& p, const Point& q)
{
    using L = long double;
    const auto cote = [](const Point& u, const Point& v, const Point& w) {
        return static_cast<L>(v.x - u.x) * (w.y - u.y) - static_cast<L>(v.y - u.y) * (w.x - u.x);
    };
    const L c1 = cote(a, b, p);
    const L c2 = cote(a, b, q);
    const L c3 = cote(p, q, a);
    const L c4 = cote(p, q, b);
    if (((c1 > 0 && c2 < 0) || (c1 < 0 && c2 > 0)) && ((c3 > 0 && c4 < 0) || (c3 < 0 && c4 > 0)))
        return 0;
    const auto au_segment = [](const Point& c, const Point& u, const Point& v) {
        const L dx = static_cast<L>(v.x) - u.x;
        const L dy = static_cast<L>(v.y) - u.y;
        const L l2 = dx * dx + dy * dy;
        const L t = l2 > 0 ? std::clamp(((static_cast<L>(c.x) - u.x) * dx + (static_cast<L>(c.y) - u.y) * dy) / l2,
                                        L{0}, L{1})
                           : L{0};
        return std::hypot(static_cast<L>(c.x) - (u.x + t * dx), static_cast<L>(c.y) - (u.y + t * dy));
    };
    return std::min({au_segment(a, p, q), au_segment(b, p, q), au_segment(p, a, b), au_segment(q, a, b)});
}

// Pairs ending on the segment, running along it, crossing it, and a hair
// off it, among the random ones.
void Autour(Texture& t, std::mt19937& alea, const Point& p, const Point& q)
{
    std::uniform_real_distribution<double> u(0, 1);
    for (int k = 0; k < 40; ++k) {
        const double s = std::round(u(alea) * 8) / 8;
        const Point m{p.x + s * (q.x - p.x), p.y + s * (q.y - p.y)};
        const double ecart = (k % 4) * 1e-6;
        const Point a{m.x + ecart, m.y - ecart};
        Point b{a.x + 20 * u(alea) - 10, a.y + 20 * u(alea) - 10};
        if (k % 5 == 0)
            b = {a.x + 0.25 * (q.x - p.x), a.y + 0.25 * (q.y - p.y)};
        t.x.insert(t.x.end(), {a.x, b.x});
        t.y.insert(t.y.end(), {a.y, b.y});
    }
    // Short pairs just past either end, within a point of it.
    const double l = std::hypot(q.x - p.x, q.y - p.y);
    const Point d = l > 0 ? Point{(q.x - p.x) / l, (q.y - p.y) / l} : Point{1, 0};
    for (int k = 0; k < 16; ++k) {
        const Point& bout = k % 2 == 0 ? p : q;
        const double sens = k % 2 == 0 ? -1 : 1;
        const double le_long = 0.5 + 0.5 * (k / 2 % 2);
        const double travers = (k / 4 % 2 == 0 ? 1 : -1) * 0.5 * (k / 8);
        const Point a{bout.x + sens * le_long * d.x - travers * d.y, bout.y + sens * le_long * d.y + travers * d.x};
        const Point b{a.x + sens * 2 * d.x, a.y + sens * 2 * d.y};
        t.x.insert(t.x.end(), {a.x, b.x});
        t.y.insert(t.y.end(), {a.y, b.y});
    }
}

// A search near a segment hands the cutter every pair within the margin of
// it, whatever the index keeps apart: a cutter that acts on those pairs
// alone, the distance judged apart from the index, leaves what the plain
// scan leaves. Segments of every direction and of no length, through
// crowds of short pairs and along the grid's cells.
TEST(IndexPaires, CutsNearASegmentLeaveWhatThePlainScanLeaves)
{
    std::mt19937 alea(580);
    std::uniform_real_distribution<double> u(0, 1);
    for (int essai = 0; essai < 40; ++essai) {
        SCOPED_TRACE("texture " + std::to_string(essai));
        Texture plain = Hasard_Texture(alea, 1 + static_cast<int>(alea() % 400));
        std::vector<std::pair<Point, Point>> traits;
        for (int c = 0; c < 30; ++c) {
            const Point p{std::round(1100 * u(alea) - 50) / 10 * 10 + 0.1 * (c % 3), 1100 * u(alea) - 50};
            const double l = c % 7 == 0 ? 0 : 600 * u(alea);
            const double angles[] = {0, M_PI / 2, M_PI / 4, 2 * M_PI * u(alea)};
            const double a = angles[c % 4];
            traits.push_back({p, {p.x + l * std::cos(a), p.y + l * std::sin(a)}});
            if (c % 3 != 2)
                Autour(plain, alea, traits.back().first, traits.back().second);
        }
        Texture indexee = plain;
        Index_Paires index(indexee.x, indexee.y, 1 + alea() % 2000);
        for (std::size_t c = 0; c < traits.size(); ++c) {
            const auto [p, q] = traits[c];
            const double marge = c % 5 == 0 ? 0 : 3 * u(alea);
            const Boite zone{std::min(p.x, q.x) - marge - 1, std::min(p.y, q.y) - marge - 1,
                             std::max(p.x, q.x) + marge + 1, std::max(p.y, q.y) + marge + 1};
            const Coupe zone_seule = Coupeur(zone);
            const Coupe coupe = [&](const Point& A, const Point& B, Coupe_Paire& s) {
                if (!std::isfinite(A.x + A.y + B.x + B.y) || Ecart(A, B, p, q) <= marge)
                    zone_seule(A, B, s);
            };
            Decoupe_Texture(plain.x, plain.y, coupe);
            Decoupe_Texture(indexee.x, indexee.y, index, zone, Troncon{p, q}, marge, coupe);
            if (c % 7 == 6)
                index.Regrille(indexee.x, indexee.y, 1 + alea() % 2000);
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

// A 300 x 300 grid of short segments 10 apart, each rising or falling.
Texture Grille_Segments(bool montants)
{
    Texture t;
    for (int j = 0; j < 300; ++j)
        for (int i = 0; i < 300; ++i) {
            t.x.insert(t.x.end(), {10.0 * i + 1, 10.0 * i + 8});
            if (montants)
                t.y.insert(t.y.end(), {10.0 * j + 2, 10.0 * j + 7});
            else
                t.y.insert(t.y.end(), {10.0 * j + 7, 10.0 * j + 2});
        }
    return t;
}

// A count of everything at weight 1 and nothing bounded, in place while it
// lives.
struct Compte_Ouvert {
    Compte_Travail::Compteur compteur;
    Compte_Travail::Compteur* avant = nullptr;
    Compte_Ouvert()
    {
        compteur.poids.fill(1);
        compteur.borne_travail = 1e18;
        compteur.borne_segments = 1e18;
        compteur.borne_entrees = 1e18;
        avant = Compte_Travail::Ecoute(&compteur);
    }
    ~Compte_Ouvert() { Compte_Travail::Ecoute(avant); }
    Compte_Ouvert(const Compte_Ouvert&) = delete;
    Compte_Ouvert& operator=(const Compte_Ouvert&) = delete;
    double Paires() const { return compteur.etapes[static_cast<std::size_t>(Compte_Travail::Etape::Paire)]; }
};

// The pairs' visits a search of the texture's index counts, its set-up
// apart, each visit weighed 1 and nothing bounded.
double Paires_Lues(const Texture& t, const std::function<void(Index_Paires&)>& cherche,
                   std::size_t cellules = 4 * 3600)
{
    const Compte_Ouvert compte;
    Index_Paires index(t.x, t.y, cellules);
    const double construction = compte.Paires();
    cherche(index);
    return compte.Paires() - construction;
}

TEST(IndexPaires, ACutReadsThePairsNearItsZoneOnly)
{
    // A 300 x 300 grid of short segments and 50 long lines across it: a
    // small zone's search reads a few cells and the lines' rows, not the
    // 90 000 pairs.
    Texture t = Grille_Segments(true);
    for (int k = 0; k < 50; ++k) {
        t.x.insert(t.x.end(), {0, 3000});
        t.y.insert(t.y.end(), {60.0 * k, 60.0 * k + 3000});
    }
    std::vector<std::uint32_t> candidats;
    const double lues =
        Paires_Lues(t, [&](Index_Paires& index) { index.Candidats({1500, 1500, 1520, 1520}, t.x, t.y, candidats); });
    EXPECT_GT(lues, static_cast<double>(candidats.size()));
    EXPECT_LT(lues, 300);
    EXPECT_TRUE(std::is_sorted(candidats.rbegin(), candidats.rend()));
    // The four segments of the cells it covers, and the lines through it.
    EXPECT_GE(candidats.size(), 4U);
    EXPECT_LE(candidats.size(), 20U);
}

TEST(IndexPaires, ASearchAlongASegmentReadsTheCellsItCrossesOnly)
{
    // A 300 x 300 grid of short segments: a diagonal across it reads the
    // cells along it, not the 90 000 pairs of its box, and hands on those
    // it meets.
    const Texture t = Grille_Segments(false);
    std::vector<std::uint32_t> candidats;
    const double lues = Paires_Lues(t, [&](Index_Paires& index) {
        index.Candidats({0, 0, 3000, 3000}, Troncon{{0, 0}, {3000, 3000}}, 0.01, t.x, t.y, candidats);
    });
    EXPECT_GT(lues, static_cast<double>(candidats.size()));
    EXPECT_LT(lues, 20000);
    EXPECT_TRUE(std::is_sorted(candidats.rbegin(), candidats.rend()));
    // Each cell's segment on the diagonal crosses it.
    EXPECT_EQ(candidats.size(), 300U);
}

// A zone over 64 % of a texture of 4 000 short pairs, each spanning 0.9 of
// a cell on both axes, and so listed in some three or four cells: its
// lists and their entries outnumber the slots, and the search hands every
// slot on as the plain scan visits them, the lists it looked up first
// weighing less than the scan. Read through, with the candidates put in
// order, it weighed 3.8 scans.
TEST(IndexPaires, ASearchThatWouldReadMoreThanTheSlotsHandsThemAllOn)
{
    constexpr int kPaires = 4000;
    std::mt19937 alea(65);
    std::uniform_real_distribution<double> u(0, 1);
    // Square cells, as many as the pairs, over a texture 1 000 wide.
    const double cellule = 1000 / std::sqrt(kPaires);
    Texture t;
    for (int k = 0; k < kPaires; ++k) {
        const double x = 1000 * u(alea);
        const double y = 1000 * u(alea);
        const double sx = u(alea) < 0.5 ? -0.9 : 0.9;
        const double sy = u(alea) < 0.5 ? -0.9 : 0.9;
        t.x.insert(t.x.end(), {x, std::clamp(x + sx * cellule, 0.0, 1000.0)});
        t.y.insert(t.y.end(), {y, std::clamp(y + sy * cellule, 0.0, 1000.0)});
    }
    std::vector<std::uint32_t> candidats;
    const double lues = Paires_Lues(
        t, [&](Index_Paires& index) { index.Candidats({100, 100, 900, 900}, t.x, t.y, candidats); }, kPaires);
    EXPECT_LE(lues, 2 * kPaires);
    EXPECT_EQ(candidats.size(), static_cast<std::size_t>(kPaires));
    EXPECT_TRUE(std::is_sorted(candidats.rbegin(), candidats.rend()));
}

// A slab's hatch at 0.3 rad cut by a band of openings across its middle:
// every line through the band crosses many openings, and each opening's
// search met a third of the lines or more. Listed in every row it crossed,
// a line took six entries, and each search read it once a row and sorted
// what it handed on: 4 555 visits for the first opening, where the plain
// scan visits 3 000. The grid now runs along the lines, each listed once,
// and no cut reads more than the plain scan, while leaving what it leaves.
TEST(IndexPaires, ACutThroughABandOfOpeningsReadsNoMoreThanThePlainScan)
{
    Texture plain;
    for (int k = 0; k < 3000; ++k) {
        const double y = -309 + 1309.0 * k / 3000;
        plain.x.insert(plain.x.end(), {0, 1000});
        plain.y.insert(plain.y.end(), {y, y + 309.3});
    }
    const Compte_Ouvert compte;
    Texture indexee = plain;
    constexpr int kOuvertures = 20;
    Index_Paires index(indexee.x, indexee.y, std::max<std::size_t>(3000 / 8, 4 * kOuvertures));
    // Each line held in its slot's mark and one entry, with its share of
    // the lists: some four words of 4 bytes.
    EXPECT_LE(compte.compteur.entrees, 3000 * 4 * sizeof(std::uint32_t) / 8.0);
    for (int k = 0; k < kOuvertures; ++k) {
        const double x = 1000.0 / kOuvertures * (k + 0.25);
        const Boite zone{x, 450, x + 500.0 / kOuvertures, 550};
        // A pair meeting the opening loses its middle: the first part kept,
        // the last appended.
        const Coupe coupe = [&](const Point& A, const Point& B, Coupe_Paire& s) {
            if (!Rencontre(A, B, zone))
                return;
            s.enPlace = {A, {A.x + 0.45 * (B.x - A.x), A.y + 0.45 * (B.y - A.y)}};
            s.ajouts.push_back({{A.x + 0.55 * (B.x - A.x), A.y + 0.55 * (B.y - A.y)}, B});
        };
        const double scan = static_cast<double>(plain.x.size() / 2);
        Decoupe_Texture(plain.x, plain.y, coupe);
        const double avant = compte.Paires();
        Decoupe_Texture(indexee.x, indexee.y, index, zone, coupe);
        EXPECT_LE(compte.Paires() - avant, scan) << "opening " << k;
    }
    index.Ferme(indexee.x, indexee.y);
    EXPECT_TRUE(Egales(indexee.x, plain.x) && Egales(indexee.y, plain.y));
}

// The memory the index holds stays counted as it is: the grid it lays
// again replaces the one before in the count, the pieces appended are
// counted with the segments they hold, and everything is given back with
// the index.
TEST(IndexPaires, TheMemoryHeldIsCountedAsItIsHeld)
{
    const Texture t = Grille_Segments(true);
    Compte_Ouvert compte;
    {
        Texture indexee = t;
        Index_Paires index(indexee.x, indexee.y, 3600);
        const double tenues = compte.compteur.entrees;
        EXPECT_GE(tenues, 90000 * sizeof(std::uint32_t) / 8.0);
        // The same grid laid again: as much held, however often.
        for (int k = 0; k < 3; ++k) {
            index.Regrille(indexee.x, indexee.y, 3600);
            EXPECT_EQ(compte.compteur.entrees, tenues) << "grid laid " << k + 2 << " times";
        }
        // A finer one holds more lists, never the one before as well.
        index.Regrille(indexee.x, indexee.y, 4 * 3600);
        EXPECT_GT(compte.compteur.entrees, tenues);
        EXPECT_LT(compte.compteur.entrees, 1.8 * tenues);
        // Short pieces, each in one cell: at least the segment each holds.
        const double avant = compte.compteur.entrees;
        for (int k = 0; k < 1000; ++k)
            index.Ajoute({10.0 * k + 2, 3}, {10.0 * k + 3, 4});
        EXPECT_GE(compte.compteur.entrees - avant, 1000 * sizeof(Troncon) / 8.0);
    }
    EXPECT_EQ(compte.compteur.entrees, 0);
}

} // namespace
