#include "drawing/geometry/Morceaux_Dans_Forme.h"

#include "drawing/geometry/Coupe_Convexe.h"
#include "drawing/geometry/Coupe_Polygone.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Intersection_Ligne_Forme.h"
#include "drawing/geometry/Objet_In_Region.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Geometrie {

namespace {

void Ajoute(std::vector<double>& tabx, std::vector<double>& taby, const Point& p, const Point& q)
{
    Ajoute_Segment(tabx, taby, p.x, p.y, q.x, q.y);
}

// The crossings ordered by their distance from (x1, y1) by an exchange sort.
// It is not stable: crossings at one distance (two edges crossed at their
// common vertex) come out in the order it leaves them, and the pieces' ends
// follow that order.
void Ordonne(std::vector<Point>& croisements, double x1, double y1)
{
    std::vector<double> distances;
    distances.reserve(croisements.size());
    for (const Point& c : croisements)
        distances.push_back(Distance(x1, y1, c.x, c.y));
    for (std::size_t i = 0; i < croisements.size(); ++i)
        for (std::size_t j = i + 1; j < croisements.size(); ++j)
            if (distances[i] > distances[j]) {
                std::swap(distances[i], distances[j]);
                std::swap(croisements[i], croisements[j]);
            }
}

} // namespace

void Ajoute_Segment(std::vector<double>& tabx, std::vector<double>& taby, double x1, double y1, double x2,
                    double y2)
{
    tabx.push_back(x1);
    taby.push_back(y1);
    tabx.push_back(x2);
    taby.push_back(y2);
}

void Morceaux_Dans_Contour(const std::vector<Point>& points, double diviseur,
                           const std::function<bool(double, double)>& dedans, double x1, double y1, double x2,
                           double y2, std::vector<double>& tabx, std::vector<double>& taby)
{
    if (points.empty())
        throw platform::OutOfBoundsException("an outline without points");
    std::vector<Point> croisements;
    Croisements_Contour(
        points, Point{x1, y1}, Point{x2, y2},
        [](double x, double y, const Point& p, const Point& q) { return Point2_In_Line(x, y, p.x, p.y, q.x, q.y); },
        croisements);
    if (croisements.empty()) {
        if (dedans(x1, y1) || dedans(x2, y2))
            Ajoute_Segment(tabx, taby, x1, y1, x2, y2);
        return;
    }
    Ordonne(croisements, x1, y1);
    // The cut points, ends included; pieces are never merged, so that two
    // crossings at one vertex give a piece of no length, probed there.
    std::vector<Point> coupes;
    coupes.reserve(croisements.size() + 2);
    coupes.push_back(Point{x1, y1});
    coupes.insert(coupes.end(), croisements.begin(), croisements.end());
    coupes.push_back(Point{x2, y2});
    for (std::size_t i = 0; i + 1 < coupes.size(); ++i) {
        const Point& s = coupes[i];
        const Point& t = coupes[i + 1];
        if (dedans(s.x + (t.x - s.x) / diviseur, s.y + (t.y - s.y) / diviseur))
            Ajoute(tabx, taby, s, t);
    }
}

namespace {

// The pieces of the segment from a to b inside the sector by the rule the
// tables follow: the limits are the ends inside and the hits on the
// segment, in order along it, and each stretch between two limits is kept
// when its middle is inside. For the hit lists the tables leave open.
void Morceaux_Par_Limites(const Secteur& s, const Point& a, const Point& b, bool aDedans, bool bDedans,
                          const std::vector<std::pair<Point, bool>>& coups, std::vector<double>& tabx,
                          std::vector<double>& taby)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    const auto t = [&](const Point& p) { return l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0.0; };
    std::vector<Point> limites;
    if (aDedans)
        limites.push_back(a);
    for (const auto& [h, surSegment] : coups)
        if (surSegment)
            limites.push_back(h);
    if (bDedans)
        limites.push_back(b);
    std::stable_sort(limites.begin(), limites.end(), [&](const Point& p, const Point& q) { return t(p) < t(q); });
    limites.erase(std::unique(limites.begin(), limites.end()), limites.end());
    for (std::size_t i = 0; i + 1 < limites.size(); ++i) {
        const Point& p = limites[i];
        const Point& q = limites[i + 1];
        if (Point_In_Arc((p.x + q.x) / 2, (p.y + q.y) / 2, s.cx, s.cy, s.r, s.debut, s.balayage))
            Ajoute(tabx, taby, p, q);
    }
}

} // namespace

