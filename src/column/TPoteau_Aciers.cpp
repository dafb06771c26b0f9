// The choice of bars and ties after BAEL 91 for columns in centred
// compression: a limited spacing of the longitudinal bars, only the bars that
// stiffen the column counted above a slenderness of 35, ties of about a third
// of the bar diameter at no more than 40 cm, the side plus 10 cm and fifteen
// bar diameters. Sides, cover, levels and lengths in m, steel areas in cm2,
// diameters in mm, the tie spacing in cm.
#include "column/TPoteau.h"

#include "shared/Module1.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// BAEL 91, A.8.1.21: above this slenderness only the bars that add to the
// stiffness in the plane of buckling count in the steel section.
constexpr double kElancementBarresRaidisseurs = 35;

// Width taken out of a face, besides the two covers, before its intermediate
// bars are spaced, m.
constexpr double kLargeurAngles = 0.022;

// The whole numbers up to 2^53 are those a double counts exactly.
constexpr std::int64_t kCompteMaxi = 9007199254740992;

// Floor, stored as a whole number. Inputs far out of any column's range (a
// spacing of a micrometre, an infinite steel area) are held within the whole
// numbers that a double counts exactly, so no conversion is undefined and the
// sums made with the result cannot overflow.
std::int64_t Plancher(double x)
{
    constexpr double kLimit = static_cast<double>(kCompteMaxi);
    const double f = std::floor(x);
    if (std::isnan(f))
        return 0;
    return static_cast<std::int64_t>(std::clamp(f, -kLimit, kLimit));
}

} // namespace

std::int64_t TPoteau::Test_Fi(std::int64_t d, std::int64_t kind)
{
    std::int64_t r = d < 20 && d % 2 == 0 ? d + 2 : d + 1;
    if (r < 6)
        r = 6;
    if (r < 10 && kind == 1)
        r = 10;
    if (!Module1::Norme_Din) {
        // 6, 8, 10, 12, 14, 16, 20, 25, 32, 40: there is no 18 mm bar.
        if (r == 18)
            r = 20;
        if (r > 20) {
            if (r <= 25)
                r = 25;
            else if (r <= 32)
                r = 32;
            else if (r <= 40)
                r = 40;
        }
    } else {
        if (r > 22) {
            if (r <= 25)
                r = 25;
            else if (r <= 28)
                r = 28;
        }
    }
    return r;
}

std::int64_t TPoteau::Fi_Maxi()
{
    return Module1::Norme_Din ? 28 : 40;
}

bool TPoteau::Fi_Serie(std::int64_t d)
{
    // A bar of the series is the one the series gives for the next smaller
    // whole diameter.
    return d >= 6 && d <= Fi_Maxi() && Test_Fi(d - 1, 0) == d;
}

std::int64_t TPoteau::Cal_Fi(double aire, std::int64_t n)
{
    // sqrt(q) is the radius in cm of one bar of the area; twenty times it is
    // the diameter in mm. A negative area (none reaches here) counts as none
    // rather than taking the root of a negative.
    double q = aire / static_cast<double>(n) / kPi;
    if (!(q > 0))
        q = 0;
    return Test_Fi(Plancher(20 * std::sqrt(q)), 1);
}

