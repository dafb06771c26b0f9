// One of each box-shaped object, text, polygon and spline, drawn by a
// document into an off-screen picture on the screen's scale and on a
// printer's, compared with the reference pictures kept beside this file. A
// picture that differs is left in the build folder for a look.
#include "drawing/CrashCapture.h"
#include "drawing/document/WDessin.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/objects/PrinterPage.h"
#include "drawing/settings/WDModule1.h"
#include "platform/PageSetup.h"
#include "platform/Picture.h"
#include "platform/TestHooks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr double kLargeur = 200;
constexpr double kHauteur = 200;
constexpr double kZoomImprimante = 300.0 / 72;

// Whether two pictures show the same drawing: the same size, and at most one
// pixel in a thousand (text smoothing) differing by more than a quarter of
// the range in a channel.
::testing::AssertionResult Pareilles(const platform::Picture& a, const platform::Picture& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return ::testing::AssertionFailure() << "sizes " << a.Width() << "x" << a.Height() << " and " << b.Width()
                                             << "x" << b.Height();
    int differents = 0;
    int premierX = -1, premierY = -1;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const platform::Color p = a.Pixel(x, y);
            const platform::Color q = b.Pixel(x, y);
            if (std::abs(p.red - q.red) > 64 || std::abs(p.green - q.green) > 64 || std::abs(p.blue - q.blue) > 64) {
                if (differents++ == 0) {
                    premierX = x;
                    premierY = y;
                }
            }
        }
    const int permis = a.Width() * a.Height() / 1000;
    if (differents > permis)
        return ::testing::AssertionFailure() << differents << " pixels differ (" << permis << " allowed), the first at "
                                             << premierX << "," << premierY;
    return ::testing::AssertionSuccess();
}

