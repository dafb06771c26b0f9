/*
 * Wraps the value-level geometry tests for whole drawing objects. Each entry point turns a null
 * object into an invalid_argument, reads the points (LPoints, or a spline's LocalPoints) and the
 * box from Boite_Objet, and calls the overload on plain values. Any standard exception is reported
 * and gives false. The containment tests reduce an object to test points and run the point test on
 * each one. Intersection_Ligne_Ligne writes its crossing to CX1 and CY1.
 */
#include "drawing/document/Geometrie_Objets.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/document/Objet_In_Region.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Index_Aretes.h"
#include "drawing/geometry/Point_In_Polygon.h"
#include "drawing/geometry/Tolerances.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_Spline.h"
#include "platform/RuntimeErrors.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace Geometrie {

namespace {

// Turns a null argument into an invalid_argument carrying quoi, so each caller's catch reports it
// like any other run-time error.
template <class T>
const T& Requis(const T* p, const char* quoi)
{
    if (p == nullptr)
        throw std::invalid_argument(quoi);
    return *p;
}

// The points of obj that must lie inside a container. An arc is tested by
// the four extreme points of its whole circle, whatever part of it is drawn.
std::vector<Point> PointsEssai(const Objet_Dessin& obj)
{
    // The radius is the x of the second point; a circle at (10, 10) with radius 5 is tested at (5,
    // 10), (15, 10), (10, 5) and (10, 15).
    if (obj.Type_Objet() == "O_Arc") {
        const Point& c = platform::At(obj.LPoints, 0);
        const double r = platform::At(obj.LPoints, 1).x;
        return {{c.x - r, c.y}, {c.x + r, c.y}, {c.x, c.y - r}, {c.x, c.y + r}};
    }
    return Contour_Objet(obj);
}

// Stops at the first point found outside; with no test points the loop never runs and the object
// counts as inside.
template <class Dedans>
bool ToutDedans(const Objet_Dessin& obj, Dedans dedans)
{
    for (const Point& p : PointsEssai(obj))
        if (!dedans(p))
            return false;
    return true;
}

// A containment test on a polygon, its run-time errors reported.
template <class Test>
bool Sur_Polygone(const Objet_Dessin* polygon, Test test)
{
    try {
        return test(Requis(polygon, "no polygon"));
    } catch (const std::exception&) {
        // Both Point_In_Polygon overloads report under this one name, and both Point_In_Spline
        // overloads report under the spline name below.
        DrawingCrash::Report(std::current_exception(), "Geometrie:Point_In_Polygon");
        return false;
    }
}

// The same on a spline.
template <class Test>
bool Sur_Spline(const Objet_Spline* spline, Test test)
{
    try {
        return test(Requis(spline, "no spline"));
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "Geometrie:Point_In_Spline");
        return false;
    }
}

} // namespace

void Construc_TabEquaDroite(const Objet_Polygon* polygon)
{
    try {
        Construc_TabEquaDroite(Requis(polygon, "no polygon").LPoints);
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "Geometrie:Construc_TabEquaDroite");
    }
}

void Construc_TabEquaDroite(const Objet_Spline* spline)
{
    try {
        Construc_TabEquaDroite(Requis(spline, "no spline").LocalPoints);
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "Geometrie:Construc_TabEquaDroite");
    }
}

bool Point_In_Polygon(double x, double y, const Objet_Dessin* polygon)
{
    return Sur_Polygone(polygon,
                        [&](const Objet_Dessin& p) { return Point_In_Polygon(x, y, p.LPoints, Boite_Objet(p)); });
}

bool Point_In_Polygon(double x, double y, const Objet_Dessin* polygon, const Index_Aretes& aretes)
{
    return Sur_Polygone(polygon, [&](const Objet_Dessin& p) {
        return Point_In_Polygon(x, y, p.LPoints, Boite_Objet(p), aretes);
    });
}

bool Point_In_Spline(double x, double y, const Objet_Spline* spline)
{
    return Sur_Spline(spline,
                      [&](const Objet_Spline& s) { return Point_In_Spline(x, y, s.LocalPoints, Boite_Objet(s)); });
}

bool Point_In_Spline(double x, double y, const Objet_Spline* spline, const Index_Aretes& aretes)
{
    return Sur_Spline(spline, [&](const Objet_Spline& s) {
        return Point_In_Spline(x, y, s.LocalPoints, Boite_Objet(s), aretes);
    });
}

bool Objet_In_Polygon(const Objet_Dessin* obj, const Objet_Dessin* polygon)
{
    try {
        // The container is checked before the object, and a non-null container of another kind is
        // refused the same way as a null one.
        const auto* poly = dynamic_cast<const Objet_Polygon*>(&Requis(polygon, "no polygon"));
        if (poly == nullptr)
            throw std::invalid_argument("the container is not a polygon");
        const Objet_Dessin& o = Requis(obj, "no object");
        // The table must exist before the loop, because every point test reads it. This call and
        // each point test catch and report their own errors, so a failing point answers false and
        // makes the object count as outside.
        Construc_TabEquaDroite(poly);
        return ToutDedans(o, [&](const Point& p) { return Point_In_Polygon(p.x, p.y, poly); });
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "Geometrie:Objet_In_Polygon");
        return false;
    }
}

