// Every texture cutter against the plain clipping (Decoupe_Generique) fed
// with crossings found here independently, on random segments in general
// position and on the degenerate ones: through corners and vertices,
// tangent, along and ending on the border, along and across a radius. What
// must agree is the part of each segment that is kept; the cutters fix the
// order and the direction of the pieces on their own.
#include "drawing/geometry/BoiteDe.h"
#include "drawing/geometry/Coupe_Convexe.h"
#include "drawing/geometry/Coupe_Polygone.h"
#include "drawing/geometry/Coupe_Secteur.h"
#include "drawing/geometry/Decoupe_Generique.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Intersection_Ligne_Forme.h"
#include "drawing/geometry/Point_In_Polygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <numbers>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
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

// The pieces as intervals of the segment's parameter, joined.
std::vector<std::pair<double, double>> Intervalles(const Point& A, const Point& B, const std::vector<Troncon>& m)
{
    const double dx = B.x - A.x;
    const double dy = B.y - A.y;
    const double l2 = dx * dx + dy * dy;
    std::vector<std::pair<double, double>> iv;
    for (const Troncon& t : m) {
        double u = ((t.a.x - A.x) * dx + (t.a.y - A.y) * dy) / l2;
        double v = ((t.b.x - A.x) * dx + (t.b.y - A.y) * dy) / l2;
        iv.push_back(std::minmax(u, v));
    }
    std::sort(iv.begin(), iv.end());
    std::vector<std::pair<double, double>> joints;
    for (const auto& i : iv) {
        if (!joints.empty() && i.first <= joints.back().second + 1e-9)
            joints.back().second = std::max(joints.back().second, i.second);
        else
            joints.push_back(i);
    }
    return joints;
}

double Mesure(const std::vector<std::pair<double, double>>& iv, double de, double a)
{
    double m = 0;
    for (const auto& i : iv)
        m += std::max(0.0, std::min(i.second, a) - std::max(i.first, de));
    return m;
}

// Whether a point lies on the outline, where neither side is owed.
using Bord = std::function<bool(double x, double y)>;

// The length of the segment kept by one and not by the other, the parts
// that lie along the outline left out.
double Ecart(const Point& A, const Point& B, const std::vector<Troncon>& m1, const std::vector<Troncon>& m2,
             const Bord& bord)
{
    const auto i1 = Intervalles(A, B, m1);
    const auto i2 = Intervalles(A, B, m2);
    std::vector<double> bornes{0, 1};
    for (const auto* iv : {&i1, &i2})
        for (const auto& i : *iv)
            bornes.insert(bornes.end(), {i.first, i.second});
    std::sort(bornes.begin(), bornes.end());
    double ecart = 0;
    for (std::size_t k = 1; k < bornes.size(); ++k) {
        const double t = (bornes[k - 1] + bornes[k]) / 2;
        if (bord(A.x + t * (B.x - A.x), A.y + t * (B.y - A.y)))
            continue;
        ecart += std::abs(Mesure(i1, bornes[k - 1], bornes[k]) - Mesure(i2, bornes[k - 1], bornes[k]));
    }
    return ecart * std::hypot(B.x - A.x, B.y - A.y);
}

// Every piece finite and on the segment.
bool Sur_Le_Segment(const Point& A, const Point& B, const std::vector<Troncon>& m)
{
    const double dx = B.x - A.x;
    const double dy = B.y - A.y;
    const double l = std::hypot(dx, dy);
    for (const Troncon& t : m) {
        for (const Point& p : {t.a, t.b}) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                return false;
            const double u = ((p.x - A.x) * dx + (p.y - A.y) * dy) / (l * l);
            const double h = std::abs(dx * (p.y - A.y) - dy * (p.x - A.x)) / l;
            if (u < -1e-7 || u > 1 + 1e-7 || h > 1e-6 * std::max(1.0, l))
                return false;
        }
    }
    return true;
}

// Distance from (x, y) to the segment p-q.
double Distance_Segment(double x, double y, const Point& p, const Point& q)
{
    const double ex = q.x - p.x;
    const double ey = q.y - p.y;
    const double l2 = ex * ex + ey * ey;
    const double u = l2 > 0 ? std::clamp(((x - p.x) * ex + (y - p.y) * ey) / l2, 0.0, 1.0) : 0;
    return std::hypot(x - p.x - u * ex, y - p.y - u * ey);
}

constexpr double kBord = 1e-9;

