#pragma once
// The segments the cutters' property tests draw: in general position and at
// the degenerate positions a draughtsman draws on purpose, for each kind of
// shape. Each family runs on whole-number shapes and on decimal ones, where
// rounding bites, and a family of segments a hair off the horizontal and the
// vertical runs through each shape's special points.
#include "drawing/base/Point.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Reference {

using Segments = std::vector<std::pair<Point, Point>>;

struct Famille {
    std::string nom;
    Segments segments;
};

// How far off the horizontal and the vertical the families draw their
// segments: one unit in the last place (0 here), then these fractions of
// the segment's length.
constexpr double kEcarts[] = {0, 1e-12, 1e-9, 1e-6};

inline std::string Nom_Ecart(double ecart)
{
    std::ostringstream s;
    if (ecart == 0)
        s << "1 ulp";
    else
        s << ecart;
    s << " off the axes";
    return s.str();
}

// Segments through p off the horizontal and the vertical by ecart: the
// second end moved off the axis, each way; each also drawn from its other
// end. The segment runs avant before p and apres beyond it along the axis.
inline Segments Presque_Axiaux(const Point& p, double avant, double apres, double ecart)
{
    Segments s;
    for (const bool vertical : {false, true}) {
        for (const double signe : {-1.0, 1.0}) {
            Point a = p;
            Point b = p;
            (vertical ? a.y : a.x) -= avant;
            (vertical ? b.y : b.x) += apres;
            double& travers = vertical ? b.x : b.y;
            travers = ecart == 0 ? std::nextafter(travers, signe * std::numeric_limits<double>::infinity())
                                 : travers + signe * ecart * (avant + apres);
            s.push_back({a, b});
            s.push_back({b, a});
        }
    }
    return s;
}

// The random draws of the families.
class Hasard {
public:
    explicit Hasard(unsigned graine) : gen_(graine) {}
    double Reel(double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen_); }
    int Entier(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen_); }
    Point Pt(double a, double b) { return {Reel(a, b), Reel(a, b)}; }
    // A point of the box (x0, y0)-(x1, y1) grown by half its size on every
    // side.
    Point Autour(double x0, double y0, double x1, double y1)
    {
        const double l = std::max(x1 - x0, y1 - y0) / 2;
        return {Reel(x0 - l, x1 + l), Reel(y0 - l, y1 + l)};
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
    // The families of segments off the axes through each point, reaching
    // about taille on either side.
    std::vector<Famille> Presque_Axiaux(const std::vector<Point>& points, double taille)
    {
        std::vector<Famille> f;
        for (const double ecart : kEcarts) {
            f.push_back({Nom_Ecart(ecart), {}});
            for (const Point& p : points)
                for (const auto& seg :
                     Reference::Presque_Axiaux(p, Reel(0.2, 1.5) * taille, Reel(0.2, 1.5) * taille, ecart))
                    f.back().segments.push_back(seg);
        }
        return f;
    }

private:
    std::mt19937 gen_;
};

