// The choice of bars and ties, on a column with its supplementary data set
// by hand and the steel area and slenderness in the shared state.
#include "ColumnFixture.h"

namespace {

class BarChoice : public ColumnFixture {
protected:
    // First series, ties of at least 6 mm, the default detailing data after
    // "D'accord" (L0 2.7, slab 0.2, beam 0.3, pour level 2.2, 45 diameters,
    // one half spacing at the foot, 0.4 m, free ties, no staggered starters).
    TPoteau& Prepared(int form, double a, double b, double enro, double sa, double lenda)
    {
        Module1::Norme_Din = false;
        Module1::Fi_Trans_Util = 6;
        TPoteau& c = Column();
        c.Init_TPoteau();
        c.L0 = 2.7;
        c.Ht_Poutre = 0.3;
        c.Form = form;
        c.a = a;
        c.b = b;
        c.Enro = enro;
        Module1::Sa = sa;
        Module1::Lenda = lenda;
        return c;
    }
};

struct Bars {
    std::int64_t resist, supa, supb, fiResist, fiSupa, fiSupb, fiTrans, espa, ties;
    double hacier;
};

void ExpectBars(const TPoteau& c, const Bars& e, const std::string& what)
{
    EXPECT_EQ(c.Nbbar_resist, e.resist) << what;
    EXPECT_EQ(c.Nbbar_Supa, e.supa) << what;
    EXPECT_EQ(c.Nbbar_Supb, e.supb) << what;
    EXPECT_EQ(c.Fi_resist, e.fiResist) << what;
    EXPECT_EQ(c.Fi_Supa, e.fiSupa) << what;
    EXPECT_EQ(c.Fi_Supb, e.fiSupb) << what;
    EXPECT_EQ(c.Fi_Trans, e.fiTrans) << what;
    EXPECT_EQ(c.Espa_Trans, e.espa) << what;
    EXPECT_EQ(c.Nbbar_Trans, e.ties) << what;
    EXPECT_NEAR(c.HAcier, e.hacier, 1e-12) << what;
}

TEST_F(BarChoice, SquareColumnOfThirtyCentimetres)
{
    TPoteau& c = Prepared(0, 0.30, 0.30, 0.02, 4.8, 30);
    c.ChoixAciers();
    // Floor(20 sqrt(4.8 / 4 / pi)) = 12 is raised to 14.
    ExpectBars(c, {4, 0, 0, 14, 14, 14, 6, 21, 12, 3.33}, "free ties");
    EXPECT_EQ(c.Nbbar_mini, 4);
    EXPECT_NEAR(c.HPot, 2.2, 1e-15);
    EXPECT_NEAR(c.Long_Att, 0.63, 1e-15);

    const struct {
        const char* what;
        bool libre;
        std::int64_t fixed;
        bool decal, sousDalle;
        std::int64_t espa, ties;
        double hacier;
    } variants[] = {
        {"ties fixed at 15 cm", false, 15, false, true, 15, 17, 3.33},
        {"ties fixed at 30 cm: the rules' 21", false, 30, false, true, 21, 12, 3.33},
        {"staggered, under the beam", true, 15, true, false, 21, 10, 2.17},
        {"staggered, under the slab", true, 15, true, true, 21, 13, 2.67},
    };
    for (const auto& v : variants) {
        Prepared(0, 0.30, 0.30, 0.02, 4.8, 30);
        c.Cadre_libre = v.libre;
        c.Espact_utilisateur = v.fixed;
        c.FL_Att_decal = v.decal;
        c.Fl_Arretsousdalle = v.sousDalle;
        c.ChoixAciers();
        EXPECT_EQ(c.Espa_Trans, v.espa) << v.what;
        EXPECT_EQ(c.Nbbar_Trans, v.ties) << v.what;
        EXPECT_NEAR(c.HAcier, v.hacier, 1e-12) << v.what;
    }
}

TEST_F(BarChoice, RectangleCountsOnlyItsLongFacesAbove35)
{
    TPoteau& c = Prepared(2, 0.40, 0.60, 0.02, 12, 30);
    c.ChoixAciers();
    ExpectBars(c, {6, 0, 1, 16, 16, 16, 6, 24, 10, 2.7 + 0.72}, "slenderness 30");

    Prepared(2, 0.40, 0.60, 0.02, 12, 40);
    c.ChoixAciers();
    // b / a = 1.5: the corners and the long faces' bars bear; the spacing
    // takes 16 mm as there is no extra bar on the faces of width a.
    ExpectBars(c, {6, 0, 1, 16, 12, 16, 6, 24, 10, 2.7 + 0.72}, "slenderness 40");
}

TEST_F(BarChoice, SquareAbove35CountsItsCornersOnlyAndTiesFollowTheExtraBars)
{
    // 0.60 m: one extra bar per face; above 35 they are of the next smaller size.
    TPoteau& c = Prepared(0, 0.60, 0.60, 0.02, 20, 40);
    c.ChoixAciers();
    EXPECT_EQ(c.Nbbar_Supa, 1);
    EXPECT_EQ(c.Nbbar_Supb, 1);
    EXPECT_EQ(c.Nbbar_resist, 4);
    EXPECT_EQ(c.Fi_resist, 32);                     // Floor(20 sqrt(20 / 4 / pi)) = 25 raised to 32
    EXPECT_EQ(c.Fi_Supa, 32);                       // 27 raised
    EXPECT_EQ(c.Fi_Supb, 32);
    EXPECT_EQ(c.Fi_Trans, 10);                      // Floor(32 / 3) - 1 = 9, raised for a tie
    EXPECT_EQ(c.Espa_Trans, 40);                    // the extra bars' 48 cm is above 40
}

TEST_F(BarChoice, CircleAddsBarsUntilTheirSpacingOnTheCircleIsMet)
{
    TPoteau& c = Prepared(1, 1.00, 1.00, 0.03, 40, 30);
    c.ChoixAciers();
    // 6 bars 0.492 m apart, 7 bars 0.422 m, 8 bars 0.369 m.
    ExpectBars(c, {8, 0, 0, 32, 32, 32, 10, 40, 6, 2.7 + 1.44}, "diameter 1.00");
    EXPECT_EQ(c.Nbbar_mini, 6);
}

TEST_F(BarChoice, HugeCircleCountsItsBarsWithoutAStepPerBar)
{
    TPoteau& c = Prepared(1, 4e8, 4e8, 0.03, 40, 30);
    c.ChoixAciers(); // a bar at a time would be three thousand million steps
    const double circle = 3.141592653589793 * (4e8 - 0.06);
    EXPECT_LE(circle / static_cast<double>(c.Nbbar_resist), 0.4);
    EXPECT_GT(circle / static_cast<double>(c.Nbbar_resist - 1), 0.4);
    EXPECT_EQ(c.Fi_resist, 10);
}

TEST_F(BarChoice, CircleWithAVanishingMaximumSpacingStopsAtTheLargestExactCount)
{
    // 1e-300 m passes the dialog (it is above zero): the count the spacing
    // asks for is far beyond any whole number, and it used to be sought one
    // bar at a time without end.
    TPoteau& c = Prepared(1, 0.30, 0.30, 0.02, 4.8, 30);
    c.MaxBael = 1e-300;
    c.ChoixAciers();
    EXPECT_EQ(c.Nbbar_resist, 9007199254740992);
    EXPECT_EQ(c.Fi_resist, 10);
}

TEST_F(BarChoice, StarterLengthIsTheLongerOfTheTypedAndTheDiameters)
{
    TPoteau& c = Prepared(0, 0.30, 0.30, 0.02, 4.8, 30);
    c.L_Att = 0.8;
    c.ChoixAciers();
    EXPECT_EQ(c.Long_Att, 0.8);
    EXPECT_NEAR(c.HAcier, 3.5, 1e-12);
}

TEST_F(BarChoice, TieDiameterIsNeverUnderTheSharedSmallest)
{
    TPoteau& c = Prepared(0, 0.30, 0.30, 0.02, 4.8, 30);
    Module1::Fi_Trans_Util = 8;
    c.ChoixAciers();
    EXPECT_EQ(c.Fi_Trans, 8);
}

TEST_F(BarChoice, SectionTooSmallForItsCoverHasNoExtraBarsRatherThanANegativeCount)
{
    TPoteau& c = Prepared(2, 0.05, 0.06, 0.02, 1, 30);
    c.ChoixAciers();
    EXPECT_EQ(c.Nbbar_Supa, 0);
    EXPECT_EQ(c.Nbbar_Supb, 0);
    EXPECT_EQ(c.Nbbar_resist, 4);
}

TEST_F(BarChoice, DiameterOfAShareOfTheArea)
{
    TPoteau& c = Column();
    Module1::Norme_Din = false;
    const struct {
        double area;
        std::int64_t n, fi;
    } cases[] = {
        {0, 4, 10},  // no steel: the smallest longitudinal bar
        {-5, 4, 10}, // never the root of a negative
        {4.8, 4, 14},
        {12, 6, 16},
        {40, 8, 32},
        {12.6, 1, 41}, // 40 computed, beyond the series: one more
    };
    for (const auto& k : cases)
        EXPECT_EQ(c.Cal_Fi(k.area, k.n), k.fi) << k.area << " / " << k.n;
}

TEST_F(BarChoice, BarSeriesInBothStandards)
{
    TPoteau& c = Column();
    const struct {
        bool din;
        std::int64_t d, kind, r;
    } cases[] = {
        {false, 16, 1, 20}, {false, 20, 1, 25}, {false, 25, 1, 32}, {false, 40, 1, 41}, {false, 5, 0, 6},
        {false, 6, 0, 8},   {false, 0, 1, 10},  {false, 3, 0, 6},   {false, 9, 0, 10},  {false, 16, 0, 20},
        {false, 17, 1, 20}, {false, 31, 1, 32}, {false, 33, 1, 40}, {false, 39, 1, 40}, {false, 12, 1, 14},
        {true, 16, 1, 18},  {true, 20, 1, 21},  {true, 21, 1, 22},  {true, 22, 1, 25},  {true, 24, 1, 25},
        {true, 25, 1, 28},  {true, 27, 1, 28},  {true, 28, 1, 29},  {true, 5, 0, 6},    {true, 5, 1, 10},
        {true, -4, 0, 6},
    };
    for (const auto& k : cases) {
        Module1::Norme_Din = k.din;
        EXPECT_EQ(c.Test_Fi(k.d, k.kind), k.r) << (k.din ? "second" : "first") << " series, " << k.d;
    }
}

TEST_F(BarChoice, SecondSeriesKeepsThe18MillimetreBar)
{
    TPoteau& c = Prepared(0, 0.30, 0.30, 0.02, 9.5, 30);
    Module1::Norme_Din = true;
    c.ChoixAciers();
    // Floor(20 sqrt(9.5 / 4 / pi)) = 17: 18 in the second series, 20 in the first.
    EXPECT_EQ(c.Fi_resist, 18);
    EXPECT_EQ(c.Fi_Trans, 6);
    Module1::Norme_Din = false;
    c.ChoixAciers();
    EXPECT_EQ(c.Fi_resist, 20);
}

} // namespace
