// The document-invariant helper that editing tests end with must see each
// kind of damage.
#include "drawing/DocumentFixture.h"
#include "drawing/DocumentInvariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class DocumentInvariantsCheck : public DocumentFixture {};

// Each case pairs a text the failure message must contain with one change to an otherwise valid
// document; the message shows the damaged value next to the real one, as in "NbSelected 2 but 2
// entries".
TEST_F(DocumentInvariantsCheck, EveryBrokenRuleIsNamed)
{
    const struct {
        const char* fault;
        std::function<void(WDessin&)> damage;
    } cases[] = {
        {"Dim_Liste 3 but 3 objects", [](WDessin& d) { d.Dim_Liste = 3; }},
        {"no object at index 1", [](WDessin& d) { d.Liste_Objet[1].reset(); }},
        {"lost its placeholder", [](WDessin& d) { d.Liste_Selected[0] = 2; }},
        {"NbSelected 2 but 2 entries", [](WDessin& d) { d.NbSelected = 2; }},
        {"listed as selected but its flag is clear", [](WDessin& d) { d.Liste_Objet[2]->Selected = false; }},
        {"not in the selection list", [](WDessin& d) { d.Liste_Objet[1]->Selected = true; }},
        {"names index 0", [](WDessin& d) { d.Liste_Selected[1] = 0; }},
        {"listed twice", [](WDessin& d) {
             // Raising NbSelected to match the longer list keeps the count right, so the repeated
             // index is the only rule broken.
             d.Liste_Selected.push_back(2);
             d.NbSelected = 2;
         }},
        {"on layer 1, which does not exist", [](WDessin& d) { d.Liste_Objet[1]->Num_Layer = 1; }},
        {"lies outside its box", [](WDessin& d) { d.Liste_Objet[1]->LPoints[1].x = 11; }},
        {"selection rectangle has 1 corners", [](WDessin& d) { d.Liste_Objet[0]->LPoints.resize(1); }},
        {"grouped without a group number", [](WDessin& d) {
             d.Liste_Objet[1]->IsGrouped = true;
             d.Liste_Objet[1]->Num_Group.clear();
         }},
    };
    // Each case gets a new document that must pass before its change, so a failure can only come
    // from that case's change.
    for (const auto& c : cases) {
        auto doc = NewDocument();
        doc->Add_Line(0, 0, 10, 10, 1, 7, false, false);
        doc->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
        doc->Selectionne_Objet();
        ASSERT_TRUE(DocumentInvariants::Check(*doc));
        c.damage(*doc);
        const ::testing::AssertionResult result = DocumentInvariants::Check(*doc);
        EXPECT_FALSE(result) << c.fault;
        // The message must name this very fault, so a check that fails for some other rule does
        // not pass the case.
        EXPECT_NE(std::string(result.message()).find(c.fault), std::string::npos)
            << c.fault << " not in: " << result.message();
    }
}

TEST_F(DocumentInvariantsCheck, PartlySelectedGroupAndStaleSelectionRectangleAreNamed)
{
    auto doc = NewDocument();
    doc->Add_Line(-20, -10, -5, -1, 1, 7, false, false);
    doc->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
    // Index 0 of the list holds the selection rectangle, so the line and the rectangle are objects
    // 1 and 2, both put in group 4.
    for (auto i : {1, 2}) {
        doc->Liste_Objet[static_cast<size_t>(i)]->IsGrouped = true;
        doc->Liste_Objet[static_cast<size_t>(i)]->Num_Group[0] = 4;
    }
    // As in the test above, Selectionne_Objet selects the rectangle alone, so group 4 is split.
    doc->Selectionne_Objet();
    const auto groups = DocumentInvariants::GroupsWhole(*doc);
    EXPECT_FALSE(groups);
    EXPECT_NE(std::string(groups.message()).find("group 4 is partly selected"), std::string::npos);

    doc->Liste_Objet[1]->Selected = true;
    doc->Liste_Selected = {0, 1, 2};
    doc->NbSelected = 2;
    EXPECT_TRUE(DocumentInvariants::GroupsWhole(*doc));
    // The corners span both selected boxes, from the line's -20,-10 to the rectangle's 10,10.
    doc->Liste_Objet[0]->LPoints = {Point{-20, -10}, Point{10, 10}};
    EXPECT_TRUE(DocumentInvariants::RectSelectSpansSelection(*doc));
    // With its first corner at 0,0 the rectangle no longer covers the line.
    doc->Liste_Objet[0]->LPoints[0] = Point{0, 0};
    EXPECT_FALSE(DocumentInvariants::RectSelectSpansSelection(*doc));
}

} // namespace
