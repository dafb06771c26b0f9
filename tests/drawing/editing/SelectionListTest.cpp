// Selecting and deselecting one object or its group, and the selection
// rectangle.
#include "drawing/editing/EditingFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks that selecting adds an object, along with every object sharing its group number, to the
// selection list, and that deselecting by list position removes an entry or its whole group. It
// also checks that the selection rectangle kept in object 0 spans the selected boxes.
// Selectionne_Objet takes an object index while Deselectionne_Objet takes a position in
// Liste_Selected, so each test reads Selection() in list order after the call and then checks the
// document invariants. The fixture adds nothing to EditingFixture.
class SelectionList : public EditingFixture {};

TEST_F(SelectionList, AGroupIsSelectedWholeInIndexOrder)
{
    Lines(12);
    Group(2, {3, 7, 12});
    Obj(5).Num_Group[0] = 2; // same number, never grouped: selected with it
    // Selecting 7 pulls in 3 and 12 by group and 5 by number alone, and lists them in ascending
    // index order rather than starting from 7.
    doc->Selectionne_Objet(7, false);
    EXPECT_THAT(Selection(), ElementsAre(3, 5, 7, 12));
    EXPECT_TRUE(DocumentInvariants::Check(*doc));

    // With true, object 1 is appended after the group entries already listed.
    doc->Selectionne_Objet(1, true);
    EXPECT_THAT(Selection(), ElementsAre(3, 5, 7, 12, 1));
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(SelectionList, AnObjectAlreadySelectedIsNotListedTwice)
{
    Lines(3);
    doc->Selectionne_Objet(2, false);
    // A second selection of 2 leaves a single entry.
    doc->Selectionne_Objet(2, false);
    EXPECT_THAT(Selection(), ElementsAre(2));
    Group(1, {1, 3});
    // Object 2 now shares group number 1 without being grouped, so selecting 3 brings in 1 and 3
    // while the already listed 2 keeps its place.
    Obj(1).Num_Group[0] = 1;
    Obj(2).Num_Group[0] = 1;
    doc->Selectionne_Objet(3, false);
    EXPECT_THAT(Selection(), ElementsAre(2, 1, 3));
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(SelectionList, DeselectingRemovesTheEntryOrItsWholeGroup)
{
    Lines(9);
    Listed({5, 9, 2});
    // Position 1 is object 5 here, not object 1; its flag clears and the later entries shift left.
    doc->Deselectionne_Objet(1);
    EXPECT_THAT(Selection(), ElementsAre(9, 2));
    EXPECT_FALSE(Obj(5).Selected);
    // After the shift, position 2 holds object 2.
    doc->Deselectionne_Objet(2);
    EXPECT_THAT(Selection(), ElementsAre(9));
    EXPECT_TRUE(DocumentInvariants::Check(*doc));

    doc->Deselectionne_Objet(1);
    Group(3, {8});
    Obj(9).Num_Group[0] = 3;
    Listed({4, 8, 6, 9});
    // Position 2 holds object 8, and object 9 shares its group number, so both leave and 4 and 6
    // close up.
    doc->Deselectionne_Objet(2);
    EXPECT_THAT(Selection(), ElementsAre(4, 6));
    EXPECT_FALSE(Obj(8).Selected);
    EXPECT_FALSE(Obj(9).Selected);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(SelectionList, PositionAndIndexZeroLeaveTheDocumentAsItWas)
{
    // Position 0 is the list's placeholder and index 0 the selection
    // rectangle: neither is a drawing object.
    for (bool ligneSelectionnee : {true, false}) {
        SCOPED_TRACE(ligneSelectionnee);
        doc->Init_Dessin();
        Lines(1);
        if (ligneSelectionnee)
            doc->Selectionne_Objet(1, false);
        const auto avant = doc->Liste_Selected;
        doc->Deselectionne_Objet(0);
        EXPECT_EQ(doc->Liste_Selected, avant);
        EXPECT_EQ(Obj(1).Selected, ligneSelectionnee);
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
        doc->Selectionne_Objet(0, false);
        EXPECT_EQ(doc->Liste_Selected, avant);
        EXPECT_FALSE(Obj(0).Selected);
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
    }
    EXPECT_THAT(crashes.Where(), IsEmpty());
}

TEST_F(SelectionList, AWalkDownTheListOutlivesAGroupLeavingWithOneEntry)
{
    // Grouped A (1) and B (3) stand around C (2): deselecting B at position
    // 3 takes A as well, and the walk's next position lies past the count.
    Lines(3);
    Group(6, {1, 3});
    Listed({1, 2, 3});
    for (std::int64_t p = 3; p >= 1; --p)
        doc->Deselectionne_Objet(p);
    EXPECT_THAT(Selection(), IsEmpty());
    EXPECT_THAT(crashes.Where(), IsEmpty());
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(SelectionList, SelectionRectangleSpansTheSelectedBoxesWhereverTheyLie)
{
    const struct {
        double box[4];
    } boxes[] = {{{10, 20, 30, 40}}, {{-50, -40, -10, -5}}, {{2e6, 2e6, 3e6, 3e6}}};
    for (const auto& b : boxes) {
        doc->Add_Rect(b.box[0], b.box[1], b.box[2], b.box[3], 1, 7, 0, false);
        doc->Deselect_All();
        // Dim_Liste is the index of the rectangle just added, so only that box is selected.
        doc->Selectionne_Objet(doc->Dim_Liste, false);
        doc->Calcul_RectSelect();
        EXPECT_EQ(Obj(0).LPoints[0], (Point{b.box[0], b.box[1]}));
        EXPECT_EQ(Obj(0).LPoints[1], (Point{b.box[2], b.box[3]}));
        EXPECT_TRUE(DocumentInvariants::RectSelectSpansSelection(*doc));
    }
    // With all three selected, the rectangle runs from the smallest minimum (-50, -40) to the
    // largest maximum (3e6, 3e6).
    doc->Select_All();
    doc->Calcul_RectSelect();
    EXPECT_EQ(Obj(0).LPoints[0], (Point{-50, -40}));
    EXPECT_EQ(Obj(0).LPoints[1], (Point{3e6, 3e6}));
    EXPECT_TRUE(DocumentInvariants::Check(*doc));

    doc->Deselect_All();
    const double stored = Obj(0).Max_x;
    doc->Calcul_RectSelect();
    // With nothing selected, both corners fall to (0, 0), yet object 0's stored Max_x stays as it
    // was.
    EXPECT_EQ(Obj(0).LPoints[0], (Point{0, 0}));
    EXPECT_EQ(Obj(0).LPoints[1], (Point{0, 0}));
    EXPECT_EQ(Obj(0).Max_x, stored);
}

TEST_F(SelectionList, DeselectAllTakesTheActiveLayersScaleOnlyWhenSomethingWasSelected)
{
    Lines(2);
    doc->Tab_Layers[0]->Scale = 20;
    doc->Echelle = 50;
    // Nothing is selected yet, so Echelle keeps 50.
    doc->Deselect_All();
    EXPECT_EQ(doc->Echelle, 50);
    Listed({2, 1});
    // With two objects selected, Deselect_All sets Echelle to layer 0's scale of 20 and clears
    // both flags.
    doc->Deselect_All();
    EXPECT_EQ(doc->Echelle, 20);
    EXPECT_FALSE(Obj(1).Selected || Obj(2).Selected);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

} // namespace
