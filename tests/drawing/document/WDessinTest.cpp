// The drawing document's life: opening, activation, closing and replacement,
// and the painting of its objects.
#include "drawing/DocumentFixture.h"
#include "drawing/DocumentInvariants.h"
#include "drawing/document/Layer.h"
#include "drawing/document/Layout.h"
#include "drawing/objects/ObjetEssai.h"
#include "platform/Desktop.h"
#include "platform/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

class WDessinLife : public DocumentFixture {};

// Create copies each WDModule1 G_ setting into the new document, gives it one layer named Layer0,
// and makes it the active document.
TEST_F(WDessinLife, ANewDocumentIsActiveWithLayer0AndTheDrawingSettings)
{
    WDModule1::G_Echelle = 20;
    WDModule1::G_Pas_Grille = 5.5;
    WDModule1::G_Unite = 3;
    WDModule1::G_Nb_virgule = 2;
    WDModule1::G_Frac_Denominator = 32;
    WDModule1::G_Fl_Affiche_Unite = true;
    WDModule1::G_Fl_DessinePage = false;
    WDModule1::G_RoundPen = true;
    auto doc = WDessin::Create();

    // Activ_FDessin is a weak pointer, so locking it yields the same shared document.
    EXPECT_EQ(WDModule1::Activ_FDessin.lock(), doc);
    ASSERT_EQ(doc->Tab_Layers.size(), 1u);
    const Layer& calque = *doc->Tab_Layers[0];
    EXPECT_EQ(calque.Name, "Layer0");
    EXPECT_TRUE(calque.Fl_Actif);
    EXPECT_TRUE(calque.Fl_Visible);
    EXPECT_FALSE(calque.Fl_Color);
    EXPECT_EQ(calque.Scale, 20);
    EXPECT_EQ(doc->Actif_Layer, 0);

    EXPECT_EQ(doc->Coef_Zoom, 1);
    EXPECT_EQ(doc->Echelle, 20);
    EXPECT_EQ(doc->Pas_Grille, 5.5);
    EXPECT_EQ(doc->Unite, 3);
    EXPECT_EQ(doc->Nb_virgule, 2);
    EXPECT_EQ(doc->Frac_Denominator, 32);
    EXPECT_TRUE(doc->Fl_Affiche_Unite);
    EXPECT_FALSE(doc->Fl_DessinePage);
    EXPECT_TRUE(doc->RoundPen);
    EXPECT_TRUE(doc->Layers_Layout.empty());
    EXPECT_EQ(doc->Activ_Layout, -1);
    EXPECT_TRUE(doc->Fl_SelectWALayers);
    EXPECT_TRUE(doc->Fl_AttirWALayers);
    EXPECT_FALSE(doc->Fl_DoObjPara);
    EXPECT_TRUE(doc->Liste_Objet.empty());
    EXPECT_EQ(doc->Dim_Liste, 0);
    // The selection list starts with one 0 entry, not empty; only closing empties it.
    EXPECT_EQ(doc->Liste_Selected, std::vector<std::int64_t>{0});
    EXPECT_EQ(doc->MyPSetup, nullptr);

    // The window sits 5 from the left and 42 from the top, with 5 spare at the right and bottom:
    // on a 1920 × 1080 screen it is 1910 × 1033.
    const platform::ScreenSize ecran = platform::MainScreenSize();
    EXPECT_EQ(doc->Left, 5);
    EXPECT_EQ(doc->Top, 42);
    EXPECT_EQ(doc->Width, ecran.width - 10);
    EXPECT_EQ(doc->Height, ecran.height - 47);
    EXPECT_TRUE(crashes.Reports().empty());
}

// The angle unit is the setting truncated toward zero. NaN and 1e300, which is beyond the 64-bit
// range, both give 0 instead of an undefined conversion.
TEST_F(WDessinLife, TheAngleUnitIsTruncatedTowardZero)
{
    const struct {
        double setting;
        std::int64_t unit;
    } cases[] = {
        {2.9, 2},
        {-1.5, -1},
        {2, 2},
        // Nothing a preference file holds may make the conversion undefined.
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1e300, 0},
    };
    // Each document reads the global setting when it is created, so each case needs a new
    // document.
    for (const auto& c : cases) {
        WDModule1::G_Unite_Angle = c.setting;
        EXPECT_EQ(WDessin::Create()->Unite_Angle, c.unit) << c.setting;
    }
}

