// Selection by lasso: the last object, a polygon, picks what lies wholly
// inside it and goes.
#include "drawing/editing/EditingFixture.h"

#include "drawing/document/Layer.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Lasso : public EditingFixture {
protected:
    // Appends the lasso with its box brought up to date, as a caller does,
    // and runs the selection.
    void Trace(const std::vector<Point>& sommets)
    {
        doc->Add_Polygon(sommets[0].x, sommets[0].y, 1, 7, 0, false);
        for (size_t k = 1; k < sommets.size(); ++k)
            doc->Add_PointToPolygon(sommets[k].x, sommets[k].y);
        Obj(doc->Dim_Liste).Min_Max();
        const auto avant = doc->Dim_Liste;
        doc->Select_In_Polygon();
        EXPECT_EQ(doc->Dim_Liste, avant - 1) << "the lasso is removed";
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
        EXPECT_TRUE(DocumentInvariants::GroupsWhole(*doc));
    }
};

// The lasso around objects 1 and 2 of Lines(3), not 3.
const std::vector<Point> kAutourDe1Et2 = {{5, 5}, {30, 5}, {30, 30}, {5, 30}};

TEST_F(Lasso, ObjectsInsideSwapTheirStateInIndexOrderAndTheRectangleTakesTheLassoBox)
{
    Lines(3);
    Listed({3, 1});
    Trace(kAutourDe1Et2);
    EXPECT_THAT(Selection(), ElementsAre(2, 3));
    EXPECT_EQ(Obj(0).Min_x, 5);
    EXPECT_EQ(Obj(0).Min_y, 5);
    EXPECT_EQ(Obj(0).Max_x, 30);
    EXPECT_EQ(Obj(0).Max_y, 30);
    // The same lasso again gives the selection back for ungrouped objects.
    Trace(kAutourDe1Et2);
    EXPECT_THAT(Selection(), ElementsAre(1, 3));
}

TEST_F(Lasso, AnObjectInANotchOfAConcaveLassoKeepsItsState)
{
    Lines(2); // (10,10)-(15,15) and (20,20)-(25,25)
    // An L whose notch, x beyond 18 and y above 30, holds object 2: inside
    // the lasso's box, outside the lasso.
    Trace({{5, 5}, {18, 5}, {18, 30}, {40, 30}, {40, 40}, {5, 40}});
    EXPECT_THAT(Selection(), ElementsAre(1));
}

TEST_F(Lasso, AloneItSelectsNothingAndLeavesTheRectangleAlone)
{
    Trace({{0, 0}, {10, 0}, {10, 10}});
    EXPECT_EQ(doc->Dim_Liste, 0);
    EXPECT_EQ(doc->Liste_Objet.size(), 1u);
    EXPECT_THAT(Selection(), IsEmpty());
    EXPECT_EQ(Obj(0).Max_x, 10);
}

TEST_F(Lasso, WithoutALassoLastNothingChanges)
{
    struct Case {
        const char* nom;
        int lignes;
        bool rectangle;
    };
    // No drawing object (the last is the selection rectangle), a line last,
    // a closed shape other than a polygon last.
    for (const Case& c : {Case{"empty document", 0, false}, Case{"a line last", 2, false},
                          Case{"a rectangle last", 1, true}}) {
        SCOPED_TRACE(c.nom);
        doc->Init_Dessin();
        Lines(c.lignes);
        if (c.rectangle)
            doc->Add_Rect(0, 0, 50, 50, 1, 7, 0, false);
        if (doc->Dim_Liste >= 1)
            Listed({1});
        const auto dernier = doc->Dim_Liste;
        const auto objets = doc->Liste_Objet;
        const auto selection = doc->Liste_Selected;
        const auto coins = Obj(0).LPoints;
        doc->Select_In_Polygon();
        EXPECT_EQ(doc->Dim_Liste, dernier);
        EXPECT_EQ(doc->Liste_Objet, objets);
        EXPECT_EQ(doc->Liste_Selected, selection);
        EXPECT_EQ(Obj(0).LPoints, coins);
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
        EXPECT_TRUE(crashes.Reports().empty());
    }
    // The next object drawn lands after the selection rectangle.
    doc->Init_Dessin();
    doc->Select_In_Polygon();
    Lines(1);
    EXPECT_EQ(doc->Dim_Liste, 1);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Lasso, LayersAreAdmittedByTheAttractionFlag)
{
    const struct {
        bool actif, visible, attire, pris;
    } cases[] = {
        {false, false, false, false}, {false, false, true, false}, {false, true, false, false},
        {false, true, true, true},    {true, false, false, true},  {true, false, true, true},
        {true, true, false, true},    {true, true, true, true},
    };
    for (const auto& c : cases) {
        doc = NewDocument();
        Lines(1);
        doc->Tab_Layers[0]->Fl_Actif = c.actif;
        doc->Tab_Layers[0]->Fl_Visible = c.visible;
        doc->Fl_AttirWALayers = c.attire;
        doc->Fl_SelectWALayers = !c.attire; // never read by the lasso
        // The lasso goes on an open layer of its own choosing: the active one.
        Trace({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
        EXPECT_EQ(Obj(1).Selected, c.pris) << c.actif << c.visible << c.attire;
    }
}

TEST_F(Lasso, AGroupEndsWholeOrNotAtAll)
{
    const std::vector<Point> seul1 = {{5, 5}, {17, 5}, {17, 17}, {5, 17}};
    const struct {
        std::vector<std::int64_t> avant;
        std::vector<Point> lasso;
        std::vector<std::int64_t> apres;
    } cases[] = {
        {{}, seul1, {}},             // A taken, then dropped with its group
        {{}, kAutourDe1Et2, {1, 2}}, // both taken
        {{2}, seul1, {1, 2}},        // A completes the group
        {{1, 2}, seul1, {}},         // A let go, B dropped with it
    };
    for (const auto& c : cases) {
        doc = NewDocument();
        Lines(3);
        Group(4, {1, 2});
        for (auto i : c.avant) {
            Obj(i).Selected = true;
            doc->Liste_Selected.push_back(i);
        }
        doc->NbSelected = static_cast<std::int64_t>(c.avant.size());
        Trace(c.lasso);
        EXPECT_EQ(Selection(), c.apres);
    }
}

} // namespace