void Morceaux_Dans_Secteur(const Secteur& s, double tol, double troisPx, double x1, double y1, double x2,
                           double y2, std::vector<Point>& Pts_Sol, std::vector<double>& tabx,
                           std::vector<double>& taby)
{
    CX1 = x1;
    CY1 = y1;
    CX2 = x2;
    CY2 = y2;
    const std::int64_t code = Intersection_Ligne_Arc(s.cx, s.cy, s.r, s.debut, s.balayage, true, troisPx, Pts_Sol);
    if (code < 0)
        return;
    const Point A{x1, y1};
    const Point B{x2, y2};
    const auto dedans = [&](const Point& p) { return Point_In_Arc(p.x, p.y, s.cx, s.cy, s.r, s.debut, s.balayage); };
    const auto H = [&](int j) { return platform::At(Pts_Sol, j); };
    const auto surSegment = [&](int j) { return Point_In_Line(H(j).x, H(j).y, x1, y1, x2, y2, tol); };
    // Whether p lies between q and r.
    const auto entre = [](const Point& p, const Point& q, const Point& r, double t) {
        return Point_In_Line(p.x, p.y, q.x, q.y, r.x, r.y, t);
    };
    const auto ajoute = [&](const Point& p, const Point& q) { Ajoute(tabx, taby, p, q); };
    const bool aDedans = dedans(A);
    const bool bDedans = dedans(B);
    const bool on2 = code > 1 && surSegment(2);
    const auto parLimites = [&] {
        std::vector<std::pair<Point, bool>> coups;
        for (int j = 0; j <= code; ++j)
            coups.emplace_back(H(j), surSegment(j));
        Morceaux_Par_Limites(s, A, B, aDedans, bDedans, coups, tabx, taby);
    };

    if (aDedans && bDedans) {
        if (code < 2 || !on2)
            ajoute(A, B);
        else if (code == 3 && entre(H(3), A, H(2), tol)) {
            ajoute(H(2), B);
            ajoute(A, H(3));
        } else if (code == 3) {
            ajoute(H(3), B);
            ajoute(A, H(2));
        } else
            parLimites();
        return;
    }
    const bool on0 = surSegment(0);
    const bool on1 = code > 0 && surSegment(1);
    if (aDedans || bDedans) {
        const Point E = aDedans ? A : B;
        if (code < 2 && on0)
            ajoute(E, H(0));
        else if (code == 1)
            ajoute(E, H(1));
        else if (code == 3 && (on0 || on1) && on2) {
            const Point F = on0 ? H(0) : H(1);
            if (entre(H(3), E, H(2), troisPx)) {
                ajoute(H(2), F);
                ajoute(E, H(3));
            } else {
                ajoute(H(3), F);
                ajoute(E, H(2));
            }
        } else if (code >= 2 && (on0 || on1) && !on2)
            ajoute(E, on0 ? H(0) : H(1));
        else if (code >= 2 && !on0 && !on1 && on2)
            ajoute(E, H(2));
        else if (code == 3 && !on0 && !on1 && !on2)
            ajoute(E, H(3));
        else
            parLimites();
        return;
    }
    const bool on3 = code > 2 && surSegment(3);
    if (!on0 && !on1 && !on2 && !on3)
        return;
    if (on0 && on1) {
        if (code == 3 && entre(H(3), H(0), H(2), troisPx)) {
            ajoute(H(2), H(1));
            ajoute(H(0), H(3));
        } else if (code == 3) {
            ajoute(H(3), H(1));
            ajoute(H(0), H(2));
        } else
            ajoute(H(0), H(1));
    } else if (on0 && on3)
        ajoute(H(0), H(3));
    else if (on0 && code >= 2)
        ajoute(H(0), H(2));
    else if (!on0 && on3)
        ajoute(H(1), H(3));
    else if (!on0 && (on1 || on2) && code >= 2)
        ajoute(H(1), H(2));
    else
        parLimites();
}

void Morceau_Dans_Ovale(const Boite& boite, double tol, double x1, double y1, double x2, double y2,
                        std::vector<double>& tabx, std::vector<double>& taby)
{
    if (!Ligne_Croise_Ovale(Point{x1, y1}, Point{x2, y2}, boite))
        return;
    const bool dedans1 = Point_In_Oval(x1, y1, boite);
    const bool dedans2 = Point_In_Oval(x2, y2, boite);
    if (dedans1 && dedans2) {
        Ajoute_Segment(tabx, taby, x1, y1, x2, y2);
        return;
    }
    const Point c1{CX1, CY1};
    const Point c2{CX2, CY2};
    const bool sur1 = Point_In_Line(c1.x, c1.y, x1, y1, x2, y2, tol);
    const bool sur2 = Point_In_Line(c2.x, c2.y, x1, y1, x2, y2, tol);
    if (sur1 && sur2)
        Ajoute(tabx, taby, c1, c2);
    else if (sur1 || sur2)
        Ajoute(tabx, taby, dedans1 ? Point{x1, y1} : Point{x2, y2}, sur1 ? c1 : c2);
}

void Morceau_Dans_Rect(const Boite& boite, const Point& c0, const Point& c1, double tol, double x1, double y1,
                       double x2, double y2, std::vector<double>& tabx, std::vector<double>& taby)
{
    CX1 = x1;
    CY1 = y1;
    CX2 = x2;
    CY2 = y2;
    const bool dedans1 = Point_In_Rect(x1, y1, boite);
    const bool dedans2 = Point_In_Rect(x2, y2, boite);
    if (dedans1 && dedans2) {
        Ajoute_Segment(tabx, taby, x1, y1, x2, y2);
        return;
    }
    if (!Intersection_Ligne_Rect(c0, c1))
        return;
    const Point h1{CX1, CY1};
    const Point h2{CX2, CY2};
    const bool sur1 = Point_In_Line(h1.x, h1.y, x1, y1, x2, y2, tol);
    const bool sur2 = Point_In_Line(h2.x, h2.y, x1, y1, x2, y2, tol);
    if (sur1 && sur2)
        Ajoute(tabx, taby, h1, h2);
    else if (sur1 || sur2) {
        const Point h = sur1 ? h1 : h2;
        // The piece keeps the segment's direction.
        if (dedans1)
            Ajoute(tabx, taby, Point{x1, y1}, h);
        else
            Ajoute(tabx, taby, h, Point{x2, y2});
    }
}

} // namespace Geometrie
