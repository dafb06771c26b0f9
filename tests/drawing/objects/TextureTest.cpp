// The texture object: construction, box, hit test, record (type 10) read
// back, transforms and drawing of its separate segments.
#include "drawing/DocumentFixture.h"
#include "drawing/base/TPointille.h"
#include "drawing/document/LecteurFichierDessin.h"
#include "drawing/document/WDessin.h"
#include "drawing/objects/Objet_Texture.h"
#include "drawing/objects/RecordFile.h"
#include "drawing/objects/StrokeLog.h"
#include "drawing/settings/WDModule1.h"
#include "platform/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using RecordFile::Strings;

// Builds a texture from separate x and y lists, read in pairs as segment ends. Constructor runs
// first so its defaults are in place, and Min_Max runs last so the box matches the lists.
Objet_Texture Texture(std::vector<double> xs, std::vector<double> ys)
{
    Objet_Texture t;
    t.Constructor();
    t.Tabx = std::move(xs);
    t.Taby = std::move(ys);
    t.Ech_Obj = 1;
    t.Min_Max();
    return t;
}

using TextureObject = DocumentFixture;

// A fresh texture has pen 0.25, colour 7 and no pattern. Min_Max on no entries leaves the minimum
// corner at 1e8 and the maximum at 0, so every hit, snap and length query on it fails or gives 0,
// even with huge tolerances.
TEST_F(TextureObject, NewAndEmptyTextures)
{
    Objet_Texture t;
    t.Constructor();
    EXPECT_EQ(t.CLine, 7);
    EXPECT_EQ(t.Ep_Trait, 0.25);
    EXPECT_FALSE(t.RIsPointille());
    EXPECT_EQ(t.RSPointille(), nullptr);
    EXPECT_EQ(t.LPoints, (std::vector<Point>{{0, 0}, {0, 0}}));
    t.Min_Max();
    EXPECT_EQ(t.LPoints, (std::vector<Point>{{1e8, 1e8}, {0, 0}}));
    EXPECT_FALSE(t.Clic_On(0, 0, 1e9));
    EXPECT_FALSE(t.Centre_Near(1e9));
    EXPECT_FALSE(t.Extremite_Near(1e9));
    EXPECT_FALSE(t.Clic_On_Poignees(0, 0, 1e9));
    EXPECT_EQ(t.Longueur_Objet(2), 0);
    t.ACFond(3);
    t.ARempli(true);

    // Negative ends keep the maxima at 0.
    const Objet_Texture n = Texture({-5, -1}, {-7, -2});
    EXPECT_EQ(n.Min_x, -5);
    EXPECT_EQ(n.Min_y, -7);
    EXPECT_EQ(n.Max_x, 0);
    EXPECT_EQ(n.Max_y, 0);

    Objet_Texture d;
    d.Constructor();
    d.AISPointille(true, 3, 1, 0, 0);
    const auto motif = d.RSPointille();
    // Turning the pattern off keeps the stored pattern object and ignores the new values: dl1 is
    // still 3 afterwards.
    d.AISPointille(false, 9, 9, 9, 9);
    EXPECT_EQ(d.RSPointille(), motif);
    EXPECT_EQ(motif->dl1, 3);
    EXPECT_FALSE(d.RIsPointille());
}

// Each shape pairs a hit with a near miss at tolerance 1. On the diagonal from (0, 0) to (10, 10),
// (5, 6) lies about 0.71 from the segment and hits, while (5, 7) lies about 1.41 away and misses.
// Likewise (10.5, 0.5) is about 0.71 from the end (10, 0) and hits, while (11.5, 0) is 1.5 beyond
// it and misses.
TEST_F(TextureObject, HitsNearASegmentWithinItsBox)
{
    const struct {
        std::vector<double> xs, ys;
        double x, y;
        bool touche;
    } cases[] = {
        {{0, 10}, {0, 0}, 5, 0.5, true},      {{0, 10}, {0, 0}, 5, 1, false},
        {{0, 10}, {0, 0}, 10.5, 0.5, true},   {{0, 10}, {0, 0}, 11.5, 0, false},
        {{2, 2}, {0, 10}, 3, 5, true},        {{2, 2}, {0, 10}, 3.5, 5, false},
        {{0, 10}, {0, 10}, 5, 6, true},       {{0, 10}, {0, 10}, 5, 7, false},
        {{0, 10, 20, 30}, {0, 0, 5, 5}, 25, 5.5, true},
    };
    for (const auto& c : cases) {
        Objet_Texture t = Texture(c.xs, c.ys);
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(t.Clic_On(c.x, c.y, 1), c.touche);
    }
    // An unpaired last entry is left out, not read past.
    Objet_Texture impaire = Texture({0, 10, 20}, {0, 0, 0});
    EXPECT_FALSE(impaire.Clic_On(20, 0, 0.5));
    EXPECT_TRUE(crashes.Reports().empty());
}

