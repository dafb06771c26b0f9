// New layers.
#include "drawing/editing/EditingFixture.h"

#include "drawing/document/Layer.h"

#include <gmock/gmock.h>

namespace {

class Calques : public EditingFixture {};

TEST_F(Calques, ANewLayerTakesTheFirstFreeNumberFromTheCountUp)
{
    // Each case gives the layer names already present and the name the new layer must get. The
    // expectations show four things. The search starts from the count of layers, so two layers
    // with Layer2 taken give Layer3. A name differing only in case ("layer2") still blocks its
    // number. "Layer01" does not block Layer2. A duplicated Layer2 pushes the result two steps, to
    // Layer4.
    const struct {
        std::vector<std::string> existing;
        const char* name;
    } cases[] = {
        {{}, "Layer0"},
        {{"Layer0"}, "Layer1"},
        {{"Layer0", "Layer2"}, "Layer3"},
        {{"Layer2", "Layer2"}, "Layer4"},
        {{"layer2", "Plan"}, "Layer3"},
        {{"Layer01", "Plan"}, "Layer2"},
    };
    for (const auto& c : cases) {
        doc = NewDocument();
        // NewDocument brings a layer of its own, so the list is emptied to leave only the case's
        // layers in the count.
        doc->Tab_Layers.clear();
        for (const auto& name : c.existing) {
            auto calque = std::make_shared<Layer>();
            calque->Name = name;
            doc->Tab_Layers.push_back(calque);
        }
        // The new layer's Scale is taken from the document's Echelle, which is checked against 20
        // below.
        doc->Echelle = 20;
        doc->New_Layer();
        ASSERT_EQ(doc->Tab_Layers.size(), c.existing.size() + 1);
        const Layer& nouveau = *doc->Tab_Layers.back();
        EXPECT_EQ(nouveau.Name, c.name);
        EXPECT_EQ(nouveau.Scale, 20);
        EXPECT_TRUE(nouveau.Fl_Visible);
        EXPECT_FALSE(nouveau.Fl_Actif);
    }
}

TEST_F(Calques, TwoNewLayersHaveTwoNamesAndTheActiveLayerStays)
{
    // The line is object 1 on layer 0, so the test can show that adding layers moves neither the
    // active layer nor the object.
    Lines(1);
    doc->New_Layer();
    doc->New_Layer();
    ASSERT_EQ(doc->Tab_Layers.size(), 3u);
    EXPECT_EQ(doc->Tab_Layers[1]->Name, "Layer1");
    EXPECT_EQ(doc->Tab_Layers[2]->Name, "Layer2");
    EXPECT_EQ(doc->Actif_Layer, 0);
    EXPECT_EQ(Obj(1).Num_Layer, 0);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Calques, AnEmptyLayerEntryIsReported)
{
    // The fixture's one layer plus a null entry make two. New_Layer reports under
    // "WDessin:New_Layer" and adds nothing, so the size stays 2.
    doc->Tab_Layers.push_back(nullptr);
    doc->New_Layer();
    EXPECT_THAT(crashes.Where(), ::testing::ElementsAre("WDessin:New_Layer"));
    EXPECT_EQ(doc->Tab_Layers.size(), 2u);
    doc->Tab_Layers.pop_back();
}

} // namespace
