// "Dessiner" through to the sheet: a new document holding the full sheet and
// its title block, written and opened for the screen or printed for the
// printer, and the take-off's entry row filled with the column.
#include "ColumnFixture.h"

#include "column/DialFichierDessin.h"
#include "column/SheetFixture.h"
#include "column/SubDessin.h"
#include "drawing/PinnedTextMetrics.h"
#include "drawing/document/WDessin.h"
#include "drawing/objects/Objet_String.h"
#include "platform/CheckBox.h"
#include "platform/FolderItem.h"
#include "platform/PrintJob.h"
#include "takeoff/WMetre.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

class DessinePoteaux : public ColumnFixture {
protected:
    void Dessiner(bool ecran)
    {
        Mark("OptionsDessinecran", ecran);
        Mark("OptionsDessinimp", !ecran);
        Type(Inputs{});
        W().PushButton2().Press(); // the supplementary data at their defaults
    }

    static const Objet_String* Texte(const std::string& text)
    {
        const WDessin& d = *Module1::FDessin;
        for (std::int64_t i = 1; i <= d.Dim_Liste; ++i)
            if (auto* s = dynamic_cast<const Objet_String*>(d.Liste_Objet[static_cast<std::size_t>(i)].get()))
                if (s->Texte == text)
                    return s;
        return nullptr;
    }

    PinnedTextMetrics metrics;
};

TEST_F(DessinePoteaux, ScreenWritesTheSheetOpensItAndFillsTheTakeOffRow)
{
    Module1::Client = "";
    Dessiner(true);
    ASSERT_TRUE(Module1::FDessin);
    const WDessin& d = *Module1::FDessin;
    EXPECT_GT(d.Dim_Liste, 20);
    ASSERT_EQ(platform::TestHooks::OpenedDocuments().size(), 1u);
    EXPECT_EQ(std::filesystem::path(platform::TestHooks::OpenedDocuments()[0]).filename(), "Temp_Dessin.DRVX");
    EXPECT_EQ(platform::TestHooks::PrintDialogs(), 0);

    // Title block: the name on the baseline 21 points above the bottom edge,
    // the (empty) client 11 points lower; both end near the right edge.
    const Objet_String* nom = Texte("Pilarix");
    ASSERT_NE(nom, nullptr);
    EXPECT_EQ(nom->Ep_Trait, 9);
    EXPECT_EQ(nom->LPoints[1].y, static_cast<double>(d.Hauteur_Dessin - 21));
    EXPECT_EQ(nom->LPoints[0].x, std::round(nom->LPoints[0].x));
    const Objet_String* client = Texte("");
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->LPoints[1].y, static_cast<double>(d.Hauteur_Dessin - 10));
    EXPECT_NEAR(client->LPoints[0].x, static_cast<double>(d.Largeur_Dessin) - 10, 1.5);

    // The take-off row holds the column's quantities, and the take-off
    // prints on the sheet's page.
    const TPoteau& p = Column();
    EXPECT_GT(p.Pda, 0);
    WMetre& m = WMetre::Instance();
    EXPECT_EQ(m.EditField1().Text(), "P1");
    EXPECT_EQ(m.EditField2().Text(), std::to_string(p.Nombre));
    EXPECT_EQ(m.EditField3().Text(), Module1::rtoa(p.Pda, 3));
    EXPECT_EQ(m.EditField4().Text(), Module1::rtoa(p.VBeton, 3));
    EXPECT_GT(d.Largeur_Dessin, 0);
    EXPECT_EQ(m.Largeur_Page, d.Largeur_Dessin);
    EXPECT_EQ(m.Hauteur_Page, d.Hauteur_Dessin);
}

TEST_F(DessinePoteaux, PrinterPrintsAndWritesNoFileAndANewRequestReplacesTheSheet)
{
    platform::TestHooks::AnswerNextPrint(platform::TestHooks::PrintAnswer{72});
    Dessiner(false);
    EXPECT_EQ(platform::TestHooks::PrintDialogs(), 1);
    EXPECT_EQ(platform::TestHooks::PrintedJobs().size(), 1u);
    EXPECT_TRUE(platform::TestHooks::OpenedDocuments().empty());
    const auto first = Module1::FDessin;
    const std::int64_t count = first->Dim_Liste;

    // Cancelled print: the take-off row is still filled.
    WMetre::Instance().EditField1().SetText("");
    Dessiner(false);
    EXPECT_TRUE(first->IsClosed());
    EXPECT_NE(Module1::FDessin, first);
    EXPECT_EQ(Module1::FDessin->Dim_Liste, count);
    EXPECT_EQ(WMetre::Instance().EditField1().Text(), "P1");
}

