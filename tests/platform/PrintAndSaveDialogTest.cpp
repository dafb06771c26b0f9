#include "platform/Application.h"
#include "platform/Graphics.h"
#include "platform/PageSetup.h"
#include "platform/PrintJob.h"
#include "platform/SaveDialog.h"
#include "platform/TestHooks.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>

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
    EXPECT_EQ(platform::PrintJob::Open(setup), nullptr);
    EXPECT_EQ(TestHooks::PrintDialogs(), 1);
    EXPECT_TRUE(TestHooks::PrintedJobs().empty());
}

TEST_F(PrintAndSaveDialogs, AnsweredPrintRecordsItsPagesInDeviceUnits)
{
    platform::PageSetup setup;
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
        EXPECT_TRUE(TestHooks::PrintedJobs().empty()) << "pages go out when the job finishes";
    }
    ASSERT_EQ(TestHooks::PrintedJobs().size(), 1u);
    const auto& log = TestHooks::PrintedJobs()[0];
    ASSERT_EQ(log.size(), 2u);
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
    TestHooks::AnswerNextPrint(TestHooks::PrintAnswer{144, 2, 3, pdf});
    {
        auto job = platform::PrintJob::Open(setup);
        ASSERT_NE(job, nullptr);
        EXPECT_EQ(job->HorizontalResolution(), 144);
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
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page ")
                  + bytes.count("/Type /Page>"),
              2)
        << "two pages";
}

TEST_F(PrintAndSaveDialogs, CancelledPrintAnswerGivesNoJob)
{
    platform::PageSetup setup;
    TestHooks::AnswerNextPrint(std::nullopt);
    EXPECT_EQ(platform::PrintJob::Open(setup), nullptr);
}

TEST_F(PrintAndSaveDialogs, SaveDialogAnswersTheChosenFileOrNothing)
{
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
    app.DeclareFileType({"text", ".txt", "TEXT", "", "", true, "Texte"});
    app.DeclareFileType({"raw", "", "", "", "", false});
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

} // namespace
