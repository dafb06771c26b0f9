#pragma once
// The BAEL 91 rules for a reinforced-concrete column in centred compression,
// as functions of plain values: no window, no shared state, so that every
// rule can be checked on its own. Lengths in m, concrete areas in m2, steel
// areas in cm2, strengths in MPa, loads in MN (MPa x m2 = MN).
//
// The arithmetic keeps the order of its operations: the results shown (and
// the side the design stops at) depend on the last bit of each double.
#include <cstdint>
#include <numbers>
#include <vector>

// What a calculation looks for: the section for the loads, the steel that
// a given section needs, or the load that a given section and steel carry.
enum class ModeBAEL { Dimensionnement, Aciers, Charge };

// When most of the load is applied, which lowers alpha.
enum class AgeChargeBAEL { Apres90jours, Avant90jours, Avant28jours };

struct DonneesBAEL {
    double G = 0;          // permanent load, MN
    double Q = 0;          // variable load, MN
    std::int64_t Fc28 = 0; // concrete strength, MPa; not zero
    std::int64_t FeE = 0;  // steel grade, MPa; not zero
    double Cf = 0;         // buckling coefficient: lf = Cf x L0
    double L0 = 0;         // free length, m
    std::int64_t Form = 0; // 0 square, 1 circular, 2 rectangular
    double a = 0;          // side, diameter or smaller side, m; not read in the design mode
    double b = 0;          // the other side of a rectangle, m; not read in the design mode
    ModeBAEL mode = ModeBAEL::Aciers;
    AgeChargeBAEL age = AgeChargeBAEL::Apres90jours;
    double SaDonnee = 0; // the steel typed for the capacity mode, cm2
};

// One section under its loads: what Cal_SAcier computes.
struct SectionBAEL {
    double Lenda = 0;            // slenderness lf / i
    double Alpha = 0;            // reduction factor, load age included
    double S = 0;                // gross section B, m2
    double Br = 0;               // reduced section, m2
    double MiniPerimetre = 0;    // minimum steel by perimeter, cm2
    double MiniPourcentage = 0;  // minimum steel, 0.2 % of B, cm2
    double MaxiPourcentage = 0;  // maximum steel, 5 % of B, cm2
    double SaRequis = 0;         // steel the ultimate or service check requires, cm2; negative when the concrete suffices
};

// The steel rules applied to a required section: what Verif_Acier decides.
struct VerificationBAEL {
    double Sa = 0;           // raised to both minima, cm2
    std::int64_t erreur = 0; // 9 above 5 % of B, else 2 above a slenderness of 70, else 0
};

// The design loop's outcome.
struct DimensionnementBAEL {
    double a = 0;            // the side found (b equals it), m
    std::int64_t pas = 0;    // sides tried
    bool plafond = false;    // stopped at the largest side with more than the minimum steel
    SectionBAEL section;     // the section found
};

// The steel typed in the capacity mode, checked against the bounds.
struct AcierDonneBAEL {
    double SaDonnee = 0;   // as typed, a negative section taken as 0, cm2
    double Sa = 0;         // the steel counted: SaDonnee, brought back to 5 % of B, cm2
    bool negatif = false;  // error 8
    bool sousMini = false; // error 12: under a minimum, the typed section is kept
    bool surMaxi = false;  // error 11
    bool elance = false;   // error 2: the load found is only indicative
};

struct ResultatBAEL {
    double NuUltime = 0;  // 1.35 G + 1.5 Q, MN
    double Ne = 0;        // G + Q, MN
    bool calcule = false; // false for a design without load (error 10): nothing else is computed
    DimensionnementBAEL dimensionnement; // design mode
    SectionBAEL section;                 // the section calculated, the designed one in the design mode
    VerificationBAEL verification;       // design and steel modes
    AcierDonneBAEL acierDonne;           // capacity mode
    double Sa = 0;                       // the steel section kept, cm2
    bool chargeAdmissible = false;       // the capacity mode, or an ultimate load of exactly 0
    double NuAdmissible = 0;             // the load the section and Sa carry, MN
    std::vector<std::int64_t> erreurs;   // the coded errors met, in the order they are reported
};

