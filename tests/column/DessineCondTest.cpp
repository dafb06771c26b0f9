// A row of the condensed sheet: the views it calls with the pen where the
// row's band puts them, its texts (name, count, tie spacing, sides, levels,
// notes) and the quantities and scales it leaves on the column.
#include "column/SheetFixture.h"

#include "column/TPoteau.h"
#include "drawing/settings/WDModule1.h"
#include "platform/PageSetup.h"

#include <memory>
#include <vector>

namespace {

// A column that notes each view it is asked for, with the pen at that moment.
class Espion : public TPoteau {
public:
    struct Appel {
        std::string vue;
        double xo, yo, dy;
    };
    std::vector<Appel> appels;

    void Calcul_Echelle() override
    {
        Note("Calcul_Echelle");
        TPoteau::Calcul_Echelle();
    }
    void Coupe_Coffrage() override
    {
        Note("Coupe_Coffrage");
        TPoteau::Coupe_Coffrage();
    }
    void Coupe_Acier() override
    {
        Note("Coupe_Acier");
        TPoteau::Coupe_Acier();
    }
    void Coupe_Cotation() override { Note("Coupe_Cotation"); }
    void Coupe_Repere_Rond() override
    {
        Note("Coupe_Repere_Rond");
        TPoteau::Coupe_Repere_Rond();
    }
    void Coupe_Repere_Rect() override
    {
        Note("Coupe_Repere_Rect");
        TPoteau::Coupe_Repere_Rect();
    }
    void Nomenclature_Aciers() override
    {
        Note("Nomenclature_Aciers");
        TPoteau::Nomenclature_Aciers();
    }

private:
    void Note(const char* vue) { appels.push_back({vue, SubDessin::xo, SubDessin::yo, SubDessin::dy}); }
};

class DessineCondTest : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        saved_setup_ = Module1::MyPSetup;
        Module1::MyPSetup = std::make_shared<platform::PageSetup>();
        Module1::Fl_Dessin_Cond = true;
        Module1::FDessin->Largeur_Dessin = 595;
        Module1::FDessin->Hauteur_Dessin = 842;
    }

    void TearDown() override
    {
        Module1::MyPSetup = saved_setup_;
        SheetFixture::TearDown();
    }

    // A 0.30 x 0.40 rectangle between levels 0 and 2.70 under a 0.20 slab,
    // poured to 2.50, four 14s and 13 ties of 6 at 20 cm.
    static void Remplit(TPoteau& p)
    {
        for (auto& mur : p.Murs_Poteau)
            mur = std::make_shared<TMur>();
        p.Nom_Poteau = "P7";
        p.Nombre = 3;
        p.Form = 2;
        p.a = 0.30;
        p.b = 0.40;
        p.Enro = 0.02;
        p.Niv_Bas = 0;
        p.Niv_Haut = 2.70;
        p.Arase = 2.50;
        p.L0 = 2.70;
        p.Ep_plancher = 0.20;
        p.HPot = 2.50;
        p.Nbbar_resist = 4;
        p.Nbbar_mini = 4;
        p.Fi_resist = 14;
        p.HAcier = 3.24;
        p.Nbbar_Trans = 13;
        p.Fi_Trans = 6;
        p.Espa_Trans = 20;
    }

private:
    std::shared_ptr<platform::PageSetup> saved_setup_;
};

