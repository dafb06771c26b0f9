// Clipping the texture under construction with polygons, splines and arc
// sectors.
#include "drawing/document/Geometrie_Objets.h"
#include "drawing/editing/TextureFixture.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Objet_Polygon.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

class OutlineClipping : public TextureFixture {
protected:
    // The square (0, 0)-(10, 10), left open: the closing edge comes back.
    Objet_Dessin* Carre() { return Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}); }

    void CutPolygon(Objet_Dessin* p, bool eraseInside, bool eraseOutside)
    {
        Geometrie::Construc_TabEquaDroite(dynamic_cast<const Objet_Polygon*>(p));
        doc->CutTextureWithPolygon(p, eraseInside, eraseOutside);
    }
};

TEST_F(OutlineClipping, PolygonCutsAtEveryCrossingAndAppendsTheKeptPiecesFromTheSecondEnd)
{
    Objet_Dessin* carre = Carre();
    const std::vector<CasDecoupe> cases = {
        {"second end inside, outside erased", {-5, 5, 5, 5}, false, true, {{5, 5, 0, 5}}},
        {"second end inside, inside erased", {-5, 5, 5, 5}, true, false, {{0, 5, -5, 5}}},
        {"through, inside erased", {-5, 5, 15, 5}, true, false, {{15, 5, 10, 5}, {0, 5, -5, 5}}},
        {"through, outside erased", {-5, 5, 15, 5}, false, true, {{10, 5, 0, 5}}},
        {"through the closing edge", {-5, 2, 5, 2}, false, true, {{5, 2, 0, 2}}},
        {"wholly inside, inside erased", {2, 2, 8, 3}, true, false, {}},
        {"wholly inside, outside erased", {2, 2, 8, 3}, false, true, {{2, 2, 8, 3}}},
        {"wholly outside, inside erased", {20, 2, 30, 3}, true, false, {{20, 2, 30, 3}}},
        {"wholly outside, outside erased", {20, 2, 30, 3}, false, true, {}},
        {"vertical through", {5, -5, 5, 15}, false, true, {{5, 10, 5, 0}}},
    };
    RunCases(cases, [&](const CasDecoupe& c) { CutPolygon(carre, c.eraseInside, c.eraseOutside); });
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(OutlineClipping, PolygonThroughAVertexKeepsItsInsidePart)
{
    // The diamond's vertex (10, 5) on the segment's line: both edges meeting
    // there give it, and the part beyond it is outside.
    Objet_Dessin* losange = Polygon({{5, 0}, {10, 5}, {5, 10}, {0, 5}, {5, 0}});
    Texture({{5, 5, 20, 5}});
    CutPolygon(losange, false, true);
    const std::vector<Seg> lu = Lue();
    double longueur = 0;
    for (const Seg& s : lu) {
        EXPECT_LE(std::max(s.ax, s.bx), 10 + 1e-9) << s;
        longueur += std::hypot(s.bx - s.ax, s.by - s.ay);
    }
    EXPECT_NEAR(longueur, 5, 1e-9);
    Texture({{5, 5, 20, 5}});
    CutPolygon(losange, true, false);
    ASSERT_FALSE(Lue().empty());
    longueur = 0;
    for (const Seg& s : Lue()) {
        EXPECT_GE(std::min(s.ax, s.bx), 10 - 1e-9) << s;
        longueur += std::hypot(s.bx - s.ax, s.by - s.ay);
    }
    EXPECT_NEAR(longueur, 10, 1e-9);
}

TEST_F(OutlineClipping, SplineCutsAsThePolygonOfItsCurve)
{
    Objet_Spline* spline = Spline({{0, 0}, {40, -10}, {60, 30}, {20, 50}, {0, 0}});
    Objet_Dessin* courbe = Polygon({{0, 0}, {1, 1}});
    courbe->LPoints = spline->LocalPoints;
    courbe->Min_Max();
    for (const bool eraseInside : {true, false}) {
        Texture({{-20, 20, 80, 22}, {10, 10, 30, 20}, {25, -40, 35, 70}});
        Geometrie::Construc_TabEquaDroite(spline);
        doc->CutTextureWithSpline(spline, eraseInside, !eraseInside);
        const std::vector<Seg> parSpline = Lue();
        Texture({{-20, 20, 80, 22}, {10, 10, 30, 20}, {25, -40, 35, 70}});
        CutPolygon(courbe, eraseInside, !eraseInside);
        Attendu(parSpline);
        EXPECT_GE(parSpline.size(), 2u);
    }
    doc->CutTextureWithSpline(nullptr, true, false);
    EXPECT_EQ(crashes.Where(), std::vector<std::string>{"WDessin:CutTextureWithSpline"});
}

TEST_F(OutlineClipping, QuarterSectorCases)
{
    Objet_Dessin* quart = Arc(0, 0, 100, 0, 90);
    const double c30 = 100 * std::sqrt(3.0) / 2;
    const double x20 = std::sqrt(100.0 * 100 - 400);
    const double d = 100 / std::sqrt(2.0);
    const std::vector<CasDecoupe> cases = {
        {"inside, outside erased", {20, 10, 40, 30}, false, true, {{20, 10, 40, 30}}},
        {"inside, inside erased", {20, 10, 40, 30}, true, false, {}},
        {"line misses, outside erased", {150, 150, 200, 160}, false, true, {}},
        {"line misses, inside erased", {150, 150, 200, 160}, true, false, {{150, 150, 200, 160}}},
        {"across, outside erased", {-50, 50, 150, 50}, false, true, {{0, 50, c30, 50}}},
        {"across, inside erased", {-50, 50, 150, 50}, true, false, {{c30, 50, 150, 50}, {0, 50, -50, 50}}},
        {"first end outside, outside erased", {120, 20, 50, 20}, false, true, {{x20, 20, 50, 20}}},
        {"first end outside, inside erased", {120, 20, 50, 20}, true, false, {{120, 20, x20, 20}}},
        {"through the centre, outside erased", {50, 50, 120, 120}, false, true, {{50, 50, d, d}}},
        {"through the centre, inside erased", {50, 50, 120, 120}, true, false, {{d, d, 120, 120}}},
        // Through the centre from outside: the hits are the circle crossing
        // and the centre twice, and the centre is where it enters.
        {"from outside through the centre, outside erased", {-50, -50, 50, 50}, false, true, {{0, 0, 50, 50}}},
        {"from outside through the centre, inside erased", {-50, -50, 50, 50}, true, false, {{-50, -50, 0, 0}}},
    };
    RunCases(cases, [&](const CasDecoupe& c) { doc->CutTextureWithArc(quart, c.eraseInside, c.eraseOutside, 3); });
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(OutlineClipping, SectorWithAGapCases)
{
    // Directions between -45 and 45 degrees are outside; the line x = 60
    // meets the boundary at y = -80, 80 (circle), 60, -60 (radii).
    Objet_Dessin* secteur = Arc(0, 0, 100, 45, 270);
    const std::vector<CasDecoupe> cases = {
        {"both ends inside, outside erased", {60, 70, 60, -70}, false, true, {{60, -60, 60, -70}, {60, 60, 60, 70}}},
        {"both ends inside, inside erased", {60, 70, 60, -70}, true, false, {{60, -60, 60, 60}}},
        {"both ends outside, outside erased", {60, 120, 60, -120}, false, true, {{60, -60, 60, -80}, {60, 60, 60, 80}}},
        {"both ends outside, inside erased", {60, 120, 60, -120}, true, false,
         {{60, -80, 60, -120}, {60, 80, 60, 120}, {60, 60, 60, -60}}},
        {"first end inside, outside erased", {60, 70, 60, -120}, false, true, {{60, -60, 60, -80}, {60, 60, 60, 70}}},
        {"first end inside, inside erased", {60, 70, 60, -120}, true, false, {{60, -80, 60, -120}, {60, 60, 60, -60}}},
        {"second end inside, outside erased", {60, -120, 60, 70}, false, true, {{60, 60, 60, 70}, {60, -60, 60, -80}}},
        {"second end inside, inside erased", {60, -120, 60, 70}, true, false, {{60, -120, 60, -80}, {60, 60, 60, -60}}},
    };
    RunCases(cases, [&](const CasDecoupe& c) { doc->CutTextureWithArc(secteur, c.eraseInside, c.eraseOutside, 3); });
}

// Through the arc's end at 90 degrees, whose radius is vertical: the piece
// inside runs from the arc at (169.516, 100.412) to the start radius at
// (158.575, 115). The end radius's crossing used to fall outside its box of
// no width, and the piece kept ran on across the missing quarter.
TEST_F(OutlineClipping, SectorThroughTheArcsEndOnItsVerticalRadius)
{
    Objet_Dessin* secteur = Arc(119.5, 115, 52.1, 0, -270);
    const std::vector<CasDecoupe> cases = {
        {"outside erased", {195.1, 66.3, 81.7, 217.5}, false, true, {{169.516, 100.412, 158.575, 115}}},
        {"inside erased", {195.1, 66.3, 81.7, 217.5}, true, false,
         {{195.1, 66.3, 169.516, 100.412}, {158.575, 115, 81.7, 217.5}}},
    };
    RunCases(cases, [&](const CasDecoupe& c) { doc->CutTextureWithArc(secteur, c.eraseInside, c.eraseOutside, 3); });
}

// A line a hair off vertical through both ends of the arc crosses the gap
// and only touches the sector there: nothing of it is inside. Its crossings
// with the arc, a hair outside the angles, used to be lost, and the two
// radius crossings were read as the way in and out.
TEST_F(OutlineClipping, ALineThroughBothEndsOfTheArcAcrossTheGapIsOutside)
{
    Objet_Dessin* secteur = Arc(0, 0, 100, 45, 270);
    const Seg s{70.710678118654755, -104.66800705303179, 70.710678119121212, 361.79613909674691};
    const std::vector<CasDecoupe> cases = {
        {"inside erased", s, true, false, {s}},
        {"outside erased", s, false, true, {}},
    };
    RunCases(cases, [&](const CasDecoupe& c) { doc->CutTextureWithArc(secteur, c.eraseInside, c.eraseOutside, 3); });
}

TEST_F(OutlineClipping, SectorVisitsFromTheLastAndKeepsTheOrder)
{
    Objet_Dessin* quart = Arc(0, 0, 100, 0, 90);
    Texture({{-50, 50, 150, 50}, {20, 10, 40, 30}});
    doc->CutTextureWithArc(quart, false, true, 3);
    Attendu({{0, 50, 100 * std::sqrt(3.0) / 2, 50}, {20, 10, 40, 30}});
    doc->CutTextureWithArc(nullptr, false, true, 3);
    EXPECT_EQ(crashes.Where(), std::vector<std::string>{"WDessin:CutTextureWithArc"});
}

} // namespace
