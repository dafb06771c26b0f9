// The BAEL 91 rules of a column in centred compression, on plain values with
// no window: the square column of 0.30 m, 3 m long, coefficient 0.7, Fc28
// 25 MPa, Fe 500 MPa, G 0.5 and Q 0.3 MN, unless a case says otherwise.
#include "column/CalculBAEL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Codes = std::vector<std::int64_t>;

// The default column with the mode chosen by the caller. Steel, capacity and design read different
// fields of the same `DonneesBAEL`.
DonneesBAEL Poteau(ModeBAEL mode = ModeBAEL::Aciers)
{
    return DonneesBAEL{.G = 0.5, .Q = 0.3, .Fc28 = 25, .FeE = 500, .Cf = 0.7, .L0 = 3, .a = 0.30, .b = 0.30, .mode = mode};
}

// The side after n steps of the design: a sum, rounding included.
double Cote(std::int64_t n)
{
    // The side is built by adding 0.01 to 0.19 one step at a time, not by 0.19 + 0.01 n. This
    // gives the same rounding as the design loop, so the side can be compared with `EXPECT_EQ`.
    // For example, 11 steps give the 0.30 side.
    double a = 0.19;
    for (std::int64_t i = 0; i < n; ++i)
        a = 0.01 + a;
    return a;
}

TEST(CalculBAEL, UltimateAndServiceLoads)
{
    // 1.35 × 0.5 + 1.5 × 0.3 = 0.675 + 0.45 = 1.125, and Ne is G + Q = 0.8.
    EXPECT_EQ(CalculBAEL::NuUltime(0.5, 0.3), 1.125);
    EXPECT_EQ(CalculBAEL::Ne(0.5, 0.3), 0.8);
    // 1.35 × 1 + 1.5 × (−0.9) cancels exactly to 0 only when evaluated as 1.35 G first. A loads
    // case below relies on this zero.
    EXPECT_EQ(CalculBAEL::NuUltime(1, -0.9), 0) << "1.35 G + 1.5 Q, in this order";
}

TEST(CalculBAEL, WorkedExampleOfTheSquareColumn)
{
    // Takes the data, the two sides, and the ultimate and service loads in MN. It returns every
    // quantity the verification reads.
    const SectionBAEL s = CalculBAEL::Section(Poteau(), 0.30, 0.30, 1.125, 0.8);
    EXPECT_NEAR(s.Lenda, 24.2487, 1e-9) << "3.4641, not 2 sqrt 3";
    EXPECT_NEAR(s.Alpha, 0.775548, 5e-7);
    EXPECT_NEAR(s.S, 0.09, 1e-15);
    // Br subtracts 1 cm from each face: (0.30 − 0.02)² = 0.0784.
    EXPECT_NEAR(s.Br, 0.0784, 1e-15);
    EXPECT_NEAR(s.MiniPerimetre, 4.8, 1e-15);
    // 0.2 % and 5 % of the 900 cm² section give 1.8 and 45 cm². The perimeter minimum, 4 × 1.2 =
    // 4.8, is the larger minimum.
    EXPECT_NEAR(s.MiniPourcentage, 1.8, 1e-15);
    EXPECT_EQ(s.MaxiPourcentage, 45);
    EXPECT_NEAR(s.SaRequis, -0.0291, 5e-5) << "the ultimate requirement, not clamped";
    const VerificationBAEL v = CalculBAEL::Verifie(s);
    // `Verifie` raises the negative requirement to the larger minimum, 4.8, with no error.
    EXPECT_EQ(v.Sa, 4.8);
    EXPECT_EQ(v.erreur, 0);

    // Here G is 1.5 and Q is 1: 1.35 × 1.5 + 1.5 × 1 = 3.525 and Ne 2.5. The requirement of 71.146
    // exceeds 45, giving error 9.
    const SectionBAEL lourd = CalculBAEL::Section(Poteau(), 0.30, 0.30, 3.525, 2.5);
    EXPECT_NEAR(lourd.SaRequis, 71.146, 5e-4);
    EXPECT_EQ(CalculBAEL::Verifie(lourd).erreur, 9);
}

TEST(CalculBAEL, ServiceRequirementGovernsWhenLarger)
{
    // No ultimate load: the concrete at 0.6 fc28 and the steel counted 15 times decide.
    const SectionBAEL s = CalculBAEL::Section(Poteau(), 0.30, 0.30, 0.0, 2.0);
    // With Nu at 0, only the service rule acts. (2 / 15 − 0.09) / 15 m² × 10000 is about 28.9 cm².
    EXPECT_NEAR(s.SaRequis, (2.0 / (0.6 * 25) - 0.09) / 15 * 10000, 1e-12);
}

