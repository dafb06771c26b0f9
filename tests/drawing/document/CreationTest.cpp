// Resetting a document and filling it through its creation operations.
#include "drawing/DocumentFixture.h"
#include "drawing/DocumentInvariants.h"
#include "drawing/document/Layer.h"
#include "drawing/base/TFleche.h"
#include "drawing/base/TPointille.h"
#include "drawing/objects/Objet_Line.h"
#include "drawing/objects/Objet_Oval.h"
#include "drawing/objects/Objet_Picture.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_Spline.h"
#include "drawing/objects/Objet_RRect.h"
#include "drawing/objects/Objet_Rect.h"
#include "drawing/objects/Objet_String.h"
#include "platform/PageSetup.h"
#include "platform/Picture.h"
#include "platform/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every test starts from the fixture's NewDocument, and TearDown checks DocumentInvariants, so
// each test also proves the document stays consistent after what it did.
class Creation : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        doc = NewDocument();
    }
    void TearDown() override
    {
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
        DocumentFixture::TearDown();
    }

    // Casts the last object in Liste_Objet to T and throws when it is another class, so a wrong
    // kind fails the test instead of being used through a null pointer.
    template <class T>
    T& Last()
    {
        auto* objet = dynamic_cast<T*>(doc->Liste_Objet.back().get());
        if (!objet)
            throw std::logic_error("the last object is not of the class expected");
        return *objet;
    }

    // The bounding box as min x, min y, max x, max y, so one comparison checks all four.
    static std::vector<double> Box(const Objet_Dessin& o) { return {o.Min_x, o.Min_y, o.Max_x, o.Max_y}; }

    std::shared_ptr<WDessin> doc;
};

