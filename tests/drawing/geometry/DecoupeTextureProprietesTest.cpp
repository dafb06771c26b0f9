// Every texture cutter against the reference geometry, on random segments in
// general position and on the degenerate ones: through corners and vertices,
// tangent, along and ending on the border, along and across a radius, each
// family on whole-number shapes and on decimal ones, where rounding bites,
// and segments a hair off the horizontal and the vertical through the
// shapes' special points. What must agree is the part of each segment that
// is kept; the cutters fix the order and the direction of the pieces on
// their own.
#include "drawing/FamillesDegenerees.h"
#include "drawing/GeometrieReference.h"
#include "drawing/geometry/BoiteDe.h"
#include "drawing/geometry/Coupe_Convexe.h"
#include "drawing/geometry/Coupe_Polygone.h"
#include "drawing/geometry/Coupe_Secteur.h"
#include "drawing/geometry/Decoupe_Generique.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Point_In_Polygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace Geometrie;

namespace {

// The kept pieces of one pair.
std::vector<Troncon> Morceaux(const Coupe_Paire& s)
{
    std::vector<Troncon> m;
    if (!s.retiree)
        m.push_back(s.enPlace);
    m.insert(m.end(), s.ajouts.begin(), s.ajouts.end());
    return m;
}

using Coupeur = std::function<void(const Point& A, const Point& B, bool ei, bool eo, Coupe_Paire& s)>;
using Reference::Segments;

struct Forme {
    std::string nom;
    Coupeur coupe;
    Reference::Forme reference;
};

// Runs every segment through the cutter with the two flag settings the
// callers use.
void Compare(const Forme& f, const Segments& segments, const std::string& famille)
{
    Reference::Juge_Famille(
        f.nom + " " + famille, segments,
        [&](const Point& A, const Point& B) {
            for (const bool ei : {true, false}) {
                Coupe_Paire s;
                s.Debut(A, B);
                f.coupe(A, B, ei, !ei, s);
                std::vector<Reference::Morceau> m;
                for (const Troncon& t : Morceaux(s))
                    m.push_back({t.a, t.b});
                const std::string ecart = Reference::Ecart(f.reference, A, B, m, !ei, ei);
                if (!ecart.empty())
                    return (ei ? "[erasing inside]: " : "[erasing outside]: ") + ecart;
            }
            return std::string();
        });
}

using Reference::Hasard;

constexpr int kTirages = 3000;

std::string Nom(const char* forme, const Boite& b)
{
    std::ostringstream s;
    s << forme << " (" << b.Min_x << ", " << b.Min_y << ")-(" << b.Max_x << ", " << b.Max_y << ")";
    return s.str();
}

Forme Rectangle(const Boite& boite)
{
    return {Nom("rectangle", boite),
            [boite](const Point& A, const Point& B, bool ei, bool eo, Coupe_Paire& s) {
                Coupe_Rect(A, B, boite, ei, eo, 3, s);
            },
            Reference::Rectangle(boite.Min_x, boite.Min_y, boite.Max_x, boite.Max_y)};
}

TEST(TextureCutters, RectangleKeepsExactlyItsSide)
{
    Hasard h(1);
    // Whole corners; decimal ones; whole ones with a diagonal of awkward
    // slope.
    for (const Boite& b : {Boite{-20, 10, 60, 50}, Boite{14.1, 5.3, 24.1, 6.3}, Boite{149, 43, 193, 167}})
        for (const auto& famille : Reference::Familles_Rectangle(h, b.Min_x, b.Min_y, b.Max_x, b.Max_y, kTirages))
            Compare(Rectangle(b), famille.segments, famille.nom);
}

Forme Ovale(const Boite& boite)
{
    return {Nom("oval", boite),
            [boite](const Point& A, const Point& B, bool ei, bool eo, Coupe_Paire& s) {
                Coupe_Ovale(A, B, boite, ei, eo, 3, s);
            },
            Reference::Ellipse(boite.Min_x, boite.Min_y, boite.Max_x, boite.Max_y)};
}

TEST(TextureCutters, OvalKeepsExactlyItsSide)
{
    Hasard h(2);
    // Whole and decimal boxes, a circle, and below zero on both axes, where
    // a box taken from 0 would reach across.
    for (const Boite& b : {Boite{-20, 10, 60, 50}, Boite{0, 0, 20, 10}, Boite{-20.3, 10.7, 60.1, 50.9},
                           Boite{50, 50, 150, 150}, Boite{-90, -70, -30, -20}})
        for (const auto& famille : Reference::Familles_Ellipse(h, b.Min_x, b.Min_y, b.Max_x, b.Max_y, kTirages))
            Compare(Ovale(b), famille.segments, famille.nom);
}

TEST(TextureCutters, FlatOvalsHoldNothingAndGiveNoNaN)
{
    Hasard h(5);
    for (const Boite& b : {Boite{5, 0, 5, 10}, Boite{0, 5, 10, 5}, Boite{0, 0, 1e-200, 100}}) {
        Segments general{{{0, -50}, {0, 150}}};
        for (int i = 0; i < kTirages / 10; ++i)
            general.push_back(
                {h.Autour(b.Min_x, b.Min_y, b.Max_x, b.Max_y), h.Autour(b.Min_x, b.Min_y, b.Max_x, b.Max_y)});
        Compare(Ovale(b), general, "general");
        for (const auto& famille : h.Presque_Axiaux({{b.Min_x, b.Min_y}, {b.Max_x, b.Max_y}}, 100))
            Compare(Ovale(b), famille.segments, famille.nom);
    }
}

// A polygon's texture cutter, or a spline's over the points of its curve.
Forme Contour(const std::string& nom, const std::vector<Point>& pts, bool spline)
{
    const Boite boite = BoiteDe(pts);
    const auto dedans = [pts, boite, spline](double x, double y) {
        Construc_TabEquaDroite(pts);
        return spline ? Point_In_Spline(x, y, pts, boite) : Point_In_Polygon(x, y, pts, boite);
    };
    return {nom,
            [pts, dedans](const Point& A, const Point& B, bool ei, bool eo, Coupe_Paire& s) {
                Construc_TabEquaDroite(pts);
                std::vector<Point> coupes;
                Coupe_Polygone(A, B, pts, Echelle_Contour::De(pts), dedans, ei, eo, coupes, s);
            },
            Reference::Contour(pts)};
}

// A non-convex outline on whole vertices, and one on decimal vertices.
const std::vector<Point> kContourEntier{{0, 0}, {40, -10}, {50, 20}, {30, 10}, {20, 40}, {60, 50}, {-10, 45}};
const std::vector<Point> kContourDecimal{{0.3, 0.7},   {44.1, -10.3}, {55.3, 22.1}, {33.1, 11.3},
                                         {22.1, 44.3}, {66.1, 55.3},  {-10.9, 49.7}};

TEST(TextureCutters, PolygonAndSplineCurveKeepExactlyTheirSide)
{
    Hasard h(3);
    // Each outline open (the closing edge comes back), and closed with its
    // first vertex repeated.
    for (const auto& ouvert : {kContourEntier, kContourDecimal}) {
        std::vector<Point> ferme = ouvert;
        ferme.push_back(ferme.front());
        const std::string sommets = ouvert[0].x == 0 ? " on whole vertices" : " on decimal vertices";
        for (const auto& [nom, pts, spline] :
             {std::tuple{"open polygon", ouvert, false}, std::tuple{"closed polygon", ferme, false},
              std::tuple{"spline curve", ferme, true}})
            for (const auto& famille : Reference::Familles_Contour(h, ouvert, kTirages))
                Compare(Contour(nom + sommets, pts, spline), famille.segments, famille.nom);
    }
}

Forme Secteur_(const Secteur& s)
{
    std::ostringstream nom;
    nom << "sector " << s.cx << ", " << s.cy << ", " << s.r << ", " << s.debut << ", " << s.balayage;
    return {nom.str(),
            [s](const Point& A, const Point& B, bool ei, bool eo, Coupe_Paire& out) {
                std::vector<Point> hits;
                Coupe_Secteur(A, B, s, ei, eo, 3, 3, hits, out);
            },
            Reference::Secteur(s.cx, s.cy, s.r, s.debut, s.balayage)};
}

// Sectors narrow and wide, turning either way, on whole and on decimal
// coordinates.
const std::vector<Secteur> kSecteurs{
    {0, 0, 100, 0, 90},  {0, 0, 100, 45, 270},        {20, -10, 60, 200, -120},       {5, 5, 80, -30, 300},
    {0, 0, 50, 10, 170}, {119.5, 115, 52.1, 0, -270}, {116.1, 120.3, 21.1, 342, 152}, {187, 142.5, 31.6, 270, 270}};

TEST(TextureCutters, SectorKeepsExactlyItsSide)
{
    Hasard h(4);
    for (const Secteur& s : kSecteurs)
        for (const auto& famille : Reference::Familles_Secteur(h, s.cx, s.cy, s.r, s.debut, s.balayage, kTirages / 3))
            Compare(Secteur_(s), famille.segments, famille.nom);
}

TEST(TextureCutters, PlainClippingCutsAtTheCrossingsWithinTheSegmentOnly)
{
    const Dedans dansBande = [](double x, double) { return x >= 0 && x <= 10; };
    struct Cas {
        const char* nom;
        std::vector<Point> coupes;
        bool ei;
        std::vector<Troncon> voulu;
        bool retiree;
    };
    const Point A{-5, 0};
    const Point B{15, 0};
    const std::vector<Cas> cas = {
        {"inside erased: two pieces from A on", {{10, 0}, {0, 0}}, true, {{A, {0, 0}}, {{10, 0}, B}}, false},
        {"outside erased: the middle", {{0, 0}, {10, 0}}, false, {{{0, 0}, {10, 0}}}, false},
        {"repeated and outlying crossings change nothing", {{0, 0}, {0, 0}, {30, 0}, {-9, 0}, {10, 0}}, false,
         {{{0, 0}, {10, 0}}}, false},
        {"a crossing at an end is no cut", {{-5, 0}, {15, 0}}, false, {{A, B}}, false},
        {"no crossing: judged at the middle", {}, true, {}, true},
        {"non-finite crossings are passed over", {{NAN, 0}, {0, 0}, {10, 0}, {INFINITY, 0}}, false,
         {{{0, 0}, {10, 0}}}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Coupe_Paire s;
        Decoupe_Generique(A, B, c.coupes, dansBande, c.ei, !c.ei, s);
        EXPECT_EQ(s.retiree, c.retiree);
        const std::vector<Troncon> m = Morceaux(s);
        ASSERT_EQ(m.size(), c.voulu.size());
        for (std::size_t i = 0; i < m.size(); ++i) {
            EXPECT_EQ(m[i].a, c.voulu[i].a) << i;
            EXPECT_EQ(m[i].b, c.voulu[i].b) << i;
        }
    }
    Coupe_Paire s;
    Decoupe_Generique({5, 5}, {5, 5}, {}, dansBande, true, false, s);
    EXPECT_TRUE(s.retiree);
    Decoupe_Generique({5, 5}, {5, 5}, {}, dansBande, false, true, s);
    EXPECT_FALSE(s.retiree);
}

} // namespace

namespace {

TEST(TextureScan, ACutterFailingHalfWayLeavesThePairsAlreadyCut)
{
    // Four pairs at x = 0, 1, 2, 3; the scan meets the last first. The
    // pair at x = 3 is removed, the one at x = 2 moved and split, and the
    // cutter fails at x = 1: the pairs below stay as they were.
    std::vector<double> gx{0, 0, 1, 1, 2, 2, 3, 3};
    std::vector<double> gy{0, 1, 0, 1, 0, 1, 0, 1};
    const auto coupe = [](const Point& A, const Point& B, Coupe_Paire& s) {
        if (A.x == 3) {
            s.retiree = true;
        } else if (A.x == 2) {
            s.enPlace.b = Point{2, 0.5};
            s.ajouts.push_back({Point{9, 9}, B});
        } else {
            throw std::runtime_error("cut");
        }
    };
    EXPECT_THROW(Decoupe_Texture(gx, gy, coupe), std::runtime_error);
    EXPECT_EQ(gx, (std::vector<double>{0, 0, 1, 1, 2, 2, 9, 2}));
    EXPECT_EQ(gy, (std::vector<double>{0, 1, 0, 1, 0, 0.5, 9, 1}));
}

} // namespace
