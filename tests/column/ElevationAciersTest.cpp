// The reinforcement elevation: outer and intermediate bars with their
// cranks, staggered starters with mark 2, ties with half spacings at the
// ends, and the chain of their spacings.
#include "column/SheetFixture.h"

#include "column/TPoteau.h"

#include <cmath>

namespace {

class ElevationAciersTest : public SheetFixture {
protected:
    // 0.30 x 0.40, cover 0.03, bars 3.24 m, levels 0 to 3.00; 100 points per
    // m, origin (200, 700).
    static TPoteau Poteau()
    {
        TPoteau p;
        p.Form = 2;
        p.a = 0.30;
        p.b = 0.40;
        p.Enro = 0.03;
        p.L0 = 3.00;
        p.HAcier = 3.24;
        p.Long_Att = 0.54;
        p.Fi_resist = 12;
        p.Nbbar_resist = 4;
        p.Espa_Trans = 20;
        p.Nbbar_Trans = 10;
        p.NbFrette_b = 1;
        p.ecx = 100;
        p.ecy = 100;
        return p;
    }

    void SetUp() override
    {
        SheetFixture::SetUp();
        SubDessin::xo = 200;
        SubDessin::yo = 700;
    }

    static std::vector<SheetEntry> Of(const std::vector<SheetEntry>& e, const char* kind, double width)
    {
        std::vector<SheetEntry> out;
        for (const auto& x : e)
            if (x.kind == kind && x.width == width)
                out.push_back(x);
        return out;
    }
};

TEST_F(ElevationAciersTest, TiesAndTheirChain)
{
    struct Case {
        std::int64_t nb, fb, fh;
        std::vector<double> heights; // cm above the bottom level
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {10, 1, 0, {10, 30, 50, 70, 90, 110, 130, 150, 170, 190},
         {"10", "20", "20", "20", "20", "20", "20", "20", "20", "20"}},
        {3, 0, 0, {20, 40, 60}, {"20", "20", "20"}},
        {5, 1, 2, {10, 30, 50, 60, 70}, {"10", "20", "20", "10", "10"}},
    };
    for (const auto& c : cases) {
        Module1::FDessin = NewDocument();
        TPoteau p = Poteau();
        p.Nbbar_Trans = c.nb;
        p.NbFrette_b = c.fb;
        p.NbFrette_h = c.fh;
        p.Elevation_Aciers();
        const auto e = Entries();
        std::vector<double> heights;
        for (const auto& x : Of(e, "line", 1.25))
            if (x.y1 == x.y2) {
                EXPECT_NEAR(x.x1, 203, 1e-9);
                EXPECT_NEAR(x.x2, 237, 1e-9);
                heights.push_back(std::round((700 - x.y1) * 1000) / 1000);
            }
        EXPECT_EQ(heights, c.heights) << c.nb;
        EXPECT_EQ(Texts(e), c.texts) << c.nb;
        // The first text sits 6 points under the middle of its interval.
        const auto first = FindText(e, c.texts[0]);
        ASSERT_TRUE(first);
        EXPECT_NEAR(first->x, 280, 1e-9);
        const double gap = c.fb > 0 ? 10 : 20;
        EXPECT_NEAR(first->y, 700 - c.heights[0] + gap / 2 + 6, 1e-9);
    }
}

// At the full sheet's own scale the drop of each spacing text under its tick
// is summed first, then added to the tick's height, to the last bit.
TEST_F(ElevationAciersTest, ChainTextsDropHalfTheirIntervalAndSixPointsUnderTheirTick)
{
    TPoteau p = Poteau();
    p.ecx = p.ecy = 5 * (72 / 2.54);
    p.Espa_Trans = 15;
    p.Nbbar_Trans = 20;
    p.NbFrette_b = 1;
    p.NbFrette_h = 2;
    SubDessin::xo = 140;
    SubDessin::yo = 792;
    p.Elevation_Aciers();
    const auto e = Entries();
    std::size_t texts = 0;
    for (std::size_t i = 0; i + 1 < e.size(); ++i) {
        if (e[i].kind != "text" || e[i].bold)
            continue;
        const SheetEntry& tick = e[i + 1]; // each text comes before its tick
        ASSERT_EQ(tick.kind, "line") << e[i];
        const double interval = e[i].text == "8" ? 15.0 / 400 : 15.0 / 200;
        const double g = interval * p.ecy + 6;
        EXPECT_EQ(e[i].y, tick.y1 + g) << texts << " " << e[i];
        ++texts;
    }
    EXPECT_EQ(texts, 20u);
}

TEST_F(ElevationAciersTest, BarsAndCranks)
{
    TPoteau p = Poteau();
    p.Fl_cros = true;
    p.Nbbar_Supb = 2;
    p.Elevation_Aciers();
    const auto bars = Of(Entries(), "line", 1.25);
    // Outer bars, their cranks inwards, then two intermediate bars with
    // cranks towards +x.
    EXPECT_NEAR(bars[0].x1, 205, 1e-9);
    EXPECT_NEAR(bars[0].y1, 699, 1e-9);
    EXPECT_NEAR(bars[0].y2, 699 - 324, 1e-9);
    EXPECT_NEAR(bars[1].x1, 235, 1e-9);
    EXPECT_NEAR(bars[2].x2, 211, 1e-9);
    EXPECT_NEAR(bars[3].x2, 229, 1e-9);
    EXPECT_NEAR(SubDessin::dx, 28.0 / 3, 1e-9);
    EXPECT_NEAR(bars[4].x1, 206 + 28.0 / 3, 1e-9);
    EXPECT_NEAR(bars[5].x2, bars[4].x1 + 6, 1e-9);
    EXPECT_NEAR(bars[6].x1, 206 + 56.0 / 3, 1e-9);

    // Circular, 6 bars: two intermediate bars over b.
    Module1::FDessin = NewDocument();
    SubDessin::dx = -1;
    p = Poteau();
    p.Form = 1;
    p.b = 0.30;
    p.Nbbar_resist = 6;
    p.Elevation_Aciers();
    EXPECT_NEAR(SubDessin::dx, 6, 1e-9);
    // A face without extra bars leaves the pitch alone.
    Module1::FDessin = NewDocument();
    p = Poteau();
    p.Elevation_Aciers();
    EXPECT_NEAR(SubDessin::dx, 6, 1e-9);
}

TEST_F(ElevationAciersTest, StaggeredStartersCarryMarkTwo)
{
    TPoteau p = Poteau();
    p.FL_Att_decal = true;
    p.Fl_cros = true;
    p.Fl_Arretsousdalle = true;
    p.HAcier = 2.97;
    p.Elevation_Aciers();
    const auto e = Entries();
    const auto bars = Of(e, "line", 1.25);
    // Outer bars without cranks, then the left starter 0.05 m inside the
    // cover from L0 - R to L0 + Long_Att, and its crank.
    EXPECT_NEAR(bars[2].x1, 208, 1e-9);
    EXPECT_NEAR(bars[2].y1, 700 - (3.00 - (0.03 + 0.54 + 0.15)) * 100, 1e-9);
    EXPECT_NEAR(bars[2].y2, 700 - 354, 1e-9);
    EXPECT_NEAR(bars[3].x2, 214, 1e-9);
    const auto mark = FindText(e, "2");
    ASSERT_TRUE(mark);
    EXPECT_NEAR(mark->x, 208 + 40 + 30 + 3, 1e-9);
    EXPECT_NEAR(mark->y, 700 - 327 + 5, 1e-9);
}

// Starters from L0 - R (R growing by the beam and the slab when the bars stop
// under the beam) to L0 + Long_Att, 0.05 m inside the cover, each followed
// by its crank when cranked; then the leader across the column to mark 2;
// the intermediate bars run up to the starters' top.
TEST_F(ElevationAciersTest, StaggeredStartersAndIntermediateBarsReachTheStartersTop)
{
    struct Case {
        bool sousDalle, cros;
        double yBas; // sheet y of the starters' foot
    };
    const Case cases[] = {
        {true, true, 700 - (3.00 - 0.72) * 100},
        {false, true, 700 - (3.00 - 1.32) * 100},
        {false, false, 700 - (3.00 - 1.32) * 100},
    };
    for (const auto& c : cases) {
        Module1::FDessin = NewDocument();
        TPoteau p = Poteau();
        p.FL_Att_decal = true;
        p.Fl_cros = c.cros;
        p.Fl_Arretsousdalle = c.sousDalle;
        p.Ht_Poutre = 0.40;
        p.Ep_plancher = 0.20;
        p.HAcier = 2.97;
        p.Nbbar_Supb = 1;
        p.Elevation_Aciers();
        const auto e = Entries();
        // Outer bars (no cranks), starters, one intermediate bar, then ties.
        const std::vector<SheetEntry> expected = [&] {
            std::vector<SheetEntry> v;
            const auto line = [&v](double x1, double y1, double x2, double y2, double w) {
                SheetEntry x;
                x.kind = "line";
                x.x1 = x1, x.y1 = y1, x.x2 = x2, x.y2 = y2, x.width = w;
                v.push_back(x);
            };
            line(205, 699, 205, 699 - 297, 1.25);
            line(235, 699, 235, 699 - 297, 1.25);
            line(208, c.yBas, 208, 346, 1.25);
            if (c.cros)
                line(208, 346, 214, 352, 1.25);
            line(232, c.yBas, 232, 346, 1.25);
            if (c.cros)
                line(232, 346, 226, 352, 1.25);
            line(208, 373, 278, 373, 0.25);
            return v;
        }();
        ASSERT_GT(e.size(), expected.size() + 2);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto& x = e[i];
            const auto& w = expected[i];
            EXPECT_TRUE(x.kind == "line" && std::abs(x.x1 - w.x1) < 1e-9 && std::abs(x.y1 - w.y1) < 1e-9 &&
                        std::abs(x.x2 - w.x2) < 1e-9 && std::abs(x.y2 - w.y2) < 1e-9 && x.width == w.width)
                << c.sousDalle << c.cros << " #" << i << " " << x;
        }
        // Mark 2 at the leader's end: its number, then its box.
        std::size_t i = expected.size();
        EXPECT_EQ(e[i].text, "2");
        EXPECT_EQ(e[i + 1].kind, "rect");
        EXPECT_NEAR(e[i + 1].x1, 278, 1e-9);
        EXPECT_NEAR(e[i + 1].y1, 373 - 7, 1e-9);
        // The intermediate bar at 206 + (40 - 12) / 2, up to 1 point above
        // L0 + Long_Att, its crank towards +x.
        i += 2;
        EXPECT_NEAR(e[i].x1, 220, 1e-9) << e[i];
        EXPECT_NEAR(e[i].y1, 699, 1e-9) << e[i];
        EXPECT_NEAR(e[i].y2, 699 - 354, 1e-9) << e[i];
        if (c.cros) {
            EXPECT_NEAR(e[i + 1].x2, 226, 1e-9) << e[i + 1];
            EXPECT_NEAR(e[i + 1].y2, 699 - 354 + 6, 1e-9) << e[i + 1];
        } else {
            EXPECT_EQ(e[i + 1].y1, e[i + 1].y2) << "no crank: the first tie follows " << e[i + 1];
        }
    }
}

} // namespace
