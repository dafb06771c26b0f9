// Every texture cutter against the reference geometry, on random segments in
// general position and on the degenerate ones: through corners and vertices,
// tangent, along and ending on the border, along and across a radius, each
// family on whole-number shapes and on decimal ones, where rounding bites,
// and segments a hair off the horizontal and the vertical through the
// shapes' special points. What must agree is the part of each segment that
// is kept; the cutters fix the order and the direction of the pieces on
// their own.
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
#include <map>
#include <numbers>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace Geometrie;

namespace {

constexpr double kPi = std::numbers::pi;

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
using Segments = std::vector<std::pair<Point, Point>>;

struct Forme {
    std::string nom;
    Coupeur coupe;
    Reference::Forme reference;
};

// Runs every segment through the cutter with the two flag settings the
// callers use, and reports the first disagreements with the reference.
void Compare(const Forme& f, const Segments& segments, const std::string& famille, Reference::En_Attente& attente)
{
    if (attente.Attend(f.nom + " " + famille))
        return;
    int fautes = 0;
    for (const auto& [A, B] : segments) {
        for (const bool ei : {true, false}) {
            Coupe_Paire s;
            s.Debut(A, B);
            f.coupe(A, B, ei, !ei, s);
            std::vector<Reference::Morceau> m;
            for (const Troncon& t : Morceaux(s))
                m.push_back({t.a, t.b});
            const std::string ecart = Reference::Ecart(f.reference, A, B, m, !ei, ei);
            if (!ecart.empty() && ++fautes <= 5)
                ADD_FAILURE() << f.nom << " " << famille << (ei ? " [erasing inside]: " : " [erasing outside]: ")
                              << ecart;
        }
    }
    EXPECT_EQ(fautes, 0) << f.nom << " " << famille;
}

class Hasard {
public:
    explicit Hasard(unsigned graine) : gen_(graine) {}
    double Reel(double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen_); }
    int Entier(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen_); }
    Point Pt(double a, double b) { return {Reel(a, b), Reel(a, b)}; }
    // A point of the box grown by its size on every side.
    Point Autour(const Boite& b)
    {
        const double l = std::max(b.Max_x - b.Min_x, b.Max_y - b.Min_y);
        return {Reel(b.Min_x - l, b.Max_x + l), Reel(b.Min_y - l, b.Max_y + l)};
    }
    // A segment through p in direction (dx, dy), its ends at random
    // multiples on either side (whole multiples keep p exactly on the line
    // for small whole directions and whole p).
    std::pair<Point, Point> Par(const Point& p, double dx, double dy, bool entier)
    {
        double k1 = entier ? Entier(1, 8) : Reel(0.1, 8);
        double k2 = entier ? Entier(1, 8) : Reel(0.1, 8);
        if (Entier(0, 3) == 0)
            k2 = -k2 / 2; // both ends on one side
        return {{p.x - k1 * dx, p.y - k1 * dy}, {p.x + k2 * dx, p.y + k2 * dy}};
    }
    // Segments off the axes by ecart through each point, reaching about the
    // box's size on either side.
    Segments Presque_Axiaux(const std::vector<Point>& points, double taille, double ecart)
    {
        Segments s;
        for (const Point& p : points)
            for (const auto& seg :
                 Reference::Presque_Axiaux(p, Reel(0.2, 1.5) * taille, Reel(0.2, 1.5) * taille, ecart))
                s.push_back(seg);
        return s;
    }

private:
    std::mt19937 gen_;
};

constexpr int kTirages = 3000;

