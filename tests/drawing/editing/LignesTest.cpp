// Objects broken up into separate lines.
#include "drawing/editing/EditingFixture.h"

#include "drawing/base/TPointille.h"
#include "drawing/document/Layer.h"
#include "drawing/objects/Objet_Arc.h"
#include "drawing/objects/Objet_Line.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_Spline.h"
#include "drawing/objects/Objet_Texture.h"
#include "drawing/settings/WDModule1.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Fixture for DoConvertObjectToLines and DoConverttoLines. It offers builders for polygons and
// arcs, readers that dump the resulting lines, and a step-by-step reference conversion that the
// randomised test holds the whole-selection conversion against.
class Lignes : public EditingFixture {
protected:
    // The lines from index from on, as "(x1,y1)-(x2,y2)".
    std::vector<std::string> Traits(std::int64_t from)
    {
        std::vector<std::string> traits;
        // Index 0 holds the selection rectangle and Dim_Liste is the last index, so the walk is
        // inclusive. The reference dynamic_cast throws std::bad_cast, failing the test, if
        // anything but a line sits in the range.
        for (std::int64_t i = from; i <= doc->Dim_Liste; ++i) {
            auto& l = dynamic_cast<Objet_Line&>(Obj(i));
            std::ostringstream t;
            // The stream keeps its default precision, so integer coordinates print bare, as in
            // "(10,0)-(10,5)", which is what the expected strings rely on.
            t << "(" << l.LPoints[0].x << "," << l.LPoints[0].y << ")-(" << l.LPoints[1].x << "," << l.LPoints[1].y
              << ")";
            traits.push_back(t.str());
        }
        return traits;
    }

    // Throws std::bad_cast if object i is not a line, so a wrong kind fails the test instead of
    // being read as a line.
    Objet_Line& Ligne(std::int64_t i) { return dynamic_cast<Objet_Line&>(Obj(i)); }

    void Polygone(const std::vector<Point>& sommets)
    {
        // The first vertex opens the polygon and each later one is appended to it, so a one-vertex
        // list gives a polygon with no edge.
        doc->Add_Polygon(sommets[0].x, sommets[0].y, 1, 7, 0, false);
        for (size_t k = 1; k < sommets.size(); ++k)
            doc->Add_PointToPolygon(sommets[k].x, sommets[k].y);
    }

    void Arc(double sweep, bool filled = false)
    {
        // Centre (100,100) and radius 50, starting at angle 0, with the sweep in degrees, so the
        // first chord begins at (150,100); filled makes it a pie.
        doc->Add_Arc(100, 100, 50, 0, sweep, 1, 7, 0, filled);
    }

    void Convertit(std::int64_t index)
    {
        // Every conversion, even one that must leave the drawing alone, is followed by the
        // invariant check and a look at the crash reporter.
        doc->DoConvertObjectToLines(index);
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
        EXPECT_TRUE(crashes.Reports().empty());
    }

    // The selection converted as each conversion removing its source at
    // once leaves the list: walks down from the last position, read as the
    // removals renumber it, until a walk converts nothing; then nothing is
    // selected.
    static void Convertit_Pas_A_Pas(WDessin& d)
    {
        // Repeats whole passes for as long as one pass removed a source. Take rectangles at 2 and
        // 3 and a text at 1, selected as 2, 3, 1: converting the rectangle found at position 2 can
        // leave the text at 1 and the other rectangle at 2. A walk now at n = 1 never goes back to
        // position 2, so the next pass picks that rectangle up. A pass that meets only the text
        // ends the loop.
        for (bool converti = true; converti;) {
            converti = false;
            for (std::int64_t n = d.NbSelected; n >= 1; --n) {
                // Each removal shortens the selection, so positions above the new count no longer
                // exist and are skipped rather than read.
                if (n > d.NbSelected)
                    continue;
                // Liste_Selected is read from 1 because slot 0 is a placeholder; that is why the
                // clearing below resizes the list to 1 rather than emptying it.
                const std::int64_t index = d.Liste_Selected[static_cast<size_t>(n)];
                // The source is held by its pointer because indices shift once it leaves. A
                // conversion counts only if that pointer is gone from the list, so texts never
                // keep the loop going.
                const auto source = d.Liste_Objet[static_cast<size_t>(index)];
                d.DoConvertObjectToLines(index);
                converti = converti || std::find(d.Liste_Objet.begin(), d.Liste_Objet.end(), source) ==
                                           d.Liste_Objet.end();
            }
        }
        // Whatever the passes left, every flag is cleared, including one set without a selection
        // entry, as the empty-selection test expects of DoConverttoLines.
        for (std::int64_t k = 1; k <= d.Dim_Liste; ++k)
            d.Liste_Objet[static_cast<size_t>(k)]->Selected = false;
        d.NbSelected = 0;
        d.Liste_Selected.resize(1);
    }

