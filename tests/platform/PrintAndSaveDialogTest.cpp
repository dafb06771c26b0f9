/*
 * Drives the print and save dialogs without a user. TestHooks answers the next dialog as queued by
 * AnswerNextPrint or AnswerNextSave. It also records the dialogs shown, the draw log of each
 * recorded print job, the PDF file each print dialog proposed, and each save filter. An unanswered
 * dialog counts as cancelled. The fixture resets the hooks before and after each test, so queued
 * answers, records and the last PDF folder never carry over. The last tests check the toolkit's
 * French catalogue against the README.
 */
#include "platform/Application.h"
#include "platform/FolderItem.h"
#include "platform/Graphics.h"
#include "platform/PageSetup.h"
#include "platform/PrintJob.h"
#include "platform/SaveDialog.h"
#include "platform/TestEnvironment.h"
#include "platform/TestHooks.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

using platform::TestHooks;

class PrintAndSaveDialogs : public ::testing::Test {
protected:
    void SetUp() override { TestHooks::Reset(); }
    void TearDown() override { TestHooks::Reset(); }
};

TEST_F(PrintAndSaveDialogs, UnansweredPrintDialogIsCancelled)
{
    platform::PageSetup setup;
    // Nothing was queued, so the dialog is shown once, counts as cancelled and gives no job.
    EXPECT_EQ(platform::PrintJob::Open(setup), nullptr);
    EXPECT_EQ(TestHooks::PrintDialogs(), 1);
    EXPECT_TRUE(TestHooks::PrintedJobs().empty());
}

TEST_F(PrintAndSaveDialogs, AnsweredPrintRecordsItsPagesInDeviceUnits)
{
    platform::PageSetup setup;
    // Resolution 144 and pages 2 to 3; at this resolution the job's page measures twice the
    // setup's.
    TestHooks::AnswerNextPrint(TestHooks::PrintAnswer{144, 2, 3});
    {
        auto job = platform::PrintJob::Open(setup);
        ASSERT_NE(job, nullptr);
        EXPECT_EQ(job->HorizontalResolution(), 144);
        EXPECT_DOUBLE_EQ(job->PageWidth(), setup.PageWidth() * 2);
        EXPECT_DOUBLE_EQ(job->PageHeight(), setup.PageHeight() * 2);
        EXPECT_EQ(job->FirstPage(), 2);
        EXPECT_EQ(job->LastPage(), 3);
        EXPECT_EQ(job->graphics().FirstPage(), 2);
        job->graphics().DrawLine(0, 0, 10, 0);
        job->graphics().NextPage();
        // The pages are handed on only when the job goes out of scope at the closing brace.
        EXPECT_TRUE(TestHooks::PrintedJobs().empty()) << "pages go out when the job finishes";
    }
    ASSERT_EQ(TestHooks::PrintedJobs().size(), 1u);
    const auto& log = TestHooks::PrintedJobs()[0];
    ASSERT_EQ(log.size(), 2u);
    // rfind at position 0 tests for a prefix: the entry must start with the line's two ends, and
    // the colour and pen after them are not checked.
    EXPECT_EQ(log[0].rfind("line 0,0 -> 10,0", 0), 0u) << log[0];
    EXPECT_EQ(log[1], "nextpage");
}

TEST_F(PrintAndSaveDialogs, APdfAnswerPrintsThroughThePrinterIntoTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string pdf = dir.filePath("job.pdf").toStdString();
    platform::PageSetup setup;
    ASSERT_TRUE(setup.SetSettingsString("paper=600x800;orientation=P;margins=50,50,50,50"));
    // With a file path as the fourth field, the job prints into that PDF instead of being
    // recorded.
    TestHooks::AnswerNextPrint(TestHooks::PrintAnswer{144, 2, 3, pdf});
    {
        auto job = platform::PrintJob::Open(setup);
        ASSERT_NE(job, nullptr);
        EXPECT_EQ(job->HorizontalResolution(), 144);
        // The numbers fit the paper inside its margins at twice the scale: (600 − 50 − 50) × 2 =
        // 1000 and (800 − 50 − 50) × 2 = 1400.
        EXPECT_EQ(job->PageWidth(), 1000);
        EXPECT_EQ(job->PageHeight(), 1400);
        EXPECT_EQ(job->FirstPage(), 2);
        EXPECT_EQ(job->LastPage(), 3);
        EXPECT_EQ(job->graphics().Width(), 1000);
        job->graphics().DrawLine(0, 0, 100, 100);
        job->graphics().NextPage();
        job->graphics().DrawLine(0, 0, 100, 100);
    }
    EXPECT_TRUE(TestHooks::PrintedJobs().empty()) << "printed, not recorded";
    QFile file(QString::fromStdString(pdf));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Each page object's "/Type /Page" is counted with any of four following characters, which
    // leaves out "/Type /Pages"; two drawings split by NextPage make two pages.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page ")
                  + bytes.count("/Type /Page>"),
              2)
        << "two pages";
}

