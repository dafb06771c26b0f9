#include "drawing/objects/Objet_Arc.h"

#include "drawing/base/NumberText.h"
#include "drawing/geometry/Decoupe_Arc.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Contour.h"
#include "drawing/objects/Enregistrement.h"
#include "platform/Graphics.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextOutputStream.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
// A count of steps beyond this is taken as one turn: every angle has been
// reached long before, and a sweep of 1e300 degrees would otherwise overflow
// the count or run for ever.
constexpr double kPasMax = 1e6;

// The whole steps of pas (radians, signed) in the ratio sweep / pas. A
// sweep that is not a number or infinite takes no step: its end point is
// not a number either and is left out of box and drawing.
std::int64_t Nombre_Pas(double rapport, double pas)
{
    double n = std::abs(rapport);
    if (!std::isfinite(n))
        return 0;
    if (n > kPasMax)
        n = std::ceil(2 * kPi / std::abs(pas)) + 1;
    return static_cast<std::int64_t>(n);
}

// The angles of the points along an arc: start, then count steps added one
// by one, then the end angle computed once.
std::vector<double> Angles(double debut, double balayage, double pas, std::int64_t n)
{
    std::vector<double> angles;
    angles.reserve(static_cast<std::size_t>(n) + 2);
    double a = debut;
    angles.push_back(a);
    for (std::int64_t k = 0; k < n; ++k) {
        a = a + pas;
        angles.push_back(a);
    }
    angles.push_back(debut + balayage);
    return angles;
}

} // namespace

std::string Objet_Arc::Contexte_Erreur(std::string_view operation) const
{
    // The box and the rotation report nothing themselves: their errors go
    // to the operation that asked for them.
    static constexpr Contexte_Operation kContextes[] = {
        {"Fichier_Texte2", "Objet_Arc:Fichier_Texte2"},
        {"Longueur_Objet", "Objet_Arc:Longueur_Objet"},
        {"Scale", "Objet_Arc:Scale"},
        {"MirrorV", "Objet_Arc:MirrorV"},
        {"MirrorH", "Objet_Arc:MirrorH"},
        {"Deplace", "Objet_Arc:Deplace"},
        {"Clic_On", "Objet_Arc:Clic_on"},
        {"Clic_On_Poignees", "Objet_Arc:Clic_on_Poignees"},
        {"Clic_OnText", "Objet_Arc:Clic_onText"},
        {"Extremite_Near", "Objet_Arc:Extremite_Near"},
        {"Centre_Near", "Objet_Arc:Centre_Near"},
    };
    if (const char* where = Contexte_Dans(kContextes, operation))
        return where;
    return {};
}

Point Objet_Arc::Point_A(double degres) const
{
    const Point& c = platform::At(LPoints, 0);
    const double r = platform::At(LPoints, 1).x;
    const double a = degres / 180 * kPi;
    return {c.x + std::cos(a) * r, c.y + std::sin(a) * r};
}

double Objet_Arc::Debut_Reduit() const
{
    const double debut = std::fmod(platform::At(LPoints, 1).y, 360.0);
    return debut < 0 ? debut + 360 : debut;
}

void Objet_Arc::Echantillons(const std::function<void(double, double)>& prend) const
{
    const Point c = platform::At(LPoints, 0);
    const double r = platform::At(LPoints, 1).x;
    const double debut = platform::At(LPoints, 1).y / 180 * kPi;
    const double balayage = platform::At(LPoints, 2).x / 180 * kPi;
    const double pas = platform::At(LPoints, 2).x > 0 ? 0.1 : -0.1;
    if (Rempli)
        prend(c.x, c.y);
    for (double a : Angles(debut, balayage, pas, Nombre_Pas(balayage / 0.1, pas)))
        prend(c.x + r * std::cos(a), c.y + r * std::sin(a));
}

void Objet_Arc::Event_DoMin_Max()
{
    Max_x = 0;
    Max_y = 0;
    Min_x = 1e8;
    Min_y = 1e8;
    Echantillons([this](double x, double y) {
        if (x > Max_x)
            Max_x = x;
        if (y > Max_y)
            Max_y = y;
        if (x < Min_x)
            Min_x = x;
        if (y < Min_y)
            Min_y = y;
    });
}