// The document is first loaded with objects, a selection, two extra layers, an active layer,
// groups and offsets; the reset must then leave only the selection rectangle at index 0. Dim_Liste
// counts drawing objects without that rectangle, so it falls to 0 while the list keeps one entry.
TEST_F(Creation, ResetLeavesOnlyTheDashedSelectionRectangle)
{
    doc->Echelle = 25;
    doc->Add_Line(0, 0, 10, 10, 1, 7, false, false);
    doc->Add_Oval(0, 0, 10, 10, 1, 7, 0, false);
    doc->Selectionne_Objet();
    for (int i = 1; i <= 2; ++i) {
        auto calque = std::make_shared<Layer>();
        calque->Init(i, 25, "Layer" + std::to_string(i));
        doc->Tab_Layers.push_back(calque);
    }
    doc->Tab_Layers[0]->Couleur = 3;
    doc->Actif_Layer = 2;
    doc->Nb_groupe = 4;
    doc->deltax = 12;
    doc->deltay = -7;

    doc->Init_Dessin();

    ASSERT_EQ(doc->Liste_Objet.size(), 1u);
    EXPECT_EQ(doc->Dim_Liste, 0);
    const auto& selection = dynamic_cast<const Objet_Rect&>(*doc->Liste_Objet[0]);
    EXPECT_EQ(selection.LPoints, (std::vector<Point>{{0, 0}, {0, 0}}));
    EXPECT_EQ(Box(selection), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_TRUE(selection.IsPointille);
    ASSERT_NE(selection.SPointille, nullptr);
    EXPECT_EQ(selection.SPointille->Fichier_Texte(), "10\t10\t0\t0");
    EXPECT_EQ(selection.CLine, 250);
    EXPECT_EQ(selection.CFond, 0);
    EXPECT_FALSE(selection.Rempli);
    EXPECT_EQ(selection.Ep_Trait, 0);
    EXPECT_EQ(selection.Ech_Obj, 25);
    EXPECT_EQ(doc->NbSelected, 0);
    // Liste_Selected keeps a leading 0 even with nothing selected; NbSelected counts the entries
    // after it.
    EXPECT_EQ(doc->Liste_Selected, std::vector<std::int64_t>{0});
    ASSERT_EQ(doc->Tab_Layers.size(), 1u);
    EXPECT_EQ(doc->Tab_Layers[0]->Couleur, 3); // layer 0 keeps its settings
    EXPECT_EQ(doc->Actif_Layer, 0);
    EXPECT_EQ(doc->Nb_groupe, 0);
    EXPECT_EQ(doc->deltax, 0);
    EXPECT_EQ(doc->deltay, 0);
    EXPECT_EQ(doc->Echelle, 25);
    const platform::PageSetup page;
    // The drawing size is taken from a default PageSetup, truncated to a whole number, and is also
    // kept as the initial size.
    EXPECT_EQ(doc->Largeur_Dessin, static_cast<std::int64_t>(page.PageWidth()));
    EXPECT_EQ(doc->Hauteur_Dessin, static_cast<std::int64_t>(page.PageHeight()));
    EXPECT_EQ(doc->Largeur_Dessin_initiale, doc->Largeur_Dessin);
    EXPECT_EQ(doc->Hauteur_Dessin_initiale, doc->Hauteur_Dessin);
    EXPECT_GT(doc->Largeur_Dessin, 0);
    EXPECT_TRUE(crashes.Reports().empty());
}

// A document made by Create alone, without the fixture's NewDocument, has no page setup, and a
// reset of it is reported as a NilObjectException at Init_Dessin.
TEST_F(Creation, ResetWithoutAPageSetupIsReported)
{
    auto fresh = WDessin::Create();
    fresh->Init_Dessin();
    ASSERT_EQ(crashes.Reports().size(), 1u);
    EXPECT_EQ(crashes.Reports()[0].where, "WDessin:Init_Dessin");
    EXPECT_EQ(crashes.Reports()[0].kind, "NilObjectException");
}

// With Fl_Color set, layer 0's own colour 5 replaces the rectangle's usual line colour 250.
TEST_F(Creation, TheSelectionRectangleTakesLayer0sImposedColour)
{
    doc->Tab_Layers[0]->Fl_Color = true;
    doc->Tab_Layers[0]->Couleur = 5;
    doc->Init_Dessin();
    EXPECT_EQ(dynamic_cast<const Objet_Rect&>(*doc->Liste_Objet[0]).CLine, 5);
}

// Add_Line takes the two ends, the line width, the colour and the left and right arrow flags. The
// ends are kept in the order given, while the box orders them: (10, 20) to (0, 5) boxes as 0, 5,
// 10, 20.
TEST_F(Creation, ALineKeepsItsEndsAndGetsAnArrowOnlyWhenAskedFor)
{
    doc->Echelle = 40;
    doc->Add_Line(10, 20, 0, 5, 0.75, 12, false, false);
    EXPECT_EQ(doc->Dim_Liste, 1);
    auto& plain = Last<Objet_Line>();
    EXPECT_EQ(plain.LPoints, (std::vector<Point>{{10, 20}, {0, 5}}));
    EXPECT_EQ(Box(plain), (std::vector<double>{0, 5, 10, 20}));
    EXPECT_EQ(plain.Ep_Trait, 0.75);
    EXPECT_EQ(plain.CLine, 12);
    EXPECT_EQ(plain.Ech_Obj, 40);
    EXPECT_EQ(plain.Num_Layer, 0);
    EXPECT_EQ(plain.Fleche, nullptr);
    EXPECT_FALSE(plain.IsPointille);
    EXPECT_FALSE(plain.Selected);

    const struct {
        bool left, right;
    } arrows[] = {{false, true}, {true, false}, {true, true}};
    // Each line that asks for an arrow gets its own TFleche holding the default values, never the
    // shared default itself.
    for (const auto& a : arrows) {
        doc->Add_Line(0, 0, 30, 0, 1, 7, a.left, a.right);
        auto& ligne = Last<Objet_Line>();
        ASSERT_NE(ligne.Fleche, nullptr);
        EXPECT_EQ(ligne.Fleche->A_gauche, a.left);
        EXPECT_EQ(ligne.Fleche->A_droite, a.right);
        EXPECT_EQ(ligne.Fleche->Fichier_Texte(), "11\t3\t45");
        EXPECT_NE(ligne.Fleche, WDModule1::DFleche);
    }
    EXPECT_EQ(doc->Dim_Liste, 4);

    // The arrow is a copy of the default arrow at that moment.
    WDModule1::DFleche->Affecte(2, 8, 25);
    doc->Add_Line(0, 0, 30, 0, 1, 7, true, false);
    EXPECT_EQ(Last<Objet_Line>().Fleche->Fichier_Texte(), "2\t8\t25");
    WDModule1::DFleche->Affecte(12, 6, 15);
    EXPECT_EQ(Last<Objet_Line>().Fleche->Fichier_Texte(), "2\t8\t25");
}

// Rectangle, oval, rounded rectangle and picture all store the lesser corner first. x_modif and
// y_modif are 1 here because the corners came in swapped on both axes.
TEST_F(Creation, BoxesPutTheirCornersInOrderWhateverOrderTheyCameIn)
{
    const std::vector<std::function<void()>> creators = {
        [&] { doc->Add_Rect(10, 20, 0, 5, 1, 7, 0, false); },
        [&] { doc->Add_Oval(10, 20, 0, 5, 1, 7, 0, false); },
        [&] { doc->Add_RRect(10, 20, 0, 5, 3, 3, 1, 7, 0, false); },
        [&] { doc->Add_Pict(nullptr, 10, 20, 0, 5, ""); },
    };
    for (const auto& create : creators) {
        create();
        const Objet_Dessin& boite = *doc->Liste_Objet.back();
        EXPECT_EQ(boite.LPoints, (std::vector<Point>{{0, 5}, {10, 20}}));
        EXPECT_EQ(Box(boite), (std::vector<double>{0, 5, 10, 20}));
        EXPECT_EQ(boite.x_modif, 1);
        EXPECT_EQ(boite.y_modif, 1);
    }
    // Here only x is swapped (100 > 20) and y is not (10 < 50), so x_modif is 1 and y_modif 0.
    doc->Add_Pict(nullptr, 100, 10, 20, 50, "");
    EXPECT_EQ(doc->Liste_Objet.back()->LPoints, (std::vector<Point>{{20, 10}, {100, 50}}));
    EXPECT_EQ(doc->Liste_Objet.back()->x_modif, 1);
    EXPECT_EQ(doc->Liste_Objet.back()->y_modif, 0);
    EXPECT_EQ(doc->Dim_Liste, 5);
}

// Add_Oval takes the box corners, the line width, the line colour, the fill colour and whether the
// box is filled; Ech_Obj takes the document scale at creation time.
TEST_F(Creation, BoxesStoreTheirStyleAsGiven)
{
    doc->Echelle = 10;
    doc->Add_Oval(0, 0, 20, 10, 0.25, 9, 4, true);
    const auto& ovale = Last<Objet_Oval>();
    EXPECT_EQ(ovale.Ep_Trait, 0.25);
    EXPECT_EQ(ovale.CLine, 9);
    EXPECT_EQ(ovale.CFond, 4);
    EXPECT_TRUE(ovale.Rempli);
    EXPECT_EQ(ovale.Ech_Obj, 10);

    // Corner diameters are not limited to the box.
    doc->Add_RRect(0, 0, 100, 50, 10, 4, 0.5, 7, 0, false);
    const auto& arrondi = Last<Objet_RRect>();
    EXPECT_EQ(arrondi.Diam1, 10);
    EXPECT_EQ(arrondi.Diam2, 4);
    EXPECT_EQ(arrondi.Ep_Trait, 0.5);
    // A diameter of 400 on a 10-point box and a negative one are both stored unchanged.
    doc->Add_RRect(0, 0, 10, 10, 400, -4, 1, 7, 0, false);
    EXPECT_EQ(Last<Objet_RRect>().Diam1, 400);

    auto picture = std::make_shared<platform::Picture>(4, 4);
    doc->Add_Pict(picture, 1, 2, 3, 4, "logo");
    const auto& image = Last<Objet_Picture>();
    EXPECT_EQ(image.MPict, picture); // the same picture, not a copy
    EXPECT_EQ(image.Texte, "logo");
    EXPECT_EQ(image.Ech_Obj, 10);
}

// The active layer 1 imposes colour 5 only while its Fl_Color is set. Each object must then take 5
// as its line colour, or keep its own 7 when nothing is imposed, must keep fill colour 3 either
// way, and is placed on layer 1.
TEST_F(Creation, AnActiveLayerImposingItsColourReplacesTheLineColourOnly)
{
    const std::vector<std::function<void()>> creators = {
        [&] { doc->Add_Line(0, 0, 1, 1, 1, 7, false, false); },
        [&] { doc->Add_Rect(0, 0, 1, 1, 1, 7, 3, false); },
        [&] { doc->Add_Oval(0, 0, 1, 1, 1, 7, 3, false); },
        [&] { doc->Add_RRect(0, 0, 1, 1, 1, 1, 1, 7, 3, false); },
        [&] { doc->Add_String("a", 0, 10, 10, 0, false, false, false, 7, 3, "Sans", false, 0); },
        [&] { doc->Add_Polygon(0, 0, 1, 7, 3, false); },
        [&] { doc->Add_Spline(0, 0, 1, 1, 1, 7, 3, false); },
    };
    // Gives the line and fill colours of whichever object class it finds. A line is checked on its
    // line colour only, so its pair carries the expected fill 3 as a constant. An unknown class
    // gives −1, −1, which fails the comparison.
    const auto colours = [](const Objet_Dessin& o) -> std::pair<std::int64_t, std::int64_t> {
        if (auto* l = dynamic_cast<const Objet_Line*>(&o))
            return {l->CLine, 3};
        if (auto* r = dynamic_cast<const Objet_Rect*>(&o))
            return {r->CLine, r->CFond};
        if (auto* v = dynamic_cast<const Objet_Oval*>(&o))
            return {v->CLine, v->CFond};
        if (auto* rr = dynamic_cast<const Objet_RRect*>(&o))
            return {rr->CLine, rr->CFond};
        if (auto* s = dynamic_cast<const Objet_String*>(&o))
            return {s->CLine, s->CFond};
        if (auto* p = dynamic_cast<const Objet_Polygon*>(&o))
            return {p->CLine, p->CFond};
        if (auto* sp = dynamic_cast<const Objet_Spline*>(&o))
            return {sp->CLine, sp->CFond};
        return {-1, -1};
    };

    // A second layer, active and imposing colour 5.
    auto calque = std::make_shared<Layer>();
    calque->Init(1, 50, "Layer1");
    calque->Couleur = 5;
    doc->Tab_Layers.push_back(calque);
    doc->Actif_Layer = 1;
    for (const bool imposed : {true, false}) {
        calque->Fl_Color = imposed;
        for (const auto& create : creators) {
            create();
            const Objet_Dessin& o = *doc->Liste_Objet.back();
            EXPECT_EQ(colours(o), (std::pair<std::int64_t, std::int64_t>(imposed ? 5 : 7, 3)));
            EXPECT_EQ(o.Num_Layer, 1);
        }
    }
    // One object per creation in each of the two passes: 7 × 2 = 14.
    EXPECT_EQ(doc->Dim_Liste, 2 * static_cast<std::int64_t>(creators.size()));
}

// Option1 is the sum of the set styles, with bold 2, italic 3 and underline 4. For example bold
// and italic give 2 + 3 = 5 and all three give 9, and no two combinations share a sum.
TEST_F(Creation, TextStyleCodesAreDistinctForEveryCombination)
{
    const struct {
        bool bold, italic, underline;
        std::int64_t code;
    } cases[] = {
        {false, false, false, 0}, {true, false, false, 2}, {false, true, false, 3}, {false, false, true, 4},
        {true, true, false, 5},   {true, false, true, 6},  {false, true, true, 7},  {true, true, true, 9},
    };
    for (const auto& c : cases) {
        doc->Add_String("Pilar", 0, 20, 10, 0, c.bold, c.italic, c.underline, 7, 0, "Sans", false, 0);
        EXPECT_EQ(Last<Objet_String>().Option1, c.code) << c.bold << c.italic << c.underline;
    }
}

TEST_F(Creation, TextIsPlacedOnItsBaselineByItsAlignment)
{
    // "abcd" at size 10 measures 24 across with an ascent of 8 and a line
    // height of 12.
    const struct {
        std::int64_t align;
        double left, right;
    } cases[] = {
        {1, 88, 112}, {2, 76, 100}, {0, 100, 124}, {3, 100, 124}, {-1, 100, 124},
    };
    // "abcd" is 24 wide. Align 1 centres it on x, 100 − 12 = 88 to 112; align 2 ends it at x, 76
    // to 100; 0 and other values such as 3 and −1 start it at x. The top is the baseline minus the
    // ascent, 50 − 8 = 42. LPoints ends at the baseline 50, but the box goes one line height below
    // the top, to 54.
    for (const auto& c : cases) {
        doc->Add_String("abcd", 100, 50, 10, c.align, false, false, false, 7, 0, "Sans", false, 0);
        const auto& texte = Last<Objet_String>();
        EXPECT_EQ(texte.LPoints, (std::vector<Point>{{c.left, 42}, {c.right, 50}})) << "align " << c.align;
        EXPECT_EQ(Box(texte), (std::vector<double>{c.left, 42, c.right, 54}));
        EXPECT_EQ(texte.Option2, c.align);
    }

    // An empty text has no width, so even when centred both x ends meet.
    doc->Add_String("", 100, 50, 10, 1, false, false, false, 7, 0, "Sans", false, 0);
    EXPECT_EQ(Last<Objet_String>().LPoints[0].x, Last<Objet_String>().LPoints[1].x);

    // A text keeps its size in Ep_Trait, and the last argument, the angle, in RotAngle.
    doc->Echelle = 75;
    doc->Add_String("Poteau P1", 5, 50, 12, 0, false, true, false, 7, 2, "Serif", true, 90);
    const auto& texte = Last<Objet_String>();
    EXPECT_EQ(texte.Texte, "Poteau P1");
    EXPECT_EQ(texte.Font, "Serif");
    EXPECT_EQ(texte.Ep_Trait, 12.0);
    EXPECT_EQ(texte.RotAngle, 90); // degrees, as given
    EXPECT_EQ(texte.CFond, 2);
    EXPECT_TRUE(texte.Rempli);
    EXPECT_EQ(texte.Ech_Obj, 75);
}

// The provider records each scratch context after the engine has used it, so the test sees the
// style state the text was measured under. Add_String asks for exactly two contexts: the first
// carries bold and underline, the second only font and size. Putting the previous provider back
// afterwards keeps the later tests on their earlier metrics.
TEST_F(Creation, TheTextIsMeasuredWithItsStylesAndBoxedWithout)
{
    struct State {
        std::string font;
        double size;
        bool bold, italic, underline;
    };
    std::vector<State> contexts;
    const auto previous = ScratchGraphics::SetProvider([&](const ScratchGraphics::Use& use) {
        platform::RecordingGraphics g(100, 100);
        use(g);
        contexts.push_back({g.TextFont(), g.TextSize(), g.Bold(), g.Italic(), g.Underline()});
    });
    doc->Add_String("abc", 0, 20, 14, 0, true, false, true, 7, 0, "Serif", false, 0);
    ScratchGraphics::SetProvider(previous);

    ASSERT_EQ(contexts.size(), 2u);
    EXPECT_EQ(contexts[0].font, "Serif");
    EXPECT_EQ(contexts[0].size, 14);
    EXPECT_TRUE(contexts[0].bold);
    EXPECT_FALSE(contexts[0].italic);
    EXPECT_TRUE(contexts[0].underline);
    // The box is measured in the font and size alone.
    EXPECT_EQ(contexts[1].font, "Serif");
    EXPECT_EQ(contexts[1].size, 14);
    EXPECT_FALSE(contexts[1].bold || contexts[1].italic || contexts[1].underline);
}

// With an index, dashing counts drawing objects from 1, matching Liste_Objet with the selection
// rectangle at 0. Indices 0, −1 and 4 change nothing, and the text at 2 takes no pattern. The
// cases run in order, so the rectangle is already dashed (case 3) when the line is dashed (case
// 1).
TEST_F(Creation, DashingTakesDrawingObjectsByIndexOnly)
{
    doc->Add_Line(0, 0, 10, 0, 1, 7, false, false);
    doc->Add_String("a", 0, 20, 10, 0, false, false, false, 7, 0, "Sans", false, 0);
    doc->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);

    const struct {
        std::int64_t index;
        bool line, rect;
    } cases[] = {
        {0, false, false}, {-1, false, false}, {4, false, false}, {2, false, false}, // text: no pattern
        {3, false, true},  {1, true, true},
    };
    for (const auto& c : cases) {
        doc->Pointille_Object(c.index, 4, 2, 0, 0);
        EXPECT_EQ(doc->Liste_Objet[1]->RIsPointille(), c.line) << "index " << c.index;
        EXPECT_EQ(doc->Liste_Objet[3]->RIsPointille(), c.rect) << "index " << c.index;
    }
    // The selection rectangle keeps its own pattern.
    EXPECT_EQ(doc->Liste_Objet[0]->RSPointille()->Fichier_Texte(), "10\t10\t0\t0");
    EXPECT_EQ(doc->Liste_Objet[1]->RSPointille()->Fichier_Texte(), "4\t2\t0\t0");

    // Zero lengths still switch dashing on.
    doc->Add_Line(0, 0, 10, 0, 1, 7, false, false);
    // Dim_Liste, used as an index, names the newest object.
    doc->Pointille_Object(doc->Dim_Liste, 0, 0, 0, 0);
    EXPECT_TRUE(doc->Liste_Objet.back()->RIsPointille());
    EXPECT_TRUE(crashes.Reports().empty());
}

