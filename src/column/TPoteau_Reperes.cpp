// The section's bar marks: a leader from each bar family (or tie, hoop or
// pin) out to the right, ending in a box with the family's schedule row.
#include "column/TPoteau.h"

#include "column/SubDessin.h"

namespace {

// Leaders are drawn in the thin weight the elevations give their dimension lines.
constexpr double kCote = 0.25;

// The number after the main bars: 2 belongs to the staggered starters, which
// the elevation marks.
void Suivant(bool apresPrincipales, bool decale)
{
    SubDessin::nbb = SubDessin::nbb + 1;
    // With staggered starters the main bars' mark is followed by 3, not 2, so each later mark
    // keeps the number of its schedule row.
    if (apresPrincipales && decale)
        SubDessin::nbb = SubDessin::nbb + 1;
}

// A mark: its box at the leader's last point, then the next number.
void Boite(double x, double y)
{
    // Writes the current number only; each caller advances it afterwards through Suivant.
    SubDessin::Numerote(SubDessin::nbb, x, y);
}

} // namespace

void TPoteau::Coupe_Repere_Rond()
{
    const double X = SubDessin::xo;
    const double Y = SubDessin::yo;
    const double sx = ecx;
    const double sy = ecy;
    // Numbering restarts at 1 for each section, the main bars' schedule row.
    SubDessin::nbb = 1;

    // Main-bar leader at mid-height, from 6 points inside the right face out to 10 beyond it.
    const double ym = Y + a * sy / 2;
    SubDessin::Ligne(X + b * sx - 6, ym, X + b * sx + 10, ym, kCote);
    Boite(X + b * sx + 10, ym);
    Suivant(true, FL_Att_decal);

    const double xm = X + b * sx / 2;
    // The hoop's leader drops 20 points from 5 points above the bottom face at mid-width, then
    // runs right.
    const double yb = Y + a * sy - 5;
    SubDessin::Ligne(xm, yb, xm, yb + 20, kCote);
    SubDessin::Ligne(xm, yb + 20, X + b * sx + 10, yb + 20, kCote);
    Boite(X + b * sx + 10, yb + 20);
}

