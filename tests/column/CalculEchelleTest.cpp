// The sheet's scales: the elevation fits the page under the schedule and a
// quarter of its width, the section its own quarter, the section turns when
// that gives a larger scale, and no scale falls under a tenth.
#include "column/SheetFixture.h"

#include "column/TPoteau.h"
#include "drawing/settings/WDModule1.h"

namespace {

class CalculEchelleTest : public SheetFixture {};

TEST_F(CalculEchelleTest, ScalesFitThePage)
{
    struct Case {
        const char* name;
        std::int64_t Lp, Hp;
        double a, b, hAcier;
        bool cond;
        double ece, ecc;
        bool turned;
    };
    const Case cases[] = {
        {"square on a portrait page", 595, 842, 0.30, 0.30, 3.24, false, 5, 5, false},
        {"square on a landscape page", 842, 595, 0.30, 0.30, 3.24, false, 4, 5, false},
        {"wide wall turned for its elevation", 595, 842, 0.25, 1.20, 3.24, false, 5, 5, true},
        // Upright, the elevation fits at 5 either way but the section would
        // fall to 4: turned for the section's sake.
        {"long section turned for its own scale", 595, 842, 0.25, 1.00, 3.24, false, 5, 5, true},
        {"long section upright", 595, 842, 0.25, 0.90, 3.24, false, 5, 5, false},
        {"small section starts at 10", 595, 842, 0.25, 0.25, 3.24, false, 5, 10, false},
        {"under 1 by tenths", 595, 842, 0.30, 0.30, 80, false, 0.2, 5, false},
        {"never under a tenth", 595, 842, 0.30, 0.30, 1000, false, 0.1, 5, false},
        {"condensed row by tenths", 595, 842, 0.40, 0.80, 3.24, true, 0, 4.9, false},
        {"condensed never under a tenth", 595, 842, 40, 80, 3.24, true, 0, 0.1, false},
    };
    for (const auto& c : cases) {
        Module1::Fl_Dessin_Cond = c.cond;
        WDModule1::rex = c.cond ? 28.46 : 72 / 2.54;
        Module1::FDessin->Largeur_Dessin = c.Lp;
        Module1::FDessin->Hauteur_Dessin = c.Hp;
        SubDessin::yo = 110;
        TPoteau p;
        p.a = c.a;
        p.b = c.b;
        p.HAcier = c.hAcier;
        p.Calcul_Echelle();
        if (!c.cond) {
            EXPECT_NEAR(p.ece, c.ece, 1e-9) << c.name;
        }
        EXPECT_NEAR(p.ecc, c.ecc, 1e-9) << c.name;
        EXPECT_GT(p.ece, 0.05) << c.name;
        EXPECT_GT(p.ecc, 0.05) << c.name;
        EXPECT_EQ(p.Fl_sensdessin_a, c.turned) << c.name;
    }
}

// Staggered starters add their length above the bars (and the beam and slab
// unless the bars stop under the slab).
TEST_F(CalculEchelleTest, StaggeredStartersCountInTheHeight)
{
    WDModule1::rex = 72 / 2.54;
    Module1::FDessin->Largeur_Dessin = 595;
    Module1::FDessin->Hauteur_Dessin = 842;
    SubDessin::yo = 110;
    // 632 points of height: 4.40 m fits 5 cm/m only without the beam and slab.
    struct Case {
        bool sousDalle;
        double ece;
    };
    for (const Case c : {Case{true, 5}, Case{false, 4}}) {
        TPoteau p;
        p.a = 0.30;
        p.b = 0.30;
        p.HAcier = 3.80;
        p.Long_Att = 0.60;
        p.Ht_Poutre = 0.30;
        p.Ep_plancher = 0.20;
        p.FL_Att_decal = true;
        p.Fl_Arretsousdalle = c.sousDalle;
        p.Calcul_Echelle();
        EXPECT_EQ(p.ece, c.ece) << c.sousDalle;
    }
}

} // namespace
