#include "drawing/objects/Objet_4Poignees.h"

#include "platform/RuntimeErrors.h"

std::string Objet_4Poignees::Contexte_Erreur(std::string_view operation) const
{
    // Min_Max reports nothing itself: its errors go to the operation that
    // called it.
    static constexpr Contexte_Operation kContextes[] = {
        {"Scale", "Objet_4Poignees:Scale"},
        {"MirrorV", "Objet_4Poignees:MirrorV"},
        {"MirrorH", "Objet_4Poignees:MirrorH"},
        {"Longueur_Objet", "Objet_4Poignees:Longueur_Objet"},
        {"Deplace", "Objet_4Poignees:Deplace"},
        {"Clic_On_Poignees", "Objet_4Poignees:Clic_on_Poignees"},
        {"Clic_OnText", "Objet_4Poignees:Clic_onText"},
        {"Centre_Near", "Objet_4Poignees:Centre_Near"},
    };
    if (const char* where = Contexte_Dans(kContextes, operation))
        return where;
    return {};
}

void Objet_4Poignees::Event_DoScale(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom, double fx,
                                    double fy, bool)
{
    Multiplie_Deux_Points(fx, fy);
    // A negative factor turns the box over: Min_Max puts it back in order.
    Reboite_Et_Redessine(g, xo, yo, zoom, true);
}

void Objet_4Poignees::Event_DoMirrorV(double axis)
{
    Miroir_Deux_Points(axis, &Point::y);
}

void Objet_4Poignees::Event_DoMirrorH(double axis)
{
    Miroir_Deux_Points(axis, &Point::x);
}

void Objet_4Poignees::Event_DoMin_Max()
{
    Ordonne_Coins();
}

double Objet_4Poignees::Event_DoLongueur_Objet(double factor)
{
    return Diagonale_Deux_Points(factor);
}

void Objet_4Poignees::Event_DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t xo,
                                      std::int64_t yo, double zoom, bool redraw)
{
    Deplace_Deux_Points(dx, dy, g, xo, yo, zoom, redraw);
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
    Lache_Poignee();
    for (const auto& h : kPoignees) {
        const double hx = platform::At(LPoints, h.x).x;
        const double hy = platform::At(LPoints, h.y).y;
        if (Prend_Poignee(x, y, tol, hx, hy, h.x, h.y))
            return true;
    }
    return false;
}

bool Objet_4Poignees::Event_DoClic_OnText(double, double)
{
    return false;
}

bool Objet_4Poignees::Event_DoCentre_Near(double tol2)
{
    return Milieu_Proche(tol2);
}