void TPoteau::Coupe_Repere_Rect()
{
    const double X = SubDessin::xo;
    const double Y = SubDessin::yo;
    const double sx = ecx;
    const double sy = ecy;
    // Wx runs across the sheet and Wy down it; the orientation chosen with the scales decides
    // which side is which.
    const double Wx = Fl_sensdessin_a ? a : b;
    const double Wy = Fl_sensdessin_a ? b : a;
    const double XR = X + Wx * sx;
    const double X0 = X + Enro * sx;
    const double Y0 = Y + Enro * sy;
    const double w = (Wx - 2 * Enro) * sx;
    const double h = (Wy - 2 * Enro) * sy;
    // nx counts the extra bars on the face drawn across, the one dx spaces.
    const std::int64_t nx = Fl_sensdessin_a ? Nbbar_Supa : Nbbar_Supb;
    const double dx = SubDessin::dx;
    const double dy = SubDessin::dy;
    // Half spacings put leaders between bars; with no spacing set (0) they fall back to the middle
    // of the inner face, so w = 100 gives 50.
    const double hx = dx > 0 ? dx / 2 : w / 2;
    const double hy = dy > 0 ? dy / 2 : h / 2;
    // Every box sits in one column 20 points right of the section.
    const double XE = XR + 20;
    SubDessin::nbb = 1;

    // Main bars, along the top row.
    const double x1 = (Nbbar_resist == Nbbar_mini) ? X0 + w - 5 : X0 + static_cast<double>(nx) * dx + 5;
    // With only the minimum bars the leader starts at the corner bar, otherwise just past the nx
    // extra bars of the top row.
    SubDessin::Ligne(x1, Y0 + 4, XE, Y0 + 4, kCote);
    Boite(XE, Y0 + 4);
    // With staggered starters, one extra family each way and Nbbar_resist equal to Nbbar_mini, the
    // main bars are 1, the two families 3 and 4, and the ties 5.
    Suivant(true, FL_Att_decal);

    // Extra-bar families with rows of their own, by the faces they lie on.
    const auto MarqueFamille = [&](bool surHautBas, std::int64_t n) {
        // A family on the faces drawn across is picked out at its n-th bar, raised 15 points; one
        // on the sides at the first bar under the corner.
        if (surHautBas) {
            const double xt = X0 + static_cast<double>(n) * dx + 2;
            SubDessin::Ligne(xt, Y0 + 4, xt, Y0 - 11, kCote);
            SubDessin::Ligne(xt, Y0 - 11, XE, Y0 - 11, kCote);
            Boite(XE, Y0 - 11);
        } else {
            const double ys = Y0 + dy + 2;
            SubDessin::Ligne(X0 + w - 5, ys, XE, ys, kCote);
            Boite(XE, ys);
        }
        Suivant(false, false);
    };
    // Same tests and order as the schedule's extra-bar rows, so each box carries its row's number.
    if (Nbbar_Supb >= 1 && Nbbar_resist == Nbbar_mini)
        MarqueFamille(!Fl_sensdessin_a, Nbbar_Supb);
    if (Nbbar_Supa >= 1 && Nbbar_resist <= Nbbar_mini + 2 * Nbbar_Supb)
        MarqueFamille(Fl_sensdessin_a, Nbbar_Supa);

    // The pin tests repeat the schedule's, whose pin rows follow the ties, b before a.
    const bool epinglesB = Nbbar_Supb >= 1 && (Nbbar_mini < Nbbar_resist || Fi_Supb >= 20);
    const bool epinglesA = Nbbar_Supa >= 1 && (2 * Nbbar_Supb + Nbbar_mini < Nbbar_resist || Fi_Supa >= 20);
    if (Fl_sensdessin_a) {
        // Tie leader just under the first half spacing; each pin leader then steps down by half
        // spacings so the boxes stay apart.
        double r = Y + hy + 2;
        SubDessin::Ligne(X0 + w - 1, r, XE, r, kCote);
        Boite(XE, r);
        Suivant(false, false);
        if (epinglesB) {
            r = r + hy;
            const double xp = XR - hx - 5;
            SubDessin::Ligne(xp, r, xp, r + hy, kCote);
            SubDessin::Ligne(xp, r + hy, XE, r + hy, kCote);
            Boite(XE, r + hy);
            Suivant(false, false);
        }
        if (epinglesA) {
            r = r + hy;
            const double xq = X + static_cast<double>(Nbbar_Supa) * dx + 10;
            if (Nbbar_Supb >= 2) {
                const double yq = r + 2 * hy;
                SubDessin::Ligne(xq, yq, XE, yq, kCote);
                Boite(XE, yq);
            } else {
                // Below the section, clear of its bars.
                const double yd = Y + b * sx + 30;
                SubDessin::Ligne(xq, r, xq + 6, r, kCote);
                SubDessin::Ligne(xq + 6, r, xq + 6, yd, kCote);
                SubDessin::Ligne(xq + 6, yd, XE, yd, kCote);
                Boite(XE, yd);
            }
            Suivant(false, false);
        }
    } else {
        const double xt = XR - hx - 5;
        // Ties are marked from just inside the bottom inner face, 20 points down.
        const double y1 = Y0 + h - 1;
        SubDessin::Ligne(xt, y1, xt, y1 + 20, kCote);
        SubDessin::Ligne(xt, y1 + 20, XE, y1 + 20, kCote);
        Boite(XE, y1 + 20);
        Suivant(false, false);
        if (epinglesB) {
            const double xq = X + static_cast<double>(Nbbar_Supb) * dx + 10;
            const double yq = y1 - hy;
            // The leader turns 30 points past the section's extent.
            const double yd = Y + a * sx + 30;
            SubDessin::Ligne(xq, yq, xq + 6, yq, kCote);
            SubDessin::Ligne(xq + 6, yq, xq + 6, yd, kCote);
            SubDessin::Ligne(xq + 6, yd, XE, yd, kCote);
            Boite(XE, yd);
            Suivant(false, false);
        }
        if (epinglesA) {
            const double xp = XR - hx - 5;
            // Starts under the Nbbar_Supa-th side bar, dy apart, then drops 24 points.
            const double yp = Y + static_cast<double>(Nbbar_Supa) * dy + 1;
            SubDessin::Ligne(xp, yp, xp, yp + 24, kCote);
            SubDessin::Ligne(xp, yp + 24, XE, yp + 24, kCote);
            Boite(XE, yp + 24);
            Suivant(false, false);
        }
    }
}