Geometrie::Boite Objet_Arc::Boite_Propre() const
{
    constexpr double kInfini = std::numeric_limits<double>::infinity();
    Geometrie::Boite b{kInfini, kInfini, -kInfini, -kInfini};
    const auto prend = [&b](double x, double y) {
        if (x > b.Max_x)
            b.Max_x = x;
        if (y > b.Max_y)
            b.Max_y = y;
        if (x < b.Min_x)
            b.Min_x = x;
        if (y < b.Min_y)
            b.Min_y = y;
    };
    Echantillons(prend);
    // A fill takes the arc as its closed sector, filled or not: the centre
    // belongs to it even where the arc's points leave it out of their box.
    const Point& c = platform::At(LPoints, 0);
    prend(c.x, c.y);
    return b;
}

void Objet_Arc::Event_DoFichier_Texte2(platform::TextOutputStream* flux)
{
    platform::TextOutputStream& out = platform::Deref(flux, "no stream for the drawing file");
    // Points 0 and 1 are the centre, then the radius and the start angle.
    Enregistrement::Entete(out, "8", Ep_Trait, Ech_Obj, CLine, LPoints);
    out.WriteLine(NumberText::FromDouble(platform::At(LPoints, 2).x));
    out.WriteLine(std::to_string(CFond));
    out.WriteLine(Enregistrement::Drapeau(Rempli));
    Enregistrement::Bloc_Pointille(out, IsPointille, SPointille);
    Enregistrement::Fin_Sans_Fleche(out, IsGrouped, Num_Group, Num_Layer);
}

double Objet_Arc::Event_DoLongueur_Objet(double factor)
{
    return factor * Geometrie::Distance(platform::At(LPoints, 0), platform::At(LPoints, 1));
}

void Objet_Arc::Event_DoScale(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom, double fx,
                              double fy, bool)
{
    Point& c = platform::At(LPoints, 0);
    c.x = c.x * fx;
    c.y = c.y * fy;
    // The arc stays circular.
    Point& rayon = platform::At(LPoints, 1);
    rayon.x = rayon.x * (fx + fy) / 2;
    Reboite_Et_Redessine(g, xo, yo, zoom, true);
}

void Objet_Arc::Event_DoRotate(double cx, double cy, double angle)
{
    Point& c = platform::At(LPoints, 0);
    Geometrie::Rotate_Point(cx, cy, c.x, c.y, angle);
    c.x = Geometrie::CX1;
    c.y = Geometrie::CY1;
    Point& debut = platform::At(LPoints, 1);
    debut.y = debut.y + angle * 180 / kPi;
}

void Objet_Arc::Event_DoMirrorV(double axis)
{
    Point& c = platform::At(LPoints, 0);
    c.y = axis + (axis - c.y);
    Point& debut = platform::At(LPoints, 1);
    debut.y = 360 - debut.y;
    Point& balayage = platform::At(LPoints, 2);
    balayage.x = -balayage.x;
    Min_Max();
}

void Objet_Arc::Event_DoMirrorH(double axis)
{
    Point& c = platform::At(LPoints, 0);
    c.x = axis + (axis - c.x);
    Point& debut = platform::At(LPoints, 1);
    debut.y = debut.y < 180 ? 180 - debut.y : 540 - debut.y;
    Point& balayage = platform::At(LPoints, 2);
    balayage.x = -balayage.x;
    Min_Max();
}

void Objet_Arc::Event_DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t xo, std::int64_t yo,
                                double zoom, bool redraw)
{
    Point& c = platform::At(LPoints, 0);
    c.x = c.x + dx;
    c.y = c.y + dy;
    Reboite_Et_Redessine(g, xo, yo, zoom, redraw);
}

bool Objet_Arc::Event_DoClic_On(double x, double y, double tol)
{
    if (!Test_PtInObjet(x, y, tol))
        return false;
    const Point c = platform::At(LPoints, 0);
    const double r = platform::At(LPoints, 1).x;
    const double d = Geometrie::Distance(x, y, c.x, c.y);
    if (!(tol > std::abs(r - d)) && !(Rempli && d < r + tol))
        return false;
    const double u = Geometrie::Angle2Pt(c.x, c.y, x, y);
    // A rotated or mirrored arc keeps a start angle of 360 or more, which
    // the range test, wrapping once only, would place beyond every
    // direction.
    const double debut = Debut_Reduit();
    return Geometrie::Angle_In_Two_Other(u, debut * 0.01745329, (debut + platform::At(LPoints, 2).x) * 0.01745329,
                                         tol);
}

bool Objet_Arc::Event_DoClic_OnText(double, double)
{
    return false;
}

