// Layers and layouts: set-up, colour swatch, and their file lines read back.
#include "drawing/CrashCapture.h"
#include "drawing/document/Layer.h"
#include "drawing/document/Layout.h"
#include "drawing/settings/WDModule1.h"
#include "platform/Color.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Before each test the palette is reset and then filled through Init_Defauts; after each test it
// is reset again. This way a test that empties the palette, as the out-of-palette test does,
// leaves no trace for the next one.
class Layers : public ::testing::Test {
protected:
    void SetUp() override
    {
        WDModule1::Reset();
        WDModule1::Init_Defauts();
    }
    void TearDown() override { WDModule1::Reset(); }

    // Each call parses into a fresh default Layer, so a field the line does not set keeps its
    // default value.
    static Layer Read(const std::string& line, double version)
    {
        Layer calque;
        calque.Lit_Fichier(line, version);
        return calque;
    }

    // Collects reports raised during a test instead of letting them abort it; most tests end by
    // checking that it is empty.
    CrashCapture crashes;
};

TEST_F(Layers, ANewLayerIsVisibleInactiveBlackWithItsSwatch)
{
    Layer a;
    a.Init(0, 50, "Layer0");
    Layer b;
    b.Init(17, 50, "Layer0"); // the number is not read
    for (const Layer* calque : {&a, &b}) {
        // The line is written in this order: name, scale, colour, Fl_Actif, Fl_Visible, Fl_Color.
        // A new layer has colour 7, is inactive and visible, and has Fl_Color off.
        EXPECT_EQ(calque->Fichier_Texte(), "Layer0\t50\t7\t0\t1\t0");
        ASSERT_NE(calque->ColorPict, nullptr);
        EXPECT_EQ(calque->ColorPict->Width(), 12);
        EXPECT_EQ(calque->ColorPict->Height(), 12);
    }
    // A 10 by 10 fill of colour 7 inside a frame of colour 0.
    const platform::Picture& pastille = *a.ColorPict;
    // (1,1) and (10,10) are opposite corners of the inner fill, in colour 7. (0,5) and (11,11) lie
    // on the one-pixel frame, in colour 0.
    EXPECT_EQ(pastille.Pixel(1, 1), platform::Color::RGB(0, 0, 0));
    EXPECT_EQ(pastille.Pixel(10, 10), platform::Color::RGB(0, 0, 0));
    EXPECT_EQ(pastille.Pixel(0, 5), platform::Color::RGB(255, 255, 255));
    EXPECT_EQ(pastille.Pixel(11, 11), platform::Color::RGB(255, 255, 255));

    // Init again makes a new swatch.
    const auto old = a.ColorPict;
    a.Init(0, 20, "Other");
    // Init always replaces the swatch, whereas Lit_Fichier keeps an existing one (see the
    // out-of-palette test).
    EXPECT_NE(a.ColorPict, old);
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(Layers, LayerLinesReadBackFieldByField)
{
    // The cases cover a plain layer, a name with spaces and a scale that is not round, and an
    // empty name with a third as scale. EXPECT_EQ on doubles checks that the written scale reads
    // back exactly.
    const struct {
        std::string name;
        double scale;
        std::int64_t couleur;
        bool actif, visible, color;
    } cases[] = {
        {"Layer0", 50, 7, true, true, false},
        {"Cotes et textes", 2.8346457, 255, false, false, true},
        {"", 1.0 / 3, 0, false, true, true},
    };
    for (const auto& c : cases) {
        Layer written;
        written.Name = c.name;
        written.Scale = c.scale;
        written.Couleur = c.couleur;
        written.Fl_Actif = c.actif;
        written.Fl_Visible = c.visible;
        written.Fl_Color = c.color;
        // The same written line must read back identically at both version 2.0 and version 4.06.
        for (const double version : {2.0, 4.06}) {
            const Layer read = Read(written.Fichier_Texte(), version);
            EXPECT_EQ(read.Name, c.name);
            EXPECT_EQ(read.Scale, c.scale);
            EXPECT_EQ(read.Couleur, c.couleur);
            EXPECT_EQ(read.Fl_Actif, c.actif);
            EXPECT_EQ(read.Fl_Visible, c.visible);
            EXPECT_EQ(read.Fl_Color, c.color);
            ASSERT_NE(read.ColorPict, nullptr);
            // The swatch's inside pixel takes the palette entry at the colour index that was read.
            EXPECT_EQ(read.ColorPict->Pixel(5, 5), WDModule1::mColors[static_cast<size_t>(c.couleur)]);
        }
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(Layers, OldLinesHaveNoColourAndTheirFlagsFurtherOn)
{
    const std::string line = "Layer0\t50\t7\t0\t1\t1";
    // Version 1.5 and NaN both take the old layout: the colour is not read and stays 255, and the
    // flags come from fields 6, 7 and 8. Here fields 7 and 8 are missing, so those flags read
    // false.
    for (const double version : {1.5, std::numeric_limits<double>::quiet_NaN()}) {
        const Layer read = Read(line, version);
        EXPECT_EQ(read.Couleur, 255);
        EXPECT_TRUE(read.Fl_Actif); // field 6, the written Fl_Color
        EXPECT_FALSE(read.Fl_Visible);
        EXPECT_FALSE(read.Fl_Color);
    }
    // In this eight-field line, field 8 is "1", so Fl_Color comes out true.
    EXPECT_EQ(Read("A\t1\t0\t0\t0\t0\t1\t1", 1).Fl_Color, true);
}

TEST_F(Layers, FieldsAreReadWithoutEscapesOrChecks)
{
    // A tab in a name cuts it there and shifts the fields after it.
    Layer tabbed;
    tabbed.Name = "A\tB";
    tabbed.Scale = 50;
    tabbed.Couleur = 7;
    // The tab makes the fields A, B, 50, 7, ..., so the field read as the colour holds the written
    // scale, 50.
    const Layer cut = Read(tabbed.Fichier_Texte(), 2);
    EXPECT_EQ(cut.Name, "A");
    EXPECT_EQ(cut.Couleur, 50);

    // The colour is truncated toward zero (7.9 gives 7, -0.5 gives 0). A flag is true only for the
    // exact text "1", so "True" and "1 " read false.
    const struct {
        std::string line;
        std::int64_t couleur;
        bool actif, visible;
    } cases[] = {
        {"L\t1\t7.9\tTrue\t1\t0", 7, false, true},
        {"L\t1\t-0.5\t1\t1 \t0", 0, true, false},
        {"L\t1\t3", 3, false, false}, // missing fields read as empty
    };
    for (const auto& c : cases) {
        const Layer read = Read(c.line, 2);
        EXPECT_EQ(read.Couleur, c.couleur) << c.line;
        EXPECT_EQ(read.Fl_Actif, c.actif) << c.line;
        EXPECT_EQ(read.Fl_Visible, c.visible) << c.line;
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(Layers, AColourOutsideThePaletteIsReportedAfterTheFieldsAreStored)
{
    Layer calque;
    calque.Init(0, 50, "Layer0");
    const auto pastille = calque.ColorPict;
    // Colour 300 lies past the palette. The name, colour and flags are all stored first, then a
    // single out-of-bounds report follows, and the existing swatch is reused.
    calque.Lit_Fichier("Fond\t20\t300\t1\t0\t1", 2);
    ASSERT_EQ(crashes.Reports().size(), 1u);
    EXPECT_EQ(crashes.Reports()[0].where, "Layer:Lit_Fichier");
    EXPECT_EQ(crashes.Reports()[0].kind, "OutOfBoundsException");
    EXPECT_EQ(calque.Name, "Fond");
    EXPECT_EQ(calque.Couleur, 300);
    EXPECT_TRUE(calque.Fl_Color);
    EXPECT_EQ(calque.ColorPict, pastille); // an existing swatch is reused

    // Before the palette is filled only colour 0 exists.
    crashes.Clear();
    // After a reset the palette holds only colour 0, so a new layer's colour 7 triggers one report
    // from Init.
    WDModule1::Reset();
    Layer early;
    early.Init(0, 50, "Layer0");
    EXPECT_EQ(crashes.Where(), std::vector<std::string>{"Layer:Init"});
}

TEST(Layouts, LayoutLinesListTheirLayersAfterTheirLastIndex)
{
    Layout vide;
    vide.Name = "Plan";
    // The line holds the name, the active layer, the last index (entry count minus one, here -1),
    // and then the entries.
    EXPECT_EQ(vide.Fichier_Texte(), "Plan\t0\t-1");
    Layout relu;
    relu.Lit_Fichier(vide.Fichier_Texte());
    EXPECT_EQ(relu.Name, "Plan");
    EXPECT_TRUE(relu.Tab_Num_Layers.empty());

    Layout plein;
    plein.Name = "Coupe";
    plein.Activ_Layer = 2;
    plein.Tab_Num_Layers = {0, 2, 5};
    // With three entries the last index is 2, the same as the active layer here.
    EXPECT_EQ(plein.Fichier_Texte(), "Coupe\t2\t2\t0\t2\t5");
    Layout lu;
    lu.Lit_Fichier(plein.Fichier_Texte());
    EXPECT_EQ(lu.Name, "Coupe");
    EXPECT_EQ(lu.Activ_Layer, 2);
    EXPECT_EQ(lu.Tab_Num_Layers, plein.Tab_Num_Layers);
}

TEST(Layouts, ReadingTakesAsManyEntriesAsTheLineAnnounces)
{
    // One entry is read for each index from 0 to the last index. A negative index reads none.
    // Numbers are truncated toward zero: "1.9" as the last index reads two entries, "3.7" gives 3
    // and "-2.5" gives -2.
    const struct {
        std::string line;
        std::vector<std::int64_t> layers;
    } cases[] = {
        {"L\t0\t2\t4\t5\t6\t7\t8", {4, 5, 6}},   // later fields ignored
        {"L\t0\t2\t4", {4, 0, 0}},               // missing fields read as 0
        {"L\t0\t-3\t4", {}},
        {"L\t1.9\t1.9\t3.7\t-2.5", {3, -2}},     // truncated toward zero
    };
    for (const auto& c : cases) {
        Layout lu;
        lu.Lit_Fichier(c.line);
        EXPECT_EQ(lu.Tab_Num_Layers, c.layers) << c.line;
    }
    // The list is not emptied first.
    Layout lu;
    lu.Tab_Num_Layers = {9};
    lu.Lit_Fichier("L\t0\t0\t1");
    // Read entries are appended after the existing 9.
    EXPECT_EQ(lu.Tab_Num_Layers, (std::vector<std::int64_t>{9, 1}));
}

TEST(Layouts, ADamagedCountCannotMakeUpEndlessEntries)
{
    Layout lu;
    // An index of 1e15 is capped at Max_Layers entries: the first entry comes from the line and
    // the rest read as 0.
    lu.Lit_Fichier("L\t0\t1e15\t3");
    ASSERT_EQ(static_cast<std::int64_t>(lu.Tab_Num_Layers.size()), Layout::Max_Layers);
    EXPECT_EQ(lu.Tab_Num_Layers[0], 3);
    EXPECT_EQ(lu.Tab_Num_Layers[1], 0);
}

} // namespace
