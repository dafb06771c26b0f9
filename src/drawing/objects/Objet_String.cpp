#include "drawing/objects/Objet_String.h"

#include "drawing/base/NumberText.h"
#include "drawing/base/ScratchGraphics.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Enregistrement.h"
#include "platform/Graphics.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextOutputStream.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

// Degrees per radian and back, as the text object has always turned.
constexpr double kDegres = 57.29577951;
constexpr double kRadians = 0.01745329252;

// The text box's mirror image about the line where coordinate coord equals
// axis: the far edge lands where the near one mirrors to, the size kept, so
// the box stays in order and the text upright.
void Retourne_Boite(Point& p0, Point& p1, double axis, double Point::*coord)
{
    const double d = axis - p1.*coord;
    const double h = p1.*coord - p0.*coord;
    p0.*coord = axis + d;
    p1.*coord = p0.*coord + h;
}

} // namespace

std::string Objet_String::Contexte_Erreur(std::string_view operation) const
{
    // Min_Max, Rotate and the setters report nothing themselves.
    static constexpr Contexte_Operation kContextes[] = {
        {"Scale", "Objet_String:Scale"},
        {"MirrorV", "Objet_String:MirrorV"},
        {"MirrorH", "Objet_String:MirrorH"},
        {"Longueur_Objet", "Objet_String:Longueur_Objet"},
        {"Fichier_Texte2", "Objet_String:Fichier_Texte2"},
        {"Extremite_Near", "Objet_String:Extremite_Near"},
        {"Deplace", "Objet_String:Deplace"},
        {"Clic_On_Poignees", "Objet_String:Clic_on_Poignees"},
        {"Clic_OnText", "Objet_String:Clic_onText"},
        {"Clic_On", "Objet_String:Clic_on"},
        {"Centre_Near", "Objet_String:Centre_Near"},
    };
    if (const char* where = Contexte_Dans(kContextes, operation))
        return where;
    return {};
}

void Objet_String::Event_DoScale(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom, double fx,
                                 double fy, bool scaleSize)
{
    Point& p0 = platform::At(LPoints, 0);
    Point& p1 = platform::At(LPoints, 1);
    Multiplie_Deux_Points(fx, fy);
    // A negative factor would turn the box over, out of reach of every hit
    // and view test: as in a mirror, the text stays upright, its box in
    // order, and its size stays positive.
    if (fx < 0)
        std::swap(p0.x, p1.x);
    if (fy < 0)
        std::swap(p0.y, p1.y);
    // Without scaleSize the box changes size and the letters do not.
    if (scaleSize)
        Ep_Trait = (std::abs(fx) + std::abs(fy)) * Ep_Trait / 2;
    Reboite_Et_Redessine(g, xo, yo, zoom, true);
}

void Objet_String::Event_DoRotate(double cx, double cy, double angle)
{
    const double cxb = (Min_x + Max_x) / 2;
    const double cyb = (Min_y + Max_y) / 2;
    Geometrie::Rotate_Point(cx, cy, cxb, cyb, angle);
    for (int i = 0; i < 2; ++i) {
        Point& p = platform::At(LPoints, i);
        p.x = Geometrie::CX1 - cxb + p.x;
        p.y = Geometrie::CY1 - cyb + p.y;
    }
    RotAngle = kDegres * angle + RotAngle;
}

void Objet_String::Event_DoMirrorV(double axis)
{
    Point& p0 = platform::At(LPoints, 0);
    Point& p1 = platform::At(LPoints, 1);
    Retourne_Boite(p0, p1, axis, &Point::y);
    Min_Max();
}

void Objet_String::Event_DoMirrorH(double axis)
{
    Point& p0 = platform::At(LPoints, 0);
    Point& p1 = platform::At(LPoints, 1);
    Retourne_Boite(p0, p1, axis, &Point::x);
    Min_Max();
}

void Objet_String::Event_DoMin_Max()
{
    double hauteur = 0;
    ScratchGraphics::Measure([&](platform::Graphics& g) {
        g.SetTextFont(Font);
        // The size goes over in single precision, as the text is drawn.
        g.SetTextSize(static_cast<float>(Ep_Trait));
        hauteur = g.TextHeight();
    });
    const Point& p0 = platform::At(LPoints, 0);
    const Point& p1 = platform::At(LPoints, 1);
    Max_x = p1.x;
    Max_y = hauteur + p0.y;
    Min_x = p0.x;
    Min_y = p0.y;
}