TEST(CalculBAEL, AlphaChangesFormulaAbove50AndIsDividedByTheLoadAge)
{
    const struct {
        // For a circle, Lenda = 4 Cf L0 / D. On 0.40 m with Cf 1 this is 10 L0, so L0 5 gives
        // exactly 50.
        double l0; // on a circle of 0.40 m with Cf 1: Lenda = 10 L0
        AgeChargeBAEL age;
        double lenda, alpha;
    } cases[] = {
        {5, AgeChargeBAEL::Apres90jours, 50, 0.603623}, // 50 exactly: the first formula
        {5, AgeChargeBAEL::Avant28jours, 50, 0.603623 / 1.2},
        {5, AgeChargeBAEL::Avant90jours, 50, 0.603623 / 1.1},
        {5 * (1 + 1e-9), AgeChargeBAEL::Apres90jours, 50, 0.6}, // just above 50: the second
        {7, AgeChargeBAEL::Apres90jours, 70, 0.306122},
        {7, AgeChargeBAEL::Avant28jours, 70, 0.306122 / 1.2},
    };
    for (const auto& c : cases) {
        DonneesBAEL d = Poteau();
        d.Form = 1;
        d.Cf = 1;
        d.L0 = c.l0;
        d.age = c.age;
        const SectionBAEL s = CalculBAEL::Section(d, 0.4, 0.4, 1, 1);
        EXPECT_NEAR(s.Lenda, c.lenda, 1e-7) << c.l0;
        EXPECT_NEAR(s.Alpha, c.alpha, 5e-7) << c.l0 << " " << static_cast<int>(c.age);
    }
    DonneesBAEL d = Poteau();
    d.Form = 1;
    d.Cf = 1;
    d.L0 = 5;
    // Lenda must come out as exactly 50, not just near it, so the first case takes the first
    // formula.
    EXPECT_EQ(CalculBAEL::Section(d, 0.4, 0.4, 1, 1).Lenda, 50);
}

TEST(CalculBAEL, SectionsAndBoundsByShape)
{
    const struct {
        std::int64_t form;
        double a, b;
        double s, br, perimetre, mini, maxi;
        // The tiny 0.01 MN loads make the requirement negligible, so `Verifie` returns the larger
        // of the two minima.
        double raised; // the verification of a negligible requirement
    } cases[] = {
        {1, 0.30, 0.30, 0.0706858, 0.0615752, 3.76991, 1.41372, 35.3429, 3.76991},
        {0, 0.20, 0.20, 0.04, 0.0324, 3.2, 0.8, 20, 3.2},
        {2, 0.50, 1.00, 0.5, 0.4704, 12, 10, 250, 12}, // perimeter 12 against 0.2 % 10
        {2, 1.00, 2.00, 2, 1.9404, 24, 40, 1000, 40},  // perimeter 24 against 0.2 % 40
        {5, 0.50, 1.00, 0.5, 0.4704, 12, 10, 250, 12}, // any other shape counts as a rectangle
    };
    for (const auto& c : cases) {
        DonneesBAEL d = Poteau();
        d.Form = c.form;
        const SectionBAEL s = CalculBAEL::Section(d, c.a, c.b, 0.01, 0.01);
        const std::string what = std::to_string(c.form) + ": " + std::to_string(c.a) + " x " + std::to_string(c.b);
        EXPECT_NEAR(s.S, c.s, 5e-8) << what;
        EXPECT_NEAR(s.Br, c.br, 5e-8) << what;
        EXPECT_NEAR(s.MiniPerimetre, c.perimetre, 5e-6) << what;
        EXPECT_NEAR(s.MiniPourcentage, c.mini, 5e-6) << what;
        EXPECT_NEAR(s.MaxiPourcentage, c.maxi, 5e-4) << what;
        const VerificationBAEL v = CalculBAEL::Verifie(s);
        EXPECT_NEAR(v.Sa, c.raised, 5e-6) << what;
        EXPECT_EQ(v.erreur, 0) << what;
    }
}