// On a system where no application opens the drawing file (no CAD program),
// the file stays written and the user is told so, in French, with the file
// and the way to the sheet: the printer, whose dialog also makes a PDF.
TEST_F(DessinePoteaux, ADrawingFileNoApplicationOpensIsToldWithThePrinterOffered)
{
    const struct {
        const char* name;
        bool condensed;
        bool print;
        bool escape = false; // the key in place of "Fermer"
    } cases[] = {
        {"full sheet, closed", false, false},
        {"full sheet, printed", false, true},
        {"full sheet, Escape", false, false, true},
        {"condensed sheet, closed", true, false},
        {"condensed sheet, printed", true, true},
        {"condensed sheet, Escape", true, false, true},
    };
    const std::string fichier = WDessin::Chemin_Fichier("Temp_Dessin.DRVX");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::TestHooks::Reset();
        std::filesystem::remove(fichier);
        W().CheckBox1().SetValue(c.condensed);
        platform::TestHooks::RefuseNextOpen();
        platform::TestHooks::AnswerNextModal([](platform::Window& w) { w.PressReturn(); }); // supplementary data
        std::string message;
        platform::TestHooks::AnswerNextModal([&](platform::Window& w) {
            auto& m = dynamic_cast<DialFichierDessin&>(w);
            message = m.StaticText1().Text() + "\n" + m.StaticText2().Text() + "\n" + m.StaticText3().Text();
            EXPECT_EQ(m.StaticText2().Text(), fichier);
            EXPECT_TRUE(m.PushButton2().IsDefault());
            if (c.escape) {
                // Typed where the focus is, on the default button.
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(m.PushButton2().widget(), &key);
                EXPECT_FALSE(m.Visible()) << "Escape ends the message";
                return;
            }
            (c.print ? m.PushButton2() : m.PushButton1()).Press();
        });
        platform::TestHooks::AnswerNextPrint(platform::TestHooks::PrintAnswer{72});
        Dessiner(true);

        EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty()) << platform::TestHooks::MessageBoxes()[0];
        EXPECT_EQ(platform::TestHooks::ModalLog().back(), "Dessin \u00e0 l'\u00e9cran");
        EXPECT_NE(message.find("Aucune application"), std::string::npos) << message;
        EXPECT_NE(message.find(fichier), std::string::npos) << message;
        EXPECT_NE(message.find("(PDF)"), std::string::npos) << message;
        EXPECT_NE(message.find("Dessin \u00e0 l'imprimante"), std::string::npos) << message;
        EXPECT_TRUE(std::filesystem::exists(fichier));
        EXPECT_EQ(platform::TestHooks::PrintDialogs(), c.print ? 1 : 0);
        EXPECT_EQ(platform::TestHooks::PrintedJobs().size(), c.print ? 1u : 0u);
        EXPECT_EQ(WMetre::Instance().EditField1().Text(), "P1");
        EXPECT_EQ(platform::SharedInstance<DialFichierDessin>::Existing(), nullptr) << "the message is closed";
    }
}

// The print dialog proposes a PDF named after the site and the sheet's
// columns, in the folder the last PDF went to.
TEST_F(DessinePoteaux, ThePrintDialogProposesAPdfNamedAfterTheSiteAndTheColumns)
{
    const std::filesystem::path ailleurs = std::filesystem::path(platform::TestEnvironment::Home()) / "plans";
    std::filesystem::create_directories(ailleurs);
    const std::filesystem::path documents = platform::FolderItem::DocumentsFolder().Path();

    Module1::Nom_chantier = "Les Tilleuls";
    platform::TestHooks::AnswerNextPrint(
        platform::TestHooks::PrintAnswer{72, 1, 9999, (ailleurs / "choisi.pdf").string()});
    Dessiner(false);
    Module1::Nom_chantier = "B\u00e2t. A/B";
    Dessiner(false);
    Module1::Nom_chantier = "";
    Dessiner(false);
    // The condensed sheet: the columns gathered so far.
    W().CheckBox1().SetValue(true);
    Module1::Nom_chantier = "Les Tilleuls";
    Dessiner(false); // the box is read once the inputs are accepted: P1 again
    Type(Inputs{}, "P2");
    W().PushButton2().Press();
    EXPECT_EQ(platform::TestHooks::ProposedPdfFiles(),
              (std::vector<std::string>{
                  (documents / "Les Tilleuls - P1.pdf").string(),
                  (ailleurs / "B\u00e2t. A-B - P1.pdf").string(),
                  (ailleurs / "P1.pdf").string(),
                  (ailleurs / "Les Tilleuls - P1.pdf").string(),
                  (ailleurs / "Les Tilleuls - P1, P2.pdf").string(),
              }));
}