// The rectangle of the box (x0, y0)-(x1, y1), x0 < x1 and y0 < y1.
inline std::vector<Famille> Familles_Rectangle(Hasard& h, double x0, double y0, double x1, double y1, int tirages)
{
    const double taille = std::max(x1 - x0, y1 - y0);
    const Point coins[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    std::vector<Famille> f{{"general", {}},          {"through corners", {}},      {"through two corners", {}},
                           {"along the border", {}}, {"ending on the border", {}}, {"axis-parallel", {}}};
    for (int i = 0; i < tirages; ++i) {
        f[0].segments.push_back({h.Autour(x0, y0, x1, y1), h.Autour(x0, y0, x1, y1)});
        const double pas = taille / 16;
        f[1].segments.push_back(h.Par(coins[h.Entier(0, 3)], h.Entier(-5, 5) * pas, h.Entier(-5, 5) * pas, true));
        // Through two opposite corners, beyond them, ending on one or
        // running from inside.
        const int k = h.Entier(0, 1);
        const Point& c = coins[k];
        const Point& d = coins[k + 2];
        const double u = h.Entier(0, 3) == 0 ? 0.0 : h.Reel(-1, 1);
        const double v = h.Entier(0, 3) == 0 ? 1.0 : h.Reel(0, 2);
        f[2].segments.push_back(
            {{c.x + u * (d.x - c.x), c.y + u * (d.y - c.y)}, {c.x + v * (d.x - c.x), c.y + v * (d.y - c.y)}});
        // Between points at quarters along a side or a diagonal.
        const Point& p = coins[h.Entier(0, 3)];
        const Point& q = coins[(h.Entier(0, 3))];
        const double s = h.Entier(-4, 8) / 4.0;
        const double t = h.Entier(-4, 8) / 4.0;
        f[3].segments.push_back(
            {{p.x + s * (q.x - p.x), p.y + s * (q.y - p.y)}, {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)}});
        const Point sur = h.Entier(0, 1) ? Point{h.Entier(0, 1) ? x0 : x1, h.Reel(y0, y1)}
                                         : Point{h.Reel(x0, x1), h.Entier(0, 1) ? y0 : y1};
        f[4].segments.push_back({h.Autour(x0, y0, x1, y1), sur});
        f[4].segments.push_back({sur, h.Autour(x0, y0, x1, y1)});
        const Point a = h.Autour(x0, y0, x1, y1);
        const Point b = h.Autour(x0, y0, x1, y1);
        const double x = h.Entier(0, 2) == 0 ? (h.Entier(0, 1) ? x0 : x1) : a.x;
        const double y = h.Entier(0, 2) == 0 ? (h.Entier(0, 1) ? y0 : y1) : a.y;
        f[5].segments.push_back(h.Entier(0, 1) ? std::pair<Point, Point>{{x, a.y}, {x, b.y}}
                                               : std::pair<Point, Point>{{a.x, y}, {b.x, y}});
    }
    // The corners, the middle and a decimal point of a side.
    const std::vector<Point> speciaux{
        coins[0], coins[1], coins[2], coins[3], {(x0 + x1) / 2, (y0 + y1) / 2}, {x0 + 0.3 * (x1 - x0), y0}};
    for (Famille& p : h.Presque_Axiaux(speciaux, taille))
        f.push_back(std::move(p));
    return f;
}

// The ellipse inscribed in the box (x0, y0)-(x1, y1).
inline std::vector<Famille> Familles_Ellipse(Hasard& h, double x0, double y0, double x1, double y1, int tirages)
{
    const double cx = (x0 + x1) / 2;
    const double cy = (y0 + y1) / 2;
    const double rx = (x1 - x0) / 2;
    const double ry = (y1 - y0) / 2;
    std::vector<Famille> f{{"general", {}},
                           {"tangent", {}},
                           {"ending on the ellipse", {}},
                           {"through the centre", {}},
                           {"axis-parallel and tangent at the box", {}}};
    for (int i = 0; i < tirages; ++i) {
        f[0].segments.push_back({h.Autour(x0, y0, x1, y1), h.Autour(x0, y0, x1, y1)});
        const double t = h.Reel(0, 2 * std::numbers::pi);
        const Point p{cx + rx * std::cos(t), cy + ry * std::sin(t)};
        // The tangent direction at p.
        f[1].segments.push_back(h.Par(p, -rx * std::sin(t) / 10, ry * std::cos(t) / 10, false));
        f[2].segments.push_back({h.Autour(x0, y0, x1, y1), p});
        f[2].segments.push_back({p, h.Autour(x0, y0, x1, y1)});
        f[3].segments.push_back(h.Par({cx, cy}, h.Reel(-rx, rx) / 8, h.Reel(-ry, ry) / 8, false));
        const Point a = h.Autour(x0, y0, x1, y1);
        const Point b = h.Autour(x0, y0, x1, y1);
        const double x = h.Entier(0, 2) == 0 ? (h.Entier(0, 1) ? x0 : x1) : a.x;
        const double y = h.Entier(0, 2) == 0 ? (h.Entier(0, 1) ? y0 : y1) : a.y;
        f[4].segments.push_back({{x, a.y}, {x, b.y}});
        f[4].segments.push_back({{a.x, y}, {b.x, y}});
    }
    // The centre, the ends of the axes, and a decimal point inside.
    const std::vector<Point> speciaux{{cx, cy}, {x0, cy}, {x1, cy}, {cx, y0}, {cx, y1}, {cx - 0.6 * rx, cy - 0.8 * ry}};
    for (Famille& p : h.Presque_Axiaux(speciaux, 2 * std::max(rx, ry)))
        f.push_back(std::move(p));
    return f;
}

