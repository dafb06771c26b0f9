// "Dessiner" through to the sheet: a new document holding the full sheet and
// its title block, written and opened for the screen or printed for the
// printer, and the take-off's entry row filled with the column.
#include "ColumnFixture.h"

#include "column/DialFichierDessin.h"
#include "drawing/PinnedTextMetrics.h"
#include "drawing/document/WDessin.h"
#include "drawing/objects/Objet_String.h"
#include "platform/CheckBox.h"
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
