// The section's reinforcement and dimensions: tie and hooks, corner and
// extra bars with their pitches, pins by the schedule's rule, the hoop of a
// circular column, and the overall dimensions.
#include "column/SheetFixture.h"

#include "column/TPoteau.h"

namespace {

class CoupeAcierTest : public SheetFixture {
protected:
    // 0.25 x 0.40, cover 0.025, 100 points per m, origin (300, 200).
    static TPoteau Poteau()
    {
        TPoteau p;
        p.Form = 2;
        p.a = 0.25;
        p.b = 0.40;
        p.Enro = 0.025;
        p.Nbbar_mini = 4;
        p.Nbbar_resist = 4;
        p.ecx = 100;
        p.ecy = 100;
        return p;
    }

    void SetUp() override
    {
        SheetFixture::SetUp();
        SubDessin::xo = 300;
        SubDessin::yo = 200;
    }

    static int Count(const std::vector<SheetEntry>& e, const char* kind, double width)
    {
        int n = 0;
        for (const auto& x : e)
            n += x.kind == kind && x.width == width;
        return n;
    }
};

TEST_F(CoupeAcierTest, SquareTieWithCornerBarsOnly)
{
    TPoteau p = Poteau();
    p.b = 0.25;
    SubDessin::dx = 7;
    SubDessin::dy = 7;
    p.Coupe_Acier();
    const auto e = Entries();
    ASSERT_EQ(e.size(), 7u);
    EXPECT_EQ(e[0].kind, "rrect");
    EXPECT_NEAR(e[0].x1, 302.5, 1e-9);
    EXPECT_NEAR(e[0].x2, 322.5, 1e-9);
    EXPECT_EQ(e[0].width, 1.25);
    EXPECT_EQ(Count(e, "line", 1.25), 2);
    EXPECT_EQ(Count(e, "oval", 0.75), 4);
    EXPECT_EQ(SubDessin::dx, 0);
    EXPECT_EQ(SubDessin::dy, 0);
}

TEST_F(CoupeAcierTest, ExtraBarsFollowTheOrientationAndPinsTheScheduleRule)
{
    struct Case {
        const char* name;
        bool turned;
        std::int64_t resist, supa, supb, fiSupa, fiSupb;
        int bars, pinLines; // pins: 3 lines each
    };
    const Case cases[] = {
        {"not load-bearing, 16 mm", true, 4, 1, 2, 16, 16, 4 + 2 + 4, 0},
        {"not load-bearing, b family 20 mm", true, 4, 1, 2, 16, 20, 4 + 2 + 4, 6},
        {"turned back", false, 4, 1, 2, 16, 20, 4 + 2 + 4, 6},
        // Only the family along b bears load: the schedule lists pins for it
        // alone, and so does the section.
        {"b family load-bearing", true, 8, 1, 2, 16, 16, 4 + 2 + 4, 6},
        {"both load-bearing", true, 10, 1, 2, 16, 16, 4 + 2 + 4, 9},
    };
    for (const auto& c : cases) {
        Module1::FDessin = NewDocument();
        TPoteau p = Poteau();
        p.Fl_sensdessin_a = c.turned;
        p.Nbbar_resist = c.resist;
        p.Nbbar_Supa = c.supa;
        p.Nbbar_Supb = c.supb;
        p.Fi_Supa = c.fiSupa;
        p.Fi_Supb = c.fiSupb;
        p.Coupe_Acier();
        const auto e = Entries();
        EXPECT_EQ(Count(e, "oval", 0.75), c.bars) << c.name;
        EXPECT_EQ(Count(e, "line", 1.25) - 2, c.pinLines) << c.name;
        const double w = ((c.turned ? 0.25 : 0.40) - 0.05) * 100;
        const double h = ((c.turned ? 0.40 : 0.25) - 0.05) * 100;
        const double nx = c.turned ? 1 : 2;
        const double ny = c.turned ? 2 : 1;
        EXPECT_NEAR(SubDessin::dx, w / (nx + 1) - 3, 1e-9) << c.name;
        EXPECT_NEAR(SubDessin::dy, h / (ny + 1) - 3, 1e-9) << c.name;
    }
}

TEST_F(CoupeAcierTest, CircularHoopWithBarsAroundIt)
{
    TPoteau p = Poteau();
    p.Form = 1;
    p.a = 0.40;
    p.b = 0.40;
    p.Nbbar_resist = 6;
    p.Nbbar_mini = 6;
    SubDessin::dx = 7;
    p.Coupe_Acier();
    const auto e = Entries();
    EXPECT_EQ(Count(e, "oval", 1.25), 1);
    EXPECT_EQ(Count(e, "oval", 0.75), 6);
    EXPECT_EQ(Count(e, "line", 1.25), 2);
    // First bar right of the centre (302.5 + 17.5 + 13.5 - 3.25).
    EXPECT_NEAR(e[1].x1, 320 + 13.5 - 3.25, 1e-9);
    EXPECT_NEAR(e[1].y1, 220 - 3.25, 1e-9);
    EXPECT_EQ(SubDessin::dx, 7);

    const std::size_t mark = Mark();
    p.Coupe_Cotation();
    EXPECT_EQ(Texts(Entries(mark)), (std::vector<std::string>{"40"}));
}

TEST_F(CoupeAcierTest, DimensionsInCentimetres)
{
    TPoteau p = Poteau();
    p.Fl_sensdessin_a = true;
    p.Coupe_Cotation();
    const auto e = Entries();
    const auto top = FindText(e, "25");
    ASSERT_TRUE(top);
    EXPECT_EQ(top->align, 1);
    EXPECT_NEAR(top->x, 312.5, 1e-9);
    EXPECT_EQ(top->y, 155);
    const auto left = FindText(e, "40");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->align, 2);
    EXPECT_NEAR(left->x, 255, 1e-9);
    EXPECT_NEAR(left->y, 226, 1e-9);
    EXPECT_EQ(Count(e, "line", 0.25), 6);
}

