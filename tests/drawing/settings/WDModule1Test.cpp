// The drawing settings at program start and after the start-up defaults.
#include "drawing/settings/WDModule1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

class WDModule1Test : public ::testing::Test {
protected:
    // Reset runs before every test because WDModule1 keeps its settings in shared globals, so the
    // tables that one test's Init_Defauts fills would otherwise carry over into the next test.
    void SetUp() override { WDModule1::Reset(); }
};

// At start the four style tables already hold ten slots each, but every slot is empty and mColors
// has a single entry. Only Init_Defauts fills them.
TEST_F(WDModule1Test, ProgramStartHasEmptySlotsAndOneColour)
{
    using namespace WDModule1;
    EXPECT_EQ(mColors.size(), 1u);
    EXPECT_EQ(Tab_Pointille.size(), 10u);
    EXPECT_EQ(Tab_Fleche.size(), 10u);
    EXPECT_EQ(Tab_Hachure.size(), 10u);
    EXPECT_EQ(Tab_Textures.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(Tab_Pointille[i]);
        EXPECT_FALSE(Tab_Fleche[i]);
        EXPECT_FALSE(Tab_Hachure[i]);
        EXPECT_FALSE(Tab_Textures[i]);
    }
    EXPECT_TRUE(Tab_ConstrainAngle.empty());
    EXPECT_FALSE(DFleche);
    EXPECT_FALSE(Cote_Fleche);
    EXPECT_FALSE(PTTA_Fleche);
    // G_Echelle is 0 here and becomes 50 after Init_Defauts, so it shows whether the defaults have
    // run.
    EXPECT_EQ(G_Echelle, 0);
    EXPECT_EQ(Cote_TextFont, "");
}

TEST_F(WDModule1Test, DefaultsGiveEverySettingItsStartUpValue)
{
    using namespace WDModule1;
    Init_Defauts();

    EXPECT_EQ(Cote_L1, 5);
    EXPECT_EQ(Cote_L2, 15);
    EXPECT_EQ(Cote_L3, 0);
    EXPECT_TRUE(Cote_L2Fixed);
    EXPECT_FALSE(Cote_AfficheU);
    EXPECT_EQ(Cote_Unite, 1.0);
    EXPECT_EQ(Cote_Nb_virgule, 4);
    EXPECT_EQ(Cote_Frac_Denominator, 64);
    EXPECT_EQ(Cote_TextFont, "Helvetica");
    EXPECT_EQ(Cote_TextSize, 10);
    EXPECT_EQ(Cote_LineSize, 0.25);
    EXPECT_EQ(Cote_Tolerance, 0);
    EXPECT_EQ(Cote_Tolerance_String1, "");
    EXPECT_EQ(Cote_Tolerance_String2, "");
    EXPECT_FALSE(Cote_Flag_nozero);
    EXPECT_TRUE(Cote_Flag_Tournetexte);

    // Both an exact match and a tolerance are checked: 72 / 25.4 = 2.83464566…, which differs from
    // 2.8346457 by about 3e-8, inside 1e-7.
    EXPECT_EQ(G_Pas_Grille, 2.8346457);
    EXPECT_NEAR(G_Pas_Grille, 72 / 25.4, 1e-7); // one millimetre
    EXPECT_EQ(G_Unite, 1.0);
    EXPECT_EQ(G_Unite_Angle, 2.0);
    EXPECT_EQ(G_Nb_virgule, 4);
    EXPECT_EQ(G_Frac_Denominator, 64);
    EXPECT_FALSE(G_Fl_Affiche_Unite);
    EXPECT_TRUE(G_Fl_DessinePage);
    EXPECT_EQ(G_Echelle, 50.0);
    EXPECT_FALSE(G_RoundPen);

    EXPECT_EQ(PTTA_Type, 1);
    EXPECT_EQ(PTTA_TextFont, "Helvetica");
    EXPECT_EQ(PTTA_TextSize, 12);
    EXPECT_EQ(PTTA_LineSize, 0.25);
    EXPECT_EQ(Epaisseur_Hachure, 0.25);
    // The defaults grow mColors from its single start-up entry to 256 entries.
    EXPECT_EQ(mColors.size(), 256u);
}

