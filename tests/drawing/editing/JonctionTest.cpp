// The selection converted to polygons: shapes in place, connected lines
// joined into new polygons.
#include "drawing/editing/EditingFixture.h"

#include "drawing/base/TPointille.h"
#include "drawing/document/Layer.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Tolerances.h"
#include "drawing/objects/Objet_Line.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_Rect.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

struct Segment {
    double x1, y1, x2, y2;
};

// Each object as its kind tag and points, with the selection flag when set:
// "O_Polygon (0,0) (10,0)".
std::vector<std::string> Decrit(const WDessin& doc)
{
    // Positions run from 1 to Dim_Liste, so slot 0 of Liste_Objet is never described.
    std::vector<std::string> objets;
    for (std::int64_t i = 1; i <= doc.Dim_Liste; ++i) {
        const Objet_Dessin& o = *doc.Liste_Objet[static_cast<size_t>(i)];
        std::ostringstream texte;
        texte << WDessin::Return_Type_Objet(&o);
        for (const Point& p : o.LPoints)
            texte << " (" << p.x << "," << p.y << ")";
        if (o.Selected)
            texte << " selected";
        objets.push_back(texte.str());
    }
    return objets;
}

// The fixture adds two helpers: Segments adds each segment as a line of width 1 and colour 7 and
// selects none of them, so that each test chooses its own selection; Convertit runs the conversion
// and checks what every conversion must leave behind: an empty selection, a document whose
// invariants hold, and no crash report.
class Jonction : public EditingFixture {
protected:
    void Segments(const std::vector<Segment>& lignes)
    {
        for (const Segment& s : lignes)
            doc->Add_Line(s.x1, s.y1, s.x2, s.y2, 1, 7, false, false);
    }

    void Convertit()
    {
        doc->DoConverttoPolygon();
        EXPECT_EQ(doc->NbSelected, 0);
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
        EXPECT_TRUE(crashes.Reports().empty());
    }
};

TEST_F(Jonction, ChainsOfSelectedLinesBecomePolygonsRunFromAFreeEnd)
{
    struct Case {
        const char* nom;
        std::vector<Segment> lignes;
        std::vector<std::int64_t> selection;
        std::vector<std::string> apres;
    };
    const Case cases[] = {
        {"two lines", {{0, 0, 10, 0}, {10, 0, 10, 10}}, {1, 2}, {"O_Polygon (0,0) (10,0) (10,10)"}},
        {"selected the other way", {{0, 0, 10, 0}, {10, 0, 10, 10}}, {2, 1}, {"O_Polygon (10,10) (10,0) (0,0)"}},
        {"second drawn backwards", {{0, 0, 10, 0}, {10, 10, 10, 0}}, {1, 2}, {"O_Polygon (0,0) (10,0) (10,10)"}},
        {"triangle",
         {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 0}},
         {1, 2, 3},
         {"O_Polygon (10,10) (0,0) (10,0) (10,10)"}},
        {"three lines at one point",
         {{0, 0, 10, 0}, {10, 0, 20, 0}, {10, 0, 10, 10}},
         {1, 2, 3},
         {"O_Polygon (10,0) (10,10)", "O_Polygon (0,0) (10,0) (20,0)"}},
        // The chain goes through the point where three lines meet and leaves
        // the fourth hanging there: it stays as it was, and the joining ends.
        {"a line left hanging",
         {{0, 0, 0, 10}, {0, 10, 10, 10}, {10, 10, 20, 10}, {10, 10, 10, 20}},
         {1, 2, 3, 4},
         {"O_Line (10,10) (10,20)", "O_Polygon (0,0) (0,10) (10,10) (20,10)"}},
        {"a single line", {{0, 0, 10, 0}}, {1}, {"O_Line (0,0) (10,0)"}},
        {"nothing selected", {{0, 0, 10, 0}, {10, 0, 10, 10}}, {}, {"O_Line (0,0) (10,0)", "O_Line (10,0) (10,10)"}},
        // Unselected lines give no contact.
        {"touching unselected lines only",
         {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 0}},
         {2},
         {"O_Line (0,0) (10,0)", "O_Line (10,0) (10,10)", "O_Line (10,10) (0,0)"}},
        {"ends 5e-8 apart",
         {{0, 0, 10, 0}, {10.00000005, 0.00000005, 10, 10}},
         {1, 2},
         {"O_Polygon (0,0) (10,0) (10,10)"}},
        {"ends 2e-7 apart", {{0, 0, 10, 0}, {10.0000002, 0, 10, 10}}, {1, 2}, {"O_Line (0,0) (10,0)", "O_Line (10,0) (10,10)"}},
        // Formerly joined: a NaN end met every end.
        {"an end of NaN",
         {{0, 0, 10, 0}, {std::nan(""), std::nan(""), 20, 20}},
         {1, 2},
         {"O_Line (0,0) (10,0)", "O_Line (nan,nan) (20,20)"}},
    };
    // Init_Dessin empties the document, so each case starts from object 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nom);
        doc->Init_Dessin();
        Segments(c.lignes);
        for (auto i : c.selection)
            doc->Selectionne_Objet(i, false);
        Convertit();
        EXPECT_THAT(Decrit(*doc), ElementsAreArray(c.apres));
    }
}

