/*
 * Draws, hit-tests, writes and transforms a hatch or texture object made of separate segments held
 * in the parallel arrays Tabx and Taby. Each pass over segments uses Segments(), so an unpaired or
 * unmatched last entry is never touched. The box lives in Min_x..Max_y and is copied into the two
 * LPoints corners; Min_Max and the mirrors recompute it from the ends, Deplace shifts it, and
 * Rotate and Scale leave it to the caller or to Reboite_Et_Redessine. Drawing maps every end to
 * device units as (value + offset) * zoom and builds each segment as a thin line or a band with
 * optional round caps.
 */
#include "drawing/objects/Objet_Texture.h"

#include "drawing/base/NumberText.h"
#include "drawing/document/WDessin.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Contour.h"
#include "drawing/objects/Enregistrement.h"
#include "drawing/settings/WDModule1.h"
#include "platform/Graphics.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextOutputStream.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// Rounded to whole device units, or nothing when a point is not finite.
void Remplit_Arrondi(platform::Graphics& g, const std::vector<Point>& points)
{
    std::vector<double> coins;
    coins.reserve(2 * points.size());
    for (const Point& p : points) {
        coins.push_back(std::round(p.x));
        coins.push_back(std::round(p.y));
    }
    // A single non-finite coordinate drops the whole fill, so FillPolygon never receives NaN or
    // infinity.
    if (std::all_of(coins.begin(), coins.end(), [](double v) { return std::isfinite(v); }))
        g.FillPolygon(coins);
}

// Half a disc of radius v about centre, from `de` round to `a`, the 19
// points between them at angles h - k pi/20 (angles from +y towards +x).
void Demi_Disque(platform::Graphics& g, const Point& de, const Point& centre, double h, double v, const Point& a)
{
    // The step in radians between neighbouring arc points, so 19 steps plus the two given ends
    // cover half a turn.
    constexpr double s = 0.15707963267948966;
    std::vector<Point> points;
    points.reserve(21);
    // The arc runs from `de` at angle h to `a` at angle h - pi, which gives 21 points in all.
    points.push_back(de);
    for (int k = 1; k <= 19; ++k)
        points.push_back({centre.x + v * std::sin(h - k * s), centre.y + v * std::cos(h - k * s)});
    points.push_back(a);
    Remplit_Arrondi(g, points);
}

} // namespace

std::string Objet_Texture::Contexte_Erreur(std::string_view operation) const
{
    // Maps an operation name to the label reported with its errors; an operation not listed yields
    // an empty string.
    static constexpr Contexte_Operation kContextes[] = {
        {"Fichier_Texte2", "Objet_Texture:Fichier_Texte2"},
        {"Min_Max", "Objet_Texture:Min_Max"},
        {"Clic_On", "Objet_Texture:Clic_on"},
        {"Clic_OnText", "Objet_Texture:DoClic_OnText"},
        {"Centre_Near", "Objet_Texture:Centre_Near"},
        {"Scale", "Objet_Texture:Scale"},
        {"Rotate", "Objet_Texture:DoRotate"},
        {"MirrorV", "Objet_Texture:MirrorV"},
        {"MirrorH", "Objet_Texture:MirrorH"},
        {"Deplace", "Objet_Texture:Deplace"},
    };
    if (const char* where = Contexte_Dans(kContextes, operation))
        return where;
    return {};
}

void Objet_Texture::Constructor()
{
    // Two corners must exist before Min_Max, Miroir or Deplace write LPoints[0] and LPoints[1].
    LPoints = {Point{0, 0}, Point{0, 0}};
    CLine = 7;
    Ep_Trait = WDModule1::Epaisseur_Hachure;
}

std::size_t Objet_Texture::Segments() const
{
    // For example, 5 x-values and 4 y-values give min(5, 4) / 2 = 2 segments.
    return std::min(Tabx.size(), Taby.size()) / 2;
}

void Objet_Texture::Etendue(const std::vector<double>& valeurs, double& mini, double& maxi)
{
    // Because the seeds are 0 and 1e8, {-5, -2} gives mini -5 and maxi 0, and an empty array
    // leaves mini 1e8 above maxi 0.
    maxi = 0;
    mini = 1e8;
    for (double v : valeurs) {
        if (v > maxi)
            maxi = v;
        if (mini > v)
            mini = v;
    }
}