    // Each object's kind, points and flag, then the selection.
    static std::string Decrit(const WDessin& d)
    {
        // Builds one text from each object's kind name, a star when it is selected, and its
        // points, then adds the count and the whole selection list, slot 0 included. An ASSERT_EQ
        // on two such dumps prints both drawings when they differ.
        std::ostringstream t;
        for (std::int64_t i = 1; i <= d.Dim_Liste; ++i) {
            const Objet_Dessin& o = *d.Liste_Objet[static_cast<size_t>(i)];
            t << WDessin::Return_Type_Objet(&o) << (o.Selected ? "*" : "");
            for (const Point& p : o.LPoints)
                t << " " << p.x << "," << p.y;
            t << "\n";
        }
        t << "NbSelected " << d.NbSelected << ", list";
        for (std::int64_t k : d.Liste_Selected)
            t << " " << k;
        return t.str();
    }
};

// Object 2 is the rectangle, with one line before it and two after. It leaves, the line after it
// slides down to 2, and its four sides are appended: 4 - 1 + 4 = 7 objects.
TEST_F(Lignes, ARectangleGivesItsFourSidesAtTheEndOfTheList)
{
    struct Case {
        Point p0, p1;
        std::vector<std::string> cotes;
    };
    // Sides run from the first stored corner through (p1.x, p0.y), p1 and (p0.x, p1.y), then back
    // to the start. Corners stored the other way round therefore start at (10,5), and a zero-width
    // rectangle still gives four sides, two of them of zero length.
    const Case cases[] = {
        {{0, 0}, {10, 5}, {"(0,0)-(10,0)", "(10,0)-(10,5)", "(10,5)-(0,5)", "(0,5)-(0,0)"}},
        {{10, 5}, {0, 0}, {"(10,5)-(0,5)", "(0,5)-(0,0)", "(0,0)-(10,0)", "(10,0)-(10,5)"}},
        {{3, 0}, {3, 5}, {"(3,0)-(3,0)", "(3,0)-(3,5)", "(3,5)-(3,5)", "(3,5)-(3,0)"}},
    };
    for (const Case& c : cases) {
        doc->Init_Dessin();
        Lines(1);
        doc->Add_Rect(0, 0, 1, 1, 2, 9, 4, true);
        Lines(2);
        // The corners are set directly after the rectangle was added at (0,0)-(1,1), and the
        // expected sides take them in their stored order, not reordered.
        Obj(2).LPoints = {c.p0, c.p1};
        const auto apres = Obj(3).LPoints;
        Convertit(2);
        EXPECT_EQ(doc->Dim_Liste, 4 + 3);
        // The line that followed the rectangle is now at 2 and keeps its points.
        EXPECT_EQ(Obj(2).LPoints, apres);
        EXPECT_THAT(Traits(4), ElementsAreArray(c.cotes));
    }
}

// The rectangle has width 2 and colour 9. A second active layer with its own colour, and a
// document scale of 20 against the object's 75, show what the lines take: the source's layer,
// colour and width, but the document's scale.
TEST_F(Lignes, TheLinesTakeTheSourcesLayerColourWidthDashesAndGroup)
{
    doc->Add_Rect(0, 0, 10, 5, 2, 9, 4, true);
    doc->New_Layer();
    doc->Actif_Layer = 1;
    doc->Tab_Layers[1]->Fl_Color = true;
    doc->Tab_Layers[1]->Couleur = 33;
    doc->Echelle = 20;
    Obj(1).Ech_Obj = 75;
    // Dashes whose first length is 6, read back below through dl1.
    doc->Pointille_Object(1, 6, 2, 1, 2);
    Group(8, {1});
    const auto motif = Obj(1).RSPointille();
    Convertit(1);
    ASSERT_EQ(doc->Dim_Liste, 4);
    for (std::int64_t i = 1; i <= 4; ++i) {
        Objet_Line& l = Ligne(i);
        EXPECT_EQ(l.CLine, 9);
        EXPECT_EQ(l.Num_Layer, 0);
        EXPECT_EQ(l.Ep_Trait, 2);
        EXPECT_EQ(l.Ech_Obj, 20);
        EXPECT_EQ(l.Fleche, nullptr);
        EXPECT_TRUE(l.IsGrouped);
        EXPECT_THAT(l.Num_Group, ElementsAre(8));
        ASSERT_TRUE(l.IsPointille && l.SPointille);
        EXPECT_NE(l.SPointille, motif);
        EXPECT_EQ(l.SPointille->Fichier_Texte(), motif->Fichier_Texte());
    }
    Ligne(1).SPointille->dl1 = 99;
    EXPECT_EQ(Ligne(2).SPointille->dl1, 6);

    // An ungrouped, undashed oval gives lines whose group list holds a single 0 and which have no
    // dashes.
    doc->Init_Dessin();
    doc->Add_Oval(0, 0, 10, 5, 2, 9, 4, true);
    Convertit(1);
    EXPECT_FALSE(Ligne(1).IsGrouped);
    EXPECT_THAT(Ligne(1).Num_Group, ElementsAre(0));
    EXPECT_FALSE(Ligne(1).IsPointille);
}

