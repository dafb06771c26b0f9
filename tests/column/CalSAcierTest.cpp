// Slenderness, alpha, sections and the steel rules, on the column's own
// operations with the shared state set by hand.
#include "ColumnFixture.h"

#include <cmath>

namespace {

using Strings = std::vector<std::string>;

class SteelRules : public ColumnFixture {
protected:
    // The shared state and a column for Cal_SAcier: Fc28 25, Fe 500, Cf 0.7.
    TPoteau& Section(int form, double a, double b, double l0 = 3)
    {
        Module1::Fc28 = 25;
        Module1::FeE = 500;
        Module1::Cf = 0.7;
        TPoteau& c = Column();
        c.Form = form;
        c.a = a;
        c.b = b;
        c.L0 = l0;
        return c;
    }

    // Runs Verif_Acier and returns the error codes it showed.
    Strings Verify()
    {
        Strings codes;
        for (int i = 0; i < 3; ++i)
            platform::TestHooks::AnswerNextModal([&codes](platform::Window& w) {
                auto& e = dynamic_cast<DialErreur&>(w);
                for (std::int64_t code = 1; code <= 12; ++code)
                    if (e.Message(code) == e.StaticText1().Text())
                        codes.push_back("E" + std::to_string(code));
                e.PushButton1().Press();
            });
        Column().Verif_Acier();
        platform::TestHooks::Reset();
        return codes;
    }
};

TEST_F(SteelRules, WorkedExampleOfTheSquareColumn)
{
    Section(0, 0.30, 0.30);
    Module1::Nu = 1.125;
    Module1::Ne = 0.8;
    Column().Cal_SAcier();
    EXPECT_NEAR(Module1::Lenda, 24.2487, 1e-9) << "3.4641, not 2 sqrt 3";
    EXPECT_NEAR(Module1::Alpha, 0.775548, 5e-7);
    EXPECT_NEAR(Module1::S, 0.09, 1e-15);
    EXPECT_NEAR(Module1::Br, 0.0784, 1e-15);
    EXPECT_NEAR(Module1::rel, 4.8, 1e-15);
    EXPECT_NEAR(Module1::Sa, -0.0291, 5e-5) << "the ultimate requirement, not clamped";
    EXPECT_EQ(Verify(), Strings{});
    EXPECT_EQ(Module1::Sa, 4.8);
    EXPECT_EQ(Module1::rel, 45);
    EXPECT_EQ(W().StaticA().Text(), "4.80");

    Module1::Nu = 3.525;
    Module1::Ne = 2.5;
    Column().Cal_SAcier();
    EXPECT_NEAR(Module1::Sa, 71.146, 5e-4);
    EXPECT_EQ(Verify(), Strings{"E9"});
    EXPECT_EQ(W().StaticA().Text(), kMark);
}

TEST_F(SteelRules, ServiceRequirementGovernsWhenLarger)
{
    // A service load with no ultimate load: the concrete at 0.6 fc28 and the
    // steel counted 15 times decide.
    Section(0, 0.30, 0.30);
    Module1::Nu = 0.0;
    Module1::Ne = 2.0;
    Column().Cal_SAcier();
    EXPECT_NEAR(Module1::Sa, (2.0 / (0.6 * 25) - 0.09) / 15 * 10000, 1e-12);
}

TEST_F(SteelRules, AlphaChangesFormulaAbove50AndIsDividedByTheLoadAge)
{
    const struct {
        double above; // relative excess of the slenderness over 50
        bool avant28, avant90;
        double alpha;
    } cases[] = {
        {0, false, false, 0.603623}, // Lenda 50 exactly: the first formula
        {0, true, false, 0.603623 / 1.2},
        {0, false, true, 0.603623 / 1.1},
        {0, true, true, 0.603623 / 1.1},
        {1e-9, false, false, 0.6}, // just above 50: the second
    };
    for (const auto& c : cases) {
        Mark("Avant28jours", c.avant28);
        Mark("Avant90jours", c.avant90);
        // A circle: k = 4, so Lenda = 4 L0 Cf / a = 50 for L0 Cf = 12.5 a.
        Section(1, 0.4, 0.4);
        Module1::Cf = 1;
        Column().L0 = 5 * (1 + c.above);
        Module1::Nu = Module1::Ne = 1;
        Column().Cal_SAcier();
        EXPECT_NEAR(Module1::Alpha, c.alpha, 5e-7) << c.above << c.avant28 << c.avant90;
    }
    Column().L0 = 5;
    Column().Cal_SAcier();
    EXPECT_EQ(Module1::Lenda, 50);
}

TEST_F(SteelRules, SectionsAndMinimaByShape)
{
    const struct {
        int form;
        double a, b;
        double s, br, perimeter;
        double raised; // Verif_Acier with a negligible requirement
    } cases[] = {
        {1, 0.30, 0.30, 0.0706858, 0.0615752, 3.76991, 3.76991},
        {0, 0.20, 0.20, 0.04, 0.0324, 3.2, 3.2},
        {2, 0.50, 1.00, 0.5, 0.4704, 12, 12}, // perimeter 12 against 0.2 % 10
        {2, 1.00, 2.00, 2, 1.9404, 24, 40},   // perimeter 24 against 0.2 % 40
    };
    for (const auto& c : cases) {
        Section(c.form, c.a, c.b);
        Module1::Nu = Module1::Ne = 0.01;
        Column().Cal_SAcier();
        EXPECT_NEAR(Module1::S, c.s, 5e-8) << c.a << "x" << c.b;
        EXPECT_NEAR(Module1::Br, c.br, 5e-8) << c.a << "x" << c.b;
        EXPECT_NEAR(Module1::rel, c.perimeter, 5e-6) << c.a << "x" << c.b;
        EXPECT_EQ(Verify(), Strings{});
        EXPECT_NEAR(Module1::Sa, c.raised, 5e-6) << c.a << "x" << c.b;
        EXPECT_EQ(Module1::rel, 500 * Module1::S) << "5 % of B last";
    }
}

TEST_F(SteelRules, VerificationBoundsAreStrictAndReportOneErrorAtMost)
{
    const struct {
        const char* what;
        double sa, lenda;
        Strings errors;
        const char* shown;
    } cases[] = {
        {"exactly 5 %", 20, 30, {}, "20.00"},
        {"above 5 %", 20.01, 30, {"E9"}, nullptr},
        {"slenderness 70", 10, 70, {}, "10.00"},
        {"slenderness above 70", 10, 70.01, {"E2"}, nullptr},
        {"both: the maximum alone", 25, 90, {"E9"}, nullptr},
        {"equal to the perimeter minimum", 3.2, 30, {}, "3.20"},
    };
    for (const auto& c : cases) {
        Module1::S = 0.04; // square 0.20: minima 3.2 and 0.8, maximum 20
        Module1::rel = 3.2;
        Module1::Sa = c.sa;
        Module1::Lenda = c.lenda;
        EXPECT_EQ(Verify(), c.errors) << c.what;
        EXPECT_EQ(W().StaticA().Text(), c.shown ? c.shown : kMark) << c.what;
        EXPECT_EQ(Module1::Sa, c.sa) << c.what << ": only the label shows the mark";
    }
}

TEST_F(SteelRules, LabelHoldsTheRaisedSectionWhileTheMessageIsOpen)
{
    Module1::S = 0.04;
    Module1::rel = 3.2;
    Module1::Sa = -5;
    Module1::Lenda = 80;
    std::string shown;
    platform::TestHooks::AnswerNextModal([&](platform::Window& w) {
        shown = W().StaticA().Text();
        w.PressReturn();
    });
    Column().Verif_Acier();
    EXPECT_EQ(shown, "3.20");
    EXPECT_EQ(W().StaticA().Text(), kMark);
}

} // namespace