// Temporary (issue 34): the rows that fail on main, with their faults.
const std::map<std::string, std::string> kEnAttente = {
    {"closed polygon on decimal vertices 1 ulp off the axes", "1"},
    {"closed polygon on decimal vertices 1e-09 off the axes", "1"},
    {"closed polygon on decimal vertices 1e-12 off the axes", "1"},
    {"closed polygon on whole vertices 1 ulp off the axes", "1"},
    {"closed polygon on whole vertices 1e-09 off the axes", "1"},
    {"closed polygon on whole vertices 1e-12 off the axes", "1"},
    {"open polygon on decimal vertices 1 ulp off the axes", "1"},
    {"open polygon on decimal vertices 1e-09 off the axes", "1"},
    {"open polygon on decimal vertices 1e-12 off the axes", "1"},
    {"open polygon on whole vertices 1 ulp off the axes", "1"},
    {"open polygon on whole vertices 1e-09 off the axes", "1"},
    {"open polygon on whole vertices 1e-12 off the axes", "1"},
    {"oval (-20, 10)-(60, 50) 1 ulp off the axes", "1"},
    {"oval (-20, 10)-(60, 50) 1e-06 off the axes", "1"},
    {"oval (-20, 10)-(60, 50) 1e-09 off the axes", "1"},
    {"oval (-20, 10)-(60, 50) 1e-12 off the axes", "1"},
    {"oval (-20.3, 10.7)-(60.1, 50.9) 1 ulp off the axes", "1"},
    {"oval (-20.3, 10.7)-(60.1, 50.9) 1e-06 off the axes", "1"},
    {"oval (-20.3, 10.7)-(60.1, 50.9) 1e-09 off the axes", "1"},
    {"oval (-20.3, 10.7)-(60.1, 50.9) 1e-12 off the axes", "1"},
    {"oval (-20.3, 10.7)-(60.1, 50.9) ending on the ellipse", "1"},
    {"oval (-90, -70)-(-30, -20) 1 ulp off the axes", "1"},
    {"oval (-90, -70)-(-30, -20) 1e-06 off the axes", "1"},
    {"oval (-90, -70)-(-30, -20) 1e-09 off the axes", "1"},
    {"oval (-90, -70)-(-30, -20) 1e-12 off the axes", "1"},
    {"oval (-90, -70)-(-30, -20) ending on the ellipse", "1"},
    {"oval (0, 0)-(20, 10) 1 ulp off the axes", "1"},
    {"oval (0, 0)-(20, 10) 1e-06 off the axes", "1"},
    {"oval (0, 0)-(20, 10) 1e-09 off the axes", "1"},
    {"oval (0, 0)-(20, 10) 1e-12 off the axes", "1"},
    {"oval (50, 50)-(150, 150) 1 ulp off the axes", "1"},
    {"oval (50, 50)-(150, 150) 1e-06 off the axes", "1"},
    {"oval (50, 50)-(150, 150) 1e-09 off the axes", "1"},
    {"oval (50, 50)-(150, 150) 1e-12 off the axes", "1"},
    {"rectangle (14.1, 5.3)-(24.1, 6.3) through corners", "2"},
    {"rectangle (149, 43)-(193, 167) along the border", "2"},
    {"rectangle (149, 43)-(193, 167) through two corners", "2"},
    {"sector 0, 0, 100, 0, 90 1e-06 off the axes", "1, 3"},
    {"sector 0, 0, 100, 45, 270 1 ulp off the axes", "1, 3"},
    {"sector 0, 0, 100, 45, 270 1e-06 off the axes", "1, 3"},
    {"sector 0, 0, 100, 45, 270 1e-09 off the axes", "1, 3"},
    {"sector 0, 0, 100, 45, 270 1e-12 off the axes", "1, 3"},
    {"sector 116.1, 120.3, 21.1, 342, 152 1 ulp off the axes", "1, 3"},
    {"sector 116.1, 120.3, 21.1, 342, 152 1e-06 off the axes", "1, 3"},
    {"sector 116.1, 120.3, 21.1, 342, 152 1e-09 off the axes", "1, 3"},
    {"sector 116.1, 120.3, 21.1, 342, 152 1e-12 off the axes", "1, 3"},
    {"sector 116.1, 120.3, 21.1, 342, 152 ending on the border", "3"},
    {"sector 119.5, 115, 52.1, 0, -270 1 ulp off the axes", "1, 3"},
    {"sector 119.5, 115, 52.1, 0, -270 1e-06 off the axes", "1, 3"},
    {"sector 119.5, 115, 52.1, 0, -270 1e-09 off the axes", "1, 3"},
    {"sector 119.5, 115, 52.1, 0, -270 1e-12 off the axes", "1, 3"},
    {"sector 187, 142.5, 31.6, 270, 270 1 ulp off the axes", "1, 3"},
    {"sector 187, 142.5, 31.6, 270, 270 1e-06 off the axes", "1, 3"},
    {"sector 187, 142.5, 31.6, 270, 270 1e-09 off the axes", "1, 3"},
    {"sector 187, 142.5, 31.6, 270, 270 1e-12 off the axes", "1, 3"},
    {"sector 187, 142.5, 31.6, 270, 270 through an end of the arc", "3"},
    {"sector 20, -10, 60, 200, -120 1 ulp off the axes", "1, 3"},
    {"sector 20, -10, 60, 200, -120 1e-06 off the axes", "1, 3"},
    {"sector 20, -10, 60, 200, -120 1e-09 off the axes", "1, 3"},
    {"sector 20, -10, 60, 200, -120 1e-12 off the axes", "1, 3"},
    {"sector 5, 5, 80, -30, 300 1 ulp off the axes", "1, 3"},
    {"sector 5, 5, 80, -30, 300 1e-06 off the axes", "1, 3"},
    {"sector 5, 5, 80, -30, 300 1e-09 off the axes", "1, 3"},
    {"sector 5, 5, 80, -30, 300 1e-12 off the axes", "1, 3"},
    {"spline curve on decimal vertices 1 ulp off the axes", "1"},
    {"spline curve on decimal vertices 1e-09 off the axes", "1"},
    {"spline curve on decimal vertices 1e-12 off the axes", "1"},
    {"spline curve on whole vertices 1 ulp off the axes", "1"},
    {"spline curve on whole vertices 1e-09 off the axes", "1"},
    {"spline curve on whole vertices 1e-12 off the axes", "1"},
};