TEST_F(Jonction, AnObjectTouchingALineStaysInTheSelectionUntilAScanPassesIt)
{
    // The rectangle's polygon starts at (0, 0), on the first line's end: it
    // outlives the pass that drops what meets no line, and the first scan
    // takes it out at position 1 and looks next at position 2.
    for (bool rectangle : {true, false}) {
        SCOPED_TRACE(rectangle);
        doc->Init_Dessin();
        Segments({{0, 0, 10, 0}, {10, 0, 10, 10}});
        if (rectangle) {
            doc->Add_Rect(0, 0, 50, 20, 1, 7, 0, false);
            doc->Selectionne_Objet(3, false);
        }
        doc->Selectionne_Objet(1, false);
        doc->Selectionne_Objet(2, false);
        Convertit();
        if (rectangle)
            EXPECT_THAT(Decrit(*doc), ElementsAre("O_Polygon (0,0) (50,0) (50,20) (0,20) (0,0)",
                                                  "O_Polygon (10,10) (10,0) (0,0)"));
        else
            EXPECT_THAT(Decrit(*doc), ElementsAre("O_Polygon (0,0) (10,0) (10,10)"));
    }
}

TEST_F(Jonction, AScanThatOnlyTakesShapesOutOfTheSelectionIsFollowedByAnother)
{
    // Both polygons touch a line, so both outlive the pass that drops what
    // meets no line; the first scan takes them out and starts no chain, and
    // the second joins the lines.
    doc->Add_Rect(0, 0, 50, 20, 1, 7, 0, false);
    doc->Add_Line(0, 0, 10, 0, 1, 7, false, false);
    doc->Add_Rect(10, 10, 60, 40, 1, 7, 0, false);
    doc->Add_Line(10, 0, 10, 10, 1, 7, false, false);
    for (std::int64_t i : {1, 2, 3, 4})
        doc->Selectionne_Objet(i, false);
    Convertit();
    // Both rectangles stay in place as closed five-point polygons. The two lines are replaced by
    // one polygon added at the end of the list.
    EXPECT_THAT(Decrit(*doc), ElementsAre("O_Polygon (0,0) (50,0) (50,20) (0,20) (0,0)",
                                          "O_Polygon (10,10) (60,10) (60,40) (10,40) (10,10)",
                                          "O_Polygon (0,0) (10,0) (10,10)"));
}

TEST_F(Jonction, AnOpenChainIsJoinedBeforeAClosedLoopSelectedFirst)
{
    Segments({{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 0}, {50, 0, 60, 0}, {60, 0, 60, 10}});
    doc->Select_All();
    Convertit();
    EXPECT_THAT(Decrit(*doc), ElementsAre("O_Polygon (50,0) (60,0) (60,10)", "O_Polygon (10,10) (0,0) (10,0) (10,10)"));
}

