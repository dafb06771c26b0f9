/*
 * Tests whether a point or a drawing object lies inside a region object that is a rectangle, an
 * oval or an arc. The rectangle and oval tests read the region's Min/Max box, and the arc test
 * reads its LPoints. Object tests go through Objet_Dans: an arc object is checked at a fixed set
 * of points chosen for the region's kind, and any other object at every one of its points. Every
 * public test runs inside Rapporte, so a std::exception thrown by platform::At or Deref is sent to
 * the crash report and gives false.
 */
#include "drawing/geometry/Objet_In_Region.h"

#include "drawing/document/DrawingCrash.h"
#include "drawing/document/Objet_Dessin.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Objet_Arc.h"
#include "drawing/objects/Objet_Spline.h"
#include "platform/RuntimeErrors.h"

#include <cmath>
#include <exception>
#include <vector>

namespace Geometrie {

namespace {

constexpr double kPi = 3.141592653589793;

// Runs a test, a run-time error in it going to the crash report under where
// and the answer then false.
template <class F>
bool Rapporte(const char* where, F&& test)
{
    // Only std::exception is caught; anything else thrown goes to the caller.
    try {
        return test();
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), where);
        return false;
    }
}

bool Dans_Boite(double x, double y, const Objet_Dessin& o)
{
    // The box edges count as inside.
    return x >= o.Min_x && x <= o.Max_x && y >= o.Min_y && y <= o.Max_y;
}

bool Dans_Ovale(double x, double y, const Objet_Dessin& o)
{
    // a and b are the semi-axes of the ellipse inscribed in the box, and points on the ellipse
    // (sum exactly 1) count as inside.
    const double a = (o.Max_x - o.Min_x) / 2;
    const double b = (o.Max_y - o.Min_y) / 2;
    const double dx = x - (o.Min_x + o.Max_x) / 2;
    const double dy = y - (o.Min_y + o.Max_y) / 2;
    return dx * dx / a / a + dy * dy / b / b <= 1;
}

bool Dans_Arc(double x, double y, const Objet_Dessin& arc)
{
    // LPoints holds the centre at 0, the radius and start angle in degrees at 1, and the signed
    // sweep at 2.
    const Point& c = platform::At(arc.LPoints, 0);
    const double r = platform::At(arc.LPoints, 1).x;
    if (!(Distance(x, y, c.x, c.y) - 0.000001 <= r))
        return false;
    // A rotated or mirrored arc keeps a start angle of 360 or more, which
    // the range test, wrapping once only, would misplace.
    double debut = std::fmod(platform::At(arc.LPoints, 1).y, 360.0);
    // fmod keeps the sign, so a start of -30 gives -30 here and then 330.
    if (debut < 0)
        debut = debut + 360;
    const double balayage = platform::At(arc.LPoints, 2).x;
    return Angle_In_Two_Other(Angle2Pt(c.x, c.y, x, y), debut / 180 * kPi, (balayage + debut) / 180 * kPi, 0);
}

// Aucun skips a point, Requis requires it inside the region, and Sur_Son_Arc requires it only when
// it lies within the tested arc's own sector.
enum class Role { Aucun, Requis, Sur_Son_Arc };

// The test points of an arc under test, in order, with their role for a
// rectangle, an oval and an arc region.
struct Point_Arc {
    double x, y;
    Role rect, ovale, arc;
};

// role picks one column of the point table, so all three region kinds share one loop.
template <class Test>
bool Objet_Dans(const Objet_Dessin& obj, Role Point_Arc::*role, Test&& dans)
{
    if (dynamic_cast<const Objet_Arc*>(&obj)) {
        const Point c = platform::At(obj.LPoints, 0);
        const double r = platform::At(obj.LPoints, 1).x;
        const double debut = platform::At(obj.LPoints, 1).y / 180 * kPi;
        const double fin = (platform::At(obj.LPoints, 1).y + platform::At(obj.LPoints, 2).x) / 180 * kPi;
        // d is r / sqrt(2), which puts the last four points on the circle at the 45-degree
        // diagonals.
        const double d = r / 1.4142135;
        using enum Role;
        // The centre and the two arc ends count only for an arc region. The four axis extremes are
        // required for a rectangle and an oval. The diagonals are required for an oval only.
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
            if (!dans(p.x, p.y))
                return false;
        }
        return true;
    }
    const auto* spline = dynamic_cast<const Objet_Spline*>(&obj);
    // A spline is checked on LocalPoints, any other object on LPoints; the first point outside
    // gives false.
    for (const Point& p : spline ? spline->LocalPoints : obj.LPoints) {
        if (!dans(p.x, p.y))
            return false;
    }
    return true;
}

} // namespace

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
        // &Point_Arc::rect selects the rectangle column of the arc table.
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
