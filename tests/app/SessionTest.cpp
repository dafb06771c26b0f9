// The desktop saving its session, through the program's handling of it with
// a stand-in for the session manager: a checkpoint, or the first step of a
// logout that another program may still cancel. Apart from the take-off's
// one question, nothing the windows show changes; Escape, or a save or print
// given up, cancels the session's end; a logout's answer holds for the
// request to die that follows, which ends the program once.
#include "takeoff/MetreFixture.h"

#include "column/Poteaux.h"
#include "platform/TestEnvironment.h"
#include "support/StandInSessionManager.h"
#include "takeoff/DMetre.h"

#include <cctype>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

enum class Reponse { None, Escape, SaveGivenUp, SaveUnderGivenUp, PrintGivenUp, Abandon, Save, Print };

struct SessionCase {
    const char* name;
    bool leave;
    bool unsaved;
    Reponse reponse; // at the prompt, when it shows
    bool prompt;
    bool cancel;
};

const SessionCase kCases[] = {
    {"NothingUnsavedWithLeave", true, false, Reponse::None, false, false},
    {"NothingUnsavedWithoutLeave", false, false, Reponse::None, false, false},
    {"UnsavedWithoutLeave", false, true, Reponse::None, false, false},
    {"Escape", true, true, Reponse::Escape, true, true},
    {"SaveGivenUp", true, true, Reponse::SaveGivenUp, true, true},
    {"SaveUnderGivenUp", true, true, Reponse::SaveUnderGivenUp, true, true},
    {"PrintGivenUp", true, true, Reponse::PrintGivenUp, true, true},
    {"Abandon", true, true, Reponse::Abandon, true, false},
    {"Save", true, true, Reponse::Save, true, false},
    {"Print", true, true, Reponse::Print, true, false},
};

enum class Metre { Shown, Hidden };

class SessionTest : public MetreTest {
protected:
    static Poteaux& Main() { return platform::Deref(platform::SharedInstance<Poteaux>::Existing()); }

    // What the user typed and sees: every text field of every open window,
    // and which windows show.
    static std::map<std::string, std::string> Screen()
    {
        std::map<std::string, std::string> out;
        const auto windows = platform::Application::Instance()->OpenWindows();
        for (std::size_t i = 0; i < windows.size(); ++i) {
            const std::string fenetre = "window " + std::to_string(i);
            out[fenetre + " shown"] = windows[i]->Visible() ? "yes" : "no";
            for (const auto& c : windows[i]->Controls())
                if (auto* field = dynamic_cast<platform::TextField*>(c.get()))
                    out[fenetre + "." + c->Name()] = field->Text();
        }
        return out;
    }

    void Prepare(Metre etat, bool unsaved)
    {
        app->ChooseMenuItem("MAfficheMetre");
        if (etat == Metre::Hidden)
            app->ChooseMenuItem("MAfficheMetre");
        Ajoute("P1", "2", "10.50", "0.40");
        metre->Est_Modifie = unsaved;
        Entree("P2", "3", "1+1", "0.2"); // an entry row typed, not added
        Main().EditField1().SetText("P12");
        Main().EditField2().SetText("0.8");
        Main().EditField3().SetText("0.45");
        platform::TestHooks::Reset();
        // A prompt shown again and again fails the test rather than hang it.
        platform::TestHooks::LimitDialogs(8);
    }

