#include "drawing/objects/Objet_Oval.h"

#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Enregistrement.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextOutputStream.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double kPi = std::numbers::pi;

} // namespace

std::string Objet_Oval::Contexte_Erreur(std::string_view operation) const
{
    // The setters, the getters and Rotate report nothing themselves.
    static constexpr Contexte_Operation kContextes[] = {
        {"Clic_On", "Objet_Oval:Clic_on"},
        {"Extremite_Near", "Objet_Oval:Extremite_Near"},
        {"Fichier_Texte2", "Objet_Oval:Fichier_Texte2"},
    };
    if (const char* where = Contexte_Dans(kContextes, operation))
        return where;
    return Objet_4Poignees::Contexte_Erreur(operation);
}

void Objet_Oval::Event_DoRotate(double cx, double cy, double angle)
{
    // Turning the two corners would give the ellipse inscribed in the box of
    // the turned corners, which flattens a circle at any angle but a quarter
    // turn. An axis-parallel ellipse can keep its shape only: its centre
    // turns, its half-axes stay or change places.
    Point& p0 = platform::At(LPoints, 0);
    Point& p1 = platform::At(LPoints, 1);
    double a = (p1.x - p0.x) / 2;
    double b = (p1.y - p0.y) / 2;
    Geometrie::Rotate_Point(cx, cy, (p1.x + p0.x) / 2, (p1.y + p0.y) / 2, angle);
    const double mx = Geometrie::CX1;
    const double my = Geometrie::CY1;
    if (std::abs(std::remainder(angle, kPi)) > kPi / 4) {
        const double t = a;
        a = b;
        b = t;
    }
    p0.x = mx - a;
    p0.y = my - b;
    p1.x = mx + a;
    p1.y = my + b;
}

bool Objet_Oval::Event_DoClic_On(double x, double y, double tol)
{
    if (Test_PtInObjet(x, y, tol)) {
        const double xc = (Min_x + Max_x) / 2;
        const double yc = (Min_y + Max_y) / 2;
        const double a = (Max_x - Min_x) / 2;
        const double b = (Max_y - Min_y) / 2;
        const double dx = std::abs(x - xc);
        const double dy = std::abs(y - yc);
        // 1 on the ellipse, under 1 inside; then the same against the
        // ellipse grown by tol. A zero half-axis makes both infinite or
        // undefined, and a flat oval is never hit on its outline.
        const double e = dx * dx / a / a + dy * dy / b / b;
        const double eg = dx * dx / (a + tol) / (a + tol) + dy * dy / (b + tol) / (b + tol);
        const double band = std::abs(eg - e);
        const double off = std::abs(e - 1);
        if (band > off)
            return true;
        if (Rempli && 1 + band > e)
            return true;
    }
    if (Selected) {
        const Point& p0 = platform::At(LPoints, 0);
        const Point& p1 = platform::At(LPoints, 1);
        const Point poignees[] = {p0, p1, {p0.x, p1.y}, {p1.x, p0.y}};
        for (const Point& h : poignees)
            if (Geometrie::Test_PtInRect(x, y, h.x - tol, h.y - tol, h.x + tol, h.y + tol))
                return true;
    }
    return false;
}

bool Objet_Oval::Event_DoExtremite_Near(double tol2)
{
    const Point& p0 = platform::At(LPoints, 0);
    const Point& p1 = platform::At(LPoints, 1);
    const double xm = (p1.x + p0.x) / 2;
    const double ym = (p1.y + p0.y) / 2;
    const Point candidats[] = {{xm, p0.y}, {xm, p1.y}, {p0.x, ym}, {p1.x, ym}};
    for (const Point& c : candidats)
        if (Attire(tol2, c.x, c.y))
            return true;
    return false;
}

void Objet_Oval::Event_DoFichier_Texte2(platform::TextOutputStream* flux)
{
    platform::TextOutputStream& out = platform::Deref(flux, "no stream for the drawing file");
    Enregistrement::Entete(out, "3", Ep_Trait, Ech_Obj, CLine, LPoints);
    out.WriteLine(std::to_string(CFond));
    out.WriteLine(Enregistrement::Drapeau(Rempli));
    Enregistrement::Bloc_Pointille(out, IsPointille, SPointille);
    Enregistrement::Fin_Sans_Fleche(out, IsGrouped, Num_Group, Num_Layer);
}

std::shared_ptr<Objet_Dessin> Objet_Oval::Clone() const
{
    auto copie = std::make_shared<Objet_Oval>(*this);
    copie->Pointille_A_Soi();
    return copie;
}
