// The thick dashed segment and its corner fix-up.
#include "drawing/objects/Dessine_Pointille.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/geometry/Geometrie.h"
#include "platform/Graphics.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

namespace Dessine_Pointille {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kPiSur2 = 1.5707963267948966;
// Device units. The sides of a stroke parallel to an axis have boxes of no
// width, and a corner computed from the axis lands a rounding error off
// them; without this margin the fix-up would take every such corner for
// stray and shear every dash.
constexpr double kMarge = 1e-6;
// 2^53, the most periods a double counts one by one.
constexpr double kPeriodesMax = 9007199254740992.0;

struct Pt {
    double x = 0;
    double y = 0;
};

double Dist(Pt a, Pt b)
{
    return Geometrie::Distance(a.x, a.y, b.x, b.y);
}

Pt Milieu(Pt a, Pt b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// The box spanned by two corners, grown by the margin, edges included.
bool DansBoite(Pt p, Pt c1, Pt c2)
{
    return Geometrie::Test_PtInRect(p.x, p.y, std::min(c1.x, c2.x) - kMarge, std::min(c1.y, c2.y) - kMarge,
                                    std::max(c1.x, c2.x) + kMarge, std::max(c1.y, c2.y) + kMarge);
}

Pt Lire(int i)
{
    return {platform::At(MPointsdou, i), platform::At(MPointsdou, i + 1)};
}

void Ecrire(int i, Pt p)
{
    platform::At(MPointsdou, i) = p.x;
    platform::At(MPointsdou, i + 1) = p.y;
}

// One edge of the piece: a on side A (box of C1 and C3), b on side B (box of
// C2 and C4), n their midpoint on entry. A stray corner goes to the nearer
// corner of its side (the later one, C3 or C4, on a tie) and its partner is
// mirrored through n.
void Corrige_Bord(Pt& a, Pt& b, Pt n, Pt c1, Pt c2, Pt c3, Pt c4)
{
    const bool aDedans = DansBoite(a, c1, c3);
    const bool bDedans = DansBoite(b, c2, c4);
    if (aDedans && bDedans)
        return;
    if (aDedans) {
        b = Dist(b, c4) > Dist(b, c2) ? c2 : c4;
        a = {2 * n.x - b.x, 2 * n.y - b.y};
    } else {
        a = Dist(a, c3) > Dist(a, c1) ? c1 : c3;
        b = {2 * n.x - a.x, 2 * n.y - a.y};
    }
}

// The running pair at the axis point m: the two points hw from it across
// the axis, the one on side A (nearer C1; on a tie the first) in ra.
void Paire(Pt m, double a, double hw, Pt c1, Pt& ra, Pt& rb)
{
    const Pt plus{m.x + hw * std::sin(a + kPiSur2), m.y + hw * std::cos(a + kPiSur2)};
    const Pt moins{m.x + hw * std::sin(a - kPiSur2), m.y + hw * std::cos(a - kPiSur2)};
    if (Dist(plus, c1) > Dist(moins, c1)) {
        ra = moins;
        rb = plus;
    } else {
        ra = plus;
        rb = moins;
    }
}

} // namespace

void TestMPoints(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    const Pt c1{x1, y1};
    const Pt c2{x2, y2};
    const Pt c3{x3, y3};
    const Pt c4{x4, y4};
    Pt q1 = Lire(1);
    Pt q2 = Lire(3);
    Pt q3 = Lire(5);
    Pt q4 = Lire(7);
    const Pt n1 = Milieu(q1, q4);
    const Pt n2 = Milieu(q2, q3);
    Corrige_Bord(q1, q4, n1, c1, c2, c3, c4);
    Corrige_Bord(q2, q3, n2, c1, c2, c3, c4);
    Ecrire(1, q1);
    Ecrire(3, q2);
    Ecrire(5, q3);
    Ecrire(7, q4);
}

namespace {

// The dashes of a thick segment, each filled as it is laid.
void Tirets_Epais(platform::Graphics& g, double x1, double y1, double x2, double y2, double x3, double y3,
                  double x4, double y4, double ech, double w)
{
    const Pt c1{x1, y1};
    const Pt c2{x2, y2};
    const Pt c3{x3, y3};
    const Pt c4{x4, y4};
    std::vector<double> coins(8);

    const auto remplit = [&] {
        for (int i = 1; i <= 8; ++i)
            coins[static_cast<size_t>(i - 1)] = platform::At(MPointsint, i);
        g.FillPolygon(coins);
    };
    const auto dessine = [&](Pt q1, Pt q2, Pt q3, Pt q4) {
        Ecrire(1, q1);
        Ecrire(3, q2);
        Ecrire(5, q3);
        Ecrire(7, q4);
        TestMPoints(x1, y1, x2, y2, x3, y3, x4, y4);
        for (int i = 1; i <= 8; ++i)
            platform::At(MPointsint, i) = std::round(platform::At(MPointsdou, i));
        remplit();
    };
    // The segment's own quadrilateral, as passed: no fix-up.
    const auto segment_entier = [&] {
        const Pt coinsSegment[] = {c1, c3, c4, c2};
        for (int k = 0; k < 4; ++k) {
            platform::At(MPointsint, 2 * k + 1) = std::round(coinsSegment[k].x);
            platform::At(MPointsint, 2 * k + 2) = std::round(coinsSegment[k].y);
        }
        remplit();
    };

    Pt m = Milieu(c1, c2);
    const Pt e = Milieu(c3, c4);
    const double hw = w / 2;
    double Dx = e.x - m.x;
    double Dy = e.y - m.y;
    double L = std::sqrt(Dy * Dy + Dx * Dx);
    double a;
    if (Dy != 0) {
        a = std::atan(Dx / Dy);
        if (Dy < 0)
            a = a + kPi;
    } else {
        a = Dx > 0 ? kPiSur2 : -kPiSur2;
    }
    // The unit direction of the axis; an axis of no length has none and
    // moves nothing.
    Pt u;
    const auto vise = [&] {
        u = L > 0 ? Pt{Dx / L, Dy / L} : Pt{0, 0};
    };
    vise();
    Pt ra;
    Pt rb;
    Paire(m, a, hw, c1, ra, rb);
    MPointsdou.assign(9, 0);
    MPointsint.assign(9, 0);

    const auto fin = [&] {
        MPointsdou.clear();
        MPointsint.clear();
    };
    if (!(L > 0)) {
        fin();
        return;
    }
    if (!Periode_Utilisable(L, ech)) {
        segment_entier();
        fin();
        return;
    }

    const auto avance = [&](double t) {
        ra = {ra.x + t * u.x, ra.y + t * u.y};
        rb = {rb.x + t * u.x, rb.y + t * u.y};
    };
    const auto revise = [&] {
        m = Milieu(ra, rb);
        Dx = e.x - m.x;
        Dy = e.y - m.y;
        L = std::sqrt(Dy * Dy + Dx * Dx);
        vise();
    };
    const auto le_long = [&](Pt p, double t) { return Pt{p.x + t * u.x, p.y + t * u.y}; };

    bool commence = false;
    // The element in progress, finished first.
    if (encours == 1) {
        commence = true;
        const double rest = LPointilleDP_dl1 * ech - L_Des;
        if (L > rest) {
            const Pt q1 = c1;
            const Pt q4 = c2;
            avance(rest);
            dessine(q1, ra, rb, q4);
            revise();
            encours = 2;
            L_Des = 0;
        } else {
            segment_entier();
            L_Des = L_Des + L;
        }
    }
    if (encours == 2) {
        commence = true;
        const double rest = LPointilleDP_de1 * ech - L_Des;
        if (L > rest) {
            avance(rest);
            revise();
            encours = LPointilleDP_dl2 > 0 ? 3 : 0;
            L_Des = 0;
        } else {
            L_Des = L_Des + L;
        }
    }
    if (encours == 3) {
        const double rest = LPointilleDP_dl2 * ech - L_Des;
        const Pt q1 = commence ? ra : c1;
        const Pt q4 = commence ? rb : c2;
        if (L > rest) {
            avance(rest);
            dessine(q1, ra, rb, q4);
            revise();
            encours = 4;
            L_Des = 0;
        } else {
            dessine(q1, c3, c4, q4);
            L_Des = L_Des + L;
        }
    }
    if (encours == 4) {
        const double rest = LPointilleDP_de2 * ech - L_Des;
        if (L > rest) {
            avance(rest);
            revise();
            commence = true;
            encours = 0;
            L_Des = 0;
        } else {
            L_Des = L_Des + L;
        }
    }
    if (encours != 0) {
        fin();
        return;
    }

    // Whole periods, each placed from the running pair by multiplying.
    const double p = Pas * ech;
    const double n = std::min(std::trunc(L / p), kPeriodesMax);
    for (double i = 0; i < n; ++i) {
        const double s = i * p;
        Pt q1;
        Pt q4;
        if (commence) {
            q1 = le_long(ra, s);
            q4 = le_long(rb, s);
        } else {
            q1 = c1;
            q4 = c2;
            commence = true;
        }
        dessine(q1, le_long(ra, s + LPointilleDP_dl1 * ech), le_long(rb, s + LPointilleDP_dl1 * ech), q4);
        if (LPointilleDP_dl2 + LPointilleDP_de2 > 0) {
            const double debut = s + (LPointilleDP_dl1 + LPointilleDP_de1) * ech;
            const double bout = s + (LPointilleDP_dl1 + LPointilleDP_de1 + LPointilleDP_dl2) * ech;
            dessine(le_long(ra, debut), le_long(ra, bout), le_long(rb, bout), le_long(rb, debut));
        }
    }

    // The tail, from a running pair formed afresh after the whole periods.
    if (n > 0)
        m = le_long(m, n * p);
    Paire(m, a, hw, c1, ra, rb);
    const double rem = Dist(m, e);
    L_Des = 0;
    const double dl1 = LPointilleDP_dl1 * ech;
    if (rem > dl1) {
        dessine(ra, le_long(ra, dl1), le_long(rb, dl1), rb);
        const Pt finTiret1 = Milieu(Lire(3), Lire(5));
        const double debut = (LPointilleDP_dl1 + LPointilleDP_de1) * ech;
        const double bout = (LPointilleDP_dl1 + LPointilleDP_de1 + LPointilleDP_dl2) * ech;
        if (rem > bout) {
            dessine(le_long(ra, debut), le_long(ra, bout), le_long(rb, bout), le_long(rb, debut));
            L_Des = Dist(Milieu(Lire(3), Lire(5)), e);
            encours = 4;
        } else if (rem > debut) {
            dessine(le_long(ra, debut), c3, c4, le_long(rb, debut));
            L_Des = Dist(Milieu(Lire(1), Lire(7)), e);
            encours = 3;
        } else {
            L_Des = Dist(finTiret1, e);
            encours = 2;
        }
    } else {
        dessine(ra, c3, c4, rb);
        L_Des = rem;
        encours = 1;
    }
    fin();
}

} // namespace

void Dessine_Ligne_epaisse_Pointille_Old(platform::Graphics& g, double x1, double y1, double x2, double y2,
                                         double x3, double y3, double x4, double y4, double ech, double w)
{
    try {
        const Pt c1{x1, y1};
        const Pt c2{x2, y2};
        const Pt c3{x3, y3};
        const Pt c4{x4, y4};
        const Pt m = Milieu(c1, c2);
        const Pt e = Milieu(c3, c4);
        const double L = Dist(m, e);
        if (!(L > 0) || !Periode_Utilisable(L, ech) || !Trop_De_Periodes(L, ech)) {
            Tirets_Epais(g, x1, y1, x2, y2, x3, y3, x4, y4, ech, w);
            return;
        }
        // Dashed where the device can show it, the phase carried over the
        // rest; a device too large for that gets its stretch solid. No
        // corner of a piece lies farther from the axis than half the width
        // and the length of the end edges, however they are mitred.
        const double marge = w / 2 + Dist(c1, c2) + Dist(c3, c4) + 2;
        const Etendue v = Etendue_Visible(g, m.x, m.y, e.x, e.y, marge);
        const auto cote = [](Pt debut, Pt fin, double t) {
            return Pt{debut.x + t * (fin.x - debut.x), debut.y + t * (fin.y - debut.y)};
        };
        Avance(v.debut * L, ech, true);
        const double visible = (v.fin - v.debut) * L;
        if (visible > 0) {
            const Pt a0 = cote(c1, c3, v.debut);
            const Pt b0 = cote(c2, c4, v.debut);
            const Pt a1 = cote(c1, c3, v.fin);
            const Pt b1 = cote(c2, c4, v.fin);
            if (Trop_De_Periodes(visible, ech)) {
                g.FillPolygon({std::round(a0.x), std::round(a0.y), std::round(a1.x), std::round(a1.y),
                               std::round(b1.x), std::round(b1.y), std::round(b0.x), std::round(b0.y)});
                Avance(visible, ech, true);
            } else {
                Tirets_Epais(g, a0.x, a0.y, b0.x, b0.y, a1.x, a1.y, b1.x, b1.y, ech, w);
            }
        }
        Avance((1 - v.fin) * L, ech, true);
    } catch (const std::exception&) {
        MPointsdou.clear();
        MPointsint.clear();
        DrawingCrash::Report(std::current_exception(), "Dessine_Pointille:Dessine_Ligne_epaisse_Pointille");
    }
}

} // namespace Dessine_Pointille
