#pragma once
// The judge of the cutters' property tests, written apart from the engine:
// which side of a closed shape a point lies on, and where a line may change
// side, for the rectangle of a box, the ellipse inscribed in a box, an arc's
// closed sector and a polygon outline; then whether the pieces a cutter kept
// of a segment are exactly its part on the kept sides.
//
// Nothing here calls the engine, so a fault the engine shares with its own
// containment tests still shows. Sides are evaluated in long double, whose
// 64-bit significand keeps every sign right for a point farther from the
// outline than the band; within the band a point is on the outline and its
// side is not judged (a stretch lying along the outline has none).
#include "drawing/base/Point.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Reference {

using Reel = long double;

// A point nearer the outline than this fraction of the shape's size lies on
// it. The only tolerance of the judge: a piece may end that far from the
// outline, or from its segment, and still be right. At the size of a drawn
// shape (about 100 points) it is the engine's own distance below which two
// crossings are one, 1e-6 point.
constexpr Reel kBande = 1e-8L;

enum class Cote { Dedans, Dehors, Bord };

inline std::ostream& operator<<(std::ostream& os, Cote c)
{
    return os << (c == Cote::Dedans ? "inside" : c == Cote::Dehors ? "outside" : "on the outline");
}

struct Forme {
    // Which side (x, y) lies on.
    std::function<Cote(Reel x, Reel y)> cote;
    // Parameters t of the line A + t (B - A) at which it may change side:
    // every crossing with the outline, and perhaps some more.
    std::function<std::vector<Reel>(const Point& A, const Point& B)> coupures;
    // The band, in points.
    Reel bande = 0;
};

inline Reel Distance_Segment(Reel x, Reel y, Reel ax, Reel ay, Reel bx, Reel by)
{
    const Reel ex = bx - ax;
    const Reel ey = by - ay;
    const Reel l2 = ex * ex + ey * ey;
    const Reel u = l2 > 0 ? std::clamp(((x - ax) * ex + (y - ay) * ey) / l2, Reel(0), Reel(1)) : Reel(0);
    return std::hypot(x - ax - u * ex, y - ay - u * ey);
}

// Where the line A + t (B - A) crosses the line through (px, py) along
// (ex, ey); nothing when they are parallel.
inline void Coupure_Droite(const Point& A, const Point& B, Reel px, Reel py, Reel ex, Reel ey, std::vector<Reel>& t)
{
    const Reel dx = Reel(B.x) - A.x;
    const Reel dy = Reel(B.y) - A.y;
    const Reel det = dx * ey - dy * ex;
    if (det != 0)
        t.push_back(((px - A.x) * ey - (py - A.y) * ex) / det);
}

// The crossings of the line A + t (B - A) with the ellipse of centre
// (cx, cy) and half-axes rx, ry, solved along the line (no direction is
// special), and the middle of the chord: the point where a tangent touches,
// even where rounding moves the line a hair off.
inline void Coupures_Ellipse(const Point& A, const Point& B, Reel cx, Reel cy, Reel rx, Reel ry, std::vector<Reel>& t)
{
    const Reel dx = (Reel(B.x) - A.x) / rx;
    const Reel dy = (Reel(B.y) - A.y) / ry;
    const Reel ox = (A.x - cx) / rx;
    const Reel oy = (A.y - cy) / ry;
    const Reel a = dx * dx + dy * dy;
    const Reel b = ox * dx + oy * dy;
    const Reel c = ox * ox + oy * oy - 1;
    if (!(a > 0))
        return;
    t.push_back(-b / a);
    const Reel disc = b * b - a * c;
    if (disc > 0) {
        const Reel q = -(b + std::copysign(std::sqrt(disc), b));
        t.push_back(q / a);
        if (q != 0)
            t.push_back(c / q);
    }
}

// A box of no width or height: the segment (or point) it shrinks to, with
// no inside.
inline Forme Plate(Reel x0, Reel y0, Reel x1, Reel y1, Reel bande)
{
    return {[=](Reel x, Reel y) { return Distance_Segment(x, y, x0, y0, x1, y1) <= bande ? Cote::Bord : Cote::Dehors; },
            [=](const Point& A, const Point& B) {
                std::vector<Reel> t;
                Coupure_Droite(A, B, x0, y0, x1 - x0, y1 - y0, t);
                // Where the line passes nearest the point.
                Coupure_Droite(A, B, x0, y0, Reel(A.y) - B.y, Reel(B.x) - A.x, t);
                return t;
            },
            bande};
}

