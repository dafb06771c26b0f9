// The prompt at the closing of the take-off window, driven by the modal
// answers of the tests.
#include "MetreFixture.h"

#include "platform/EndHold.h"
#include "platform/FolderItem.h"
#include "platform/TestEnvironment.h"
#include "takeoff/DMetre.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <fstream>
#include <functional>

namespace {

// Presses button n of the prompt (0: hides it without a button).
platform::TestHooks::ModalAnswer Choisit(int n)
{
    return [n](platform::Window& w) {
        DMetre& prompt = dynamic_cast<DMetre&>(w);
        switch (n) {
        case 1: prompt.PushButton1().Press(); break;
        case 2: prompt.PushButton2().Press(); break;
        case 3: prompt.PushButton3().Press(); break;
        case 4: prompt.PushButton4().Press(); break;
        default: prompt.Hide(); break;
        }
    };
}

// Escape typed in the prompt, where the focus is: on its default button.
void TapeEchap(platform::Window& prompt)
{
    QWidget* focus = dynamic_cast<DMetre&>(prompt).PushButton1().widget();
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(focus, &echap);
}

class DMetreTest : public MetreTest {
protected:
    void SetUp() override
    {
        MetreTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dossier = platform::FolderItem(platform::TestEnvironment::Home()).Child("prompt").Child(info->name());
        dossier.CreateAsFolder();
        Ajoute("P1", "2", "10.50", "0.40");
    }

    std::string Fichier(const std::string& nom) const { return dossier.Child(nom).Path(); }

    static int Lignes(const std::string& chemin)
    {
        std::ifstream in(chemin);
        int n = 0;
        for (std::string l; std::getline(in, l);)
            ++n;
        return n;
    }

    static const std::vector<std::string>& Prompts() { return platform::TestHooks::ModalLog(); }

    platform::FolderItem dossier{"/"};
};

TEST_F(DMetreTest, PromptLayoutAndDefaultButton)
{
    platform::TestHooks::AnswerNextModal([](platform::Window& w) {
        DMetre& prompt = dynamic_cast<DMetre&>(w);
        EXPECT_EQ(prompt.Title(), "M\u00e9tr\u00e9 Aciers-B\u00e9ton");
        EXPECT_EQ(prompt.N_Button, 0);
        EXPECT_EQ(prompt.StaticText1().Text(), "Le m\u00e9tr\u00e9 a \u00e9t\u00e9 modifi\u00e9 et non sauvegard\u00e9 !");
        EXPECT_EQ(prompt.StaticText2().Text(), "Voulez-vous :");
        EXPECT_EQ(prompt.PushButton1().Caption(), "L'enregistrer");
        EXPECT_EQ(prompt.PushButton2().Caption(), "L'enregistrer sous");
        EXPECT_EQ(prompt.PushButton3().Caption(), "L'abandonner");
        EXPECT_EQ(prompt.PushButton4().Caption(), "L'imprimer");
        EXPECT_EQ(prompt.DefaultButton(), &prompt.PushButton1());
        EXPECT_FALSE(prompt.HasCloseBox());
        EXPECT_EQ(prompt.Width(), 293);
        EXPECT_EQ(prompt.Height(), 204);
        // A close asked by the window system is refused.
        EXPECT_FALSE(prompt.RequestClose(false));
        prompt.PushButton3().Press();
    });
    metre->Close();
    EXPECT_EQ(Prompts().size(), 1u);
}

TEST_F(DMetreTest, NoPromptWhenSavedOrEmpty)
{
    metre->Est_Modifie = false;
    metre->Close();
    EXPECT_TRUE(Prompts().empty());
    EXPECT_EQ(platform::TestHooks::Beeps(), 0);

    // Changed since the save, but every row deleted since.
    WMetre& autre = WMetre::Instance();
    autre.Est_Modifie = true;
    autre.Close();
    EXPECT_TRUE(Prompts().empty());
    EXPECT_EQ(platform::TestHooks::Beeps(), 0);
}

TEST_F(DMetreTest, AbandonSavesAndPrintsNothing)
{
    platform::TestHooks::AnswerNextModal(Choisit(3));
    metre->Close();
    EXPECT_EQ(platform::TestHooks::Beeps(), 1);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"M\u00e9tr\u00e9 Aciers-B\u00e9ton"}));
    EXPECT_TRUE(platform::TestHooks::SaveDialogs().empty());
    EXPECT_EQ(platform::TestHooks::PrintDialogs(), 0);
    EXPECT_EQ(WMetre::Existing(), nullptr);
    // The next use starts an empty take-off.
    EXPECT_EQ(WMetre::Instance().ListBox1().RowCount(), 0);
}

