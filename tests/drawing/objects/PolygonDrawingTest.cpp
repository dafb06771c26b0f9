// Drawing polygons and splines on the recording context: the fill, then the
// outline thin or in mitred pieces, solid or dashed; and the faults of
// their input that must draw nothing rather than something wrong.
#include "drawing/base/TPointille.h"
#include "drawing/objects/BoxDrawing.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_Spline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using StrokeLog::Line;
using Fills = std::vector<std::vector<double>>;
using Points = std::vector<Point>;

template <class T = Objet_Polygon>
T Objet(const Points& points, double width = 0.5)
{
    T o;
    o.LPoints = points;
    o.Ep_Trait = width;
    o.CLine = 7;
    o.CFond = 3;
    o.Min_Max();
    return o;
}

// A spline whose curve is given as it stands, for curves that the curve
// computation leaves only in rare cases.
class SplineDonnee : public Objet_Spline {
public:
    Points Courbe;
    void CalculSpline(double) override { LocalPoints = Courbe; }
};

using PolygonDrawing = BoxDrawing;

TEST_F(PolygonDrawing, ThickOutlinesAreOnePieceAnEdgeMeetingInMitres)
{
    // The worked example: an open corner, square ends.
    Objet_Polygon coin = Objet({{0, 0}, {10, 0}, {10, 10}}, 4);
    Draw(coin, 1);
    EXPECT_TRUE(Of("line").empty());
    EXPECT_EQ(StrokeLog::Fills(g), (Fills{{-2, -2, 12, -2, 8, 2, -2, 2}, {12, -2, 12, 12, 8, 12, 8, 2}}));
    for (const std::string& l : g.Log())
        EXPECT_NE(l.find("colour " + Couleur(7)), std::string::npos) << l;

    // Closed: the first piece starts and the last ends on the mitre at the
    // first vertex.
    Objet_Polygon carre = Objet({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 4);
    Draw(carre, 1);
    const Fills pieces = StrokeLog::Fills(g);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ((std::vector<double>{pieces[0][0], pieces[0][1], pieces[0][6], pieces[0][7]}),
              (std::vector<double>{-2, -2, 2, 2}));
    EXPECT_EQ((std::vector<double>{pieces[3][2], pieces[3][3], pieces[3][4], pieces[3][5]}),
              (std::vector<double>{-2, -2, 2, 2}));

    // The view offset before the zoom, device values rounded.
    Draw(coin, 2, 5, 0);
    EXPECT_EQ(StrokeLog::Fills(g).front(), (std::vector<double>{6, -4, 34, -4, 26, 4, 6, 4}));
}

TEST_F(PolygonDrawing, UnderTwoDeviceUnitsTheOutlineIsALineAnEdge)
{
    const struct {
        double width, zoom;
        bool thick;
    } cases[] = {{0, 1, false}, {0.3, 1, false}, {1.9, 1, false}, {2, 1, true}, {1, 2, true}, {0.3, 300.0 / 72, false}};
    for (const auto& c : cases) {
        Objet_Polygon p = Objet({{0, 0}, {10, 0}, {10, 10}, {0, 0}}, c.width);
        Draw(p, c.zoom);
        EXPECT_EQ(Of("line").size(), c.thick ? 0u : 3u) << c.width << " at " << c.zoom;
        EXPECT_EQ(StrokeLog::Fills(g).size(), c.thick ? 3u : 0u) << c.width << " at " << c.zoom;
    }
    // Closed: the last edge ends on the first vertex, nothing more closes it.
    Objet_Polygon triangle = Objet({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
    EXPECT_EQ(Draw(triangle, 1), (Strings{Line(0, 0, 10, 0), Line(10, 0, 10, 10), Line(10, 10, 0, 0)}));
}

TEST_F(PolygonDrawing, AFilledOpenPolygonIsFilledAsIfClosedButOutlinedOpen)
{
    Objet_Polygon p = Objet({{0, 0}, {10.4, 0}, {10, 10.6}});
    p.Rempli = true;
    Draw(p, 1);
    ASSERT_EQ(g.Log().size(), 3u);
    EXPECT_EQ(g.Log()[0], "fillpolygon 0,0 10,0 10,11 colour " + Couleur(3));
    EXPECT_EQ(g.Log()[1], Line(0, 0, 10, 0));
    EXPECT_EQ(g.Log()[2], Line(10, 0, 10, 11));
    EXPECT_EQ(g.ForeColor(), WDModule1::mColors[7]);
}

TEST_F(PolygonDrawing, NearRepeatsAreDroppedAndUnderTwoPointsNothingIsDrawn)
{
    // A vertex within 1e-7 of the one before it goes, from the fill too.
    Objet_Polygon p = Objet({{0, 0}, {0, 0.00000005}, {10, 0}});
    p.Rempli = true;
    EXPECT_EQ(Draw(p, 1), (Strings{"fillpolygon 0,0 10,0 colour " + Couleur(3), Line(0, 0, 10, 0)}));

    const platform::Color avant = platform::Color::RGB(1, 2, 3);
    for (const Points& points : {Points{}, Points{{5, 5}}, Points{{5, 5}, {5, 5.00000001}, {5, 5}}}) {
        Objet_Polygon rien = Objet(points);
        rien.Rempli = true;
        g.SetForeColor(avant);
        EXPECT_TRUE(Draw(rien, 1).empty()) << points.size();
        EXPECT_EQ(g.ForeColor(), avant) << points.size();
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(PolygonDrawing, ADashedOutlineIsStartedOnceAndRunsOnFromEdgeToEdge)
{
    // A first edge shorter than the first dash: the dash goes on along the
    // second edge.
    Objet_Polygon p = Objet({{0, 0}, {5, 0}, {5, 50}});
    p.AISPointille(true, 20, 10, 0, 0);
    Draw(p, 1);
    const Strings traits = StrokeLog::Traits(g.Log());
    ASSERT_GE(traits.size(), 3u);
    EXPECT_EQ(traits[0], Line(0, 0, 5, 0));
    EXPECT_EQ(traits[1], Line(5, 0, 5, 15));
    EXPECT_EQ(traits[2], Line(5, 25, 5, 45));

    // Thick and dashed: dash pieces, no line; gaps too small: solid.
    p.Ep_Trait = 4;
    Draw(p, 1);
    EXPECT_TRUE(Of("line").empty());
    EXPECT_GT(StrokeLog::Fills(g).size(), 2u);
    p.AISPointille(true, 20, 0.5, 0, 0.5);
    Draw(p, 1);
    EXPECT_EQ(StrokeLog::Fills(g).size(), 2u);

    // A dashed polygon without a pattern is reported, after the fill.
    Objet_Polygon sans = Objet({{0, 0}, {5, 0}});
    sans.IsPointille = true;
    sans.Rempli = true;
    Draw(sans, 1);
    EXPECT_EQ(g.Log().size(), 1u);
    EXPECT_EQ(crashes.Where(), (std::vector<std::string>{"Objet_Polygon:Dessine"}));
}

TEST_F(PolygonDrawing, AColourNumberOutsideThePaletteDrawsInColourSeven)
{
    for (std::int64_t numero : {-1, 256, 300}) {
        Objet_Polygon p = Objet({{0, 0}, {10, 0}, {10, 10}});
        p.Rempli = true;
        p.CLine = numero;
        p.CFond = numero;
        Draw(p, 1);
        ASSERT_EQ(g.Log().size(), 3u) << numero;
        for (const std::string& l : g.Log())
            EXPECT_NE(l.find("colour " + Couleur(7)), std::string::npos) << l;
        // Stored as it was.
        EXPECT_EQ(p.CLine, numero);
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(PolygonDrawing, ACoordinateThatIsNotFiniteLeavesOutOnlyThePiecesItTouches)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double faute : {nan, inf}) {
        Objet_Polygon p = Objet({{0, 0}, {10, 0}, {faute, 5}, {20, 20}, {30, 20}});
        p.Rempli = true;
        // Thin: the two edges away from the point; no fill.
        EXPECT_EQ(Draw(p, 1), (Strings{Line(0, 0, 10, 0), Line(20, 20, 30, 20)})) << faute;
        // Thick: no piece reaches the device with a coordinate not finite.
        p.Ep_Trait = 4;
        Draw(p, 1);
        for (const auto& piece : StrokeLog::Fills(g))
            for (double v : piece)
                EXPECT_TRUE(std::isfinite(v)) << faute;
    }
    // An infinite width puts every corner at infinity: nothing is drawn.
    Objet_Polygon p = Objet({{0, 0}, {10, 0}, {10, 10}}, inf);
    EXPECT_TRUE(Draw(p, 1).empty());
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(PolygonDrawing, AnOutlineTurningStraightBackNeverSpikesToThePageOrigin)
{
    for (const Points& points : {Points{{100, 100}, {200, 100}, {150, 100}},
                                 Points{{100, 100}, {200, 100}, {100, 100}}}) {
        Objet_Polygon p = Objet(points, 6);
        Draw(p, 1);
        const Fills pieces = StrokeLog::Fills(g);
        ASSERT_EQ(pieces.size(), 2u);
        for (const auto& piece : pieces)
            for (std::size_t k = 0; k < piece.size(); k += 2) {
                EXPECT_GE(piece[k], 94) << "x " << piece[k];
                EXPECT_GE(piece[k + 1], 94) << "y " << piece[k + 1];
            }
    }
}

TEST_F(PolygonDrawing, ASplineIsDrawnThroughItsCurveComputedAgain)
{
    Objet_Spline s = Objet<Objet_Spline>({{0, 100}, {50, 0}, {100, 100}});
    s.LPoints[1].y = 10; // moved without a new box: the drawing follows
    Draw(s, 1);
    EXPECT_EQ(Of("line").size(), s.LocalPoints.size() - 1);
    EXPECT_EQ(g.Log().front(), Line(0, 100, std::round(s.LocalPoints[1].x), std::round(s.LocalPoints[1].y)));
    const auto haut = std::min_element(s.LocalPoints.begin(), s.LocalPoints.end(),
                                       [](Point a, Point b) { return a.y < b.y; });
    EXPECT_DOUBLE_EQ(haut->y, 10);

    // First and last control points the same: closed, mitred at its start.
    Objet_Spline boucle = Objet<Objet_Spline>({{0, 0}, {100, 0}, {50, 80}, {0, 0}}, 4);
    Draw(boucle, 1);
    const Fills pieces = StrokeLog::Fills(g);
    EXPECT_EQ((std::vector<double>{pieces.front()[0], pieces.front()[1]}),
              (std::vector<double>{pieces.back()[2], pieces.back()[3]}));
}

TEST_F(PolygonDrawing, ASplineWithoutControlPointsOrWithARepeatAtItsEndDrawsNothingWrong)
{
    Objet_Spline vide = Objet<Objet_Spline>({});
    vide.Rempli = true;
    EXPECT_TRUE(Draw(vide, 1).empty());
    EXPECT_TRUE(vide.LocalPoints.empty());
    Objet_Spline seul = Objet<Objet_Spline>({{10, 10}});
    EXPECT_TRUE(Draw(seul, 1).empty());
    EXPECT_EQ(seul.LocalPoints, (Points{{10, 10}}));

    // A last edge of no length is dropped as a polygon drops it: the one
    // edge left gets its square ends.
    SplineDonnee s;
    s.Courbe = {{0, 0}, {10, 0}, {10, 0}};
    s.Ep_Trait = 4;
    s.CLine = 7;
    Draw(s, 1);
    EXPECT_EQ(StrokeLog::Fills(g), (Fills{{-2, -2, 12, -2, 12, 2, -2, 2}}));
    EXPECT_TRUE(crashes.Reports().empty());
}

} // namespace
