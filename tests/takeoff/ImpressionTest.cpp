// Printing the take-off: the layout in blocks or strips, page breaks, and the
// print job through the print dialog.
#include "MetreFixture.h"

#include "platform/Application.h"
#include "platform/PageSetup.h"
#include "platform/RecordingGraphics.h"
#include "platform/TestEnvironment.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Every character 10 points wide, so that the texts of a row give the column
// widths 50, 10, 40 and 30 of the examples; a blank, narrow in a proportional
// font, 5.
class LargeurFixe : public platform::RecordingGraphics {
public:
    using RecordingGraphics::RecordingGraphics;
    double StringWidth(const std::string& text) override
    {
        double width = 0;
        for (char c : text)
            width += c == ' ' ? 5.0 : 10.0;
        return width;
    }
};

// "text" x,y for every string, "page" for every new page.
std::vector<std::string> Textes(const std::vector<std::string>& log)
{
    std::vector<std::string> out;
    for (const std::string& line : log) {
        if (line == "nextpage") {
            out.push_back("page");
            continue;
        }
        if (line.rfind("string \"", 0) != 0)
            continue;
        const size_t fin = line.find("\" at ");
        const size_t espace = line.find(' ', fin + 5);
        out.push_back(line.substr(8, fin - 8) + " " + line.substr(fin + 5, espace - fin - 5));
    }
    return out;
}

std::string T(const std::string& texte, long x, long y)
{
    return texte + " " + std::to_string(x) + "," + std::to_string(y);
}

class ImpressionTest : public MetreTest {
protected:
    void SetUp() override
    {
        MetreTest::SetUp();
        Page(540, 720);
    }

    // The page of the last drawing, as the drawing sheet hands it over.
    void Page(std::int64_t largeur, std::int64_t hauteur)
    {
        metre->Largeur_Page = largeur;
        metre->Hauteur_Page = hauteur;
    }

    // n rows "Pnnnn", "1", "2.00", "0.5": the widths 50, 10, 40, 30.
    void Lignes(int n)
    {
        for (int i = 0; i < n; ++i) {
            char nom[16]; // room for any int, though the rows stay below 10000
            std::snprintf(nom, sizeof nom, "P%04d", i);
            metre->ListBox1().AddRow({nom, "1", "2.00", "0.5"});
        }
        metre->StaticText6().SetText("S");
        metre->StaticText7().SetText("V");
        metre->StaticText9().SetText("R");
    }

    std::vector<std::string> Imprime()
    {
        LargeurFixe g;
        metre->Dessine_Liste(g, true, true);
        return Textes(g.Log());
    }

    // The four cells of row i of a block at x, on baseline y.
    static std::vector<std::string> Ligne(int i, long x, long y)
    {
        char nom[8];
        std::snprintf(nom, sizeof nom, "P%04d", i);
        return {T(nom, x, y), T("1", x + 60, y), T("2.00", x + 80, y), T("0.5", x + 130, y)};
    }

    static std::vector<std::string> Totaux(long x, long y)
    {
        return {T("Totaux :", x, y), T("S", x + 80, y), T("V", x + 130, y), T("Ratio :", x, y + 15),
                T("R kg/m3", x + 80, y + 15)};
    }

    static void Suite(std::vector<std::string>& a, const std::vector<std::string>& b)
    {
        a.insert(a.end(), b.begin(), b.end());
    }

    static std::vector<std::string> Titre() { return {T("M\u00e9tr\u00e9", 0, 20)}; }
};

TEST_F(ImpressionTest, TitleIsBoldInHelveticaTwelveAndTheRestIsNot)
{
    Lignes(1);
    LargeurFixe g;
    metre->Dessine_Liste(g, true, true);
    ASSERT_GE(g.Log().size(), 2u);
    EXPECT_EQ(g.Log()[0], "string \"M\u00e9tr\u00e9\" at 0,20 font helvetica size 12 bold colour 0,0,0");
    EXPECT_EQ(g.Log()[1], "string \"P0000\" at 0,41 font helvetica size 12 colour 0,0,0");
}