// The name proposed for the PDF file of a document: made fit for a file
// name, whatever the site or the column is called.
TEST_F(PrintAndSaveDialogs, TheProposedPdfFileIsTheDocumentsNameFitForAFile)
{
    // Each case shows one rule. Slashes, backslashes, the characters : * ? " < > | and tab or
    // newline each become "-". Leading dots go, and spaces around the name and a final dot are
    // trimmed. A name left empty falls back to "print". Accented letters and guillemets stay.
    const struct {
        const char* document;
        const char* file;
    } cases[] = {
        {"Les Tilleuls - P1", "Les Tilleuls - P1.pdf"},
        {"Bât. A/B - P1", "Bât. A-B - P1.pdf"},
        {"a\\b:c*d?e\"f<g>h|i", "a-b-c-d-e-f-g-h-i.pdf"},
        {"tab\there\nnewline", "tab-here-newline.pdf"},
        {".cache - P1", "cache - P1.pdf"},
        {"  P1 .", "P1.pdf"},
        {"...", "print.pdf"},
        {"Résidence « Étoile » - P1", "Résidence « Étoile » - P1.pdf"},
    };
    const platform::FolderItem documents = platform::FolderItem::DocumentsFolder();
    for (const auto& c : cases)
        EXPECT_EQ(platform::PrintJob::ProposedPdfFile(c.document), documents.Child(c.file).Path()) << c.document;

    // Cut short enough for any disk, never inside a character.
    std::string longName;
    // 150 two-byte "é" make 300 bytes, over 255, so the name has to be cut.
    for (int i = 0; i < 150; ++i)
        longName += "é";
    const std::string proposed = platform::FolderItem(platform::PrintJob::ProposedPdfFile(longName)).Name();
    EXPECT_LE(proposed.size(), 255u);
    ASSERT_GT(proposed.size(), 100u);
    // The stem is the name without its four bytes of ".pdf"; an even length that is also a prefix
    // of the input means the cut fell between characters.
    const std::string stem = proposed.substr(0, proposed.size() - 4);
    EXPECT_EQ(proposed.substr(stem.size()), ".pdf");
    EXPECT_EQ(stem, longName.substr(0, stem.size()));
    EXPECT_EQ(stem.size() % 2, 0u) << "whole characters of two bytes";
}

// Each print dialog proposes its document's PDF file in the folder of the
// last PDF printed (the Documents folder before any), and the PDF printed
// carries the document's name as its title.
TEST_F(PrintAndSaveDialogs, ThePdfIsProposedInTheFolderUsedLastAndTitledAfterTheDocument)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string pdf = dir.filePath("plan.pdf").toStdString();
    platform::PageSetup setup;
    // Last page 9999 and a PDF path inside dir: after this job, dir is the folder that proposals
    // use.
    TestHooks::AnswerNextPrint(TestHooks::PrintAnswer{72, 1, 9999, pdf});
    {
        auto job = platform::PrintJob::Open(setup, "Les Tilleuls - P1");
        ASSERT_NE(job, nullptr);
        job->graphics().DrawLine(0, 0, 10, 10);
    }
    // No path means the printer, which leaves the last PDF folder at dir.
    TestHooks::AnswerNextPrint(TestHooks::PrintAnswer{72}); // to the printer
    // The returned job is dropped at once; only the proposal recorded by its dialog matters here.
    platform::PrintJob::Open(setup, "Les Tilleuls - P2");
    // Nothing is queued, so this one is cancelled, yet its proposal was already recorded, still in
    // dir.
    platform::PrintJob::Open(setup, "Les Tilleuls - P3"); // cancelled
    // Without a document name the proposal is recorded as an empty string.
    platform::PrintJob::Open(setup);                      // no name: the dialog's own
    EXPECT_EQ(TestHooks::ProposedPdfFiles(),
              (std::vector<std::string>{
                  platform::FolderItem::DocumentsFolder().Child("Les Tilleuls - P1.pdf").Path(),
                  dir.filePath("Les Tilleuls - P2.pdf").toStdString(),
                  dir.filePath("Les Tilleuls - P3.pdf").toStdString(),
                  "",
              }));

    // Runs pdfinfo through the shell with the path in single quotes, and collects its whole
    // output.
    const std::string commande = "pdfinfo '" + pdf + "'";
    FILE* info = popen(commande.c_str(), "r");
    ASSERT_NE(info, nullptr);
    std::string texte;
    char ligne[512];
    while (fgets(ligne, sizeof ligne, info))
        texte += ligne;
    ASSERT_EQ(pclose(info), 0) << "pdfinfo (poppler-utils) reads the printed file";
    const auto titre = texte.find("Title:");
    ASSERT_NE(titre, std::string::npos) << texte;
    // Skips the six characters of "Title:" and the spaces after them, keeping the rest of that
    // line.
    const auto debut = texte.find_first_not_of(' ', titre + 6);
    EXPECT_EQ(texte.substr(debut, texte.find('\n', titre) - debut), "Les Tilleuls - P1");

    // A new test starts as a program that has printed nothing.
    TestHooks::Reset();
    EXPECT_EQ(platform::PrintJob::ProposedPdfFile("P1"),
              platform::FolderItem::DocumentsFolder().Child("P1.pdf").Path());
}