TEST(CalculBAEL, VerificationRaisesToTheLargerMinimumWithStrictBounds)
{
    const struct {
        const char* what;
        double perimetre, requis, lenda;
        double sa;
        std::int64_t erreur;
    } cases[] = {
        // Square 0.20: 0.2 % is 0.8, 5 % is 20.
        {"negative requirement", 3.2, -5, 30, 3.2, 0},
        {"equal to the perimeter minimum", 3.2, 3.2, 30, 3.2, 0},
        {"between the minima and the maximum", 3.2, 7.5, 30, 7.5, 0},
        {"0.2 % above the perimeter minimum", 0.5, 0.6, 30, 0.8, 0},
        {"equal to 0.2 %", 0.5, 0.8, 30, 0.8, 0},
        {"exactly 5 %", 3.2, 20, 30, 20, 0},
        {"above 5 %", 3.2, 20.01, 30, 20.01, 9},
        {"slenderness 70", 3.2, 10, 70, 10, 0},
        {"slenderness above 70", 3.2, 10, 70.01, 10, 2},
        {"raised, then slenderness above 70", 3.2, -5, 80, 3.2, 2},
        {"both: the maximum alone", 3.2, 25, 90, 25, 9},
    };
    for (const auto& c : cases) {
        // Only the fields `Verifie` reads are set, so the perimeter minimum and the requirement
        // can be chosen freely. The 0.04 m² section fixes 0.8 and 20.
        const SectionBAEL s{.Lenda = c.lenda,
                            .S = 0.04,
                            .MiniPerimetre = c.perimetre,
                            .MiniPourcentage = CalculBAEL::MiniPourcentage(0.04),
                            .MaxiPourcentage = CalculBAEL::MaxiPourcentage(0.04),
                            .SaRequis = c.requis};
        const VerificationBAEL v = CalculBAEL::Verifie(s);
        EXPECT_EQ(v.Sa, c.sa) << c.what;
        EXPECT_EQ(v.erreur, c.erreur) << c.what;
    }
}

TEST(CalculBAEL, TypedSteelIsCheckedAgainstTheBounds)
{
    const struct {
        const char* what;
        double perimetre, typed, lenda;
        double saDonnee, sa;
        bool negatif, sousMini, surMaxi, elance;
    } cases[] = {
        // Square 0.30: 0.2 % is 1.8, 5 % is 45.
        {"between the bounds", 4.8, 5, 24, 5, 5, false, false, false, false},
        {"none: the concrete alone", 4.8, 0, 24, 0, 0, false, true, false, false},
        {"negative", 4.8, -3, 24, 0, 0, true, true, false, false},
        {"under the perimeter minimum, kept", 4.8, 4.79, 24, 4.79, 4.79, false, true, false, false},
        {"equal to the perimeter minimum", 4.8, 4.8, 24, 4.8, 4.8, false, false, false, false},
        {"under 0.2 % alone", 1, 1.79, 24, 1.79, 1.79, false, true, false, false},
        {"equal to 0.2 %", 1, 1.8, 24, 1.8, 1.8, false, false, false, false},
        {"exactly 5 %", 4.8, 45, 24, 45, 45, false, false, false, false},
        {"above 5 %: brought back", 4.8, 50, 24, 50, 45, false, false, true, false},
        {"slenderness 70", 4.8, 5, 70, 5, 5, false, false, false, false},
        {"slenderness above 70", 4.8, 5, 70.01, 5, 5, false, false, false, true},
    };
    for (const auto& c : cases) {
        const SectionBAEL s{.Lenda = c.lenda,
                            .S = 0.09,
                            .MiniPerimetre = c.perimetre,
                            .MiniPourcentage = CalculBAEL::MiniPourcentage(0.09),
                            .MaxiPourcentage = CalculBAEL::MaxiPourcentage(0.09)};
        // Typed steel is checked and not raised. A negative entry becomes 0, and an entry above 5
        // % is brought back to 45. `sousMini` is set below either minimum: 4.79 < 4.8, or 1.79 <
        // 1.8.
        const AcierDonneBAEL r = CalculBAEL::AcierDonne(c.typed, s);
        EXPECT_EQ(r.SaDonnee, c.saDonnee) << c.what;
        EXPECT_EQ(r.Sa, c.sa) << c.what;
        EXPECT_EQ(r.negatif, c.negatif) << c.what;
        EXPECT_EQ(r.sousMini, c.sousMini) << c.what;
        EXPECT_EQ(r.surMaxi, c.surMaxi) << c.what;
        EXPECT_EQ(r.elance, c.elance) << c.what;
    }
}

