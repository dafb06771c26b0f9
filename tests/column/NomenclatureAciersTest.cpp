// The bar schedule: one numbered row per bar family with its count,
// diameter, cut length and sketch, in a fixed order, and the steel mass of
// the listed rows.
#include "column/SheetFixture.h"

#include "column/TPoteau.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// The 0.30 x 0.30 column of the examples: cover 0.02, four 12 mm bars,
// main bars 3.24 m, starters neither staggered nor cranked, 13 ties of 6 mm.
TPoteau Carre()
{
    TPoteau p;
    p.Form = 0;
    p.a = 0.30;
    p.b = 0.30;
    p.Enro = 0.02;
    p.Nbbar_resist = 4;
    p.Nbbar_mini = 4;
    p.Fi_resist = 12;
    p.HAcier = 3.24;
    p.Long_Att = 0.54;
    p.Ht_Poutre = 0.40;
    p.Ep_plancher = 0.20;
    p.Nbbar_Trans = 13;
    p.Fi_Trans = 6;
    return p;
}

// A schedule row as its texts read, from the row's number onwards.
struct Row {
    std::string count, diameter, length;
    std::vector<std::string> sketch;
};

class NomenclatureAciersTest : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        SubDessin::xo = 64;
        SubDessin::yo = 50;
        SubDessin::dx = 232;
        SubDessin::dy = 20;
    }

    // The listed rows (those with texts besides their number).
    static std::vector<Row> Rows()
    {
        std::vector<Row> rows;
        Row current;
        bool open = false;
        for (const auto& e : Entries()) {
            if (e.kind != "text")
                continue;
            if (e.bold) { // the row number closes the row
                if (open)
                    rows.push_back(current);
                current = Row{};
                open = false;
                continue;
            }
            if (e.text == "HA" || e.text == "x")
                continue;
            if (!open) {
                current.count = e.text;
                open = true;
            } else if (current.diameter.empty()) {
                current.diameter = e.text;
            } else if (current.length.empty()) {
                current.length = e.text;
            } else {
                current.sketch.push_back(e.text);
            }
        }
        return rows;
    }

    static std::vector<std::string> Numbers()
    {
        std::vector<std::string> out;
        for (const auto& e : Entries())
            if (e.kind == "text" && e.bold)
                out.push_back(e.text);
        return out;
    }
};

TEST_F(NomenclatureAciersTest, SquareColumnListsBarsAndTiesThenEmptyRows)
{
    TPoteau p = Carre();
    p.Nomenclature_Aciers();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].count, "4");
    EXPECT_EQ(rows[0].diameter, "12");
    EXPECT_EQ(rows[0].length, "3.24");
    EXPECT_EQ(rows[0].sketch, (std::vector<std::string>{"Droites"}));
    EXPECT_EQ(rows[1].count, "13");
    EXPECT_EQ(rows[1].diameter, "6");
    EXPECT_EQ(rows[1].length, "1.19");
    EXPECT_EQ(rows[1].sketch, (std::vector<std::string>{"26", "26"}));
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(SubDessin::nbb, 7);
    // The pen stands at the left cell of the line under the schedule.
    EXPECT_EQ(SubDessin::xo, 64);
    EXPECT_EQ(SubDessin::yo, 110);

    const double bars = 4 * kPi * 12 * 12 / 4 * 0.00785 * 3.24;
    const double ties = 13 * kPi * 6 * 6 / 4 * 0.00785 * (2 * (0.30 + 0.30 - 4 * 0.02) + 0.15);
    EXPECT_NEAR(bars, 11.506, 0.0005);
    EXPECT_NEAR(ties, 3.434, 0.0005);
    EXPECT_EQ(p.Pda, bars + ties);
    EXPECT_NEAR(p.Pda, 14.940, 0.0005);
}