// Objects are selected as 3, 2, 1. Converting 2 drops it and renumbers old 3 to 2, so the two left
// selected are 1 and 2, and the four new lines at 3 to 6 are not selected.
TEST_F(Lignes, AConvertedObjectLeavesTheSelectionAndItsLinesStayOut)
{
    Lines(1);
    doc->Add_Rect(0, 0, 10, 5, 1, 7, 0, false);
    Lines(1);
    doc->Selectionne_Objet(3, false);
    doc->Selectionne_Objet(2, false);
    doc->Selectionne_Objet(1, false);
    Convertit(2);
    EXPECT_EQ(doc->NbSelected, 2);
    EXPECT_THAT(Selection(), ElementsAre(1, 2));
    for (std::int64_t i = 3; i <= 6; ++i)
        EXPECT_FALSE(Obj(i).Selected);
}

// Index 0 is the selection rectangle and 3 lies past a Dim_Liste of 2. Neither these nor the text
// change the list, which is compared pointer by pointer, and both selected objects stay selected.
TEST_F(Lignes, ObjectsWithoutLinesAndIndicesOutsideTheDrawingAreLeft)
{
    Lines(1);
    doc->Add_String("Texte", 30, 30, 12, 0, false, false, false, 7, 0, "Geneva", false, 0);
    doc->Select_All();
    const auto avant = doc->Liste_Objet;
    for (std::int64_t i : {0, 1, 2, 3})
        Convertit(i);
    EXPECT_EQ(doc->Liste_Objet, avant);
    EXPECT_EQ(doc->NbSelected, 2);
}

// Two ovals of diameter 60. The second is stored with its corners swapped and a box left over from
// (0,0)-(1,1), yet it gives the same 63 chords as the first. So the chords follow the corners put
// in order, not the stored order or the box.
TEST_F(Lignes, AnOvalGives63ChordsWhicheverCornersItStores)
{
    doc->Add_Oval(0, 0, 60, 60, 1, 7, 0, false);
    doc->Add_Oval(0, 0, 1, 1, 1, 7, 0, false);
    Obj(2).LPoints = {{60, 0}, {0, 60}};
    // The one stored the other way first, while its box is the only stale
    // thing in the drawing.
    Convertit(2);
    ASSERT_EQ(doc->Dim_Liste, 1 + 63);
    Convertit(1);
    // Converting object 1 as well drops it, so oval 2's chords move to 1 to 63 and oval 1's are
    // appended at 64 to 126; the loop below pairs k with k + 63.
    ASSERT_EQ(doc->Dim_Liste, 126);
    // Each chord spans 2π/63 on radius 30, so its length is 2 × 30 × sin(π/63), about 2.99.
    const double corde = 60 * std::sin(3.141592653589793 / 63);
    // The walk starts at the rightmost point (60,30), which is the centre (30,30) plus the radius,
    // and heads toward larger y. The last chord closes back on (60,30), up to rounding.
    EXPECT_EQ(Ligne(1).LPoints[0], (Point{60, 30}));
    EXPECT_GT(Ligne(1).LPoints[1].y, 30);
    for (std::int64_t k = 1; k <= 63; ++k) {
        EXPECT_EQ(Ligne(k).LPoints, Ligne(k + 63).LPoints) << k;
        const auto& p = Ligne(k).LPoints;
        EXPECT_NEAR(std::hypot(p[1].x - p[0].x, p[1].y - p[0].y), corde, 1e-9) << k;
        if (k > 1) {
            EXPECT_EQ(p[0], Ligne(k - 1).LPoints[1]);
        }
    }
    EXPECT_EQ(Ligne(63).LPoints[1].x, 60);
    EXPECT_NEAR(Ligne(63).LPoints[1].y, 30, 1e-9);
}

