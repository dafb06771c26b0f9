// The full sheet's composition: header title, quantities, concrete note,
// section notes and the scales given to the views.
#include "column/SheetFixture.h"

#include "column/TPoteau.h"
#include "drawing/settings/WDModule1.h"

#include <algorithm>

namespace {

class DessineEntierTest : public SheetFixture {
protected:
    void TearDown() override
    {
        Module1::Fc28 = 0;
        SheetFixture::TearDown();
    }

    // The 0.30 x 0.30 column: levels 0 and 2.70, slab 0.20, poured 2.20 m.
    static TPoteau Carre()
    {
        TPoteau p;
        for (auto& mur : p.Murs_Poteau)
            mur = std::make_shared<TMur>();
        p.Nom_Poteau = "P1";
        p.a = 0.30;
        p.b = 0.30;
        p.Enro = 0.02;
        p.Niv_Bas = 0;
        p.Niv_Haut = 2.70;
        p.Ep_plancher = 0.20;
        p.HPot = 2.20;
        p.Nbbar_resist = 4;
        p.Nbbar_mini = 4;
        p.Fi_resist = 12;
        p.HAcier = 3.24;
        p.Nbbar_Trans = 13;
        p.Fi_Trans = 6;
        return p;
    }
};

TEST_F(DessineEntierTest, QuantitiesTitleAndNotes)
{
    Module1::FDessin->Largeur_Dessin = 595;
    Module1::FDessin->Hauteur_Dessin = 842;
    Module1::Fc28 = 30;
    TPoteau p = Carre();
    p.Nombre = 2;
    p.Nota_Coupe2 = "Reprise";
    p.Chanfrein = 0.025;
    p.Dessine_Entier();
    const auto e = Entries();

    EXPECT_TRUE(FindText(e, "Poteau n° : P1 - Nombre = 2"));
    // The take-off volume runs to the slab's underside, the sheet shows the
    // poured height.
    EXPECT_NEAR(p.VBeton, 2.50 * 0.09, 1e-12);
    EXPECT_TRUE(FindText(e, "Volume béton 0.20 m3"));
    EXPECT_TRUE(FindText(e, "Masse aciers 14.94 kg"));
    EXPECT_TRUE(FindText(e, "Ech. longueur élévation: 5 cm/m"));
    EXPECT_TRUE(FindText(e, "Ech. coupe: 5 cm/m"));
    const auto fc = FindText(e, "Béton : Fc28 = 30 MPa");
    ASSERT_TRUE(fc);
    EXPECT_TRUE(fc->bold);
    EXPECT_EQ(fc->width, 14);

    // Section: b along x, its top 0.15 m of points above the page's middle,
    // the notes 80 points under its lower edge, the first one left out.
    const double ecy = 5 * 72 / 2.54;
    const double top = 421 - 0.15 * ecy;
    const double left = 1785.0 / 4 - 0.1 * ecy + 20;
    const auto nota = FindText(e, "Reprise");
    ASSERT_TRUE(nota);
    EXPECT_NEAR(nota->x, left - 15, 1e-9);
    EXPECT_NEAR(nota->y, top + 0.30 * ecy + 80, 1e-9);
    const auto chanfrein = FindText(e, "Chanfreins 2.5 x 2.5");
    ASSERT_TRUE(chanfrein);
    EXPECT_NEAR(chanfrein->y, nota->y + 18, 1e-9);

    // The elevations' state.
    EXPECT_EQ(SubDessin::xo, 140);
    EXPECT_EQ(SubDessin::yo, 792);
    EXPECT_EQ(Module1::FDessin->Echelle, 100 / p.ece);
    EXPECT_EQ(p.ecx, p.ece * WDModule1::rex);
}

TEST_F(DessineEntierTest, PlainColumnWithoutNotes)
{
    Module1::FDessin->Largeur_Dessin = 595;
    Module1::FDessin->Hauteur_Dessin = 842;
    Module1::Fc28 = 25;
    TPoteau p = Carre();
    p.Form = 1;
    p.Chanfrein = 0.02; // a circle has no chamfer
    p.Dessine_Entier();
    const auto e = Entries();
    EXPECT_TRUE(FindText(e, "Poteau n° : P1"));
    EXPECT_NEAR(p.VBeton, 2.50 * 3.141592653589793 * 0.09 / 4, 1e-12);
    for (const auto& x : e) {
        EXPECT_EQ(x.text.rfind("Béton", 0), std::string::npos) << x;
        EXPECT_EQ(x.text.rfind("Chanfreins", 0), std::string::npos) << x;
    }
}

// Characters of a UTF-8 text.
double Caracteres(const std::string& s)
{
    return static_cast<double>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The title's cell of the header, from its left rule at 296 to its right
// one at 528, holds the text from 300 up to 4 points short of that rule: 31
// characters at 12 points, 41 at 9. A title too long even at 9 keeps the
// count of identical columns whole and cuts the column's name instead,
// after its last whole word that leaves room for "…" (inside its first
// word only where none does), never after a dash standing alone: the
// sheet's masses and volumes are for that many columns.
TEST_F(DessineEntierTest, TheTitleKeepsTheCountOfIdenticalColumnsWhole)
{
    Module1::FDessin->Largeur_Dessin = 595;
    Module1::FDessin->Hauteur_Dessin = 842;
    const std::string titre = "Poteau n\u00b0 : ", compte = " - Nombre = 4", e = "\u00e9";
    const struct {
        const char* what;
        std::string nom, texte;
        double taille;
    } cases[] = {
        {"short", "P12", titre + "P12" + compte, 12},
        {"16 characters, whole at 9", "Poteau de rive 1", titre + "Poteau de rive 1" + compte, 9},
        {"32 characters", "Poteau de rive fa\u00e7ade nord - B12", titre + "Poteau de rive\u2026" + compte, 9},
        {"39 characters, a dash alone where the room ends", "Hall B \u2013 rez-de-chauss\u00e9e, files A \u00e0 B12",
         titre + "Hall B\u2026" + compte, 9},
        {"very long", Repete("Poteau de rive ", 10), titre + "Poteau de rive\u2026" + compte, 9},
        {"a long single word", "POTEAUDERIVEFACADENORDB12", titre + "POTEAUDERIVEFAC\u2026" + compte, 9},
        {"accented words", "\u00c9l\u00e9vation c\u00f4t\u00e9 cour int\u00e9rieure",
         titre + "\u00c9l\u00e9vation c\u00f4t\u00e9\u2026" + compte, 9},
        {"a long word of two-byte letters", Repete(e, 30), titre + Repete(e, 15) + "\u2026" + compte, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t mark = Mark();
        TPoteau p = Carre();
        p.Nom_Poteau = c.nom;
        p.Nombre = 4;
        p.Dessine_Entier();
        const auto e = Entries(mark);
        const auto t = std::find_if(e.begin(), e.end(), [&](const SheetEntry& x) { return x.text.starts_with(titre); });
        ASSERT_NE(t, e.end());
        EXPECT_EQ(t->text, c.texte);
        EXPECT_EQ(t->width, c.taille);
        EXPECT_TRUE(t->text.ends_with(compte)) << *t;
        EXPECT_GE(t->x, 296) << *t;
        EXPECT_LE(t->x + 0.6 * t->width * Caracteres(t->text), 524) << *t;
    }
}

// A section turned to draw side a along x is centred on its height b and
// placed from b without the 20 points of the upright section; its notes
// follow its lower edge.
TEST_F(DessineEntierTest, TurnedSectionPlacedFromSideB)
{
    Module1::FDessin->Largeur_Dessin = 595;
    Module1::FDessin->Hauteur_Dessin = 842;
    TPoteau p = Carre();
    p.a = 0.25;
    p.b = 1.20;
    p.Nota_Coupe1 = "Voile";
    p.Dessine_Entier();
    ASSERT_TRUE(p.Fl_sensdessin_a);
    ASSERT_EQ(p.ecc, 5);
    const double ecy = 5 * (72 / 2.54);
    const double top = 421 - (1.20 / 2) * ecy;
    const double left = 1785.0 / 4 - (1.20 / 3) * ecy;
    const auto e = Entries();
    bool contour = false;
    for (const auto& x : e) {
        // The section's outline, not the schedule's tie sketch.
        if (x.kind == "rect" && x.width == 0.75 && x.y2 - x.y1 > 100) {
            contour = true;
            EXPECT_NEAR(x.x1, left, 1e-9);
            EXPECT_NEAR(x.y1, top, 1e-9);
            EXPECT_NEAR(x.x2, left + 0.25 * ecy, 1e-9);
            EXPECT_NEAR(x.y2, top + 1.20 * ecy, 1e-9);
        }
    }
    EXPECT_TRUE(contour);
    const auto nota = FindText(e, "Voile");
    ASSERT_TRUE(nota);
    EXPECT_NEAR(nota->x, left - 15, 1e-9);
    EXPECT_NEAR(nota->y, top + 1.20 * ecy + 80, 1e-9);
}

} // namespace
