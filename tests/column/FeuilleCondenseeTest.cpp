// "Dessiner" with "Dessin condensé": the frame, header and legend of the
// sheet, a row for each column gathered so far, the site above and the title
// below, and a new sheet on the fourth name.
#include "ColumnFixture.h"

#include "column/SheetFixture.h"
#include "column/SheetListing.h"
#include "drawing/PinnedTextMetrics.h"
#include "drawing/document/LecteurFichierDessin.h"
#include "drawing/document/WDessin.h"
#include "platform/CheckBox.h"
#include "platform/PageSetup.h"
#include "takeoff/WMetre.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

class FeuilleCondensee : public ColumnFixture {
protected:
    void SetUp() override
    {
        ColumnFixture::SetUp();
        Mark("OptionsDessinecran", true);
        Mark("OptionsDessinimp", false);
        W().CheckBox1().SetValue(true);
    }

    void Dessiner(const char* nom, Inputs in = {})
    {
        Type(in, nom);
        W().PushButton2().Press(); // the supplementary data at their defaults
    }

    static std::vector<SheetEntry> Feuille() { return SheetFixture::Entries(); }

    // The column names of the rows: bold texts of size 18, top to bottom.
    static std::vector<std::string> Lignes(const std::vector<SheetEntry>& e)
    {
        std::vector<std::string> noms;
        for (const auto& x : e)
            if (x.kind == "text" && x.bold && x.width == 18)
                noms.push_back(x.text);
        return noms;
    }

    PinnedTextMetrics metrics;
};

TEST_F(FeuilleCondensee, ThreeColumnsShareOneSheet)
{
    Module1::Nom_chantier = "Les Tilleuls";
    Module1::Num_chantier = "42";
    Module1::Int_chantier = "Bât. A";
    Module1::Client = "Durand";
    Dessiner("P1");
    Dessiner("P2", Inputs{.shape = 1, .a = "0.35"});
    Dessiner("P3", Inputs{.shape = 2, .a = "0.25", .b = "0.50"});
    ASSERT_EQ(Module1::Num_Poteau, 2);

    const auto e = Feuille();
    // The frame: five rules across, the "Aciers" rule, five rules down and
    // the two short header rules, from the frame's corner (10, 20).
    ASSERT_GT(e.size(), 13u);
    const double cadre[13][4] = {
        {10, 20, 614, 20},   {10, 64, 614, 64},   {10, 216, 614, 216}, {10, 368, 614, 368}, {10, 520, 614, 520},
        {296, 42, 528, 42},  {10, 20, 10, 520},   {66, 20, 66, 520},   {109, 20, 109, 520}, {296, 20, 296, 520},
        {614, 20, 614, 520}, {319, 42, 319, 64},  {528, 20, 528, 64},
    };
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(e[i].kind, "line") << i;
        EXPECT_EQ((std::vector<double>{e[i].x1, e[i].y1, e[i].x2, e[i].y2}),
                  (std::vector<double>{cadre[i][0], cadre[i][1], cadre[i][2], cadre[i][3]}))
            << i;
        EXPECT_EQ(e[i].width, 0.25) << i;
    }
    // Each band: seven schedule lines 19 points apart, then its two rules.
    for (int bande = 0; bande < 3; ++bande) {
        const double T = 64 + 152.0 * bande;
        const std::size_t premier = 13 + 9 * static_cast<std::size_t>(bande);
        EXPECT_EQ(e[premier].y1, T + 19);
        EXPECT_EQ(e[premier + 6].y1, T + 133);
        EXPECT_EQ(e[premier + 8].x1, 528);
        EXPECT_EQ(e[premier + 8].y2, T + 133);
    }

    const std::vector<std::string> entete = {"Repère", "Poteau", "Nbre", "Coupe", "Aciers", "N°",
                                             "Nb",     "Ø",      "Long.", "Forme", "Coffrage"};
    for (std::size_t i = 0; i < entete.size(); ++i)
        EXPECT_EQ(e[40 + i].text, entete[i]);

    // The legend: 69 objects, its labels where the user reads them.
    const std::vector<std::string> legende = {"A", "B", "N1", "N2", "N3"};
    std::vector<std::string> vus;
    for (std::size_t i = 51; i < 51 + 69; ++i)
        if (e[i].kind == "text")
            vus.push_back(e[i].text);
    EXPECT_EQ(vus, legende);
    EXPECT_EQ(e[51].kind, "rect");
    EXPECT_EQ(e[52].kind, "rrect");
    EXPECT_EQ(std::count_if(e.begin() + 51, e.begin() + 120, [](const SheetEntry& x) { return x.kind == "oval"; }), 4);

    const auto chantier = e[120];
    EXPECT_EQ(chantier.text, "Chantier : Les Tilleuls  -  N° : 42 Bât. A");
    EXPECT_EQ(chantier.x, 10);
    EXPECT_EQ(chantier.y, 13);

    EXPECT_EQ(Lignes(e), (std::vector<std::string>{"P1", "P2", "P3"}));
    const auto titre = e.back();
    EXPECT_EQ(titre.text, "Pilarix - Durand");
    EXPECT_EQ(titre.x, 20);
    EXPECT_EQ(titre.y, static_cast<double>(Module1::FDessin->Hauteur_Dessin - 10));
    EXPECT_EQ(titre.width, 9);

    // The condensed sheet keeps the scale the document opened with.
    const WDessin& d = *Module1::FDessin;
    for (std::int64_t i = 1; i <= d.Dim_Liste; ++i)
        EXPECT_EQ(d.Liste_Objet[static_cast<std::size_t>(i)]->Ech_Obj, d.Liste_Objet[1]->Ech_Obj);

    // Written and opened; the take-off row holds the last column.
    EXPECT_EQ(std::filesystem::path(platform::TestHooks::OpenedDocuments().back()).filename(), "Temp_Dessin.DRVX");
    EXPECT_EQ(WMetre::Instance().EditField1().Text(), "P3");
}