std::shared_ptr<platform::Picture> Lue(const std::string& nom)
{
    std::ifstream in(std::string(PILARIX_OBJECTS_PICTURES) + "/" + nom, std::ios::binary);
    const std::string octets((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::Picture::FromPNG(octets);
}

void Laisse(const platform::Picture& image, const std::string& nom)
{
    std::ofstream out(std::string(PILARIX_OBJECTS_OUTPUT) + "/" + nom, std::ios::binary);
    out << image.ToPNG();
}

class Screenshot : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::TestHooks::Reset();
        WDModule1::Reset();
        WDModule1::Init_Defauts();
        // As the application sets it at start-up: the box of a text too small.
        WDModule1::Gris_Illisible = platform::Color::RGB(126, 126, 126);
        doc = WDessin::Create();
        doc->MyPSetup = std::make_shared<platform::PageSetup>();
        doc->Init_Dessin();
        Scene(*doc);
    }
    void TearDown() override
    {
        doc->Close();
        WDModule1::Gris_Illisible = platform::Color{};
        WDModule1::Reset();
        platform::TestHooks::Reset();
    }

    // One of each object, in several of their styles. Texts are measured
    // with the fonts installed, as the program measures them.
    static void Scene(WDessin& d, double decalage = 0)
    {
        const std::string police = "DejaVu Sans";
        d.Add_Rect(10 + decalage, 10, 60, 40, 1.5, 5, 2, true);
        d.Add_Rect(120, 40, 70, 10, 0.5, 7, 0, false);
        d.Pointille_Object(4, 2, 0, 0);
        d.Add_Oval(130, 10, 190, 40, 1, 1, 0, false);
        d.Add_Oval(10, 50, 40, 80, 0.25, 7, 3, true);
        d.Add_RRect(50, 50, 110, 80, 12, 8, 2, 7, 9, true);
        d.Add_RRect(120, 50, 190, 80, 10, 10, 0.5, 12, 0, false);
        d.Pointille_Object(3, 2, 0, 0);
        d.Add_String("Poteau P1", 10, 100, 12, 0, false, false, false, 7, 0, police, false, 0);
        d.Add_String("HA 12", 110, 100, 10, 1, true, false, false, 5, 2, police, true, 0);
        d.Add_String("Cadre", 160, 105, 10, 1, false, true, false, 1, 0, police, false, 30);
        d.Add_String("petit", 10, 125, 3, 0, false, false, false, 7, 0, police, false, 0);
        auto image = std::make_shared<platform::Picture>(20, 10);
        platform::Graphics& g = image->graphics();
        g.SetForeColor(platform::Color::RGB(0, 128, 255));
        g.FillRect(0, 0, 10, 10);
        g.SetForeColor(platform::Color::RGB(255, 64, 0));
        g.FillOval(10, 0, 10, 10);
        d.Add_Pict(image, 40, 110, 80, 130, "motif");
        // White text turned on a black box: it must show on paper too.
        d.Add_Rect(135, 112, 195, 136, 0, 7, 7, true);
        d.Add_String("Blanc", 165, 128, 11, 1, true, false, false, 0, 0, police, false, -15);

        // A closed polygon, thick and filled; an open one, thick and dashed,
        // with a sharp turn; a closed spline, thick, dashed and filled.
        d.Add_Polygon(10, 150, 2, 5, 3, true);
        for (const Point& p : {Point{60, 150}, Point{60, 190}, Point{35, 170}, Point{10, 190}, Point{10, 150}})
            d.Add_PointToPolygon(p.x, p.y);
        d.Add_Polygon(70, 190, 1.5, 7, 0, false);
        for (const Point& p : {Point{85, 150}, Point{100, 190}, Point{110, 155}})
            d.Add_PointToPolygon(p.x, p.y);
        d.Pointille_Object(4, 2, 0, 0);
        d.Add_Spline(0, 0, 0, 0, 2, 12, 9, true);
        d.Liste_Objet.back()->LPoints = {{120, 190}, {140, 150}, {190, 160}, {175, 192}, {120, 190}};
        d.Liste_Objet.back()->Min_Max();
        d.Pointille_Object(6, 3, 0, 0);
    }

    // The document drawn at zoom on a white picture of the page's size,
    // through a printer page when asked.
    static std::shared_ptr<platform::Picture> Rendu(WDessin& d, double zoom, bool imprimante)
    {
        auto image = std::make_shared<platform::Picture>(static_cast<int>(std::ceil(kLargeur * zoom)),
                                                         static_cast<int>(std::ceil(kHauteur * zoom)));
        d.Coef_Zoom = zoom;
        if (imprimante) {
            PrinterPage page(image->graphics());
            d.Dessine_All(page);
        } else {
            d.Dessine_All(image->graphics());
        }
        return image;
    }

    void Compare(const platform::Picture& rendu, const std::string& nom)
    {
        const auto reference = Lue(nom);
        if (!reference) {
            Laisse(rendu, nom);
            FAIL() << "no reference picture " << nom << "; the drawing is left in " << PILARIX_OBJECTS_OUTPUT;
        }
        const auto resultat = Pareilles(rendu, *reference);
        if (!resultat)
            Laisse(rendu, nom);
        EXPECT_TRUE(resultat) << nom << ", the drawing is left in " << PILARIX_OBJECTS_OUTPUT;
    }

    std::shared_ptr<WDessin> doc;
    CrashCapture crashes;
};

TEST_F(Screenshot, EachObjectDrawsAsItsReferencePictureOnTheScreen)
{
    Compare(*Rendu(*doc, 1, false), "Objets_Ecran.png");
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(Screenshot, EachObjectDrawsAsItsReferencePictureOnAPrinterPage)
{
    Compare(*Rendu(*doc, kZoomImprimante, true), "Objets_Imprimante.png");
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(Screenshot, TheComparisonSeesAMovedObjectAndAMarkedPicture)
{
    const auto reference = Lue("Objets_Ecran.png");
    ASSERT_NE(reference, nullptr);
    EXPECT_TRUE(Pareilles(*Rendu(*doc, 1, false), *reference));

    // The first rectangle's left side one point to the right.
    auto autre = WDessin::Create();
    autre->MyPSetup = std::make_shared<platform::PageSetup>();
    autre->Init_Dessin();
    Scene(*autre, 1);
    EXPECT_FALSE(Pareilles(*Rendu(*autre, 1, false), *reference));
    autre->Close();

    // A mark of eight by eight pixels, more than a thousandth of the picture.
    auto marque = Rendu(*doc, 1, false);
    marque->graphics().SetForeColor(platform::Color::RGB(255, 0, 255));
    marque->graphics().FillRect(150, 90, 8, 8);
    EXPECT_FALSE(Pareilles(*marque, *reference));

    // Another size.
    EXPECT_FALSE(Pareilles(platform::Picture(reference->Width(), reference->Height() + 1), *reference));
}

} // namespace