    std::string Fichier(const std::string& nom) const
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        platform::FolderItem dossier = platform::FolderItem(platform::TestEnvironment::Home()).Child("session");
        dossier.CreateAsFolder();
        std::string propre;
        for (char ch : std::string(info->name()) + "-" + nom)
            propre += std::isalnum(static_cast<unsigned char>(ch)) || ch == '.' ? ch : '_';
        return dossier.Child(propre).Path();
    }

    // Queues the prompt's answer and what its save or print dialog answers.
    void Repond(Reponse reponse)
    {
        if (reponse != Reponse::None)
            platform::TestHooks::AnswerNextModal(Bouton(reponse));
    }

    // What the user does at the prompt for that answer; queues what its save
    // or print dialog answers.
    platform::TestHooks::ModalAnswer Bouton(Reponse reponse)
    {
        int bouton = 0;
        switch (reponse) {
        case Reponse::None:
        case Reponse::Escape: break;
        case Reponse::SaveGivenUp: bouton = 1; break;
        case Reponse::SaveUnderGivenUp: bouton = 2; break;
        case Reponse::PrintGivenUp: bouton = 4; break;
        case Reponse::Abandon: bouton = 3; break;
        case Reponse::Save:
            bouton = 1;
            platform::TestHooks::AnswerNextSave(Fichier("metre.txt"));
            break;
        case Reponse::Print:
            bouton = 4;
            platform::TestHooks::AnswerNextPrint(platform::TestHooks::PrintAnswer{});
            break;
        }
        return [bouton](platform::Window& w) {
            DMetre& prompt = dynamic_cast<DMetre&>(w);
            switch (bouton) {
            case 0: prompt.KeyDown("\x1b"); break;
            case 1: prompt.PushButton1().Press(); break;
            case 2: prompt.PushButton2().Press(); break;
            case 3: prompt.PushButton3().Press(); break;
            default: prompt.PushButton4().Press(); break;
            }
        };
    }

    // Abandons the rows at the next prompt, noting whether it had a way back.
    static void AbandonneNotant(bool& annulable)
    {
        platform::TestHooks::AnswerNextModal([&annulable](platform::Window& w) {
            DMetre& prompt = dynamic_cast<DMetre&>(w);
            annulable = prompt.Annulable;
            prompt.PushButton3().Press();
        });
    }
};

class SessionSaved : public SessionTest, public ::testing::WithParamInterface<std::tuple<SessionCase, Metre>> {};

TEST_P(SessionSaved, ChangesNothingButTheOneQuestionAndAnAnswerEndsTheProgramOnceAtTheRequestToDie)
{
    const auto& [c, etat] = GetParam();
    Prepare(etat, c.unsaved);
    const auto ecran = Screen();
    const ::Lignes lignes = Liste();
    ASSERT_GE(ecran.size(), 2u + 4u + 3u) << "the main window and the take-off, with their fields";
    ASSERT_EQ(metre->Visible(), etat == Metre::Shown);
    Repond(c.reponse);
    StandInSessionManager manager(c.leave);

    app->CommitData(manager);

    std::vector<std::string> calls;
    if (c.unsaved)
        calls.push_back("AllowsInteraction");
    if (c.unsaved && c.leave)
        calls.push_back(c.cancel ? "Cancel" : "Release");
    EXPECT_EQ(manager.calls, calls);
    EXPECT_EQ(platform::TestHooks::ModalLog().size(), c.prompt ? 1u : 0u) << "one question, asked once";
    EXPECT_EQ(platform::TestHooks::PendingModalAnswers(), 0u);
    EXPECT_EQ(platform::TestHooks::QuitRequests(), 0);
    EXPECT_FALSE(platform::TestHooks::ExitCode().has_value());
    EXPECT_FALSE(app->IsQuitting());
    ASSERT_EQ(WMetre::Existing(), metre);
    ASSERT_NE(platform::SharedInstance<Poteaux>::Existing(), nullptr);
    EXPECT_EQ(Screen(), ecran);
    EXPECT_EQ(Liste(), lignes);

    if (c.cancel)
        return; // the session goes on, and so does the program
    const std::size_t prompts = platform::TestHooks::ModalLog().size();
    // Unsaved rows that the session did not ask about are asked about now,
    // without a way back.
    const bool askedAtTheEnd = c.unsaved && !c.prompt;
    if (askedAtTheEnd)
        Repond(Reponse::Abandon);

    DeliverSessionEnd();
    DeliverSessionEnd();

    EXPECT_EQ(platform::TestHooks::ModalLog().size(), prompts + (askedAtTheEnd ? 1 : 0));
    EXPECT_EQ(platform::TestHooks::PendingModalAnswers(), 0u);
    EXPECT_EQ(platform::TestHooks::QuitRequests(), 1) << "the program ends once, its preferences written once";
    EXPECT_EQ(platform::TestHooks::ExitCode(), 0);
    EXPECT_TRUE(app->OpenWindows().empty());
    EXPECT_TRUE(preferences.Child("PilxPref").Exists());
}

