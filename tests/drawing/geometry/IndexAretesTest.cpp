// The ray cast over the edges an Index_Aretes lists against the ray cast over
// every edge: the same answer and the same registers left, point after
// point, on random and degenerate outlines and points.
#include "drawing/FamillesDegenerees.h"
#include "drawing/base/Compte_Travail.h"
#include "drawing/geometry/BoiteDe.h"
#include "drawing/geometry/FindSplineCrossings.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Index_Aretes.h"
#include "drawing/geometry/Morceaux_Dans_Forme.h"
#include "drawing/geometry/Point_In_Polygon.h"
#include "platform/RuntimeErrors.h"

#include <gtest/gtest.h>

#if !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator's own count.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using namespace Geometrie;
using Points = std::vector<Point>;

constexpr double kInfini = std::numeric_limits<double>::infinity();

// Outlines of any number of edges listed while it lives.
class ToutListe {
public:
    ToutListe() : seuil_(Index_Aretes::Seuil_Aretes) { Index_Aretes::Seuil_Aretes = 2; }
    ~ToutListe() { Index_Aretes::Seuil_Aretes = seuil_; }
    ToutListe(const ToutListe&) = delete;
    ToutListe& operator=(const ToutListe&) = delete;

private:
    std::size_t seuil_;
};

// Judges every point both ways from the same registers; the first five
// differences are reported, and their count under the row's name.
void Compare(const std::string& rang, const Points& pts, const Boite& boite, const Points& essais, bool spline = false)
{
    Construc_TabEquaDroite(pts);
    const Index_Aretes index(pts);
    const Index_Aretes::Prise prise(index, pts);
    int ecarts = 0;
    for (const Point& p : essais) {
        CX1 = -777;
        CY1 = -888;
        const bool tous = spline ? Point_In_Spline(p.x, p.y, pts, boite) : Point_In_Polygon(p.x, p.y, pts, boite);
        const double cx = CX1;
        const double cy = CY1;
        CX1 = -777;
        CY1 = -888;
        const bool listes =
            spline ? Point_In_Spline(p.x, p.y, pts, boite, index) : Point_In_Polygon(p.x, p.y, pts, boite, index);
        const auto meme = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
        if (tous != listes || !meme(cx, CX1) || !meme(cy, CY1)) {
            if (++ecarts <= 5)
                ADD_FAILURE() << rang << ": point (" << p.x << ", " << p.y << ") of an outline of " << pts.size()
                              << " points: " << tous << " over every edge, registers " << cx << ", " << cy << "; "
                              << listes << " over the listed edges, registers " << CX1 << ", " << CY1;
        }
    }
    EXPECT_EQ(ecarts, 0) << rang;
}

// The points a hair off p: one unit in the last place each way on each axis,
// and a fraction of the outline's size.
void Autour(const Point& p, double taille, Points& essais)
{
    essais.push_back(p);
    for (const double cap : {-kInfini, kInfini}) {
        essais.push_back({std::nextafter(p.x, cap), p.y});
        essais.push_back({p.x, std::nextafter(p.y, cap)});
        essais.push_back({std::nextafter(p.x, cap), std::nextafter(p.y, -cap)});
    }
    for (const double ecart : Reference::kEcarts)
        if (ecart > 0)
            for (const double signe : {-1.0, 1.0}) {
                essais.push_back({p.x + signe * ecart * taille, p.y});
                essais.push_back({p.x, p.y + signe * ecart * taille});
            }
}