double Objet_String::Event_DoLongueur_Objet(double factor)
{
    return Diagonale_Deux_Points(factor);
}

void Objet_String::Event_DoFichier_Texte2(platform::TextOutputStream* flux)
{
    using NumberText::FromDouble;
    platform::TextOutputStream& out = platform::Deref(flux, "no stream for the drawing file");
    const Point& p0 = platform::At(LPoints, 0);
    const Point& p1 = platform::At(LPoints, 1);
    out.WriteLine("5");
    out.WriteLine(FromDouble(Ep_Trait));
    out.WriteLine(FromDouble(Ech_Obj));
    out.WriteLine(std::to_string(CLine));
    // The left end of the baseline: the ascent and the width are measured
    // again by whoever reads the file.
    out.WriteLine(FromDouble(p0.x));
    out.WriteLine(FromDouble(p1.y));
    // The record has no escape for a line break: a text on several lines
    // would shift every line after it.
    out.WriteLine(Enregistrement::Sur_Une_Ligne(Texte));
    out.WriteLine(Enregistrement::Sur_Une_Ligne(Font));
    out.WriteLine(std::to_string(Option1));
    out.WriteLine(std::to_string(Option2));
    out.WriteLine(std::to_string(CFond));
    out.WriteLine(Enregistrement::Drapeau(Rempli));
    out.WriteLine(FromDouble(RotAngle));
    Enregistrement::Fin_Sans_Fleche(out, IsGrouped, Num_Group, Num_Layer);
}

bool Objet_String::Event_DoExtremite_Near(double tol2)
{
    return Coin_Proche(tol2);
}

void Objet_String::Event_DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t xo, std::int64_t yo,
                                   double zoom, bool redraw)
{
    Deplace_Deux_Points(dx, dy, g, xo, yo, zoom, redraw);
}

bool Objet_String::Event_DoClic_On_Poignees(double, double, double)
{
    return false;
}

bool Objet_String::Touche(double x, double y, double tol)
{
    if (RotAngle == 0)
        return Test_PtInObjet(x, y, tol);
    // The point brought into the text's own frame, turned back about the
    // page's origin like the middle of the baseline.
    const Point& p0 = platform::At(LPoints, 0);
    const Point& p1 = platform::At(LPoints, 1);
    const double a = RotAngle * kRadians;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double mx = (p1.x + p0.x) / 2;
    const double my = p1.y;
    const double hw = (p1.x - p0.x) / 2;
    const double U = mx * c + my * s;
    const double V = my * c - mx * s;
    const double u = x * c + y * s;
    const double v = y * c - x * s;
    const double uLow = U - hw - tol;
    const double vLow = p0.y + (V - p1.y) - tol;
    const double uHigh = U + hw + tol;
    const double vHigh = tol + V;
    return !(uLow > u || u > uHigh || vLow > v || v > vHigh);
}

bool Objet_String::Event_DoClic_OnText(double x, double y)
{
    if (!Touche(x, y, 3))
        return false;
    Selected = true;
    return true;
}

bool Objet_String::Event_DoClic_On(double x, double y, double tol)
{
    return Touche(x, y, tol);
}

bool Objet_String::Event_DoCentre_Near(double tol2)
{
    return Milieu_Proche(tol2);
}

void Objet_String::Event_DoAEp_Trait(double width)
{
    Ep_Trait = width;
}

void Objet_String::Event_DoAFont(const std::string& font)
{
    Font = font;
}

void Objet_String::Event_DoAOption1(std::int64_t value)
{
    Option1 = value;
}

void Objet_String::Event_DoAOption2(std::int64_t value)
{
    Option2 = value;
}

void Objet_String::Event_DoACLine(std::int64_t colour)
{
    CLine = colour;
}

void Objet_String::Event_DoACFond(std::int64_t colour)
{
    CFond = colour;
}

void Objet_String::Event_DoARempli(bool filled)
{
    Rempli = filled;
}

std::shared_ptr<Objet_Dessin> Objet_String::Clone() const
{
    return std::make_shared<Objet_String>(*this);
}
