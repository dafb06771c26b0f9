// A line drawn into the recording context: thin or thick, square or round
// ends, solid or dashed, and its five kinds of arrow head.
#include "drawing/DocumentFixture.h"
#include "drawing/base/TFleche.h"
#include "drawing/base/TPointille.h"
#include "drawing/objects/Objet_Line.h"
#include "drawing/objects/StrokeLog.h"
#include "drawing/settings/WDModule1.h"
#include "platform/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using StrokeLog::Line;
using Strings = std::vector<std::string>;
using Fills = std::vector<std::vector<double>>;

// Each test gets a fresh document from NewDocument and a recording context g. Draw clears g's log
// before drawing, so each returned log holds one drawing only.
class LineDrawing : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The document is kept so that tests can switch its RoundPen setting or close it. Once it
        // is closed, WDModule1::Activ_FDessin is empty and the global drawing settings take over.
        doc = NewDocument();
    }

    // Builds a two-point line in colour index 7 with the given width. Min_Max is called so that
    // the line's box matches its points before it is drawn.
    static Objet_Line Ligne(double x1, double y1, double x2, double y2, double width)
    {
        Objet_Line ligne;
        ligne.LPoints = {Point{x1, y1}, Point{x2, y2}};
        ligne.Ep_Trait = width;
        ligne.CLine = 7;
        ligne.Min_Max();
        return ligne;
    }

    // Passes the offsets xo, yo and the zoom straight to Dessine. The returned reference is g's
    // own log, so it changes on the next Clear or draw.
    const Strings& Draw(Objet_Line& ligne, double zoom = 1, std::int64_t xo = 0, std::int64_t yo = 0)
    {
        g.Clear();
        ligne.Dessine(g, xo, yo, zoom);
        return g.Log();
    }

    std::shared_ptr<WDessin> doc;
    platform::RecordingGraphics g;
};