// The settings are copied, not linked: a later change to the global does not alter a document
// already open.
TEST_F(WDessinLife, SettingsChangedLaterReachOnlyDocumentsOpenedLater)
{
    WDModule1::G_Echelle = 50;
    auto first = WDessin::Create();
    WDModule1::G_Echelle = 100;
    auto second = WDessin::Create();
    EXPECT_EQ(first->Echelle, 50);
    EXPECT_EQ(first->Tab_Layers[0]->Scale, 50);
    EXPECT_EQ(second->Echelle, 100);
}

// Closing a document that is not active leaves the active pointer alone.
TEST_F(WDessinLife, ClosingADocumentLeavesAnotherActiveDocumentActive)
{
    auto first = WDessin::Create();
    auto second = WDessin::Create();
    EXPECT_EQ(WDModule1::Activ_FDessin.lock(), second);

    // The second one stays the active document: closing the first must not
    // leave its objects without a document.
    first->Close();
    EXPECT_EQ(WDModule1::Activ_FDessin.lock(), second);

    // The new first document becomes active on creation, so second must be activated again.
    first = WDessin::Create();
    second->Activate();
    EXPECT_EQ(WDModule1::Activ_FDessin.lock(), second);
    second->Close();
    // After the active document closes, no document is active, even though first is still open.
    EXPECT_TRUE(WDModule1::Activ_FDessin.expired());
    EXPECT_TRUE(crashes.Reports().empty());
}

// RoundPen_Actif reads the active document's RoundPen when there is one and G_RoundPen otherwise.
TEST_F(WDessinLife, WithNoActiveDocumentObjectsReadTheGlobalRoundPen)
{
    WDModule1::G_RoundPen = false;
    auto doc = WDessin::Create();
    doc->RoundPen = true;
    EXPECT_TRUE(WDessin::RoundPen_Actif());
    doc->Close();
    EXPECT_FALSE(WDessin::RoundPen_Actif());
    WDModule1::G_RoundPen = true;
    EXPECT_TRUE(WDessin::RoundPen_Actif());
}