// The record has 10 lines, plus 2 for each entry, 4 more when dashed and 1 more when grouped: four
// entries with a pattern give 10 + 8 + 4 = 22.
TEST_F(TextureObject, RecordInEveryVariantReadsBack)
{
    const struct {
        std::vector<double> xs, ys;
        bool dashed, grouped;
        std::size_t lines;
    } cases[] = {
        {{}, {}, false, false, 10},
        {{1.5, 10}, {-2, 3}, false, false, 14},
        {{1.5, 10, 0, 4}, {-2, 3, 7, 7}, true, false, 22},
        {{1.5, 10}, {-2, 3}, false, true, 15},
        {{1.5, 10}, {-2, 3}, true, true, 19},
    };
    for (const auto& c : cases) {
        Objet_Texture t = Texture(c.xs, c.ys);
        t.Ep_Trait = 0.35;
        t.CLine = 4;
        t.Num_Layer = 2;
        t.IsGrouped = c.grouped;
        t.Num_Group = {8};
        if (c.dashed)
            t.AISPointille(true, 2, 1, 0.5, 1);
        const Strings lines = RecordFile::Lines(t);
        SCOPED_TRACE(c.lines);
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines[5], "0");
        LecteurFichierDessin::Curseur curseur(lines);
        const LecteurFichierDessin::Enregistrement r = LecteurFichierDessin::Lit_Enregistrement(curseur);
        // The reader must take exactly the record's lines, so Fin confirms that none were left
        // over.
        EXPECT_TRUE(curseur.Fin());
        EXPECT_EQ(r.type, 10);
        EXPECT_EQ(r.Number("Ep_Trait"), 0.35);
        EXPECT_EQ(r.Number("Ech_Obj"), 1);
        EXPECT_EQ(r.Whole("CLine"), 4);
        // n holds the last index, so an empty texture records -1.
        EXPECT_EQ(r.Whole("n"), static_cast<std::int64_t>(c.xs.size()) - 1);
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_EQ(r.Number("Tabx" + std::to_string(i)), c.xs[i]);
            EXPECT_EQ(r.Number("Taby" + std::to_string(i)), c.ys[i]);
        }
        EXPECT_EQ(r.Flag("IsPointille"), c.dashed);
        if (c.dashed) {
            EXPECT_EQ(r.Number("dl2"), 0.5);
        }
        EXPECT_EQ(r.Flag("IsGrouped"), c.grouped);
        if (c.grouped) {
            EXPECT_EQ(r.Whole("Num_Group"), 8);
        }
        EXPECT_EQ(r.Whole("Num_Layer"), 2);
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(TextureObject, TransformsKeepTheBoxAsEachOperationSays)
{
    platform::RecordingGraphics g;
    Objet_Texture s = Texture({1, 2}, {3, 4});
    // Scale draws into the context even with its last flag false, unlike Deplace below.
    s.Scale(&g, 0, 0, 1, 2, 3, false);
    EXPECT_EQ(s.Tabx, (std::vector<double>{2, 4}));
    EXPECT_EQ(s.Taby, (std::vector<double>{9, 12}));
    EXPECT_EQ(s.LPoints[1], (Point{4, 12}));
    EXPECT_FALSE(g.Log().empty());

    Objet_Texture r = Texture({10, 20}, {0, 0});
    // Rotate turns the lists, taking (20, 0) to (0, 20), but leaves the box as it was: Max_x stays
    // 20 and Max_y stays 0.
    r.Rotate(0, 0, 3.141592653589793 / 2);
    EXPECT_NEAR(r.Taby[1], 20, 1e-12);
    EXPECT_NEAR(r.Tabx[1], 0, 1e-12);
    EXPECT_EQ(r.Max_x, 20);
    EXPECT_EQ(r.Max_y, 0);

    Objet_Texture v = Texture({1, 2}, {-3, -4});
    v.MirrorV(0);
    EXPECT_EQ(v.Taby, (std::vector<double>{3, 4}));
    EXPECT_EQ(v.Min_y, 3);
    EXPECT_EQ(v.Max_y, 4);
    EXPECT_EQ(v.LPoints[0], (Point{1, 3}));
    // Mirrored back, the y values are -3 and -4 again. The maximum falls to 0 because maxima start
    // at 0, as with the negative ends above.
    v.MirrorV(0);
    EXPECT_EQ(v.Max_y, 0);
    // MirrorH about 10 maps x to 20 - x, so 1 goes to 19 and 2 to 18.
    v.MirrorH(10);
    EXPECT_EQ(v.Tabx, (std::vector<double>{19, 18}));
    EXPECT_EQ(v.LPoints[1], (Point{19, 0}));

    Objet_Texture d = Texture({1, 2}, {-3, -4});
    platform::RecordingGraphics rien;
    // Deplace shifts the box by the move instead of measuring the lists again: Max_y goes from 0
    // to 20 although the largest y is 17. With the flag false, nothing is drawn.
    d.Deplace(0, 20, &rien, 0, 0, 1, false);
    EXPECT_EQ(d.Max_y, 20);
    EXPECT_EQ(d.LPoints[1].y, 20);
    EXPECT_EQ(d.Taby, (std::vector<double>{17, 16}));
    EXPECT_TRUE(rien.Log().empty());

    Objet_Texture vide = Texture({}, {});
    // With no entries, MirrorV leaves the empty box corners at 1e8 and 0.
    vide.MirrorV(5);
    EXPECT_EQ(vide.LPoints[0].y, 1e8);
    EXPECT_EQ(vide.LPoints[1].y, 0);
}