TEST_F(ImpressionTest, OneRow)
{
    Lignes(1);
    auto attendu = Titre();
    Suite(attendu, Ligne(0, 0, 41));
    Suite(attendu, Totaux(0, 71));
    EXPECT_EQ(Imprime(), attendu);
}

TEST_F(ImpressionTest, TotalsWiderThanTheirColumnsWidenThemAndTheLegendKeepsItsRoom)
{
    // Tens of tonnes of steel: totals of 999999.99 under a short row.
    metre->ListBox1().AddRow({"P", "1", "5.00", "0.5"});
    metre->StaticText6().SetText("999999.99");
    metre->StaticText7().SetText("999999.99");
    metre->StaticText9().SetText("1.00");
    // "Totaux : " is 80 wide with its blank: the steel column moves to 80,
    // and each total ends before the next column starts. The block, 300
    // wide, is alone across the page: an empty line before the totals.
    EXPECT_EQ(Imprime(), (std::vector<std::string>{T("M\u00e9tr\u00e9", 0, 20), T("P", 0, 41), T("1", 60, 41),
                                                   T("5.00", 80, 41), T("0.5", 180, 41), T("Totaux :", 0, 86),
                                                   T("999999.99", 80, 86), T("999999.99", 180, 86),
                                                   T("Ratio :", 0, 101), T("1.00 kg/m3", 80, 101)}));
}

TEST_F(ImpressionTest, TwoRowsRunDownTheFirstBlock)
{
    Lignes(2);
    auto attendu = Titre();
    Suite(attendu, Ligne(0, 0, 41));
    Suite(attendu, Ligne(1, 0, 56));
    Suite(attendu, Totaux(0, 86));
    EXPECT_EQ(Imprime(), attendu);
}

TEST_F(ImpressionTest, TenRowsFillTwoBlocksSideBySide)
{
    Lignes(10);
    auto attendu = Titre();
    for (int i = 0; i < 6; ++i) {
        Suite(attendu, Ligne(i, 0, 41 + 15 * i));
        if (i + 6 < 10)
            Suite(attendu, Ligne(i + 6, 190, 41 + 15 * i));
    }
    Suite(attendu, Totaux(0, 146));
    EXPECT_EQ(Imprime(), attendu);
}

TEST_F(ImpressionTest, NarrowPageHoldsOneBlockWithAnEmptyLine)
{
    Page(300, 720);
    Lignes(3);
    auto attendu = Titre();
    for (int i = 0; i < 3; ++i)
        Suite(attendu, Ligne(i, 0, 41 + 15 * i));
    Suite(attendu, Totaux(0, 116));
    EXPECT_EQ(Imprime(), attendu);
}

TEST_F(ImpressionTest, BlockAsWideAsThePageGoesInStrips)
{
    Page(190, 720);
    Lignes(3);
    auto attendu = Titre();
    for (int i = 0; i < 3; ++i)
        Suite(attendu, Ligne(i, 0, 41 + 15 * i));
    Suite(attendu, Totaux(0, 101));
    attendu.push_back("page");
    for (int i = 0; i < 3; ++i)
        Suite(attendu, Ligne(i, -190, 41 + 15 * i));
    Suite(attendu, Totaux(-190, 101));
    EXPECT_EQ(Imprime(), attendu);
}

TEST_F(ImpressionTest, TotalsMayPassTheFootOfThePage)
{
    Page(540, 300);
    Lignes(30);
    const auto textes = Imprime();
    EXPECT_EQ(std::count(textes.begin(), textes.end(), "page"), 0);
    // Rows 0 to 15 in the first block, 16 to 29 in the second.
    EXPECT_NE(std::find(textes.begin(), textes.end(), T("P0015", 0, 266)), textes.end());
    EXPECT_NE(std::find(textes.begin(), textes.end(), T("P0029", 190, 236)), textes.end());
    const std::vector<std::string> fin(textes.end() - 5, textes.end());
    EXPECT_EQ(fin, Totaux(0, 296));
}