TEST_F(NomenclatureAciersTest, RowTextsAndSketchStandAtTheirOffsets)
{
    SubDessin::yo = 50.6; // the row texts' baseline is cut to a whole point
    TPoteau p = Carre();
    p.Nomenclature_Aciers();
    const auto e = Entries();
    struct Where {
        const char* text;
        double x, y;
        std::int64_t align, size;
    };
    const Where expected[] = {
        {"HA", 118, 65, 0, 12},     {"4", 114, 65, 2, 12},     {"12", 152, 65, 2, 12},
        {"x", 156, 65, 0, 12},      {"3.24", 165, 65, 0, 12},  {"Droites", 224, 65.6, 0, 10},
        {"1", 67, 65.6, 0, 12},
    };
    for (const auto& w : expected) {
        const auto t = FindText(e, w.text);
        ASSERT_TRUE(t) << w.text;
        EXPECT_NEAR(t->x, w.x, 1e-9) << w.text;
        EXPECT_NEAR(t->y, w.y, 1e-9) << w.text;
        EXPECT_EQ(t->align, w.align) << w.text;
        EXPECT_EQ(t->width, w.size) << w.text;
    }
    // The tie's sketch: hook, then a fixed 38 x 14 rectangle, in the right cell.
    std::vector<SheetEntry> sketch;
    for (const auto& x : e)
        if (x.width == 0.75)
            sketch.push_back(x);
    ASSERT_EQ(sketch.size(), 2u);
    EXPECT_EQ(sketch[0].kind, "line");
    EXPECT_NEAR(sketch[0].x1, 296 + 160, 1e-9);
    EXPECT_NEAR(sketch[0].y1, 50.6 + 7, 1e-9);
    EXPECT_EQ(sketch[1].kind, "rect");
    EXPECT_NEAR(sketch[1].x1, 296 + 156, 1e-9);
    EXPECT_NEAR(sketch[1].x2, 296 + 194, 1e-9);
    EXPECT_NEAR(sketch[1].y2 - sketch[1].y1, 14, 1e-9);
}

TEST_F(NomenclatureAciersTest, TieHooksGrowWithTheDiameter)
{
    const std::pair<std::int64_t, const char*> cases[] = {{6, "1.19"}, {8, "1.24"}, {10, "1.29"}};
    for (const auto& [fi, length] : cases) {
        Module1::FDessin = NewDocument();
        TPoteau p = Carre();
        p.Fi_Trans = fi;
        p.Nomenclature_Aciers();
        const auto rows = Rows();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].length, length) << fi;
    }
}

TEST_F(NomenclatureAciersTest, StarterVariantsSetLengthsAndCranks)
{
    struct Case {
        const char* name;
        bool decal, cros, sousDalle;
        std::vector<Row> rows; // the longitudinal rows
    };
    const Case cases[] = {
        {"cranked", false, true, false, {{"4", "12", "3.34", {"324", "10"}}}},
        {"staggered cranked under slab",
         true,
         true,
         true,
         {{"4", "12", "3.24", {"Droites"}}, {"4", "12", "1.36", {"126", "10"}}}},
        {"staggered straight through the slab",
         true,
         false,
         false,
         {{"4", "12", "3.24", {"Droites"}}, {"4", "12", "1.86", {"Droites"}}}},
    };
    for (const auto& c : cases) {
        Module1::FDessin = NewDocument();
        TPoteau p = Carre();
        p.FL_Att_decal = c.decal;
        p.Fl_cros = c.cros;
        p.Fl_Arretsousdalle = c.sousDalle;
        p.Nomenclature_Aciers();
        auto rows = Rows();
        ASSERT_EQ(rows.size(), c.rows.size() + 1) << c.name;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(rows[i].count, c.rows[i].count) << c.name;
            EXPECT_EQ(rows[i].length, c.rows[i].length) << c.name;
            EXPECT_EQ(rows[i].sketch, c.rows[i].sketch) << c.name;
        }
    }
    // The crank is drawn at the bar's right end.
    Module1::FDessin = NewDocument();
    SubDessin::xo = 0;
    SubDessin::yo = 0;
    TPoteau p = Carre();
    p.Fl_cros = true;
    p.Nomenclature_Aciers();
    std::vector<SheetEntry> bars;
    for (const auto& e : Entries())
        if (e.kind == "line" && e.width == 0.75)
            bars.push_back(e);
    ASSERT_GE(bars.size(), 2u);
    EXPECT_EQ(bars[0].x1, 150);
    EXPECT_EQ(bars[0].y1, 13);
    EXPECT_EQ(bars[0].x2, 205);
    EXPECT_EQ(bars[1].x2, 198);
    EXPECT_EQ(bars[1].y2, 6);
}

