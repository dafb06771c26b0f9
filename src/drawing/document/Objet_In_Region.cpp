/*
 * Answers whether a point, or every test point of a drawing object, lies in a region object: its
 * box, the ellipse inscribed in that box, or an arc's sector. Each public function wraps its test
 * in Rapporte, so a failed Deref or At goes to the crash report and the answer is false.
 * Objet_Dans picks the test points: for an arc, a fixed table filtered by the region's role
 * column; for anything else, Contour_Objet's outline. Each point is counted under Compte_Travail's
 * Forme step before it is tested.
 */
#include "drawing/document/Objet_In_Region.h"

#include "drawing/base/Compte_Travail.h"
#include "drawing/base/DrawingCrash.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Intersection_Ligne_Forme.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/objects/Objet_Spline.h"
#include "platform/RuntimeErrors.h"

#include <cmath>
#include <exception>
#include <numbers>
#include <vector>

namespace Geometrie {

namespace {

constexpr double kPi = std::numbers::pi;

// Runs a test, a run-time error in it going to the crash report under where
// and the answer then false.
template <class F>
bool Rapporte(const char* where, F&& test)
{
    // Only std::exception is caught; current_exception inside the handler hands the caught error
    // itself to the report.
    try {
        return test();
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), where);
        return false;
    }
}

bool Dans_Boite(double x, double y, const Objet_Dessin& o)
{
    return Point_In_Rect(x, y, Boite_Objet(o));
}

bool Dans_Ovale(double x, double y, const Objet_Dessin& o)
{
    return Point_In_Oval(x, y, Boite_Objet(o));
}

// An arc packs its geometry into LPoints, as Add_Arc stores it: point 0 is its centre, point 1
// holds its radius (x) and start angle (y), and point 2's x is its sweep.
bool Dans_Arc(double x, double y, const Objet_Dessin& arc)
{
    const Point& c = platform::At(arc.LPoints, 0);
    const Point& rayon_debut = platform::At(arc.LPoints, 1);
    return Point_In_Arc(x, y, c.x, c.y, rayon_debut.x, rayon_debut.y, platform::At(arc.LPoints, 2).x);
}

// Aucun: never tested; Requis: always tested; Sur_Son_Arc: tested only when the point lies on the
// arc under test itself.
enum class Role { Aucun, Requis, Sur_Son_Arc };

// The test points of an arc under test, in order, with their role for a
// rectangle, an oval and an arc region.
struct Point_Arc {
    double x, y;
    Role rect, ovale, arc;
};

template <class Test>
bool Objet_Dans(const Objet_Dessin& obj, Role Point_Arc::*role, Test&& dans)
{
    if (obj.Type_Objet() == "O_Arc") {
        const Point c = platform::At(obj.LPoints, 0);
        const double r = platform::At(obj.LPoints, 1).x;
        // Degrees to radians: a start of 90 and a sweep of 45 give 0.5 pi and 0.75 pi.
        const double debut = platform::At(obj.LPoints, 1).y / 180 * kPi;
        const double fin = (platform::At(obj.LPoints, 1).y + platform::At(obj.LPoints, 2).x) / 180 * kPi;
        // r divided by sqrt 2 puts the four diagonal points on the circle at 45 degrees: r = 10
        // gives d of about 7.07.
        const double d = r / 1.4142135;
        using enum Role;
        // Against a rectangle, the four axis extremes of the whole circle are tested, since they
        // bound it; an oval region tests the diagonals as well. An arc region takes the centre,
        // both ends and whichever compass points fall on the tested arc.
        const Point_Arc points[] = {
            {c.x, c.y, Aucun, Aucun, Requis},
            {r * std::cos(debut) + c.x, r * std::sin(debut) + c.y, Aucun, Aucun, Requis},
            {r * std::cos(fin) + c.x, r * std::sin(fin) + c.y, Aucun, Aucun, Requis},
            {c.x - r, c.y, Requis, Requis, Sur_Son_Arc},
            {c.x + r, c.y, Requis, Requis, Sur_Son_Arc},
            {c.x, c.y - r, Requis, Requis, Sur_Son_Arc},
            {c.x, c.y + r, Requis, Requis, Sur_Son_Arc},
            {c.x - d, c.y - d, Aucun, Requis, Sur_Son_Arc},
            {c.x - d, c.y + d, Aucun, Requis, Sur_Son_Arc},
            {c.x + d, c.y + d, Aucun, Requis, Sur_Son_Arc},
            {c.x + d, c.y - d, Aucun, Requis, Sur_Son_Arc},
        };
        for (const Point_Arc& p : points) {
            const Role role_p = p.*role;
            if (role_p == Aucun || (role_p == Sur_Son_Arc && !Dans_Arc(p.x, p.y, obj)))
                continue;
            Compte_Travail::Compte(Compte_Travail::Etape::Forme, 1);
            if (!dans(p.x, p.y))
                return false;
        }
        return true;
    }
    // Any other object is tested by every point of its outline, which for a spline is its computed
    // curve rather than its control points; an empty outline passes.
    for (const Point& p : Contour_Objet(obj)) {
        Compte_Travail::Compte(Compte_Travail::Etape::Forme, 1);
        if (!dans(p.x, p.y))
            return false;
    }
    return true;
}

} // namespace