TEST(CalculBAEL, EachModeGivesItsSteelLoadAndErrorsInOrder)
{
    const struct {
        const char* what;
        ModeBAEL mode;
        double g, q, l0, typed;
        bool calcule;
        double sa;
        bool chargeAdmissible;
        double nuAdmissible;
        Codes erreurs;
    } cases[] = {
        {"steel", ModeBAEL::Aciers, 0.5, 0.3, 3, 0, true, 4.8, false, 0, {}},
        {"steel without load: the load of the minimum steel", ModeBAEL::Aciers, 0, 0, 3, 0, true, 4.8, true, 1.287833479661271, {}},
        {"steel, ultimate load exactly 0", ModeBAEL::Aciers, 1, -0.9, 3, 0, true, 4.8, true, 1.287833479661271, {}},
        {"steel, section too small", ModeBAEL::Aciers, 1.5, 1, 3, 0, true, 71.1464576923086, false, 0, {9}},
        {"steel, slenderness above 70", ModeBAEL::Aciers, 0.2, 0.1, 10, 0, true, 8.68203483944743, false, 0, {2}},
        {"capacity", ModeBAEL::Charge, 0.5, 0.3, 3, 5, true, 5, true, 1.2945773710404127, {}},
        {"capacity, concrete alone", ModeBAEL::Charge, 0.5, 0.3, 3, 0, true, 0, true, 1.1259800865618714, {12}},
        {"capacity, negative steel", ModeBAEL::Charge, 0.5, 0.3, 3, -3, true, 0, true, 1.1259800865618714, {8, 12}},
        {"capacity, under the minimum", ModeBAEL::Charge, 0.5, 0.3, 3, 4.79, true, 4.79, true, 1.287496285092314, {12}},
        {"capacity, exactly 5 %", ModeBAEL::Charge, 0.5, 0.3, 3, 45, true, 45, true, 2.643355646868742, {}},
        {"capacity, above 5 %", ModeBAEL::Charge, 0.5, 0.3, 3, 50, true, 45, true, 2.643355646868742, {11}},
        {"capacity, slender", ModeBAEL::Charge, 0.5, 0.3, 10, 5, true, 5, true, 0.38324495956462623, {2}},
        {"capacity, slender, above 5 %", ModeBAEL::Charge, 0.5, 0.3, 10, 50, true, 45, true, 0.7825354827459848, {11, 2}},
        {"capacity, slender, negative", ModeBAEL::Charge, 0.5, 0.3, 10, -1, true, 0, true, 0.3333336441669564, {8, 12, 2}},
        {"design", ModeBAEL::Dimensionnement, 0.5, 0.3, 3, 0, true, 4.8, false, 0, {}},
        {"design without load", ModeBAEL::Dimensionnement, 0, 0, 3, 0, false, 0, false, 0, {10}},
        {"design, loads cancelling", ModeBAEL::Dimensionnement, 0.3, -0.3, 3, 0, false, 0, false, 0, {10}},
    };
    for (const auto& c : cases) {
        DonneesBAEL d = Poteau(c.mode);
        d.G = c.g;
        d.Q = c.q;
        d.L0 = c.l0;
        d.SaDonnee = c.typed;
        // `Calcul` chains the loads, the section, and either `Verifie`, `AcierDonne` or the
        // design, depending on the mode.
        const ResultatBAEL r = CalculBAEL::Calcul(d);
        EXPECT_EQ(r.NuUltime, CalculBAEL::NuUltime(c.g, c.q)) << c.what;
        EXPECT_EQ(r.Ne, CalculBAEL::Ne(c.g, c.q)) << c.what;
        EXPECT_EQ(r.calcule, c.calcule) << c.what;
        // `EXPECT_DOUBLE_EQ` allows a few units in the last place for the chained arithmetic.
        EXPECT_DOUBLE_EQ(r.Sa, c.sa) << c.what;
        EXPECT_EQ(r.chargeAdmissible, c.chargeAdmissible) << c.what;
        EXPECT_DOUBLE_EQ(r.NuAdmissible, c.nuAdmissible) << c.what;
        EXPECT_EQ(r.erreurs, c.erreurs) << c.what;
    }
}