// The switch depends on width times zoom. At zoom 1, width 1.9 gives a line and width 2 gives a
// fill. At 600/72, width 0.25 gives about 2.08 and is filled, while 0.2 gives about 1.67 and is
// stroked.
TEST_F(LineDrawing, UnderTwoDeviceUnitsALineIsDrawnWithThePenFromTwoOnItIsFilled)
{
    const struct {
        double width, zoom;
        bool filled;
    } cases[] = {
        {0, 1, false},
        {1.9, 1, false},
        {2, 1, true},
        // Printing at 600 dots per inch.
        {0.25, 600.0 / 72, true},
        {0.2, 600.0 / 72, false},
    };
    for (const auto& c : cases) {
        Objet_Line ligne = Ligne(10, 10, 30, 10, c.width);
        const Strings& log = Draw(ligne, c.zoom);
        // A line with no arrow and no dashes logs exactly one command, its body.
        ASSERT_EQ(log.size(), 1u);
        // rfind(prefix, 0) returns 0 only when the entry starts with prefix.
        EXPECT_EQ(log[0].rfind(c.filled ? "fillpolygon" : "line", 0), 0u) << c.width << " at " << c.zoom;
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(LineDrawing, AThinLineGoesToRoundedDevicePointsInItsColourWithTheContextsPen)
{
    // Device points are (coordinate + offset) times zoom, rounded. With zoom 2, xo 5 and yo -10:
    // (10.2 + 5) * 2 = 30.4 gives 30, (20 - 10) * 2 = 20, (30 + 5) * 2 = 70, and (40.3 - 10) * 2 =
    // 60.6 gives 61.
    Objet_Line ligne = Ligne(10.2, 20, 30, 40.3, 0.5);
    ligne.CLine = 2;
    // A thin line strokes with whatever pen the context already has, so the expected entry carries
    // pen 3 and the pen is still 3 afterwards.
    g.SetPenSize(3);
    // The expected colour text is the palette entry for CLine 2, written as "red,green,blue" to
    // match StrokeLog::Line.
    const platform::Color c = WDModule1::mColors[2];
    const std::string colour = std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
    EXPECT_EQ(Draw(ligne, 2, 5, -10), (Strings{Line(30, 20, 70, 61, colour, 3)}));
    EXPECT_EQ(g.ForeColor(), c);
    EXPECT_EQ(g.PenSize(), 3);

    // Round pens give thin lines no ends.
    doc->RoundPen = true;
    EXPECT_EQ(Draw(ligne).size(), 1u);
}

TEST_F(LineDrawing, ThickLinesRunOnByHalfTheirWidthPastEachEnd)
{
    const struct {
        const char* what;
        Point p0, p1;
        std::vector<double> corners;
    } cases[] = {
        {"horizontal", {10, 10}, {30, 10}, {8, 8, 32, 8, 32, 12, 8, 12}},
        {"vertical", {10, 10}, {10, 30}, {12, 8, 12, 32, 8, 32, 8, 8}},
        {"no length: a square about the point", {10, 10}, {10, 10}, {12, 8, 12, 12, 8, 12, 8, 8}},
    };
    for (const auto& c : cases) {
        Objet_Line ligne = Ligne(c.p0.x, c.p0.y, c.p1.x, c.p1.y, 4);
        Draw(ligne);
        // StrokeLog::Fills collects the coordinate lists of the filled polygons in g's log, in
        // drawing order.
        EXPECT_EQ(StrokeLog::Fills(g), (Fills{c.corners})) << c.what;
    }
}

// With a round pen the body is not run on: it spans x 10..30, and a half disc of 21 points (42
// values) closes each end.
TEST_F(LineDrawing, RoundPensEndThickLinesWithHalfDiscs)
{
    doc->RoundPen = true;
    Objet_Line ligne = Ligne(10, 10, 30, 10, 4);
    Draw(ligne);
    const Fills fills = StrokeLog::Fills(g);
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0], (std::vector<double>{10, 8, 30, 8, 30, 12, 10, 12}));
    const struct {
        double fromX, fromY, toX, toY;
        bool behind;
    } ends[] = {{10, 12, 10, 8, true}, {30, 8, 30, 12, false}};
    for (int k = 0; k < 2; ++k) {
        const std::vector<double>& disc = fills[static_cast<size_t>(k) + 1];
        ASSERT_EQ(disc.size(), 42u);
        EXPECT_EQ((std::vector<double>{disc[0], disc[1], disc[40], disc[41]}),
                  (std::vector<double>{ends[k].fromX, ends[k].fromY, ends[k].toX, ends[k].toY}));
        for (size_t i = 0; i < disc.size(); i += 2) {
            // fromX is also the end's x, so this measures each point's distance from the end's
            // centre at y 10. It allows radius 2 plus slack for rounding.
            EXPECT_LE(std::hypot(disc[i] - ends[k].fromX, disc[i + 1] - 10), 2.5);
            if (ends[k].behind)
                EXPECT_LE(disc[i], 10);
            else
                EXPECT_GE(disc[i], 30);
        }
        // Round about the end: the point half way round lies on the axis.
        EXPECT_EQ(disc[20], ends[k].behind ? 8 : 32);
        // The 11th of the 21 points (values 20 and 21) is half way round.
        EXPECT_EQ(disc[21], 10);
    }

    // A line of no length: a body of no area and two half discs making a
    // whole one.
    Objet_Line point = Ligne(10, 10, 10, 10, 4);
    // With no length, the body collapses onto the vertical stroke at x 10. The half discs reach
    // out to x 12 and x 8 at their middle points.
    Draw(point);
    const Fills dot = StrokeLog::Fills(g);
    ASSERT_EQ(dot.size(), 3u);
    EXPECT_EQ(dot[0], (std::vector<double>{10, 12, 10, 12, 10, 8, 10, 8}));
    EXPECT_EQ(dot[1][20], 12);
    EXPECT_EQ(dot[2][20], 8);
}

TEST_F(LineDrawing, WithNoDocumentActiveTheDrawingSettingsChooseTheEnds)
{
    // Once the document is closed, the ends come from WDModule1::G_RoundPen instead of the
    // document's RoundPen.
    doc->Close();
    ASSERT_EQ(WDModule1::Activ_FDessin.lock(), nullptr);
    Objet_Line ligne = Ligne(10, 10, 30, 10, 4);
    Draw(ligne);
    EXPECT_EQ(StrokeLog::Fills(g), (Fills{{8, 8, 32, 8, 32, 12, 8, 12}}));
    WDModule1::G_RoundPen = true;
    Draw(ligne);
    EXPECT_EQ(StrokeLog::Fills(g).size(), 3u);
    EXPECT_TRUE(crashes.Reports().empty());
}