// The degenerate points of an outline: its vertices, points along its edges
// (their middles and quarters, exact on an axis-parallel edge), each with
// the points a hair off it; values across the span at fractions 1/q (the
// edges of bands, whatever their number up to bandes) with the other
// coordinate random; and random points about the box.
Points Essais(Reference::Hasard& h, const Points& pts, std::size_t bandes)
{
    const Boite b = BoiteDe(pts);
    const double taille = std::max(b.Max_x - b.Min_x, b.Max_y - b.Min_y);
    Points essais;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Point& v = pts[i];
        const Point& w = pts[(i + 1) % pts.size()];
        Autour(v, taille, essais);
        for (const double t : {0.25, 0.5, 0.75})
            Autour({v.x + t * (w.x - v.x), v.y + t * (w.y - v.y)}, taille, essais);
    }
    for (std::size_t q = 1; q <= bandes; ++q)
        for (std::size_t k = 0; k <= q; ++k) {
            const double f = static_cast<double>(k) / static_cast<double>(q);
            const double x = b.Min_x + f * (b.Max_x - b.Min_x);
            const double y = b.Min_y + f * (b.Max_y - b.Min_y);
            for (const double cap : {-kInfini, kInfini}) {
                essais.push_back({std::nextafter(x, cap), h.Reel(b.Min_y, b.Max_y)});
                essais.push_back({h.Reel(b.Min_x, b.Max_x), std::nextafter(y, cap)});
            }
            essais.push_back({x, h.Reel(b.Min_y, b.Max_y)});
            essais.push_back({h.Reel(b.Min_x, b.Max_x), y});
        }
    for (int k = 0; k < 200; ++k)
        essais.push_back(h.Autour(b.Min_x, b.Min_y, b.Max_x, b.Max_y));
    return essais;
}

// A random outline on a grid of step pas (whole numbers, or tenths such as
// 14.1 and 5.3): many edges along the axes, through one another's vertices,
// of no length or going back on themselves.
Points Au_Hasard(Reference::Hasard& h, int sommets, int cote, double pas)
{
    Points pts;
    Point p{h.Entier(0, cote) * pas, h.Entier(0, cote) * pas};
    for (int i = 0; i < sommets; ++i) {
        switch (h.Entier(0, 5)) {
        case 0: p.x = h.Entier(0, cote) * pas; break; // along x
        case 1: p.y = h.Entier(0, cote) * pas; break; // along y
        case 2: break;                                // a repeated vertex
        default: p = {h.Entier(0, cote) * pas, h.Entier(0, cote) * pas};
        }
        pts.push_back(p);
    }
    return pts;
}

// A star of branches points about (cx, cy), alternately at radii r1 and r2,
// rounded to tenths when decimal.
Points Etoile(int branches, double cx, double cy, double r1, double r2, bool decimal)
{
    Points pts;
    for (int i = 0; i < 2 * branches; ++i) {
        const double a = std::numbers::pi * i / branches;
        const double r = i % 2 == 0 ? r1 : r2;
        Point p{cx + r * std::cos(a), cy + r * std::sin(a)};
        if (decimal)
            p = {std::round(p.x * 10) / 10, std::round(p.y * 10) / 10};
        pts.push_back(p);
    }
    return pts;
}

// The outline open, and closed by a repeat of its first point.
std::vector<Points> Ouverte_Et_Fermee(Points pts)
{
    Points fermee = pts;
    fermee.push_back(pts.front());
    return {pts, fermee};
}

// Boxes that turn the rays: the outline's own, one off to a side, and one
// of no size at a vertex.
std::vector<Boite> Boites(const Points& pts)
{
    const Boite b = BoiteDe(pts);
    const double w = b.Max_x - b.Min_x;
    return {b, Boite{b.Min_x - w, b.Min_y + w / 3, b.Min_x, b.Max_y + w}, Boite{pts[0].x, pts[0].y, pts[0].x, pts[0].y}};
}

TEST(IndexAretes, SmallRandomOutlinesOnWholeAndDecimalGrids)
{
    const ToutListe tout;
    Reference::Hasard h(3517);
    for (const double pas : {1.0, 0.1, 0.3}) {
        for (int essai = 0; essai < 150; ++essai) {
            const Points pts = Au_Hasard(h, h.Entier(2, 14), 10, pas);
            for (const Points& contour : Ouverte_Et_Fermee(pts)) {
                const Points essais = Essais(h, contour, 2 * contour.size());
                for (const Boite& boite : Boites(contour)) {
                    std::ostringstream rang;
                    rang << "grid " << pas << ", outline " << essai;
                    Compare(rang.str(), contour, boite, essais);
                }
            }
        }
    }
}