Segments Generaux(Hasard& h, double a, double b)
{
    Segments s;
    for (int i = 0; i < kTirages; ++i)
        s.push_back({h.Pt(a, b), h.Pt(a, b)});
    return s;
}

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
    Reference::En_Attente attente(kEnAttente);
    Hasard h(1);
    // Whole corners; decimal ones; whole ones with a diagonal of awkward
    // slope.
    for (const Boite& boite : {Boite{-20, 10, 60, 50}, Boite{14.1, 5.3, 24.1, 6.3}, Boite{149, 43, 193, 167}}) {
        const Forme f = Rectangle(boite);
        const double taille = std::max(boite.Max_x - boite.Min_x, boite.Max_y - boite.Min_y);
        const Point coins[4] = {{boite.Min_x, boite.Min_y},
                                {boite.Max_x, boite.Min_y},
                                {boite.Max_x, boite.Max_y},
                                {boite.Min_x, boite.Max_y}};
        Segments general, coin, diagonale, bord, bout, axes;
        for (int i = 0; i < kTirages; ++i) {
            general.push_back({h.Autour(boite), h.Autour(boite)});
            const double pas = taille / 16;
            coin.push_back(h.Par(coins[h.Entier(0, 3)], h.Entier(-5, 5) * pas, h.Entier(-5, 5) * pas, true));
            // Through two opposite corners, beyond them, ending on one or
            // running from inside.
            const int k = h.Entier(0, 1);
            const Point& c = coins[k];
            const Point& d = coins[k + 2];
            const double u = h.Entier(0, 3) == 0 ? 0.0 : h.Reel(-1, 1);
            const double v = h.Entier(0, 3) == 0 ? 1.0 : h.Reel(0, 2);
            diagonale.push_back(
                {{c.x + u * (d.x - c.x), c.y + u * (d.y - c.y)}, {c.x + v * (d.x - c.x), c.y + v * (d.y - c.y)}});
            const Point& p = coins[h.Entier(0, 3)];
            const Point& q = coins[(h.Entier(0, 3))];
            const double s = h.Entier(-4, 8) / 4.0;
            const double t = h.Entier(-4, 8) / 4.0;
            bord.push_back(
                {{p.x + s * (q.x - p.x), p.y + s * (q.y - p.y)}, {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)}});
            const Point sur = h.Entier(0, 1)
                ? Point{h.Entier(0, 1) ? boite.Min_x : boite.Max_x, h.Reel(boite.Min_y, boite.Max_y)}
                : Point{h.Reel(boite.Min_x, boite.Max_x), h.Entier(0, 1) ? boite.Min_y : boite.Max_y};
            bout.push_back({h.Autour(boite), sur});
            bout.push_back({sur, h.Autour(boite)});
            const Point a = h.Autour(boite);
            const Point b = h.Autour(boite);
            const double x = h.Entier(0, 2) == 0 ? (h.Entier(0, 1) ? boite.Min_x : boite.Max_x) : a.x;
            const double y = h.Entier(0, 2) == 0 ? (h.Entier(0, 1) ? boite.Min_y : boite.Max_y) : a.y;
            axes.push_back(h.Entier(0, 1) ? std::pair<Point, Point>{{x, a.y}, {x, b.y}}
                                          : std::pair<Point, Point>{{a.x, y}, {b.x, y}});
        }
        const Point milieu{(boite.Min_x + boite.Max_x) / 2, (boite.Min_y + boite.Max_y) / 2};
        Compare(f, general, "general", attente);
        Compare(f, coin, "through corners", attente);
        Compare(f, diagonale, "through two corners", attente);
        Compare(f, bord, "along the border", attente);
        Compare(f, bout, "ending on the border", attente);
        Compare(f, axes, "axis-parallel", attente);
        // The corners, the middle and a decimal point of a side.
        const Point surBord{boite.Min_x + 0.3 * (boite.Max_x - boite.Min_x), boite.Min_y};
        const std::vector<Point> speciaux{coins[0], coins[1], coins[2], coins[3], milieu, surBord};
        for (const double ecart : Reference::kEcarts)
            Compare(f, h.Presque_Axiaux(speciaux, taille, ecart), Reference::Nom_Ecart(ecart), attente);
    }
    attente.Fin();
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
    Reference::En_Attente attente(kEnAttente);
    Hasard h(2);
    // Whole and decimal boxes, a circle, and below zero on both axes, where
    // a box taken from 0 would reach across.
    for (const Boite& boite : {Boite{-20, 10, 60, 50}, Boite{0, 0, 20, 10}, Boite{-20.3, 10.7, 60.1, 50.9},
                               Boite{50, 50, 150, 150}, Boite{-90, -70, -30, -20}}) {
        const Forme f = Ovale(boite);
        const double cx = (boite.Min_x + boite.Max_x) / 2;
        const double cy = (boite.Min_y + boite.Max_y) / 2;
        const double rx = (boite.Max_x - boite.Min_x) / 2;
        const double ry = (boite.Max_y - boite.Min_y) / 2;
        Segments general, tangente, bout, centre, axes;
        for (int i = 0; i < kTirages; ++i) {
            general.push_back({h.Autour(boite), h.Autour(boite)});
            const double t = h.Reel(0, 2 * kPi);
            const Point p{cx + rx * std::cos(t), cy + ry * std::sin(t)};
            // The tangent direction at p.
            tangente.push_back(h.Par(p, -rx * std::sin(t) / 10, ry * std::cos(t) / 10, false));
            bout.push_back({h.Autour(boite), p});
            bout.push_back({p, h.Autour(boite)});
            centre.push_back(h.Par({cx, cy}, h.Reel(-rx, rx) / 8, h.Reel(-ry, ry) / 8, false));
            const Point a = h.Autour(boite);
            const Point b = h.Autour(boite);
            const double x = h.Entier(0, 2) == 0 ? (h.Entier(0, 1) ? boite.Min_x : boite.Max_x) : a.x;
            const double y = h.Entier(0, 2) == 0 ? (h.Entier(0, 1) ? boite.Min_y : boite.Max_y) : a.y;
            axes.push_back({{x, a.y}, {x, b.y}});
            axes.push_back({{a.x, y}, {b.x, y}});
        }
        Compare(f, general, "general", attente);
        Compare(f, tangente, "tangent", attente);
        Compare(f, bout, "ending on the ellipse", attente);
        Compare(f, centre, "through the centre", attente);
        Compare(f, axes, "axis-parallel and tangent at the box", attente);
        // The centre, the ends of the axes, and a decimal point inside.
        const std::vector<Point> speciaux{{cx, cy},          {boite.Min_x, cy}, {boite.Max_x, cy},
                                          {cx, boite.Min_y}, {cx, boite.Max_y}, {cx - 0.6 * rx, cy - 0.8 * ry}};
        for (const double ecart : Reference::kEcarts)
            Compare(f, h.Presque_Axiaux(speciaux, 2 * std::max(rx, ry), ecart), Reference::Nom_Ecart(ecart), attente);
    }
    attente.Fin();
}

