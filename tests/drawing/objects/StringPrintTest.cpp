// Texts printed on a real printer page (into a PDF file at 144 per inch,
// rendered back at one pixel per point) come out the size they have on the
// screen: the text's size is turned into the printer's points, and a turned
// text keeps its size through its picture.
#include "drawing/CrashCapture.h"
#include "drawing/objects/Objet_String.h"
#include "drawing/settings/WDModule1.h"
#include "platform/PageSetup.h"
#include "platform/Picture.h"
#include "platform/PrintJob.h"
#include "platform/TestEnvironment.h"
#include "platform/TestHooks.h"

#include "platform/PictureInk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Boite {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    int Largeur() const { return right - left; }
    int Hauteur() const { return bottom - top; }
};

// The dark pixels of a grey PGM page.
Boite EncreDuPgm(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int w = 0, h = 0, maxval = 0;
    in >> magic >> w >> h >> maxval;
    in.get();
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    in.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    Boite b;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (pixels[static_cast<size_t>(y * w + x)] < 128) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

class StringPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::TestHooks::Reset();
        WDModule1::Reset();
        WDModule1::Init_Defauts();
        dossier = fs::path(platform::TestEnvironment::Home()) /
                  ("impression-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dossier);
        fs::create_directories(dossier);
    }
    void TearDown() override
    {
        WDModule1::Reset();
        platform::TestHooks::Reset();
    }

    static Objet_String Texte(double angle)
    {
        Objet_String t;
        t.Texte = "HHHHHH";
        t.Font = "DejaVu Sans";
        t.Ep_Trait = 24;
        t.CLine = 7;
        t.LPoints = {Point{100, 200}, Point{200, 220}};
        t.RotAngle = angle;
        return t;
    }

    // The text on a picture of one pixel per point.
    static Boite Ecran(double angle)
    {
        platform::Picture page(400, 400);
        Objet_String t = Texte(angle);
        t.Dessine(page.graphics(), 0, 0, 1);
        const test::Ink ink = test::InkOf(page);
        return {ink.left, ink.top, ink.right, ink.bottom};
    }

    // The text printed at 144 per inch, then read back at one pixel per point.
    Boite Papier(double angle)
    {
        const std::string pdf = (dossier / "texte.pdf").string();
        platform::TestHooks::AnswerNextPrint(platform::TestHooks::PrintAnswer{144, 1, 1, pdf});
        platform::PageSetup setup;
        {
            auto job = platform::PrintJob::Open(setup);
            EXPECT_NE(job, nullptr);
            if (!job)
                return {};
            Objet_String t = Texte(angle);
            t.Dessine(job->graphics(), 0, 0, job->HorizontalResolution() / 72);
        }
        const std::string commande =
            "pdftoppm -r 72 -gray '" + pdf + "' '" + (dossier / "page").string() + "'";
        EXPECT_EQ(std::system(commande.c_str()), 0) << "pdftoppm (poppler-utils) renders the printed file";
        return EncreDuPgm((dossier / "page-1.pgm").string());
    }

    fs::path dossier;
    CrashCapture crashes;
};

TEST_F(StringPrint, APrintedTextIsTheSizeItIsOnTheScreen)
{
    for (double angle : {0.0, 30.0}) {
        const Boite ecran = Ecran(angle);
        const Boite papier = Papier(angle);
        ASSERT_GT(ecran.Largeur(), 80) << angle;
        EXPECT_NEAR(papier.Largeur(), ecran.Largeur(), 3) << angle;
        EXPECT_NEAR(papier.Hauteur(), ecran.Hauteur(), 3) << angle;
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

} // namespace