TEST_F(WDessinLife, ClosingEmptiesTheDocumentAndEveryObjectsPoints)
{
    auto doc = NewDocument();
    doc->Add_Line(0, 0, 10, 10, 1, 7, false, false);
    doc->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
    doc->Selectionne_Objet();
    doc->Layers_Layout.push_back(std::make_shared<Layout>());
    // These copies keep the three objects (object 0, the line and the rectangle) alive, so the
    // test can see that closing clears their points instead of only dropping them.
    const std::vector<std::shared_ptr<Objet_Dessin>> objets = doc->Liste_Objet;
    ASSERT_EQ(objets.size(), 3u);

    doc->Close();
    for (const auto& objet : objets)
        EXPECT_TRUE(objet->LPoints.empty());
    EXPECT_TRUE(doc->Liste_Objet.empty());
    EXPECT_TRUE(doc->Liste_Selected.empty());
    EXPECT_TRUE(doc->Pts_Sol.empty());
    EXPECT_TRUE(doc->Tab_Layers.empty());
    EXPECT_EQ(doc->Dim_Liste, 0);
    EXPECT_EQ(doc->NbSelected, 0);
    // The layouts are not cleared: the one pushed entry stays.
    EXPECT_EQ(doc->Layers_Layout.size(), 1u);
    EXPECT_TRUE(doc->IsClosed());

    // A second closing finds nothing more to do.
    doc->Close();
    EXPECT_TRUE(crashes.Reports().empty());

    // A document never reset closes as well.
    auto fresh = WDessin::Create();
    fresh->Close();
    EXPECT_TRUE(fresh->Tab_Layers.empty());
    EXPECT_TRUE(WDModule1::Activ_FDessin.expired());
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(WDessinLife, AReplacedDocumentIsClosedAndReleased)
{
    std::shared_ptr<WDessin> holder;
    // Replace closes whatever the holder holds, creates a new active document and stores it there.
    auto first = WDessin::Replace(holder);
    EXPECT_EQ(holder, first);
    first->MyPSetup = std::make_shared<platform::PageSetup>();
    first->Init_Dessin();
    first->Add_Line(0, 0, 10, 10, 1, 7, false, false);
    const std::weak_ptr<WDessin> old = first;
    const std::weak_ptr<Objet_Dessin> oldLine = first->Liste_Objet[1];
    // After this reset only the holder references the first document. Both weak pointers expiring
    // after the next Replace shows that the document and its line are closed and freed.
    first.reset();

    auto second = WDessin::Replace(holder);
    EXPECT_EQ(holder, second);
    EXPECT_TRUE(old.expired());
    EXPECT_TRUE(oldLine.expired());
    EXPECT_EQ(WDModule1::Activ_FDessin.lock(), second);
    EXPECT_FALSE(second->IsClosed());
}

TEST_F(WDessinLife, PaintingDrawsTheVisibleObjectsThatMeetTheView)
{
    auto doc = NewDocument();
    auto hidden = std::make_shared<Layer>();
    hidden->Init(1, 50, "Hidden");
    hidden->Fl_Visible = false;
    doc->Tab_Layers.push_back(hidden);

    // A context 200 device pixels wide at zoom 2 with deltax -50: the view
    // runs from x = 50 to x = 150 points.
    doc->Coef_Zoom = 2;
    doc->deltax = -50;
    doc->deltay = 3;
    std::vector<std::shared_ptr<ObjetEssai>> objets;
    const struct {
        double minX, maxX;
        std::int64_t layer;
        bool drawn;
    } cases[] = {
        {60, 70, 0, true},
        {60, 70, 1, false},      // hidden layer
        {150, 160, 0, true},     // starts on the right edge
        {150.001, 160, 0, false},
        {0, 50, 0, true},        // ends on the left edge
        {0, 49.999, 0, false},
    };
    for (const auto& c : cases) {
        auto o = std::make_shared<ObjetEssai>();
        o->Boite(c.minX, 0, c.maxX, 10);
        o->Num_Layer = c.layer;
        doc->Liste_Objet.push_back(o);
        // Objects pushed by hand skip the Add_ calls, so the count is raised here to keep
        // Dessine_All's loop covering them.
        doc->Dim_Liste = doc->Dim_Liste + 1;
        objets.push_back(o);
    }
    // Object 0, the selection rectangle, is never drawn: put one in its
    // place that would be.
    auto selection = std::make_shared<ObjetEssai>();
    selection->Boite(60, 0, 70, 10);
    doc->Liste_Objet[0] = selection;

    platform::RecordingGraphics g(200, 100);
    doc->Dessine_All(g);
    for (size_t i = 0; i < objets.size(); ++i) {
        if (cases[i].drawn)
            EXPECT_EQ(objets[i]->Calls, std::vector<std::string>{"Dessine -50 3 2"}) << "object " << i + 1;
        else
            EXPECT_TRUE(objets[i]->Calls.empty()) << "object " << i + 1;
    }
    EXPECT_TRUE(selection->Calls.empty());
    EXPECT_TRUE(g.Log().empty()); // nothing of its own: no frame, no clearing
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(WDessinLife, PaintingAnObjectOnAMissingLayerIsReported)
{
    auto doc = NewDocument();
    auto o = std::make_shared<ObjetEssai>();
    // The document has only layer 0, so layer 4 does not exist: Dessine_All reports it and the
    // invariant check fails.
    o->Num_Layer = 4;
    doc->Liste_Objet.push_back(o);
    doc->Dim_Liste = 1;
    platform::RecordingGraphics g;
    doc->Dessine_All(g);
    EXPECT_EQ(crashes.Where(), std::vector<std::string>{"WDessin:Dessine_All"});
    EXPECT_FALSE(DocumentInvariants::Check(*doc));
}

} // namespace