TEST_F(ImpressionTest, LongListGoesOnOnANewPage)
{
    Page(540, 300);
    Lignes(50);
    const auto textes = Imprime();
    const auto page = std::find(textes.begin(), textes.end(), "page");
    ASSERT_NE(page, textes.end());
    EXPECT_EQ(std::count(textes.begin(), textes.end(), "page"), 1);
    // The line at baseline 281 is the last of the first page; the next
    // follow from baseline 20.
    EXPECT_EQ(*(page - 1), T("0.5", 190 + 130, 281));
    EXPECT_EQ(*(page + 1), T("P0017", 0, 20));
    EXPECT_EQ(*(page + 5), T("P0043", 190, 20));
    const std::vector<std::string> fin(textes.end() - 5, textes.end());
    EXPECT_EQ(fin, Totaux(0, 20 + 15 * 9 + 15));
}

TEST_F(ImpressionTest, PageBreakOnTheLastLinePutsTheTotalsFirstOnTheNewPage)
{
    // H 100: lines at 41, 56, 71; after the third y is 86 and 100 < 101.
    Page(540, 100);
    Lignes(4); // p = 4/2 + 1 = 3 lines per block
    const auto textes = Imprime();
    ASSERT_EQ(std::count(textes.begin(), textes.end(), "page"), 1);
    EXPECT_EQ(textes[textes.size() - 6], "page");
    const std::vector<std::string> fin(textes.end() - 5, textes.end());
    EXPECT_EQ(fin, Totaux(0, 35));
}

TEST_F(ImpressionTest, WithoutADrawingThePageIsThatOfTheSharedPageSetup)
{
    Page(0, 0);
    const auto L = static_cast<long>(Module1::MyPSetup->PageWidth());
    // A block just under half the page: two blocks across, two lines each,
    // the totals at 86 (one block would give three lines and 101).
    const long k = (L / 2 - 90) / 10;
    const std::string nom(static_cast<size_t>(k), 'N');
    metre->ListBox1().AddRow({nom, "1", "1", "1"});
    metre->ListBox1().AddRow({nom, "1", "1", "1"});
    const auto textes = Imprime();
    const std::vector<std::string> fin(textes.end() - 5, textes.end());
    EXPECT_EQ(fin[0], T("Totaux :", 0, 86)) << "page width " << L;
}

// Margins that fill the paper leave the shared page no width (or less): the
// list prints once from its left edge instead of dividing by that width.
TEST_F(ImpressionTest, PageWithNoWidthPrintsTheListOnce)
{
    Page(0, 0);
    Lignes(2);
    const double papier = Module1::MyPSetup->PaperWidth();
    auto attendu = Titre();
    Suite(attendu, Ligne(0, 0, 41));
    Suite(attendu, Ligne(1, 0, 56));
    Suite(attendu, Totaux(0, 86));
    for (const double gauche : {297.0, papier / 2}) {
        Module1::MyPSetup->SetMargins(gauche, 10, papier - gauche, 10);
        SCOPED_TRACE("page width " + std::to_string(Module1::MyPSetup->PageWidth()));
        ASSERT_LE(Module1::MyPSetup->PageWidth(), 0);
        EXPECT_EQ(Imprime(), attendu);
    }
}

TEST_F(ImpressionTest, PrintDialogCancelledPrintsNothing)
{
    Lignes(2);
    metre->Imprime_Metre(); // unanswered: cancelled
    EXPECT_EQ(platform::TestHooks::PrintDialogs(), 1);
    EXPECT_TRUE(platform::TestHooks::PrintedJobs().empty());
    EXPECT_FALSE(app->WaitCursorShown());
}