// The rounded corners are dropped: the lines are the box sides, in the rectangle's own order.
TEST_F(Lignes, ARoundedRectangleGivesTheSidesOfItsBox)
{
    doc->Add_RRect(0, 0, 10, 5, 4, 2, 1, 7, 0, false);
    Convertit(1);
    EXPECT_THAT(Traits(1), ElementsAre("(0,0)-(10,0)", "(10,0)-(10,5)", "(10,5)-(0,5)", "(0,5)-(0,0)"));
}

// One line joins each consecutive pair of vertices. A closed outline already repeats its first
// vertex, so its closing side comes from that pair and no extra side is added.
TEST_F(Lignes, APolygonGivesOneLinePerEdgeAndNoClosingLine)
{
    struct Case {
        std::vector<Point> sommets;
        std::vector<std::string> traits;
    };
    // A repeated vertex gives a zero-length line that is kept. The one-vertex polygon leaves with
    // nothing appended, so the drawing holds 2 objects.
    const Case cases[] = {
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}},
         {"(0,0)-(10,0)", "(10,0)-(10,10)", "(10,10)-(0,10)", "(0,10)-(0,0)"}},
        {{{0, 0}, {10, 0}, {10, 10}}, {"(0,0)-(10,0)", "(10,0)-(10,10)"}},
        {{{0, 0}, {5, 5}, {5, 5}, {9, 0}}, {"(0,0)-(5,5)", "(5,5)-(5,5)", "(5,5)-(9,0)"}},
        {{{0, 0}, {3, 4}}, {"(0,0)-(3,4)"}},
        // A polygon still being built has one vertex and no edge.
        {{{2, 2}}, {}},
    };
    for (const Case& c : cases) {
        doc->Init_Dessin();
        Lines(1);
        Polygone(c.sommets);
        Lines(1);
        Convertit(2);
        EXPECT_EQ(doc->Dim_Liste, 2 + static_cast<std::int64_t>(c.traits.size()));
        EXPECT_THAT(Traits(3), ElementsAreArray(c.traits));
    }
}

// CalculSpline(1) fills LocalPoints with the curve the conversion uses. The expected lines join
// each consecutive pair of those points, size - 1 lines in all, and the first starts at the first
// control point.
TEST_F(Lignes, ASplineGivesTheChordsOfItsCurrentCurve)
{
    doc->Add_Spline(0, 0, 40, 10, 1, 7, 0, false);
    Obj(1).LPoints = {{0, 0}, {20, 30}, {40, 10}, {60, 40}};
    auto& spline = dynamic_cast<Objet_Spline&>(Obj(1));
    spline.CalculSpline(1);
    const auto courbe = spline.LocalPoints;
    Convertit(1);
    ASSERT_EQ(doc->Dim_Liste, static_cast<std::int64_t>(courbe.size()) - 1);
    for (std::int64_t k = 1; k <= doc->Dim_Liste; ++k)
        EXPECT_THAT(Ligne(k).LPoints, ElementsAre(courbe[k - 1], courbe[k])) << k;
    EXPECT_EQ(Ligne(1).LPoints[0], (Point{0, 0}));
}

