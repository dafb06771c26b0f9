// The formwork elevation: outline, slab faces, dimension chain with its
// height texts, and the level marks; decimals chosen on the nearest
// millimetre.
#include "column/SheetFixture.h"

#include "column/TPoteau.h"

namespace {

class ElevationCoffrageTest : public SheetFixture {
protected:
    // 0.30 x 0.40, levels 0.00 to 3.00, slab 0.20, poured to 2.55, bars
    // 3.24, starters 0.60; 100 points per m, origin (200, 700).
    static TPoteau Poteau()
    {
        TPoteau p;
        p.a = 0.30;
        p.b = 0.40;
        p.Niv_Bas = 0;
        p.L0 = 3.00;
        p.HPot = 2.55;
        p.Arase = 2.55;
        p.Ep_plancher = 0.20;
        p.HAcier = 3.24;
        p.Long_Att = 0.60;
        p.ecx = 100;
        p.ecy = 100;
        return p;
    }

    void SetUp() override
    {
        SheetFixture::SetUp();
        SubDessin::xo = 200;
        SubDessin::yo = 700;
    }
};

TEST_F(ElevationCoffrageTest, ElementsInOrder)
{
    TPoteau p = Poteau();
    p.Elevation_Coffrage();
    const auto e = Entries();
    // 4 outline, 2 slab, dimension, 2 extensions, 2 texts, tick, starter
    // text, three level marks of 5.
    ASSERT_EQ(e.size(), 4u + 2 + 3 + 2 + 2 + 15);
    const auto line = [](const SheetEntry& x, double x1, double y1, double x2, double y2, double w) {
        return x.kind == "line" && std::abs(x.x1 - x1) < 1e-9 && std::abs(x.y1 - y1) < 1e-9 &&
               std::abs(x.x2 - x2) < 1e-9 && std::abs(x.y2 - y2) < 1e-9 && x.width == w;
    };
    EXPECT_TRUE(line(e[0], 200, 700, 200, 445, 0.75)) << e[0];
    EXPECT_TRUE(line(e[1], 200, 445, 240, 445, 0.75)) << e[1]; // b across
    EXPECT_TRUE(line(e[3], 200, 700, 240, 700, 0.75)) << e[3];
    EXPECT_TRUE(line(e[4], 135, 400, 305, 400, 0.75)) << e[4];
    EXPECT_TRUE(line(e[5], 135, 420, 305, 420, 0.75)) << e[5];
    EXPECT_TRUE(line(e[6], 170, 705, 170, 700 - 324 - 5, 0.25)) << e[6];
    EXPECT_EQ(e[9].text, "2.55");
    EXPECT_EQ(e[9].align, 2);
    EXPECT_NEAR(e[9].x, 165, 1e-9);
    EXPECT_NEAR(e[9].y, 700 - 127.5, 1e-9);
    EXPECT_EQ(e[10].text, "45"); // 3.00 - 2.55 in cm
    EXPECT_TRUE(line(e[11], 165, 376, 175, 376, 0.25)) << e[11];
    EXPECT_EQ(e[12].text, "60");
    // Level marks: bottom, pour, top.
    EXPECT_TRUE(line(e[13], 145, 699, 155, 694, 0.25)) << e[13];
    EXPECT_TRUE(line(e[16], 145, 684, 115, 684, 0.25)) << e[16];
    EXPECT_EQ(e[17].text, "0.00");
    EXPECT_EQ(e[17].x, 115);
    EXPECT_EQ(e[17].y, 680);
    EXPECT_EQ(e[22].text, "2.55");
    EXPECT_EQ(e[27].text, "3.00");

    // Turned section: the face shown is a wide.
    Module1::FDessin = NewDocument();
    p.Fl_sensdessin_a = true;
    p.Elevation_Coffrage();
    EXPECT_TRUE(line(Entries()[1], 200, 445, 230, 445, 0.75));
}

TEST_F(ElevationCoffrageTest, DecimalsFollowTheNearestMillimetre)
{
    struct Case {
        double niv_bas, L0, hpot, arase, longAtt;
        std::vector<std::string> texts; // heights, starter, then levels
    };
    const Case cases[] = {
        {0, 3.00, 2.55, 2.55, 0.6, {"2.55", "45", "60", "0.00", "2.55", "3.00"}},
        {0, 2.655, 2.20, 2.2049, 1.08, {"2.20", "45.5", "1.08", "0.00", "2.205", "2.655"}},
        {0, 3.40, 2.205, 2.205, 0, {"2.205", "1.195", "0.00", "2.205", "3.40"}},
        {0, 3.40, 2.20, 2.20, 0, {"2.20", "1.20", "0.00", "2.20", "3.40"}},
        // A difference that falls a hair under a whole centimetre still
        // prints as that centimetre.
        {2.45, 3.00 - 2.45, 3.00 - 2.45 - 0.55, 2.45, 0, {"0.00", "55", "2.45", "2.45", "3.00"}},
        // Poured to the top: no height above the pour, no third mark.
        {0, 2.70, 2.70, 2.70, 0, {"2.70", "0.00", "2.70"}},
        // Within a centimetre of the top: the third mark only.
        {0, 2.705, 2.70, 2.70, 0, {"2.70", "0.00", "2.70", "2.705"}},
    };
    for (const auto& c : cases) {
        Module1::FDessin = NewDocument();
        TPoteau p = Poteau();
        p.Niv_Bas = c.niv_bas;
        p.L0 = c.L0;
        p.HPot = c.hpot;
        p.Arase = c.arase;
        p.Long_Att = c.longAtt;
        p.Elevation_Coffrage();
        EXPECT_EQ(Texts(Entries()), c.texts) << c.L0 << " " << c.hpot;
    }
}

TEST_F(ElevationCoffrageTest, NoSlabFacesForAThinSlabAndStaggeredStartersRaiseTheChain)
{
    TPoteau p = Poteau();
    p.Ep_plancher = 0.01;
    p.FL_Att_decal = true;
    p.Elevation_Coffrage();
    const auto e = Entries();
    EXPECT_EQ(e.size(), 4u + 3 + 2 + 2 + 15);
    // Top of the chain at L0 + Long_Att, the tick there too.
    EXPECT_NEAR(e[4].y2, 700 - 360 - 5, 1e-9) << e[4];
    EXPECT_NEAR(e[9].y1, 700 - 360, 1e-9) << e[9];
}

} // namespace
