// The section's bar marks: one numbered box per schedule row that the
// section shows, numbered as the schedule numbers them, each at the end of
// its leader right of the section.
#include "column/SheetFixture.h"

#include "column/TPoteau.h"

namespace {

class CoupeRepereTest : public SheetFixture {
protected:
    // Square 0.30, cover 0.02, 141.732 points per m, origin (300, 200).
    static TPoteau Poteau()
    {
        TPoteau p;
        p.Form = 0;
        p.a = 0.30;
        p.b = 0.30;
        p.Enro = 0.02;
        p.Nbbar_mini = 4;
        p.Nbbar_resist = 4;
        p.Fi_Supa = 12;
        p.Fi_Supb = 12;
        p.ecx = 141.732;
        p.ecy = 141.732;
        return p;
    }

    void SetUp() override
    {
        SheetFixture::SetUp();
        SubDessin::xo = 300;
        SubDessin::yo = 200;
    }

    // The numbers in the boxes, in order.
    static std::vector<std::string> Numbers() { return Texts(Entries()); }
};

TEST_F(CoupeRepereTest, SquareWithCornerBarsOnly)
{
    TPoteau p = Poteau();
    p.Coupe_Acier();
    const std::size_t mark = Mark();
    p.Coupe_Repere_Rect();
    const auto e = Entries(mark);
    EXPECT_EQ(Texts(e), (std::vector<std::string>{"1", "2"}));
    const double X0 = 300 + 0.02 * 141.732;
    const double w = 0.26 * 141.732;
    const double XE = 300 + 0.30 * 141.732 + 20;
    // Main bars along the top row of bars, from inside the corner bar.
    EXPECT_NEAR(e[0].x1, X0 + w - 5, 1e-9);
    EXPECT_NEAR(e[0].x2, XE, 1e-9);
    // The tie's leader comes down 20 points from its bottom side.
    EXPECT_NEAR(e[3].x1, XE - 20 - w / 2 - 5, 1e-9);
    EXPECT_NEAR(e[3].y2 - e[3].y1, 20, 1e-9);
    EXPECT_EQ(SubDessin::nbb, 3);
}

TEST_F(CoupeRepereTest, MarksFollowTheScheduleRows)
{
    struct Case {
        const char* name;
        bool turned, decal;
        std::int64_t resist, supa, supb, fi;
        std::vector<std::string> numbers;
    };
    const Case cases[] = {
        {"staggered starters keep 2", false, true, 4, 0, 0, 12, {"1", "3"}},
        {"own rows, 12 mm", false, false, 4, 1, 1, 12, {"1", "2", "3", "4"}},
        {"own rows, 20 mm", false, false, 4, 1, 1, 20, {"1", "2", "3", "4", "5", "6"}},
        {"own rows, turned", true, false, 4, 1, 1, 12, {"1", "2", "3", "4"}},
        {"all load-bearing", false, false, 8, 1, 1, 12, {"1", "2", "3", "4"}},
        {"all load-bearing, turned", true, false, 8, 1, 1, 12, {"1", "2", "3", "4"}},
        {"b family load-bearing", false, false, 6, 1, 1, 12, {"1", "2", "3", "4"}},
    };
    for (const auto& c : cases) {
        Module1::FDessin = NewDocument();
        TPoteau p = Poteau();
        p.b = 0.40;
        p.Fl_sensdessin_a = c.turned;
        p.FL_Att_decal = c.decal;
        p.Nbbar_resist = c.resist;
        p.Nbbar_Supa = c.supa;
        p.Nbbar_Supb = c.supb;
        p.Fi_Supa = c.fi;
        p.Fi_Supb = c.fi;
        p.Coupe_Acier();
        const std::size_t mark = Mark();
        p.Coupe_Repere_Rect();
        EXPECT_EQ(Texts(Entries(mark)), c.numbers) << c.name;
        // Every box begins 20 points right of the section.
        for (const auto& x : Entries(mark)) {
            if (x.kind == "rect") {
                EXPECT_NEAR(x.x1, 300 + (c.turned ? 0.30 : 0.40) * 141.732 + 20, 1e-9) << c.name;
            }
        }
    }
}

TEST_F(CoupeRepereTest, CircularBarsAndHoop)
{
    for (const bool decal : {false, true}) {
        Module1::FDessin = NewDocument();
        TPoteau p = Poteau();
        p.Form = 1;
        p.FL_Att_decal = decal;
        p.Coupe_Repere_Rond();
        const auto e = Entries();
        EXPECT_EQ(Texts(e), (std::vector<std::string>{"1", decal ? "3" : "2"}));
        EXPECT_NEAR(e[0].y1, 200 + 0.15 * 141.732, 1e-9);
        EXPECT_NEAR(e[0].x2, 300 + 0.30 * 141.732 + 10, 1e-9);
        EXPECT_EQ(SubDessin::nbb, decal ? 3 : 2);
    }
}

// Section turned (a along x), pins of both families: the mark of the pins
// along a runs below the section when the side faces hold one extra bar
// each, and straight out two half-pitches lower when they hold two or more.
TEST_F(CoupeRepereTest, TurnedPinsOfSideAMarkDetourOrRunStraight)
{
    const double s = 141.732;
    const double w = 0.26 * s, h = 0.36 * s;
    const double XE = 300 + 0.30 * s + 20;
    const double dx = w / 2 - 3;
    const double xq = 300 + dx + 10;
    struct Case {
        std::int64_t supb;
        std::vector<double> leader; // x, y of each point in turn
    };
    // Running height: the tie at Y + hy + 2, then one half pitch for the pins
    // along b and one more for those along a.
    const double hy1 = (h / 2 - 3) / 2;
    const double hy2 = (h / 3 - 3) / 2;
    const double r1 = 200 + hy1 + 2 + hy1 + hy1;
    const double r2 = 200 + hy2 + 2 + hy2 + hy2;
    const double yd = 200 + 0.40 * s + 30;
    const Case cases[] = {
        {1, {xq, r1, xq + 6, r1, xq + 6, yd, XE, yd}},
        {2, {xq, r2 + 2 * hy2, XE, r2 + 2 * hy2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.supb);
        Module1::FDessin = NewDocument();
        TPoteau p = Poteau();
        p.b = 0.40;
        p.Fl_sensdessin_a = true;
        p.Nbbar_Supa = 1;
        p.Nbbar_Supb = c.supb;
        p.Fi_Supa = 20;
        p.Fi_Supb = 20;
        p.Coupe_Acier();
        const std::size_t mark = Mark();
        p.Coupe_Repere_Rect();
        const auto e = Entries(mark);
        ASSERT_EQ(Texts(e).back(), "6");
        const std::size_t n = c.leader.size() / 2 - 1; // leader lines
        ASSERT_GE(e.size(), n + 2);
        std::vector<double> drawn;
        for (std::size_t i = e.size() - 2 - n; i < e.size() - 2; ++i) {
            ASSERT_EQ(e[i].kind, "line");
            EXPECT_EQ(e[i].width, 0.25);
            if (drawn.empty()) {
                drawn.push_back(e[i].x1);
                drawn.push_back(e[i].y1);
            }
            drawn.push_back(e[i].x2);
            drawn.push_back(e[i].y2);
        }
        ASSERT_EQ(drawn.size(), c.leader.size());
        for (std::size_t i = 0; i < drawn.size(); ++i)
            EXPECT_NEAR(drawn[i], c.leader[i], 1e-9) << i;
        // Its box at the leader's end.
        EXPECT_NEAR(e.back().x1, XE, 1e-9);
        EXPECT_NEAR((e.back().y1 + e.back().y2) / 2, c.leader.back(), 1e-9);
    }
}

} // namespace
