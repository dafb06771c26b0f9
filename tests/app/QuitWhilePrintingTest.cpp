// Ctrl+Q reaches the program from every window, also while a sheet prints:
// printing lets the window system run between its objects and tiles. The
// quit's question keeps its way back, and the print its tiles. The ends that
// nobody refuses, the session's and the crash report's, wait on no window.
#include "takeoff/MetreFixture.h"
#include "support/StandInSessionManager.h"
#include "support/TypeKey.h"

#include "app/DialogImpression.h"
#include "column/DialFichierDessin.h"
#include "column/Poteaux.h"
#include "drawing/document/Suivi_Impression.h"
#include "drawing/document/WDessin.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/EndHold.h"
#include "platform/FolderItem.h"
#include "platform/PageSetup.h"
#include "platform/PopupMenu.h"
#include "takeoff/DMetre.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using testsupport::PressCtrlQ;
using testsupport::TypeKey;

// What the program looked like as a tile was printed.
struct Tuile {
    std::string decalage; // the tile: its offsets, "x,y" in points, or its number
    bool finie;           // the program had ended
};

// An object over the whole sheet, printed on every tile.
class Temoin : public Objet_Dessin {
public:
    std::function<void(const std::string&)> PendantDessin;
    void Dessine(platform::Graphics&, std::int64_t xo, std::int64_t yo, double) override
    {
        PendantDessin(std::to_string(xo) + "," + std::to_string(yo));
    }
};

const Strings kQuatreTuiles = {"0,0", "-500,0", "0,-700", "-500,-700"};

// The progress window, which also tells the test each tile as it comes.
class SuiviTemoin : public Suivi_Impression {
public:
    explicit SuiviTemoin(std::function<void(std::int64_t)> page)
        : page_(std::move(page))
    {
    }
    void Montre() override { DialogImpression::Suivi().Montre(); }
    void Nombre_Pages(std::int64_t count) override
    {
        nombre = count;
        DialogImpression::Suivi().Nombre_Pages(count);
    }
    void Page(std::int64_t number) override
    {
        DialogImpression::Suivi().Page(number);
        page_(number);
    }
    void Ferme() override { DialogImpression::Suivi().Ferme(); }

    std::int64_t nombre = 0;

private:
    std::function<void(std::int64_t)> page_;
};

platform::PushButton& Bouton(DMetre& question, int numero)
{
    switch (numero) {
    case 1: return question.PushButton1();
    case 2: return question.PushButton2();
    case 4: return question.PushButton4();
    default: return question.PushButton3();
    }
}

const std::string kDonneesSup = "Donn\u00e9es suppl\u00e9mentaires poteau";
const std::string kMessage = "Dessin \u00e0 l'\u00e9cran";

class QuitWhilePrinting : public MetreTest {
protected:
    void SetUp() override
    {
        MetreTest::SetUp();
        Ajoute("P1", "2", "10.50", "0.40");
        ASSERT_TRUE(metre->Est_Modifie);
        platform::TestHooks::Reset();
        // A question shown again and again fails the test rather than hang it.
        platform::TestHooks::LimitDialogs(8);
    }

    // Prints a sheet of two tiles across and two down (a printable page of
    // 500 by 700 points at 72 dpi) and runs pendant on the first tile.
    void Imprime(const std::function<void()>& pendant)
    {
        auto doc = WDessin::Create();
        doc->MyPSetup = std::make_shared<platform::PageSetup>();
        ASSERT_TRUE(doc->MyPSetup->SetSettingsString("paper=600x800;orientation=P;margins=50,50,50,50"));
        doc->Init_Dessin();
        doc->Largeur_Dessin_initiale = 1000;
        doc->Hauteur_Dessin_initiale = 1400;
        auto temoin = std::make_shared<Temoin>();
        temoin->Max_x = 1000;
        temoin->Max_y = 1400;
        temoin->PendantDessin = [&](const std::string& decalage) {
            tuiles.push_back({decalage, platform::TestHooks::ExitCode().has_value()});
            if (tuiles.size() == 1)
                pendant();
        };
        doc->Liste_Objet.push_back(temoin);
        doc->Dim_Liste = 1;
        platform::TestHooks::AnswerNextPrint(platform::TestHooks::PrintAnswer{72, 1, 9999});

        doc->Imprime_Dessin();

        doc->Close();
    }