TEST_F(NomenclatureAciersTest, ExtraBarsAndPinsFollowTheLoadBearingRule)
{
    struct Case {
        const char* name;
        std::int64_t resist, supa, supb, fiSupa, fiSupb;
        bool decal;
        std::vector<std::string> counts; // row counts in schedule order
    };
    const Case cases[] = {
        // Extra bars along b not load-bearing: own row; no pins under 20 mm.
        {"b extra, 14 mm", 4, 0, 1, 0, 14, false, {"4", "2", "13"}},
        {"b extra, 20 mm", 4, 0, 1, 0, 20, false, {"4", "2", "13", "13"}},
        // Along b in the main row, along a their own row; pins across a always,
        // across b only from 20 mm.
        {"a extra, 14 mm", 6, 2, 1, 14, 14, false, {"6", "4", "13", "13"}},
        {"a extra, 25 mm", 6, 2, 1, 25, 14, false, {"6", "4", "13", "13", "26"}},
        // Everything load-bearing: pins both ways.
        {"all load-bearing", 10, 2, 1, 14, 14, false, {"10", "13", "13", "26"}},
        // Staggered starters keep row 2 before the extra bars.
        {"staggered with b extra", 4, 0, 1, 0, 14, true, {"4", "4", "2", "13"}},
    };
    for (const auto& c : cases) {
        Module1::FDessin = NewDocument();
        TPoteau p = Carre();
        p.b = 0.40;
        p.Form = 2;
        p.Nbbar_resist = c.resist;
        p.Nbbar_Supa = c.supa;
        p.Nbbar_Supb = c.supb;
        p.Fi_Supa = c.fiSupa;
        p.Fi_Supb = c.fiSupb;
        p.FL_Att_decal = c.decal;
        p.Nomenclature_Aciers();
        std::vector<std::string> counts;
        double mass = 0;
        for (const auto& r : Rows()) {
            counts.push_back(r.count);
            mass += std::stod(r.count) * std::stod(r.diameter) * std::stod(r.diameter) * std::stod(r.length);
        }
        EXPECT_EQ(counts, c.counts) << c.name;
        // Every row listed is in the mass (to the rounding of shown lengths).
        EXPECT_NEAR(p.Pda, kPi / 4 * 0.00785 * mass, 0.01 * p.Pda) << c.name;
    }
    // Pins across a are 0.26 m straight and marked 26; across b 0.36 m.
    Module1::FDessin = NewDocument();
    TPoteau p = Carre();
    p.b = 0.40;
    p.Form = 2;
    p.Nbbar_resist = 10;
    p.Nbbar_Supa = 2;
    p.Nbbar_Supb = 1;
    p.Fi_Supa = 14;
    p.Fi_Supb = 14;
    const auto rows = (p.Nomenclature_Aciers(), Rows());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].length, "0.41");
    EXPECT_EQ(rows[2].sketch, (std::vector<std::string>{"26"}));
    EXPECT_EQ(rows[3].length, "0.51");
    EXPECT_EQ(rows[3].sketch, (std::vector<std::string>{"36"}));
    // The tie of a rectangle shows its longer side first.
    EXPECT_EQ(rows[1].sketch, (std::vector<std::string>{"36", "26"}));
}

TEST_F(NomenclatureAciersTest, CircularColumnGetsAHoopAndNoPins)
{
    TPoteau p = Carre();
    p.Form = 1;
    p.a = 0.40;
    p.b = 0.40;
    p.Nbbar_resist = 6;
    p.Nbbar_mini = 6;
    p.Nbbar_Supa = 1;
    p.Nbbar_Supb = 1;
    p.Fi_Supa = 25;
    p.Fi_Supb = 25;
    p.Nomenclature_Aciers();
    const auto rows = Rows();
    // The extra-bar rows still follow their rule; no pin rows.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3].length, "1.47");
    EXPECT_EQ(rows[3].sketch, (std::vector<std::string>{"36"}));
    const auto e = Entries();
    int ovals = 0;
    for (const auto& x : e)
        ovals += x.kind == "oval";
    EXPECT_EQ(ovals, 1);
    const auto hoop = FindText(e, "36");
    ASSERT_TRUE(hoop);
    EXPECT_EQ(hoop->width, 12);
}

TEST_F(NomenclatureAciersTest, CondensedScheduleIsOneColumnWithoutEmptyRows)
{
    Module1::Fl_Dessin_Cond = true;
    TPoteau p = Carre();
    p.Nomenclature_Aciers();
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(SubDessin::nbb, 3);
    const auto e = Entries();
    int rects = 0; // no frames: the tie's sketch is the only rectangle
    for (const auto& x : e)
        rects += x.kind == "rect";
    EXPECT_EQ(rects, 1);
    const auto two = FindText(e, "2");
    ASSERT_TRUE(two);
    EXPECT_EQ(two->x, 67);
    EXPECT_EQ(two->y, 50 + 19 + 15);
    EXPECT_EQ(SubDessin::yo, 50 + 38);
}

} // namespace