TEST(TextureCutters, FlatOvalsHoldNothingAndGiveNoNaN)
{
    Reference::En_Attente attente(kEnAttente);
    Hasard h(5);
    for (const Boite& boite : {Boite{5, 0, 5, 10}, Boite{0, 5, 10, 5}, Boite{0, 0, 1e-200, 100}}) {
        const Forme f = Ovale(boite);
        Segments general{{{0, -50}, {0, 150}}};
        for (int i = 0; i < kTirages / 10; ++i)
            general.push_back({h.Autour(boite), h.Autour(boite)});
        Compare(f, general, "general", attente);
        for (const double ecart : Reference::kEcarts)
            Compare(f, h.Presque_Axiaux({{boite.Min_x, boite.Min_y}, {boite.Max_x, boite.Max_y}}, 100, ecart),
                    Reference::Nom_Ecart(ecart), attente);
    }
    attente.Fin();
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
            [pts, boite, dedans](const Point& A, const Point& B, bool ei, bool eo, Coupe_Paire& s) {
                Construc_TabEquaDroite(pts);
                std::vector<Point> coupes;
                Coupe_Polygone(A, B, pts, boite, dedans, ei, eo, coupes, s);
            },
            Reference::Contour(pts)};
}

TEST(TextureCutters, PolygonAndSplineCurveKeepExactlyTheirSide)
{
    Reference::En_Attente attente(kEnAttente);
    // A non-convex outline, open (the closing edge comes back), and closed
    // with its first vertex repeated; on whole and on decimal vertices.
    const std::vector<Point> entier{{0, 0}, {40, -10}, {50, 20}, {30, 10}, {20, 40}, {60, 50}, {-10, 45}};
    const std::vector<Point> decimal{{0.3, 0.7},   {44.1, -10.3}, {55.3, 22.1}, {33.1, 11.3},
                                     {22.1, 44.3}, {66.1, 55.3},  {-10.9, 49.7}};
    Hasard h(3);
    for (const auto& ouvert : {entier, decimal}) {
        std::vector<Point> ferme = ouvert;
        ferme.push_back(ferme.front());
        const std::string sommets = ouvert[0].x == 0 ? " on whole vertices" : " on decimal vertices";
        for (const auto& [nom, pts, spline] :
             {std::tuple{"open polygon", ouvert, false}, std::tuple{"closed polygon", ferme, false},
              std::tuple{"spline curve", ferme, true}}) {
            const Forme f = Contour(nom + sommets, pts, spline);
            Compare(f, Generaux(h, -30, 80), "general", attente);
            Segments sommet, bout;
            for (int i = 0; i < kTirages; ++i) {
                const Point& v = ouvert[static_cast<std::size_t>(h.Entier(0, 6))];
                sommet.push_back(h.Par(v, h.Entier(-5, 5), h.Entier(-5, 5), true));
                bout.push_back({h.Pt(-30, 80), v});
            }
            Compare(f, sommet, "through vertices", attente);
            Compare(f, bout, "ending on a vertex", attente);
            for (const double ecart : Reference::kEcarts)
                Compare(f, h.Presque_Axiaux(ouvert, 70, ecart), Reference::Nom_Ecart(ecart), attente);
        }
    }
    attente.Fin();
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

TEST(TextureCutters, SectorKeepsExactlyItsSide)
{
    Reference::En_Attente attente(kEnAttente);
    Hasard h(4);
    const std::vector<Secteur> secteurs{
        {0, 0, 100, 0, 90},  {0, 0, 100, 45, 270},        {20, -10, 60, 200, -120},       {5, 5, 80, -30, 300},
        {0, 0, 50, 10, 170}, {119.5, 115, 52.1, 0, -270}, {116.1, 120.3, 21.1, 342, 152}, {187, 142.5, 31.6, 270, 270}};
    for (const Secteur& s : secteurs) {
        const Forme f = Secteur_(s);
        const Boite autour{s.cx - s.r / 2, s.cy - s.r / 2, s.cx + s.r / 2, s.cy + s.r / 2};
        Segments general, centre, rayon, bout_arc, tangente, bord, axes;
        const double a1 = s.debut / 180 * kPi;
        const double a2 = (s.debut + s.balayage) / 180 * kPi;
        const Point fins[2] = {{s.cx + s.r * std::cos(a1), s.cy + s.r * std::sin(a1)},
                               {s.cx + s.r * std::cos(a2), s.cy + s.r * std::sin(a2)}};
        const double am = (a1 + a2) / 2;
        for (int i = 0; i < kTirages / 3; ++i) {
            general.push_back({h.Autour(autour), h.Autour(autour)});
            centre.push_back(h.Par({s.cx, s.cy}, h.Reel(-9, 9), h.Reel(-9, 9), false));
            const Point& fin = fins[h.Entier(0, 1)];
            rayon.push_back(h.Par({s.cx, s.cy}, (fin.x - s.cx) / 4, (fin.y - s.cy) / 4, true));
            bout_arc.push_back(h.Par(fin, h.Reel(-9, 9), h.Reel(-9, 9), false));
            const double t = h.Reel(0, 2 * kPi);
            const Point p{s.cx + s.r * std::cos(t), s.cy + s.r * std::sin(t)};
            tangente.push_back(h.Par(p, -std::sin(t) * 10, std::cos(t) * 10, false));
            bord.push_back({h.Autour(autour), p});
            const double x = h.Entier(0, 1) ? s.cx + s.r : s.cx + h.Reel(-s.r, s.r);
            axes.push_back({{x, s.cy + h.Reel(-1.5, 1.5) * s.r}, {x, s.cy + h.Reel(-1.5, 1.5) * s.r}});
            axes.push_back({{s.cx + h.Reel(-1.5, 1.5) * s.r, s.cy}, {s.cx + h.Reel(-1.5, 1.5) * s.r, s.cy}});
        }
        Compare(f, general, "general", attente);
        Compare(f, centre, "through the centre", attente);
        Compare(f, rayon, "along a radius", attente);
        Compare(f, bout_arc, "through an end of the arc", attente);
        Compare(f, tangente, "tangent", attente);
        Compare(f, bord, "ending on the border", attente);
        Compare(f, axes, "axis-parallel", attente);
        const std::vector<Point> speciaux{
            {s.cx, s.cy}, fins[0], fins[1], {s.cx + s.r * std::cos(am), s.cy + s.r * std::sin(am)}};
        for (const double ecart : Reference::kEcarts)
            Compare(f, h.Presque_Axiaux(speciaux, 2 * s.r, ecart), Reference::Nom_Ecart(ecart), attente);
    }
    attente.Fin();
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