TEST_F(Lignes, AnArcGivesChordsOfATenthOfARadianAndALastOneToItsEnd)
{
    struct Case {
        double sweep;
        std::int64_t lignes;
    };
    // The arc gives chords of 0.1 radian while a full one fits, then one to the end. 90° is 1.571
    // rad: 15 chords plus 1. -45° is 0.785: 7 plus 1. 5.729577951308232° is exactly 0.1 rad: one
    // chord. 5.73° is just over: 2. 360° is 6.283: 62 plus 1. 0° still gives one chord.
    const Case cases[] = {{0, 1},   {90, 16},  {-45, 8},  {5.729577951308232, 1},
                          {5.73, 2}, {360, 63}, {720, 126}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sweep);
        doc->Init_Dessin();
        Arc(c.sweep);
        Convertit(1);
        ASSERT_EQ(doc->Dim_Liste, c.lignes);
        EXPECT_EQ(Ligne(1).LPoints[0], (Point{150, 100}));
        // The sweep in radians; the last chord must end on the circle at that angle from the
        // centre.
        const double fin = c.sweep / 180 * 3.141592653589793;
        EXPECT_NEAR(Ligne(c.lignes).LPoints[1].x, 100 + 50 * std::cos(fin), 1e-9);
        EXPECT_NEAR(Ligne(c.lignes).LPoints[1].y, 100 + 50 * std::sin(fin), 1e-9);
        for (std::int64_t k = 2; k <= c.lignes; ++k)
            EXPECT_EQ(Ligne(k).LPoints[0], Ligne(k - 1).LPoints[1]);
        // A negative sweep turns toward smaller y.
        if (c.sweep < 0) {
            EXPECT_LT(Ligne(1).LPoints[1].y, 100);
        }
    }
    // A pie gives only its curve.
    doc->Init_Dessin();
    // Filled, the arc is a pie, yet only the curve's 16 chords come back, with no radii.
    Arc(90, true);
    Convertit(1);
    EXPECT_EQ(doc->Dim_Liste, 16);
}

// Tabx and Taby are read as pairs of points, each pair one segment. A trailing lone point is
// dropped, and an empty texture leaves nothing at all, the texture itself removed too.
TEST_F(Lignes, ATextureGivesOneLinePerWholeSegment)
{
    struct Case {
        std::vector<double> xs, ys;
        std::vector<std::string> traits;
    };
    const Case cases[] = {
        {{0, 10, 0, 10}, {0, 0, 5, 5}, {"(0,0)-(10,0)", "(0,5)-(10,5)"}},
        {{}, {}, {}},
        {{0, 10, 7}, {0, 0, 7}, {"(0,0)-(10,0)"}},
    };
    for (const Case& c : cases) {
        doc->Init_Dessin();
        // The texture is built by hand, its box computed, and pushed onto the list with Dim_Liste
        // set to match.
        auto texture = std::make_shared<Objet_Texture>();
        texture->Constructor();
        texture->Tabx = c.xs;
        texture->Taby = c.ys;
        texture->Min_Max();
        doc->Liste_Objet.push_back(texture);
        doc->Dim_Liste = 1;
        Convertit(1);
        EXPECT_THAT(Traits(1), ElementsAreArray(c.traits));
    }
}

// The text is at 1, rectangles at 2, 4 and 7, and lines elsewhere. Each selected rectangle becomes
// four lines, 3 more objects; the text adds none, and unselected rectangles remain. The order of
// selection changes none of this.
TEST_F(Lignes, TheSelectionIsConvertedWhateverOrderItWasSelectedIn)
{
    struct Case {
        const char* nom;
        std::vector<std::int64_t> ordre;
    };
    // Rectangles at 2, 4 and 7 among lines; a text at 1.
    const Case cases[] = {
        {"2, 7, 4", {2, 7, 4}},
        {"4, 7, 2 and the text", {4, 7, 2, 1}},
        {"2, 4, the text", {2, 4, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nom);
        doc->Init_Dessin();
        doc->Add_String("Texte", 30, 30, 12, 0, false, false, false, 7, 0, "Geneva", false, 0);
        for (int i = 2; i <= 8; ++i) {
            if (i == 2 || i == 4 || i == 7)
                doc->Add_Rect(i, 0, i + 1, 1, 1, 7, 0, false);
            else
                Lines(1);
        }
        for (auto i : c.ordre)
            doc->Selectionne_Objet(i, false);
        // Index 1 is the text, so every other selected index is a rectangle.
        const std::int64_t rectangles = std::count_if(c.ordre.begin(), c.ordre.end(), [](auto i) { return i != 1; });
        doc->DoConverttoLines();
        EXPECT_EQ(doc->Dim_Liste, 8 + 3 * rectangles);
        EXPECT_EQ(doc->NbSelected, 0);
        std::int64_t restants = 0;
        for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i) {
            EXPECT_FALSE(Obj(i).Selected);
            restants += WDessin::Return_Type_Objet(&Obj(i)) == "O_Rect" ? 1 : 0;
        }
        EXPECT_EQ(restants, 3 - rectangles);
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
    }
}