// The rectangle of the box with corners (x0, y0) and (x1, y1), in any order.
inline Forme Rectangle(double x0, double y0, double x1, double y1)
{
    const Reel minx = std::min(x0, x1);
    const Reel maxx = std::max(x0, x1);
    const Reel miny = std::min(y0, y1);
    const Reel maxy = std::max(y0, y1);
    const Reel bande = kBande * std::max(maxx - minx, maxy - miny);
    return {[=](Reel x, Reel y) {
                const Reel hx = std::max({minx - x, x - maxx, Reel(0)});
                const Reel hy = std::max({miny - y, y - maxy, Reel(0)});
                if (hx > 0 || hy > 0)
                    return std::hypot(hx, hy) <= bande ? Cote::Bord : Cote::Dehors;
                return std::min({x - minx, maxx - x, y - miny, maxy - y}) <= bande ? Cote::Bord : Cote::Dedans;
            },
            [=](const Point& A, const Point& B) {
                std::vector<Reel> t;
                for (const Reel x : {minx, maxx})
                    Coupure_Droite(A, B, x, 0, 0, 1, t);
                for (const Reel y : {miny, maxy})
                    Coupure_Droite(A, B, 0, y, 1, 0, t);
                return t;
            },
            bande};
}

// The ellipse inscribed in the box with corners (x0, y0) and (x1, y1). A box
// of no width or height holds nothing.
inline Forme Ellipse(double x0, double y0, double x1, double y1)
{
    const Reel cx = (Reel(x0) + x1) / 2;
    const Reel cy = (Reel(y0) + y1) / 2;
    const Reel rx = std::abs(Reel(x1) - x0) / 2;
    const Reel ry = std::abs(Reel(y1) - y0) / 2;
    const Reel bande = kBande * 2 * std::max(rx, ry);
    if (!(rx > 0 && ry > 0))
        return Plate(cx - rx, cy - ry, cx + rx, cy + ry, bande);
    return {[=](Reel x, Reel y) {
                const Reel u = (x - cx) / rx;
                const Reel v = (y - cy) / ry;
                const Reel f = u * u + v * v - 1;
                // The distance to the ellipse, to first order: the value over
                // the length of its gradient.
                const Reel pente = 2 * std::hypot(u / rx, v / ry);
                if (std::abs(f) <= bande * pente)
                    return Cote::Bord;
                return f < 0 ? Cote::Dedans : Cote::Dehors;
            },
            [=](const Point& A, const Point& B) {
                std::vector<Reel> t;
                Coupures_Ellipse(A, B, cx, cy, rx, ry, t);
                return t;
            },
            bande};
}

// The closed sector of the circle of centre (cx, cy) and radius r between
// the angles debut and debut + balayage, in degrees (the sweep signed), its
// arc and its two radii: the angular range decided by cross products with
// the radii, not by angles.
inline Forme Secteur(double cx, double cy, double r, double debut, double balayage)
{
    if (std::abs(balayage) >= 360)
        return Ellipse(cx - r, cy - r, cx + r, cy + r);
    const Reel pi = std::numbers::pi_v<Reel>;
    const Reel a0 = (balayage < 0 ? Reel(debut) + balayage : Reel(debut)) * pi / 180;
    const Reel ouverture = std::abs(Reel(balayage));
    const Reel a1 = a0 + ouverture * pi / 180;
    const Reel d0x = std::cos(a0), d0y = std::sin(a0), d1x = std::cos(a1), d1y = std::sin(a1);
    const Reel bande = kBande * 2 * r;
    // Whether the direction (px, py) from the centre lies between the radii.
    const auto entre = [=](Reel px, Reel py) {
        const Reel apres0 = d0x * py - d0y * px;
        const Reel avant1 = px * d1y - py * d1x;
        if (ouverture <= 180)
            return apres0 >= 0 && avant1 >= 0;
        return !(apres0 < 0 && avant1 < 0);
    };
    return {[=](Reel x, Reel y) {
                const Reel px = x - cx;
                const Reel py = y - cy;
                if (Distance_Segment(px, py, 0, 0, r * d0x, r * d0y) <= bande ||
                    Distance_Segment(px, py, 0, 0, r * d1x, r * d1y) <= bande)
                    return Cote::Bord;
                const Reel d = std::hypot(px, py);
                if (std::abs(d - r) <= bande && entre(px, py))
                    return Cote::Bord;
                return d < r && entre(px, py) ? Cote::Dedans : Cote::Dehors;
            },
            [=](const Point& A, const Point& B) {
                std::vector<Reel> t;
                Coupures_Ellipse(A, B, cx, cy, r, r, t);
                Coupure_Droite(A, B, cx, cy, d0x, d0y, t);
                Coupure_Droite(A, B, cx, cy, d1x, d1y, t);
                return t;
            },
            bande};
}

