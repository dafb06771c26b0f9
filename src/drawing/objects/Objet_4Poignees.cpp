#include "drawing/objects/Objet_4Poignees.h"

#include "drawing/geometry/Geometrie.h"
#include "platform/RuntimeErrors.h"

#include <cmath>

namespace {

platform::Graphics& Contexte(platform::Graphics* g)
{
    return platform::Deref(g, "no drawing context");
}

} // namespace

std::string Objet_4Poignees::Contexte_Erreur(std::string_view operation) const
{
    // Min_Max reports nothing itself: its errors go to the operation that
    // called it.
    static constexpr struct {
        std::string_view operation;
        const char* where;
    } kContextes[] = {
        {"Scale", "Objet_4Poignees:Scale"},
        {"MirrorV", "Objet_4Poignees:MirrorV"},
        {"MirrorH", "Objet_4Poignees:MirrorH"},
        {"Longueur_Objet", "Objet_4Poignees:Longueur_Objet"},
        {"Deplace", "Objet_4Poignees:Deplace"},
        {"Clic_On_Poignees", "Objet_4Poignees:Clic_on_Poignees"},
        {"Clic_OnText", "Objet_4Poignees:Clic_onText"},
        {"Centre_Near", "Objet_4Poignees:Centre_Near"},
    };
    for (const auto& c : kContextes)
        if (c.operation == operation)
            return c.where;
    return {};
}

void Objet_4Poignees::Event_DoScale(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom, double fx,
                                    double fy, bool)
{
    for (int i = 0; i < 2; ++i) {
        Point& p = platform::At(LPoints, i);
        p.x = p.x * fx;
        p.y = p.y * fy;
    }
    // A negative factor turns the box over: Min_Max puts it back in order.
    Min_Max();
    Dessine(Contexte(g), xo, yo, zoom);
}

void Objet_4Poignees::Event_DoMirrorV(double axis)
{
    for (int i = 0; i < 2; ++i) {
        Point& p = platform::At(LPoints, i);
        p.y = axis + (axis - p.y);
    }
    Min_Max();
}

void Objet_4Poignees::Event_DoMirrorH(double axis)
{
    for (int i = 0; i < 2; ++i) {
        Point& p = platform::At(LPoints, i);
        p.x = axis + (axis - p.x);
    }
    Min_Max();
}

void Objet_4Poignees::Event_DoMin_Max()
{
    Ordonne_Coins();
}

double Objet_4Poignees::Event_DoLongueur_Objet(double factor)
{
    const Point& p0 = platform::At(LPoints, 0);
    const Point& p1 = platform::At(LPoints, 1);
    const double a = (p1.x - p0.x) * factor;
    const double b = (p1.y - p0.y) * factor;
    return std::sqrt(a * a + b * b);
}

void Objet_4Poignees::Event_DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t xo,
                                      std::int64_t yo, double zoom, bool redraw)
{
    for (int i = 0; i < 2; ++i) {
        Point& p = platform::At(LPoints, i);
        p.x = p.x + dx;
        p.y = p.y + dy;
    }
    Min_Max();
    if (redraw)
        Dessine(Contexte(g), xo, yo, zoom);
}

namespace {

// The corner handles in the order they are tried, with the corner points
// whose x and whose y each one shows.
constexpr struct {
    int x;
    int y;
} kPoignees[] = {{0, 0}, {1, 1}, {0, 1}, {1, 0}};

} // namespace

bool Objet_4Poignees::Event_DoClic_On_Poignees(double x, double y, double tol)
{
    // Every test starts afresh: a miss ends an earlier drag.
    Modif = false;
    x_modif = -1;
    y_modif = -1;
    for (const auto& h : kPoignees) {
        const double hx = platform::At(LPoints, h.x).x;
        const double hy = platform::At(LPoints, h.y).y;
        if (Geometrie::Test_PtInRect(x, y, hx - tol, hy - tol, hx + tol, hy + tol)) {
            Modif = true;
            x_modif = h.x;
            y_modif = h.y;
            return true;
        }
    }
    return false;
}

bool Objet_4Poignees::Event_DoClic_OnText(double, double)
{
    return false;
}

bool Objet_4Poignees::Event_DoCentre_Near(double tol2)
{
    const Point& p0 = platform::At(LPoints, 0);
    const Point& p1 = platform::At(LPoints, 1);
    const double cx = (p1.x + p0.x) / 2;
    const double cy = (p1.y + p0.y) / 2;
    const double d2 = (Geometrie::M_x - cx) * (Geometrie::M_x - cx) + (Geometrie::M_y - cy) * (Geometrie::M_y - cy);
    if (tol2 >= d2) {
        Geometrie::M_x = cx;
        Geometrie::M_y = cy;
        return true;
    }
    return false;
}

bool Objet_4Poignees::Coin_Proche(double tol2)
{
    const Point& p0 = platform::At(LPoints, 0);
    const Point& p1 = platform::At(LPoints, 1);
    const double ax = (Geometrie::M_x - p0.x) * (Geometrie::M_x - p0.x);
    const double bx = (Geometrie::M_x - p1.x) * (Geometrie::M_x - p1.x);
    const double ay = (Geometrie::M_y - p0.y) * (Geometrie::M_y - p0.y);
    const double by = (Geometrie::M_y - p1.y) * (Geometrie::M_y - p1.y);
    const struct {
        double x, y, d2;
        int ix, iy;
    } coins[] = {
        {p0.x, p0.y, ax + ay, 0, 0},
        {p1.x, p1.y, bx + by, 1, 1},
        {p0.x, p1.y, ax + by, 0, 1},
        {p1.x, p0.y, bx + ay, 1, 0},
    };
    for (const auto& c : coins) {
        // The corner being dragged never attracts itself.
        if (Modif && x_modif == c.ix && y_modif == c.iy)
            continue;
        if (tol2 >= c.d2) {
            Geometrie::M_x = c.x;
            Geometrie::M_y = c.y;
            return true;
        }
    }
    return false;
}