TEST_F(Lignes, AShapeThatMovesBelowTheWalkIsConvertedAllTheSame)
{
    // The first conversion renumbers the selection as 1 (the text), 2 (the
    // other rectangle): a single walk down would stop at the text.
    doc->Add_String("Texte", 30, 30, 12, 0, false, false, false, 7, 0, "Geneva", false, 0);
    doc->Add_Rect(0, 0, 10, 5, 1, 7, 0, false);
    doc->Add_Rect(20, 0, 30, 5, 1, 7, 0, false);
    for (std::int64_t i : {2, 3, 1})
        doc->Selectionne_Objet(i, false);
    doc->DoConverttoLines();
    EXPECT_EQ(doc->Dim_Liste, 9);
    EXPECT_EQ(WDessin::Return_Type_Objet(&Obj(1)), "O_String");
    // The rectangle at 3 is converted first, so its sides come before those of the rectangle at 2,
    // and the text stays at 1.
    EXPECT_THAT(Traits(2), ElementsAre("(20,0)-(30,0)", "(30,0)-(30,5)", "(30,5)-(20,5)", "(20,5)-(20,0)",
                                       "(0,0)-(10,0)", "(10,0)-(10,5)", "(10,5)-(0,5)", "(0,5)-(0,0)"));
    EXPECT_EQ(doc->NbSelected, 0);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

// Each of 600 trials draws one seed, and each document is built from its own generator on that
// seed, so both start identical. Each holds 1 to 12 objects of five kinds spaced 20 apart, about
// one in five grouped into group 1 or 2, a shuffled prefix of them selected, and now and then a
// stray flag. One document then goes through the reference and the other through DoConverttoLines.
TEST_F(Lignes, TheSelectionIsConvertedAsWhenEachSourceWentAtOnce)
{
    std::mt19937 hasard(35);
    for (int essai = 0; essai < 600; ++essai) {
        SCOPED_TRACE(essai);
        const unsigned graine = hasard();
        std::shared_ptr<WDessin> docs[2];
        for (auto& d : docs) {
            d = NewDocument();
            std::mt19937 h(graine);
            const int nombre = 1 + static_cast<int>(h() % 12);
            for (int i = 1; i <= nombre; ++i) {
                const double x = 20 * i;
                switch (h() % 5) {
                case 0: d->Add_Line(x, 0, x + 5, 5, 1, 7, false, false); break;
                case 1: d->Add_String("Texte", x, 30, 12, 0, false, false, false, 7, 0, "Geneva", false, 0); break;
                case 2:
                    d->Add_Polygon(x, 0, 1, 7, 0, false);
                    d->Add_PointToPolygon(x + 4, 3);
                    d->Add_PointToPolygon(x + 1, 8);
                    break;
                case 3: d->Add_Arc(x, 50, 5, 0, 40, 1, 7, 0, false); break;
                default: d->Add_Rect(x, 0, x + 6, 4, 1, 7, 0, false); break;
                }
                if (h() % 5 == 0) {
                    d->Liste_Objet.back()->IsGrouped = true;
                    d->Liste_Objet.back()->Num_Group[0] = 1 + static_cast<std::int64_t>(h() % 2);
                }
            }
            std::vector<std::int64_t> ordre;
            for (int i = 1; i <= nombre; ++i)
                ordre.push_back(i);
            std::shuffle(ordre.begin(), ordre.end(), h);
            // h() % (nombre + 1) keeps 0 to nombre of the shuffled indices, so both empty and full
            // selections occur.
            ordre.resize(h() % static_cast<unsigned>(nombre + 1));
            for (std::int64_t i : ordre)
                d->Selectionne_Objet(i, false);
            // Now and then a flag without an entry, which the first
            // removal lists.
            if (h() % 6 == 0)
                d->Liste_Objet[1 + h() % static_cast<unsigned>(nombre)]->Selected = true;
        }
        Convertit_Pas_A_Pas(*docs[0]);
        docs[1]->DoConverttoLines();
        // Compared as dumps so a failure shows both drawings; the ASSERT stops at the first trial
        // that differs.
        ASSERT_EQ(Decrit(*docs[1]), Decrit(*docs[0]));
        ASSERT_TRUE(DocumentInvariants::Check(*docs[1]));
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

// Nothing is listed, yet the flag on object 2 is cleared and no object is converted.
TEST_F(Lignes, ConvertingAnEmptySelectionClearsEveryFlag)
{
    Lines(2);
    Obj(2).Selected = true; // a flag without an entry
    doc->DoConverttoLines();
    EXPECT_FALSE(Obj(2).Selected);
    EXPECT_EQ(doc->Dim_Liste, 2);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

} // namespace
