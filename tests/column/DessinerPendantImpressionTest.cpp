// "Dessiner" while a drawing is being printed: printing lets the window
// system run between its tiles, and a new drawing would replace the
// document being printed.
#include "ColumnFixture.h"

#include "drawing/document/WDessin.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/PageSetup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class DessinerWhilePrinting : public ColumnFixture {};

// An object that presses a button when it is printed.
class Appui : public Objet_Dessin {
public:
    std::function<void()> PendantDessin;
    void Dessine(platform::Graphics&, std::int64_t, std::int64_t, double) override { PendantDessin(); }
};

TEST_F(DessinerWhilePrinting, IsRefusedWithABeepAndStartsAgainOnceThePrintingIsOver)
{
    Type(Inputs{});
    auto doc = WDessin::Create();
    doc->MyPSetup = std::make_shared<platform::PageSetup>();
    doc->Init_Dessin();
    auto appui = std::make_shared<Appui>();
    std::vector<std::string> fenetres;
    int bips = 0;
    appui->PendantDessin = [&] {
        W().PushButton2().Press();
        fenetres = platform::TestHooks::ModalLog();
        bips = platform::TestHooks::Beeps();
    };
    doc->Liste_Objet.push_back(appui);
    doc->Dim_Liste = 1;
    platform::TestHooks::AnswerNextPrint(platform::TestHooks::PrintAnswer{72, 1, 9999});

    doc->Imprime_Dessin();

    EXPECT_TRUE(fenetres.empty()) << "no dialog: nothing started";
    EXPECT_EQ(bips, 1);
    EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());

    platform::TestHooks::Reset();
    EXPECT_EQ(Press(W().PushButton2()), std::vector<std::string>{kDialog}) << "after printing, it works";
    doc->Close();
}

// "Quitter" chosen between two tiles: the windows close, the preferences
// are written, and the page in progress is still finished without touching
// what was closed.
TEST_F(DessinerWhilePrinting, QuitBetweenTilesFinishesThePageAndQuits)
{
    auto doc = WDessin::Create();
    doc->MyPSetup = std::make_shared<platform::PageSetup>();
    doc->Init_Dessin();
    auto quitte = std::make_shared<Appui>();
    quitte->PendantDessin = [&] { app->Quit(0); };
    auto apres = std::make_shared<Appui>();
    bool dessineApres = false;
    apres->PendantDessin = [&] { dessineApres = true; };
    doc->Liste_Objet.push_back(quitte);
    doc->Liste_Objet.push_back(apres);
    doc->Dim_Liste = 2;
    platform::TestHooks::AnswerNextPrint(platform::TestHooks::PrintAnswer{72, 1, 9999});

    doc->Imprime_Dessin();

    EXPECT_EQ(platform::TestHooks::ExitCode(), std::optional<int>{0});
    EXPECT_TRUE(dessineApres);
    EXPECT_EQ(platform::TestHooks::PrintedJobs().size(), 1u);
    EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
}

} // namespace