TEST(IndexAretes, LargeOutlinesListedAtTheDefaultThreshold)
{
    Reference::Hasard h(811);
    const struct {
        std::string nom;
        Points pts;
    } cas[] = {
        {"random whole grid", Au_Hasard(h, 300, 40, 1)},
        {"random decimal grid", Au_Hasard(h, 300, 200, 0.1)},
        {"star", Etoile(150, 500, 500, 300, 450, false)},
        {"decimal star", Etoile(150, 14.1, 5.3, 30, 45, true)},
        {"star far from the origin", Etoile(100, 1e6 + 0.3, -2e6, 1e3, 1.5e3, true)},
    };
    for (const auto& c : cas) {
        for (const Points& contour : Ouverte_Et_Fermee(c.pts)) {
            ASSERT_TRUE(Index_Aretes(contour).Liste()) << c.nom;
            const Points essais = Essais(h, contour, 40);
            for (const Boite& boite : Boites(contour)) {
                Compare(c.nom, contour, boite, essais);
                Compare(c.nom + " as a curve", contour, boite, essais, true);
            }
        }
    }
}

TEST(IndexAretes, OutlinesOfNoWidthOrHeightAndPointsThatAreNoFiniteNumber)
{
    const ToutListe tout;
    Reference::Hasard h(90);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Points nonFinis = {{nan, 5}, {5, nan}, {kInfini, 5}, {5, -kInfini}, {nan, nan}, {kInfini, kInfini}};
    const struct {
        std::string nom;
        Points pts;
    } cas[] = {
        {"flat along x", {{0, 5}, {10, 5}, {3, 5}, {7, 5}}},
        {"flat along y", {{5, 0}, {5, 10}, {5, 3}, {5, 0}}},
        {"one point", {{5, 5}, {5, 5}, {5, 5}}},
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
    };
    for (const auto& c : cas) {
        Points essais = Essais(h, c.pts, 6);
        essais.insert(essais.end(), nonFinis.begin(), nonFinis.end());
        for (const Boite& boite : Boites(c.pts))
            Compare(c.nom, c.pts, boite, essais);
    }
}

TEST(IndexAretes, AnOutlineWithACoordinateThatIsNoFiniteNumberIsScannedWhole)
{
    const ToutListe tout;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Reference::Hasard h(5);
    for (const Points& pts : {Points{{0, 0}, {10, 0}, {nan, 10}, {0, 10}}, Points{{0, 0}, {kInfini, 0}, {10, 10}}}) {
        EXPECT_FALSE(Index_Aretes(pts).Liste());
        Compare("not finite", pts, Boite{0, 0, 10, 10}, Essais(h, {{0, 0}, {10, 10}}, 4));
    }
    EXPECT_TRUE(Index_Aretes({{0, 0}, {10, 0}, {10, 10}}).Liste());
}

TEST(IndexAretes, BelowTheThresholdNothingIsListed)
{
    const Points carre = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    EXPECT_FALSE(Index_Aretes(carre).Liste());
    EXPECT_FALSE(Index_Aretes(Points{}).Liste());
    EXPECT_TRUE(Index_Aretes(Etoile(40, 0, 0, 10, 20, false)).Liste());
}

// Outlines of as many points as the star on a decimal grid: one vertex a
// unit in the last place off, the points in reverse order, started at the
// next vertex, and moved by one step of the grid.
std::vector<std::pair<std::string, Points>> Autres_De_Meme_Taille(const Points& etoile, double pas)
{
    std::vector<std::pair<std::string, Points>> autres;
    for (const std::size_t k : {std::size_t{0}, std::size_t{7}, etoile.size() - 1})
        for (const double cap : {-kInfini, kInfini}) {
            Points x = etoile;
            x[k].x = std::nextafter(x[k].x, cap);
            autres.push_back({"vertex " + std::to_string(k) + " a unit in the last place off in x", x});
            Points y = etoile;
            y[k].y = std::nextafter(y[k].y, cap);
            autres.push_back({"vertex " + std::to_string(k) + " a unit in the last place off in y", y});
        }
    autres.push_back({"reversed", Points(etoile.rbegin(), etoile.rend())});
    Points suivant(etoile.begin() + 1, etoile.end());
    suivant.push_back(etoile.front());
    autres.push_back({"started at the next vertex", suivant});
    for (const Point& d : {Point{pas, 0}, Point{0, -pas}}) {
        Points decale = etoile;
        for (Point& p : decale)
            p = {p.x + d.x, p.y + d.y};
        autres.push_back({"moved by a step of the grid", decale});
    }
    return autres;
}

