// The drawing scales of the column's sheet and the orientation of its section.
#include "column/TPoteau.h"

#include "column/SubDessin.h"
#include "drawing/document/WDessin.h"
#include "drawing/settings/WDModule1.h"
#include "platform/RuntimeErrors.h"
#include "shared/Module1.h"

namespace {

// Scales in cm of paper per m go down by 1 above 1 and by tenths from 1 on.
double Pas(double e)
{
    return e > 1 ? e - 1 : e - 0.1;
}

// The search stops at a tenth: a scale of zero or less would draw nothing
// (or mirrored). The tenths come from repeated subtractions, hence the margin.
bool PeutDescendre(double e)
{
    return e > 0.1 + 1e-9;
}

} // namespace

void TPoteau::Calcul_Echelle()
{
    const WDessin& doc = platform::Deref(Module1::FDessin.get());
    const double rex = WDModule1::rex;
    const double Lp = static_cast<double>(doc.Largeur_Dessin);

    // Elevation: the whole bar height within the page under the schedule.
    ece = 5;
    const double h = static_cast<double>(doc.Hauteur_Dessin - 100) - SubDessin::yo;
    double hauteur;
    if (FL_Att_decal) {
        if (Fl_Arretsousdalle)
            hauteur = HAcier + Long_Att + 0.03;
        else
            hauteur = HAcier + Long_Att + Ht_Poutre + Ep_plancher + 0.03;
    } else {
        hauteur = HAcier;
    }
    while (hauteur * ece * rex > h && PeutDescendre(ece))
        ece = Pas(ece);

    // Elevation width within a quarter of the page, with either side across.
    Fl_sensdessin_a = false;
    const double W = Lp / 4 - 100;
    double eb = ece;
    while (eb * b * rex * 0.33 > W && PeutDescendre(eb))
        eb = Pas(eb);
    double ea = ece;
    while (ea * a * rex * 0.33 > W && PeutDescendre(ea))
        ea = Pas(ea);
    if (ea > eb) {
        Fl_sensdessin_a = true;
        ece = ea;
    } else {
        ece = eb;
    }

    ecc = (a < 0.29 && b < 0.29) ? 10 : 5;

    if (Module1::Fl_Dessin_Cond) {
        // The condensed row's section cell: 54 points across a, 75 across b.
        while (ecc * a * rex * 0.67 > 54 && PeutDescendre(ecc))
            ecc = ecc - 0.1;
        while (ecc * b * rex * 0.67 > 75 && PeutDescendre(ecc))
            ecc = ecc - 0.1;
        return;
    }

    const double W2 = Lp / 4 - 60;
    double cb = ecc;
    while (cb * b * rex * 0.67 > W2 && PeutDescendre(cb))
        cb = Pas(cb);
    double ca = ecc;
    while (ca * a * rex * 0.67 > W2 && PeutDescendre(ca))
        ca = Pas(ca);
    if (Fl_sensdessin_a) {
        ecc = ca;
    } else if (ca > cb) {
        Fl_sensdessin_a = true;
        ecc = ca;
        ece = ea;
    } else {
        ecc = cb;
    }
}