void Objet_Texture::Event_DoMin_Max()
{
    Etendue(Tabx, Min_x, Max_x);
    Etendue(Taby, Min_y, Max_y);
    // The corners follow the freshly computed box, lower corner first.
    platform::At(LPoints, 0) = {Min_x, Min_y};
    platform::At(LPoints, 1) = {Max_x, Max_y};
}

void Objet_Texture::Event_DoFichier_Texte2(platform::TextOutputStream* flux)
{
    using NumberText::FromDouble;
    platform::TextOutputStream& out = platform::Deref(flux, "no stream for the drawing file");
    out.WriteLine("10");
    out.WriteLine(FromDouble(Ep_Trait));
    out.WriteLine(FromDouble(Ech_Obj));
    out.WriteLine(std::to_string(CLine));
    // The line holds the last index, not the count; an empty Tabx writes -1 and the loop writes no
    // ends.
    const auto n = static_cast<long long>(Tabx.size()) - 1;
    out.WriteLine(std::to_string(n));
    out.WriteLine("0");
    for (long long i = 0; i <= n; ++i) {
        out.WriteLine(FromDouble(platform::At(Tabx, i)));
        out.WriteLine(FromDouble(platform::At(Taby, i)));
    }
    // The dash block comes before the common closing fields.
    Enregistrement::Bloc_Pointille(out, IsPointille, SPointille);
    Enregistrement::Fin_Sans_Fleche(out, IsGrouped, Num_Group, Num_Layer);
}

bool Objet_Texture::Event_DoClic_On(double x, double y, double tol)
{
    // The whole object's box grown by tol rejects far clicks before any segment is tested.
    if (!Test_PtInObjet(x, y, tol))
        return false;
    for (std::size_t k = 0; k < Segments(); ++k) {
        const double x1 = Tabx[2 * k];
        const double y1 = Taby[2 * k];
        const double x2 = Tabx[2 * k + 1];
        const double y2 = Taby[2 * k + 1];
        // The click misses this segment when both ends lie more than tol beyond it on one side.
        const bool passe = (x1 - tol > x && x2 - tol > x) || (x > x1 + tol && x > x2 + tol) ||
                           (y1 - tol > y && y2 - tol > y) || (y > y1 + tol && y > y2 + tol);
        if (passe)
            continue;
        // A vertical segment has no slope; having passed the box test, the click is already within
        // tol of it horizontally.
        if (x1 == x2)
            return true;
        const double a = (y2 - y1) / (x2 - x1);
        const double b = y1 - a * x1;
        // Distance from the point to the line y = a x + b. For the segment (0,0)-(2,2) and the
        // point (1,0): a = 1, b = 0, distance 1/sqrt(2) ≈ 0.71, a hit for tol 1.
        if (tol > std::abs(y - a * x - b) / std::sqrt(a * a + 1))
            return true;
    }
    return false;
}

bool Objet_Texture::Event_DoClic_OnText(double, double)
{
    return false;
}

bool Objet_Texture::Event_DoCentre_Near(double)
{
    return false;
}

void Objet_Texture::Event_DoScale(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom, double fx,
                                  double fy, bool)
{
    for (double& x : Tabx)
        x = x * fx;
    for (double& y : Taby)
        y = y * fy;
    Reboite_Et_Redessine(g, xo, yo, zoom, true);
}

void Objet_Texture::Event_DoRotate(double cx, double cy, double angle)
{
    for (std::size_t k = 0; k < std::min(Tabx.size(), Taby.size()); ++k) {
        // Rotate_Point leaves its result in the shared Geometrie::CX1 and CY1, which must be read
        // before the next call.
        Geometrie::Rotate_Point(cx, cy, Tabx[k], Taby[k], angle);
        Tabx[k] = Geometrie::CX1;
        Taby[k] = Geometrie::CY1;
    }
}

void Objet_Texture::Event_DoMirrorV(double axis)
{
    Miroir(Taby, axis, Min_y, Max_y, &Point::y);
}

void Objet_Texture::Event_DoMirrorH(double axis)
{
    Miroir(Tabx, axis, Min_x, Max_x, &Point::x);
}