TEST_F(TextureObject, DrawsEachSegmentThinOrAsABand)
{
    // Thin below a device width of 2, whatever the pen.
    Objet_Texture t = Texture({0, 10, 20, 20}, {0, 0, 0, 10});
    // At scale 1 a pen of 1.9 is under the device width of 2, so each segment is one thin line
    // shifted by the offsets (1, 2).
    t.Ep_Trait = 1.9;
    platform::RecordingGraphics fin;
    t.Dessine(fin, 1, 2, 1);
    EXPECT_EQ(fin.Log(), (std::vector<std::string>{StrokeLog::Line(1, 2, 11, 2), StrokeLog::Line(21, 2, 21, 12)}));

    // Square ends: the band reaches half a width beyond each end, A above
    // the segment on the page.
    t.Ep_Trait = 2;
    WDModule1::G_RoundPen = false;
    platform::RecordingGraphics carre;
    // Pen 2 has a half width of 1, so the first band runs from x -1 to 11 and from y -1 to 1.
    t.Dessine(carre, 0, 0, 1);
    const auto bandes = StrokeLog::Fills(carre);
    ASSERT_EQ(bandes.size(), 2u);
    EXPECT_EQ(bandes[0], (std::vector<double>{-1, -1, 11, -1, 11, 1, -1, 1}));

    // Round ends: the band stops at the ends, a half disc of 21 points at
    // each, through P1 - (v, 0) and P2 + (v, 0).
    WDModule1::G_RoundPen = true;
    Objet_Texture un = Texture({0, 10}, {0, 0});
    un.Ep_Trait = 4;
    platform::RecordingGraphics rond;
    un.Dessine(rond, 0, 0, 1);
    const auto formes = StrokeLog::Fills(rond);
    ASSERT_EQ(formes.size(), 3u);
    EXPECT_EQ(formes[0], (std::vector<double>{0, -2, 10, -2, 10, 2, 0, 2}));
    // The 42 values are the 21 points of a half disc. The middle point, at index 10, is the tip:
    // (-2, 0) at the start and (12, 0) at the end, half the pen of 4 beyond each end.
    ASSERT_EQ(formes[1].size(), 42u);
    EXPECT_EQ(formes[1][20], -2);
    EXPECT_EQ(formes[1][21], 0);
    EXPECT_EQ(formes[2][20], 12);
    EXPECT_EQ(formes[2][21], 0);

    // A point drawn with the round pen is a full disc; with square ends it
    // has no direction and draws nothing.
    Objet_Texture point = Texture({5, 5}, {5, 5});
    point.Ep_Trait = 4;
    platform::RecordingGraphics disque;
    point.Dessine(disque, 0, 0, 1);
    EXPECT_EQ(StrokeLog::Fills(disque).size(), 3u);
    WDModule1::G_RoundPen = false;
    platform::RecordingGraphics rien;
    point.Dessine(rien, 0, 0, 1);
    EXPECT_TRUE(StrokeLog::Fills(rien).empty());
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(TextureObject, OneDashPatternRunsAcrossTheSegments)
{
    // Dash 6, gap 4: the first segment of length 8 ends 2 into the gap, so
    // the second starts with the 2 left of it.
    Objet_Texture t = Texture({0, 8, 0, 20}, {0, 0, 10, 10});
    t.Ep_Trait = 1;
    t.AISPointille(true, 6, 4, 6, 4);
    platform::RecordingGraphics g;
    t.Dessine(g, 0, 0, 1);
    const auto traits = StrokeLog::Traits(g.Log());
    ASSERT_GE(traits.size(), 2u);
    EXPECT_EQ(traits[0], StrokeLog::Line(0, 0, 6, 0));
    EXPECT_EQ(traits[1], StrokeLog::Line(2, 10, 8, 10));

    // Both gaps under one device unit: drawn solid.
    t.AISPointille(true, 6, 0.5, 6, 0.5);
    platform::RecordingGraphics s;
    t.Dessine(s, 0, 0, 1);
    EXPECT_EQ(s.Log().size(), 2u);

    // Setting the flag directly with no pattern object makes Dessine fail. The failure is reported
    // under Objet_Texture:Dessine rather than thrown to the test.
    t.IsPointille = true;
    t.SPointille = nullptr;
    platform::RecordingGraphics f;
    t.Dessine(f, 0, 0, 1);
    EXPECT_EQ(crashes.Where(), (std::vector<std::string>{"Objet_Texture:Dessine"}));
}

TEST_F(TextureObject, DocumentMakesATextureFromTheOneUnderConstruction)
{
    auto document = NewDocument();
    WDModule1::GTabx = {0};
    WDModule1::GTaby = {0};
    // A single point under construction makes no texture, yet both buffers are still emptied.
    document->Add_Texture();
    EXPECT_EQ(document->Dim_Liste, 0);
    EXPECT_TRUE(WDModule1::GTabx.empty());

    WDModule1::GTabx = {0, 10, 5, 5};
    WDModule1::GTaby = {0, 0, -2, 8};
    document->Add_Texture();
    ASSERT_EQ(document->Dim_Liste, 1);
    // Dim_Liste is 1 and the new object sits at index 1, so the object list counts from 1.
    auto* t = dynamic_cast<Objet_Texture*>(document->Liste_Objet[1].get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Tabx, (std::vector<double>{0, 10, 5, 5}));
    EXPECT_EQ(t->Taby, (std::vector<double>{0, 0, -2, 8}));
    EXPECT_EQ(t->CLine, 7);
    // The pen comes from WDModule1::Epaisseur_Hachure and the scale from the document's Echelle,
    // not from the texture defaults. The box is measured at once, giving Min_y -2 and Max_x 10.
    EXPECT_EQ(t->Ep_Trait, WDModule1::Epaisseur_Hachure);
    EXPECT_EQ(t->Ech_Obj, document->Echelle);
    EXPECT_EQ(t->Min_y, -2);
    EXPECT_EQ(t->Max_x, 10);
    EXPECT_TRUE(WDModule1::GTabx.empty());
    EXPECT_TRUE(WDModule1::GTaby.empty());
}

} // namespace