// The closed sector of the circle of centre (cx, cy) and radius r between
// the angles debut and debut + balayage, in degrees.
inline std::vector<Famille> Familles_Secteur(Hasard& h, double cx, double cy, double r, double debut, double balayage,
                                             int tirages)
{
    const double pi = std::numbers::pi;
    const double a1 = debut / 180 * pi;
    const double a2 = (debut + balayage) / 180 * pi;
    const Point fins[2] = {{cx + r * std::cos(a1), cy + r * std::sin(a1)},
                           {cx + r * std::cos(a2), cy + r * std::sin(a2)}};
    std::vector<Famille> f{
        {"general", {}}, {"through the centre", {}},   {"along a radius", {}}, {"through an end of the arc", {}},
        {"tangent", {}}, {"ending on the border", {}}, {"axis-parallel", {}}};
    for (int i = 0; i < tirages; ++i) {
        f[0].segments.push_back({h.Autour(cx - r, cy - r, cx + r, cy + r), h.Autour(cx - r, cy - r, cx + r, cy + r)});
        f[1].segments.push_back(h.Par({cx, cy}, h.Reel(-r, r) / 10, h.Reel(-r, r) / 10, false));
        const Point& fin = fins[h.Entier(0, 1)];
        f[2].segments.push_back(h.Par({cx, cy}, (fin.x - cx) / 4, (fin.y - cy) / 4, true));
        f[3].segments.push_back(h.Par(fin, h.Reel(-r, r) / 10, h.Reel(-r, r) / 10, false));
        const double t = h.Reel(0, 2 * pi);
        const Point p{cx + r * std::cos(t), cy + r * std::sin(t)};
        f[4].segments.push_back(h.Par(p, -std::sin(t) * r / 10, std::cos(t) * r / 10, false));
        f[5].segments.push_back({h.Autour(cx - r, cy - r, cx + r, cy + r), p});
        const double x = h.Entier(0, 1) ? cx + r : cx + h.Reel(-r, r);
        f[6].segments.push_back({{x, cy + h.Reel(-1.5, 1.5) * r}, {x, cy + h.Reel(-1.5, 1.5) * r}});
        f[6].segments.push_back({{cx + h.Reel(-1.5, 1.5) * r, cy}, {cx + h.Reel(-1.5, 1.5) * r, cy}});
    }
    // The centre, the arc's ends and its middle.
    const double am = (a1 + a2) / 2;
    const std::vector<Point> speciaux{{cx, cy}, fins[0], fins[1], {cx + r * std::cos(am), cy + r * std::sin(am)}};
    for (Famille& p : h.Presque_Axiaux(speciaux, 2 * r))
        f.push_back(std::move(p));
    return f;
}

// The outline through the vertices.
inline std::vector<Famille> Familles_Contour(Hasard& h, const std::vector<Point>& sommets, int tirages)
{
    double x0 = sommets.at(0).x, x1 = x0, y0 = sommets[0].y, y1 = y0;
    for (const Point& p : sommets) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const double pas = std::max(x1 - x0, y1 - y0) / 16;
    std::vector<Famille> f{{"general", {}}, {"through vertices", {}}, {"ending on a vertex", {}}};
    for (int i = 0; i < tirages; ++i) {
        f[0].segments.push_back({h.Autour(x0, y0, x1, y1), h.Autour(x0, y0, x1, y1)});
        const Point& v = sommets[static_cast<std::size_t>(h.Entier(0, static_cast<int>(sommets.size()) - 1))];
        f[1].segments.push_back(h.Par(v, h.Entier(-5, 5) * pas, h.Entier(-5, 5) * pas, true));
        f[2].segments.push_back({h.Autour(x0, y0, x1, y1), v});
    }
    for (Famille& p : h.Presque_Axiaux(sommets, std::max(x1 - x0, y1 - y0)))
        f.push_back(std::move(p));
    return f;
}

// How a segment's line meets an outline only at a point or two.
enum class Rencontre {
    // Along the line of a triangle's side, beyond the side.
    LeLong,
    // Touching a triangle at one vertex.
    Sommet,
    // Through the point where the two diagonals of a crossed quadrilateral
    // (a bow tie) cross, touching neither of its lobes.
    Noeud,
};