// A head is drawn with a pen as wide as the line times zoom, and the pen is left at 1 afterwards.
// Width 2 shifts each head's tip by one unit to (-1, -1). Open heads of length 8 at 25 degrees: 8
// cos 25 ≈ 7.25 and 8 sin 25 ≈ 3.38, so the strokes end at (6, 2) and (6, -4). Circles at zoom 2
// have radius 3 * 2 = 6, and the far one centres at 200.
TEST_F(LineDrawing, ArrowHeadsOfEachKindPointOutwardsWithAPenAsWideAsTheLine)
{
    const struct {
        const char* what;
        Point p0, p1;
        double width;
        std::int64_t type;
        double angle;
        std::int64_t length;
        double zoom;
        bool left, right;
        Strings heads;
    } cases[] = {
        {"open heads", {0, 0}, {100, 0}, 2, 2, 25, 8, 1, true, true,
         {Line(-1, -1, 6, 2, "0,0,0", 2), Line(-1, -1, 6, -4, "0,0,0", 2), Line(99, -1, 92, -4, "0,0,0", 2),
          Line(99, -1, 92, 2, "0,0,0", 2)}},
        {"oblique strokes, parallel at both ends", {0, 0}, {100, 0}, 2, 3, -45, 6, 1, true, true,
         {Line(-1, -1, -5, 3, "0,0,0", 2), Line(-1, -1, 3, -5, "0,0,0", 2), Line(99, -1, 95, 3, "0,0,0", 2),
          Line(99, -1, 103, -5, "0,0,0", 2)}},
        {"circles of radius Longueur", {0, 0}, {100, 0}, 2, 1, 0, 3, 2, true, true,
         {"oval -6,-6 12x12 colour 0,0,0 pen 4", "oval 194,-6 12x12 colour 0,0,0 pen 4"}},
        {"dot at the end only", {0, 0}, {100, 0}, 2, 11, 0, 3, 1, false, true,
         {"filloval 97,-3 6x6 colour 0,0,0", "oval 97,-3 6x6 colour 0,0,0 pen 2"}},
        {"filled triangle at the start only", {0, 0}, {100, 0}, 2, 12, 25, 8, 1, true, false,
         {"fillpolygon -1,-1 6,2 6,-4 -1,-1 colour 0,0,0", "polygon -1,-1 6,2 6,-4 -1,-1 colour 0,0,0 pen 2"}},
        // A thin line: the pen is 1 and the shift half a unit.
        {"down a vertical line", {0, 0}, {0, 100}, 0, 2, 25, 8, 1, true, false,
         {Line(-1, -1, -4, 7), Line(-1, -1, 3, 7)}},
        {"up a vertical line", {0, 100}, {0, 0}, 0, 2, 25, 8, 1, true, false,
         {Line(-1, 100, 3, 92), Line(-1, 100, -4, 92)}},
        {"no such kind", {0, 0}, {100, 0}, 2, 4, 25, 8, 1, true, true, {}},
        {"no end asked for", {0, 0}, {100, 0}, 2, 2, 25, 8, 1, false, false, {}},
    };
    for (const auto& c : cases) {
        Objet_Line ligne = Ligne(c.p0.x, c.p0.y, c.p1.x, c.p1.y, c.width);
        // Each case gets a new arrow, so no settings carry over from the case before.
        ligne.Fleche = std::make_shared<TFleche>();
        // Affecte takes the kind, then the length, then the angle.
        ligne.Fleche->Affecte(c.type, c.length, c.angle);
        ligne.Fleche->A_gauche = c.left;
        ligne.Fleche->A_droite = c.right;
        // The pen is set to 5 first, so the check that it ends at 1 shows the heads reset it.
        g.SetPenSize(5);
        Strings log = Draw(ligne, c.zoom);
        ASSERT_FALSE(log.empty()) << c.what;
        // The first entry is the body; only the heads are compared.
        log.erase(log.begin()); // the body
        EXPECT_EQ(log, c.heads) << c.what;
        EXPECT_EQ(g.PenSize(), 1) << c.what;
    }
}

// A line of no length draws its body as a zero-length line with the context's pen of 5. It adds no
// heads and does not touch the pen.
TEST_F(LineDrawing, ALineOfNoLengthGetsNoArrowHeadsAndKeepsThePen)
{
    Objet_Line ligne = Ligne(10, 10, 10, 10, 0);
    ligne.Fleche = std::make_shared<TFleche>();
    ligne.Fleche->A_gauche = true;
    ligne.Fleche->A_droite = true;
    g.SetPenSize(5);
    EXPECT_EQ(Draw(ligne), (Strings{Line(10, 10, 10, 10, "0,0,0", 5)}));
    EXPECT_EQ(g.PenSize(), 5);
}