TEST_F(Jonction, ShapesBecomePolygonsInPlaceAndOtherObjectsStay)
{
    doc->Add_Rect(0, 0, 5, 5, 1, 7, 0, false);
    doc->Add_String("Texte", 30, 30, 12, 0, false, false, false, 7, 0, "Geneva", false, 0);
    Segments({{100, 0, 110, 0}, {110, 0, 110, 10}});
    doc->Add_Oval(0, 0, 20, 10, 1, 7, 0, false);
    doc->Select_All();
    Convertit();
    const auto apres = Decrit(*doc);
    ASSERT_EQ(apres.size(), 4u);
    // A rectangle becomes a closed polygon of five points starting at its first corner.
    EXPECT_EQ(apres[0], "O_Polygon (0,0) (5,0) (5,5) (0,5) (0,0)");
    EXPECT_EQ(apres[1].rfind("O_String", 0), 0u);
    EXPECT_EQ(apres[2].rfind("O_Polygon (20,5)", 0), 0u);
    // Deleting the two lines at positions 3 and 4 moves the oval from position 5 to position 3.
    // Its polygon starts at (20,5), the middle of the box's right side.
    EXPECT_EQ(Obj(3).LPoints.size(), 145u);
    EXPECT_EQ(apres[3], "O_Polygon (100,0) (110,0) (110,10)");
}

TEST_F(Jonction, TheFirstLineGivesTheStyleAndTheActiveLayerItsColourAndPlace)
{
    struct Case {
        const char* nom;
        bool premierPointille, suivantPointille;
    };
    for (const Case& c : {Case{"dashed first", true, false}, Case{"solid first", false, true}}) {
        SCOPED_TRACE(c.nom);
        doc->Init_Dessin();
        doc->Add_Line(0, 0, 10, 0, 3, 12, true, false);
        doc->Add_Line(10, 0, 10, 10, 5, 20, false, true);
        if (c.premierPointille)
            doc->Pointille_Object(1, 6, 2, 1, 2);
        if (c.suivantPointille)
            doc->Pointille_Object(2, 6, 2, 1, 2);
        doc->Select_All();
        const auto motif = Obj(1).RSPointille();
        Convertit();
        // The joined lines are deleted, so the new polygon ends up at position 1.
        auto& p = dynamic_cast<Objet_Polygon&>(Obj(1));
        EXPECT_EQ(p.Ep_Trait, 3);
        EXPECT_EQ(p.CLine, 12);
        EXPECT_EQ(p.CFond, 0);
        EXPECT_FALSE(p.Rempli);
        EXPECT_EQ(p.IsPointille, c.premierPointille);
        if (c.premierPointille) {
            ASSERT_TRUE(p.SPointille);
            // The polygon gets a separate pattern object that has the same text form as the first
            // line's pattern.
            EXPECT_NE(p.SPointille, motif);
            EXPECT_EQ(p.SPointille->Fichier_Texte(), motif->Fichier_Texte());
        }
    }

    doc->Init_Dessin();
    doc->New_Layer();
    Segments({{0, 0, 10, 0}, {10, 0, 10, 10}});
    // The lines were added before the layer was made active, yet the polygon takes the colour of
    // the layer that is active at conversion, along with its number.
    doc->Actif_Layer = 1;
    doc->Tab_Layers[1]->Fl_Color = true;
    doc->Tab_Layers[1]->Couleur = 33;
    doc->Select_All();
    Convertit();
    EXPECT_EQ(dynamic_cast<Objet_Polygon&>(Obj(1)).CLine, 33);
    EXPECT_EQ(Obj(1).Num_Layer, 1);
}

