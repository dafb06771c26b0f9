// The text's drawing: the text shape and its place, the grey box of a text
// too small to read, the fill box, the reduction of the angle, and turned
// texts on printer pages through a transparent picture.
#include "drawing/DocumentFixture.h"
#include "drawing/objects/Objet_String.h"
#include "drawing/objects/PrinterPage.h"
#include "drawing/objects/StrokeLog.h"
#include "drawing/settings/WDModule1.h"
#include "platform/Picture.h"
#include "platform/RecordingGraphics.h"

#include "platform/PictureInk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class StringDrawing : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        WDModule1::Gris_Illisible = platform::Color::RGB(126, 126, 126);
    }
    void TearDown() override
    {
        WDModule1::Gris_Illisible = platform::Color{};
        DocumentFixture::TearDown();
    }

    // "Pilar" in 10 points from x 10 to 40, baseline at 100.
    static Objet_String Texte(double size = 10)
    {
        Objet_String t;
        t.Texte = "Pilar";
        t.Font = "Helvetica";
        t.Ep_Trait = size;
        t.CLine = 7;
        t.CFond = 3;
        t.LPoints = {Point{10, 100 - 0.8 * size}, Point{40, 100}};
        t.Min_Max();
        return t;
    }

    const Strings& Draw(Objet_String& t, double zoom = 1, std::int64_t xo = 0, std::int64_t yo = 0)
    {
        g.Clear();
        t.Dessine(g, xo, yo, zoom);
        return g.Log();
    }

    // Where a logged text shape is drawn: its position plus the offset.
    static std::pair<double, double> Ancre(const std::string& entry)
    {
        std::istringstream in(entry.substr(entry.find(" at ") + 4));
        double x, y, dx, dy;
        char sep;
        std::string mot;
        in >> x >> sep >> y >> mot >> dx >> sep >> dy;
        return {x + dx, y + dy};
    }

    platform::RecordingGraphics g;
};

TEST_F(StringDrawing, AnUnturnedTextIsDrawnCentredOnTheMiddleOfItsBaseline)
{
    Objet_String t = Texte();
    EXPECT_EQ(Draw(t), (Strings{"textshape \"Pilar\" at 25,100 offset 0,0 angle 0 font Helvetica size 10 "
                                "colour 0,0,0 opacity 100"}));
    // The view offset is added before the zoom.
    EXPECT_EQ(Draw(t, 2, -10, 5), (Strings{"textshape \"Pilar\" at 30,210 offset 0,0 angle 0 font Helvetica size 20 "
                                           "colour 0,0,0 opacity 100"}));
    // The context keeps the text's font and size; its styles are not set.
    EXPECT_EQ(g.TextFont(), "Helvetica");
    EXPECT_EQ(g.TextSize(), 20);
    EXPECT_FALSE(g.Bold());
    // The alignment is already in the points.
    t.Option2 = 2;
    EXPECT_EQ(Ancre(Draw(t)[0]), (std::pair<double, double>{25, 100}));
}

TEST_F(StringDrawing, StylesComeFromTheStyleCode)
{
    const struct {
        std::int64_t code;
        const char* styles;
    } cases[] = {
        {0, ""},        {1, ""},          {2, " bold"},           {3, " italic"},
        {4, " underline"}, {5, " bold italic"}, {6, " bold underline"}, {7, " italic underline"},
        {8, ""},        {9, " bold italic underline"}, {-2, ""}, {11, ""},
    };
    for (const auto& c : cases) {
        Objet_String t = Texte();
        t.Option1 = c.code;
        EXPECT_EQ(Draw(t)[0], std::string("textshape \"Pilar\" at 25,100 offset 0,0 angle 0 font Helvetica size 10") +
                                  c.styles + " colour 0,0,0 opacity 100")
            << c.code;
    }
}

TEST_F(StringDrawing, ATextOfFiveDeviceUnitsOrLessIsItsGreyBox)
{
    // Size 10 at zoom 0.5 is exactly 5: the box down one line height, grey.
    Objet_String t = Texte();
    t.Rempli = true;
    EXPECT_EQ(Draw(t, 0.5), (Strings{"figure 5,46 20,46 20,52 5,52 offset 0,0 fill 126,126,126 border 126,126,126"}));
    // At 0.51, the fill box, then the text.
    const Strings& log = Draw(t, 0.51);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].rfind("figure ", 0), 0u);
    EXPECT_NE(log[0].find("fill " + std::string("0,255,0") + " border 0,255,0"), std::string::npos) << log[0];
    EXPECT_EQ(log[1].rfind("textshape ", 0), 0u);
    EXPECT_EQ(g.TextSize(), static_cast<float>(10 * 0.51));
}

TEST_F(StringDrawing, AnglesOf360OrMoreAreBroughtBelow360AndKept)
{
    const struct {
        double angle, kept;
        bool turned;
    } cases[] = {
        {360, 0, false}, {725, 5, true}, {-90, -90, true}, {359.5, 359.5, true}, {0, 0, false},
        {1e15 + 30, 310, true}, {1e300, std::fmod(1e300, 360.0), std::fmod(1e300, 360.0) != 0},
    };
    for (const auto& c : cases) {
        Objet_String t = Texte();
        t.RotAngle = c.angle;
        const auto debut = std::chrono::steady_clock::now();
        const Strings& log = Draw(t);
        EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(1)) << c.angle;
        EXPECT_EQ(t.RotAngle, c.kept) << c.angle;
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].find("offset 0,0 angle 0 ") != std::string::npos, !c.turned) << log[0];
    }
    // An angle that is not a number of degrees: left as it is, drawn unturned.
    for (double angle : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        Objet_String t = Texte();
        t.RotAngle = angle;
        const Strings& log = Draw(t);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0], "textshape \"Pilar\" at 25,100 offset 0,0 angle 0 font Helvetica size 10 colour 0,0,0 "
                          "opacity 100");
        EXPECT_EQ(std::isnan(t.RotAngle), std::isnan(angle));
    }
}