INSTANTIATE_TEST_SUITE_P(EveryCase, SessionSaved,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(Metre::Shown, Metre::Hidden)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Metre::Shown ? "_Shown" : "_Hidden");
                         });

// The answer stands for the rows it was given for, and for the session's
// end only: the user's own quit asks as usual, and a row changed since
// brings the question back at the request to die.
TEST_F(SessionTest, TheSessionsAnswerHoldsOnlyForItsEndAndTheSameRows)
{
    Prepare(Metre::Shown, true);
    Repond(Reponse::Abandon);
    StandInSessionManager manager(true);
    app->CommitData(manager);
    ASSERT_EQ(platform::TestHooks::ModalLog().size(), 1u);
    ASSERT_EQ(WMetre::Existing(), metre) << "the program goes on";

    Repond(Reponse::Escape);
    app->ChooseMenuItem("FileQuit");
    EXPECT_EQ(platform::TestHooks::ModalLog().size(), 2u) << "the user's quit asks";
    EXPECT_FALSE(platform::TestHooks::ExitCode().has_value());

    Ajoute("P3", "1", "1", "1");
    bool annulable = true;
    AbandonneNotant(annulable);
    DeliverSessionEnd();
    EXPECT_EQ(platform::TestHooks::ModalLog().size(), 3u) << "the rows changed since the session's question";
    EXPECT_FALSE(annulable) << "the session's end has no way back";
    EXPECT_EQ(platform::TestHooks::ExitCode(), 0);
}

// An answer holds for the request to die that ends the logout it was given
// at: every later save forgets it, so that rows a save without leave could
// not ask about are asked about at the request to die, waiting for a button.
struct LaterSave {
    const char* name;
    Reponse first;     // at the first save, with leave
    bool secondLeave;  // the later save's leave to interact
    Reponse second;    // at the later save, when it asks
    bool askedAtTheEnd;
};

const LaterSave kLaterSaves[] = {
    {"AbandonedThenSavedWithoutLeave", Reponse::Abandon, false, Reponse::None, true},
    {"PrintedThenSavedWithoutLeave", Reponse::Print, false, Reponse::None, true},
    {"AbandonedThenAbandonedAgain", Reponse::Abandon, true, Reponse::Abandon, false},
};

class SessionLaterSave : public SessionTest, public ::testing::WithParamInterface<LaterSave> {};