TEST_F(ImpressionTest, PrintJobDrawsInPointsAtThePrintersResolution)
{
    Lignes(1);
    platform::TestHooks::PrintAnswer answer;
    answer.resolution = 144;
    platform::TestHooks::AnswerNextPrint(answer);
    metre->Imprime_Metre();
    ASSERT_EQ(platform::TestHooks::PrintedJobs().size(), 1u);
    const auto& log = platform::TestHooks::PrintedJobs()[0];
    ASSERT_FALSE(log.empty());
    // Twice the points at 144 dots per inch; the font keeps its 12 points.
    EXPECT_EQ(log[0], "string \"M\u00e9tr\u00e9\" at 0,40 font helvetica size 12 bold colour 0,0,0");
    EXPECT_EQ(log[1], "string \"P0000\" at 0,82 font helvetica size 12 colour 0,0,0");
    EXPECT_FALSE(app->WaitCursorShown());
}

TEST_F(ImpressionTest, PrintMenuItemPrintsTheVisibleList)
{
    Ajoute("P1", "2", "10", "0.5");
    metre->Show();
    platform::TestHooks::PrintAnswer answer;
    answer.resolution = 72;
    platform::TestHooks::AnswerNextPrint(answer);
    EXPECT_TRUE(app->ChooseMenuItem("MImprimeMetre"));
    ASSERT_EQ(platform::TestHooks::PrintedJobs().size(), 1u);
    const auto textes = Textes(platform::TestHooks::PrintedJobs()[0]);
    EXPECT_NE(std::find(textes.begin(), textes.end(), T("P1", 0, 41)), textes.end());
    EXPECT_EQ(std::count_if(textes.begin(), textes.end(),
                            [](const std::string& t) { return t.rfind("20.00 kg/m3 ", 0) == 0; }),
              1)
        << "ratio line";
}

// Printed into a file, the take-off proposes its own name, then that of the
// file it was saved to, in the folder a sheet's print proposes: the
// Documents folder, then that of the last PDF file, not the saved file's.
TEST_F(ImpressionTest, PrintIntoAFileProposesTheTakeOffsNameWhereASheetsPrintWouldGo)
{
    namespace fs = std::filesystem;
    const fs::path documents = platform::FolderItem::DocumentsFolder().Path();
    const fs::path plans = fs::path(platform::TestEnvironment::Home()) / "plans";
    const fs::path releves = fs::path(platform::TestEnvironment::Home()) / "releves";
    fs::create_directories(plans);
    fs::create_directories(releves);
    Ajoute("P1", "2", "10", "0.5");
    metre->Show();

    platform::TestHooks::AnswerNextPrint(
        platform::TestHooks::PrintAnswer{72, 1, 9999, (plans / "choisi.pdf").string()});
    EXPECT_TRUE(app->ChooseMenuItem("MImprimeMetre"));
    ASSERT_TRUE(std::filesystem::exists(plans / "choisi.pdf"));
    std::vector<std::string> attendus{(documents / "M\u00e9tr\u00e9 Aciers-B\u00e9ton.pdf").string()};

    const struct {
        const char* enregistre; // as typed in the save dialog
        const char* propose;
    } cases[] = {
        {"Chantier Nord", "Chantier Nord.pdf"}, // the dialog adds ".txt"
        {"RELEVE.TXT", "RELEVE.pdf"},
        {"metre.v2", "metre.v2.pdf"}, // an extension of the user's own is part of the name
    };
    for (const auto& c : cases) {
        metre->Myfile.reset();
        platform::TestHooks::AnswerNextSave((releves / c.enregistre).string());
        metre->Enregistre_Fichier();
        ASSERT_FALSE(metre->Est_Modifie) << c.enregistre;
        platform::TestHooks::AnswerNextPrint(platform::TestHooks::PrintAnswer{});
        EXPECT_TRUE(metre->Imprime_Metre());
        attendus.push_back((plans / c.propose).string());
    }
    EXPECT_EQ(platform::TestHooks::ProposedPdfFiles(), attendus);
}