// A site of 206 bytes: the old cut at 200 bytes from the start fell inside it.
const std::string kChantierLong = Repete("R\u00e9sidence ", 10) + Repete("Les Hauts ", 8) + "Ports Saint-Malo";

// The file name proposed for the sheet of the columns on the site: the name
// a long site leaves them, made fit for a file. A site is cut after a whole
// word that holds a letter or a digit, marked with "…", so that the
// columns' names stay whole within 200 bytes; where not even its first word
// fits with the mark, the columns' names alone, which past the limit keep
// their end.
TEST_F(DessinePoteaux, ALongSiteIsShortenedInTheProposedPdfAndTheColumnsNamesStayWhole)
{
    ASSERT_EQ(kChantierLong.size(), 206u);
    const std::string r = "R\u00e9sidence ", h = "Les Hauts ", e = "\u00e9", euro = "\u20ac";
    // 188 characters, 196 bytes: the old cut left "P" of "P1".
    const std::string chantier188 = Repete(r, 8) + Repete(h, 9) + "Le Port Saint-Malo";
    const std::string x195(195, 'x');
    // The room ends after a dash standing alone: 184 bytes, a word more 194.
    const std::string dash = Repete(h, 16) + "\u2013 rez-de-chauss\u00e9e \u2013 b\u00e2timent nord";
    ASSERT_EQ(dash.size(), 199u);
    // The room ends after a hyphen standing alone: 181 bytes, a word more 196.
    const std::string hyphen = Repete("Groupe scolaire Les Acacias ", 6) + "- extension - agrandissement";
    ASSERT_EQ(hyphen.size(), 196u);
    // Columns' names of 194 bytes leave the site 3 bytes: "Les" and the mark
    // take 6.
    const std::string p194 = Repete("P1, ", 48) + "P1";
    ASSERT_EQ(p194.size(), 194u);
    const struct {
        const char* what;
        std::string chantier, poteaux, fichier;
    } cases[] = {
        {"short", "Les Tilleuls", "P1", "Les Tilleuls - P1.pdf"},
        {"no site", "", "P1", "P1.pdf"},
        {"a condensed sheet", "Les Tilleuls", "P1, P2", "Les Tilleuls - P1, P2.pdf"},
        {"characters a file refuses", "B\u00e2t. A/B", "P1", "B\u00e2t. A-B - P1.pdf"},
        {"200 bytes exactly", x195, "P1", x195 + " - P1.pdf"},
        {"201 bytes, no blank in the site", x195 + "x", "P1", "P1.pdf"},
        {"188 characters", chantier188, "P1", Repete(r, 8) + Repete(h, 9) + "Le Port\u2026 - P1.pdf"},
        {"206 bytes, first column", kChantierLong, "P1", Repete(r, 10) + Repete(h, 7) + "Les Hauts\u2026 - P1.pdf"},
        {"206 bytes, next column", kChantierLong, "P2", Repete(r, 10) + Repete(h, 7) + "Les Hauts\u2026 - P2.pdf"},
        {"206 bytes, three columns", kChantierLong, "P1, P2, P3",
         Repete(r, 10) + Repete(h, 7) + "Les\u2026 - P1, P2, P3.pdf"},
        {"a word that ends where the room does", "Le " + std::string(189, 'x') + " Nord", "P1",
         "Le " + std::string(189, 'x') + "\u2026 - P1.pdf"},
        {"a word that ends a byte past the room", "Le " + std::string(190, 'x') + " Nord", "P1",
         "Le\u2026 - P1.pdf"},
        {"a first word longer than the room", x195 + " Nord", "P1", "P1.pdf"},
        {"a site of two-byte letters, no blank", Repete(e, 150), "P1", "P1.pdf"},
        {"a site of three-byte characters", "a" + Repete(euro, 100), "P1", "P1.pdf"},
        {"a dash alone where the room ends", dash, "P12", Repete(h, 16) + "\u2013 rez-de-chauss\u00e9e\u2026 - P12.pdf"},
        {"a hyphen alone where the room ends", hyphen, "P1",
         Repete("Groupe scolaire Les Acacias ", 6) + "- extension\u2026 - P1.pdf"},
        {"a no-break space and a blank between words", "Le\u00a0 " + std::string(190, 'x') + " Nord", "P1",
         "Le\u2026 - P1.pdf"},
        {"a tab and a blank between words", "Le\t " + std::string(190, 'x') + " Nord", "P1", "Le\u2026 - P1.pdf"},
        {"no room for a word of the site and the mark", "Les Tilleuls", p194, p194 + ".pdf"},
        {"a long site with a character a file refuses", "B\u00e2t. A/B " + Repete(h, 20), "P1",
         "B\u00e2t. A-B " + Repete(h, 17) + "Les Hauts\u2026 - P1.pdf"},
        {"a column's name that leaves no room for the mark", "Les Tilleuls", x195, x195 + ".pdf"},
        {"a column's name past the limit", "Les Tilleuls", Repete(e, 100) + "-P17",
         "\u2026" + Repete(e, 96) + "-P17.pdf"},
        {"a column's name past the limit, no site", "", Repete(e, 100) + "-P18", "\u2026" + Repete(e, 96) + "-P18.pdf"},
    };
    for (const auto& c : cases) {
        const std::string fichier =
            platform::FolderItem(platform::PrintJob::ProposedPdfFile(SubDessin::Nom_Pdf(c.chantier, c.poteaux))).Name();
        EXPECT_EQ(fichier, c.fichier) << c.what;
        EXPECT_LE(fichier.size(), platform::PrintJob::kLongestFileName + 4) << c.what;
    }
}

