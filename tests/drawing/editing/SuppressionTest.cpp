// Deleting objects.
#include "drawing/editing/EditingFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Deletion tests that compare whole documents through one string.
class Suppression : public EditingFixture {
protected:
    // Each object by its own x (line i starts at x = 10 i) and its flag, then
    // the counts and the selection list.
    static std::string Decrit(const WDessin& d)
    {
        // Two documents that print alike agree in count, object order, flags, NbSelected and the
        // full selection list, entry 0 included.
        std::ostringstream t;
        t << "Dim_Liste " << d.Dim_Liste << ", objects";
        // Starts at 1 because slot 0 holds the selection rectangle, which deletion keeps.
        for (std::int64_t i = 1; i < static_cast<std::int64_t>(d.Liste_Objet.size()); ++i) {
            const Objet_Dessin& o = *d.Liste_Objet[static_cast<size_t>(i)];
            t << " " << o.LPoints[0].x << (o.Selected ? "*" : "");
        }
        t << "; NbSelected " << d.NbSelected << ", list";
        for (std::int64_t k : d.Liste_Selected)
            t << " " << k;
        return t.str();
    }
};

// Eight lines, some listed, one deleted: entries above the deleted index drop by one, its own
// entry goes, and the list comes back sorted. For example, {7, 2} with 8 deleted gives {2, 7},
// though no index changed.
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
        // Addresses taken before the deletion show that the remaining objects are the same
        // instances moved down.
        std::vector<Objet_Dessin*> objets;
        for (std::int64_t i = 1; i <= 8; ++i)
            objets.push_back(&Obj(i));
        // The list starts with the entry 0, as Decrit prints it; NbSelected counts only the
        // entries after it.
        doc->Liste_Selected = {0};
        for (auto i : c.listed) {
            doc->Liste_Selected.push_back(i);
            Obj(i).Selected = true;
        }
        doc->NbSelected = static_cast<std::int64_t>(c.listed.size());
        doc->Delete_Objet(c.removed);
        // objets is 0-based, so object `removed` sits at removed - 1.
        objets.erase(objets.begin() + (c.removed - 1));
        EXPECT_EQ(doc->Dim_Liste, 7);
        for (std::int64_t i = 1; i <= 7; ++i)
            EXPECT_EQ(&Obj(i), objets[static_cast<size_t>(i - 1)]);
        EXPECT_THAT(Selection(), ElementsAreArray(c.after)) << "removing " << c.removed;
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
    }
}

// With the only object gone, slot 0 still holds the very same rectangle pointer.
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
    // Object 2 becomes 1 and the flagged 4, 5, 6 become 3, 4, 5, all now listed. Deleting 5, 4, 3
    // then leaves objects 1 and 2, with 1 still selected.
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
    // Old object 3, now at 2, keeps its group flag after its neighbour is deleted.
    EXPECT_TRUE(Obj(2).IsGrouped);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));

    // 0 is the rectangle's slot, 3 is past the new Dim_Liste of 2, and -1 is negative: each is
    // reported and deletes nothing.
    for (std::int64_t index : {0, 3, -1}) {
        doc->Delete_Objet(index);
        EXPECT_EQ(doc->Dim_Liste, 2);
    }
    EXPECT_THAT(crashes.Where(), ElementsAre("WDessin:Delete_Objet", "WDessin:Delete_Objet", "WDessin:Delete_Objet"));
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