void Objet_Texture::Miroir(std::vector<double>& valeurs, double axis, double& mini, double& maxi,
                           double Point::*coord)
{
    for (double& v : valeurs)
        v = axis + (axis - v);
    Etendue(valeurs, mini, maxi);
    platform::At(LPoints, 0).*coord = mini;
    platform::At(LPoints, 1).*coord = maxi;
}

void Objet_Texture::Event_DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t xo, std::int64_t yo,
                                    double zoom, bool redraw)
{
    for (double& x : Tabx)
        x = x + dx;
    for (double& y : Taby)
        y = y + dy;
    for (int i = 0; i < 2; ++i) {
        Point& p = platform::At(LPoints, i);
        p.x = p.x + dx;
        p.y = p.y + dy;
    }
    // A translation moves the extremes by the same amounts, so shifting gives the same box as
    // recomputing it.
    Max_x = Max_x + dx;
    Max_y = Max_y + dy;
    Min_x = Min_x + dx;
    Min_y = Min_y + dy;
    if (redraw)
        Dessine(platform::Deref(g, "no drawing context"), xo, yo, zoom);
}

void Objet_Texture::Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom)
{
    Dessine_Ou_Rapporte("Objet_Texture:Dessine", [&] {
        Couleur_Trait(g);
        const double w = Largeur(zoom);
        // The pattern is started once, before the loop, so that its dashes carry on from one
        // segment to the next.
        const bool pointille = Commence_Pointille(zoom, "dashed texture without a pattern");
        const double dxo = static_cast<double>(xo);
        const double dyo = static_cast<double>(yo);
        // Converts end k from drawing units to device units.
        auto P = [&](std::size_t k) { return Point{(Tabx[k] + dxo) * zoom, (Taby[k] + dyo) * zoom}; };

        for (std::size_t s = 0; s < Segments(); ++s) {
            const std::size_t i = 2 * s;
            Point p1 = P(i);
            Point p2 = P(i + 1);
            Contour trace(w);
            // A contour that is not thick draws the segment as a plain two-point line.
            if (!trace.Epais()) {
                trace.Ajoute(p1.x, p1.y);
                trace.Ajoute(p2.x, p2.y);
                trace.Trace(g, pointille, zoom);
                continue;
            }
            const double v = w / 2;
            const bool rond = WDessin::RoundPen_Actif();
            if (!rond) {
                // Square ends: the band runs half a width beyond each end. A
                // segment of no length has no direction, so no band.
                const double dxw = Tabx[i + 1] - Tabx[i];
                const double dyw = Taby[i + 1] - Taby[i];
                const double l = std::sqrt(dxw * dxw + dyw * dyw);
                // Each end moves half the device width outward along the segment's unit direction;
                // for a segment along +x with v = 2, p1 moves 2 to the left.
                p1 = {p1.x - dxw / l * v, p1.y - dyw / l * v};
                p2 = {p2.x + dxw / l * v, p2.y + dyw / l * v};
            }
            const double dX = p2.x - p1.x;
            const double dY = p2.y - p1.y;
            // The direction measured from +y towards +x.
            double a = dY != 0 ? std::atan(dX / dY) : (dX > 0 ? kPi / 2 : -kPi / 2);
            if (dY < 0)
                a = a + kPi;
            // h is perpendicular to the segment. A and B lie v on either side of p1, and C and D
            // lie at the same offsets from p2, so A, B, D, C outline the band.
            const double h = a + kPi / 2;
            const Point A{p1.x + v * std::sin(h), p1.y + v * std::cos(h)};
            const Point B{p1.x + v * std::sin(h - kPi), p1.y + v * std::cos(h - kPi)};
            const Point C{A.x + dX, A.y + dY};
            const Point D{B.x + dX, B.y + dY};
            trace.Ajoute(A.x, A.y, B.x, B.y);
            trace.Ajoute(C.x, C.y, D.x, D.y);
            trace.Trace(g, pointille, zoom);
            // Round caps are filled half discs drawn after the band: the one at p1 bulges
            // backwards from B to A, and the one at p2 bulges forwards from C to D.
            if (rond) {
                Demi_Disque(g, B, p1, h - kPi, v, A);
                Demi_Disque(g, C, p2, h, v, D);
            }
        }
    });
}

std::shared_ptr<Objet_Dessin> Objet_Texture::Clone() const
{
    auto copie = std::make_shared<Objet_Texture>(*this);
    copie->Pointille_A_Soi();
    return copie;
}
