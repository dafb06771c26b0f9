// Printing a document on tiled pages: the tiles and their offsets, the page
// range, visible layers and tile edges, the progress, the cancel keystroke,
// the refusals, and a real printed file rendered to pixels.
#include "drawing/DocumentFixture.h"
#include "drawing/DocumentInvariants.h"
#include "drawing/document/Layer.h"
#include "drawing/document/Suivi_Impression.h"
#include "drawing/objects/ObjetEssai.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/Color.h"
#include "platform/FolderItem.h"
#include "platform/Graphics.h"
#include "platform/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// A drawing object that draws the diagonal of its box, so a printed page
// shows where each object landed; it can run a step while it is drawn.
class ObjetTrace : public Objet_Dessin {
public:
    // Pen width in points.
    double Epaisseur = 0;
    // Run at the start of every Dessine call, before any ink, so a test can act while printing is
    // under way: type the cancel keystroke, or read Impression_En_Cours.
    std::function<void()> PendantDessin;

    // Draws from (Min_x, Min_y) to (Max_x, Max_y). The tile offsets are added before the zoom is
    // applied, so an object at x 700 printed on a tile with xo = -500 lands at 200 × zoom.
    void Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom) override
    {
        if (PendantDessin)
            PendantDessin();
        g.SetForeColor(platform::Color::RGB(0, 0, 0));
        // The pen width is scaled by the zoom, so a 2-point pen stays 2 points at any resolution.
        // A width of zero or less falls back to a pen of 1.
        g.SetPenSize(Epaisseur > 0 ? Epaisseur * zoom : 1);
        g.DrawLine((Min_x + static_cast<double>(xo)) * zoom, (Min_y + static_cast<double>(yo)) * zoom,
                   (Max_x + static_cast<double>(xo)) * zoom, (Max_y + static_cast<double>(yo)) * zoom);
    }
};

// Each progress call is recorded as a string, in order, so a test can compare the whole sequence:
// show, page count, each page started, close.
class SuiviEnregistre : public Suivi_Impression {
public:
    void Montre() override { Log.push_back("montre"); }
    void Nombre_Pages(std::int64_t count) override { Log.push_back("sur " + std::to_string(count)); }
    void Page(std::int64_t number) override { Log.push_back("page " + std::to_string(number)); }
    void Ferme() override { Log.push_back("ferme"); }
    Strings Log;
};

