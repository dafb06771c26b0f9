// The whole full sheet of one known column, title block included, object by
// object: kind, ends or corners, width, text, size, alignment and boldness,
// in the order the objects are added, against the listing kept in
// data/feuille_entiere.txt. The sheet is composed on a 595 x 842 page with
// pinned text metrics, so it depends neither on the machine's paper nor on
// its fonts.
#include "ColumnFixture.h"

#include "column/SheetFixture.h"
#include "column/SheetListing.h"
#include "drawing/PinnedTextMetrics.h"
#include "platform/PageSetup.h"

#include <array>
#include <string>
#include <vector>

namespace {

class FeuilleEntiere : public ColumnFixture {
protected:
    void SetUp() override
    {
        ColumnFixture::SetUp();
        saved_ = {Module1::Nom_chantier, Module1::Num_chantier, Module1::Int_chantier, Module1::Client};
        saved_fc28_ = Module1::Fc28;
        Module1::Nom_chantier = "Les Tilleuls";
        Module1::Num_chantier = "2026-114";
        Module1::Int_chantier = "Bâtiment B";
        Module1::Client = "SCI Les Tilleuls";
        Module1::Fc28 = 30;
        Module1::Fl_Dessin_Cond = false;
        Module1::Num_Poteau = 0;
        // A4 in whole points without margins: the page is the paper.
        ASSERT_TRUE(Module1::MyPSetup->SetSettingsString("paper=595x842;orientation=P;margins=0,0,0,0"));
    }

    void TearDown() override
    {
        Module1::Nom_chantier = saved_[0];
        Module1::Num_chantier = saved_[1];
        Module1::Int_chantier = saved_[2];
        Module1::Client = saved_[3];
        Module1::Fc28 = saved_fc28_;
        ColumnFixture::TearDown();
    }

    // A rectangular column 0.30 x 0.40 m between levels 2.50 and 5.35,
    // poured to 4.80 under a 0.20 m slab, as the bar choice leaves it with
    // bars spaced at most 0.20 m and a slenderness above 35: one extra bar
    // per face along each side, those along b (the long faces) load-bearing
    // with the corners (6 HA14) and held by pins, those along a (HA10) with
    // a row of their own; cranked starters of 40 diameters; 19 ties HA6 at
    // 15 cm with two half spacings at each end. A concrete wall along the
    // left face, a block wall rising from the top face 10 cm from its left
    // corner, 2 cm chamfers and a note. The poured height 2.30 m and the
    // beam-and-slab height 0.55 m come out of the level differences a hair
    // under their centimetre (1000 x 2.30 is 2299.99...) and must still
    // print 2.30 and 55, their nearest millimetre.
    static void ColonneConnue(TPoteau& p)
    {
        p.Nom_Poteau = "P12";
        p.Nombre = 2;
        p.Form = 2;
        p.a = 0.30;
        p.b = 0.40;
        p.Enro = 0.03;
        p.Chanfrein = 0.02;
        // Levels, as the supplementary data derive the lengths from them.
        p.Niv_Bas = 2.50;
        p.Niv_Haut = 5.35;
        p.Arase = 4.80;
        p.Ep_plancher = 0.20;
        p.L0 = p.Niv_Haut - p.Niv_Bas;                     // 2.85
        p.Ht_Poutre = p.Niv_Haut - p.Arase - p.Ep_plancher; // 0.35
        p.HPot = p.Arase - p.Niv_Bas;                      // 2.30
        // Bars.
        p.Nbbar_mini = 4;
        p.Nbbar_Supa = 1;
        p.Nbbar_Supb = 1;
        p.Nbbar_resist = 6;
        p.Fi_resist = 14;
        p.Fi_Supa = 10;
        p.Fi_Supb = 14;
        p.Fl_cros = true;
        p.FL_Att_decal = false;
        p.Fl_Arretsousdalle = true;
        p.Nbdia = 40;
        p.L_Att = 0.50;
        p.Long_Att = static_cast<double>(p.Fi_resist) * static_cast<double>(p.Nbdia) / 1000; // 0.56
        p.HAcier = p.L0 + p.Long_Att;                                                      // 3.41
        // Ties: (2.85 - 0.20 - 4 x 0.075) / 0.15 = 15.7 spacings, 15 of them
        // plus the 4 ties of the half-spaced zones.
        p.Fi_Trans = 6;
        p.Espa_Trans = 15;
        p.NbFrette_b = 2;
        p.NbFrette_h = 2;
        p.Nbbar_Trans = 19;
        // Walls and notes.
        for (std::size_t k = 1; k <= 16; ++k)
            p.Murs_Poteau[k]->Fl_existe = false;
        TMur& gauche = *p.Murs_Poteau[1];
        gauche.Fl_existe = true;
        gauche.Nature_mur = 1;
        gauche.Epaisseur = 20;
        gauche.Decalage = 0;
        TMur& dessus = *p.Murs_Poteau[3];
        dessus.Fl_existe = true;
        dessus.Nature_mur = 2;
        dessus.Epaisseur = 15;
        dessus.Decalage = 10;
        p.Nota_Coupe1 = "Reprise sous poutre à 4.80";
        p.Nota_Coupe2.clear();
    }

