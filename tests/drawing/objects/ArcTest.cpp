// The arc object: its box from samples along the arc, its record (type 8)
// read back, its transforms, hit tests, handles and snaps, and its drawing
// on the recording context.
#include "drawing/DocumentFixture.h"
#include "drawing/base/TPointille.h"
#include "drawing/document/LecteurFichierDessin.h"
#include "drawing/document/WDessin.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Objet_Arc.h"
#include "drawing/objects/RecordFile.h"
#include "drawing/objects/StrokeLog.h"
#include "platform/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

using RecordFile::Strings;

Objet_Arc Arc(double cx, double cy, double r, double debut, double balayage, bool rempli = false)
{
    Objet_Arc a;
    a.LPoints = {{cx, cy}, {r, debut}, {balayage, 0}};
    a.Rempli = rempli;
    a.Ep_Trait = 1;
    a.Ech_Obj = 1;
    a.CLine = 7;
    a.Min_Max();
    return a;
}

std::size_t Lignes(const platform::RecordingGraphics& g)
{
    std::size_t n = 0;
    for (const std::string& l : g.Log())
        n += l.rfind("line ", 0) == 0;
    return n;
}

// The summed length of the lines drawn.
double Encre(const platform::RecordingGraphics& g)
{
    double total = 0;
    for (const std::string& l : g.Log()) {
        double x1, y1, x2, y2;
        if (std::sscanf(l.c_str(), "line %lf,%lf -> %lf,%lf", &x1, &y1, &x2, &y2) == 4)
            total += std::hypot(x2 - x1, y2 - y1);
    }
    return total;
}

using ArcObject = DocumentFixture;

TEST_F(ArcObject, BoxTakesSamplesAlongTheArcOnly)
{
    const struct {
        double cx, cy, r, debut, balayage;
        bool rempli;
        double minX, minY, maxX, maxY;
    } cases[] = {
        {100, 100, 50, 0, 90, false, 100, 100, 150, 150},
        {100, 100, 50, 0, -90, false, 100, 50, 150, 100},
        {200, 200, 100, 180, 180, false, 100, 100.042640, 300, 200},
        {10, 10, 5, 30, 0, false, 14.330127, 12.5, 14.330127, 12.5},
        {10, 10, 5, 30, 0, true, 10, 10, 14.330127, 12.5},
        {100, 100, 50, 0, 2, false, 149.969541, 100, 150, 101.744975},
        {100, 100, 50, 30, 60, false, 100, 125, 143.301270, 150},
        {100, 100, 50, 30, 60, true, 100, 100, 143.301270, 150},
        // Wholly at negative coordinates: the maxima stay at 0.
        {-100, -100, 10, 0, 360, false, -109.991352, -109.999233, 0, 0},
    };
    for (const auto& c : cases) {
        const Objet_Arc a = Arc(c.cx, c.cy, c.r, c.debut, c.balayage, c.rempli);
        SCOPED_TRACE(testing::Message() << c.debut << " + " << c.balayage << (c.rempli ? " filled" : ""));
        EXPECT_NEAR(a.Min_x, c.minX, 5e-7);
        EXPECT_NEAR(a.Min_y, c.minY, 5e-7);
        EXPECT_NEAR(a.Max_x, c.maxX, 5e-7);
        EXPECT_NEAR(a.Max_y, c.maxY, 5e-7);
    }
    Objet_Arc point = Arc(10, 10, 5, 30, 0);
    EXPECT_TRUE(point.Taille_Nulle());
    // The fill switch leaves the box until it is computed again.
    point.ARempli(true);
    EXPECT_TRUE(point.Taille_Nulle());
}