    Strings Decalages() const
    {
        Strings out;
        for (const Tuile& t : tuiles)
            out.push_back(t.decalage);
        return out;
    }

    // The pages of the one job printed.
    std::size_t Pages() const
    {
        const auto& jobs = platform::TestHooks::PrintedJobs();
        if (jobs.size() != 1)
            return 0;
        return 1 + static_cast<std::size_t>(std::count(jobs[0].begin(), jobs[0].end(), "nextpage"));
    }

    // "Dessiner" for a column P7, shown and printed at 72 dpi, its
    // supplementary data as they come; pendant runs as the print reaches
    // its first tile. With a message answer, no application opens the
    // drawing file, and the answer answers the file's message. Returns the
    // number of tiles.
    std::int64_t Dessine(const std::function<void()>& pendant, bool imprimante = true,
                         platform::TestHooks::ModalAnswer message = nullptr)
    {
        Poteaux& w = Main();
        w.EditField1().SetText("P7");
        w.EditField2().SetText("0.5");
        w.EditField3().SetText("0.3");
        w.EditField4().SetText("25");
        w.EditField5().SetText("500");
        w.EditField6().SetText("0.7");
        w.EditField7().SetText("3");
        w.PopupMenu3().SetSelectedRow(0);
        w.EditField8().SetText("0.30");
        Menu::Instance().Item("OptionsDessinecran")->SetChecked(true);
        Menu::Instance().Item("OptionsDessinimp")->SetChecked(imprimante);
        platform::TestHooks::AnswerNextModal([](platform::Window& d) { d.PressReturn(); });
        platform::TestHooks::AnswerNextPrint(platform::TestHooks::PrintAnswer{72});
        if (message) {
            platform::TestHooks::RefuseNextOpen();
            platform::TestHooks::AnswerNextModal(std::move(message));
        }
        SuiviTemoin suivi([&](std::int64_t page) {
            tuiles.push_back({std::to_string(page), platform::TestHooks::ExitCode().has_value()});
            if (page == 1)
                pendant();
        });
        const auto avant = Suivi_Impression::Remplace([&]() -> Suivi_Impression& { return suivi; });
        try {
            w.PushButton2().Press();
        } catch (const platform::TestExit&) {
            Suivi_Impression::Remplace(avant);
            throw;
        }
        Suivi_Impression::Remplace(avant);
        return suivi.nombre;
    }

    static Poteaux& Main() { return platform::Deref(platform::SharedInstance<Poteaux>::Existing()); }