TEST_F(LineDrawing, ADashedLineDrawsItsDashesUnlessTheyAreTooFineForTheZoom)
{
    // The pattern is dash 30, gap 15, dash 5, gap 15, with period 65. That gives dashes 0..30,
    // 45..50 and 65..95; the next one would start at 110, past the end at 100.
    Objet_Line ligne = Ligne(0, 0, 100, 0, 0.5);
    ligne.AISPointille(true, 30, 15, 5, 15);
    EXPECT_EQ(Draw(ligne), (Strings{Line(0, 0, 30, 0), Line(45, 0, 50, 0), Line(65, 0, 95, 0)}));
    // Both gaps under one device unit at this zoom: solid.
    EXPECT_EQ(Draw(ligne, 0.05), (Strings{Line(0, 0, 5, 0)}));
    // A pattern whose period is not positive: solid too.
    ligne.AISPointille(true, 5, 2, 0, -7);
    // 5 + 2 + 0 - 7 = 0, so the period is not positive.
    EXPECT_EQ(Draw(ligne), (Strings{Line(0, 0, 100, 0)}));

    // Thick: dash pieces from the band's corners, square ends included.
    Objet_Line epais = Ligne(10, 10, 30, 10, 4);
    // Along the band 8..32 with period 15: a dash 8..18, a gap to 23, a dash of length 0 that adds
    // no piece, then a dash from 23 cut off at the band's end, 32.
    epais.AISPointille(true, 10, 5, 0, 0);
    Draw(epais);
    EXPECT_EQ(StrokeLog::Fills(g),
              (Fills{{8, 8, 18, 8, 18, 12, 8, 12}, {23, 8, 32, 8, 32, 12, 23, 12}}));
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(LineDrawing, ThickDashesAlongAnAxisStayRectangles)
{
    // The band's corners carry rounding errors of sin and cos; the dashes'
    // corners must still count as lying on the band's sides.
    Objet_Line ligne = Ligne(91.91, 3.36, 217.96, 3.36, 2);
    ligne.AISPointille(true, 3, 1.5, 0.5, 1.5);
    Draw(ligne);
    const Fills pieces = StrokeLog::Fills(g);
    ASSERT_GE(pieces.size(), 38u);
    for (const auto& p : pieces) {
        ASSERT_EQ(p.size(), 8u);
        EXPECT_EQ(p[0], p[6]) << "start edge sheared at x " << p[0];
        EXPECT_EQ(p[2], p[4]) << "end edge sheared at x " << p[2];
        EXPECT_EQ((std::vector<double>{p[1], p[3], p[5], p[7]}), (std::vector<double>{2, 2, 4, 4}));
    }
}

// Each spoiled line draws nothing and raises exactly one report, under "Objet_Line:Dessine".
// Colour indices 256 and -1 both fall outside WDModule1::mColors.
TEST_F(LineDrawing, RunTimeErrorsAreReportedAsTheLinesDrawing)
{
    const struct {
        const char* what;
        void (*spoil)(Objet_Line&);
        const char* kind;
    } cases[] = {
        {"dashed without a pattern", [](Objet_Line& l) { l.IsPointille = true; }, "NilObjectException"},
        {"colour beyond the palette", [](Objet_Line& l) { l.CLine = 256; }, "OutOfBoundsException"},
        {"negative colour", [](Objet_Line& l) { l.CLine = -1; }, "OutOfBoundsException"},
        {"one point", [](Objet_Line& l) { l.LPoints.resize(1); }, "OutOfBoundsException"},
    };
    for (const auto& c : cases) {
        // Reports are cleared per case, so each count covers one spoil only.
        crashes.Clear();
        Objet_Line ligne = Ligne(0, 0, 10, 0, 4);
        c.spoil(ligne);
        EXPECT_TRUE(Draw(ligne).empty()) << c.what;
        ASSERT_EQ(crashes.Reports().size(), 1u) << c.what;
        EXPECT_EQ(crashes.Reports()[0].where, "Objet_Line:Dessine");
        EXPECT_EQ(crashes.Reports()[0].kind, c.kind) << c.what;
    }
}

} // namespace