// Whether the ray cast ran rather than refusing the index.
template <class F>
int Accepte(F f)
{
    try {
        f();
        return 1;
    } catch (const platform::RuntimeException&) {
        return 0;
    }
}

TEST(IndexAretes, AnIndexOfAnotherOutlineOfAsManyPointsIsRefused)
{
    Reference::Hasard h(4105);
    for (const double pas : {0.1, 0.01}) {
        // A star of 160 points rounded to the grid, in both directions.
        Points etoile = Etoile(80, 14.1, 5.3, 30, 45, false);
        for (Point& p : etoile)
            p = {std::round(p.x / pas) * pas, std::round(p.y / pas) * pas};
        for (const bool renverse : {false, true}) {
            if (renverse)
                std::reverse(etoile.begin(), etoile.end());
            const Index_Aretes index(etoile);
            ASSERT_TRUE(index.Liste());
            // The refusal comes before any ray: one point in 40 of the usual
            // ones is enough.
            Points essais;
            const Points tous = Essais(h, etoile, 4);
            for (std::size_t i = 0; i < tous.size(); i += 40)
                essais.push_back(tous[i]);
            for (const auto& [nom, autre] : Autres_De_Meme_Taille(etoile, pas)) {
                ASSERT_EQ(autre.size(), etoile.size());
                ASSERT_NE(autre, etoile) << nom;
                const Boite boite = BoiteDe(autre);
                // Once the index has served its own outline, and before.
                for (const bool servi : {false, true}) {
                    Construc_TabEquaDroite(etoile);
                    if (servi) {
                        const Index_Aretes::Prise prise(index, etoile);
                        Point_In_Polygon(etoile[0].x, etoile[0].y, etoile, BoiteDe(etoile), index);
                    }
                    Construc_TabEquaDroite(autre);
                    int acceptes = Accepte([&] { const Index_Aretes::Prise prise(index, autre); });
                    for (const Point& p : essais)
                        acceptes += Accepte([&] { Point_In_Polygon(p.x, p.y, autre, boite, index); });
                    const double mx = (boite.Min_x + boite.Max_x) / 2;
                    const double my = (boite.Min_y + boite.Max_y) / 2;
                    acceptes += Accepte([&] { Point_In_Spline(mx, my, autre, boite, index); });
                    EXPECT_EQ(acceptes, 0) << "grid " << pas << (renverse ? ", reversed star, " : ", star, ") << nom
                                           << (servi ? ", after its own outline" : "");
                }
            }
            // The same points in another vector are the outline itself: the
            // answers over every edge.
            const Points copie = etoile;
            const Boite boite = BoiteDe(copie);
            Construc_TabEquaDroite(copie);
            const Index_Aretes::Prise prise(index, copie);
            int ecarts = 0;
            for (const Point& p : essais)
                ecarts += Point_In_Polygon(p.x, p.y, copie, boite, index) != Point_In_Polygon(p.x, p.y, copie, boite);
            EXPECT_EQ(ecarts, 0) << "grid " << pas;
        }
    }
}

TEST(IndexAretes, AnIndexOfAnotherOutlineIsRefusedAndATableTooShortFailsAsOverEveryEdge)
{
    const Points etoile = Etoile(40, 0, 0, 10, 20, false);
    Points autre = etoile;
    autre.push_back({1, 1});
    const Index_Aretes index(etoile);
    Construc_TabEquaDroite(autre);
    EXPECT_THROW(Point_In_Polygon(0, 0, autre, BoiteDe(autre), index), platform::RuntimeException);

    // The edge equations are read from the shared table, as the ray cast
    // over every edge reads them.
    Construc_TabEquaDroite({{0, 0}, {1, 1}});
    const Index_Aretes::Prise prise(index, etoile);
    EXPECT_THROW(Point_In_Polygon(0, 15, etoile, BoiteDe(etoile)), std::out_of_range);
    EXPECT_THROW(Point_In_Polygon(0, 15, etoile, BoiteDe(etoile), index), std::out_of_range);
}

