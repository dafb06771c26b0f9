#include "drawing/objects/Dessine_Pointille.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/base/TPointille.h"
#include "drawing/geometry/Geometrie.h"
#include "platform/Graphics.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace Dessine_Pointille {

namespace {

// 2^53: up to here a count of periods held in a double is exact and can be
// stepped through one by one.
constexpr double kPeriodesMax = 9007199254740992.0;
// Along the diagonal of a surface 100 000 device units wide, a pattern whose
// gaps are a unit each (a finer one is drawn solid) lays some 70 000
// periods: no device shows more along one segment.
constexpr double kPeriodesVisibles = 100000;

// The rest of a thin segment, from the current point (px, py) to its end.
struct Reste {
    double px, py;
    double x2, y2;
    double dx = 0, dy = 0, len = 0;

    void Recalcule()
    {
        dx = x2 - px;
        dy = y2 - py;
        len = std::sqrt(dx * dx + dy * dy);
    }
    // The point d further along the rest. A rest of no length has no
    // direction: the point stays where it is, instead of becoming 0/0 and
    // leaving the phase not a number for the rest of the outline.
    double X(double x, double d) const { return len > 0 ? x + d * dx / len : x; }
    double Y(double y, double d) const { return len > 0 ? y + d * dy / len : y; }
};

void Trait(platform::Graphics& g, double x1, double y1, double x2, double y2)
{
    g.DrawLine(std::round(x1), std::round(y1), std::round(x2), std::round(y2));
}

} // namespace

void Init_Dessin_Pointille(const TPointille* pattern)
{
    const TPointille& p = platform::Deref(pattern, "no dash pattern");
    LPointilleDP_de1 = p.de1;
    LPointilleDP_de2 = p.de2;
    LPointilleDP_dl1 = p.dl1;
    LPointilleDP_dl2 = p.dl2;
    Pas = p.dl1 + p.de1 + p.dl2 + p.de2;
    encours = 0;
    L_Des = 0;
}

bool Commence_Contour(bool isPointille, const TPointille* pattern, double ech, const char* sansMotif)
{
    if (!isPointille)
        return false;
    const TPointille& motif = platform::Deref(pattern, sansMotif);
    if (motif.TropPetit(ech))
        return false;
    Init_Dessin_Pointille(&motif);
    return true;
}

bool Periode_Utilisable(double longueur, double ech)
{
    const double periode = Pas * ech;
    return periode > 0 && longueur / periode < kPeriodesMax;
}

bool Trop_De_Periodes(double longueur, double ech)
{
    return longueur / (Pas * ech) > kPeriodesVisibles;
}

Etendue Etendue_Visible(const platform::Graphics& g, double x1, double y1, double x2, double y2, double marge)
{
    // The segment's parameter clipped against each side of the surface in
    // turn.
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 + marge, g.Width() + marge - x1, y1 + marge, g.Height() + marge - y1};
    double debut = 0;
    double fin = 1;
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return {};
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            debut = std::max(debut, t);
        else
            fin = std::min(fin, t);
    }
    if (!(debut < fin))
        return {};
    return {debut, fin};
}

void Avance(double longueur, double ech, bool epais)
{
    const double elements[5] = {0, LPointilleDP_dl1, LPointilleDP_de1, LPointilleDP_dl2, LPointilleDP_de2};
    // The element in progress and those after it, up to a period start.
    while (encours != 0) {
        const double rest = elements[encours] * ech - L_Des;
        if (!(longueur > rest)) {
            L_Des = L_Des + longueur;
            return;
        }
        longueur = longueur - rest;
        L_Des = 0;
        encours = epais && encours == 2 && !(LPointilleDP_dl2 > 0) ? 0 : (encours + 1) % 5;
    }
    // Whole periods, then the element where the tail ends.
    const double periode = Pas * ech;
    const double reste = longueur - std::trunc(longueur / periode) * periode;
    const double fin1 = LPointilleDP_dl1 * ech;
    const double debut2 = (LPointilleDP_dl1 + LPointilleDP_de1) * ech;
    const double fin2 = (LPointilleDP_dl1 + LPointilleDP_de1 + LPointilleDP_dl2) * ech;
    if (!(reste > fin1)) {
        encours = 1;
        L_Des = reste;
    } else if (reste > fin2) {
        encours = 4;
        L_Des = reste - fin2;
    } else if (reste > debut2) {
        encours = 3;
        L_Des = reste - debut2;
    } else {
        encours = 2;
        L_Des = reste - fin1;
    }
}