// The printer path itself, into a PDF file rendered by pdftoppm at 72 dpi:
// one pixel per point, read as grey levels.
class ImpressionPdfTest : public ImpressionTest {
protected:
    struct Gris {
        int largeur = 0;
        int hauteur = 0;
        std::vector<unsigned char> pixels;
        // Pixels darker than mid-grey in the box, edges included.
        int Encre(int x0, int y0, int x1, int y1) const
        {
            int n = 0;
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    n += pixels[static_cast<std::size_t>(y * largeur + x)] < 128 ? 1 : 0;
            return n;
        }
    };

    static Gris LitPgm(const std::string& chemin)
    {
        std::ifstream in(chemin, std::ios::binary);
        std::string magic;
        int maxval = 0;
        Gris g;
        in >> magic >> g.largeur >> g.hauteur >> maxval;
        in.get();
        EXPECT_EQ(magic, "P5");
        g.pixels.resize(static_cast<std::size_t>(g.largeur * g.hauteur));
        in.read(reinterpret_cast<char*>(g.pixels.data()), static_cast<std::streamsize>(g.pixels.size()));
        return g;
    }
};

TEST_F(ImpressionPdfTest, PrintedPagesPutTheTextsAtTheirPointsOnThePaper)
{
    namespace fs = std::filesystem;
    const fs::path dossier = fs::path(platform::TestEnvironment::Home()) / "metre-pdf";
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    const std::string pdf = (dossier / "metre.pdf").string();

    // The printable area 50 points in from the paper's edges; a page 200
    // points wide, which holds one block of these short texts whatever the
    // font, and 100 high: rows at 41, 56 and 71, the fourth row on a second
    // page at 20, an empty line, then the totals at 65 and the ratio at 80.
    Module1::MyPSetup->SetMargins(50, 50, 50, 50);
    Page(200, 100);
    Lignes(4);
    platform::TestHooks::AnswerNextPrint(platform::TestHooks::PrintAnswer{144, 1, 9999, pdf});
    metre->Imprime_Metre();
    ASSERT_TRUE(fs::exists(pdf));

    const std::string commande = "pdftoppm -r 72 -gray '" + pdf + "' '" + (dossier / "page").string() + "'";
    ASSERT_EQ(std::system(commande.c_str()), 0) << "pdftoppm (poppler-utils) renders the printed file";
    ASSERT_TRUE(fs::exists(dossier / "page-1.pgm"));
    ASSERT_TRUE(fs::exists(dossier / "page-2.pgm"));
    EXPECT_FALSE(fs::exists(dossier / "page-3.pgm"));
    const Gris p1 = LitPgm((dossier / "page-1.pgm").string());
    const Gris p2 = LitPgm((dossier / "page-2.pgm").string());
    ASSERT_GT(p1.largeur, 300);
    ASSERT_GT(p1.hauteur, 300);

    // On the paper, 50 points down and right of the page's points. At the
    // printer's 144 dots per inch the points were scaled, not taken for
    // dots: each text stands above its own baseline and nowhere else.
    EXPECT_GT(p1.Encre(50, 61, 95, 70), 20) << "title above 20";
    EXPECT_EQ(p1.Encre(50, 72, 250, 80), 0) << "between the title and the first row";
    EXPECT_GT(p1.Encre(50, 83, 80, 91), 10) << "first row above 41";
    EXPECT_GT(p1.Encre(50, 113, 80, 121), 10) << "third row above 71";
    EXPECT_EQ(p1.Encre(50, 123, 250, p1.hauteur - 1), 0) << "nothing below the third row";
    EXPECT_EQ(p1.Encre(0, 0, 45, p1.hauteur - 1), 0) << "left of the printable area";
    EXPECT_GT(p2.Encre(50, 62, 80, 70), 10) << "fourth row above 20";
    EXPECT_EQ(p2.Encre(50, 73, 250, 103), 0) << "the empty line";
    EXPECT_GT(p2.Encre(50, 107, 95, 115), 10) << "totals above 65";
    EXPECT_GT(p2.Encre(50, 122, 95, 130), 10) << "ratio above 80";
}

} // namespace