TEST(IndexAretes, AnOutlineRebuiltInTheSameStorageOrEditedInPlaceIsRefused)
{
    // The index trusted an outline's storage after its first full
    // comparison: another outline built there, or a vertex moved in place,
    // got the first outline's answers.
    const Points etoile = Etoile(80, 14.1, 5.3, 30, 45, false);
    const Index_Aretes index(etoile);
    ASSERT_TRUE(index.Liste());
    const auto refuse = [&](const Points& contour) {
        Construc_TabEquaDroite(contour);
        const Boite boite = BoiteDe(contour);
        return Accepte([&] {
                   const Index_Aretes::Prise prise(index, contour);
                   Point_In_Polygon(boite.Min_x, boite.Min_y, contour, boite, index);
               }) == 0 &&
               Accepte([&] { Point_In_Polygon(boite.Min_x, boite.Min_y, contour, boite, index); }) == 0;
    };
    {
        // One vertex moved in place, after the index served the outline.
        Points contour = etoile;
        {
            const Index_Aretes::Prise prise(index, contour);
            Construc_TabEquaDroite(contour);
            Point_In_Polygon(contour[3].x, contour[3].y, contour, BoiteDe(contour), index);
        }
        contour[17].x = std::nextafter(contour[17].x, 1e9);
        EXPECT_TRUE(refuse(contour)) << "a vertex moved in place";
    }
    {
        // Another outline of as many points in the storage of the first:
        // the vector keeps its buffer when assigned one of the same size.
        Points contour = etoile;
        const Point* stockage = contour.data();
        {
            const Index_Aretes::Prise prise(index, contour);
            Construc_TabEquaDroite(contour);
            Point_In_Polygon(contour[3].x, contour[3].y, contour, BoiteDe(contour), index);
        }
        Points autre = etoile;
        std::rotate(autre.begin(), autre.begin() + 1, autre.end());
        contour = autre;
        ASSERT_EQ(contour.data(), stockage);
        EXPECT_TRUE(refuse(contour)) << "another outline in the same storage";
    }
}

// The bytes the program holds allocated now.
std::size_t Alloues()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

// A bound passed: the bytes allocated then.
struct Refus_Compte {
    std::size_t alloues;
};

// A count open while it lives, of no bound but the memory of the indexes,
// that refuses by throwing Refus_Compte.
class Compte_Ouvert {
public:
    explicit Compte_Ouvert(double entrees)
    {
        compteur_.borne_travail = kInfini;
        compteur_.borne_segments = kInfini;
        compteur_.borne_entrees = entrees;
        compteur_.depasse = [](const Compte_Travail::Compteur&) { throw Refus_Compte{Alloues()}; };
        avant_ = Compte_Travail::Ecoute(&compteur_);
    }
    ~Compte_Ouvert() { Compte_Travail::Ecoute(avant_); }
    Compte_Ouvert(const Compte_Ouvert&) = delete;
    Compte_Ouvert& operator=(const Compte_Ouvert&) = delete;

    const Compte_Travail::Compteur& Compteur() const { return compteur_; }
    double Etapes(Compte_Travail::Etape etape) const { return compteur_.etapes[static_cast<std::size_t>(etape)]; }

private:
    Compte_Travail::Compteur compteur_;
    Compte_Travail::Compteur* avant_ = nullptr;
};

Points Ronde(int sommets, double r)
{
    Points pts;
    for (int i = 0; i <= sommets; ++i)
        pts.push_back({500 + r * std::cos(2 * std::numbers::pi * i / sommets),
                       500 + r * std::sin(2 * std::numbers::pi * i / sommets)});
    return pts;
}

