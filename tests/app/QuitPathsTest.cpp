// Every way the program ends, with take-off rows not saved: where the prompt's
// Escape gives the quit up, both windows stay exactly as they were; where the
// path cannot be given up, Escape does nothing and a button must answer.
#include "takeoff/MetreFixture.h"
#include "support/TypeKey.h"

#include "column/Poteaux.h"
#include "platform/TestEnvironment.h"
#include "support/StandInSessionManager.h"
#include "takeoff/DMetre.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <tuple>

namespace {

struct QuitPath {
    const char* name;
    // Whether the prompt's Escape may give this quit up.
    bool mayRefuse;
    int exitCode;
};

const QuitPath kPaths[] = {
    {"menu Fichier > Quitter", true, 0},
    {"Ctrl+Q in the main window", true, 0},
    // What the platform makes of the main window's close box and Alt+F4.
    {"main window's close request", true, 0},
    // Closed without being asked, it is gone already: nothing to go back to.
    {"main window closed without a request", false, 0},
    // The session manager's request to die, with no question answered
    // before it (no leave to interact while the session was saved).
    {"session end", false, 0},
    {"crash report", false, 70},
};

// Only a shown take-off window can be the one in front.
const QuitPath kCtrlQInTheTakeOff = {"Ctrl+Q in the take-off window", true, 0};

using testsupport::PressCtrlQ;

void PrintTo(const QuitPath& path, std::ostream* os)
{
    *os << path.name;
}

enum class Metre { Shown, HiddenByTheMenu };

// 0: Escape; 1 to 4: the prompt's buttons.
using Answer = int;

class QuitPaths : public MetreTest,
                  public ::testing::WithParamInterface<std::tuple<QuitPath, Metre, Answer>> {
protected:
    const QuitPath& Path() const { return std::get<0>(GetParam()); }

    void RunPath()
    {
        const std::string path = Path().name;
        if (path == "menu Fichier > Quitter")
            app->ChooseMenuItem("FileQuit");
        else if (path == "Ctrl+Q in the main window")
            PressCtrlQ(Main());
        else if (path == "Ctrl+Q in the take-off window")
            PressCtrlQ(*metre);
        else if (path == "main window's close request")
            EXPECT_EQ(Main().RequestClose(false), !refused());
        else if (path == "main window closed without a request")
            Main().Close();
        else if (path == "session end")
            DeliverSessionEnd();
        else
            try {
                app->Terminate(Path().exitCode);
                ADD_FAILURE() << "the crash report returned";
            } catch (const platform::TestExit& e) {
                EXPECT_EQ(e.code, Path().exitCode);
            }
    }

    bool refused() const { return Path().mayRefuse && std::get<2>(GetParam()) == 0; }

    static Poteaux& Main() { return platform::Deref(platform::SharedInstance<Poteaux>::Existing()); }

    static std::string Contents(const std::string& file)
    {
        std::ifstream in(file);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
};

TEST_P(QuitPaths, EscapeGivesUpOnlyAQuitThatMayBeGivenUpAndTheRowsAlwaysGetAnAnswer)
{
    const auto& [path, etat, answer] = GetParam();
    app->ChooseMenuItem("MAfficheMetre");
    if (etat == Metre::HiddenByTheMenu)
        app->ChooseMenuItem("MAfficheMetre");
    const bool shown = etat == Metre::Shown;
    ASSERT_EQ(metre->Visible(), shown);
    Ajoute("P1", "2", "10.50", "0.40");
    ASSERT_TRUE(metre->Est_Modifie);
    ASSERT_TRUE(Main().Visible());
    platform::TestHooks::Reset();

    const std::string saved =
        platform::FolderItem(platform::TestEnvironment::Home()).Child("quit-" + std::to_string(answer) + ".txt").Path();
    std::remove(saved.c_str());
    // A prompt shown again and again fails the test rather than hang it.
    platform::TestHooks::LimitDialogs(8);
    if (answer == 1 || answer == 2)
        platform::TestHooks::AnswerNextSave(saved);
    if (answer == 4)
        platform::TestHooks::AnswerNextPrint(platform::TestHooks::PrintAnswer{});
    bool promptStayedOnEscape = false;
    platform::TestHooks::AnswerNextModal([&, answer = answer](platform::Window& w) {
        DMetre& prompt = dynamic_cast<DMetre&>(w);
        switch (answer) {
        case 0:
            prompt.KeyDown("\x1b");
            promptStayedOnEscape = prompt.Visible();
            if (promptStayedOnEscape)
                prompt.PushButton3().Press();
            break;
        case 1: prompt.PushButton1().Press(); break;
        case 2: prompt.PushButton2().Press(); break;
        case 3: prompt.PushButton3().Press(); break;
        default: prompt.PushButton4().Press(); break;
        }
    });

    RunPath();

    EXPECT_EQ(platform::TestHooks::ModalLog(), std::vector<std::string>{WMetre::kTitre}) << "one prompt, answered";
    EXPECT_EQ(platform::TestHooks::QuitRequests(), 1);
    if (answer == 0) {
        EXPECT_EQ(promptStayedOnEscape, !path.mayRefuse);
    }
    if (refused()) {
        EXPECT_FALSE(platform::TestHooks::ExitCode().has_value());
        EXPECT_FALSE(app->IsQuitting());
        ASSERT_NE(platform::SharedInstance<Poteaux>::Existing(), nullptr) << "the main window stays";
        EXPECT_TRUE(Main().Visible());
        ASSERT_EQ(WMetre::Existing(), metre);
        EXPECT_EQ(metre->Visible(), shown);
        EXPECT_EQ(Liste(), (::Lignes{{"P1", "2", "10.50", "0.40"}}));
        EXPECT_TRUE(metre->Est_Modifie);
        EXPECT_TRUE(platform::TestHooks::SaveDialogs().empty());
        EXPECT_EQ(platform::TestHooks::PrintDialogs(), 0);
        // And the next quit asks again, and ends the program.
        platform::TestHooks::AnswerNextModal([](platform::Window& w) { dynamic_cast<DMetre&>(w).PushButton3().Press(); });
        app->ChooseMenuItem("FileQuit");
        EXPECT_EQ(platform::TestHooks::ModalLog().size(), 2u);
        EXPECT_EQ(platform::TestHooks::ExitCode(), 0);
        EXPECT_TRUE(app->OpenWindows().empty());
        return;
    }
    EXPECT_EQ(platform::TestHooks::ExitCode(), path.exitCode);
    EXPECT_EQ(platform::SharedInstance<Poteaux>::Existing(), nullptr);
    EXPECT_EQ(WMetre::Existing(), nullptr);
    EXPECT_TRUE(app->OpenWindows().empty());
    EXPECT_EQ(platform::TestHooks::SaveDialogs().size(), answer == 1 || answer == 2 ? 1u : 0u);
    EXPECT_EQ(platform::TestHooks::PrintedJobs().size(), answer == 4 ? 1u : 0u);
    if (answer == 4) {
        // Printed into a file, the take-off would go where a sheet's print
        // goes, under its own name.
        EXPECT_EQ(platform::TestHooks::ProposedPdfFiles(),
                  std::vector<std::string>{
                      platform::FolderItem::DocumentsFolder().Child(std::string(WMetre::kTitre) + ".pdf").Path()});
    }
    if (answer == 1 || answer == 2) {
        EXPECT_EQ(Contents(saved).rfind("P1\t2\t10.5\t0.4\n", 0), 0u) << Contents(saved);
    }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<QuitPath, Metre, Answer>>& info)
{
    std::string name;
    for (const char* c = std::get<0>(info.param).name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    name += std::get<1>(info.param) == Metre::Shown ? "_Shown" : "_Hidden";
    const Answer a = std::get<2>(info.param);
    return name + (a == 0 ? "_Escape" : "_Button" + std::to_string(a));
}

INSTANTIATE_TEST_SUITE_P(EveryPath, QuitPaths,
                         ::testing::Combine(::testing::ValuesIn(kPaths),
                                            ::testing::Values(Metre::Shown, Metre::HiddenByTheMenu),
                                            ::testing::Values(0, 1, 2, 3, 4)),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(TakeOffInFront, QuitPaths,
                         ::testing::Combine(::testing::Values(kCtrlQInTheTakeOff), ::testing::Values(Metre::Shown),
                                            ::testing::Values(0, 1, 2, 3, 4)),
                         CaseName);

} // namespace
