// Totals, ratio, the take-off file and the clipboard text of a real list.
#include "MetreFixture.h"

#include "platform/FolderItem.h"
#include "platform/TestEnvironment.h"
#include "support/FileSizeLimit.h"

#include <filesystem>

#include <fstream>
#include <sstream>

namespace {

// Each test gets its own folder, Home/metre/<test name>, made after the base fixture's SetUp.
// Files from one test therefore never meet another's, and the full-disk test can count every entry
// of that folder as its own.
class FichierTest : public MetreTest {
protected:
    void SetUp() override
    {
        MetreTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dossier = platform::FolderItem(platform::TestEnvironment::Home()).Child("metre").Child(info->name());
        dossier.CreateAsFolder();
    }

    // The example of two column types.
    void DeuxLignes()
    {
        // Steel is count × length and concrete count × fourth field: 2×10.50 + 3×5.25 = 36.75 and
        // 2×0.40 + 3×0.30 = 1.7, so the ratio is 36.75 / 1.7 = 21.617…, shown as 21.62.
        Ajoute("P1", "2", "10.50", "0.40");
        Ajoute("P2", "3", "5.25", "0.30");
    }

    std::string Fichier(const std::string& nom) const { return dossier.Child(nom).Path(); }

    // A reader of the file for the tests only: the program never reads it.
    static std::vector<std::string> Lit(const std::string& chemin)
    {
        // Binary mode leaves any carriage return in the line read, so the expected strings check
        // the line endings as well as the fields.
        std::ifstream in(chemin, std::ios::binary);
        std::vector<std::string> lignes;
        std::string ligne;
        while (std::getline(in, ligne))
            lignes.push_back(ligne);
        return lignes;
    }

