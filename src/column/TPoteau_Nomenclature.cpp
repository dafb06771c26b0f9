// The bar schedule of the column's sheet and its steel mass.
#include "column/TPoteau.h"

#include "column/SubDessin.h"
#include "shared/Module1.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// Mass of count bars of diameter d (mm) and length l (m), kg: 0.00785 kg per
// mm2 of section and per m of length.
double Masse(std::int64_t count, std::int64_t d, double l)
{
    return static_cast<double>(count) * kPi * static_cast<double>(d) * static_cast<double>(d) / 4 * 0.00785 * l;
}

// The texts of one row, before its sketch.
void Ligne(std::int64_t count, std::int64_t d, double l)
{
    SubDessin::Nomenclature(Module1::rtoa(static_cast<double>(count), 0), Module1::rtoa(static_cast<double>(d), 0),
                            Module1::rtoa(l, 2));
}

// A tie or pin of straight length l (m) lengthened by its hooks, which grow
// with the diameter.
double Crochets(double l, std::int64_t fiTrans)
{
    l = l + 0.15;
    if (fiTrans > 6)
        l = l + 0.05;
    if (fiTrans > 8)
        l = l + 0.05;
    return l;
}

} // namespace

void TPoteau::Nomenclature_Aciers()
{
    SubDessin::nbb = 1;
    Pda = 0;

    // Main bars, cranked at the foot when the starters are cranked and not
    // staggered (staggered starters carry the crank themselves).
    const double c = (!FL_Att_decal && Fl_cros) ? 0.1 : 0.0;
    const double K = HAcier + c;
    Ligne(Nbbar_resist, Fi_resist, K);
    SubDessin::Nomenclature_DessinAcier(100 * HAcier, 100 * c, false);
    SubDessin::Nomenclature_DesRect();
    Pda = Pda + Masse(Nbbar_resist, Fi_resist, K);

    // Staggered starters always come second: the views' marks rely on it.
    if (FL_Att_decal) {
        double V = 0.03 + Long_Att + 0.045 * static_cast<double>(Fi_resist) + 0.15;
        if (!Fl_Arretsousdalle)
            V = V + Ht_Poutre + Ep_plancher;
        if (Fl_cros)
            V = V + 0.1;
        Ligne(Nbbar_resist, Fi_resist, V);
        if (Fl_cros)
            SubDessin::Nomenclature_DessinAcier(100 * (V - 0.1), 10, false);
        else
            SubDessin::Nomenclature_DessinAcier(100 * V, 0, false);
        SubDessin::Nomenclature_DesRect();
        Pda = Pda + Masse(Nbbar_resist, Fi_resist, V);
    }

    // Extra bars not counted among the load-bearing ones get rows of their own.
    if (Nbbar_Supb > 0 && Nbbar_resist == Nbbar_mini) {
        Ligne(2 * Nbbar_Supb, Fi_Supb, K);
        SubDessin::Nomenclature_DessinAcier(100 * HAcier, 100 * c, false);
        SubDessin::Nomenclature_DesRect();
        Pda = Pda + Masse(2 * Nbbar_Supb, Fi_Supb, K);
    }
    if (Nbbar_Supa > 0 && Nbbar_resist <= 2 * Nbbar_Supb + Nbbar_mini) {
        Ligne(2 * Nbbar_Supa, Fi_Supa, K);
        SubDessin::Nomenclature_DessinAcier(100 * HAcier, 100 * c, false);
        SubDessin::Nomenclature_DesRect();
        Pda = Pda + Masse(2 * Nbbar_Supa, Fi_Supa, K);
    }

    // Ties; a hoop overlaps by one bar spacing.
    double T;
    if (Form == 1)
        T = kPi * (a - 2 * Enro) * (1 + 1 / static_cast<double>(Nbbar_resist));
    else
        T = 2 * (a + b - 4 * Enro);
    const double lt = Crochets(T, Fi_Trans);
    Ligne(Nbbar_Trans, Fi_Trans, lt);
    if (Form == 1)
        SubDessin::Nomenclature_Cerce(a - 2 * Enro);
    else
        SubDessin::Nomenclature_Cadre(b - 2 * Enro, a - 2 * Enro);
    SubDessin::Nomenclature_DesRect();
    Pda = Pda + Masse(Nbbar_Trans, Fi_Trans, lt);

    // Pins hold the load-bearing extra bars and those of 20 mm and more; a
    // circular column has none.
    if (Form != 1) {
        if (Nbbar_Supb > 0 && (Nbbar_mini < Nbbar_resist || Fi_Supb >= 20)) {
            const double P = Crochets(a - 2 * Enro, Fi_Trans);
            Ligne(Nbbar_Trans * Nbbar_Supb, Fi_Trans, P);
            SubDessin::Nomenclature_Epingle(static_cast<std::int64_t>(std::round(100 * (a - 2 * Enro))));
            SubDessin::Nomenclature_DesRect();
            Pda = Pda + Masse(Nbbar_Trans * Nbbar_Supb, Fi_Trans, P);
        }
        if (Nbbar_Supa > 0 && (2 * Nbbar_Supb + Nbbar_mini < Nbbar_resist || Fi_Supa >= 20)) {
            const double P = Crochets(b - 2 * Enro, Fi_Trans);
            Ligne(Nbbar_Trans * Nbbar_Supa, Fi_Trans, P);
            SubDessin::Nomenclature_Epingle(static_cast<std::int64_t>(std::round(100 * (b - 2 * Enro))));
            SubDessin::Nomenclature_DesRect();
            Pda = Pda + Masse(Nbbar_Trans * Nbbar_Supa, Fi_Trans, P);
        }
    }

    // The full sheet closes the schedule with empty numbered rows, ending on
    // a free left cell.
    if (!Module1::Fl_Dessin_Cond) {
        const int n = (SubDessin::nbb % 2 == 0) ? 2 : 3;
        for (int i = 0; i < n + 1; ++i)
            SubDessin::Nomenclature_DesRect();
    }
}