void TPoteau::ChoixAciers()
{
    Nbbar_mini = Form == 1 ? 6 : 4;

    // Largest spacing of the vertical bars: the side plus 10 cm, at most the user's.
    const double c = 0.1 + a;
    const double e = c > MaxBael ? MaxBael : c;

    // Extra bars between the corners of each face. A side too small for its
    // cover has none, never a negative count.
    Nbbar_Supa = 0;
    Nbbar_Supb = 0;
    if (Form == 0) {
        Nbbar_Supa = std::max<std::int64_t>(0, Plancher((a - 2 * Enro - kLargeurAngles) / e));
        Nbbar_Supb = Nbbar_Supa;
    } else if (Form == 2) {
        Nbbar_Supa = std::max<std::int64_t>(0, Plancher((a - 2 * Enro - kLargeurAngles) / e));
        Nbbar_Supb = std::max<std::int64_t>(0, Plancher((b - 2 * Enro - kLargeurAngles) / e));
    }

    // Above a slenderness of 35 only the bars that stiffen the column count:
    // the corners, and on an elongated rectangle the bars of its long faces.
    const bool tous = Module1::Lenda <= kElancementBarresRaidisseurs;
    const bool allonge = !tous && Form == 2 && b / a > 1.1;
    if (tous)
        Nbbar_resist = 2 * Nbbar_Supa + Nbbar_mini + 2 * Nbbar_Supb;
    else if (allonge)
        Nbbar_resist = 2 * Nbbar_Supb + Nbbar_mini;
    else
        Nbbar_resist = Nbbar_mini;
    Fi_resist = Cal_Fi(Module1::Sa, Nbbar_resist);

    // On a circle the bars stand on the diameter a - 2 Enro, as many as it
    // takes for their spacing along it to be at most e. Every count under the
    // quotient fails that test, so the count starts just under it instead of
    // at six (a huge section would take as many steps as it has bars); only
    // the last count's diameter is kept either way. The dialog refuses a
    // spacing of zero or less, with which the count would never end; a
    // spacing so small that the count passes the whole numbers a double
    // holds exactly (the start is held there) stops at that count rather
    // than adding one bar at a time for ever.
    if (Form == 1 && e > 0) {
        const double cercle = kPi * (a - 2 * Enro);
        const std::int64_t depart = Plancher(cercle / e) - 2;
        if (depart > Nbbar_resist) {
            Nbbar_resist = depart;
            Fi_resist = Cal_Fi(Module1::Sa, Nbbar_resist);
        }
        while (cercle / static_cast<double>(Nbbar_resist) > e && Nbbar_resist < kCompteMaxi) {
            Nbbar_resist += 1;
            Fi_resist = Cal_Fi(Module1::Sa, Nbbar_resist);
        }
    }

    if (tous) {
        Fi_Supa = Fi_resist;
        Fi_Supb = Fi_resist;
    } else if (allonge) {
        Fi_Supa = Test_Fi(Fi_resist - 5, 1);
        Fi_Supb = Fi_resist;
    } else {
        Fi_Supa = Test_Fi(Fi_resist - 5, 1);
        Fi_Supb = Fi_Supa;
    }

    // The tie follows the extra bars of the faces of width a.
    Fi_Trans = Test_Fi(Plancher(static_cast<double>(Fi_Supa) / 3) - 1, 0);
    if (Fi_Trans < Module1::Fi_Trans_Util)
        Fi_Trans = Module1::Fi_Trans_Util;

    // Tie spacing: 40 cm, the side plus 10 cm, fifteen bar diameters (mm
    // giving cm), and at most the user's fixed spacing.
    Espa_Trans = 40;
    if (40 > (0.1 + a) * 100)
        Espa_Trans = Plancher((0.1 + a) * 100);
    const double phi = static_cast<double>(Nbbar_Supa > 0 ? Fi_Supa : Fi_resist);
    if (static_cast<double>(Espa_Trans) > 1.5 * phi)
        Espa_Trans = Plancher(1.5 * phi);
    if (!Cadre_libre && Espact_utilisateur < Espa_Trans)
        Espa_Trans = Espact_utilisateur;

    HPot = Arase - Niv_Bas;

    // The starters: the longer of the length typed and the count of diameters.
    Long_Att = static_cast<double>(Fi_resist) * static_cast<double>(Nbdia) / 1000;
    if (L_Att > Long_Att)
        Long_Att = L_Att;

    // N confinement ties at half spacing take N x s / 200 m; the rest of the
    // height is divided by the spacing in m. The counts are added in double,
    // exact for any real count, so that typed counts cannot overflow.
    const double n = static_cast<double>(NbFrette_b) + static_cast<double>(NbFrette_h);
    const double s = static_cast<double>(Espa_Trans);
    if (FL_Att_decal) {
        HAcier = Fl_Arretsousdalle ? L0 - 0.03 : L0 - 0.03 - Ht_Poutre - Ep_plancher;
        Nbbar_Trans = Plancher(n + std::floor((HAcier - n * s / 200) / s * 100));
    } else {
        // The main bars run on into the column above as its starters.
        HAcier = L0 + Long_Att;
        Nbbar_Trans = Plancher(n + std::floor((L0 - Ep_plancher - n * s / 200) / s * 100));
    }
}