// A one-pass deletion of a set must leave the same document as deleting its objects one by one,
// over 300 seeded drawings per way of choosing.
TEST_F(Suppression, ASetRemovedInOnePassLeavesWhatRemovingItsObjectsOneByOneLeaves)
{
    // Which objects go, in the order given to the one pass.
    using Choix = std::function<std::vector<std::int64_t>(const WDessin&, std::mt19937&)>;
    // Gathers, in ascending order, the indices 1 to Dim_Liste whose object passes garde.
    const auto ceux = [](const WDessin& d, auto garde) {
        std::vector<std::int64_t> indices;
        for (std::int64_t i = 1; i <= d.Dim_Liste; ++i)
            if (garde(*d.Liste_Objet[static_cast<size_t>(i)], i))
                indices.push_back(i);
        return indices;
    };
    const struct {
        const char* nom;
        Choix choix;
    } cases[] = {
        {"at random",
         [&](const WDessin& d, std::mt19937& h) {
             // A random subset, shuffled so that Delete_Objets gets its indices out of order.
             auto indices = ceux(d, [&](const Objet_Dessin&, std::int64_t) { return h() % 2 == 0; });
             std::shuffle(indices.begin(), indices.end(), h);
             return indices;
         }},
        {"the selected ones", [&](const WDessin& d, std::mt19937&) {
             return ceux(d, [](const Objet_Dessin& o, std::int64_t) { return o.Selected; });
         }},
        {"the others", [&](const WDessin& d, std::mt19937&) {
             return ceux(d, [](const Objet_Dessin& o, std::int64_t) { return !o.Selected; });
         }},
        {"the first", [](const WDessin&, std::mt19937&) { return std::vector<std::int64_t>{1}; }},
        {"the last", [](const WDessin& d, std::mt19937&) { return std::vector<std::int64_t>{d.Dim_Liste}; }},
        {"the first and the last",
         [](const WDessin& d, std::mt19937&) {
             return d.Dim_Liste > 1 ? std::vector<std::int64_t>{1, d.Dim_Liste} : std::vector<std::int64_t>{1};
         }},
        {"everything", [&](const WDessin& d, std::mt19937&) {
             return ceux(d, [](const Objet_Dessin&, std::int64_t) { return true; });
         }},
        {"nothing", [](const WDessin&, std::mt19937&) { return std::vector<std::int64_t>{}; }},
    };
    for (const auto& c : cases) {
        for (unsigned essai = 0; essai < 300; ++essai) {
            SCOPED_TRACE(std::string(c.nom) + ", drawing " + std::to_string(essai));
            // Two documents built from the same seed: docs[0] deletes one by one, docs[1] in one
            // pass.
            std::shared_ptr<WDessin> docs[2];
            std::vector<std::int64_t> indices;
            bool accord = true;
            for (auto& d : docs) {
                d = NewDocument();
                // Reseeded for each document, so both draw the same numbers and come out
                // identical, choice included.
                std::mt19937 h(essai);
                const int nombre = 1 + static_cast<int>(h() % 10);
                for (int i = 1; i <= nombre; ++i) {
                    d->Add_Line(10 * i, 0, 10 * i + 5, 5, 1, 7, false, false);
                    if (h() % 5 == 0) {
                        d->Liste_Objet.back()->IsGrouped = true;
                        // Group numbers 1 or 2 set straight on the object, so a group need not be
                        // whole.
                        d->Liste_Objet.back()->Num_Group[0] = 1 + static_cast<std::int64_t>(h() % 2);
                    }
                }
                // Selected in a random order, so that the list is not in
                // painting order until a removal renumbers it.
                std::vector<std::int64_t> ordre(static_cast<size_t>(nombre));
                for (int i = 0; i < nombre; ++i)
                    ordre[static_cast<size_t>(i)] = i + 1;
                std::shuffle(ordre.begin(), ordre.end(), h);
                // Keeps a random count from 0 to nombre of the shuffled indices.
                ordre.resize(h() % static_cast<unsigned>(nombre + 1));
                for (std::int64_t i : ordre)
                    d->Selectionne_Objet(i, false);
                // Now and then a flag without an entry, as a trim marks its
                // pieces.
                accord = h() % 6 != 0;
                if (!accord)
                    d->Liste_Objet[1 + h() % static_cast<unsigned>(nombre)]->Selected = true;
                indices = c.choix(*d, h);
            }
            std::vector<std::int64_t> descendants = indices;
            // Highest index first, so no deletion moves an object still waiting to be deleted.
            std::sort(descendants.begin(), descendants.end(), std::greater<>());
            for (std::int64_t i : descendants)
                docs[0]->Delete_Objet(i);
            docs[1]->Delete_Objets(indices);
            // Fatal, so the first diverging drawing stops the test with its trace.
            ASSERT_EQ(Decrit(*docs[1]), Decrit(*docs[0]));
            if (accord) {
                ASSERT_TRUE(DocumentInvariants::Check(*docs[1]));
            }
        }
    }
    // Every chosen set is distinct and in range, so no run may report.
    EXPECT_TRUE(crashes.Reports().empty());
}

// Each bad set is reported once, however many bad indices it holds, and the document is left
// exactly as it was.
TEST_F(Suppression, ASetNamingNoObjectOrAnObjectTwiceIsReportedAndNothingChanges)
{
    // Index 0, index 4 past the three lines, a negative index, and 3 named twice.
    const std::vector<std::int64_t> cases[] = {{0, 2}, {2, 4}, {-1}, {3, 1, 3}};
    Lines(3);
    Listed({3, 1});
    const std::string avant = Decrit(*doc);
    for (const auto& indices : cases)
        doc->Delete_Objets(indices);
    EXPECT_EQ(Decrit(*doc), avant);
    EXPECT_THAT(crashes.Where(), ElementsAre("WDessin:Delete_Objet", "WDessin:Delete_Objet", "WDessin:Delete_Objet",
                                             "WDessin:Delete_Objet"));
}

} // namespace