TEST_F(FeuilleCondensee, RowsFollowTheColumnSlots)
{
    // The first condensed request stays in the first slot: one row.
    Dessiner("P1");
    EXPECT_EQ(Lignes(Feuille()), (std::vector<std::string>{"P1"}));
    // The same name again redraws that row with the new data.
    Dessiner("p1", Inputs{.a = "0.40"});
    EXPECT_EQ(Lignes(Feuille()), (std::vector<std::string>{"p1"}));
    EXPECT_EQ(Column(0).a, 0.40);
    Dessiner("P2");
    Dessiner("P3");
    EXPECT_EQ(Lignes(Feuille()), (std::vector<std::string>{"p1", "P2", "P3"}));
    // The fourth name starts a new sheet.
    Dessiner("P4");
    EXPECT_EQ(Module1::Num_Poteau, 0);
    EXPECT_EQ(Lignes(Feuille()), (std::vector<std::string>{"P4"}));
}

// Cleared after condensed sheets: the request still takes the next slot (the
// box is read once the inputs are accepted), then draws its full sheet.
TEST_F(FeuilleCondensee, ClearingTheBoxDrawsAFullSheetOfTheNextSlot)
{
    Dessiner("P1");
    W().CheckBox1().SetValue(false);
    Dessiner("P2");
    EXPECT_EQ(Module1::Num_Poteau, 1);
    EXPECT_FALSE(Module1::Fl_Dessin_Cond);
    const auto e = Feuille();
    EXPECT_TRUE(Lignes(e).empty());
    EXPECT_TRUE(SheetFixture::FindText(e, "Pilarix"));
}

// The whole sheet of three known columns, object by object, against the
// listing kept in data/feuille_condensee.txt: a square with half-spaced ties
// and a note, a circle and a rectangle with extra bars, on a landscape A4
// page without margins, with pinned text metrics.
TEST_F(FeuilleCondensee, ThreeKnownColumnsDrawTheKeptListing)
{
    ASSERT_TRUE(Module1::MyPSetup->SetSettingsString("paper=595x842;orientation=L;margins=0,0,0,0"));
    Module1::Nom_chantier = "Les Tilleuls";
    Module1::Num_chantier = "2026-114";
    Module1::Int_chantier = "Bâtiment B";
    Module1::Client = "SCI Les Tilleuls";
    Mark("OptionsDessinecran", false);
    Dessiner("P1");
    Column(0).Nota_Coupe1 = "Reprise";
    Dessiner("P2", Inputs{.shape = 1, .a = "0.35"});
    Dessiner("P3", Inputs{.g = "1.2", .q = "0.6", .shape = 2, .a = "0.25", .b = "0.60"});
    ASSERT_EQ(Module1::Num_Poteau, 2);
    ASSERT_EQ(Module1::FDessin->Largeur_Dessin, 842);
    ASSERT_EQ(Module1::FDessin->Hauteur_Dessin, 595);
    EXPECT_TRUE(SheetListing::Matches(Feuille(), "feuille_condensee.txt",
                                      {"Condensed sheet of columns P1, P2, P3 (FeuilleCondenseeTest.cpp),",
                                       "page 842 x 595, text widths 0.6 of the size per character.",
                                       "One object per line in the order added, object 1 first."}));
}