TEST_F(DMetreTest, ReturnSavesIntoTheFileChosenBeforeWithoutADialog)
{
    platform::TestHooks::AnswerNextSave(Fichier("avant.txt"));
    metre->Enregistre_Fichier();
    Ajoute("P2", "1", "1", "1");
    metre->Close(); // unanswered: the default button, "L'enregistrer"
    EXPECT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(platform::TestHooks::SaveDialogs().size(), 1u);
    EXPECT_EQ(Lignes(Fichier("avant.txt")), 4);
}

TEST_F(DMetreTest, SaveNeverSavedAsksForAFile)
{
    platform::TestHooks::AnswerNextModal(Choisit(1));
    platform::TestHooks::AnswerNextSave(Fichier("neuf.txt"));
    metre->Close();
    EXPECT_EQ(platform::TestHooks::SaveDialogs(), (std::vector<std::string>{"M\u00e9tr\u00e9 Aciers-B\u00e9ton.txt"}));
    EXPECT_EQ(Lignes(Fichier("neuf.txt")), 3);
}

TEST_F(DMetreTest, SaveUnderProposesTheLastFilesName)
{
    platform::TestHooks::AnswerNextSave(Fichier("premier.txt"));
    metre->Enregistre_Fichier();
    Ajoute("P2", "1", "1", "1");
    platform::TestHooks::AnswerNextModal(Choisit(2));
    platform::TestHooks::AnswerNextSave(Fichier("second.txt"));
    metre->Close();
    EXPECT_EQ(platform::TestHooks::SaveDialogs(),
              (std::vector<std::string>{"M\u00e9tr\u00e9 Aciers-B\u00e9ton.txt", "premier.txt"}));
    EXPECT_EQ(Lignes(Fichier("premier.txt")), 3);
    EXPECT_EQ(Lignes(Fichier("second.txt")), 4);
}

TEST_F(DMetreTest, PrintPrintsAndTheWindowCloses)
{
    platform::TestHooks::AnswerNextModal(Choisit(4));
    platform::TestHooks::PrintAnswer answer;
    answer.resolution = 72;
    platform::TestHooks::AnswerNextPrint(answer);
    metre->Close();
    EXPECT_EQ(platform::TestHooks::PrintedJobs().size(), 1u);
    EXPECT_TRUE(platform::TestHooks::SaveDialogs().empty());
    EXPECT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(WMetre::Existing(), nullptr);
}

// "L'imprimer" with the print dialog given up printed nothing: the prompt
// asks again, as after a save given up, whether the closing may be given up
// (the quit: Escape then keeps everything) or not (a button must answer).
// The print dialog's "Annuler" and Escape both reach the program as a dialog
// given up; here the one is the dialog answered with nothing, the other the
// dialog left without an answer.
struct PrintGivenUp {
    const char* how;
    bool quit;
};

void PrintTo(const PrintGivenUp& c, std::ostream* os)
{
    *os << c.how << (c.quit ? " at the quit" : " at the closing");
}

class PrintGivenUpTest : public DMetreTest, public ::testing::WithParamInterface<PrintGivenUp> {};

