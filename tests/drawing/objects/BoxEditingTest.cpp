// A document holding one of each box-shaped object and text keeps its
// invariants (boxes around their points, layers, selection) through the
// transforms the editing operations apply to them.
#include "drawing/DocumentFixture.h"
#include "drawing/DocumentInvariants.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/Picture.h"
#include "platform/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class BoxEditing : public DocumentFixture {};

// Each case applies its transform in turn to every object of a fresh document and then runs the
// invariant check, so one failing case names the transform that broke it.
TEST_F(BoxEditing, TransformsKeepEveryBoxAroundItsPoints)
{
    // The transform takes the object through the Objet_Dessin base, so one lambda reaches the
    // rectangle, the oval, the rounded rectangle, the text and the picture alike.
    const struct {
        const char* what;
        std::function<void(Objet_Dessin&, platform::Graphics&)> apply;
    } cases[] = {
        {"move", [](Objet_Dessin& o, platform::Graphics& g) { o.Deplace(-30, 12.5, &g, 0, 0, 1, true); }},
        {"scale", [](Objet_Dessin& o, platform::Graphics& g) { o.Scale(&g, 0, 0, 1, -1.5, 0.5, true); }},
        {"mirror across", [](Objet_Dessin& o, platform::Graphics&) { o.MirrorH(20); }},
        {"mirror down", [](Objet_Dessin& o, platform::Graphics&) { o.MirrorV(-40); }},
        {"turn, then box", [](Objet_Dessin& o, platform::Graphics&) {
             // Min_Max is called after Rotate, so the box checked is the one computed from the
             // turned points.
             o.Rotate(10, 10, 0.7);
             o.Min_Max();
         }},
        {"align", [](Objet_Dessin& o, platform::Graphics& g) { o.AlignRight(300, &g, 0, 0, 2); }},
    };
    for (const auto& c : cases) {
        // A new document for each case keeps the transforms from adding up across cases.
        auto doc = NewDocument();
        doc->Add_Rect(110, 70, 10, 20, 0.5, 7, 0, false);
        doc->Add_Oval(40, 40, 0, 0, 1, 7, 3, true);
        doc->Add_RRect(0, 50, 60, 10, 5, 5, 1.25, 7, 0, false);
        doc->Add_String("Pilier", 30, 80, 12, 1, true, false, false, 7, 0, "Helvetica", false, 0);
        doc->Add_Pict(std::make_shared<platform::Picture>(4, 4), 5, 5, 25, 15, "");
        doc->Selectionne_Objet();
        platform::RecordingGraphics g;
        // The list is read from index 1 to Dim_Liste, and all objects draw into the one recording
        // context.
        for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i)
            c.apply(*doc->Liste_Objet[static_cast<size_t>(i)], g);
        EXPECT_TRUE(DocumentInvariants::Check(*doc)) << c.what;
        EXPECT_TRUE(crashes.Reports().empty()) << c.what;
        doc->Close();
    }
}

} // namespace