TEST_F(DessineCondTest, RowTwoPlacesItsViewsAndTextsInItsBand)
{
    Module1::FDessin->Echelle = 2;
    WDModule1::rex = 72 / 2.54;
    Espion p;
    Remplit(p);
    p.Nota_Coupe1 = "Reprise";
    p.Nota_Coupe2 = "soignée";
    p.Dessine_Cond(2);
    const double B = 304;

    // The section (no dimensions on a condensed row), then the schedule,
    // each from its cell of the band.
    const std::vector<std::string> vues = {"Calcul_Echelle", "Coupe_Coffrage", "Coupe_Acier", "Coupe_Repere_Rect",
                                           "Nomenclature_Aciers"};
    ASSERT_EQ(p.appels.size(), vues.size());
    for (std::size_t i = 0; i < vues.size(); ++i)
        EXPECT_EQ(p.appels[i].vue, vues[i]);
    EXPECT_EQ(p.appels[1].xo, 140);
    EXPECT_EQ(p.appels[1].yo, B - 55);
    EXPECT_EQ(p.appels[4].xo, 297);
    EXPECT_EQ(p.appels[4].yo, B - 89);
    EXPECT_EQ(p.appels[4].dy, 20);

    EXPECT_EQ(WDModule1::rex, 28.46);
    EXPECT_NEAR(p.VBeton, 2.50 * 0.12, 1e-12);
    EXPECT_EQ(p.ecx, p.ecc * 28.46);
    EXPECT_EQ(p.ecy, p.ecc * 28.46);
    EXPECT_GT(p.Pda, 0);

    const auto e = Entries();
    struct Attendu {
        const char* text;
        double x, y, size;
        bool bold;
    };
    const Attendu attendus[] = {
        {"P7", 18, B - 37, 18, true},
        {"3", 80, B - 37, 12, false},
        {"A = 30", 532, B - 74, 12, false},
        {"B = 40", 532, B - 55, 12, false},
        {"N1 = 0.00", 532, B - 36, 12, false},
        {"N2 = 2.50", 532, B - 17, 12, false},
        {"N3 = 2.70", 532, B + 2, 12, false},
        {"Reprise soignée", 302, B + 59, 12, false},
    };
    for (const Attendu& a : attendus) {
        const auto t = FindText(e, a.text);
        ASSERT_TRUE(t) << a.text;
        EXPECT_EQ(t->x, a.x) << a.text;
        EXPECT_EQ(t->y, a.y) << a.text;
        EXPECT_EQ(t->width, a.size) << a.text;
        EXPECT_EQ(t->bold, a.bold) << a.text;
        EXPECT_EQ(t->align, 0) << a.text;
    }

    // The tie spacing goes on the line under the schedule's last row: two
    // rows (bars, ties), 19 points apart.
    const auto espa = FindText(e, "Espa. = 13x20");
    ASSERT_TRUE(espa);
    EXPECT_EQ(espa->x, 297 + 30);
    EXPECT_EQ(espa->y, B - 89 + 2 * 19 + 15);

    // Nothing of the row runs outside its band, and every object keeps the
    // document's own scale.
    for (const auto& x : e) {
        EXPECT_GE(std::min(x.y1, x.y2), B - 88 - 20) << x;
        EXPECT_LE(std::max(x.y1, x.y2), B + 64) << x;
    }
    for (std::int64_t i = 1; i <= Module1::FDessin->Dim_Liste; ++i)
        EXPECT_EQ(Module1::FDessin->Liste_Objet[static_cast<std::size_t>(i)]->Ech_Obj, 2);

    EXPECT_EQ(SubDessin::xo, 302);
    EXPECT_EQ(SubDessin::yo, B + 59);
    EXPECT_EQ(SubDessin::dy, 20);
}

TEST_F(DessineCondTest, TieSpacingLevelsAndNotes)
{
    struct Case {
        std::int64_t pied, tete, ties, spacing;
        double bas, arase, l0;
        const char* nota1;
        const char* nota2;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {1, 0, 12, 15, 2.25, 2.253, 0.75, "", "",
         {"Espa. = 1x8 + 11x15", "N1 = 2.25", "N2 = 2.253", "N3 = 3.00", " "}},
        {0, 0, 13, 20, -0.5, 2.1, 3.0, "Voir plan", "",
         {"Espa. = 13x20", "N1 = -0.50", "N2 = 2.10", "N3 = 2.50", "Voir plan "}},
        {2, 3, 15, 15, 0, 2.2049, 2.9996, "", "Reprise",
         {"Espa. = 2x8 + 10x15 + 3x8", "N1 = 0.00", "N2 = 2.205", "N3 = 3.00", " Reprise"}},
    };
    for (const Case& c : cases) {
        Module1::FDessin->Init_Dessin();
        TPoteau p;
        Remplit(p);
        p.NbFrette_b = c.pied;
        p.NbFrette_h = c.tete;
        p.Nbbar_Trans = c.ties;
        p.Espa_Trans = c.spacing;
        p.Niv_Bas = c.bas;
        p.Arase = c.arase;
        p.L0 = c.l0;
        p.Nota_Coupe1 = c.nota1;
        p.Nota_Coupe2 = c.nota2;
        p.Dessine_Cond(1);
        const auto e = Entries();
        for (const std::string& t : c.texts)
            EXPECT_TRUE(FindText(e, t)) << t;
    }
}

TEST_F(DessineCondTest, CircularColumnCountsItsDiscAndMarksItsHoop)
{
    Espion p;
    Remplit(p);
    p.Form = 1;
    p.b = p.a;
    p.Nbbar_resist = 6;
    p.Nbbar_mini = 6;
    p.Dessine_Cond(3);
    EXPECT_NEAR(p.VBeton, 2.50 * 3.141592653589793 * 0.09 / 4, 1e-12);
    ASSERT_EQ(p.appels.size(), 5u);
    EXPECT_EQ(p.appels[3].vue, "Coupe_Repere_Rond");
}

// The scale search starts under the page's top margin: within 18 points of
// the paper's edge the row's own height, else the margin's.
TEST_F(DessineCondTest, ScaleSearchStartsUnderTheTopMargin)
{
    struct Case {
        double marge; // top margin, points
        double depart; // pen's y when the scales are chosen, from B
    };
    const Case cases[] = {{0, -67}, {17, -67}, {18, -67}, {36, -85}};
    for (const Case& c : cases) {
        Module1::MyPSetup->SetMargins(20, c.marge, 20, 20);
        Espion p;
        Remplit(p);
        p.Dessine_Cond(1);
        ASSERT_FALSE(p.appels.empty());
        EXPECT_NEAR(p.appels[0].yo, 152 + c.depart, 0.5) << c.marge;
    }
}

} // namespace
