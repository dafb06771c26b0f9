// Deleting objects.
#include "drawing/editing/EditingFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class Suppression : public EditingFixture {};

TEST_F(Suppression, ObjectsAboveMoveDownAndTheSelectionIsRenumbered)
{
    const struct {
        std::vector<std::int64_t> listed;
        std::int64_t removed;
        std::vector<std::int64_t> after;
    } cases[] = {
        {{5, 2, 7}, 2, {4, 6}},
        {{6, 3}, 4, {3, 5}},
        {{3}, 3, {}},
        {{}, 4, {}},
        {{7, 2}, 8, {2, 7}},
    };
    for (const auto& c : cases) {
        doc = NewDocument();
        Lines(8);
        std::vector<Objet_Dessin*> objets;
        for (std::int64_t i = 1; i <= 8; ++i)
            objets.push_back(&Obj(i));
        doc->Liste_Selected = {0};
        for (auto i : c.listed) {
            doc->Liste_Selected.push_back(i);
            Obj(i).Selected = true;
        }
        doc->NbSelected = static_cast<std::int64_t>(c.listed.size());
        doc->Delete_Objet(c.removed);
        objets.erase(objets.begin() + (c.removed - 1));
        EXPECT_EQ(doc->Dim_Liste, 7);
        for (std::int64_t i = 1; i <= 7; ++i)
            EXPECT_EQ(&Obj(i), objets[static_cast<size_t>(i - 1)]);
        EXPECT_THAT(Selection(), ElementsAreArray(c.after)) << "removing " << c.removed;
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
    }
}

TEST_F(Suppression, RemovingTheLastObjectLeavesTheSelectionRectangle)
{
    Lines(1);
    auto rect = doc->Liste_Objet[0];
    doc->Selectionne_Objet(1, false);
    doc->Delete_Objet(1);
    EXPECT_EQ(doc->Dim_Liste, 0);
    EXPECT_EQ(doc->Liste_Objet[0], rect);
    EXPECT_THAT(Selection(), IsEmpty());
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Suppression, FlaggedObjectsNotListedAreRenumberedWithinTheList)
{
    // Pieces marked by their flag alone (as a trim marks what it removes)
    // outnumber the list: the renumbering is sized by the flags.
    Lines(6);
    Listed({2});
    Obj(4).Selected = true;
    Obj(5).Selected = true;
    Obj(6).Selected = true;
    doc->Delete_Objet(1);
    EXPECT_THAT(Selection(), ElementsAre(1, 3, 4, 5));
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
    // And from the highest index down, as the fills remove a run.
    for (std::int64_t i = doc->Dim_Liste; i >= 3; --i)
        doc->Delete_Objet(i);
    EXPECT_THAT(Selection(), ElementsAre(1));
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Suppression, AGroupMemberGoesAloneAndAnIndexOutsideIsReported)
{
    Lines(3);
    Group(2, {1, 2, 3});
    doc->Selectionne_Objet(1, false);
    doc->Delete_Objet(2);
    EXPECT_THAT(Selection(), ElementsAre(1, 2));
    EXPECT_TRUE(Obj(2).IsGrouped);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));

    for (std::int64_t index : {0, 3, -1}) {
        doc->Delete_Objet(index);
        EXPECT_EQ(doc->Dim_Liste, 2);
    }
    EXPECT_THAT(crashes.Where(), ElementsAre("WDessin:Delete_Objet", "WDessin:Delete_Objet", "WDessin:Delete_Objet"));
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

} // namespace