class Impression : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // Remplace installs the provider that hands the print code this fixture's suivi and
        // returns the previous provider. TearDown puts that provider back.
        precedent = Suivi_Impression::Remplace([this]() -> Suivi_Impression& { return suivi; });
    }
    void TearDown() override
    {
        Suivi_Impression::Remplace(precedent);
        DocumentFixture::TearDown();
    }

    // A document whose page is w x h points, printed on pages of 500 x 700
    // points of printable area.
    std::shared_ptr<WDessin> Document(std::int64_t w = 500, std::int64_t h = 700)
    {
        auto doc = WDessin::Create();
        doc->MyPSetup = std::make_shared<platform::PageSetup>();
        // 600 x 800 paper with 50-point margins on every side leaves the 500 x 700 printable area
        // that every tile count and offset in these tests is based on.
        EXPECT_TRUE(doc->MyPSetup->SetSettingsString("paper=600x800;orientation=P;margins=50,50,50,50"));
        doc->Init_Dessin();
        // Set after Init_Dessin. These are the page sizes the tiling reads: a width of 501 at 72
        // dpi already needs two tiles across.
        doc->Largeur_Dessin_initiale = w;
        doc->Hauteur_Dessin_initiale = h;
        return doc;
    }

    template <class O = ObjetTrace>
    static std::shared_ptr<O> Ajoute(WDessin& doc, double x1, double y1, double x2, double y2,
                                      std::int64_t layer = 0)
    {
        // The box is taken straight from the two points, without normalising it. For ObjetTrace
        // the drawn line therefore runs from the first point to the second, and the expected "line
        // a -> b" strings keep that order.
        auto objet = std::make_shared<O>();
        objet->LPoints = {Point{x1, y1}, Point{x2, y2}};
        objet->Min_x = x1;
        objet->Min_y = y1;
        objet->Max_x = x2;
        objet->Max_y = y2;
        objet->Num_Layer = layer;
        doc.Liste_Objet.push_back(objet);
        // Dim_Liste is kept equal to the list's size. Liste_Objet[0] is already taken, so the
        // first object added here sits at index 1.
        doc.Dim_Liste = doc.Dim_Liste + 1;
        return objet;
    }

    // Queues the answer for the next print dialog: the device resolution in dpi and the page
    // range. The default 1 to 9999 covers every tile.
    static void Reponse(double resolution, int first = 1, int last = 9999)
    {
        platform::TestHooks::AnswerNextPrint(platform::TestHooks::PrintAnswer{resolution, first, last});
    }

    // The printed pages of the only job, each page its lines' ends.
    static std::vector<Strings> Pages()
    {
        // Exactly one job is expected. An empty log yields no pages at all, which is how the
        // 5-to-9 range case shows that no blank sheet was printed.
        EXPECT_EQ(platform::TestHooks::PrintedJobs().size(), 1u);
        std::vector<Strings> pages;
        if (platform::TestHooks::PrintedJobs().empty())
            return pages;
        const Strings& log = platform::TestHooks::PrintedJobs()[0];
        if (!log.empty())
            pages.emplace_back();
        // A non-empty log opens the first page, and each "nextpage" opens another. Only "line"
        // entries are kept, cut before " colour", so colour plays no part in the comparisons.
        for (const std::string& entry : log) {
            if (entry == "nextpage")
                pages.emplace_back();
            else if (entry.rfind("line ", 0) == 0)
                pages.back().push_back(entry.substr(0, entry.find(" colour")));
        }
        return pages;
    }

    SuiviEnregistre suivi;
    Suivi_Impression::Fournisseur precedent;
};