TEST_F(StringDrawing, ATurnedTextIsPlacedFromItsEnclosingRectangleBackOnItsAnchor)
{
    for (double angle : {90.0, 30.0, -45.0, 180.0}) {
        Objet_String t = Texte();
        t.RotAngle = angle;
        t.Rempli = true;
        const Strings& log = Draw(t, 2, 3, -4);
        ASSERT_EQ(log.size(), 2u);
        const auto [x, y] = Ancre(log[1]);
        // (The log keeps six digits.)
        EXPECT_NEAR(x, 56, 1e-3) << angle;
        EXPECT_NEAR(y, 192, 1e-3) << angle;
        EXPECT_NE(log[1].find("angle " + StrokeLog::Num(angle * 0.01745329252) + " "), std::string::npos)
            << log[1];
    }
    // A quarter turn: the fill box runs down from the anchor, its top edge
    // (once the ascent above the baseline) now on the right.
    Objet_String t = Texte();
    t.RotAngle = 90;
    t.Rempli = true;
    Draw(t);
    EXPECT_EQ(g.Log()[0], "figure 33,85 21,85 21,115 33,115 offset 0,0 fill 0,255,0 border 0,255,0");
}

TEST_F(StringDrawing, OnAPrinterPageATurnedTextGoesThroughAPictureOfItsRectangle)
{
    g.SetPageRange(1, 1);
    // Unturned: drawn directly, as on the screen.
    Objet_String droit = Texte();
    EXPECT_EQ(Draw(droit)[0].rfind("textshape ", 0), 0u);

    // Half a turn, 100.6 by 20.2 device units: a picture of 105 by 25.
    Objet_String t = Texte(20.2 / 1.2);
    t.LPoints[1].x = t.LPoints[0].x + 100.6;
    t.RotAngle = 180;
    const Strings& log = Draw(t);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("pictureshape 105x25 at 50.3,10.1 offset ", 0), 0u) << log[0];

    // No picture to be had for an enormous text: drawn on the page directly.
    Objet_String long_ = Texte();
    long_.LPoints[1].x = 1e5;
    long_.RotAngle = 45;
    const Strings& direct = Draw(long_);
    ASSERT_EQ(direct.size(), 1u);
    EXPECT_EQ(direct[0].rfind("textshape ", 0), 0u);
    const auto [x, y] = Ancre(direct[0]);
    EXPECT_NEAR(x, (1e5 + 10) / 2, 1e-6);
    EXPECT_NEAR(y, 100, 1e-6);
}

TEST_F(StringDrawing, AtAPrinterResolutionTheContextTakesPointsAndTheShapeDeviceUnits)
{
    g.SetResolution(300);
    Objet_String t = Texte();
    t.Rempli = true;
    const Strings& log = Draw(t, 300.0 / 72);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[1].find(" size 41.6667 "), std::string::npos) << log[1];
    EXPECT_NEAR(g.TextSize(), 10, 1e-5);
    // The box reaches one line height, 12 points, below its top.
    EXPECT_EQ(log[0].rfind("figure 41.6667,383.333 166.667,383.333 166.667,433.333 41.6667,433.333 ", 0), 0u)
        << log[0];
}

TEST_F(StringDrawing, AWhiteTurnedTextShowsOnAPrinterPageAsOnTheScreen)
{
    const auto peint = [](bool imprimante) {
        auto page = std::make_shared<platform::Picture>(160, 160);
        page->graphics().SetForeColor(platform::Color::RGB(0, 0, 0));
        page->graphics().FillRect(0, 0, 160, 160);
        PrinterPage imprimee(page->graphics());
        Objet_String t;
        t.Texte = "Pilar";
        t.Ep_Trait = 20;
        t.CLine = 0; // white
        t.LPoints = {Point{40, 64}, Point{120, 80}};
        t.RotAngle = 30;
        if (imprimante)
            t.Dessine(imprimee, 0, 0, 1);
        else
            t.Dessine(page->graphics(), 0, 0, 1);
        return test::InkOf(*page, platform::Color::RGB(0, 0, 0));
    };
    const test::Ink ecran = peint(false);
    const test::Ink papier = peint(true);
    ASSERT_GT(ecran.count, 100);
    EXPECT_NEAR(papier.count, ecran.count, ecran.count / 5);
    // Within the few units by which the picture is centred on its rectangle.
    EXPECT_NEAR(papier.left, ecran.left, 3);
    EXPECT_NEAR(papier.top, ecran.top, 3);
    EXPECT_NEAR(papier.right, ecran.right, 3);
    EXPECT_NEAR(papier.bottom, ecran.bottom, 3);
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(StringDrawing, AColourOutsideThePaletteIsReported)
{
    Objet_String t = Texte();
    t.CLine = 300;
    EXPECT_TRUE(Draw(t).empty());
    EXPECT_EQ(crashes.Where(), (std::vector<std::string>{"Objet_String:Dessine"}));
}

} // namespace