// The print dialog cannot write into a missing folder: a home without a
// Documents folder, or a last PDF folder removed since, still gets its PDF
// proposed in a folder that exists.
TEST_F(PrintAndSaveDialogs, ThePdfIsProposedInAFolderThatExists)
{
    const platform::FolderItem home(platform::TestEnvironment::Home());
    const platform::FolderItem documents = platform::FolderItem::DocumentsFolder();
    // DocumentsFolder is the home's "Documents" child, so removing that path removes the folder it
    // names.
    ASSERT_EQ(documents, home.Child("Documents"));
    const platform::FolderItem removed = home.Child("plans");
    const auto removeDocuments = [&] { return QDir(QString::fromStdString(documents.Path())).removeRecursively(); };
    // Each case breaks the home in one way and names where "P1.pdf" must then be proposed.
    // Documents is made again when missing, the home is used when a plain file takes its place,
    // and Documents replaces a last PDF folder that has since been removed.
    const struct {
        const char* what;
        std::function<void()> arrange;
        platform::FolderItem folder; // where the PDF is proposed
    } cases[] = {
        {"no Documents folder: made", [&] { ASSERT_TRUE(removeDocuments()); }, documents},
        {"a file where Documents would be: the home folder",
         [&] {
             ASSERT_TRUE(removeDocuments());
             QFile file(QString::fromStdString(documents.Path()));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         home},
        {"the last PDF's folder removed: Documents",
         [&] {
             ASSERT_TRUE(removed.CreateAsFolder());
             // Printing one PDF into plans makes it the last PDF folder before that folder is
             // deleted.
             TestHooks::AnswerNextPrint(TestHooks::PrintAnswer{72, 1, 9999, removed.Child("plan.pdf").Path()});
             platform::PageSetup setup;
             ASSERT_NE(platform::PrintJob::Open(setup, "plan"), nullptr);
             ASSERT_TRUE(removed.Child("plan.pdf").Delete());
             ASSERT_TRUE(removed.Delete());
         },
         documents},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset first, so an earlier case's last PDF folder does not carry into this one.
        TestHooks::Reset();
        c.arrange();
        TestHooks::AnswerNextPrint(TestHooks::PrintAnswer{72}); // to the printer
        platform::PageSetup setup;
        // Printed to the printer; the proposal is recorded when the dialog is shown all the same.
        platform::PrintJob::Open(setup, "P1");
        ASSERT_FALSE(TestHooks::ProposedPdfFiles().empty());
        const platform::FolderItem proposed(TestHooks::ProposedPdfFiles().back());
        EXPECT_EQ(proposed, c.folder.Child("P1.pdf"));
        EXPECT_TRUE(proposed.Parent().IsFolder());
        // The next test finds the home as the program made it.
        if (!documents.IsFolder()) {
            ASSERT_TRUE(documents.Delete());
        }
        ASSERT_TRUE(documents.CreateAsFolder());
    }
}

TEST_F(PrintAndSaveDialogs, CancelledPrintAnswerGivesNoJob)
{
    platform::PageSetup setup;
    // An explicit nullopt answer cancels, just as no answer does.
    TestHooks::AnswerNextPrint(std::nullopt);
    EXPECT_EQ(platform::PrintJob::Open(setup), nullptr);
}

TEST_F(PrintAndSaveDialogs, SaveDialogAnswersTheChosenFileOrNothing)
{
    // No answer is queued, so nothing is chosen, though the dialog's title is still recorded.
    EXPECT_FALSE(platform::ShowSaveDialog("Métré", "text").has_value());
    TestHooks::AnswerNextSave(std::string("/tmp/liste.txt"));
    auto chosen = platform::ShowSaveDialog("Liste", "text");
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->Path(), "/tmp/liste.txt");
    EXPECT_EQ(TestHooks::SaveDialogs(), (std::vector<std::string>{"Métré", "Liste"}));
}