// Add_Spline stores its first point once and its second twice. Building the curve in LocalPoints,
// from first to last point, also sets the box.
TEST_F(Creation, ASplineGoesThroughItsFirstPointAndTwiceItsSecondAndTakesNoVertex)
{
    doc->Echelle = 20;
    doc->Add_Spline(1, 2, 3, 4, 0.75, 7, 2, true);
    auto& spline = Last<Objet_Spline>();
    EXPECT_EQ(spline.LPoints, (std::vector<Point>{{1, 2}, {3, 4}, {3, 4}}));
    EXPECT_EQ(spline.Ep_Trait, 0.75);
    EXPECT_EQ(spline.CLine, 7);
    EXPECT_EQ(spline.CFond, 2);
    EXPECT_TRUE(spline.Rempli);
    EXPECT_EQ(spline.Ech_Obj, 20);
    // Boxed over its curve, computed on the way.
    EXPECT_EQ(spline.LocalPoints.front(), (Point{1, 2}));
    EXPECT_EQ(spline.LocalPoints.back(), (Point{3, 4}));
    EXPECT_EQ(Box(spline)[0], 1);
    // A spline is no polygon: no vertex is added to it.
    doc->Add_PointToPolygon(50, 50);
    EXPECT_EQ(spline.LPoints.size(), 3u);
    // Dashing the last object reaches it.
    doc->Pointille_Object(4, 2, 0, 0);
    EXPECT_TRUE(spline.IsPointille);
    EXPECT_TRUE(crashes.Reports().empty());
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

// Add_PointToPolygon appends to the polygon when it is the last object and widens the box with
// each vertex. Going back to the first vertex adds it as a fourth point; it neither adds an object
// nor selects anything.
TEST_F(Creation, APolygonGrowsVertexByVertexAndItsBoxFollows)
{
    doc->Add_Polygon(30, 40, 0.5, 7, 2, true);
    EXPECT_EQ(doc->Dim_Liste, 1);
    auto& polygone = Last<Objet_Polygon>();
    EXPECT_EQ(polygone.LPoints, (std::vector<Point>{{30, 40}}));
    EXPECT_EQ(Box(polygone), (std::vector<double>{30, 40, 30, 40}));
    EXPECT_EQ(polygone.Ep_Trait, 0.5);
    EXPECT_EQ(polygone.CFond, 2);
    EXPECT_TRUE(polygone.Rempli);
    EXPECT_FALSE(polygone.IsPointille);

    doc->Add_PointToPolygon(-10, 100);
    doc->Add_PointToPolygon(50, 35);
    EXPECT_EQ(Box(polygone), (std::vector<double>{-10, 35, 50, 100}));
    // Back to the first vertex: closed.
    doc->Add_PointToPolygon(30, 40);
    EXPECT_EQ(polygone.LPoints.size(), 4u);
    EXPECT_EQ(polygone.LPoints.front(), polygone.LPoints.back());
    EXPECT_EQ(doc->Dim_Liste, 1);
    EXPECT_EQ(doc->NbSelected, 0);
}

// The first vertex comes with a line last and the second with a picture last, and neither moves
// any object. The comparison leaves out the popped line.
TEST_F(Creation, VerticesGoOnlyToAPolygonThatIsTheLastObject)
{
    doc->Add_Polygon(0, 0, 1, 7, 0, false);
    doc->Add_Pict(nullptr, 0, 0, 10, 10, "");
    doc->Add_Line(0, 0, 1, 1, 1, 7, false, false);
    const auto before = [&] {
        std::vector<std::vector<Point>> points;
        for (const auto& o : doc->Liste_Objet)
            points.push_back(o->LPoints);
        return points;
    };
    const auto points = before();
    doc->Add_PointToPolygon(5, 5);
    doc->Liste_Objet.pop_back();
    // Lowered by hand so Dim_Liste stays one less than the list's size, as the creations keep it.
    doc->Dim_Liste = doc->Dim_Liste - 1;
    doc->Add_PointToPolygon(5, 5); // after a picture
    EXPECT_EQ(before(), std::vector<std::vector<Point>>(points.begin(), points.end() - 1));
}

// The four-length form dashes only the last object. With only the selection rectangle nothing
// changes, and a picture takes no pattern, while a polygon takes all four lengths.
TEST_F(Creation, DashingTheLastObject)
{
    // No drawing object: the selection rectangle is not dashed again.
    doc->Pointille_Object(1, 1, 1, 1);
    EXPECT_EQ(doc->Liste_Objet[0]->RSPointille()->Fichier_Texte(), "10\t10\t0\t0");

    doc->Add_Pict(nullptr, 0, 0, 10, 10, "");
    doc->Pointille_Object(5, 2, 0, 0);
    EXPECT_FALSE(doc->Liste_Objet.back()->RIsPointille());

    doc->Add_Polygon(0, 0, 1, 7, 0, false);
    doc->Pointille_Object(5, 2, 1, 2);
    EXPECT_TRUE(doc->Liste_Objet.back()->RIsPointille());
    EXPECT_EQ(doc->Liste_Objet.back()->RSPointille()->Fichier_Texte(), "5\t2\t1\t2");
}

// Selectionne_Objet selects the last drawing object. A second call leaves it listed once after the
// leading 0, with NbSelected 1, and the earlier rectangle stays unselected.
TEST_F(Creation, SelectingTheLastObjectListsItOnce)
{
    // With no drawing object there is nothing to select: the selection
    // rectangle never joins the selection.
    doc->Selectionne_Objet();
    EXPECT_EQ(doc->NbSelected, 0);
    EXPECT_FALSE(doc->Liste_Objet[0]->Selected);

    doc->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
    doc->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
    doc->Selectionne_Objet();
    doc->Selectionne_Objet();
    EXPECT_EQ(doc->NbSelected, 1);
    EXPECT_EQ(doc->Liste_Selected, (std::vector<std::int64_t>{0, 2}));
    EXPECT_TRUE(doc->Liste_Objet[2]->Selected);
    EXPECT_FALSE(doc->Liste_Objet[1]->Selected);
}

// With only layer 0 present, active layer 5 makes each creation report an OutOfBoundsException at
// its own method. The list stays at the rectangle plus the one line: Dim_Liste 1 and size 2.
TEST_F(Creation, AFailedCreationIsReportedAndLeavesTheListAsItWas)
{
    const struct {
        const char* where;
        std::function<void()> create;
    } cases[] = {
        {"WDessin:Add_Line", [&] { doc->Add_Line(0, 0, 1, 1, 1, 7, false, false); }},
        {"WDessin:Add_Oval", [&] { doc->Add_Oval(0, 0, 1, 1, 1, 7, 0, false); }},
        {"WDessin:Add_Rect", [&] { doc->Add_Rect(0, 0, 1, 1, 1, 7, 0, false); }},
        {"WDessin:Add_RRect", [&] { doc->Add_RRect(0, 0, 1, 1, 1, 1, 1, 7, 0, false); }},
        {"WDessin:Add_String", [&] { doc->Add_String("a", 0, 0, 10, 0, false, false, false, 7, 0, "", false, 0); }},
        {"WDessin:Add_Polygon", [&] { doc->Add_Polygon(0, 0, 1, 7, 0, false); }},
        {"WDessin:Add_Spline", [&] { doc->Add_Spline(0, 0, 1, 1, 1, 7, 0, false); }},
    };
    doc->Add_Line(0, 0, 1, 1, 1, 7, false, false);
    // An active layer that does not exist.
    doc->Actif_Layer = 5;
    for (const auto& c : cases) {
        // Cleared for each case so the report count belongs to that one creation.
        crashes.Clear();
        c.create();
        ASSERT_EQ(crashes.Reports().size(), 1u) << c.where;
        EXPECT_EQ(crashes.Reports()[0].where, c.where);
        EXPECT_EQ(crashes.Reports()[0].kind, "OutOfBoundsException");
        EXPECT_EQ(doc->Dim_Liste, 1) << c.where;
        EXPECT_EQ(doc->Liste_Objet.size(), 2u) << c.where;
    }
    doc->Actif_Layer = 0;

    // An arrow asked for before the drawing defaults made the default arrow.
    crashes.Clear();
    // With no default arrow, a line asking for an arrow is reported as a NilObjectException and
    // not added. A line without arrows is still added.
    WDModule1::DFleche.reset();
    doc->Add_Line(0, 0, 1, 1, 1, 7, false, true);
    ASSERT_EQ(crashes.Reports().size(), 1u);
    EXPECT_EQ(crashes.Reports()[0].where, "WDessin:Add_Line");
    EXPECT_EQ(crashes.Reports()[0].kind, "NilObjectException");
    EXPECT_EQ(doc->Dim_Liste, 1);
    // Without an arrow the default is not needed.
    doc->Add_Line(0, 0, 1, 1, 1, 7, false, false);
    EXPECT_EQ(doc->Dim_Liste, 2);
}

// Negative coordinates give true boxes. The line ends at x = −10, left of a view from 0 to 100, so
// it is neither drawn nor hit at (0, 0). Coordinates as large as 3e8 are kept exactly.
TEST_F(Creation, ObjectsFarOutOrAtNegativeCoordinatesHaveTrueBoxes)
{
    doc->Add_Line(-50, -40, -10, -20, 1, 7, false, false);
    EXPECT_EQ(Box(Last<Objet_Line>()), (std::vector<double>{-50, -40, -10, -20}));
    // Wholly left of a view starting at 0: not drawn (with a box ending at
    // 0 it would touch the view).
    EXPECT_FALSE(Last<Objet_Line>().ObjetADessiner(0, 0, 100, 100));
    EXPECT_FALSE(Last<Objet_Line>().Test_PtInObjet(0, 0, 1));

    doc->Add_Line(2e8, 10, 3e8, 20, 1, 7, false, false);
    EXPECT_EQ(Box(Last<Objet_Line>()), (std::vector<double>{2e8, 10, 3e8, 20}));
    doc->Add_Polygon(-5, -5, 1, 7, 0, false);
    doc->Add_PointToPolygon(-1, -9);
    EXPECT_EQ(Box(Last<Objet_Polygon>()), (std::vector<double>{-5, -9, -1, -5}));
}

} // namespace
