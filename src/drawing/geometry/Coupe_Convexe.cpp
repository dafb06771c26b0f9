#include "drawing/geometry/Coupe_Convexe.h"

#include "drawing/geometry/Decoupe_Generique.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Intersection_Ligne_Forme.h"
#include "drawing/geometry/Objet_In_Region.h"

#include <cmath>
#include <vector>

namespace Geometrie {

namespace {

// The crossings of the line through B and A with the outline, H1 and H2,
// or false when it does not meet it.
using Croise = bool (*)(const Point& B, const Point& A, const Boite& boite, Point& h1, Point& h2);

bool Croise_Rect(const Point& B, const Point& A, const Boite& boite, Point& h1, Point& h2)
{
    CX1 = B.x;
    CY1 = B.y;
    CX2 = A.x;
    CY2 = A.y;
    if (!Intersection_Ligne_Rect(Point{boite.Min_x, boite.Min_y}, Point{boite.Max_x, boite.Max_y}))
        return false;
    h1 = Point{CX1, CY1};
    h2 = Point{CX2, CY2};
    return true;
}

bool Croise_Ovale(const Point& B, const Point& A, const Boite& boite, Point& h1, Point& h2)
{
    if (!Ligne_Croise_Ovale(B, A, boite))
        return false;
    h1 = Point{CX1, CY1};
    h2 = Point{CX2, CY2};
    return std::isfinite(h1.x) && std::isfinite(h1.y) && std::isfinite(h2.x) && std::isfinite(h2.y);
}

using Test = bool (*)(double x, double y, const Boite& b);

// The crossings of the line through A and B with the whole lines of the
// four sides, or with the ellipse, found along the segment: the plain
// clipping's cuts where the crossing search may have lost one to rounding
// at a corner or a tangent.
using Larges = void (*)(const Point& A, const Point& B, const Boite& b, std::vector<Point>& coupes);

void Larges_Rect(const Point& A, const Point& B, const Boite& b, std::vector<Point>& coupes)
{
    const double dx = B.x - A.x;
    const double dy = B.y - A.y;
    for (const double x : {b.Min_x, b.Max_x})
        if (dx != 0)
            coupes.push_back({x, A.y + (x - A.x) / dx * dy});
    for (const double y : {b.Min_y, b.Max_y})
        if (dy != 0)
            coupes.push_back({A.x + (y - A.y) / dy * dx, y});
}

void Larges_Ovale(const Point& A, const Point& B, const Boite& b, std::vector<Point>& coupes)
{
    const double rx = (b.Max_x - b.Min_x) / 2;
    const double ry = (b.Max_y - b.Min_y) / 2;
    if (!(rx > 0 && ry > 0))
        return;
    const double dx = (B.x - A.x) / rx;
    const double dy = (B.y - A.y) / ry;
    const double ox = (A.x - (b.Min_x + b.Max_x) / 2) / rx;
    const double oy = (A.y - (b.Min_y + b.Max_y) / 2) / ry;
    const double qa = dx * dx + dy * dy;
    const double qb = 2 * (ox * dx + oy * dy);
    const double qc = ox * ox + oy * oy - 1;
    const double disc = qb * qb - 4 * qa * qc;
    // A tangent that rounding puts a hair off still touches.
    if (!(qa > 0) || disc < -1e-12 * (qb * qb + std::abs(4 * qa * qc)))
        return;
    for (const double signe : {-1.0, 1.0}) {
        const double t = (-qb + signe * std::sqrt(std::max(disc, 0.0))) / (2 * qa);
        coupes.push_back({A.x + t * (B.x - A.x), A.y + t * (B.y - A.y)});
    }
}

void Coupe_Convexe(const Point& A, const Point& B, const Boite& boite, bool eraseInside, bool eraseOutside, double tol,
           Test dans, Croise croise, Larges larges, Coupe_Paire& sortie)
{
    sortie.Debut(A, B);
    const bool bDedans = dans(B.x, B.y, boite);
    const bool aDedans = dans(A.x, A.y, boite);
    if (bDedans && aDedans) {
        sortie.retiree = eraseInside;
        return;
    }
    Point h1;
    Point h2;
    if (!croise(B, A, boite, h1, h2)) {
        sortie.retiree = eraseOutside;
        return;
    }
    const bool s1 = Sur_Segment(h1, B, A, tol);
    const bool s2 = Sur_Segment(h2, B, A, tol);
    Point& a = sortie.enPlace.a;
    Point& b = sortie.enPlace.b;
    // What the cases below cannot settle (both ends outside with a single
    // crossing on the segment, an end inside with none: rounding at the
    // border) the plain clipping does.
    const auto generique = [&] {
        std::vector<Point> coupes{h1, h2};
        larges(A, B, boite, coupes);
        Decoupe_Generique(A, B, coupes, [&](double x, double y) { return dans(x, y, boite); }, eraseInside,
                          eraseOutside, sortie);
    };
    if (eraseInside) {
        if (bDedans || aDedans) {
            // The inside end goes to the crossing nearer the outside end: an
            // inside end on the border is itself a crossing, and staying
            // there would keep the part across the inside.
            const Point& dehors = bDedans ? A : B;
            Point& bout = bDedans ? b : a;
            if (s1 && s2)
                bout = Distance(dehors, h1) <= Distance(dehors, h2) ? h1 : h2;
            else if (s1 || s2)
                bout = s1 ? h1 : h2;
            else
                generique();
        } else if (s1 && s2) {
            // The pair in place runs from the crossing nearer B to B, the
            // appended one from the other crossing to A.
            const bool h1PresB = Distance(B, h1) <= Distance(B, h2);
            sortie.ajouts.push_back({h1PresB ? h2 : h1, A});
            a = h1PresB ? h1 : h2;
        } else if (s1 || s2) {
            generique();
        }
        return;
    }
    if (s1 && s2) {
        b = h1;
        a = h2;
    } else if (s1 || s2) {
        const Point& h = s1 ? h1 : h2;
        if (bDedans)
            a = h;
        else if (aDedans)
            b = h;
        else
            generique();
    } else if (bDedans || aDedans) {
        generique();
    } else {
        sortie.retiree = true;
    }
}

} // namespace

bool Ligne_Croise_Ovale(const Point& p, const Point& q, const Boite& boite)
{
    if (!(boite.Max_x > boite.Min_x && boite.Max_y > boite.Min_y))
        return false;
    CX1 = p.x;
    CY1 = p.y;
    CX2 = q.x;
    CY2 = q.y;
    return Intersection_Ligne_Oval(boite);
}

void Coupe_Rect(const Point& A, const Point& B, const Boite& boite, bool eraseInside, bool eraseOutside, double tol,
                Coupe_Paire& sortie)
{
    Coupe_Convexe(A, B, boite, eraseInside, eraseOutside, tol, Point_In_Rect, Croise_Rect, Larges_Rect, sortie);
}

void Coupe_Ovale(const Point& A, const Point& B, const Boite& boite, bool eraseInside, bool eraseOutside, double tol,
                 Coupe_Paire& sortie)
{
    Coupe_Convexe(A, B, boite, eraseInside, eraseOutside, tol, Point_In_Oval, Croise_Ovale, Larges_Ovale, sortie);
}

} // namespace Geometrie