// Independent crossings of the segment's line: with a segment p-q (its two
// ends when it lies on the line), with a circle, with an ellipse.
void Croise_Segment(const Point& A, const Point& B, const Point& p, const Point& q, std::vector<Point>& out)
{
    const double dx = B.x - A.x;
    const double dy = B.y - A.y;
    const double ex = q.x - p.x;
    const double ey = q.y - p.y;
    const double den = dx * ey - dy * ex;
    const double w = dx * (p.y - A.y) - dy * (p.x - A.x);
    const double echelle = std::hypot(dx, dy) * std::hypot(ex, ey);
    if (std::abs(den) <= 1e-12 * echelle) {
        if (std::abs(w) <= 1e-9 * std::hypot(dx, dy) * std::max(1.0, std::hypot(p.x - A.x, p.y - A.y)))
            out.insert(out.end(), {p, q});
        return;
    }
    const double u = -w / den;
    if (u >= -1e-12 && u <= 1 + 1e-12)
        out.push_back({p.x + u * ex, p.y + u * ey});
}

void Croise_Ellipse(const Point& A, const Point& B, double cx, double cy, double rx, double ry,
                    std::vector<Point>& out)
{
    const double dx = (B.x - A.x) / rx;
    const double dy = (B.y - A.y) / ry;
    const double ox = (A.x - cx) / rx;
    const double oy = (A.y - cy) / ry;
    const double a = dx * dx + dy * dy;
    const double b = 2 * (ox * dx + oy * dy);
    const double c = ox * ox + oy * oy - 1;
    // A line touching the ellipse meets it twice at its point of contact,
    // also where rounding puts it a hair off.
    const double disc = b * b - 4 * a * c;
    if (!(a > 0) || disc < -1e-9 * (b * b + std::abs(4 * a * c)))
        return;
    for (const double s : {-1.0, 1.0}) {
        const double t = (-b + s * std::sqrt(std::max(disc, 0.0))) / (2 * a);
        out.push_back({A.x + t * (B.x - A.x), A.y + t * (B.y - A.y)});
    }
}

using Coupeur = std::function<void(const Point& A, const Point& B, bool ei, bool eo, Coupe_Paire& s)>;
using Croisements = std::function<std::vector<Point>(const Point& A, const Point& B)>;

struct Forme {
    std::string nom;
    Coupeur coupe;
    Croisements croisements;
    Dedans dedans;
    Bord bord;
};