TEST_P(PrintGivenUpTest, ShowsThePromptAgainWithTheRowsAndEndsNothingUntilAnswered)
{
    const PrintGivenUp& c = GetParam();
    platform::TestHooks::LimitDialogs(8);
    platform::TestHooks::AnswerNextModal(Choisit(4));
    if (std::string(c.how) == "Annuler")
        platform::TestHooks::AnswerNextPrint(std::nullopt);
    bool ouvert = false;
    bool fini = true;
    ::Lignes lignes;
    platform::TestHooks::AnswerNextModal([&](platform::Window& w) {
        ouvert = WMetre::Existing() == metre;
        fini = platform::TestHooks::ExitCode().has_value();
        lignes = Liste();
        if (c.quit)
            TapeEchap(w);
        else
            Choisit(3)(w);
    });

    if (c.quit)
        app->Quit();
    else
        metre->Close();

    EXPECT_EQ(Prompts().size(), 2u);
    EXPECT_EQ(platform::TestHooks::PrintDialogs(), 1);
    EXPECT_TRUE(platform::TestHooks::PrintedJobs().empty());
    EXPECT_TRUE(platform::TestHooks::SaveDialogs().empty());
    if (c.quit) {
        EXPECT_TRUE(ouvert) << "the take-off window is still there when the prompt comes back";
    }
    EXPECT_FALSE(fini);
    EXPECT_EQ(lignes, (::Lignes{{"P1", "2", "10.50", "0.40"}}));
    if (c.quit) {
        EXPECT_FALSE(platform::TestHooks::ExitCode().has_value());
        ASSERT_EQ(WMetre::Existing(), metre);
        EXPECT_EQ(Liste(), (::Lignes{{"P1", "2", "10.50", "0.40"}}));
        EXPECT_TRUE(metre->Est_Modifie);
    } else {
        EXPECT_EQ(WMetre::Existing(), nullptr) << "abandoned at the second asking";
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, PrintGivenUpTest,
                         ::testing::Values(PrintGivenUp{"Annuler", true}, PrintGivenUp{"Escape", true},
                                           PrintGivenUp{"Annuler", false}, PrintGivenUp{"Escape", false}),
                         [](const auto& info) {
                             return std::string(info.param.how) + (info.param.quit ? "_AtTheQuit" : "_AtTheClosing");
                         });

// Rows go only when the user abandons them: a cancelled save dialog asks
// again.
TEST_F(DMetreTest, CancelledSaveDialogShowsThePromptAgain)
{
    platform::TestHooks::AnswerNextModal(Choisit(1)); // the save dialog unanswered
    platform::TestHooks::AnswerNextModal(Choisit(2)); // cancelled again
    platform::TestHooks::AnswerNextModal(Choisit(3));
    metre->Close();
    EXPECT_EQ(Prompts().size(), 3u);
    EXPECT_EQ(platform::TestHooks::Beeps(), 3);
    EXPECT_EQ(platform::TestHooks::SaveDialogs().size(), 2u);
    EXPECT_EQ(WMetre::Existing(), nullptr);
}

TEST_F(DMetreTest, FailedSaveShowsThePromptAgainAndTheNextSaveAsksForAFile)
{
    dossier.Child("dossier.txt").CreateAsFolder();
    platform::TestHooks::AnswerNextModal(Choisit(2));
    platform::TestHooks::AnswerNextSave(Fichier("dossier.txt"));
    platform::TestHooks::AnswerNextModal(Choisit(1));
    platform::TestHooks::AnswerNextSave(Fichier("bon.txt"));
    metre->Close();
    EXPECT_EQ(platform::TestHooks::MessageBoxes().size(), 1u);
    EXPECT_EQ(Prompts().size(), 2u);
    EXPECT_EQ(platform::TestHooks::SaveDialogs().size(), 2u);
    EXPECT_EQ(Lignes(Fichier("bon.txt")), 3);
}

TEST_F(DMetreTest, PromptEndedWithoutAButtonDoesNothing)
{
    platform::TestHooks::AnswerNextModal(Choisit(0));
    metre->Close();
    EXPECT_EQ(Prompts().size(), 1u);
    EXPECT_TRUE(platform::TestHooks::SaveDialogs().empty());
    EXPECT_EQ(platform::TestHooks::PrintDialogs(), 0);
}

TEST_F(DMetreTest, QuitPromptsForTheHiddenWindowAndKeepsItsPlace)
{
    metre->SetPosition(30, 60);
    metre->Show();
    metre->Hide();
    platform::TestHooks::AnswerNextModal(Choisit(3));
    app->Quit();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"M\u00e9tr\u00e9 Aciers-B\u00e9ton"}));
    EXPECT_EQ(platform::TestHooks::ExitCode(), 0);
    const auto placement = WMetre::LastPlacement();
    ASSERT_TRUE(placement.has_value());
    EXPECT_EQ(placement->left, 30);
    EXPECT_EQ(placement->top, 60);
    EXPECT_FALSE(placement->visible);
}