TEST_F(ArcObject, OwnBoxHoldsTheWholeSectorAndIsTheStoredOneWhereThatHoldsIt)
{
    const struct {
        double cx, cy;
        bool rempli;
    } cases[] = {{100, 100, false}, {100, 100, true}, {-100, -100, false}, {1e9, 1e9, false}, {1e9, 1e9, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cx << (c.rempli ? " filled" : ""));
        const Objet_Arc a = Arc(c.cx, c.cy, 10, 30, 60, c.rempli);
        const Geometrie::Boite b = a.Boite_Propre();
        if (c.cx == 100 && c.rempli) {
            // Between 0 and 1e8, the stored box to the bit where that holds
            // the centre.
            EXPECT_EQ(b.Min_x, a.Min_x);
            EXPECT_EQ(b.Min_y, a.Min_y);
            EXPECT_EQ(b.Max_x, a.Max_x);
            EXPECT_EQ(b.Max_y, a.Max_y);
        }
        // The sector from 30 to 90 degrees and its centre, filled or not:
        // the arc's points alone stop 5 above the centre.
        EXPECT_NEAR(b.Min_x - c.cx, 0, 1e-6);
        EXPECT_NEAR(b.Min_y - c.cy, 0, 1e-6);
        EXPECT_NEAR(b.Max_x - c.cx, 10 * std::cos(M_PI / 6), 1e-6);
        EXPECT_NEAR(b.Max_y - c.cy, 10, 1e-6);
    }
}