class CalculBAEL {
public:
    // Fundamental combination of the ultimate limit state (BAEL 91, A.3.3.21).
    static constexpr double kCoefG = 1.35;
    static constexpr double kCoefQ = 1.5;
    // Concrete of a column at the ultimate state: 0.9 x gamma_b, gamma_b = 1.5
    // (BAEL 91, B.8.4.1 with A.4.3.41).
    static constexpr double kGammaBPoteau = 1.35;
    // Steel: gamma_s (BAEL 91, A.4.3.2).
    static constexpr double kGammaS = 1.15;
    // Service check: concrete stress at most 0.6 fc28 (BAEL 91, A.4.5.2), steel
    // counted with the equivalence coefficient n = 15 (BAEL 91, A.4.5.1).
    static constexpr double kSigmaBcService = 0.6;
    static constexpr double kEquivalence = 15;
    // Slenderness lf / i (BAEL 91, B.8.3.1): i = D / 4 for a circle, a / (2 sqrt 3)
    // for a rectangle's smaller side, 2 sqrt 3 written 3.4641.
    static constexpr double kGirationCercle = 4.0;
    static constexpr double kGirationRectangle = 3.4641;
    // Alpha (BAEL 91, B.8.4.1): 0.85 / (1 + 0.2 (lambda / 35)^2) up to a
    // slenderness of 50, 0.6 (50 / lambda)^2 above.
    static constexpr double kAlphaCourt = 0.85;
    static constexpr double kAlphaCoef = 0.2;
    static constexpr double kAlphaElancementRef = 35;
    static constexpr double kElancementAlpha = 50;
    static constexpr double kAlphaLong = 0.6;
    // Alpha divided by 1.10 when half the load comes before 90 days, by 1.20
    // when most of it comes before 28 days (BAEL 91, B.8.4.1).
    static constexpr double kDiviseurAvant90jours = 1.1;
    static constexpr double kDiviseurAvant28jours = 1.2;
    // The largest slenderness the simplified method covers (BAEL 91, B.8.4.1).
    static constexpr double kElancementMaxi = 70;
    // Reduced section Br: 1 cm taken off each face (BAEL 91, B.8.4.1), 2 cm across.
    static constexpr double kRetraitBr = 0.02;
    // Minimum steel: 4 cm2 per metre of perimeter and 0.2 % of B (BAEL 91,
    // A.8.1.21); maximum 5 % of B (BAEL 91, A.8.1.22). The percentages in cm2
    // of steel per m2 of concrete.
    static constexpr double kAcierParMetrePerimetre = 4;
    static constexpr double kMiniPourcentage = 20;
    static constexpr double kMaxiPourcentage = 500;
    static constexpr double kCm2ParM2 = 10000;
    static constexpr double kPi = std::numbers::pi;
    // The design tries sides from 0.20 m by 0.01 m, no further than 10 m:
    // columns are far smaller, only loads beyond any building (or an ultimate
    // load that overflows to infinity) reach it, and the loop must end.
    static constexpr double kCotePremier = 0.20;
    static constexpr double kPasCote = 0.01;
    static constexpr double kCoteMaxi = 10.0;
    // The strongest concrete the BAEL 91 rules cover, MPa; above it they no
    // longer apply (and give far too little steel).
    static constexpr double kFc28Maxi = 60;

    // Coded errors of the calculation (Module1::Erreur's codes).
    static constexpr std::int64_t kErreurElancement = 2;
    static constexpr std::int64_t kErreurAcierNegatif = 8;
    static constexpr std::int64_t kErreurTropPetit = 9;
    static constexpr std::int64_t kErreurSansCharge = 10;
    static constexpr std::int64_t kErreurAuDessusMaxi = 11;
    static constexpr std::int64_t kErreurSousMini = 12;

    // The whole calculation of the mode asked for.
    static ResultatBAEL Calcul(const DonneesBAEL& d);

    static double NuUltime(double g, double q);
    static double Ne(double g, double q);
    static double DiviseurAge(AgeChargeBAEL age);
    // 0.2 % and 5 % of a gross section s (m2), in cm2.
    static double MiniPourcentage(double s);
    static double MaxiPourcentage(double s);
    // The section of sides a and b of the shape d.Form under the ultimate load
    // nu and the service load ne; a must not be zero.
    static SectionBAEL Section(const DonneesBAEL& d, double a, double b, double nu, double ne);
    // The required steel of s raised to both minima, then checked against the
    // maximum and the slenderness limit; one error at most.
    static VerificationBAEL Verifie(const SectionBAEL& s);
    // Grows a square side until the steel required falls strictly under both
    // minima; a rectangle is designed as a square.
    static DimensionnementBAEL Dimensionne(const DonneesBAEL& d, double nu, double ne);
    static AcierDonneBAEL AcierDonne(double saDonnee, const SectionBAEL& s);
    // The ultimate load that the reduced section br and the steel sa carry.
    static double ChargeAdmissible(std::int64_t fc28, std::int64_t feE, double br, double sa, double alpha);
};