// At the quit, Escape in the prompt is the way back: the program goes on
// with its rows, and the next quit asks again.
TEST_F(DMetreTest, EscapeAtTheQuitGivesTheQuitUpAndKeepsTheRows)
{
    platform::TestHooks::AnswerNextModal([](platform::Window& w) {
        TapeEchap(w);
        EXPECT_FALSE(w.Visible());
    });
    app->Quit();
    EXPECT_EQ(Prompts().size(), 1u);
    EXPECT_FALSE(platform::TestHooks::ExitCode().has_value());
    EXPECT_FALSE(app->IsQuitting());
    ASSERT_EQ(WMetre::Existing(), metre);
    EXPECT_EQ(Liste(), (::Lignes{{"P1", "2", "10.50", "0.40"}}));
    EXPECT_TRUE(metre->Est_Modifie);
    EXPECT_TRUE(platform::TestHooks::SaveDialogs().empty());

    platform::TestHooks::AnswerNextModal(Choisit(3));
    app->Quit();
    EXPECT_EQ(Prompts().size(), 2u);
    EXPECT_EQ(platform::TestHooks::ExitCode(), 0);
    EXPECT_EQ(WMetre::Existing(), nullptr);
}

// A quit answered while the program's end is held back (a print under way)
// answered for the rows as they were: rows added, modified or removed since
// are asked about again as the window closes, with no way back; rows left
// as they were are not asked about twice.
TEST_F(DMetreTest, RowsChangedAfterTheQuitsAnswerAreAskedAboutAgainAtTheClosing)
{
    struct Case {
        const char* name;
        std::function<void()> change;
        bool asksAgain;
    };
    const Case cases[] = {
        {"nothing changed", [] {}, false},
        {"a row added", [this] { Ajoute("P3", "1", "1", "0.1"); }, true},
        {"a row modified",
         [this] {
             metre->ListBox1().DoubleClick(0);
             metre->EditField2().SetText("3");
             metre->PushButton1().Press();
         },
         true},
        {"a row removed",
         [this] {
             metre->ListBox1().Click(1);
             platform::TestHooks::AnswerNextQuestion(true);
             metre->Event_KeyDown("\b");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        Ajoute("P2", "1", "5", "0.2");
        bool annulable = true;
        {
            const platform::EndHold impression;
            platform::TestHooks::AnswerNextModal(Choisit(3));
            EXPECT_FALSE(app->Quit());
            c.change();
            platform::TestHooks::AnswerNextModal([&](platform::Window& w) {
                annulable = dynamic_cast<DMetre&>(w).Annulable;
                Choisit(3)(w);
            });
            EXPECT_EQ(Prompts().size(), 1u) << "nothing asked before the end";
        }
        EXPECT_EQ(Prompts().size(), c.asksAgain ? 2u : 1u);
        if (c.asksAgain) {
            EXPECT_FALSE(annulable);
        }
        EXPECT_EQ(platform::TestHooks::ExitCode(), 0);
        EXPECT_EQ(WMetre::Existing(), nullptr);
    }
}

// A closing that cannot be given up leaves Escape nothing to go back to: the
// prompt stays until a button answers it.
TEST_F(DMetreTest, EscapeIsIgnoredWhenTheClosingCannotBeGivenUp)
{
    platform::TestHooks::AnswerNextModal([](platform::Window& w) {
        TapeEchap(w);
        EXPECT_TRUE(w.Visible());
        dynamic_cast<DMetre&>(w).PushButton3().Press();
    });
    metre->Close();
    EXPECT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(WMetre::Existing(), nullptr);
}

} // namespace