TEST_F(WDModule1Test, TheThreeArrowsAreDistinctWithTheirOwnFlags)
{
    using namespace WDModule1;
    Init_Defauts();
    // Each row names the arrow for the failure message. The heads flag is expected true only for
    // Cote_Fleche, on both its left and right ends.
    const struct {
        const char* name;
        const TFleche* arrow;
        std::int64_t type;
        bool heads;
    } cases[] = {
        {"DFleche", DFleche.get(), 11, false},
        {"Cote_Fleche", Cote_Fleche.get(), 11, true},
        {"PTTA_Fleche", PTTA_Fleche.get(), 2, false},
    };
    // Collecting the pointers proves the three settings are separate objects: if two shared one
    // arrow, the set would hold fewer than three.
    std::set<const TFleche*> objects;
    for (const auto& c : cases) {
        // ASSERT ends the test on a null arrow, so the dereferences below never run on it.
        ASSERT_TRUE(c.arrow) << c.name;
        objects.insert(c.arrow);
        EXPECT_EQ(c.arrow->Type, c.type) << c.name;
        EXPECT_EQ(c.arrow->Angle, 45) << c.name;
        EXPECT_EQ(c.arrow->Longueur, 3) << c.name;
        EXPECT_EQ(c.arrow->A_gauche, c.heads) << c.name;
        EXPECT_EQ(c.arrow->A_droite, c.heads) << c.name;
    }
    EXPECT_EQ(objects.size(), 3u);
}

TEST_F(WDModule1Test, DefaultsLeaveRunTimeStateAlone)
{
    using namespace WDModule1;
    // Cote_Flag_nozero defaults to false, so seeing it still true after Init_Defauts shows the
    // defaults skip it, as they skip rex, GTabx and GTaby.
    Cote_Flag_nozero = true;
    rex = 28.46;
    GTabx = {1, 2};
    GTaby = {3, 4};
    Init_Defauts();
    EXPECT_TRUE(Cote_Flag_nozero);
    EXPECT_EQ(rex, 28.46);
    EXPECT_EQ(GTabx, (std::vector<double>{1, 2}));
    EXPECT_EQ(GTaby, (std::vector<double>{3, 4}));
    // No drawing is active after Reset, and Init_Defauts does not create one.
    EXPECT_TRUE(Activ_FDessin.expired());
}

TEST_F(WDModule1Test, StyleTablesHoldTheirBuiltInRows)
{
    using namespace WDModule1;
    Init_Defauts();
    EXPECT_EQ(Tab_ConstrainAngle, (std::vector<double>{0, 45, 90, 135}));

    // Each row is compared as the tab-joined text that Fichier_Texte produces, so a change of
    // field order or count fails here.
    const char* const pointilles[10] = {"30\t15\t5\t15", "40\t5\t5\t5", "40\t10\t1\t10", "40\t40\t0\t0",
                                        "40\t20\t0\t0",  "20\t20\t0\t0", "10\t10\t0\t0",  "5\t5\t0\t0",
                                        "2\t3\t0\t0",    "1\t20\t0\t0"};
    const char* const fleches[10] = {"1\t2\t0", "1\t3\t3",   "11\t2\t0",  "11\t3\t0",  "2\t8\t25",
                                     "2\t8\t45", "2\t6\t15", "12\t8\t25", "12\t8\t45", "3\t6\t-45"};
    const char* const hachures[10] = {"45\t10\t0\t0",   "45\t10\t0\t1",   "45\t15\t5\t0",  "45\t15\t0\t1",
                                      "0\t10\t0\t0",    "0\t10\t4\t1",    "90\t10\t0\t0",  "22.5\t10\t0\t0",
                                      "22.5\t10\t0\t1", "22.5\t15\t0\t1"};
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(Tab_Pointille[i] && Tab_Fleche[i] && Tab_Hachure[i] && Tab_Textures[i]) << i;
        EXPECT_EQ(Tab_Pointille[i]->Fichier_Texte(), pointilles[i]) << i;
        EXPECT_EQ(Tab_Fleche[i]->Fichier_Texte(), fleches[i]) << i;
        // Arrows in the table carry no heads whatever their row, unlike Cote_Fleche.
        EXPECT_FALSE(Tab_Fleche[i]->A_gauche) << i;
        EXPECT_FALSE(Tab_Fleche[i]->A_droite) << i;
        EXPECT_EQ(Tab_Hachure[i]->Fichier_Texte(), hachures[i]) << i;
    }
}