    platform::FolderItem dossier{"/"};
};

TEST_F(FichierTest, TotalsOfTheExampleAndTheirRatio)
{
    DeuxLignes();
    EXPECT_DOUBLE_EQ(metre->PAcier, 36.75);
    EXPECT_DOUBLE_EQ(metre->VBeton, 1.7);
    EXPECT_EQ(Totaux(), (std::vector<std::string>{"36.75", "1.70", "21.62"}));
}

TEST_F(FichierTest, TotalsAreThoseOfTheValuesAsShown)
{
    // 1.004 is shown, and counted, as 1.00.
    Ajoute("P", "3", "1.004", "0.006");
    // 0.006 is likewise shown as 0.01: 3 × 0.01 = 0.03 of concrete, and 3.00 / 0.03 gives 100.00.
    EXPECT_EQ(Totaux(), (std::vector<std::string>{"3.00", "0.03", "100.00"}));
}

TEST_F(FichierTest, NoConcreteGivesNoRatio)
{
    Ajoute("Acier seul", "2", "10", "0");
    // With a concrete total of zero the ratio is left empty rather than divided by zero.
    EXPECT_EQ(Totaux(), (std::vector<std::string>{"20.00", "0.00", ""}));
}

TEST_F(FichierTest, TotalsThatOverflowShowNoNumber)
{
    // 1 followed by 308 zeros is 1e308; twice that overflows a double, so the steel total and the
    // ratio show nothing while the concrete, 2 × 1, still shows 2.00.
    const std::string enorme = "1" + std::string(308, '0');
    Ajoute("P", "2", enorme, "1");
    EXPECT_EQ(Totaux(), (std::vector<std::string>{"", "2.00", ""}));
}

TEST_F(FichierTest, FileOfTheExampleLineByLine)
{
    DeuxLignes();
    // The queued path is what the next save dialog returns; the dialog itself records the name it
    // proposes, the window's title plus ".txt".
    platform::TestHooks::AnswerNextSave(Fichier("metre.txt"));
    metre->Enregistre_Fichier();
    EXPECT_EQ(platform::TestHooks::SaveDialogs(), (std::vector<std::string>{"M\u00e9tr\u00e9 Aciers-B\u00e9ton.txt"}));
    EXPECT_EQ(Lit(Fichier("metre.txt")), (std::vector<std::string>{"P1\t2\t10.5\t0.4", "P2\t3\t5.25\t0.3",
                                                                    "\tTotaux : \t36.75\t1.7",
                                                                    "\tRatio : \t21.62\tkg/m3"}));
    EXPECT_EQ(metre->Title(), "metre.txt");
    EXPECT_FALSE(metre->Est_Modifie);
    ASSERT_TRUE(metre->Myfile.has_value());
    EXPECT_EQ(metre->Myfile->Path(), Fichier("metre.txt"));
}

TEST_F(FichierTest, FileWithTheSystemsCommaAndAccentedNames)
{
    // With a comma separator the file uses it too: 2×10.5 = 21, 2×0.4 = 0.8, ratio 21 / 0.8 =
    // 26.25. Numbers lose trailing zeros in the file, unlike on screen.
    platform::SetDecimalSeparatorForTest(',');
    Ajoute("Poteau \u00e9tage", "2", "10,50", "0,40");
    platform::TestHooks::AnswerNextSave(Fichier("virgule.txt"));
    metre->Enregistre_Fichier();
    EXPECT_EQ(Lit(Fichier("virgule.txt")),
              (std::vector<std::string>{"Poteau \u00e9tage\t2\t10,5\t0,4", "\tTotaux : \t21\t0,8",
                                        "\tRatio : \t26,25\tkg/m3"}));
}

// A name pasted with tabs or line breaks, into the entry row or into the
// column's name before a drawing, keeps its row on one line of four fields.
TEST_F(FichierTest, NamesWithTabsAndLineBreaksKeepTheirRowOnOneLine)
{
    Ajoute("P1\tnord", "2", "10.50", "0.40");
    Ajoute("P2\r\nsud\n", "1", "1", "0.1");
    EXPECT_EQ(Liste()[0][0], "P1\tnord"); // the list keeps the name as typed
    platform::TestHooks::AnswerNextSave(Fichier("noms.txt"));
    metre->Enregistre_Fichier();
    // Each tab, carriage return or line feed becomes one blank, so "P2\r\nsud\n" gives "P2  sud ".
    // The totals are 22 and 0.9, and the ratio 22 / 0.9 = 24.44.
    EXPECT_EQ(Lit(Fichier("noms.txt")),
              (std::vector<std::string>{"P1 nord\t2\t10.5\t0.4", "P2  sud \t1\t1\t0.1", "\tTotaux : \t22\t0.9",
                                        "\tRatio : \t24.44\tkg/m3"}));
}

TEST_F(FichierTest, EmptyListGivesTheTotalsAndRatioLinesOnly)
{
    // The only row is selected and deleted with Backspace, its confirmation answered yes, so the
    // list is empty but has been changed.
    Ajoute("P", "1", "1", "1");
    metre->ListBox1().Click(0);
    platform::TestHooks::AnswerNextQuestion(true);
    metre->KeyDown("\b");
    platform::TestHooks::AnswerNextSave(Fichier("vide.txt"));
    metre->Enregistre_Fichier();
    // With no rows the totals are plain zeros and the ratio field stays empty between its tabs.
    EXPECT_EQ(Lit(Fichier("vide.txt")), (std::vector<std::string>{"\tTotaux : \t0\t0", "\tRatio : \t\tkg/m3"}));
}

TEST_F(FichierTest, CancelledDialogWritesNothingAndTheNextSaveAsksAgain)
{
    DeuxLignes();
    // Nothing was remembered, so the next save must open the dialog again; this is why a second
    // dialog is counted below.
    metre->Enregistre_Fichier(); // unanswered: cancelled
    EXPECT_FALSE(metre->Myfile.has_value());
    EXPECT_TRUE(metre->Est_Modifie);
    EXPECT_EQ(metre->Title(), "M\u00e9tr\u00e9 Aciers-B\u00e9ton");
    EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
    platform::TestHooks::AnswerNextSave(Fichier("ensuite.txt"));
    metre->Enregistre_Fichier();
    EXPECT_EQ(platform::TestHooks::SaveDialogs().size(), 2u);
    EXPECT_EQ(Lit(Fichier("ensuite.txt")).size(), 4u);
}

TEST_F(FichierTest, LaterSavesRewriteTheSameFileWithoutADialog)
{
    DeuxLignes();
    platform::TestHooks::AnswerNextSave(Fichier("meme.txt"));
    metre->Enregistre_Fichier();
    Ajoute("P3", "1", "1", "0.1");
    EXPECT_TRUE(metre->Est_Modifie);
    // Myfile is set, so this save rewrites the same file without a dialog; P3 comes third because
    // the rows come before the totals and ratio lines.
    metre->Enregistre_Fichier();
    EXPECT_EQ(platform::TestHooks::SaveDialogs().size(), 1u);
    EXPECT_EQ(Lit(Fichier("meme.txt")).size(), 5u);
    EXPECT_EQ(Lit(Fichier("meme.txt"))[2], "P3\t1\t1\t0.1");
    EXPECT_EQ(metre->Title(), "meme.txt");
    EXPECT_FALSE(metre->Est_Modifie);
}

TEST_F(FichierTest, FailedSaveShowsAMessageKeepsTheRowsUnsavedAndAsksForAFileNext)
{
    DeuxLignes();
    // A folder stands where the file should go: it cannot be written.
    dossier.Child("dossier.txt").CreateAsFolder();
    platform::TestHooks::AnswerNextSave(Fichier("dossier.txt"));
    // The write fails, so nothing is remembered: the title keeps the take-off's name and the next
    // save asks for a file.
    metre->Enregistre_Fichier();
    ASSERT_EQ(platform::TestHooks::MessageBoxes().size(), 1u);
    EXPECT_NE(platform::TestHooks::MessageBoxes()[0].find("dossier.txt"), std::string::npos);
    EXPECT_TRUE(metre->Est_Modifie);
    EXPECT_EQ(metre->Title(), "M\u00e9tr\u00e9 Aciers-B\u00e9ton");
    EXPECT_FALSE(metre->Myfile.has_value());

    // Its folder gone, a file chosen before fails the same way.
    platform::TestHooks::AnswerNextSave(dossier.Child("parti").Child("metre.txt").Path());
    dossier.Child("parti").CreateAsFolder();
    metre->Enregistre_Fichier();
    EXPECT_EQ(metre->Title(), "metre.txt");
    Ajoute("P3", "1", "1", "1");
    // Removing the remembered file and its folder makes the next save to that path fail.
    dossier.Child("parti").Child("metre.txt").Delete();
    dossier.Child("parti").Delete();
    metre->Enregistre_Fichier();
    EXPECT_EQ(platform::TestHooks::MessageBoxes().size(), 2u);
    EXPECT_TRUE(metre->Est_Modifie);
    EXPECT_EQ(metre->Title(), "metre.txt");
    // The failure cleared Myfile, so this save opens a third dialog; left unanswered, it writes
    // nothing.
    metre->Enregistre_Fichier();
    EXPECT_EQ(platform::TestHooks::SaveDialogs().size(), 3u);
}

TEST_F(FichierTest, AFullDiskKeepsTheSavedFileAndTheRowsUnsaved)
{
    // A short file is still in the buffer when it is closed; a long one has
    // gone out to the disk before.
    const struct {
        const char* name;
        int rows;
    } cases[] = {{"short", 1}, {"long", 800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Recorded hooks are cleared for each case, but the rows of the first case stay in the
        // list; hence the expected line count is taken from RowCount.
        platform::TestHooks::Reset();
        DeuxLignes();
        const std::string chemin = Fichier(std::string(c.name) + ".txt");
        platform::TestHooks::AnswerNextSave(chemin);
        metre->Enregistre_Fichier();
        const std::vector<std::string> enregistre = Lit(chemin);
        // The file holds one line per row plus the totals and ratio lines.
        ASSERT_EQ(enregistre.size(), metre->ListBox1().RowCount() + 2u);

        for (int i = 0; i < c.rows; ++i)
            Ajoute("Poteau de rive " + std::to_string(i), "2", "10.50", "0.40");
        {
            // The size limit holds only within this scope. Active() confirms it took effect, or
            // the save would pass and prove nothing.
            FileSizeLimit plein;
            ASSERT_TRUE(plein.Active());
            metre->Enregistre_Fichier();
        }
        EXPECT_EQ(platform::TestHooks::MessageBoxes(),
                  std::vector<std::string>{"Le m\u00e9tr\u00e9 n'a pas pu \u00eatre enregistr\u00e9 dans le fichier "
                                           "\u00ab " + std::string(c.name) + ".txt \u00bb."});
        EXPECT_TRUE(metre->Est_Modifie);
        EXPECT_FALSE(metre->Myfile.has_value()) << "the next save asks for a file";
        // The file saved before is left exactly as it was, and because Myfile is cleared, the
        // second case's save goes through its queued dialog answer.
        EXPECT_EQ(Lit(chemin), enregistre);
        // After case i the folder holds i+1 files (short.txt, then long.txt as well), so any other
        // entry would be a file left behind by the failed save.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.Path()),
                                std::filesystem::directory_iterator()),
                  &c - cases + 1)
            << "no temporary file beside the saved ones";
    }
}