// An outline on a decimal grid (steps of 1 / pas points) and a segment of
// the grid whose line meets it as rencontre says. Both ends lie beyond the
// same point, the one the line's extension reaches first. Every point is
// built from whole steps, exactly the decimal it stands for.
struct Prolongement {
    std::vector<Point> contour;
    Point A;
    Point B;
    // Where the line meets the outline: the side's two vertices, the vertex
    // or the knot.
    std::vector<Point> sommets;
    // The segment once its end nearer the outline reaches it.
    Point A_prolonge;
    Point B_prolonge;
};

// The draws, each in both directions of drawing and with the outline in
// both orders, coordinates within about 30 points of the origin.
inline std::vector<Prolongement> Prolongements_Grille(Hasard& h, int pas, Rencontre rencontre, int tirages)
{
    const auto sur = [pas](long x, long y) { return Point{double(x) / pas, double(y) / pas}; };
    const int r = 30 * pas;
    const int d = 3 * pas;
    std::vector<Prolongement> cas;
    for (int i = 0; i < tirages; ++i) {
        const long vx = h.Entier(-r, r), vy = h.Entier(-r, r);
        const auto pas_ = [&] {
            long x = 0, y = 0;
            while (x == 0 && y == 0) {
                x = h.Entier(-d, d);
                y = h.Entier(-d, d);
            }
            return std::pair{x, y};
        };
        // The line's direction, then points off it: on one side of it when
        // it must only touch.
        const auto [sx, sy] = pas_();
        const auto cote = [&](long wx, long wy) { return sx * (wy - vy) - sy * (wx - vx); };
        const auto hors = [&](long signe) {
            for (;;) {
                const long wx = h.Entier(-r, r), wy = h.Entier(-r, r);
                const long c = cote(wx, wy);
                if (c != 0 && (signe == 0 || (c > 0) == (signe > 0)))
                    return std::pair{wx, wy};
            }
        };
        // The side runs from the point v over g steps; the ends lie j and k
        // steps from v, beyond the point at place 0 (or g).
        const int g = rencontre == Rencontre::LeLong ? h.Entier(1, 6) : 0;
        const bool avant = h.Entier(0, 1) == 0;
        const int j = h.Entier(1, 12);
        int k = h.Entier(1, 12);
        while (k == j)
            k = h.Entier(1, 12);
        const int bout = avant ? 0 : g;
        const int sens = avant ? -1 : 1;
        const auto le_long = [&](long m) { return sur(vx + m * sx, vy + m * sy); };
        std::vector<Point> contour;
        std::vector<Point> sommets{le_long(0)};
        if (rencontre == Rencontre::LeLong) {
            const auto [wx, wy] = hors(0);
            contour = {le_long(0), le_long(g), sur(wx, wy)};
            sommets.push_back(le_long(g));
        } else if (rencontre == Rencontre::Sommet) {
            const auto [wx, wy] = hors(1);
            const auto [xx, xy] = hors(1);
            contour = {le_long(0), sur(wx, wy), sur(xx, xy)};
        } else {
            // Half diagonals u and w from v, both on one side of the line.
            long ux = 0, uy = 0, wx = 0, wy = 0;
            while (ux * wy - uy * wx == 0 || (sx * uy - sy * ux > 0) != (sx * wy - sy * wx > 0) ||
                   sx * uy - sy * ux == 0 || sx * wy - sy * wx == 0) {
                std::tie(ux, uy) = pas_();
                std::tie(wx, wy) = pas_();
            }
            contour = {sur(vx - ux, vy - uy), sur(vx + ux, vy + uy), sur(vx + wx, vy + wy), sur(vx - wx, vy - wy)};
        }
        std::rotate(contour.begin(), contour.begin() + h.Entier(0, static_cast<int>(contour.size()) - 1),
                    contour.end());
        const Point A = le_long(bout + sens * j);
        const Point B = le_long(bout + sens * k);
        const Point atteint = le_long(bout);
        const Point A2 = j < k ? atteint : A;
        const Point B2 = j < k ? B : atteint;
        for (const bool inverse : {false, true}) {
            std::vector<Point> c = contour;
            if (inverse)
                std::reverse(c.begin(), c.end());
            cas.push_back({c, A, B, sommets, A2, B2});
            cas.push_back({c, B, A, sommets, B2, A2});
        }
    }
    return cas;
}