// The edge table and the index of a large outline took their memory before
// their entries were counted: an outline of 20 million vertices held a
// gigabyte before it was refused.
TEST(IndexAretes, AnOutlineIsCountedWithItsMemoryBeforeItsTableOrIndexIsAllocated)
{
    using Compte_Travail::Etape;
    const Points ronde = Ronde(100000, 450);
    // The table and the index need some 2.4 and 14 MB.
    constexpr double kBorne = 1000;
    constexpr std::size_t kJeu = 256 * 1024;
    Geometrie::Tab_EquaDroite.assign(3, EquationDroite{});
    const std::size_t avant = Alloues();
    {
        const Compte_Ouvert compte(kBorne);
        try {
            Construc_TabEquaDroite(ronde);
            ADD_FAILURE() << "the table was built";
        } catch (const Refus_Compte& refus) {
            EXPECT_LT(refus.alloues, avant + kJeu);
        }
        EXPECT_EQ(Geometrie::Tab_EquaDroite.size(), 3u);
        try {
            const Index_Aretes index(ronde);
            ADD_FAILURE() << "the index was built";
        } catch (const Refus_Compte& refus) {
            EXPECT_LT(refus.alloues, avant + kJeu);
        }
    }
    // Under a bound they fit, the table is held while it is built and
    // given back; the index holds its copy of the outline, its band starts
    // and its entries, and gives them back.
    {
        const Compte_Ouvert compte(kInfini);
        Construc_TabEquaDroite(ronde);
        EXPECT_EQ(compte.Compteur().entrees, 0);
        EXPECT_EQ(compte.Etapes(Etape::Index), 3.0 * static_cast<double>(ronde.size()));
        {
            const Index_Aretes index(ronde);
            ASSERT_TRUE(index.Liste());
            // The copy, 2 entries a point, and at least one band start and
            // one entry an edge on each axis.
            EXPECT_GE(compte.Compteur().entrees, 6.0 * static_cast<double>(ronde.size()) - 6);
        }
        EXPECT_EQ(compte.Compteur().entrees, 0);
    }
    Geometrie::Tab_EquaDroite.clear();
}

// The texture of a motif over an outline of points, each segment cut with
// the index's edges near it, and with every edge.
struct Motif_Pose {
    std::vector<double> x, y;
    double croisements = 0;
    double segments = 0;
};

Motif_Pose Pose(const Points& contour, const std::vector<std::array<Point, 2>>& segments, bool indexe)
{
    Construc_TabEquaDroite(contour);
    const Boite boite = BoiteDe(contour);
    const Index_Aretes index(contour);
    const Index_Aretes::Prise prise(index, contour);
    const Compte_Ouvert compte(kInfini);
    Motif_Pose pose;
    const auto dedans = [&](double x, double y) { return Point_In_Polygon(x, y, contour, boite, index); };
    for (const auto& [a, b] : segments) {
        if (indexe)
            Morceaux_Dans_Contour(contour, index, 3, dedans, a.x, a.y, b.x, b.y, pose.x, pose.y);
        else
            Morceaux_Dans_Contour(contour, 3, dedans, a.x, a.y, b.x, b.y, pose.x, pose.y);
    }
    pose.croisements = compte.Etapes(Compte_Travail::Etape::Croisement);
    pose.segments = static_cast<double>(segments.size());
    return pose;
}

// A motif tiled over the outline's box at step pas: a short oblique
// segment, a level and an upright one as long as the step, and one three
// steps long; and segments along the outline's edges, from vertex to
// vertex, and from vertex to a hair beyond the next.
std::vector<std::array<Point, 2>> Segments_Motif(const Points& contour, double pas)
{
    const Boite b = BoiteDe(contour);
    std::vector<std::array<Point, 2>> segments;
    for (double x = b.Min_x - pas; x <= b.Max_x + pas; x += pas)
        for (double y = b.Min_y - pas; y <= b.Max_y + pas; y += pas) {
            segments.push_back({Point{x, y + 0.3 * pas}, Point{x + pas, y + 0.7 * pas}});
            segments.push_back({Point{x, y}, Point{x + pas, y}});
            segments.push_back({Point{x, y}, Point{x, y + pas}});
            segments.push_back({Point{x + 0.1 * pas, y}, Point{x + 3 * pas, y + pas}});
        }
    for (std::size_t i = 0; i + 1 < contour.size(); i += 7) {
        const Point& v = contour[i];
        const Point& w = contour[i + 1];
        segments.push_back({v, w});
        segments.push_back({v, Point{std::nextafter(w.x, 2 * w.x - v.x), std::nextafter(w.y, 2 * w.y - v.y)}});
        segments.push_back({v, v});
    }
    return segments;
}