TEST_F(WDModule1Test, TextureMotifsHaveTheirStepsAndSegments)
{
    using namespace WDModule1;
    Init_Defauts();
    struct Segment {
        Point p1, p2;
    };
    // For each motif the test expects the tile size given as Pasdeduplication, the number of
    // segments, and the first and last segment in stored order.
    const struct {
        double pasX, pasY;
        size_t segments;
        Segment first, last;
    } motifs[10] = {
        {4, 4, 1, {{2, 2}, {2.5, 2.5}}, {{2, 2}, {2.5, 2.5}}},
        {8, 8, 2, {{0, 2.5}, {2.5, 0}}, {{4, 4}, {6.5, 6.5}}},
        {8, 8, 4, {{0, 2.5}, {2.5, 0}}, {{4, 6.5}, {6.5, 4}}},
        {8, 8, 9, {{4, 4}, {4, 6}}, {{6, 4}, {8, 2}}},
        {12, 8, 4, {{0, 0}, {12, 0}}, {{6, 4}, {6, 8}}},
        {8, 8, 4, {{0, 0}, {2, 2}}, {{4, 4}, {6, 6}}},
        {16, 12, 8, {{0, 6}, {2, 6}}, {{10, 6}, {16, 12}}},
        {8, 8, 8, {{0, 0}, {2, 2}}, {{5, 7}, {7, 5}}},
        {16, 16, 10, {{2, 3}, {6, 1}}, {{2, 16}, {8, 14}}},
        {30, 30, 95, {{2, 1}, {2, 2}}, {{24, 29}, {24.3, 30}}},
    };
    size_t total = 0;
    for (int i = 0; i < 10; ++i) {
        const TTexture& t = *Tab_Textures[i];
        const auto& m = motifs[i];
        EXPECT_EQ(t.Pasdeduplication, (Point{m.pasX, m.pasY})) << i;
        // ASSERT stops this case before front() and back() are called on an empty or short segment
        // list.
        ASSERT_EQ(t.TabLines.size(), m.segments) << i;
        EXPECT_EQ(t.TabLines.front().Pt1, m.first.p1) << i;
        EXPECT_EQ(t.TabLines.front().Pt2, m.first.p2) << i;
        EXPECT_EQ(t.TabLines.back().Pt1, m.last.p1) << i;
        EXPECT_EQ(t.TabLines.back().Pt2, m.last.p2) << i;
        // Every motif lies within its tile.
        for (const TLine& l : t.TabLines) {
            for (const Point& p : {l.Pt1, l.Pt2}) {
                // The bounds are inclusive, so endpoints lying on the tile edge pass, which motif
                // 9 needs.
                EXPECT_TRUE(p.x >= 0 && p.x <= m.pasX && p.y >= 0 && p.y <= m.pasY) << i << ": " << p.x << "," << p.y;
            }
        }
        total += t.TabLines.size();
    }
    // 1+2+4+9+4+4+8+8+10+95 = 145, so a segment added to or dropped from any motif changes the
    // total.
    EXPECT_EQ(total, 145u);
}

TEST_F(WDModule1Test, TheLargeMotifJoinsItsNeighbouringTiles)
{
    // An outline of motif 9 that leaves the tile on one edge comes back on
    // the opposite edge at the same place, so tiled motifs show no break.
    WDModule1::Init_Defauts();
    const TTexture& t = *WDModule1::Tab_Textures[9];
    // Multisets keep duplicates, so an edge point shared by two segments counts twice and must be
    // matched twice.
    std::multiset<double> left, right, top, bottom;
    for (const TLine& l : t.TabLines) {
        for (const Point& p : {l.Pt1, l.Pt2}) {
            // Exact comparisons work because the coordinates are stored as the literals written,
            // not computed.
            if (p.x == 0)
                left.insert(p.y);
            if (p.x == 30)
                right.insert(p.y);
            if (p.y == 0)
                top.insert(p.x);
            if (p.y == 30)
                bottom.insert(p.x);
        }
    }
    EXPECT_EQ(left, (std::multiset<double>{4.6, 8.3, 22.3, 27.6}));
    for (double y : left)
        EXPECT_EQ(right.count(y), 1u) << y;
    EXPECT_EQ(top, (std::multiset<double>{6.3, 11.8, 17.8, 24.3}));
    EXPECT_EQ(bottom, top);
}

TEST_F(WDModule1Test, DefaultsSetTwiceGiveTheSameTables)
{
    using namespace WDModule1;
    Init_Defauts();
    Init_Defauts();
    // Four angles rather than eight, and 95 lines rather than 190, show that a second Init_Defauts
    // replaces the tables instead of appending to them.
    EXPECT_EQ(Tab_ConstrainAngle.size(), 4u);
    EXPECT_EQ(Tab_Textures[9]->TabLines.size(), 95u);
}

} // namespace