// Runs every segment through the cutter and the reference with the two flag
// settings the callers use, and reports the first disagreements.
void Compare(const Forme& f, const std::vector<std::pair<Point, Point>>& segments, const char* famille)
{
    int fautes = 0;
    for (const auto& [A, B] : segments) {
        for (const bool ei : {true, false}) {
            Coupe_Paire s;
            s.Debut(A, B);
            f.coupe(A, B, ei, !ei, s);
            const std::vector<Troncon> m = Morceaux(s);
            Coupe_Paire ref;
            const std::vector<Point> coupes = f.croisements(A, B);
            Decoupe_Generique(A, B, coupes, f.dedans, ei, !ei, ref);
            const std::vector<Troncon> r = Morceaux(ref);
            const bool nul = A == B;
            const bool ok = nul ? m.empty() == r.empty() : Ecart(A, B, m, r, f.bord) < 1e-4 && Sur_Le_Segment(A, B, m);
            if (!ok && ++fautes <= 5) {
                std::ostringstream os;
                os.precision(17);
                os << f.nom << " " << famille << (ei ? " erasing inside" : " erasing outside") << ": (" << A.x
                   << ", " << A.y << ")-(" << B.x << ", " << B.y << ") gives";
                for (const Troncon& t : m)
                    os << " (" << t.a.x << ", " << t.a.y << ")-(" << t.b.x << ", " << t.b.y << ")";
                os << "; reference";
                for (const Troncon& t : r)
                    os << " (" << t.a.x << ", " << t.a.y << ")-(" << t.b.x << ", " << t.b.y << ")";
                ADD_FAILURE() << os.str();
            }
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
    // A segment through p in direction (dx, dy), its ends at random
    // multiples on either side (whole multiples keep p exactly on the line
    // for small whole directions).
    std::pair<Point, Point> Par(const Point& p, double dx, double dy, bool entier)
    {
        double k1 = entier ? Entier(1, 8) : Reel(0.1, 8);
        double k2 = entier ? Entier(1, 8) : Reel(0.1, 8);
        if (Entier(0, 3) == 0)
            k2 = -k2 / 2; // both ends on one side
        return {{p.x - k1 * dx, p.y - k1 * dy}, {p.x + k2 * dx, p.y + k2 * dy}};
    }

private:
    std::mt19937 gen_;
};

constexpr int kTirages = 3000;

std::vector<std::pair<Point, Point>> Generaux(Hasard& h, double a, double b)
{
    std::vector<std::pair<Point, Point>> s;
    for (int i = 0; i < kTirages; ++i)
        s.push_back({h.Pt(a, b), h.Pt(a, b)});
    return s;
}

Forme Rectangle(const Boite& boite)
{
    const Point c[4] = {{boite.Min_x, boite.Min_y}, {boite.Max_x, boite.Min_y}, {boite.Max_x, boite.Max_y},
                        {boite.Min_x, boite.Max_y}};
    return {"rectangle",
            [boite](const Point& A, const Point& B, bool ei, bool eo, Coupe_Paire& s) {
                Coupe_Rect(A, B, boite, ei, eo, 3, s);
            },
            [c](const Point& A, const Point& B) {
                std::vector<Point> out;
                for (int k = 0; k < 4; ++k)
                    Croise_Segment(A, B, c[k], c[(k + 1) % 4], out);
                return out;
            },
            [boite](double x, double y) {
                return x >= boite.Min_x && x <= boite.Max_x && y >= boite.Min_y && y <= boite.Max_y;
            },
            [c](double x, double y) {
                for (int k = 0; k < 4; ++k)
                    if (Distance_Segment(x, y, c[k], c[(k + 1) % 4]) < kBord * 100)
                        return true;
                return false;
            }};
}

TEST(TextureCutters, RectangleAgreesWithThePlainClipping)
{
    const Boite boite{-20, 10, 60, 50};
    const Forme f = Rectangle(boite);
    Hasard h(1);
    Compare(f, Generaux(h, -60, 100), "general");
    const Point coins[4] = {{-20, 10}, {60, 10}, {60, 50}, {-20, 50}};
    std::vector<std::pair<Point, Point>> coin, bord, bout, axes;
    for (int i = 0; i < kTirages; ++i) {
        coin.push_back(h.Par(coins[h.Entier(0, 3)], h.Entier(-5, 5), h.Entier(-5, 5), true));
        const Point& p = coins[h.Entier(0, 3)];
        const Point& q = coins[(h.Entier(0, 3))];
        const double u = h.Entier(-4, 8) / 4.0;
        const double v = h.Entier(-4, 8) / 4.0;
        bord.push_back({{p.x + u * (q.x - p.x), p.y + u * (q.y - p.y)}, {p.x + v * (q.x - p.x), p.y + v * (q.y - p.y)}});
        const Point sur = h.Entier(0, 1) ? Point{h.Entier(0, 1) ? -20.0 : 60.0, h.Reel(10, 50)}
                                        : Point{h.Reel(-20, 60), h.Entier(0, 1) ? 10.0 : 50.0};
        bout.push_back({h.Pt(-60, 100), sur});
        bout.push_back({sur, h.Pt(-60, 100)});
        const double x = h.Entier(0, 2) == 0 ? -20.0 : h.Reel(-60, 100);
        axes.push_back(h.Entier(0, 1) ? std::pair<Point, Point>{{x, h.Reel(-60, 100)}, {x, h.Reel(-60, 100)}}
                                      : std::pair<Point, Point>{{h.Reel(-60, 100), x + 30}, {h.Reel(-60, 100), x + 30}});
    }
    Compare(f, coin, "through corners");
    Compare(f, bord, "along the border");
    Compare(f, bout, "ending on the border");
    Compare(f, axes, "axis-parallel");
}

Forme Ovale(const Boite& boite)
{
    const double cx = (boite.Min_x + boite.Max_x) / 2;
    const double cy = (boite.Min_y + boite.Max_y) / 2;
    const double rx = (boite.Max_x - boite.Min_x) / 2;
    const double ry = (boite.Max_y - boite.Min_y) / 2;
    return {"oval",
            [boite](const Point& A, const Point& B, bool ei, bool eo, Coupe_Paire& s) {
                Coupe_Ovale(A, B, boite, ei, eo, 3, s);
            },
            [=](const Point& A, const Point& B) {
                std::vector<Point> out;
                Croise_Ellipse(A, B, cx, cy, rx, ry, out);
                return out;
            },
            [=](double x, double y) {
                const double u = x - cx;
                const double v = y - cy;
                return u * u / rx / rx + v * v / ry / ry <= 1;
            },
            [=](double x, double y) {
                const double u = x - cx;
                const double v = y - cy;
                return std::abs(u * u / rx / rx + v * v / ry / ry - 1) < kBord;
            }};
}

TEST(TextureCutters, OvalAgreesWithThePlainClipping)
{
    const Boite boite{-20, 10, 60, 50};
    const Forme f = Ovale(boite);
    Hasard h(2);
    Compare(f, Generaux(h, -60, 100), "general");
    std::vector<std::pair<Point, Point>> tangente, bout, centre, axes;
    for (int i = 0; i < kTirages; ++i) {
        const double t = h.Reel(0, 2 * kPi);
        const Point p{20 + 40 * std::cos(t), 30 + 20 * std::sin(t)};
        // The tangent direction at p.
        tangente.push_back(h.Par(p, -40 * std::sin(t) / 10, 20 * std::cos(t) / 10, false));
        bout.push_back({h.Pt(-60, 100), p});
        bout.push_back({p, h.Pt(-60, 100)});
        centre.push_back(h.Par({20, 30}, h.Reel(-5, 5), h.Reel(-5, 5), false));
        const double x = h.Entier(0, 2) == 0 ? (h.Entier(0, 1) ? -20.0 : 60.0) : h.Reel(-60, 100);
        const double y = h.Entier(0, 2) == 0 ? (h.Entier(0, 1) ? 10.0 : 50.0) : h.Reel(-60, 100);
        axes.push_back({{x, h.Reel(-60, 100)}, {x, h.Reel(-60, 100)}});
        axes.push_back({{h.Reel(-60, 100), y}, {h.Reel(-60, 100), y}});
    }
    Compare(f, tangente, "tangent");
    Compare(f, bout, "ending on the ellipse");
    Compare(f, centre, "through the centre");
    Compare(f, axes, "axis-parallel and tangent at the box");
    // Below zero on both axes, where a box taken from 0 would reach across.
    Compare(Ovale(Boite{-90, -70, -30, -20}), Generaux(h, -120, 10), "at negative coordinates");
}

Forme Contour(const std::string& nom, const std::vector<Point>& pts)
{
    const Boite boite = BoiteDe(pts);
    const auto dedans = [pts, boite](double x, double y) {
        Construc_TabEquaDroite(pts);
        return Point_In_Polygon(x, y, pts, boite);
    };
    return {nom,
            [pts, boite, dedans](const Point& A, const Point& B, bool ei, bool eo, Coupe_Paire& s) {
                Construc_TabEquaDroite(pts);
                std::vector<Point> coupes;
                Coupe_Polygone(A, B, pts, boite, dedans, ei, eo, coupes, s);
            },
            [pts](const Point& A, const Point& B) {
                std::vector<Point> out;
                for (std::size_t k = 0; k < pts.size(); ++k)
                    Croise_Segment(A, B, pts[k], pts[(k + 1) % pts.size()], out);
                return out;
            },
            dedans,
            [pts](double x, double y) {
                for (std::size_t k = 0; k < pts.size(); ++k)
                    if (Distance_Segment(x, y, pts[k], pts[(k + 1) % pts.size()]) < kBord * 100)
                        return true;
                return false;
            }};
}

TEST(TextureCutters, PolygonAgreesWithThePlainClipping)
{
    // A non-convex outline, open (the closing edge comes back), and a closed
    // one with its first vertex repeated.
    const std::vector<Point> ouvert{{0, 0}, {40, -10}, {50, 20}, {30, 10}, {20, 40}, {60, 50}, {-10, 45}};
    std::vector<Point> ferme = ouvert;
    ferme.push_back(ferme.front());
    Hasard h(3);
    for (const auto& pts : {ouvert, ferme}) {
        const Forme f = Contour(pts.size() == ouvert.size() ? "open polygon" : "closed polygon", pts);
        Compare(f, Generaux(h, -30, 80), "general");
        std::vector<std::pair<Point, Point>> sommet, bout;
        for (int i = 0; i < kTirages; ++i) {
            const Point& v = ouvert[static_cast<std::size_t>(h.Entier(0, 6))];
            sommet.push_back(h.Par(v, h.Entier(-5, 5), h.Entier(-5, 5), true));
            bout.push_back({h.Pt(-30, 80), v});
        }
        Compare(f, sommet, "through vertices");
        Compare(f, bout, "ending on a vertex");
    }
}

Forme Secteur_(const Secteur& s)
{
    return {"sector",
            [s](const Point& A, const Point& B, bool ei, bool eo, Coupe_Paire& out) {
                std::vector<Point> hits;
                Coupe_Secteur(A, B, s, ei, eo, 3, 3, hits, out);
            },
            [s](const Point& A, const Point& B) {
                std::vector<Point> cercle;
                Croise_Ellipse(A, B, s.cx, s.cy, s.r, s.r, cercle);
                std::vector<Point> out;
                for (const Point& p : cercle)
                    if (Point_In_Arc(p.x, p.y, s.cx, s.cy, s.r, s.debut, s.balayage))
                        out.push_back(p);
                for (const double a : {s.debut, s.debut + s.balayage}) {
                    const Point fin{s.cx + s.r * std::cos(a / 180 * kPi), s.cy + s.r * std::sin(a / 180 * kPi)};
                    Croise_Segment(A, B, {s.cx, s.cy}, fin, out);
                }
                return out;
            },
            [s](double x, double y) { return Point_In_Arc(x, y, s.cx, s.cy, s.r, s.debut, s.balayage); },
            [s](double x, double y) {
                if (std::abs(std::hypot(x - s.cx, y - s.cy) - s.r) < kBord * 100 &&
                    Point_In_Arc(x, y, s.cx, s.cy, s.r, s.debut, s.balayage))
                    return true;
                for (const double a : {s.debut, s.debut + s.balayage}) {
                    const Point fin{s.cx + s.r * std::cos(a / 180 * kPi), s.cy + s.r * std::sin(a / 180 * kPi)};
                    if (Distance_Segment(x, y, {s.cx, s.cy}, fin) < kBord * 100)
                        return true;
                }
                return false;
            }};
}

TEST(TextureCutters, SectorAgreesWithThePlainClipping)
{
    Hasard h(4);
    const std::vector<Secteur> secteurs{
        {0, 0, 100, 0, 90}, {0, 0, 100, 45, 270}, {20, -10, 60, 200, -120}, {5, 5, 80, -30, 300}, {0, 0, 50, 10, 170}};
    for (const Secteur& s : secteurs) {
        const Forme f = Secteur_(s);
        SCOPED_TRACE(::testing::Message() << "sector " << s.cx << ", " << s.cy << ", " << s.r << ", " << s.debut
                                          << ", " << s.balayage);
        Compare(f, Generaux(h, s.cx - 1.5 * s.r, s.cx + 1.5 * s.r), "general");
        std::vector<std::pair<Point, Point>> centre, rayon, bout_arc, tangente, bord, axes;
        const double a1 = s.debut / 180 * kPi;
        const double a2 = (s.debut + s.balayage) / 180 * kPi;
        const Point fins[2] = {{s.cx + s.r * std::cos(a1), s.cy + s.r * std::sin(a1)},
                               {s.cx + s.r * std::cos(a2), s.cy + s.r * std::sin(a2)}};
        for (int i = 0; i < kTirages / 3; ++i) {
            centre.push_back(h.Par({s.cx, s.cy}, h.Reel(-9, 9), h.Reel(-9, 9), false));
            const Point& fin = fins[h.Entier(0, 1)];
            rayon.push_back(h.Par({s.cx, s.cy}, (fin.x - s.cx) / 4, (fin.y - s.cy) / 4, true));
            bout_arc.push_back(h.Par(fin, h.Reel(-9, 9), h.Reel(-9, 9), false));
            const double t = h.Reel(0, 2 * kPi);
            const Point p{s.cx + s.r * std::cos(t), s.cy + s.r * std::sin(t)};
            tangente.push_back(h.Par(p, -std::sin(t) * 10, std::cos(t) * 10, false));
            bord.push_back({h.Pt(s.cx - 1.5 * s.r, s.cx + 1.5 * s.r), p});
            const double x = h.Entier(0, 1) ? s.cx + s.r : s.cx + h.Reel(-s.r, s.r);
            axes.push_back({{x, s.cy + h.Reel(-1.5, 1.5) * s.r}, {x, s.cy + h.Reel(-1.5, 1.5) * s.r}});
            axes.push_back({{s.cx + h.Reel(-1.5, 1.5) * s.r, s.cy}, {s.cx + h.Reel(-1.5, 1.5) * s.r, s.cy}});
        }
        Compare(f, centre, "through the centre");
        Compare(f, rayon, "along a radius");
        Compare(f, bout_arc, "through an end of the arc");
        Compare(f, tangente, "tangent");
        Compare(f, bord, "ending on the border");
        Compare(f, axes, "axis-parallel");
    }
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