// The table and its legend are wider than a portrait page: the condensed
// sheet goes on a landscape page, unless the user has chosen the page in
// "Format d'impression". The full sheet keeps the page as it is.
TEST_F(FeuilleCondensee, TheSheetIsTurnedUnlessThePageWasChosen)
{
    const struct {
        const char* name;
        bool condensed;
        bool pageChosen;
        bool landscape;
    } cases[] = {
        {"condensed, default page", true, false, true},
        {"condensed, page chosen", true, true, false},
        {"full, default page", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Module1::MyPSetup = std::make_shared<platform::PageSetup>();
        if (c.pageChosen) {
            platform::TestHooks::AnswerNextPageSetup(true);
            Choose("FileFimp");
        }
        W().CheckBox1().SetValue(c.condensed);
        Dessiner("P1");
        Dessiner("P1"); // the box is read once the inputs are accepted
        const WDessin& d = *Module1::FDessin;
        EXPECT_EQ(d.Largeur_Dessin > d.Hauteur_Dessin, c.landscape);
        EXPECT_FALSE(Module1::MyPSetup->Landscape()) << "the user's page stays as it was";
        if (c.landscape) {
            // Nothing of the sheet is cut off at the page's right edge.
            std::vector<std::int64_t> dehors;
            for (std::int64_t i = 1; i <= d.Dim_Liste; ++i)
                if (d.Liste_Objet[static_cast<std::size_t>(i)]->Max_x > static_cast<double>(d.Largeur_Dessin))
                    dehors.push_back(i);
            EXPECT_TRUE(dehors.empty()) << dehors.size() << " objects past the edge, the first " << dehors[0];
        }
        // The drawing file carries the sheet's page, as its page lines do.
        const auto fichier = LecteurFichierDessin::Lit(WDessin::Chemin_Fichier("Temp_Dessin.DRVX"));
        EXPECT_EQ(fichier.largeurPage, d.Largeur_Dessin);
        EXPECT_EQ(fichier.reglage, d.MyPSetup->SettingsString());
        EXPECT_EQ(fichier.reglage.find("orientation=L") != std::string::npos, c.landscape) << fichier.reglage;
        // The take-off prints on the user's page, not on the turned one.
        EXPECT_EQ(WMetre::Instance().Largeur_Page, static_cast<std::int64_t>(Module1::MyPSetup->PageWidth()));
    }
}

// Printed through the real printer path into a PDF file at the default
// settings, rendered by pdftoppm on one landscape page. PILARIX_SHEET_DIR
// keeps the files for a look.
TEST_F(FeuilleCondensee, PrintedSheetRendersAsOnePage)
{
    const char* kept = std::getenv("PILARIX_SHEET_DIR");
    const std::filesystem::path dossier =
        kept ? std::filesystem::path(kept) : std::filesystem::path(platform::TestEnvironment::Home()) / "condensee";
    std::filesystem::create_directories(dossier);
    const std::string pdf = (dossier / "condensee.pdf").string();
    for (const char* f : {"condensee.pdf", "condensee-1.png", "condensee-2.png"})
        std::filesystem::remove(dossier / f);
    Module1::Client = "Durand";
    Dessiner("P1");
    Dessiner("P2", Inputs{.shape = 1, .a = "0.35"});
    Mark("OptionsDessinecran", false);
    Mark("OptionsDessinimp", true);
    platform::TestHooks::AnswerNextPrint(platform::TestHooks::PrintAnswer{300, 1, 9999, pdf});
    Dessiner("P3", Inputs{.shape = 2, .a = "0.25", .b = "0.50"});
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string commande = "pdftoppm -r 100 -png '" + pdf + "' '" + (dossier / "condensee").string() + "'";
    ASSERT_EQ(std::system(commande.c_str()), 0) << "pdftoppm (poppler-utils) renders the printed sheet";
    EXPECT_TRUE(std::filesystem::exists(dossier / "condensee-1.png"));
    EXPECT_FALSE(std::filesystem::exists(dossier / "condensee-2.png"));
    // A PNG file's width and height: big-endian, 16 bytes in.
    std::ifstream png(dossier / "condensee-1.png", std::ios::binary);
    unsigned char entete[24] = {};
    ASSERT_TRUE(png.read(reinterpret_cast<char*>(entete), sizeof entete));
    const auto mot = [&](int at) {
        return (entete[at] << 24) | (entete[at + 1] << 16) | (entete[at + 2] << 8) | entete[at + 3];
    };
    EXPECT_GT(mot(16), mot(20)) << "a landscape page";
}

} // namespace
