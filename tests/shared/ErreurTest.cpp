/*
 * Tests the error dialog opened by Module1::Erreur: the message each code shows, the beep, the
 * modal's lifetime, and the dialog's fixed layout and drawing. Erreur returns only once the dialog
 * is closed, so answers are queued through TestHooks before the call, and the hooks are reset
 * around each test.
 */
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/PushButton.h"
#include "platform/RecordingGraphics.h"
#include "platform/TestHooks.h"
#include "shared/DialErreur.h"
#include "shared/Module1.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

class Erreur : public ::testing::Test {
protected:
    void SetUp() override { platform::TestHooks::Reset(); }
    void TearDown() override { platform::TestHooks::Reset(); }

    // Reports the code and keeps what the dialog showed.
    std::string Report(std::int64_t code)
    {
        std::string shown;
        platform::TestHooks::AnswerNextModal([&](platform::Window& w) {
            auto& dialog = dynamic_cast<DialErreur&>(w);
            shown = dialog.StaticText1().Text();
            dialog.PushButton1().Press();
        });
        Module1::Erreur(code);
        return shown;
    }
};

TEST_F(Erreur, EachCodeShowsItsMessage)
{
    const char* const messages[] = {
        "Votre poteau tourne \u2026!",
        "Lenda > 70 \u2026!",
        "Fc28 <= 0 \u2026!",
        "Fe \u2260 240, 400, 500 \u2026!",
        "Le coef. de flambement doit \u00eatre sup\u00e9rieur \u00e0 0 \u2026!",
        "L0 doit \u00eatre sup\u00e9rieur \u00e0 0 \u2026!",
        "Les dimensions du poteau sont incompl\u00e8tes \u2026!",
        "A < 0 \u2026!",
        "Votre poteau est trop petit \u2026!",
        "Pour dimensionner, il faut une charge \u2026!",
        "Votre section est sup\u00e9rieure au pourcentage maxi \u2026!",
        "Votre section est inf\u00e9rieure au pourcentage mini... !",
    };
    // Codes 1 to 12 index the table from zero, so code 1 gives the first message.
    for (std::int64_t code = 1; code <= 12; ++code)
        EXPECT_EQ(Report(code), messages[code - 1]) << "code " << code;
}

TEST_F(Erreur, UnknownCodeStillTellsTheUser)
{
    // Codes outside 1 to 12, negative ones included, still show a text that names the code, for
    // example "code 13".
    for (std::int64_t code : {0, 13, -1}) {
        const std::string shown = Report(code);
        EXPECT_NE(shown.find("code " + std::to_string(code)), std::string::npos) << shown;
    }
}

TEST_F(Erreur, BeepsOnceAndReturnsOnlyOnceClosed)
{
    Module1::Erreur(1); // unanswered: "D'accord" is the default button
    EXPECT_EQ(platform::TestHooks::Beeps(), 1);
    EXPECT_EQ(platform::TestHooks::ModalLog(), std::vector<std::string>{"Erreur"});
    // After the modal closed through its default button, no shared instance remains.
    EXPECT_EQ(platform::SharedInstance<DialErreur>::Existing(), nullptr);
}

TEST_F(Erreur, TwoErrorsOpenTwoDialogsInTurn)
{
    // The shared pointer keeps the first window alive after it closes, so IsClosed can be checked
    // at the end.
    std::shared_ptr<platform::Window> first;
    int beepsWhileFirstOpen = 0;
    platform::TestHooks::AnswerNextModal([&](platform::Window& w) {
        first = w.shared_from_this();
        beepsWhileFirstOpen = platform::TestHooks::Beeps();
        w.PressReturn();
    });
    Module1::Erreur(8);
    Module1::Erreur(12);
    // A beep already counted while the first dialog is open shows that the beep comes before the
    // modal. Only the first dialog is answered; the second closes through its default button.
    EXPECT_EQ(beepsWhileFirstOpen, 1);
    EXPECT_EQ(platform::TestHooks::Beeps(), 2);
    EXPECT_EQ(platform::TestHooks::ModalLog().size(), 2u);
    EXPECT_TRUE(first->IsClosed());
}

TEST_F(Erreur, DialogLayoutKeepsTheMessageListOutOfSight)
{
    DialErreur& dialog = DialErreur::Instance();
    EXPECT_EQ(dialog.Title(), "Erreur");
    EXPECT_EQ(dialog.Width(), 303);
    EXPECT_EQ(dialog.Height(), 119);
    EXPECT_FALSE(dialog.HasCloseBox());
    EXPECT_EQ(dialog.DefaultButton(), &dialog.PushButton1());
    EXPECT_EQ(dialog.PushButton1().Caption(), "D'accord");
    EXPECT_TRUE(dialog.StaticText1().Multiline());

    platform::ListBox& list = dialog.ListBox1();
    // The list's top is at or below the window's height, which places the list outside the visible
    // area.
    EXPECT_GE(list.Top(), dialog.Height());
    EXPECT_FALSE(list.Enabled());
    EXPECT_EQ(list.Heading(0), "Liste d'erreurs");
    EXPECT_EQ(list.RowCount(), 12);
    dialog.Close();
}

TEST_F(Erreur, CanvasDrawsTheStopIconAtItsOrigin)
{
    DialErreur& dialog = DialErreur::Instance();
    platform::RecordingGraphics g;
    dialog.Canvas1().Render(g);
    // RecordingGraphics logs each drawing call as text, and the canvas makes exactly one: the stop
    // icon at its top-left corner.
    EXPECT_EQ(g.Log(), std::vector<std::string>{"stopicon at 0,0"});
    dialog.Close();
}

} // namespace
