// Lines made by the document's creation operation and painted by the
// document, as a drawing sheet's lines are on screen and on the printer.
#include "drawing/DocumentFixture.h"
#include "drawing/DocumentInvariants.h"
#include "platform/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class DocumentLines : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        doc = NewDocument();
    }
    void TearDown() override
    {
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
        EXPECT_TRUE(crashes.Reports().empty());
        DocumentFixture::TearDown();
    }

    std::shared_ptr<WDessin> doc;
};

TEST_F(DocumentLines, PlainDashedAndArrowedLinesPaintInListOrder)
{
    doc->Add_Line(10, 20, 50, 20, 0.5, 7, false, false);
    doc->Add_Line(0, 100, 40, 100, 0.5, 7, false, false);
    doc->Pointille_Object(10, 5, 0, 0);
    // The default arrow: a dot of radius 3 points.
    doc->Add_Line(100, 50, 100, 90, 0.5, 7, false, true);
    platform::RecordingGraphics g(600, 800);
    doc->Dessine_All(g);
    EXPECT_EQ(g.Log(), (Strings{
                           "line 10,20 -> 50,20 colour 0,0,0 pen 1",
                           "line 0,100 -> 10,100 colour 0,0,0 pen 1",
                           "line 15,100 -> 25,100 colour 0,0,0 pen 1",
                           "line 30,100 -> 40,100 colour 0,0,0 pen 1",
                           "line 100,50 -> 100,90 colour 0,0,0 pen 1",
                           "filloval 97,87 6x6 colour 0,0,0",
                           "oval 97,87 6x6 colour 0,0,0 pen 1",
                       }));
    EXPECT_EQ(g.PenSize(), 1);
}

TEST_F(DocumentLines, AtAPrintersResolutionAQuarterPointLineIsAFilledBand)
{
    // 600 dots per inch: the quarter point is 2.08 dots wide.
    doc->Coef_Zoom = 600.0 / 72;
    doc->Add_Line(10, 10, 50, 10, 0.25, 7, false, false);
    platform::RecordingGraphics g(5000, 7000);
    doc->Dessine_All(g);
    EXPECT_EQ(g.Log(), (Strings{"fillpolygon 82,82 418,82 418,84 82,84 colour 0,0,0"}));
}

} // namespace