bool Objet_Arc::Event_DoClic_On_Poignees(double x, double y, double tol)
{
    Lache_Poignee();
    Point& debut = platform::At(LPoints, 1);
    Point& balayage = platform::At(LPoints, 2);
    const Point depart = Point_A(debut.y);
    const Point arrivee = Point_A(debut.y + balayage.x);
    if (Prend_Poignee(x, y, tol, depart.x, depart.y, 2, -1)) {
        debut.y = debut.y + balayage.x;
        balayage.x = -balayage.x;
        return true;
    }
    return Prend_Poignee(x, y, tol, arrivee.x, arrivee.y, 2, -1);
}

bool Objet_Arc::Event_DoExtremite_Near(double tol2)
{
    const double h = std::sqrt(tol2);
    const double debut = platform::At(LPoints, 1).y;
    const Point bouts[] = {Point_A(debut), Point_A(debut + platform::At(LPoints, 2).x)};
    for (std::int64_t i = 1; i <= 2; ++i) {
        const Point& p = bouts[i - 1];
        if (Modif && x_modif == i)
            continue;
        if (Geometrie::Test_PtInRect(Geometrie::M_x, Geometrie::M_y, p.x - h, p.y - h, p.x + h, p.y + h)) {
            Geometrie::M_x = p.x;
            Geometrie::M_y = p.y;
            return true;
        }
    }
    return false;
}

bool Objet_Arc::Event_DoCentre_Near(double tol2)
{
    const Point& c = platform::At(LPoints, 0);
    return Attire(tol2, c.x, c.y);
}

void Objet_Arc::Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom)
{
    Dessine_Ou_Rapporte("Objet_Arc:Dessine", [&] {
        Couleur_Trait(g);
        const Point c = platform::At(LPoints, 0);
        const double r = platform::At(LPoints, 1).x;
        const double debut = platform::At(LPoints, 1).y / 57.29577951308232;
        const double balayage = platform::At(LPoints, 2).x / 57.29577951308232;
        const double dxo = static_cast<double>(xo);
        const double dyo = static_cast<double>(yo);

        // The angle whose chord lies at most 0.1 device unit inside the
        // circle; a circle too small for that (or of no or negative radius)
        // takes a fixed step.
        const double q = (r * zoom - 0.1) / (r * zoom);
        double pas = -1 <= q && q <= 1 ? 2 * std::acos(q) : 0.132;
        if (!(balayage > 0))
            pas = -pas;
        std::int64_t n = Nombre_Pas(balayage / pas, pas);
        // Past the chords an oval's outline may have, the steps widen to
        // cover the same turn: a radius of 1e13 device units would otherwise
        // take 22 million chords, and its ring or fill as many corners.
        if (static_cast<double>(n) > Geometrie::kMaxCordes) {
            pas = pas * static_cast<double>(n) / Geometrie::kMaxCordes;
            n = static_cast<std::int64_t>(Geometrie::kMaxCordes);
        }
        const std::vector<double> angles = Angles(debut, balayage, pas, n);
        auto D = [&](double a, double p) {
            return Point{(c.x + p * std::cos(a) + dxo) * zoom, (c.y + p * std::sin(a) + dyo) * zoom};
        };

        Remplit(g, [&] {
            std::vector<double> coins;
            coins.reserve(2 * angles.size() + 2);
            coins.push_back(std::round((c.x + dxo) * zoom));
            coins.push_back(std::round((c.y + dyo) * zoom));
            for (double a : angles) {
                const Point p = D(a, r);
                coins.push_back(std::round(p.x));
                coins.push_back(std::round(p.y));
            }
            // The device places no point that is not finite.
            if (std::all_of(coins.begin(), coins.end(), [](double v) { return std::isfinite(v); }))
                g.FillPolygon(coins);
        });
        const bool pointille = Commence_Pointille(zoom, "dashed arc without a pattern");

        Contour trace(Largeur(zoom));
        if (trace.Epais()) {
            // One ring sector from the start edge to the end edge, square
            // across at both. No lower bound on the inner radius: half a width beyond the
            // radius puts the inner side across the centre.
            const double h = Ep_Trait / 2;
            trace.Un_Polygone();
            for (double a : angles) {
                const Point interieur = D(a, r - h);
                const Point exterieur = D(a, r + h);
                trace.Ajoute(interieur.x, interieur.y, exterieur.x, exterieur.y);
            }
        } else {
            for (double a : angles) {
                const Point p = D(a, r);
                trace.Ajoute(p.x, p.y);
            }
        }
        trace.Trace(g, pointille, zoom);
    });
}

std::shared_ptr<Objet_Dessin> Objet_Arc::Clone() const
{
    auto copie = std::make_shared<Objet_Arc>(*this);
    copie->Pointille_A_Soi();
    // An arc's option belongs to the source alone (a text's is copied).
    copie->Option1 = 0;
    return copie;
}
