#include "column/CalculBAEL.h"

// The steel in cm2: gamma_s times the cm2 in a m2 is 11500 exactly, as the
// admissible load has always divided by.
static_assert(CalculBAEL::kGammaS * CalculBAEL::kCm2ParM2 == 11500.0);
// The design's sides are sums of steps from 0.19 m: the first one is 0.20 m,
// the eleventh 0.3000000000000001 and not 0.3.
static_assert(CalculBAEL::kCotePremier - CalculBAEL::kPasCote == 0.19);

ResultatBAEL CalculBAEL::Calcul(const DonneesBAEL& d)
{
    ResultatBAEL r;
    r.NuUltime = NuUltime(d.G, d.Q);
    r.Ne = Ne(d.G, d.Q);

    switch (d.mode) {
    case ModeBAEL::Dimensionnement:
        if (r.Ne <= 0) {
            // Nothing to design: an admissible load would be that of no section.
            r.erreurs.push_back(kErreurSansCharge);
            return r;
        }
        r.dimensionnement = Dimensionne(d, r.NuUltime, r.Ne);
        r.section = r.dimensionnement.section;
        break;
    case ModeBAEL::Aciers:
    case ModeBAEL::Charge:
        r.section = Section(d, d.a, d.b, r.NuUltime, r.Ne);
        break;
    }
    r.calcule = true;

    if (d.mode == ModeBAEL::Charge) {
        r.acierDonne = AcierDonne(d.SaDonnee, r.section);
        r.Sa = r.acierDonne.Sa;
        if (r.acierDonne.negatif)
            r.erreurs.push_back(kErreurAcierNegatif);
        if (r.acierDonne.sousMini)
            r.erreurs.push_back(kErreurSousMini);
        if (r.acierDonne.surMaxi)
            r.erreurs.push_back(kErreurAuDessusMaxi);
    } else {
        r.verification = Verifie(r.section);
        r.Sa = r.verification.Sa;
        if (r.verification.erreur != 0)
            r.erreurs.push_back(r.verification.erreur);
    }

    // Without a load the steel mode gives what the section carries with its
    // minimum steel.
    r.chargeAdmissible = r.NuUltime == 0 || d.mode == ModeBAEL::Charge;
    if (r.chargeAdmissible)
        r.NuAdmissible = ChargeAdmissible(d.Fc28, d.FeE, r.section.Br, r.Sa, r.section.Alpha);
    if (d.mode == ModeBAEL::Charge && r.acierDonne.elance)
        r.erreurs.push_back(kErreurElancement);
    return r;
}

double CalculBAEL::NuUltime(double g, double q)
{
    return kCoefG * g + kCoefQ * q;
}

double CalculBAEL::Ne(double g, double q)
{
    return g + q;
}

double CalculBAEL::DiviseurAge(AgeChargeBAEL age)
{
    switch (age) {
    case AgeChargeBAEL::Avant90jours:
        return kDiviseurAvant90jours;
    case AgeChargeBAEL::Avant28jours:
        return kDiviseurAvant28jours;
    case AgeChargeBAEL::Apres90jours:
        break;
    }
    return 1.0;
}

double CalculBAEL::MiniPourcentage(double s)
{
    return kMiniPourcentage * s;
}

double CalculBAEL::MaxiPourcentage(double s)
{
    return kMaxiPourcentage * s;
}