TEST_F(Jonction, SharedEndCodesCountTheContactsWithOtherSelectedLines)
{
    struct Case {
        const char* nom;
        std::vector<Segment> lignes; // the first is asked about
        std::int64_t code;
    };
    // The codes: 0 when no end meets another selected line, 10 when only the first end does, and
    // 11 when only the last end does. Both ends meeting, one end meeting two lines, or a line
    // lying on another all give 2.
    const Case cases[] = {
        {"none", {{0, 0, 10, 0}, {20, 0, 30, 0}}, 0},
        {"first end", {{0, 0, 10, 0}, {0, 0, 0, 10}}, 10},
        {"last end", {{0, 0, 10, 0}, {10, 0, 10, 10}}, 11},
        {"both ends", {{0, 0, 10, 0}, {0, 0, 0, 10}, {10, 0, 10, 10}}, 2},
        {"first end twice", {{0, 0, 10, 0}, {0, 0, 0, 10}, {0, 0, -10, 0}}, 2},
        {"lying on another", {{0, 0, 10, 0}, {0, 0, 10, 0}}, 2},
        {"lying on another backwards", {{0, 0, 10, 0}, {10, 0, 0, 0}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nom);
        doc->Init_Dessin();
        Segments(c.lignes);
        doc->Select_All();
        EXPECT_EQ(doc->NbSommetsCommuns(1), c.code);
    }
}

TEST_F(Jonction, APolygonHoldingItsFirstVertexOnlyMeetsLinesByThatVertex)
{
    Segments({{0, 0, 10, 0}, {10, 0, 10, 10}});
    doc->Add_Polygon(10, 10, 1, 7, 0, false);
    doc->Select_All();
    EXPECT_EQ(doc->NbSommetsCommuns(3), 10);
    Convertit();
    EXPECT_THAT(Decrit(*doc), ElementsAre("O_Polygon (10,10)", "O_Polygon (0,0) (10,0) (10,10)"));
}

TEST_F(Jonction, LineInSelectionFindsTheNextSelectedLine)
{
    doc->Add_String("Texte", 30, 30, 12, 0, false, false, false, 7, 0, "Geneva", false, 0);
    Lines(2);
    doc->Select_All();
    // The string is at position 1, so the first line found from there is at position 2. Position 4
    // is past the three selected objects and gives 0.
    EXPECT_EQ(doc->LineInSelection(1), 2);
    EXPECT_EQ(doc->LineInSelection(3), 3);
    EXPECT_EQ(doc->LineInSelection(4), 0);
}

TEST_F(Jonction, TheDispatcherConvertsOnlyTheShapesWithAPolygon)
{
    Lines(1);
    doc->Add_Polygon(0, 0, 1, 7, 0, false);
    doc->Add_PointToPolygon(5, 5);
    doc->Add_String("Texte", 30, 30, 12, 0, false, false, false, 7, 0, "Geneva", false, 0);
    const auto avant = doc->Liste_Objet;
    // Index 0 and index 4, which is past Dim_Liste, are also tried. Comparing the list with its
    // earlier copy checks that no object was replaced.
    for (std::int64_t i : {0, 1, 2, 3, 4})
        doc->DoConvertObjectToPolygon(i);
    EXPECT_EQ(doc->Liste_Objet, avant);
    EXPECT_TRUE(crashes.Reports().empty());
}

// The joining done the way the document's own operations do it, one
// selection position at a time, for the differential test below.
void Joint_Pas_A_Pas(WDessin& d)
{
    // Maps a selection position to its object through Liste_Selected, whose entries are indices
    // into Liste_Objet.
    const auto objet = [&](std::int64_t position) -> Objet_Dessin& {
        return *d.Liste_Objet[static_cast<size_t>(d.Liste_Selected[static_cast<size_t>(position)])];
    };
    const auto egal = [](const Point& p, const Point& q) { return Geometrie::Points_egal(p.x, p.y, q.x, q.y); };
    // First the selected shapes are converted in place, from the last position to the first.
    for (std::int64_t n = d.NbSelected; n >= 1; --n)
        d.DoConvertObjectToPolygon(d.Liste_Selected[static_cast<size_t>(n)]);
    // The drop pass runs from the end. The check against NbSelected is needed because each
    // deselection shortens the selection.
    for (std::int64_t n = d.NbSelected; n >= 1; --n)
        if (n <= d.NbSelected && d.NbSommetsCommuns(n) == 0)
            d.Deselectionne_Objet(n);
    // The scans go on until the selection is empty; only a scan that
    // changes nothing, and so would for ever, ends them sooner.
    bool change = true;
    while (change && d.NbSelected > 0) {
        change = false;
        bool chaine = false;
        // Each scan starts at most one chain, then begins again from position 1.
        for (std::int64_t i = 1; i <= d.NbSelected && !chaine; ++i) {
            auto* ligne = dynamic_cast<Objet_Line*>(&objet(i));
            // After a deselection, i still advances, so the object that moves into position i is
            // not looked at in this scan.
            if (!ligne) {
                d.Deselectionne_Objet(i);
                change = true;
                continue;
            }
            const std::int64_t c = d.NbSommetsCommuns(i);
            // A line starts a chain when exactly one of its ends is shared (code 10 or 11). A line
            // with code 2 starts one only from the last position, which is how closed loops and
            // crowded points get joined.
            if (!(c == 10 || c == 11 || (c == 2 && i == d.NbSelected)))
                continue;
            chaine = change = true;
            // Code 10 means the first end is shared, so the chain starts from LPoints[1], the free
            // end.
            const size_t s = c == 10 ? 1 : 0;
            d.Add_Polygon(ligne->LPoints[s].x, ligne->LPoints[s].y, ligne->Ep_Trait, ligne->CLine, 0, false);
            Objet_Dessin& p = *d.Liste_Objet.back();
            if (ligne->IsPointille)
                p.AISPointille(true, ligne->SPointille->dl1, ligne->SPointille->de1, ligne->SPointille->dl2,
                               ligne->SPointille->de2);
            Point fin = ligne->LPoints[1 - s];
            p.LPoints.push_back(fin);
            d.Delete_Objet(d.Liste_Selected[static_cast<size_t>(i)]);
            // Each step takes the first selected line that has an end within tolerance of fin and
            // moves fin to that line's other end. suite holds that line's code, taken before it is
            // deleted, so a code of 0 means nothing else touches it and the chain ends.
            for (std::int64_t suite = 1; suite != 0;) {
                suite = 0;
                for (std::int64_t j = 1; j <= d.NbSelected; ++j) {
                    auto* m = dynamic_cast<Objet_Line*>(&objet(j));
                    if (!m || !(egal(m->LPoints[0], fin) || egal(m->LPoints[1], fin)))
                        continue;
                    fin = egal(m->LPoints[0], fin) ? m->LPoints[1] : m->LPoints[0];
                    p.LPoints.push_back(fin);
                    suite = d.NbSommetsCommuns(j);
                    d.Delete_Objet(d.Liste_Selected[static_cast<size_t>(j)]);
                    break;
                }
            }
            // Min_Max recomputes the polygon's bounds from its final points; the comparison below
            // checks Min_x.
            p.Min_Max();
        }
    }
    d.Deselect_All();
}

// The trial's own draw: a whole number below n.
using Tirage = std::function<int(int)>;

// essais random drawings of up to objets objects, each drawn by dessine
// (object k of the drawing), a random part of them selected: the joining
// leaves what the step-by-step walk leaves.
void Compare_Au_Pas_A_Pas(const std::function<std::shared_ptr<WDessin>()>& nouveau, int essais, int objets,
                          const std::function<void(WDessin&, const Tirage&)>& dessine)
{
    // The fixed seed makes the number of objects in each trial the same from run to run.
    std::mt19937 hasard(24);
    const auto entier = [&](int n) { return static_cast<int>(hasard() % static_cast<unsigned>(n)); };
    for (int essai = 0; essai < essais; ++essai) {
        SCOPED_TRACE(essai);
        std::shared_ptr<WDessin> docs[2] = {nouveau(), nouveau()};
        const int nombre = 1 + entier(objets);
        std::vector<std::int64_t> ordre;
        for (auto& d : docs) {
            // Each document gets its own generator seeded with the trial number, so both draw the
            // same objects, groups and selection.
            std::mt19937 meme(static_cast<unsigned>(essai));
            const Tirage tire = [&](int n) { return static_cast<int>(meme() % static_cast<unsigned>(n)); };
            for (int k = 1; k <= nombre; ++k) {
                dessine(*d, tire);
                // About one object in five is put in group 1 or 2, so grouping is tested for any
                // effect on the joining.
                if (tire(5) == 0) {
                    d->Liste_Objet.back()->IsGrouped = true;
                    d->Liste_Objet.back()->Num_Group[0] = 1 + tire(2);
                }
            }
            ordre.clear();
            for (int k = 1; k <= nombre; ++k)
                ordre.push_back(k);
            std::shuffle(ordre.begin(), ordre.end(), meme);
            // From 1 to nombre objects stay selected, taken in random order.
            ordre.resize(static_cast<size_t>(1 + tire(nombre)));
            for (auto i : ordre)
                d->Selectionne_Objet(i, false);
        }
        Joint_Pas_A_Pas(*docs[0]);
        docs[1]->DoConverttoPolygon();
        // Both the descriptions and the left bounds must match the step-by-step walk.
        ASSERT_EQ(Decrit(*docs[1]), Decrit(*docs[0]));
        for (std::int64_t i = 1; i <= docs[0]->Dim_Liste; ++i)
            ASSERT_EQ(docs[1]->Liste_Objet[i]->Min_x, docs[0]->Liste_Objet[i]->Min_x);
        ASSERT_TRUE(DocumentInvariants::Check(*docs[1]));
    }
}

TEST_F(Jonction, JoinsAsTheStepByStepWalkOnRandomDrawings)
{
    Compare_Au_Pas_A_Pas([this] { return NewDocument(); }, 1500, 12, [](WDessin& d, const Tirage& tire) {
        // Ends on a 3 x 3 grid, so that many meet.
        const double x1 = tire(3), y1 = tire(3), x2 = tire(3), y2 = tire(3);
        // About one object in six is a rectangle; lines get a width of 1 to 3.
        if (tire(6) == 0)
            d.Add_Rect(x1, y1, x1 + 1, y1 + 2, 1, 7, 0, false);
        else
            d.Add_Line(x1, y1, x2, y2, 1 + tire(3), 7, false, false);
    });
    EXPECT_TRUE(crashes.Reports().empty());
}

// Crowds: up to 40 lines with their ends at four points, some of length 0,
// the points on the sides of the grid's cells, and each end moved off its
// point by up to 0.9 times the tolerance on each axis, so that ends meet
// across a cell's side, and an end meets ends that do not meet one another.
TEST_F(Jonction, JoinsAsTheStepByStepWalkWhereLinesMeetInCrowds)
{
    constexpr double cellule = Geometrie::Tolerance::kCelluleJonction;
    const Point points[] = {{3 * cellule, 0}, {0, -2 * cellule}, {1000, 1000}, {-cellule, 1000 + cellule}};
    // Three zeros among seven offsets give each axis a 3 in 7 chance of lying exactly on its
    // point.
    const double ecarts[] = {0, 0, 0, 4e-8, -4e-8, 9e-8, -9e-8};
    Compare_Au_Pas_A_Pas([this] { return NewDocument(); }, 400, 40, [&](WDessin& d, const Tirage& tire) {
        const auto bout = [&] {
            const Point& p = points[tire(4)];
            return Point{p.x + ecarts[tire(7)], p.y + ecarts[tire(7)]};
        };
        const Point a = bout();
        const Point b = bout();
        // About one object in eight is a rectangle anchored at the first end.
        if (tire(8) == 0)
            d.Add_Rect(a.x, a.y, a.x + 1, a.y + 2, 1, 7, 0, false);
        else
            d.Add_Line(a.x, a.y, b.x, b.y, 1, 7, false, false);
    });
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(Jonction, EndsWithinTheToleranceAcrossACellsSideJoin)
{
    constexpr double cellule = Geometrie::Tolerance::kCelluleJonction;
    constexpr double e = 4e-8;
    struct Case {
        const char* nom;
        Point a, b; // the shared end as each line has it
    };
    const Case cases[] = {
        {"across a side in x", {5 * cellule - e, 3}, {5 * cellule + e, 3}},
        {"across a side in x, the other way", {5 * cellule + e, 3}, {5 * cellule - e, 3}},
        {"across a side in y", {3, -7 * cellule - e}, {3, -7 * cellule + e}},
        {"across a corner", {1000 - e, 1000 + e}, {1000 + e, 1000 - e}},
        {"across zero", {-e, -e}, {e, e}},
        {"nearly the tolerance apart", {1000 - 4.9e-8, 20}, {1000 + 4.9e-8, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nom);
        doc->Init_Dessin();
        // The first line ends at a, and the second runs up from b. Joining them must give one
        // polygon of three points.
        Segments({{c.a.x - 10, c.a.y, c.a.x, c.a.y}, {c.b.x, c.b.y, c.b.x, c.b.y + 10}});
        doc->Select_All();
        Convertit();
        EXPECT_EQ(doc->Dim_Liste, 1);
        EXPECT_EQ(WDessin::Return_Type_Objet(&Obj(1)), "O_Polygon");
        EXPECT_EQ(Obj(1).LPoints.size(), 3u);
    }
}

} // namespace