TEST_F(FichierTest, ClipboardTextOfARealList)
{
    platform::SetDecimalSeparatorForTest(',');
    Ajoute("P1", "2", "45,2", "0,35");
    Ajoute("", "1", "10", "0,1");
    metre->Show();
    EXPECT_TRUE(app->ChooseMenuItem("MCopieMetre"));
    // Each cell ends with a blank and a tab and each row with "\r"; an empty name becomes a blank.
    // The totals are 2×45.2 + 10 = 100.40 and 0.80, giving a ratio of 125.50.
    EXPECT_EQ(platform::TestHooks::ClipboardText(),
              "P1 \t2 \t45,20 \t0,35 \t\r"
              " \t1 \t10,00 \t0,10 \t\r"
              "\r"
              "\tTotaux : \t100,40\t0,80\r"
              "\tRatio : \t125,50\t kg/m3");
    // Copying to the clipboard is not a save, so the rows stay unsaved.
    EXPECT_TRUE(metre->Est_Modifie);
}

TEST_F(FichierTest, SaveMenuItemSavesAndIsEnabledOnlyWithUnsavedRows)
{
    DeuxLignes();
    metre->Show();
    platform::TestHooks::AnswerNextSave(Fichier("menu.txt"));
    EXPECT_TRUE(app->ChooseMenuItem("MEnregistreMetre"));
    EXPECT_EQ(Lit(Fichier("menu.txt")).size(), 4u);
    // Menu enabling is recomputed only when the menu bar is selected; after the save nothing is
    // unsaved, so the item goes grey.
    app->RaiseMenuBarSelected();
    EXPECT_FALSE(Menu::Instance().Item("MEnregistreMetre")->Enabled());
}

} // namespace