// A pin across the section holds each extra bar of the side faces: the pin
// one point above the bar's top across the whole tie, its hooks 8 points
// lower at both sides.
TEST_F(CoupeAcierTest, PinsOfTheSideFacesRunAcrossTheTie)
{
    TPoteau p = Poteau();
    p.Fl_sensdessin_a = true; // b along y: its extra bars on the side faces
    p.Nbbar_Supb = 1;
    p.Fi_Supb = 20;
    p.Coupe_Acier();
    const auto e = Entries();
    // Tie box 302.5..322.5 x 202.5..237.5; pitch 35 / 2 - 3 = 14.5.
    const double yp = 202.5 - 1 + 14.5;
    struct Trait {
        double x1, y1, x2, y2;
    };
    const Trait attendus[] = {
        {302.5, yp, 322.5, yp},
        {302.5, yp + 8, 314.5, yp + 8},
        {310.5, yp + 8, 322.5, yp + 8},
    };
    // Tie, two hooks, four corner bars, the two extra bars, then the pin.
    ASSERT_EQ(e.size(), 12u);
    EXPECT_NEAR(e[7].y1, 202.5 + 14.5, 1e-9);
    EXPECT_NEAR(e[8].x1, 322.5 - 7, 1e-9);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& x = e[9 + i];
        SCOPED_TRACE(i);
        EXPECT_EQ(x.kind, "line");
        EXPECT_EQ(x.width, 1.25);
        EXPECT_NEAR(x.x1, attendus[i].x1, 1e-9);
        EXPECT_NEAR(x.y1, attendus[i].y1, 1e-9);
        EXPECT_NEAR(x.x2, attendus[i].x2, 1e-9);
        EXPECT_NEAR(x.y2, attendus[i].y2, 1e-9);
    }
}

} // namespace