namespace {

// The dashes of a segment along which the periods can be laid.
void Tirets_Fins(platform::Graphics& g, double x1, double y1, double x2, double y2, double ech)
{
    Reste r{x1, y1, x2, y2};
    r.Recalcule();
    if (!(r.len > 0))
        return;

    // The element in progress, finished first; each case sees the state
    // the one before left, so one segment can finish several. A dash is
    // drawn as it goes, a gap only moves on.
    const auto element = [&](double longueur, std::int64_t suivant, bool trace) {
        const double rest = longueur * ech - L_Des;
        if (r.len > rest) {
            const double qx = r.X(r.px, rest);
            const double qy = r.Y(r.py, rest);
            if (trace)
                Trait(g, r.px, r.py, qx, qy);
            r.px = qx;
            r.py = qy;
            r.Recalcule();
            encours = suivant;
            L_Des = 0;
            return true;
        }
        if (trace)
            Trait(g, r.px, r.py, x2, y2);
        L_Des = L_Des + r.len;
        return false;
    };
    if (encours == 1 && !element(LPointilleDP_dl1, 2, true))
        return;
    if (encours == 2 && !element(LPointilleDP_de1, 3, false))
        return;
    if (encours == 3 && !element(LPointilleDP_dl2, 4, true))
        return;
    if (encours == 4 && !element(LPointilleDP_de2, 0, false))
        return;
    if (encours != 0)
        return;

    // Whole periods, each placed from the current point by multiplying,
    // so long segments keep their dashes evenly spaced. (Finishing
    // elements of negative length can have lengthened the rest: the
    // count stays within what can be stepped through.)
    const double n = std::min(std::trunc(r.len / (Pas * ech)), kPeriodesMax);
    for (double i = 0; i < n; ++i) {
        const double d = i * Pas * ech;
        const double sx = r.X(r.px, d);
        const double sy = r.Y(r.py, d);
        const double e1x = r.X(sx, LPointilleDP_dl1 * ech);
        const double e1y = r.Y(sy, LPointilleDP_dl1 * ech);
        Trait(g, sx, sy, e1x, e1y);
        if (LPointilleDP_dl2 + LPointilleDP_de2 > 0) {
            const double d2x = r.X(e1x, LPointilleDP_de1 * ech);
            const double d2y = r.Y(e1y, LPointilleDP_de1 * ech);
            Trait(g, d2x, d2y, r.X(d2x, LPointilleDP_dl2 * ech), r.Y(d2y, LPointilleDP_dl2 * ech));
        }
    }

    // The tail: what is left after the whole periods, ending inside one
    // of the four elements.
    const double tx = r.X(r.px, n * Pas * ech);
    const double ty = r.Y(r.py, n * Pas * ech);
    const double rem = Geometrie::Distance(tx, ty, x2, y2);
    L_Des = 0;
    const double e1x = r.X(tx, LPointilleDP_dl1 * ech);
    const double e1y = r.Y(ty, LPointilleDP_dl1 * ech);
    const double d2x = r.X(e1x, LPointilleDP_de1 * ech);
    const double d2y = r.Y(e1y, LPointilleDP_de1 * ech);
    const double e2x = r.X(d2x, LPointilleDP_dl2 * ech);
    const double e2y = r.Y(d2y, LPointilleDP_dl2 * ech);
    if (rem > LPointilleDP_dl1 * ech) {
        Trait(g, tx, ty, e1x, e1y);
        if (rem > (LPointilleDP_dl1 + LPointilleDP_de1 + LPointilleDP_dl2) * ech) {
            Trait(g, d2x, d2y, e2x, e2y);
            L_Des = Geometrie::Distance(e2x, e2y, x2, y2);
            encours = 4;
        } else if (rem > (LPointilleDP_dl1 + LPointilleDP_de1) * ech) {
            Trait(g, d2x, d2y, x2, y2);
            L_Des = Geometrie::Distance(d2x, d2y, x2, y2);
            encours = 3;
        } else {
            L_Des = Geometrie::Distance(e1x, e1y, x2, y2);
            encours = 2;
        }
    } else {
        Trait(g, tx, ty, x2, y2);
        L_Des = rem;
        encours = 1;
    }
}

} // namespace

void Dessine_Ligne_fine_Pointille_Old(platform::Graphics& g, double x1, double y1, double x2, double y2,
                                      double ech)
{
    try {
        const double len = Geometrie::Distance(x1, y1, x2, y2);
        if (!(len > 0))
            return;
        if (!Periode_Utilisable(len, ech)) {
            Trait(g, x1, y1, x2, y2);
            return;
        }
        if (!Trop_De_Periodes(len, ech)) {
            Tirets_Fins(g, x1, y1, x2, y2, ech);
            return;
        }
        // Dashed where the device can show it, the phase carried over the
        // rest; a device too large for that gets its stretch solid.
        const Etendue e = Etendue_Visible(g, x1, y1, x2, y2, g.PenSize() + 2);
        const auto x = [&](double t) { return x1 + t * (x2 - x1); };
        const auto y = [&](double t) { return y1 + t * (y2 - y1); };
        Avance(e.debut * len, ech, false);
        const double visible = (e.fin - e.debut) * len;
        if (visible > 0 && Trop_De_Periodes(visible, ech)) {
            Trait(g, x(e.debut), y(e.debut), x(e.fin), y(e.fin));
            Avance(visible, ech, false);
        } else if (visible > 0) {
            Tirets_Fins(g, x(e.debut), y(e.debut), x(e.fin), y(e.fin), ech);
        }
        Avance((1 - e.fin) * len, ech, false);
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "Dessine_Pointille:Dessine_Ligne_fine_Pointille");
    }
}

} // namespace Dessine_Pointille