// A triangle two of whose edges run nearly along one line, meeting at the
// vertex v: the third vertex lies a step off that line, beyond v (a flat
// triangle) or back beside the first (a spike). A segment of the grid whose
// line runs through v, nearly along the two edges or across them, both ends
// beyond v on one side; no vertex but v lies on its line. The grid has steps
// of 1 / pas points around (base, base), within about 50 points of it, and
// every point is the double nearest the one it stands for. sommets holds v;
// A_prolonge and B_prolonge the segment once its end nearer v reaches it.
inline std::vector<Prolongement> Prolongements_Presque_Alignes(Hasard& h, int pas, double base, int tirages)
{
    const double origine = base * pas;
    const auto sur = [&](long x, long y) { return Point{(origine + x) / pas, (origine + y) / pas}; };
    const int r = 30 * pas;
    const int d = 3 * pas;
    std::vector<Prolongement> cas;
    while (static_cast<int>(cas.size()) < 4 * tirages) {
        const long vx = h.Entier(-r, r), vy = h.Entier(-r, r);
        const long sx = h.Entier(-d, d), sy = h.Entier(-d, d);
        if (sx == 0 && sy == 0)
            continue;
        // The other two vertices, u and w from v, each a step off the
        // multiple of s.
        const long ku = h.Entier(1, 6);
        const long kw = (h.Entier(0, 1) == 0 ? 1 : -1) * h.Entier(1, 6);
        const long ux = -ku * sx + h.Entier(-1, 1), uy = -ku * sy + h.Entier(-1, 1);
        const long wx = kw * sx + h.Entier(-1, 1), wy = kw * sy + h.Entier(-1, 1);
        // The line's direction: s a step off, or any.
        long lx = sx + h.Entier(-1, 1), ly = sy + h.Entier(-1, 1);
        if (h.Entier(0, 1) == 0) {
            lx = h.Entier(-d, d);
            ly = h.Entier(-d, d);
        }
        const auto cote = [&](long x, long y) { return lx * y - ly * x; };
        if (ux * wy - uy * wx == 0 || cote(ux, uy) == 0 || cote(wx, wy) == 0)
            continue;
        const int sens = h.Entier(0, 1) == 0 ? 1 : -1;
        const int j = h.Entier(1, 12);
        int k = h.Entier(1, 12);
        while (k == j)
            k = h.Entier(1, 12);
        std::vector<Point> contour{sur(vx, vy), sur(vx + ux, vy + uy), sur(vx + wx, vy + wy)};
        std::rotate(contour.begin(), contour.begin() + h.Entier(0, 2), contour.end());
        const Point v = sur(vx, vy);
        const Point A = sur(vx + sens * j * lx, vy + sens * j * ly);
        const Point B = sur(vx + sens * k * lx, vy + sens * k * ly);
        const Point A2 = j < k ? v : A;
        const Point B2 = j < k ? B : v;
        for (const bool inverse : {false, true}) {
            std::vector<Point> c = contour;
            if (inverse)
                std::reverse(c.begin(), c.end());
            cas.push_back({c, A, B, {v}, A2, B2});
            cas.push_back({c, B, A, {v}, B2, A2});
        }
    }
    return cas;
}

// Judges every case as Juge_Famille does.
template <class Cas>
void Juge_Cas(const std::string& rang, const std::vector<Cas>& cas, const std::function<std::string(const Cas&)>& juge)
{
    int fautes = 0;
    for (const Cas& c : cas) {
        const std::string faute = juge(c);
        if (!faute.empty() && ++fautes <= 5)
            ADD_FAILURE() << rang << " " << faute;
    }
    EXPECT_EQ(fautes, 0) << rang << ", of " << cas.size();
}

// Judges every segment of a family, juge giving an empty text when the
// segment was cut right and what is wrong otherwise; the first five faults
// are reported, and their count under the row's name.
inline void Juge_Famille(const std::string& rang, const Segments& segments,
                         const std::function<std::string(const Point& A, const Point& B)>& juge)
{
    int fautes = 0;
    for (const auto& [A, B] : segments) {
        const std::string faute = juge(A, B);
        if (!faute.empty() && ++fautes <= 5)
            ADD_FAILURE() << rang << " " << faute;
    }
    EXPECT_EQ(fautes, 0) << rang;
}

} // namespace Reference