const std::vector<Point>& Contour_Objet(const Objet_Dessin& obj)
{
    if (const auto* spline = dynamic_cast<const Objet_Spline*>(&obj))
        return spline->LocalPoints;
    return obj.LPoints;
}

bool Point_In_Rect(const Point& pt, const Objet_Dessin* obj)
{
    return Point_In_Rect(pt.x, pt.y, obj);
}

bool Point_In_Rect(double x, double y, const Objet_Dessin* obj)
{
    return Rapporte("Geometrie:Point_In_Rect", [&] { return Dans_Boite(x, y, platform::Deref(obj)); });
}

bool Point_In_Oval(const Point& pt, const Objet_Dessin* obj)
{
    return Rapporte("Geometrie:Point_In_Oval", [&] { return Dans_Ovale(pt.x, pt.y, platform::Deref(obj)); });
}

bool Point_In_Line(double x, double y, const Objet_Dessin* lineObj, double tol)
{
    return Rapporte("Geometrie:Point_In_Line", [&] {
        const Objet_Dessin& ligne = platform::Deref(lineObj);
        if (!Dans_Boite(x, y, ligne))
            return false;
        const Point& p0 = platform::At(ligne.LPoints, 0);
        const Point& p1 = platform::At(ligne.LPoints, 1);
        // A vertical segment has no slope; its box, already passed, is the whole test.
        if (p0.x == p1.x)
            return true;
        // Example: ends (0, 0) and (10, 10) give m = 1 and c = 0. The point (5, 6) then lies |6 -
        // 5| / sqrt 2, about 0.71, from the line, which is inside a tol of 1.
        const double m = (p1.y - p0.y) / (p1.x - p0.x);
        const double c = p0.y - p0.x * m;
        return tol > std::abs(y - m * x - c) / std::sqrt(m * m + 1);
    });
}

bool Point_In_Arc(const Point& pt, const Objet_Dessin* arc)
{
    return Point_In_Arc(pt.x, pt.y, arc);
}

bool Point_In_Arc(double x, double y, const Objet_Dessin* arc)
{
    return Rapporte("Geometrie:Point_In_Arc", [&] { return Dans_Arc(x, y, platform::Deref(arc)); });
}

bool Objet_In_Rect(const Objet_Dessin* obj, const Objet_Dessin* rectObj)
{
    return Rapporte("Geometrie:Objet_In_Rect", [&] {
        const Objet_Dessin& region = platform::Deref(rectObj);
        return Objet_Dans(platform::Deref(obj), &Point_Arc::rect,
                          [&](double x, double y) { return Dans_Boite(x, y, region); });
    });
}

bool Objet_In_Oval(const Objet_Dessin* obj, const Objet_Dessin* ovalObj)
{
    return Rapporte("Geometrie:Objet_In_Oval", [&] {
        const Objet_Dessin& region = platform::Deref(ovalObj);
        return Objet_Dans(platform::Deref(obj), &Point_Arc::ovale,
                          [&](double x, double y) { return Dans_Ovale(x, y, region); });
    });
}

bool Objet_In_Arc(const Objet_Dessin* obj, const Objet_Dessin* arcObj)
{
    return Rapporte("Geometrie:Objet_In_Arc", [&] {
        const Objet_Dessin& region = platform::Deref(arcObj);
        return Objet_Dans(platform::Deref(obj), &Point_Arc::arc,
                          [&](double x, double y) { return Dans_Arc(x, y, region); });
    });
}

} // namespace Geometrie