// Printed one after the other, two columns of a long site are proposed files
// of their own; the sheet keeps its whole name as its title.
TEST_F(DessinePoteaux, TwoColumnsOfALongSiteAreProposedDifferentPdfFiles)
{
    Module1::Nom_chantier = kChantierLong;
    Dessiner(false);
    Type(Inputs{}, "P2");
    W().PushButton2().Press();
    const auto& proposes = platform::TestHooks::ProposedPdfFiles();
    ASSERT_EQ(proposes.size(), 2u);
    const std::string debut = Repete("R\u00e9sidence ", 10) + Repete("Les Hauts ", 7) + "Les Hauts\u2026 - ";
    EXPECT_EQ(platform::FolderItem(proposes[0]).Name(), debut + "P1.pdf");
    EXPECT_EQ(platform::FolderItem(proposes[1]).Name(), debut + "P2.pdf");
    ASSERT_TRUE(Module1::FDessin);
    EXPECT_EQ(Module1::FDessin->Titre, kChantierLong + " - P2");
}

// The sheet printed by the real printer path into a PDF file and rendered
// by pdftoppm. PILARIX_SHEET_DIR keeps the files for a look at the page
// (see the README's development notes); by default they go to the test's
// temporary home.
TEST_F(DessinePoteaux, PrintedSheetRendersAsAPage)
{
    const char* kept = std::getenv("PILARIX_SHEET_DIR");
    const std::filesystem::path dossier =
        kept ? std::filesystem::path(kept) : std::filesystem::path(platform::TestEnvironment::Home()) / "feuille";
    std::filesystem::create_directories(dossier);
    const std::string pdf = (dossier / "feuille.pdf").string();
    std::filesystem::remove(pdf);
    std::filesystem::remove(dossier / "feuille-1.png");
    std::filesystem::remove(dossier / "feuille-2.png");
    platform::TestHooks::AnswerNextPrint(platform::TestHooks::PrintAnswer{300, 1, 9999, pdf});
    Dessiner(false);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string commande = "pdftoppm -r 100 -png '" + pdf + "' '" + (dossier / "feuille").string() + "'";
    ASSERT_EQ(std::system(commande.c_str()), 0) << "pdftoppm (poppler-utils) renders the printed sheet";
    // One page: a sheet the size of the printable page fits on one tile.
    EXPECT_TRUE(std::filesystem::exists(dossier / "feuille-1.png"));
    EXPECT_FALSE(std::filesystem::exists(dossier / "feuille-2.png"));
}

} // namespace