// A page that fits gives one tile at offset 0,0. Zoom and drawing sizes come back as they were,
// but the offsets stay at the last tile's values (0 here) and the selection is cleared.
TEST_F(Impression, APageThatFitsIsOneTileAndTheDocumentIsAsBeforeButUnselected)
{
    auto doc = Document();
    Ajoute(*doc, 10, 20, 110, 20);
    doc->Selectionne_Objet();
    doc->Echelle = 20;
    doc->Coef_Zoom = 1.5;
    doc->Largeur_Dessin = 321;
    doc->Hauteur_Dessin = 654;
    doc->deltax = 17;
    Reponse(72);

    doc->Imprime_Dessin();

    EXPECT_EQ(Pages(), (std::vector<Strings>{{"line 10,20 -> 110,20"}}));
    EXPECT_EQ(suivi.Log, (Strings{"montre", "sur 1", "page 1", "ferme"}));
    EXPECT_EQ(doc->deltax, 0);
    EXPECT_EQ(doc->deltay, 0);
    EXPECT_EQ(doc->Coef_Zoom, 1.5);
    EXPECT_EQ(doc->Largeur_Dessin, 321);
    EXPECT_EQ(doc->Hauteur_Dessin, 654);
    EXPECT_EQ(doc->NbSelected, 0);
    EXPECT_FALSE(doc->Liste_Objet[1]->Selected);
    EXPECT_EQ(doc->Echelle, 50) << "the active layer's scale, after the deselection";
    EXPECT_EQ(platform::TestHooks::Beeps(), 0);
    EXPECT_FALSE(WDessin::Impression_En_Cours());
    EXPECT_TRUE(crashes.Reports().empty());
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Impression, TilesFollowTheScaledPageAndTheirOffsetsAreTruncated)
{
    struct Case {
        const char* name;
        double resolution;
        std::int64_t w, h;
        Strings progress;
        Strings calls; // of an object covering the whole page
        std::int64_t lastDeltax, lastDeltay;
    };
    // Case one: 501 points at 72 dpi is 501 pixels against 500 printable pixels, so there are two
    // tiles and the second is offset by -500.
    const Case cases[] = {
        {"one device pixel wider than the printable width", 72, 501, 700,
         {"montre", "sur 2", "page 1", "page 2", "ferme"},
         {"Dessine 0 0 1", "Dessine -500 0 1"}, -500, 0},
        // 300 dpi: the printable width is 2083 pixels (2083.33 truncated),
        // the page 1000 x 4.1667 = 4167 pixels, so three tiles; the offsets
        // -2083 / 4.1667 = -499.92 and -4166 / 4.1667 = -999.84 truncate
        // toward zero.
        {"300 dpi, three tiles across", 300, 1000, 600,
         {"montre", "sur 3", "page 1", "page 2", "page 3", "ferme"},
         {"Dessine 0 0 4.166667", "Dessine -499 0 4.166667", "Dessine -999 0 4.166667"}, -999, 0},
        {"two rows, numbered across each row", 72, 1000, 1400,
         {"montre", "sur 4", "page 1", "page 2", "page 3", "page 4", "ferme"},
         {"Dessine 0 0 1", "Dessine -500 0 1", "Dessine 0 -700 1", "Dessine -500 -700 1"}, -500, -700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::TestHooks::Reset();
        suivi.Log.clear();
        auto doc = Document(c.w, c.h);
        auto tout = Ajoute<ObjetEssai>(*doc, 0, 0, static_cast<double>(c.w), static_cast<double>(c.h));
        Reponse(c.resolution);

        doc->Imprime_Dessin();

        EXPECT_EQ(suivi.Log, c.progress);
        EXPECT_EQ(tout->Calls, c.calls);
        EXPECT_EQ(doc->deltax, c.lastDeltax) << "the offsets of the last tile stay";
        EXPECT_EQ(doc->deltay, c.lastDeltay);
        // Unlike deltax and deltay, which keep the last tile's offsets, the zoom and the drawing
        // width come out the same for every tiling.
        EXPECT_EQ(doc->Coef_Zoom, 1);
        EXPECT_EQ(doc->Largeur_Dessin, 500);
    }
}

// Each object is shifted by its tile's offset: 710,310 on tile 2 (xo -500) draws at 210,310;
// 220,1020 on tile 3 (yo -700) draws at 220,320; 730,1030 on tile 4 draws at 230,330.
TEST_F(Impression, OnlyTilesInThePageRangeArePrintedWithoutBlankSheets)
{
    // A 2 x 2 tiling with one line on each tile, each drawn at its own place
    // on its tile.
    const Strings t1 = {"line 200,300 -> 300,400"};
    const Strings t2 = {"line 210,310 -> 310,410"};
    const Strings t3 = {"line 220,320 -> 320,420"};
    const Strings t4 = {"line 230,330 -> 330,430"};
    struct Case {
        int first, last;
        std::vector<Strings> pages;
    };
    // A range of 0 to 0 prints everything, like 1 to 9999. A range of 5 to 9 starts past the four
    // tiles, so nothing is printed.
    const Case cases[] = {
        {2, 3, {t2, t3}},
        {0, 0, {t1, t2, t3, t4}},
        {1, 9999, {t1, t2, t3, t4}},
        {4, 4, {t4}},
        {5, 9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " to " + std::to_string(c.last));
        platform::TestHooks::Reset();
        suivi.Log.clear();
        auto doc = Document(1000, 1400);
        Ajoute(*doc, 200, 300, 300, 400);
        Ajoute(*doc, 710, 310, 810, 410);
        Ajoute(*doc, 220, 1020, 320, 1120);
        Ajoute(*doc, 730, 1030, 830, 1130);
        Reponse(72, c.first, c.last);

        doc->Imprime_Dessin();

        EXPECT_EQ(Pages(), c.pages);
        EXPECT_EQ(suivi.Log, (Strings{"montre", "sur 4", "page 1", "page 2", "page 3", "page 4", "ferme"}))
            << "every tile is counted, printed or not";
    }
}

TEST_F(Impression, HiddenLayersAndTheSelectionRectangleNeverPrintAndTileEdgesPrintOnBothSides)
{
    auto doc = Document(1000, 700);
    auto cache = std::make_shared<Layer>();
    cache->Init(1, 50, "Cach\xC3\xA9");
    cache->Fl_Visible = false;
    doc->Tab_Layers.push_back(cache);
    auto rectangle = std::make_shared<ObjetEssai>();
    rectangle->Boite(0, 0, 1000, 700);
    // Slot 0 is replaced with a box covering the whole page. It must still draw on neither tile.
    doc->Liste_Objet[0] = rectangle;
    auto invisible = Ajoute<ObjetEssai>(*doc, 0, 0, 1000, 700, 1);
    // Its box ends on the edge between the two tiles, at 500 points.
    auto bord = Ajoute<ObjetEssai>(*doc, 400, 10, 500, 20);
    // Starts one point past the tile edge, so it is drawn on the second tile only. bord, whose box
    // ends exactly at 500, is drawn on both.
    auto loin = Ajoute<ObjetEssai>(*doc, 501, 10, 600, 20);
    Reponse(72);

    doc->Imprime_Dessin();

    EXPECT_TRUE(rectangle->Calls.empty());
    EXPECT_TRUE(invisible->Calls.empty());
    EXPECT_EQ(bord->Calls, (Strings{"Dessine 0 0 1", "Dessine -500 0 1"}));
    EXPECT_EQ(loin->Calls, (Strings{"Dessine -500 0 1"}));
}

TEST_F(Impression, TheCancelKeystrokeEndsThePageInProgressAndStopsEverything)
{
    // 1500 points across gives three tiles. premier, at x 510, is on tile 2, where its Dessine
    // types the cancel keystroke.
    auto doc = Document(1500, 700);
    Ajoute(*doc, 10, 10, 20, 20);
    auto premier = Ajoute(*doc, 510, 10, 520, 20);
    Ajoute(*doc, 530, 10, 540, 20);
    Ajoute(*doc, 1010, 10, 1020, 20);
    premier->PendantDessin = [] { platform::TestHooks::TypeCancelKeystroke(); };
    doc->Coef_Zoom = 2;
    doc->Largeur_Dessin = 11;
    doc->Hauteur_Dessin = 12;
    Reponse(72);

    doc->Imprime_Dessin();

    // Page 2 holds only premier (510 − 500 = 10). The object at 530, drawn after the keystroke, is
    // missing, and tile 3 never starts. The progress still closes.
    EXPECT_EQ(Pages(), (std::vector<Strings>{{"line 10,10 -> 20,20"}, {"line 10,10 -> 20,20"}}))
        << "the second page ends with the object drawn when the keystroke came";
    EXPECT_EQ(suivi.Log, (Strings{"montre", "sur 3", "page 1", "page 2", "ferme"}));
    // The zoom and the drawing sizes set before printing are restored, even after a cancel.
    EXPECT_EQ(doc->Coef_Zoom, 2);
    EXPECT_EQ(doc->Largeur_Dessin, 11);
    EXPECT_EQ(doc->Hauteur_Dessin, 12);

    // A keystroke typed before printing starts does not count.
    platform::TestHooks::Reset();
    suivi.Log.clear();
    premier->PendantDessin = nullptr;
    // Typed before Imprime_Dessin, so all three pages still print.
    platform::TestHooks::TypeCancelKeystroke();
    Reponse(72);
    doc->Imprime_Dessin();
    EXPECT_EQ(Pages().size(), 3u);
}

TEST_F(Impression, ACancelledDialogBeepsOnceAndChangesNothing)
{
    auto doc = Document(1000, 700);
    Ajoute(*doc, 10, 10, 20, 20);
    doc->Selectionne_Objet();
    doc->Echelle = 20;
    doc->Coef_Zoom = 3;
    // No answer means the dialog was cancelled.
    platform::TestHooks::AnswerNextPrint(std::nullopt);

    doc->Imprime_Dessin();

    EXPECT_EQ(platform::TestHooks::Beeps(), 1);
    EXPECT_EQ(platform::TestHooks::PrintDialogs(), 1);
    EXPECT_TRUE(platform::TestHooks::PrintedJobs().empty());
    EXPECT_TRUE(suivi.Log.empty());
    EXPECT_EQ(doc->NbSelected, 1);
    EXPECT_EQ(doc->Echelle, 20);
    EXPECT_EQ(doc->Coef_Zoom, 3);
    EXPECT_FALSE(WDessin::Impression_En_Cours());
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

// A zero, tiny or negative resolution is refused before any progress is shown or any object is
// drawn. The refusal is one beep; the selection and the zoom are left alone, and no crash is
// reported.
TEST_F(Impression, APrinterWithoutPageOrResolutionIsRefusedWithoutDividingByZero)
{
    // 0.1 dpi leaves a printable page of 0.69 x 0.97 pixels: no whole pixel.
    for (const double resolution : {0.0, 0.1, -72.0}) {
        SCOPED_TRACE(resolution);
        platform::TestHooks::Reset();
        suivi.Log.clear();
        auto doc = Document(1000, 700);
        auto objet = Ajoute<ObjetEssai>(*doc, 10, 10, 20, 20);
        doc->Selectionne_Objet();
        Reponse(resolution);

        doc->Imprime_Dessin();

        EXPECT_EQ(platform::TestHooks::Beeps(), 1);
        EXPECT_TRUE(suivi.Log.empty());
        EXPECT_TRUE(objet->Calls.empty());
        EXPECT_EQ(doc->NbSelected, 1);
        EXPECT_EQ(doc->Coef_Zoom, 1);
        EXPECT_TRUE(crashes.Reports().empty());
    }
}

TEST_F(Impression, PrintingIsKnownToBeUnderWayOnlyWhileItRuns)
{
    auto doc = Document();
    bool pendant = false;
    // Records, while the object is being drawn, whether printing is reported as under way.
    Ajoute(*doc, 10, 10, 20, 20)->PendantDessin = [&] { pendant = WDessin::Impression_En_Cours(); };
    EXPECT_FALSE(WDessin::Impression_En_Cours());
    Reponse(72);
    doc->Imprime_Dessin();
    EXPECT_TRUE(pendant);
    EXPECT_FALSE(WDessin::Impression_En_Cours());
}

TEST_F(Impression, ARunTimeErrorIsReportedAndTheProgressClosed)
{
    auto doc = Document();
    // The object names a layer the document does not have. The error is reported under
    // WDessin:Imprime_Dessin, and the progress and the under-way flag are still closed.
    Ajoute(*doc, 10, 10, 20, 20, 7); // no layer 7
    Reponse(72);

    doc->Imprime_Dessin();

    EXPECT_EQ(crashes.Where(), Strings{"WDessin:Imprime_Dessin"});
    EXPECT_EQ(suivi.Log, (Strings{"montre", "sur 1", "page 1", "ferme"}));
    EXPECT_FALSE(WDessin::Impression_En_Cours());
}

// The printer path itself, into a PDF file, rendered by pdftoppm at 72 dpi
// (one pixel per point) and read as grey levels.
class ImpressionPdf : public Impression {
protected:
    // Grey levels, one byte per pixel, row by row: pixel (x, y) is at y × largeur + x.
    struct Gris {
        int largeur = 0, hauteur = 0;
        std::vector<unsigned char> pixels;
        int At(int x, int y) const { return pixels[static_cast<std::size_t>(y * largeur + x)]; }
    };

    // Reads a binary PGM: the magic "P5", then width, height and maximum value. The single get()
    // skips the one whitespace byte between the header and the raw pixels.
    static Gris LitPgm(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::string magic;
        int maxval = 0;
        Gris g;
        in >> magic >> g.largeur >> g.hauteur >> maxval;
        in.get();
        EXPECT_EQ(magic, "P5");
        EXPECT_EQ(maxval, 255);
        g.pixels.resize(static_cast<std::size_t>(g.largeur * g.hauteur));
        in.read(reinterpret_cast<char*>(g.pixels.data()), static_cast<std::streamsize>(g.pixels.size()));
        return g;
    }

    // Dark exactly around x along the row y: the line is there, and only there.
    static ::testing::AssertionResult TraitVertical(const Gris& g, int x, int y)
    {
        // A 2-point line centred on column x covers columns x-1 and x at 72 dpi, so the darker of
        // the two must be below 100.
        const int centre = std::min(g.At(x - 1, y), g.At(x, y));
        if (centre > 100)
            return ::testing::AssertionFailure() << "no line at " << x << "," << y << " (grey " << centre << ")";
        // Columns x-6 and x+5 lie five pixels beyond the line's two columns on either side. Both
        // must be near white, so a line drawn a few pixels off fails.
        for (const int d : {-6, 5}) {
            if (g.At(x + d, y) < 230)
                return ::testing::AssertionFailure() << "ink at " << x + d << "," << y << ": the line is misplaced";
        }
        return ::testing::AssertionSuccess();
    }
    // Both columns that a line at x would darken are near white.
    static bool Blanc(const Gris& g, int x, int y) { return g.At(x, y) >= 230 && g.At(x - 1, y) >= 230; }
};

TEST_F(ImpressionPdf, ALineLandsOnItsTileAtItsPlace)
{
    // The folder is emptied first, so page files left by an earlier run cannot satisfy the
    // existence checks below.
    const fs::path dossier = fs::path(platform::TestEnvironment::Home()) / "pdf";
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    const std::string pdf = (dossier / "dessin.pdf").string();

    // 900 x 700 points over a printable area of 500 x 700 at 50 points from
    // the paper's edges: two tiles across.
    auto doc = Document(900, 700);
    auto gauche = Ajoute(*doc, 100, 100, 100, 300);
    auto droite = Ajoute(*doc, 700, 400, 700, 600);
    gauche->Epaisseur = 2;
    droite->Epaisseur = 2;
    // Printed at 144 dpi into the PDF named in the answer. Rendering at 72 dpi gives one pixel per
    // point whatever the print resolution.
    platform::TestHooks::AnswerNextPrint(platform::TestHooks::PrintAnswer{144, 1, 9999, pdf});

    doc->Imprime_Dessin();
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(suivi.Log, (Strings{"montre", "sur 2", "page 1", "page 2", "ferme"}));

    // pdftoppm writes page-1.pgm, page-2.pgm and so on under the given prefix. The paths are
    // quoted for the shell.
    const std::string commande = "pdftoppm -r 72 -gray '" + pdf + "' '" + (dossier / "page").string() + "'";
    ASSERT_EQ(std::system(commande.c_str()), 0) << "pdftoppm (poppler-utils) renders the printed file";
    ASSERT_TRUE(fs::exists(dossier / "page-1.pgm"));
    ASSERT_TRUE(fs::exists(dossier / "page-2.pgm"));
    EXPECT_FALSE(fs::exists(dossier / "page-3.pgm")) << "two tiles, two pages";

    const Gris p1 = LitPgm((dossier / "page-1.pgm").string());
    const Gris p2 = LitPgm((dossier / "page-2.pgm").string());
    // 600 x 800 is the whole paper at one pixel per point, margins included, so paper coordinates
    // are the tile coordinates plus 50.
    ASSERT_EQ(p1.largeur, 600);
    ASSERT_EQ(p1.hauteur, 800);
    // The left line, x 100 on the first tile: 50 + 100 on the paper, from
    // 50 + 100 down to 50 + 300.
    EXPECT_TRUE(TraitVertical(p1, 150, 250));
    EXPECT_TRUE(Blanc(p1, 150, 360)) << "the line ends at 350";
    // The right line, x 700 on the second tile, which starts at x 500.
    EXPECT_TRUE(TraitVertical(p2, 250, 550));
    EXPECT_TRUE(Blanc(p2, 250, 440)) << "the line starts at 450";
    // Each only on its own tile.
    EXPECT_TRUE(Blanc(p1, 250, 550));
    EXPECT_TRUE(Blanc(p2, 150, 250));
}

} // namespace