TEST(CalculBAEL, DesignGrowsTheSideByCentimetresUntilTheMinimumSteelSuffices)
{
    const struct {
        const char* what;
        std::int64_t form;
        double g, q, l0;
        std::int64_t pas;
        double s, lenda, sa;
        Codes erreurs;
    } cases[] = {
        {"square", 0, 0.5, 0.3, 3, 11, 0.09, 24.2487, 4.8, {}},
        {"heavier square", 0, 1.5, 1, 3, 30, 0.2401, 14.84614, 7.84, {}},
        {"circle", 1, 1.5, 1, 3, 37, 0.246301, 15.0, 7.03717, {}},
        {"rectangle, as a square", 2, 0.5, 0.3, 3, 11, 0.09, 24.2487, 4.8, {}},
        {"small load: the first side", 0, 0.1, 0.1, 3, 1, 0.04, 36.37305, 3.2, {}},
        {"slender", 0, 0.02, 0.02, 8, 1, 0.04, 96.9948, 3.2, {2}},
        {"heavy", 0, 300, 200, 3, 651, 44.89, 1.08576, 897.8, {}},
    };
    for (const auto& c : cases) {
        DonneesBAEL d = Poteau(ModeBAEL::Dimensionnement);
        d.Form = c.form;
        d.G = c.g;
        d.Q = c.q;
        d.L0 = c.l0;
        // These sides are set to 9 to show that the design starts from 0.20 and ignores the typed
        // sides.
        d.a = d.b = 9; // not read
        const ResultatBAEL r = CalculBAEL::Calcul(d);
        EXPECT_EQ(r.dimensionnement.pas, c.pas) << c.what;
        EXPECT_EQ(r.dimensionnement.a, Cote(c.pas)) << c.what;
        // `plafond` is false, so each case stopped on its own stop rule before the largest side.
        EXPECT_FALSE(r.dimensionnement.plafond) << c.what;
        EXPECT_NEAR(r.section.S, c.s, 5e-7) << c.what;
        EXPECT_NEAR(r.section.Lenda, c.lenda, 5e-5) << c.what;
        EXPECT_NEAR(r.Sa, c.sa, 5e-6) << c.what;
        EXPECT_EQ(r.erreurs, c.erreurs) << c.what;
        // The side before did not pass the stop rule.
        if (c.pas > 1) {
            // The design stops at the first side where both minima are strictly above the
            // requirement. So the side one step before must fail that test, or the loop stopped
            // late.
            const SectionBAEL avant = CalculBAEL::Section(d, Cote(c.pas - 1), Cote(c.pas - 1), r.NuUltime, r.Ne);
            EXPECT_FALSE(avant.MiniPerimetre > avant.SaRequis && avant.MiniPourcentage > avant.SaRequis) << c.what;
        }
    }
}

TEST(CalculBAEL, DesignGoesOnWhenTheSteelEqualsAMinimum)
{
    // At the side 0.50 (31 steps) this service load requires exactly 0.2 % of
    // B, the smaller minimum there: not strictly under it, so one side more.
    const double ne = 3.8625000000000034;
    // `Dimensionne` takes the data, Nu and Ne. With Nu 0, this Ne makes the requirement at 0.50
    // equal the 0.2 % minimum. The strict comparison then goes one more side, to 32.
    const DimensionnementBAEL egal = CalculBAEL::Dimensionne(Poteau(), 0, ne);
    EXPECT_EQ(egal.pas, 32);
    const SectionBAEL s = CalculBAEL::Section(Poteau(), Cote(31), Cote(31), 0, ne);
    ASSERT_EQ(s.SaRequis, s.MiniPourcentage) << "the case's premise";
    ASSERT_LT(s.MiniPourcentage, s.MiniPerimetre);
    // One unit in the last place less puts the requirement strictly under both minima, so the
    // design stops at 31.
    EXPECT_EQ(CalculBAEL::Dimensionne(Poteau(), 0, std::nextafter(ne, 0.0)).pas, 31);
}

TEST(CalculBAEL, DesignStopsAtTheLargestSide)
{
    // 1.35 G overflows: the steel needed is infinite for every side.
    DonneesBAEL d = Poteau(ModeBAEL::Dimensionnement);
    // 1.35 × 1.7e308 is infinite. No side ever satisfies the stop rule, so the loop ends at the 10
    // m side, reached after 981 steps of 0.01 from 0.19.
    d.G = 1.7e308;
    d.Q = 0;
    const ResultatBAEL r = CalculBAEL::Calcul(d);
    EXPECT_TRUE(r.dimensionnement.plafond);
    EXPECT_NEAR(r.dimensionnement.a, 10, 1e-9);
    EXPECT_EQ(r.dimensionnement.a, Cote(r.dimensionnement.pas));
    // The infinite requirement exceeds 5 % at the last side, so error 9 is reported.
    EXPECT_EQ(r.erreurs, Codes{9});
}

} // namespace