    static std::string Contenu(const std::string& file)
    {
        std::ifstream in(file);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    // A table's next case starts from a program of its own.
    void Recommence()
    {
        TearDown();
        tuiles.clear();
        SetUp();
    }

    std::vector<Tuile> tuiles;
};

TEST_F(QuitWhilePrinting, EscapeOnTheQuestionGivesTheQuitUpAndThePrintGoesOn)
{
    bool questionRestee = false;
    platform::TestHooks::AnswerNextModal([&](platform::Window& w) {
        DMetre& question = dynamic_cast<DMetre&>(w);
        TypeKey(question, Qt::Key_Escape);
        questionRestee = question.Visible();
        if (questionRestee)
            question.PushButton3().Press();
    });

    Imprime([] { PressCtrlQ(Main()); });

    EXPECT_EQ(platform::TestHooks::ModalLog(), Strings{WMetre::kTitre}) << "one question, asked once";
    EXPECT_FALSE(questionRestee) << "Escape is the question's way back";
    EXPECT_EQ(Decalages(), kQuatreTuiles);
    EXPECT_EQ(Pages(), 4u);
    EXPECT_FALSE(platform::TestHooks::ExitCode().has_value());
    EXPECT_FALSE(app->IsQuitting());
    ASSERT_NE(platform::SharedInstance<Poteaux>::Existing(), nullptr);
    EXPECT_TRUE(Main().Visible());
    ASSERT_EQ(WMetre::Existing(), metre);
    EXPECT_EQ(Liste(), (Lignes{{"P1", "2", "10.50", "0.40"}}));
    EXPECT_TRUE(metre->Est_Modifie);
}

TEST_F(QuitWhilePrinting, AQuitAnsweredDuringThePrintEndsTheProgramOnceEveryTileIsPrinted)
{
    platform::TestHooks::AnswerNextModal(
        [](platform::Window& w) { dynamic_cast<DMetre&>(w).PushButton3().Press(); }); // "L'abandonner"

    Imprime([] { PressCtrlQ(Main()); });

    EXPECT_EQ(platform::TestHooks::ModalLog(), Strings{WMetre::kTitre});
    EXPECT_EQ(Decalages(), kQuatreTuiles);
    for (const Tuile& t : tuiles)
        EXPECT_FALSE(t.finie) << "the program ended before tile " << t.decalage;
    EXPECT_EQ(Pages(), 4u);
    EXPECT_EQ(platform::TestHooks::QuitRequests(), 1);
    EXPECT_EQ(platform::TestHooks::ExitCode(), 0) << "the answer is kept";
    EXPECT_TRUE(app->OpenWindows().empty());
    EXPECT_EQ(platform::SharedInstance<DialogImpression>::Existing(), nullptr);
}

// The sheet's print is one step of its drawing: a quit answered during it
// lets the drawing end, its file written and the take-off's entry row
// filled, and only then closes the windows, the take-off asking nothing
// more about rows it was asked about.
TEST_F(QuitWhilePrinting, AQuitAnsweredDuringTheSheetsPrintEndsTheProgramOnceTheDrawingIsDone)
{
    const auto premierMetre = std::static_pointer_cast<WMetre>(metre->shared_from_this());

    const std::int64_t nombre = Dessine([] {
        platform::TestHooks::AnswerNextModal(
            [](platform::Window& w) { dynamic_cast<DMetre&>(w).PushButton3().Press(); }); // "L'abandonner"
        PressCtrlQ(Main());
    });

    EXPECT_EQ(platform::TestHooks::ModalLog(), (Strings{kDonneesSup, WMetre::kTitre})) << "nothing asked twice";
    ASSERT_GE(nombre, 1);
    EXPECT_EQ(tuiles.size(), static_cast<std::size_t>(nombre));
    for (const Tuile& t : tuiles)
        EXPECT_FALSE(t.finie) << "the program ended before tile " << t.decalage;
    EXPECT_EQ(Pages(), static_cast<std::size_t>(nombre));
    EXPECT_EQ(platform::TestHooks::OpenedDocuments().size(), 1u) << "the drawing file written";
    EXPECT_EQ(premierMetre->EditField1().Text(), "P7") << "the entry row filled before the take-off closed";
    EXPECT_TRUE(premierMetre->IsClosed());
    EXPECT_EQ(platform::TestHooks::QuitRequests(), 1);
    EXPECT_EQ(platform::TestHooks::ExitCode(), 0);
    EXPECT_EQ(WMetre::Existing(), nullptr) << "no take-off made after the end";
    EXPECT_TRUE(app->OpenWindows().empty());
}

// Rows added while the print goes on, after the quit's question was
// answered: the answer was not about them, and the take-off asks again as
// it closes, where there is no way back. Rows that did not change are not
// asked about twice.
TEST_F(QuitWhilePrinting, RowsAddedAfterTheQuitsAnswerAreAskedAboutAgainAtTheEnd)
{
    // DMetre's buttons: 1 "L'enregistrer", 3 "L'abandonner".
    struct Case {
        const char* name;
        int premiere;
        bool ajoute;
        int seconde; // 0: not asked again
        const char* fichier; // what the saved file begins with; null: none
        bool session = false; // the session's end rather than the user's quit
    };
    const char* const kP1 = "P1\t2\t10.5\t0.4\n";
    const std::string kP1P2 = std::string(kP1) + "P2\t1\t5\t0.2\n";
    const Case cases[] = {
        {"abandoned, a row added, saved", 3, true, 1, kP1P2.c_str()},
        {"abandoned, a row added, abandoned", 3, true, 3, nullptr},
        {"saved, a row added, saved", 1, true, 1, kP1P2.c_str()},
        {"saved, a row added, abandoned", 1, true, 3, kP1},
        {"saved, nothing added", 1, false, 0, kP1},
        // The drawing's windows give way to the session's end; the rows'
        // question at the closing still comes.
        {"the session's end, abandoned, a row added, saved", 3, true, 1, kP1P2.c_str(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != cases)
            Recommence();
        const std::string saved = platform::FolderItem(platform::TestEnvironment::Home()).Child("apres.txt").Path();
        std::remove(saved.c_str());
        platform::TestHooks::AnswerNextSave(saved);
        // What the take-off's second question found as it came.
        struct Seconde {
            bool demande = false;
            bool finie = true;
            std::size_t fichiers = 0;
            std::string saisie;
        } seconde;

        Dessine([&] {
            platform::TestHooks::AnswerNextModal(
                [&](platform::Window& w) { Bouton(dynamic_cast<DMetre&>(w), c.premiere).Press(); });
            if (c.session)
                DeliverSessionEnd();
            else
                PressCtrlQ(Main());
            if (c.ajoute)
                Ajoute("P2", "1", "5", "0.2");
            // Answered even where it should not come, so that the test fails
            // rather than asking on.
            platform::TestHooks::AnswerNextModal([&](platform::Window& w) {
                DMetre& question = dynamic_cast<DMetre&>(w);
                seconde = Seconde{true, platform::TestHooks::ExitCode().has_value(),
                                  platform::TestHooks::OpenedDocuments().size(), metre->EditField1().Text()};
                EXPECT_FALSE(question.Annulable) << "the quit was answered: no way back";
                Bouton(question, c.seconde).Press();
            });
        });

        Strings questions = {kDonneesSup, WMetre::kTitre};
        if (c.seconde != 0)
            questions.push_back(WMetre::kTitre);
        EXPECT_EQ(platform::TestHooks::ModalLog(), questions);
        EXPECT_EQ(seconde.demande, c.seconde != 0);
        if (seconde.demande) {
            EXPECT_FALSE(seconde.finie) << "asked before the program ends";
            EXPECT_EQ(seconde.fichiers, 1u) << "the drawing file written first";
            EXPECT_EQ(seconde.saisie, "P7") << "the entry row filled first";
        }
        for (const Tuile& t : tuiles)
            EXPECT_FALSE(t.finie) << "the program ended before tile " << t.decalage;
        EXPECT_EQ(platform::TestHooks::ExitCode(), 0);
        EXPECT_TRUE(app->OpenWindows().empty());
        const std::string contenu = Contenu(saved);
        if (c.fichier)
            EXPECT_EQ(contenu.rfind(c.fichier, 0), 0u) << contenu;
        else
            EXPECT_TRUE(contenu.empty()) << contenu;
        const bool avecP2 = c.fichier && std::string(c.fichier).find("P2") != std::string::npos;
        EXPECT_EQ(contenu.find("P2") != std::string::npos, avecP2) << contenu;
    }
}

// A run-time error in the sheet's print: the crash report ends the program
// at once, with its code, though "Dessiner" holds the end back. The real
// process ends inside the report, so that nothing after it runs and the
// drawing's hold is never let go: the test's own hold stands for that. The
// report shows, the windows are closed and the closing has run, the
// preferences written. Where the session's end came before the error, the
// drawing's windows gave way to it, but the report and the closing wait for
// the user again, as after the user's own quit: rows added since the quit's
// answer are asked about.
TEST_F(QuitWhilePrinting, ACrashReportDuringTheSheetsPrintEndsTheProgramAtOnceWithItsCode)
{
    struct Case {
        const char* name;
        bool session;
    };
    const Case cases[] = {
        {"no quit answered", false},
        {"the session's end answered, then a row added", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != cases)
            Recommence();
        const platform::FolderItem home(platform::TestEnvironment::Home());
        const platform::FolderItem journal = home.Child("crash");
        journal.CreateAsFolder();
        platform::FolderItem::OverrideForTest(platform::FolderItem::Application, journal.Path());
        const std::string saved = home.Child("apres.txt").Path();
        std::remove(saved.c_str());
        metre->Est_Modifie = c.session; // else the closing asks nothing
        {
            const platform::EndHold jamaisLachee;
            std::optional<int> code;
            try {
                Dessine([&] {
                    if (c.session) {
                        platform::TestHooks::AnswerNextModal([](platform::Window& w) {
                            dynamic_cast<DMetre&>(w).PushButton3().Press(); // "L'abandonner"
                        });
                        DeliverSessionEnd();
                        Ajoute("P2", "1", "5", "0.2");
                        platform::TestHooks::AnswerNextSave(saved);
                        platform::TestHooks::AnswerNextModal([](platform::Window& w) {
                            dynamic_cast<DMetre&>(w).PushButton1().Press(); // "L'enregistrer"
                        });
                    }
                    throw platform::NilObjectException();
                });
                ADD_FAILURE() << "the crash report returned";
            } catch (const platform::TestExit& e) {
                code = e.code;
            }

            EXPECT_EQ(platform::TestHooks::MessageBoxes().size(), 1u) << "the crash report";
            Strings questions = {kDonneesSup};
            if (c.session)
                questions.insert(questions.end(), {WMetre::kTitre, WMetre::kTitre});
            EXPECT_EQ(platform::TestHooks::ModalLog(), questions);
            EXPECT_EQ(Contenu(saved).find("P2") != std::string::npos, c.session) << "the row added saved";
            EXPECT_NE(code.value_or(0), 0);
            EXPECT_EQ(platform::TestHooks::ExitCode(), code);
            EXPECT_EQ(platform::TestHooks::QuitRequests(), 1);
            EXPECT_TRUE(app->OpenWindows().empty());
            EXPECT_TRUE(preferences.Child("PilxPref").Exists());
        }
        platform::FolderItem::OverrideForTest(platform::FolderItem::Application, std::nullopt);
    }
}

// The session ends while "Dessiner" waits on one of its windows, the
// take-off's rows saved: the manager's kill (a request to die alone), or a
// logout's save then its request to die. The window gives its way back at
// once, the file's message as "Fermer", the print dialog as "Annuler"; a
// print already running goes on to its last tile. The drawing then runs to
// its end without waiting on anyone, its file written and the entry row
// filled, and the program ends once, its preferences written. The message
// that would come later, and the user who would press "Imprimer\u2026" there,
// are waited for no more.
TEST_F(QuitWhilePrinting, TheSessionsEndLetsTheDrawingEndWithoutWaitingOnItsWindows)
{
    enum class Pendant { Message, PrintDialog, Print };
    struct Case {
        const char* name;
        Pendant pendant;
        bool logout;
    };
    const Case cases[] = {
        {"killed during the file's message", Pendant::Message, false},
        {"killed during the print dialog", Pendant::PrintDialog, false},
        {"logged out during the print", Pendant::Print, true},
    };
    const std::string fichier = WDessin::Chemin_Fichier(Poteaux::Fichier_Dessin);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != cases)
            Recommence();
        metre->Est_Modifie = false;
        std::filesystem::remove(fichier);
        const auto premierMetre = std::static_pointer_cast<WMetre>(metre->shared_from_this());
        const auto meurt = [&] {
            if (c.logout) {
                StandInSessionManager manager(true);
                app->CommitData(manager);
            }
            DeliverSessionEnd();
        };
        if (c.pendant == Pendant::PrintDialog)
            platform::TestHooks::WhenPrintDialog(meurt);
        bool messageAttend = false;

        const std::int64_t nombre = Dessine([&] {
            if (c.pendant == Pendant::Print)
                meurt();
        }, c.pendant != Pendant::Message, [&](platform::Window& w) {
            if (c.pendant == Pendant::Message)
                meurt();
            // The user, back after the session, would print the sheet.
            messageAttend = w.Visible();
            if (messageAttend)
                dynamic_cast<DialFichierDessin&>(w).PushButton2().Press();
        });

        EXPECT_FALSE(messageAttend) << "the message waits for nobody";
        EXPECT_EQ(platform::TestHooks::ModalLog(),
                  c.pendant == Pendant::Message ? (Strings{kDonneesSup, kMessage}) : (Strings{kDonneesSup}))
            << "nothing shown after the session's end";
        EXPECT_EQ(platform::TestHooks::PrintDialogs(), c.pendant == Pendant::Message ? 0 : 1);
        if (c.pendant == Pendant::Print) {
            ASSERT_GE(nombre, 1);
            EXPECT_EQ(Pages(), static_cast<std::size_t>(nombre)) << "the print already running is whole";
            for (const Tuile& t : tuiles)
                EXPECT_FALSE(t.finie) << "the program ended before tile " << t.decalage;
        } else {
            EXPECT_TRUE(platform::TestHooks::PrintedJobs().empty());
        }
        EXPECT_TRUE(std::filesystem::exists(fichier)) << "the drawing file written";
        EXPECT_EQ(premierMetre->EditField1().Text(), "P7") << "the entry row filled before the take-off closed";
        EXPECT_EQ(platform::TestHooks::QuitRequests(), 1);
        EXPECT_EQ(platform::TestHooks::ExitCode(), 0);
        EXPECT_TRUE(app->OpenWindows().empty());
        EXPECT_TRUE(preferences.Child("PilxPref").Exists());

        DeliverSessionEnd();
        EXPECT_EQ(platform::TestHooks::QuitRequests(), 1) << "the program ends once";
    }
}