// The outline through the points, closed from the last back to the first:
// inside by its winding number.
inline Forme Contour(const std::vector<Point>& pts)
{
    Reel minx = pts.at(0).x, maxx = minx, miny = pts[0].y, maxy = miny;
    for (const Point& p : pts) {
        minx = std::min<Reel>(minx, p.x);
        maxx = std::max<Reel>(maxx, p.x);
        miny = std::min<Reel>(miny, p.y);
        maxy = std::max<Reel>(maxy, p.y);
    }
    const Reel bande = kBande * std::max(maxx - minx, maxy - miny);
    return {[=](Reel x, Reel y) {
                int tours = 0;
                for (std::size_t k = 0; k < pts.size(); ++k) {
                    const Point& a = pts[k];
                    const Point& b = pts[(k + 1) % pts.size()];
                    if (Distance_Segment(x, y, a.x, a.y, b.x, b.y) <= bande)
                        return Cote::Bord;
                    const Reel gauche = (Reel(b.x) - a.x) * (y - a.y) - (x - a.x) * (Reel(b.y) - a.y);
                    if (a.y <= y && b.y > y && gauche > 0)
                        ++tours;
                    else if (a.y > y && b.y <= y && gauche < 0)
                        --tours;
                }
                return tours != 0 ? Cote::Dedans : Cote::Dehors;
            },
            [=](const Point& A, const Point& B) {
                std::vector<Reel> t;
                for (std::size_t k = 0; k < pts.size(); ++k) {
                    const Point& a = pts[k];
                    const Point& b = pts[(k + 1) % pts.size()];
                    Coupure_Droite(A, B, a.x, a.y, Reel(b.x) - a.x, Reel(b.y) - a.y, t);
                }
                return t;
            },
            bande};
}

struct Morceau {
    Point a;
    Point b;
};