// Each segment of a motif was crossed with every edge of its outline: a
// round polygon of 10 000 vertices filled at a step of 5 took seconds.
TEST(IndexAretes, AMotifSegmentIsCrossedWithTheIndexedEdgesNearItAndKeepsTheSamePieces)
{
    Reference::Hasard h(77);
    const struct {
        std::string nom;
        Points pts;
        double pas;
    } cas[] = {
        {"round polygon", Ronde(1000, 450), 40},
        {"star", Etoile(300, 500, 500, 300, 450, false), 50},
        {"decimal star far from the origin", Etoile(150, 1e6 + 0.3, -2e6, 1e3, 1.5e3, true), 100},
        {"random whole grid", Au_Hasard(h, 400, 40, 1), 2},
        {"random decimal grid", Au_Hasard(h, 400, 200, 0.1), 0.9},
    };
    for (const auto& c : cas) {
        for (const Points& contour : Ouverte_Et_Fermee(c.pts)) {
            SCOPED_TRACE(c.nom + (contour.back() == contour.front() ? ", closed" : ", open"));
            const auto segments = Segments_Motif(contour, c.pas);
            const Motif_Pose toutes = Pose(contour, segments, false);
            const Motif_Pose pres = Pose(contour, segments, true);
            EXPECT_GT(toutes.x.size(), 0u);
            // Bit for bit the same pieces, in the same order.
            EXPECT_TRUE(pres.x == toutes.x && pres.y == toutes.y);
            const double aretes = static_cast<double>(contour.size());
            EXPECT_GE(toutes.croisements, toutes.segments * (aretes - 1));
            EXPECT_LT(pres.croisements, toutes.croisements / 4);
        }
    }
}

// A segment's crossings with the edges listed near it take each vertex to
// the side of its line that the rounding of the whole outline gives, as the
// crossings with every edge do, and the edges are listed near it within that
// rounding: an outline reaching 1e9 out puts a vertex 0.5 off a segment near
// the origin on its line, where the segment's own figures would not.
TEST(IndexAretes, ASegmentIsCrossedWithTheListedEdgesToTheRoundingOfTheWholeOutline)
{
    const ToutListe tout;
    // A spike from beside the origin out to 1e9 and back, its edges zigzag
    // so that the index lists them in bands of a few points across.
    Points pointe = {{4, 3}, {5, 0.5}, {6, -2}};
    constexpr int kDents = 150;
    for (int i = 1; i <= kDents; ++i)
        pointe.push_back({10 * std::pow(1e8, static_cast<double>(i) / kDents), i % 2 == 0 ? -2.0 : -1.0});
    for (int i = kDents; i >= 1; --i)
        pointe.push_back({10 * std::pow(1e8, static_cast<double>(i) / kDents), i % 2 == 0 ? 5.0 : 4.0});
    const Index_Aretes index(pointe);
    const Index_Aretes::Prise prise(index, pointe);
    ASSERT_TRUE(index.Liste());
    const struct {
        const char* quoi;
        Point a, b;
    } cas[] = {
        {"level, beneath the vertex", {0, 0}, {10, 0}},
        {"level, the other way", {10, 0}, {0, 0}},
        {"slanting beneath the vertex", {0, 0.2}, {10, -0.2}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        const std::vector<Point> toutes = FindSplineCrossings(c.a.x, c.a.y, c.b.x, c.b.y, pointe).OnSegment;
        // The vertex itself, on both its edges.
        ASSERT_EQ(toutes, (Points{{5, 0.5}, {5, 0.5}}));
        EXPECT_EQ(Croisements_Sur_Segment(c.a.x, c.a.y, c.b.x, c.b.y, pointe, index).OnSegment, toutes);
    }
}

} // namespace