TEST_F(ArcObject, SweepThatIsNotANumberOrHugeStillBoxes)
{
    // Mended: the sample count was the integer conversion of |sweep / 0.1|,
    // undefined for a sweep that is not a number or 1e300.
    Objet_Arc nan = Arc(0, 0, 10, 0, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(nan.Max_x, 10);
    Objet_Arc enorme = Arc(0, 0, 10, 0, 1e300);
    EXPECT_NEAR(enorme.Min_x, -10, 0.0125);
    EXPECT_NEAR(enorme.Max_y, 10, 0.0125);
    platform::RecordingGraphics g;
    enorme.Dessine(g, 0, 0, 1);
    nan.Dessine(g, 0, 0, 1);
    EXPECT_GT(Lignes(g), 0u);
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(ArcObject, DashSwitchKeepsItsPattern)
{
    Objet_Arc a = Arc(0, 0, 10, 0, 90);
    a.AISPointille(false, 1, 2, 3, 4);
    EXPECT_EQ(a.RSPointille(), nullptr);
    a.AISPointille(true, 6, 3, 1, 3);
    const auto motif = a.RSPointille();
    a.AISPointille(false, 9, 9, 9, 9);
    a.AISPointille(true, 5, 2, 0, 0);
    EXPECT_EQ(a.RSPointille(), motif);
    EXPECT_TRUE(a.RIsPointille());
    EXPECT_EQ(motif->dl1, 5);
    EXPECT_EQ(motif->de2, 0);
}

TEST_F(ArcObject, RecordInEveryVariantReadsBack)
{
    const struct {
        bool dashed, grouped, filled;
        std::size_t lines;
    } cases[] = {{false, false, false, 15}, {false, true, true, 16}, {true, false, false, 19}, {true, true, true, 20}};
    for (const auto& c : cases) {
        Objet_Arc a = Arc(12.5, -3, 40, 300, -45.25, c.filled);
        a.Ep_Trait = 0.5;
        a.Ech_Obj = 2;
        a.CLine = 3;
        a.CFond = 12;
        a.Num_Layer = 4;
        a.IsGrouped = c.grouped;
        a.Num_Group = {6, 1};
        if (c.dashed)
            a.AISPointille(true, 6, 3, 1.5, 3);
        const Strings lines = RecordFile::Lines(a);
        SCOPED_TRACE(c.lines);
        ASSERT_EQ(lines.size(), c.lines);
        LecteurFichierDessin::Curseur curseur(lines);
        const LecteurFichierDessin::Enregistrement r = LecteurFichierDessin::Lit_Enregistrement(curseur);
        EXPECT_TRUE(curseur.Fin());
        EXPECT_EQ(r.type, 8);
        EXPECT_EQ(r.Number("Ep_Trait"), 0.5);
        EXPECT_EQ(r.Number("Ech_Obj"), 2);
        EXPECT_EQ(r.Whole("CLine"), 3);
        EXPECT_EQ(r.Number("cx"), 12.5);
        EXPECT_EQ(r.Number("cy"), -3);
        EXPECT_EQ(r.Number("Rayon"), 40);
        EXPECT_EQ(r.Number("Debut"), 300);
        EXPECT_EQ(r.Number("Balayage"), -45.25);
        EXPECT_EQ(r.Whole("CFond"), 12);
        EXPECT_EQ(r.Flag("Rempli"), c.filled);
        EXPECT_EQ(r.Flag("IsPointille"), c.dashed);
        if (c.dashed) {
            EXPECT_EQ(r.Number("dl2"), 1.5);
        }
        EXPECT_EQ(r.Flag("IsGrouped"), c.grouped);
        if (c.grouped) {
            EXPECT_EQ(r.Whole("Num_Group"), 6);
        }
        EXPECT_EQ(r.Whole("Num_Layer"), 4);
    }
    // A dashed arc without a pattern is reported and stops its record.
    Objet_Arc sansMotif = Arc(0, 0, 1, 0, 90);
    sansMotif.IsPointille = true;
    EXPECT_EQ(RecordFile::Lines(sansMotif).size(), 11u);
    EXPECT_EQ(crashes.Where(), (std::vector<std::string>{"Objet_Arc:Fichier_Texte2"}));
}

TEST_F(ArcObject, TransformsKeepTheArcCircular)
{
    platform::RecordingGraphics g;
    Objet_Arc a = Arc(2, 5, 4, 30, 60);
    a.Scale(&g, 0, 0, 1, 3, 1, false);
    EXPECT_EQ(a.LPoints[0].x, 6);
    EXPECT_EQ(a.LPoints[1].x, 8);
    EXPECT_EQ(a.LPoints[1].y, 30);
    EXPECT_NEAR(a.Max_x, 6 + 8 * std::cos(30 / 180.0 * 3.141592653589793), 1e-9);
    EXPECT_GT(Lignes(g), 0u);

    Objet_Arc r = Arc(0, 0, 10, 300, 60);
    const double boite = r.Max_x;
    r.Rotate(0, 0, 3.141592653589793);
    EXPECT_NEAR(r.LPoints[1].y, 480, 1e-9);
    EXPECT_EQ(r.Max_x, boite);

    Objet_Arc v = Arc(0, 4, 10, 30, 60);
    v.MirrorV(10);
    EXPECT_EQ(v.LPoints[0].y, 16);
    EXPECT_EQ(v.LPoints[1].y, 330);
    EXPECT_EQ(v.LPoints[2].x, -60);

    const struct {
        double debut, attendu;
    } miroirs[] = {{30, 150}, {200, 340}, {180, 360}};
    for (const auto& m : miroirs) {
        Objet_Arc h = Arc(4, 0, 10, m.debut, 60);
        h.MirrorH(10);
        EXPECT_EQ(h.LPoints[0].x, 16);
        EXPECT_EQ(h.LPoints[1].y, m.attendu);
        EXPECT_EQ(h.LPoints[2].x, -60);
    }

    platform::RecordingGraphics rien;
    Objet_Arc d = Arc(0, 0, 10, 0, 90);
    d.Deplace(5, -3, &rien, 0, 0, 1, false);
    EXPECT_EQ(d.LPoints[0].x, 5);
    EXPECT_EQ(d.LPoints[0].y, -3);
    EXPECT_NEAR(d.Min_y, -3, 1e-9);
    EXPECT_TRUE(rien.Log().empty());
}

TEST_F(ArcObject, HitTestsHandlesAndSnaps)
{
    Objet_Arc a = Arc(0, 0, 10, 0, 90);
    EXPECT_TRUE(a.Clic_On(10, 0.5, 1));
    EXPECT_FALSE(a.Clic_On(5, 5, 1));
    EXPECT_FALSE(a.Clic_OnText(10, 0));
    Objet_Arc plein = Arc(0, 0, 10, 0, 90, true);
    EXPECT_TRUE(plein.Clic_On(5, 5, 1));

    Objet_Arc ouvert = Arc(0, 0, 10, 0, 350);
    const double a355 = 355 / 180.0 * 3.141592653589793;
    EXPECT_TRUE(ouvert.Clic_On(10 * std::cos(a355), 10 * std::sin(a355), 0.5));
    EXPECT_FALSE(ouvert.Clic_On(10 * std::cos(a355), 10 * std::sin(a355), 0.05));

    // Handles: the start end reverses the arc.
    Objet_Arc p = Arc(0, 0, 10, 0, 90);
    EXPECT_TRUE(p.Clic_On_Poignees(10, 0.5, 1));
    EXPECT_EQ(p.LPoints[1].y, 90);
    EXPECT_EQ(p.LPoints[2].x, -90);
    EXPECT_TRUE(p.Modif);
    EXPECT_EQ(p.x_modif, 2);
    EXPECT_EQ(p.y_modif, -1);
    Objet_Arc q = Arc(0, 0, 10, 0, 90);
    EXPECT_TRUE(q.Clic_On_Poignees(0.5, 10, 1));
    EXPECT_EQ(q.LPoints[1].y, 0);
    EXPECT_EQ(q.LPoints[2].x, 90);
    EXPECT_FALSE(q.Clic_On_Poignees(0, 0, 1));
    EXPECT_FALSE(q.Modif);
    EXPECT_EQ(q.x_modif, -1);

    // Ends snap within a square, the centre within a disc.
    auto snap = [](Objet_Arc& o, bool centre, double x, double y, double tol2) {
        Geometrie::M_x = x;
        Geometrie::M_y = y;
        return centre ? o.Centre_Near(tol2) : o.Extremite_Near(tol2);
    };
    Objet_Arc s = Arc(0, 0, 10, 0, 90);
    EXPECT_TRUE(snap(s, false, 12, 2, 4));
    EXPECT_NEAR(Geometrie::M_x, 10, 1e-12);
    EXPECT_NEAR(Geometrie::M_y, 0, 1e-12);
    EXPECT_FALSE(snap(s, false, 12.5, 0, 4));
    s.Modif = true;
    s.x_modif = 2;
    EXPECT_FALSE(snap(s, false, 0, 11, 4));
    EXPECT_TRUE(snap(s, false, 11, 0, 4));
    EXPECT_TRUE(snap(s, true, 0, 2, 4));
    EXPECT_EQ(Geometrie::M_y, 0);
    EXPECT_FALSE(snap(s, true, 2, 1, 4));
    EXPECT_EQ(Geometrie::M_x, 2);
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(ArcObject, HitTestReducesTheStartAngleToOneTurn)
{
    // Mended: a start angle of 360 or more (after a rotation or a mirror)
    // made the range test, which wraps once, take every direction below the
    // end for the arc: (2.5, 4.33), at 60 degrees, hit the slice from 120 to
    // 320 degrees stored as 480 + 200.
    const struct {
        double x, y;
        bool touche;
    } points[] = {{2.5, 4.33, false}, {-5, 0, true}, {0, -5, true}, {5, 1, false}};
    for (const double debut : {120.0, 480.0, 840.0, -240.0}) {
        Objet_Arc a = Arc(0, 0, 10, debut, 200, true);
        for (const auto& p : points) {
            SCOPED_TRACE(testing::Message() << debut << " at " << p.x << "," << p.y);
            EXPECT_EQ(a.Clic_On(p.x, p.y, 0.5), p.touche);
        }
        EXPECT_EQ(a.Debut_Reduit(), 120);
        EXPECT_EQ(a.LPoints[1].y, debut);
    }
    // A mirrored arc at 360 hits as one at 0.
    Objet_Arc m = Arc(0, 0, 10, 180, 60);
    m.MirrorH(0);
    ASSERT_EQ(m.LPoints[1].y, 360);
    const double a = -30 / 180.0 * 3.141592653589793;
    EXPECT_TRUE(m.Clic_On(10 * std::cos(a), 10 * std::sin(a), 0.1));
    EXPECT_FALSE(m.Clic_On(0, 10, 0.1));
}

TEST_F(ArcObject, DrawsChordsWithinATenthOfADeviceUnit)
{
    const struct {
        double r, balayage, zoom;
        std::size_t cordes;
    } cases[] = {
        {100, 90, 1, 18}, {100, 360, 1, 71}, {100, 720, 1, 141}, {100, -90, 1, 18},
        {0, 90, 1, 12},   {-5, 90, 1, 12},   {0.05, 90, 1, 1},   {100, 0, 1, 1},
    };
    for (const auto& c : cases) {
        Objet_Arc a = Arc(0, 0, c.r, 0, c.balayage);
        platform::RecordingGraphics g;
        a.Dessine(g, 0, 0, c.zoom);
        SCOPED_TRACE(testing::Message() << c.r << " " << c.balayage);
        EXPECT_EQ(Lignes(g), c.cordes);
    }
    // The view offset is added before the zoom: the first chord starts at
    // the start point ((200 + 100 cos 0 + 5) x 2, (200 + 0) x 2).
    Objet_Arc a = Arc(200, 200, 100, 0, 80);
    a.Ep_Trait = 0.5;
    platform::RecordingGraphics g;
    a.Dessine(g, 5, 0, 2);
    ASSERT_FALSE(g.Log().empty());
    EXPECT_EQ(g.Log().front().rfind("line 610,400 -> ", 0), 0u) << g.Log().front();
    EXPECT_TRUE(crashes.Reports().empty());
}

// Counts what is drawn, without a log line for each of thousands.
class Compte : public platform::RecordingGraphics {
public:
    void DrawLine(double, double, double, double) override { ++lignes; }
    void FillPolygon(const std::vector<double>& xy) override { coins.push_back(xy.size() / 2); }

    std::size_t lignes = 0;
    std::vector<std::size_t> coins;
};

TEST_F(ArcObject, AHugeRadiusTakesNoMoreChordsThanAnOvalsOutline)
{
    // Up to 100 000 steps the chords follow the size (a device radius of
    // 1e8 takes some 70 000 round a turn); past it a radius of 1e13 takes
    // 100 000 wider steps round the same turn, not 22 million.
    for (const double r : {1e8, 1e13}) {
        Objet_Arc a = Arc(0, 0, r, 0, 360);
        Compte g;
        a.Dessine(g, 0, 0, 1);
        const double pasPart = std::trunc(2 * 3.141592653589793 / (2 * std::acos((r - 0.1) / r)));
        SCOPED_TRACE(r);
        EXPECT_EQ(g.lignes, static_cast<std::size_t>(std::min(pasPart, 100000.0)) + 1);
    }
    // Filled and thick: a pie of 100 003 corners and a ring of 2 x 100 002.
    Objet_Arc a = Arc(0, 0, 1e13, 0, 360, true);
    a.Ep_Trait = 2;
    Compte g;
    a.Dessine(g, 0, 0, 1);
    EXPECT_EQ(g.coins, (std::vector<std::size_t>{100003, 2 * 100002}));
    // Dashed, its chords lie far off the page: none is dashed.
    Objet_Arc tirets = Arc(0, 0, 1e13, 0, 360);
    tirets.AISPointille(true, 6, 3, 6, 3);
    Compte d;
    tirets.Dessine(d, 0, 0, 1);
    EXPECT_EQ(d.lignes, 0u);
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(ArcObject, PieThenThickRingThenDashes)
{
    // The pie: centre, start, the stepped points and the end.
    Objet_Arc a = Arc(0, 0, 100, 0, 90, true);
    a.CFond = 2;
    platform::RecordingGraphics g;
    a.Dessine(g, 0, 0, 1);
    const auto fills = StrokeLog::Fills(g);
    ASSERT_EQ(fills.size(), 1u);
    ASSERT_EQ(fills[0].size(), 2u * (17 + 3));
    EXPECT_EQ(fills[0][0], 0);
    EXPECT_EQ(fills[0][2], 100);
    EXPECT_EQ(fills[0][fills[0].size() - 1], 100);
    EXPECT_EQ(Lignes(g), 18u);
    // Filled in the fill colour, outlined in the line colour.
    EXPECT_EQ(g.Log()[0].find("colour 0,0,0"), std::string::npos) << g.Log()[0];
    EXPECT_NE(g.Log().back().find("colour 0,0,0"), std::string::npos);

    // Thick and solid: one ring sector, the inner corners from start to end,
    // then the outer ones back.
    Objet_Arc epais = Arc(0, 0, 100, 0, 90);
    epais.Ep_Trait = 2;
    platform::RecordingGraphics t;
    epais.Dessine(t, 0, 0, 1);
    const auto anneau = StrokeLog::Fills(t);
    ASSERT_EQ(anneau.size(), 1u);
    ASSERT_EQ(anneau[0].size(), 4u * (17 + 2));
    const std::vector<double> debut(anneau[0].begin(), anneau[0].begin() + 4);
    const std::vector<double> fin(anneau[0].end() - 4, anneau[0].end());
    EXPECT_EQ(debut, (std::vector<double>{99, 0, 99, 9}));
    EXPECT_EQ(fin, (std::vector<double>{101, 9, 101, 0}));
    EXPECT_EQ(anneau[0][36], 0);
    EXPECT_EQ(anneau[0][37], 99);
    EXPECT_EQ(anneau[0][38], 0);
    EXPECT_EQ(anneau[0][39], 101);
    EXPECT_EQ(Lignes(t), 0u);
    // A zero sweep: four corners without area.
    Objet_Arc nul = Arc(0, 0, 100, 0, 0);
    nul.Ep_Trait = 2;
    platform::RecordingGraphics z;
    nul.Dessine(z, 0, 0, 1);
    EXPECT_EQ(StrokeLog::Fills(z), (std::vector<std::vector<double>>{{99, 0, 99, 0, 101, 0, 101, 0}}));
    // Thick and dashed: the pieces go to the thick dashed renderer.
    epais.AISPointille(true, 6, 3, 6, 3);
    platform::RecordingGraphics td;
    epais.Dessine(td, 0, 0, 1);
    EXPECT_GT(StrokeLog::Fills(td).size(), 10u);

    // Dashed: two thirds of the arc's length inked by a pattern 6 on, 3
    // off, running on across the chords; too small a pattern is drawn solid.
    Objet_Arc tirets = Arc(0, 0, 100, 0, 90);
    tirets.AISPointille(true, 6, 3, 6, 3);
    platform::RecordingGraphics d;
    tirets.Dessine(d, 0, 0, 1);
    const double encre = Encre(d);
    EXPECT_NEAR(encre, 157.08 * 2 / 3, 6) << encre;
    tirets.AISPointille(true, 6, 0.5, 6, 0.5);
    platform::RecordingGraphics s;
    tirets.Dessine(s, 0, 0, 1);
    EXPECT_EQ(Lignes(s), 18u);

    // A colour outside the palette is reported under the arc's drawing.
    Objet_Arc faux = Arc(0, 0, 10, 0, 90);
    faux.CLine = 300;
    platform::RecordingGraphics f;
    faux.Dessine(f, 0, 0, 1);
    EXPECT_EQ(crashes.Where(), (std::vector<std::string>{"Objet_Arc:Dessine"}));
}

TEST_F(ArcObject, DocumentAddsArcsAsGiven)
{
    auto document = NewDocument();
    document->Add_Arc(10, 20, 5, 90, -45, 0.5, 3, 4, true);
    ASSERT_EQ(document->Dim_Liste, 1);
    auto* arc = dynamic_cast<Objet_Arc*>(document->Liste_Objet[1].get());
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->LPoints, (std::vector<Point>{{10, 20}, {5, 90}, {-45, 0}}));
    EXPECT_EQ(arc->CLine, 3);
    EXPECT_EQ(arc->CFond, 4);
    EXPECT_TRUE(arc->Rempli);
    EXPECT_EQ(arc->Ep_Trait, 0.5);
    EXPECT_EQ(arc->Ech_Obj, document->Echelle);
    EXPECT_EQ(arc->Num_Layer, document->Actif_Layer);
    EXPECT_EQ(arc->Min_x, 10);
    EXPECT_FALSE(arc->RIsPointille());
    document->Pointille_Object(4, 2, 4, 2);
    EXPECT_TRUE(arc->RIsPointille());
}

} // namespace
