// The progress window of printing: its layout, and what it shows while the
// application prints a drawing.
#include "support/AppFixture.h"
#include "support/TextFits.h"

#include "app/DialogImpression.h"
#include "drawing/document/WDessin.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/Label.h"
#include "platform/PageSetup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Each test starts the application, then resets the test hooks, so that what the start recorded is
// not counted by the tests' checks of the modal log.
class PrintProgress : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        StartApp();
        platform::TestHooks::Reset();
    }
};

// An object that notes, when it is printed, what the progress shows.
class Temoin : public Objet_Dessin {
public:
    // Must be set before the object is printed: Dessine calls it unconditionally, and an empty
    // std::function throws.
    std::function<void()> PendantDessin;
    void Dessine(platform::Graphics&, std::int64_t, std::int64_t, double) override { PendantDessin(); }
};

TEST_F(PrintProgress, TheWindowHasItsFiveLabelsAndIsNotModal)
{
    DialogImpression& w = DialogImpression::Instance();
    EXPECT_EQ(w.Width(), 296);
    EXPECT_EQ(w.Height(), 65);
    EXPECT_EQ(w.Title(), "Untitled");
    EXPECT_EQ(w.WindowKind(), platform::Window::Kind::PlainBox);
    EXPECT_TRUE(w.Visible()) << "shown when made";
    const struct {
        platform::Label& label;
        int left, top, width;
        const char* text;
    } labels[] = {
        {w.StaticText1(), 13, 13, 270, "Pour stopper l'impression, tapez \u00c9chap ou Ctrl+."},
        {w.StaticText2(), 13, 39, 102, "Impression page :"},
        {w.StaticText3(), 121, 39, 30, ""},
        {w.StaticText4(), 157, 39, 20, "sur"},
        {w.StaticText5(), 183, 39, 30, ""},
    };
    // SCOPED_TRACE puts the label's name in any failure, since all five share these checks.
    for (const auto& l : labels) {
        SCOPED_TRACE(l.label.Name());
        EXPECT_EQ(l.label.Left(), l.left);
        EXPECT_EQ(l.label.Top(), l.top);
        EXPECT_EQ(l.label.Width(), l.width);
        EXPECT_EQ(l.label.Height(), 16);
        EXPECT_EQ(l.label.Text(), l.text);
        EXPECT_TRUE(testsupport::ShowsWholeText(l.label));
    }
    EXPECT_LE(w.StaticText1().Left() + w.StaticText1().Width(), w.Width());
    // An empty modal log means that showing the window started no modal loop.
    EXPECT_TRUE(platform::TestHooks::ModalLog().empty());
    w.Close();
}

TEST_F(PrintProgress, PrintingShowsTheTileAndTheCountThenClosesTheWindow)
{
    auto doc = WDessin::Create();
    doc->MyPSetup = std::make_shared<platform::PageSetup>();
    // Margins of 50 on 600-point-wide paper leave 500 points across, so the drawing's 1000 need
    // two tiles, the two pages expected below.
    ASSERT_TRUE(doc->MyPSetup->SetSettingsString("paper=600x800;orientation=P;margins=50,50,50,50"));
    doc->Init_Dessin();
    doc->Largeur_Dessin_initiale = 1000;
    Strings seen;
    // One object across both tiles: printed on each.
    auto temoin = std::make_shared<Temoin>();
    // Spanning the whole width, the object lies on both tiles and is drawn once per page, giving
    // one entry in seen per page.
    temoin->Max_x = 1000;
    temoin->Max_y = 10;
    temoin->PendantDessin = [&] {
        DialogImpression* w = platform::SharedInstance<DialogImpression>::Existing();
        // ASSERT_NE only leaves the lambda, so a missing window also shows up as a shorter seen.
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->Visible());
        seen.push_back(w->StaticText2().Text() + " " + w->StaticText3().Text() + " " + w->StaticText4().Text() +
                       " " + w->StaticText5().Text());
    };
    doc->Liste_Objet.push_back(temoin);
    doc->Dim_Liste = 1;
    // The print dialog is answered in advance, so Imprime_Dessin prints without waiting for a
    // user.
    platform::TestHooks::AnswerNextPrint(platform::TestHooks::PrintAnswer{72, 1, 9999});

    doc->Imprime_Dessin();

    EXPECT_EQ(seen, (Strings{"Impression page : 1 sur 2", "Impression page : 2 sur 2"}));
    EXPECT_EQ(platform::SharedInstance<DialogImpression>::Existing(), nullptr) << "closed at the end";
    EXPECT_TRUE(platform::TestHooks::ModalLog().empty());
    doc->Close();
}

} // namespace