// Whether the closed segments ab and cd meet, touching included: the real
// crossings that the counts made before a fill must never fall short of.
inline bool Se_Croisent(const Point& a, const Point& b, const Point& c, const Point& d)
{
    const auto cote = [](const Point& o, const Point& p, const Point& q) {
        const double v = (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
        return (v > 0) - (v < 0);
    };
    const auto dans = [](const Point& o, const Point& p, const Point& q) {
        return std::min(o.x, p.x) <= q.x && q.x <= std::max(o.x, p.x) && std::min(o.y, p.y) <= q.y &&
               q.y <= std::max(o.y, p.y);
    };
    const int c1 = cote(a, b, c), c2 = cote(a, b, d), c3 = cote(c, d, a), c4 = cote(c, d, b);
    if (c1 * c2 < 0 && c3 * c4 < 0)
        return true;
    return (c1 == 0 && dans(a, b, c)) || (c2 == 0 && dans(a, b, d)) || (c3 == 0 && dans(c, d, a)) ||
           (c4 == 0 && dans(c, d, b));
}

inline std::string Texte(const Point& A, const Point& B)
{
    std::ostringstream s;
    s.precision(17);
    s << "(" << A.x << ", " << A.y << ")-(" << B.x << ", " << B.y << ")";
    return s.str();
}

// The points of an outline, each " (x, y)".
inline std::string Texte(const std::vector<Point>& points)
{
    std::ostringstream s;
    s.precision(17);
    for (const Point& p : points)
        s << " (" << p.x << ", " << p.y << ")";
    return s.str();
}

inline std::string Texte(const std::vector<Morceau>& m)
{
    std::string s;
    for (const Morceau& p : m)
        s += " " + Texte(p.a, p.b);
    return m.empty() ? " nothing" : s;
}

// Empty when the pieces kept of the segment A-B are exactly its part on the
// kept sides, else what is wrong: a piece off the segment or not finite,
// two pieces over the same stretch, or a stretch (between crossings and
// piece ends) kept on the wrong side or dropped on the right one. Stretches
// whose middle lies on the outline are left out. A segment of no length is
// its point: one piece of no length or none.
inline std::string Ecart(const Forme& f, const Point& A, const Point& B, const std::vector<Morceau>& pieces,
                         bool gardeDedans, bool gardeDehors)
{
    const auto garde = [&](Cote c) { return c == Cote::Dedans ? gardeDedans : gardeDehors; };
    const auto faute = [&](const std::string& quoi) {
        return "segment " + Texte(A, B) + " kept" + Texte(pieces) + ": " + quoi;
    };
    const Reel dx = Reel(B.x) - A.x;
    const Reel dy = Reel(B.y) - A.y;
    const Reel l2 = dx * dx + dy * dy;
    if (l2 == 0) {
        const Cote c = f.cote(A.x, A.y);
        if (c != Cote::Bord && garde(c) != !pieces.empty())
            return faute(c == Cote::Dedans ? "the point is inside" : "the point is outside");
        return {};
    }
    const Reel l = std::sqrt(l2);
    const auto Position = [&](const Point& p) { return ((Reel(p.x) - A.x) * dx + (Reel(p.y) - A.y) * dy) / l2; };
    std::vector<std::pair<Reel, Reel>> gardes;
    for (const Morceau& m : pieces) {
        for (const Point& p : {m.a, m.b}) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                return faute("a piece has an end that is not a number");
            const Reel t = Position(p);
            const Reel h = std::abs(dx * (Reel(p.y) - A.y) - dy * (Reel(p.x) - A.x)) / l;
            if (h > f.bande || t * l < -f.bande || (t - 1) * l > f.bande)
                return faute("a piece leaves the segment");
        }
        const Reel u = Position(m.a);
        const Reel v = Position(m.b);
        gardes.push_back({std::min(u, v), std::max(u, v)});
    }
    std::sort(gardes.begin(), gardes.end());
    // Pieces of no length cover nothing.
    Reel fin = -1;
    for (const auto& [u, v] : gardes) {
        if ((v - u) * l <= f.bande)
            continue;
        if (u < fin - f.bande / l)
            return faute("two pieces cover the same stretch");
        fin = std::max(fin, v);
    }
    std::vector<Reel> t{0, 1};
    for (const Reel c : f.coupures(A, B))
        if (c > 0 && c < 1)
            t.push_back(c);
    for (const auto& [u, v] : gardes)
        t.insert(t.end(), {std::clamp(u, Reel(0), Reel(1)), std::clamp(v, Reel(0), Reel(1))});
    std::sort(t.begin(), t.end());
    for (std::size_t k = 1; k < t.size(); ++k) {
        if (!(t[k] > t[k - 1]))
            continue;
        const Reel m = (t[k - 1] + t[k]) / 2;
        const Cote c = f.cote(A.x + m * dx, A.y + m * dy);
        if (c == Cote::Bord)
            continue;
        const bool couvert =
            std::any_of(gardes.begin(), gardes.end(), [m](const auto& g) { return g.first <= m && m <= g.second; });
        if (couvert != garde(c)) {
            std::ostringstream s;
            s.precision(17);
            s << "the stretch of t " << static_cast<double>(t[k - 1]) << " to " << static_cast<double>(t[k]) << " ("
              << static_cast<double>(l * (t[k] - t[k - 1])) << " long) lies "
              << (c == Cote::Dedans ? "inside" : "outside") << " and is " << (couvert ? "kept" : "dropped");
            return faute(s.str());
        }
    }
    return {};
}

} // namespace Reference