bool Objet_In_Spline(const Objet_Dessin* obj, const Objet_Spline* spline)
{
    try {
        const Objet_Spline& s = Requis(spline, "no spline");
        const Objet_Dessin& o = Requis(obj, "no object");
        // Same order as for the polygon: the table is built from the spline's current LocalPoints,
        // then each test point is checked.
        Construc_TabEquaDroite(&s);
        return ToutDedans(o, [&](const Point& p) { return Point_In_Spline(p.x, p.y, &s); });
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "Geometrie:Objet_In_Spline");
        return false;
    }
}

bool Objet_In_Polygon(const Objet_Dessin* obj, const Objet_Dessin* polygon, const Index_Aretes& aretes)
{
    try {
        const auto* poly = dynamic_cast<const Objet_Polygon*>(&Requis(polygon, "no polygon"));
        if (poly == nullptr)
            throw std::invalid_argument("the container is not a polygon");
        const Objet_Dessin& o = Requis(obj, "no object");
        // The Prise lasts until the return, so the index stays taken for the polygon's vertices
        // while every point is tested; no table is built here.
        const Index_Aretes::Prise prise(aretes, poly->LPoints);
        return ToutDedans(o, [&](const Point& p) { return Point_In_Polygon(p.x, p.y, poly, aretes); });
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "Geometrie:Objet_In_Polygon");
        return false;
    }
}

bool Objet_In_Spline(const Objet_Dessin* obj, const Objet_Spline* spline, const Index_Aretes& aretes)
{
    try {
        const Objet_Spline& s = Requis(spline, "no spline");
        const Objet_Dessin& o = Requis(obj, "no object");
        const Index_Aretes::Prise prise(aretes, s.LocalPoints);
        return ToutDedans(o, [&](const Point& p) { return Point_In_Spline(p.x, p.y, &s, aretes); });
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "Geometrie:Objet_In_Spline");
        return false;
    }
}

bool Intersection_Ligne_Ligne(const Objet_Dessin* ligne1, const Objet_Dessin* ligne2)
{
    try {
        const std::vector<Point>& l1 = Requis(ligne1, "no first line").LPoints;
        const std::vector<Point>& l2 = Requis(ligne2, "no second line").LPoints;
        // at throws out_of_range for a line with fewer than two points; that is reported, the
        // answer is false, and CX1 and CY1 are left untouched.
        const Point& p0 = l1.at(0);
        const Point& p1 = l1.at(1);
        const Point& q0 = l2.at(0);
        const Point& q1 = l2.at(1);
        // Partir_Des_Seconds chooses, for each line, the end from which its intercept is computed;
        // the slope uses both ends either way.
        const auto [depuisP1, depuisQ1] = Partir_Des_Seconds(p0, p1, q0, q1);
        const Point& base1 = depuisP1 ? p1 : p0;
        const Point& base2 = depuisQ1 ? q1 : q0;
        const bool nonVertical1 = std::abs(p0.x - p1.x) > Tolerance::kVerticalObjets;
        const bool nonVertical2 = std::abs(q0.x - q1.x) > Tolerance::kVerticalObjets;
        const double m1 = nonVertical1 ? (p1.y - p0.y) / (p1.x - p0.x) : 0;
        const double b1 = nonVertical1 ? base1.y - m1 * base1.x : 0;
        const double m2 = nonVertical2 ? (q1.y - q0.y) / (q1.x - q0.x) : 0;
        const double b2 = nonVertical2 ? base2.y - m2 * base2.x : 0;
        // Two vertical lines also land here, since both get slope 0. For example, (0,0)-(1,1) and
        // (1,1)-(2,2) share (1,1), which becomes the crossing; overlapping lines with no common
        // end give false.
        if (std::abs(m1 - m2) < Tolerance::kPentesEgales && nonVertical1 == nonVertical2) {
            for (const Point* p : {&p0, &p1}) {
                if (*p == q0 || *p == q1) {
                    CX1 = p->x;
                    CY1 = p->y;
                    return true;
                }
            }
            return false;
        }
        if (nonVertical1 && nonVertical2) {
            // For example, (0,0)-(2,2) gives m1 = 1 and b1 = 0, and (0,2)-(2,0) gives m2 = -1 and
            // b2 = 2, so CX1 = 2/2 = 1 and CY1 = 1. A horizontal second line gives b2 itself as y.
            CX1 = (b2 - b1) / (m1 - m2);
            CY1 = m2 == 0 ? b2 : m1 * CX1 + b1;
        } else if (nonVertical2) {
            CX1 = p0.x;
            CY1 = m2 * p0.x + b2;
        } else {
            CX1 = q0.x;
            CY1 = m1 * q0.x + b1;
        }
        return true;
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "Geometrie:Intersection_Ligne_Ligne");
        return false;
    }
}

} // namespace Geometrie