TEST_P(SessionLaterSave, AnAnswerHoldsOnlyForTheEndOfItsOwnSave)
{
    const LaterSave& c = GetParam();
    Prepare(Metre::Shown, true);
    Repond(c.first);
    StandInSessionManager premier(true);
    app->CommitData(premier);
    ASSERT_EQ(premier.calls, (std::vector<std::string>{"AllowsInteraction", "Release"}));
    Repond(c.second);
    StandInSessionManager second(c.secondLeave);
    app->CommitData(second);
    const std::size_t prompts = platform::TestHooks::ModalLog().size();
    ASSERT_EQ(prompts, c.secondLeave ? 2u : 1u);
    ASSERT_EQ(WMetre::Existing(), metre) << "the program goes on";

    bool annulable = false;
    if (c.askedAtTheEnd)
        AbandonneNotant(annulable);
    DeliverSessionEnd();

    EXPECT_EQ(platform::TestHooks::ModalLog().size(), prompts + (c.askedAtTheEnd ? 1 : 0));
    EXPECT_FALSE(annulable) << "the session's end has no way back";
    EXPECT_EQ(platform::TestHooks::PendingModalAnswers(), 0u);
    EXPECT_EQ(platform::TestHooks::QuitRequests(), 1);
    EXPECT_EQ(platform::TestHooks::ExitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sequences, SessionLaterSave, ::testing::ValuesIn(kLaterSaves),
                         [](const auto& info) { return std::string(info.param.name); });

// The orders a manager may send, in the sequences that decide whether an
// answer stands for the request to die: every save is answered "L'abandonner"
// where it asks. An answer stands only for the request to die of the logout
// it was given at; a checkpoint's never does, and the logout's cancel, its
// completion or a later save end it. A request to die that comes while the
// manager decides on leave ends the program once, asking without a way back,
// and the manager hears nothing more of that save.
enum class Ordre { Checkpoint, Logout, Annulation, Achevement, Mort, MortPendantLaDecision };

struct Sequence {
    const char* name;
    std::vector<Ordre> ordres; // the last is a request to die
    std::size_t questions;     // asked by the saves
    bool askedAtTheEnd;
};

const Sequence kSequences[] = {
    {"CheckpointAnsweredThenADieWithNoSave", {Ordre::Checkpoint, Ordre::Mort}, 1, true},
    {"LogoutAnsweredCancelledThenADie", {Ordre::Logout, Ordre::Annulation, Ordre::Mort}, 1, true},
    {"LogoutAnsweredCompletedThenADie", {Ordre::Logout, Ordre::Achevement, Ordre::Mort}, 1, true},
    {"LogoutAnsweredThenACheckpointAnsweredThenADie", {Ordre::Logout, Ordre::Checkpoint, Ordre::Mort}, 2, true},
    {"LogoutAnsweredThenItsDie", {Ordre::Logout, Ordre::Mort}, 1, false},
    {"CheckpointAnsweredThenALogoutAnsweredThenItsDie", {Ordre::Checkpoint, Ordre::Logout, Ordre::Mort}, 2, false},
    {"LogoutCancelledThenAnsweredAgainThenItsDie",
     {Ordre::Logout, Ordre::Annulation, Ordre::Logout, Ordre::Mort},
     2,
     false},
    {"ADieBeforeTheSavesDone", {Ordre::MortPendantLaDecision}, 0, true},
    {"LogoutAnsweredThenADieBeforeTheNextSavesDone", {Ordre::Logout, Ordre::MortPendantLaDecision}, 1, true},
};

void PrintTo(const Sequence& c, std::ostream* os)
{
    *os << c.name;
}

class SessionOrders : public SessionTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(SessionOrders, AnAnswerStandsOnlyForTheDieOfItsOwnLogout)
{
    const Sequence& c = GetParam();
    Prepare(Metre::Shown, true);
    bool annulable = false;
    for (std::size_t i = 0; i < c.ordres.size(); ++i) {
        const Ordre ordre = c.ordres[i];
        if (i + 1 == c.ordres.size() && c.askedAtTheEnd)
            AbandonneNotant(annulable);
        switch (ordre) {
        case Ordre::Checkpoint:
        case Ordre::Logout: {
            Repond(Reponse::Abandon);
            StandInSessionManager manager(true, ordre == Ordre::Logout ? StandInSessionManager::Save::Logout
                                                                       : StandInSessionManager::Save::Checkpoint);
            app->CommitData(manager);
            ASSERT_EQ(manager.calls, (std::vector<std::string>{"AllowsInteraction", "Release"}));
            ASSERT_EQ(WMetre::Existing(), metre) << "the program goes on";
            break;
        }
        case Ordre::Annulation:
        case Ordre::Achevement: app->SessionGoesOn(); break;
        case Ordre::Mort:
            DeliverSessionEnd();
            DeliverSessionEnd();
            break;
        case Ordre::MortPendantLaDecision: {
            StandInSessionManager manager(true);
            manager.whileDeciding = [] { DeliverSessionEnd(); };
            app->CommitData(manager);
            EXPECT_EQ(manager.calls, std::vector<std::string>{"AllowsInteraction"}) << "nothing after the request to die";
            break;
        }
        }
    }

    EXPECT_EQ(platform::TestHooks::ModalLog().size(), c.questions + (c.askedAtTheEnd ? 1 : 0));
    EXPECT_FALSE(annulable) << "the session's end has no way back";
    EXPECT_EQ(platform::TestHooks::PendingModalAnswers(), 0u);
    EXPECT_EQ(platform::TestHooks::QuitRequests(), 1) << "the program ends once";
    EXPECT_EQ(platform::TestHooks::ExitCode(), 0);
    EXPECT_TRUE(app->OpenWindows().empty());
}

INSTANTIATE_TEST_SUITE_P(Sequences, SessionOrders, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

// The request to die comes while the session's question is open: Escape no
// longer gives the question up, the answer is acted on once and drives one
// quit, and the manager, which has asked the program to die, hears nothing
// more. A save given up there is asked about again by the quit, without a
// way back.
struct DieDuringQuestion {
    const char* name;
    Reponse reponse;
    int saveDialogs;
    int printDialogs;
    bool askedAgain;
    StandInSessionManager::Save save = StandInSessionManager::Save::Logout;
};

const DieDuringQuestion kDiesDuringQuestion[] = {
    {"Abandon", Reponse::Abandon, 0, 0, false},
    {"Save", Reponse::Save, 1, 0, false},
    {"Print", Reponse::Print, 0, 1, false},
    {"SaveGivenUp", Reponse::SaveGivenUp, 1, 0, true},
    // A checkpoint's answer keeps the rows for a program that goes on: the
    // request to die asks about them again.
    {"CheckpointAbandon", Reponse::Abandon, 0, 0, true, StandInSessionManager::Save::Checkpoint},
    {"CheckpointSave", Reponse::Save, 1, 0, false, StandInSessionManager::Save::Checkpoint},
};

class SessionDieDuringQuestion : public SessionTest, public ::testing::WithParamInterface<DieDuringQuestion> {};

TEST_P(SessionDieDuringQuestion, TheAnswerIsActedOnOnceAndTheManagerHearsNothingMore)
{
    const DieDuringQuestion& c = GetParam();
    Prepare(Metre::Hidden, true);
    auto bouton = Bouton(c.reponse);
    bool escapeIgnore = false;
    platform::TestHooks::AnswerNextModal([&](platform::Window& w) {
        DeliverSessionEnd();
        w.KeyDown("\x1b");
        escapeIgnore = w.Visible();
        bouton(w);
    });
    bool annulable = false;
    if (c.askedAgain)
        AbandonneNotant(annulable);
    StandInSessionManager manager(true, c.save);

    app->CommitData(manager);

    EXPECT_EQ(manager.calls, std::vector<std::string>{"AllowsInteraction"}) << "nothing after the request to die";
    EXPECT_TRUE(escapeIgnore) << "the session's end took the question's way back";
    EXPECT_EQ(platform::TestHooks::ModalLog().size(), c.askedAgain ? 2u : 1u);
    EXPECT_FALSE(annulable);
    EXPECT_EQ(platform::TestHooks::SaveDialogs().size(), static_cast<std::size_t>(c.saveDialogs));
    EXPECT_EQ(platform::TestHooks::PrintDialogs(), c.printDialogs);
    EXPECT_EQ(platform::TestHooks::PendingModalAnswers(), 0u);
    EXPECT_EQ(platform::TestHooks::QuitRequests(), 1) << "one quit";
    EXPECT_EQ(platform::TestHooks::ExitCode(), 0);
    EXPECT_TRUE(app->OpenWindows().empty());
    EXPECT_TRUE(preferences.Child("PilxPref").Exists());

    DeliverSessionEnd();
    EXPECT_EQ(platform::TestHooks::QuitRequests(), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, SessionDieDuringQuestion, ::testing::ValuesIn(kDiesDuringQuestion),
                         [](const auto& info) { return std::string(info.param.name); });

// The session ends while the user's own quit is asking: that quit loses its
// way back, so Escape there no longer keeps the program running as the
// session ends; the rows still get an answer, and the program ends once.
TEST_F(SessionTest, ASessionEndDuringTheUsersQuitTakesItsWayBack)
{
    Prepare(Metre::Hidden, true);
    platform::TestHooks::AnswerNextModal([](platform::Window& w) {
        DeliverSessionEnd();
        w.KeyDown("\x1b");
    });
    bool annulable = true;
    AbandonneNotant(annulable);

    app->ChooseMenuItem("FileQuit");

    EXPECT_EQ(platform::TestHooks::ModalLog().size(), 2u) << "Escape was taken back, and the rows asked about again";
    EXPECT_FALSE(annulable) << "the session's end has no way back";
    EXPECT_EQ(platform::TestHooks::PendingModalAnswers(), 0u);
    EXPECT_EQ(platform::TestHooks::QuitRequests(), 1);
    EXPECT_EQ(platform::TestHooks::ExitCode(), 0);
    EXPECT_TRUE(app->OpenWindows().empty());
}

} // namespace