SectionBAEL CalculBAEL::Section(const DonneesBAEL& d, double a, double b, double nu, double ne)
{
    SectionBAEL s;
    const bool cercle = d.Form == 1;
    const double k = cercle ? kGirationCercle : kGirationRectangle;
    s.Lenda = ((d.L0 * d.Cf) * k) / a;

    const double div = DiviseurAge(d.age);
    if (s.Lenda <= kElancementAlpha)
        s.Alpha = kAlphaCourt /
                  (1 + kAlphaCoef * (s.Lenda / kAlphaElancementRef) * (s.Lenda / kAlphaElancementRef)) / div;
    else
        s.Alpha = kAlphaLong * (kElancementAlpha / s.Lenda) * (kElancementAlpha / s.Lenda) / div;

    if (cercle) {
        s.S = kPi * a * a / 4;
        s.Br = kPi * (a - kRetraitBr) * (a - kRetraitBr) / 4;
        s.MiniPerimetre = kAcierParMetrePerimetre * kPi * a;
    } else {
        s.S = a * b;
        s.Br = (a - kRetraitBr) * (b - kRetraitBr);
        s.MiniPerimetre = kAcierParMetrePerimetre * (2 * (a + b));
    }
    s.MiniPourcentage = MiniPourcentage(s.S);
    s.MaxiPourcentage = MaxiPourcentage(s.S);

    const double fc28 = static_cast<double>(d.Fc28);
    const double fe = static_cast<double>(d.FeE);
    // Ultimate: Nu <= alpha (Br fc28 / (0.9 gamma_b) + A fe / gamma_s).
    s.SaRequis = (kGammaS / fe) * (nu / s.Alpha - fc28 * s.Br / kGammaBPoteau) * kCm2ParM2;
    // Service: Ne <= 0.6 fc28 (B + 15 A).
    const double service = (ne / (kSigmaBcService * fc28) - s.S) / kEquivalence * kCm2ParM2;
    if (service > s.SaRequis)
        s.SaRequis = service;
    return s;
}

VerificationBAEL CalculBAEL::Verifie(const SectionBAEL& s)
{
    // Strict comparisons: a section equal to a bound is left as it is.
    VerificationBAEL v;
    v.Sa = s.SaRequis;
    if (s.MiniPerimetre > v.Sa)
        v.Sa = s.MiniPerimetre;
    if (s.MiniPourcentage > v.Sa)
        v.Sa = s.MiniPourcentage;
    if (v.Sa > s.MaxiPourcentage)
        v.erreur = kErreurTropPetit;
    else if (s.Lenda > kElancementMaxi)
        v.erreur = kErreurElancement;
    return v;
}

DimensionnementBAEL CalculBAEL::Dimensionne(const DonneesBAEL& d, double nu, double ne)
{
    // The side grows by repeated addition, as the results shown depend on it.
    DimensionnementBAEL r;
    r.a = kCotePremier - kPasCote;
    for (;;) {
        r.a = kPasCote + r.a;
        ++r.pas;
        r.section = Section(d, r.a, r.a, nu, ne);
        // Found when the steel needed is strictly under both minima.
        if (r.section.MiniPerimetre > r.section.SaRequis && r.section.MiniPourcentage > r.section.SaRequis)
            break;
        // Half a step under the largest side, for the rounding the sum carries.
        if (r.a >= kCoteMaxi - kPasCote / 2) {
            r.plafond = true;
            break;
        }
    }
    return r;
}

AcierDonneBAEL CalculBAEL::AcierDonne(double saDonnee, const SectionBAEL& s)
{
    AcierDonneBAEL r;
    r.negatif = saDonnee < 0;
    r.SaDonnee = r.negatif ? 0 : saDonnee;
    r.sousMini = r.SaDonnee < s.MiniPerimetre || r.SaDonnee < s.MiniPourcentage;
    r.surMaxi = r.SaDonnee > s.MaxiPourcentage;
    r.Sa = r.surMaxi ? s.MaxiPourcentage : r.SaDonnee;
    // Above 70 neither alpha formula holds.
    r.elance = s.Lenda > kElancementMaxi;
    return r;
}

double CalculBAEL::ChargeAdmissible(std::int64_t fc28, std::int64_t feE, double br, double sa, double alpha)
{
    return (static_cast<double>(fc28) * br / kGammaBPoteau + static_cast<double>(feE) * sa / (kGammaS * kCm2ParM2)) *
           alpha;
}