    static std::vector<SheetEntry> Feuille()
    {
        return SheetFixture::Entries();
    }

    PinnedTextMetrics metrics;

private:
    std::array<std::string, 4> saved_;
    std::int64_t saved_fc28_ = 0;
};

TEST_F(FeuilleEntiere, KnownColumnDrawsTheKeptListing)
{
    ColonneConnue(Column(0));
    W().Dessine_Poteaux(false, false); // neither printed nor written: the document stays
    ASSERT_TRUE(Module1::FDessin);
    ASSERT_EQ(Module1::FDessin->Largeur_Dessin, 595);
    ASSERT_EQ(Module1::FDessin->Hauteur_Dessin, 842);
    EXPECT_TRUE(SheetListing::Matches(Feuille(), "feuille_entiere.txt",
                                      {"Full sheet and title block of column P12 (FeuilleEntiereTest.cpp),",
                                       "page 595 x 842, text widths 0.6 of the size per character.",
                                       "One object per line in the order added, object 1 first."}));
}

// The comparison names the first object that differs, with both lines, and
// a listing that is longer or shorter than the sheet.
TEST(SheetListing, ReportsTheFirstDifferingObject)
{
    SheetEntry trait;
    trait.kind = "line";
    trait.x1 = 140;
    trait.y1 = 792;
    trait.x2 = 140;
    trait.y2 = -0.001;
    trait.width = 0.75;
    SheetEntry texte;
    texte.kind = "text";
    texte.text = "Masse aciers 14.94 kg";
    texte.x = 64;
    texte.y = 165.004;
    texte.width = 12;
    texte.align = 2;
    texte.bold = true;
    EXPECT_EQ(SheetListing::Line(trait), "line 140.00,792.00 -> 140.00,0.00 w 0.75");
    EXPECT_EQ(SheetListing::Line(texte), "text 64.00,165.00 size 12 align 2 bold \"Masse aciers 14.94 kg\"");

    const std::vector<std::string> attendu = {"a", "b", "c"};
    EXPECT_TRUE(SheetListing::Compare(attendu, {"a", "b", "c"}));
    const auto r = SheetListing::Compare(attendu, {"a", "x", "c"});
    EXPECT_FALSE(r);
    EXPECT_NE(std::string(r.message()).find("object 2 differs"), std::string::npos) << r.message();
    EXPECT_NE(std::string(r.message()).find("expected: b"), std::string::npos) << r.message();
    EXPECT_NE(std::string(r.message()).find("drawn:    x"), std::string::npos) << r.message();
    const auto court = SheetListing::Compare(attendu, {"a", "b"});
    EXPECT_FALSE(court);
    EXPECT_NE(std::string(court.message()).find("object 3 differs (3 objects expected, 2 drawn)"), std::string::npos)
        << court.message();
    EXPECT_NE(std::string(court.message()).find("drawn:    (end)"), std::string::npos) << court.message();
}

} // namespace