// The user's own quit waits for the drawing's windows, the file's message
// among them: a quit answered during the print, or chosen while the message
// is up, leaves the message to its answer, and the program ends after it.
// The session's end coming after such a quit no longer waits.
TEST_F(QuitWhilePrinting, AUsersQuitWaitsForTheFilesMessageUnlessTheSessionEnds)
{
    struct Case {
        const char* name;
        bool pendantImpression; // the quit during the print, else chosen at the message
        bool puisSession;       // the session's end at the message, after the quit
    };
    const Case cases[] = {
        {"quit during the print", true, false},
        {"quit at the message", false, false},
        {"quit during the print, then the session's end at the message", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != cases)
            Recommence();
        const auto premierMetre = std::static_pointer_cast<WMetre>(metre->shared_from_this());
        struct {
            bool attend = false;
            bool finie = true;
        } message;
        // The quit's question and the message come in either order: each
        // answer answers whichever comes.
        std::function<void(platform::Window&)> repond = [&](platform::Window& w) {
            if (auto* question = dynamic_cast<DMetre*>(&w)) {
                question->PushButton3().Press(); // "L'abandonner"
                return;
            }
            if (!c.pendantImpression) {
                platform::TestHooks::AnswerNextModal(repond);
                app->ChooseMenuItem("FileQuit");
            }
            if (c.puisSession)
                DeliverSessionEnd();
            message = {w.Visible(), platform::TestHooks::ExitCode().has_value()};
            if (message.attend)
                dynamic_cast<DialFichierDessin&>(w).PushButton1().Press(); // "Fermer"
        };

        Dessine([&] {
            if (!c.pendantImpression)
                return;
            platform::TestHooks::AnswerNextModal(repond);
            PressCtrlQ(Main());
        }, true, repond);

        EXPECT_EQ(message.attend, !c.puisSession);
        EXPECT_FALSE(message.finie) << "the program ends after the message";
        EXPECT_EQ(platform::TestHooks::ModalLog(),
                  c.pendantImpression ? (Strings{kDonneesSup, WMetre::kTitre, kMessage})
                                      : (Strings{kDonneesSup, kMessage, WMetre::kTitre}));
        EXPECT_EQ(platform::TestHooks::PrintedJobs().size(), 1u);
        EXPECT_EQ(premierMetre->EditField1().Text(), "P7");
        EXPECT_EQ(platform::TestHooks::QuitRequests(), 1);
        EXPECT_EQ(platform::TestHooks::ExitCode(), 0);
        EXPECT_TRUE(app->OpenWindows().empty());
    }
}

// The keystroke that stops the print stops it still, where the print's own
// windows have it.
TEST_F(QuitWhilePrinting, TheCancelKeystrokeInThePrintsWindowsStillStopsIt)
{
    struct Case {
        const char* name;
        std::function<platform::Window&()> fenetre;
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"Escape in the progress window",
         []() -> platform::Window& { return platform::Deref(platform::SharedInstance<DialogImpression>::Existing()); },
         Qt::Key_Escape, Qt::NoModifier},
        {"Ctrl+. in the main window", []() -> platform::Window& { return Main(); }, Qt::Key_Period, Qt::ControlModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::TestHooks::Reset();
        tuiles.clear();

        Imprime([&] { TypeKey(c.fenetre(), c.key, c.modifiers); });

        EXPECT_EQ(Decalages(), Strings{"0,0"});
        EXPECT_EQ(Pages(), 1u);
        EXPECT_FALSE(platform::TestHooks::ExitCode().has_value());
        EXPECT_TRUE(platform::TestHooks::ModalLog().empty());
        EXPECT_EQ(platform::SharedInstance<DialogImpression>::Existing(), nullptr) << "closed at the end";
        EXPECT_TRUE(Main().Visible());
    }
}

} // namespace