// The dialog's filter names a type the application declared, with its
// extension, which a name typed without one of its own is given.
TEST_F(PrintAndSaveDialogs, SaveDialogShowsTheDeclaredTypeAndAddsItsExtension)
{
    platform::Application app;
    // The text type declares ".txt" and the display name "Texte", which make the filter "Texte
    // (*.txt)". raw declares neither, so its filter is its own name with "(*)", as for a type
    // never declared.
    app.DeclareFileType({"text", ".txt", "TEXT", "", "", true, "Texte"});
    app.DeclareFileType({"raw", "", "", "", "", false});
    // The extension is added only when the typed file name has none of its own. "metre.v2" stays
    // as typed, while "dossier.d/metre" gains ".txt" because the dot is in the folder, not the
    // name.
    const struct {
        const char* type;
        const char* typed;
        const char* chosen;
        const char* filter;
    } cases[] = {
        {"text", "/tmp/metre", "/tmp/metre.txt", "Texte (*.txt)"},
        {"text", "/tmp/metre.txt", "/tmp/metre.txt", "Texte (*.txt)"},
        {"text", "/tmp/metre.v2", "/tmp/metre.v2", "Texte (*.txt)"},
        {"text", "/tmp/dossier.d/metre", "/tmp/dossier.d/metre.txt", "Texte (*.txt)"},
        {"raw", "/tmp/metre", "/tmp/metre", "raw (*)"},
        {"undeclared", "/tmp/metre", "/tmp/metre", "undeclared (*)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.typed);
        // Reset each round so the filter list holds only this round's dialog.
        TestHooks::Reset();
        TestHooks::AnswerNextSave(std::string(c.typed));
        auto chosen = platform::ShowSaveDialog("Liste", c.type);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->Path(), c.chosen);
        EXPECT_EQ(TestHooks::SaveDialogFilters(), std::vector<std::string>{c.filter});
    }
}

} // namespace

namespace {

// The toolkit's own dialogs and their buttons read as the rest of the
// program, once the system holds their French catalogue (Debian's
// qt6-translations-l10n, installed with the other packages).
TEST(ToolkitDialogs, SpeakFrenchWhenTheCatalogueIsInstalled)
{
    // Skipped where the toolkit's translations folder has no qtbase_fr.qm.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_fr.qm"))
        GTEST_SKIP() << "no French catalogue for the toolkit on this system";
    const struct {
        const char* context;
        const char* english;
        const char* french;
    } texts[] = {
        {"QFileDialog", "Save As", "Enregistrer sous"},
        {"QPrintDialog", "Print", "Imprimer"},
        {"QPlatformTheme", "Cancel", "Annuler"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(QCoreApplication::translate(t.context, t.english).remove('&').toStdString(), t.french)
            << t.context << " " << t.english;
}

// The print dialog's texts that the system's French catalogue leaves in
// English are the ones the README's "What Pilarix does not do" names; once a
// newer catalogue translates them, the README's line goes.
TEST(ToolkitDialogs, TheTextsLeftInEnglishAreTheOnesTheReadmeNames)
{
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_fr.qm"))
        GTEST_SKIP() << "no French catalogue for the toolkit on this system";
    QFile readme(PILARIX_README);
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    const std::string texte = readme.readAll().toStdString();
    // Only the text from that heading to the end of the file is searched.
    const auto section = texte.find("## What Pilarix does not do");
    ASSERT_NE(section, std::string::npos);
    const std::string nonFait = texte.substr(section);

    // The catalogue does know these places: their neighbours are French.
    EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Color Mode").toStdString(), "Mode de couleur");
    EXPECT_EQ(QCoreApplication::translate("QPrintPropertiesDialog", "Job Options").toStdString(),
              "Options de la t\u00e2che");

    // The duplex choices of the dialog's "Options" tab, and its printer
    // properties' title and third tab.
    const struct {
        const char* context;
        const char* english;
    } texts[] = {
        {"QPrintSettingsOutput", "Double Sided Printing"},
        {"QPrintSettingsOutput", "Off"},
        {"QPrintSettingsOutput", "Long side binding"},
        {"QPrintSettingsOutput", "Short side binding"},
        {"QPrintPropertiesDialog", "Printer Properties"},
        {"QPrintPropertiesWidget", "Advanced"},
    };
    for (const auto& t : texts) {
        // A text counts as English when translate returns it unchanged; then, and only then, its
        // quoted form must appear in the section.
        const bool anglais = QCoreApplication::translate(t.context, t.english).toStdString() == t.english;
        const std::string cite = std::string("\"") + t.english + "\"";
        EXPECT_EQ(nonFait.find(cite) != std::string::npos, anglais)
            << t.english << (anglais ? " stays in English" : " is translated");
    }
}

} // namespace
