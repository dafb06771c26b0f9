// The column record and its defaults.
#include "ColumnFixture.h"

namespace {

class ColumnRecord : public ColumnFixture {};

// Checks every field that initialisation sets. Slot 0 of Murs_Poteau must be null, and slots 1 to
// 16 are dereferenced, so each must already hold a wall object.
void ExpectDefaults(const TPoteau& c)
{
    EXPECT_EQ(c.Nom_Poteau, "Sans nom");
    EXPECT_EQ(c.Niv_Bas, 0);
    EXPECT_EQ(c.Niv_Haut, 2.7);
    EXPECT_EQ(c.Arase, 2.2);
    EXPECT_EQ(c.L_Att, 0);
    EXPECT_EQ(c.a, 0);
    EXPECT_EQ(c.b, 0);
    EXPECT_EQ(c.Ht_Poutre, 0.5);
    EXPECT_EQ(c.L0, 0);
    EXPECT_EQ(c.Ep_plancher, 0.2);
    EXPECT_EQ(c.Nombre, 1);
    EXPECT_EQ(c.Nbdia, 45);
    EXPECT_EQ(c.NbFrette_b, 1);
    EXPECT_EQ(c.NbFrette_h, 0);
    EXPECT_EQ(c.Form, 0);
    EXPECT_EQ(c.Nota_Coupe1, "");
    EXPECT_EQ(c.Nota_Coupe2, "");
    // The nine integer spacing, diameter and bar-count fields must all start at zero.
    for (std::int64_t v : {c.Espa_Trans, c.Fi_Trans, c.Fi_Supb, c.Fi_Supa, c.Fi_resist, c.Nbbar_Supb, c.Nbbar_mini,
                           c.Nbbar_Supa, c.Nbbar_resist})
        EXPECT_EQ(v, 0);
    EXPECT_TRUE(c.Fl_cros);
    EXPECT_EQ(c.Enro, 0.02);
    EXPECT_EQ(c.MaxBael, 0.4);
    EXPECT_EQ(c.Espact_utilisateur, 15);
    EXPECT_TRUE(c.Cadre_libre);
    EXPECT_FALSE(c.FL_Att_decal);
    EXPECT_EQ(c.Chanfrein, 0);
    EXPECT_TRUE(c.Fl_Arretsousdalle);
    EXPECT_EQ(c.Murs_Poteau[0], nullptr);
    for (size_t i = 1; i <= 16; ++i) {
        const TMur& w = *c.Murs_Poteau[i];
        EXPECT_FALSE(w.Fl_existe) << i;
        EXPECT_EQ(w.Nature_mur, 1) << i;
        EXPECT_EQ(w.Epaisseur, 18) << i;
        EXPECT_EQ(w.Decalage, 0) << i;
    }
}

// Columns 0, 1 and 2 must show the defaults straight after the fixture starts up.
TEST_F(ColumnRecord, ThreeColumnsHaveTheirDefaultsAfterStartUp)
{
    for (std::int64_t i = 0; i < 3; ++i)
        ExpectDefaults(Column(i));
}

TEST_F(ColumnRecord, InitialisingAUsedColumnResetsItsDataAndWallsButNotItsSheetValues)
{
    TPoteau& c = Column();
    Type(Inputs{.shape = 2, .a = "0.4", .b = "0.6"}, "P5");
    // The answer is queued before the press that opens the dialog. It puts 0.05 in EditField7 and
    // confirms with Return.
    platform::TestHooks::AnswerNextModal([](platform::Window& w) {
        w.ControlNamed<platform::TextField>("EditField7").SetText("0.05");
        w.PressReturn();
    });
    W().PushButton2().Press();
    // Makes sure the press left bars on the column, so the reset below has something to clear.
    ASSERT_GT(c.Nbbar_resist, 0);
    c.Nota_Coupe1 = "Nota";
    c.ece = 2;
    c.ecc = 5;
    c.Pda = 31.5;
    c.ecx = 7;
    c.ecy = 8;
    c.VBeton = 0.4;
    c.Fl_sensdessin_a = true;
    TMur* wall = c.Murs_Poteau[5].get();
    wall->Fl_existe = true;
    wall->Nature_mur = 2;
    wall->Epaisseur = 20;
    wall->Decalage = 3;
    // Keeps the values the press produced so the test can show that Init_TPoteau does not touch
    // them.
    const double hacier = c.HAcier, longAtt = c.Long_Att, hpot = c.HPot;
    const std::int64_t ties = c.Nbbar_Trans;

    c.Init_TPoteau();

    ExpectDefaults(c);
    // The wall is reset in place. The pointer stays the same rather than being replaced.
    EXPECT_EQ(c.Murs_Poteau[5].get(), wall) << "the same wall object";
    EXPECT_EQ(c.HAcier, hacier);
    EXPECT_EQ(c.Long_Att, longAtt);
    EXPECT_EQ(c.HPot, hpot);
    EXPECT_EQ(c.Nbbar_Trans, ties);
    // The sheet values set above must survive the reset.
    EXPECT_EQ(c.ece, 2);
    EXPECT_EQ(c.ecc, 5);
    EXPECT_EQ(c.Pda, 31.5);
    EXPECT_EQ(c.ecx, 7);
    EXPECT_EQ(c.ecy, 8);
    EXPECT_EQ(c.VBeton, 0.4);
    EXPECT_TRUE(c.Fl_sensdessin_a);
}

} // namespace
