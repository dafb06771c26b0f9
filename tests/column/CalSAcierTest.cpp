// The column's own operations Cal_SAcier and Verif_Acier, with the shared
// state set by hand: what they leave there and show. The rules' arithmetic,
// case by case, is in CalculBAELTest.
#include "ColumnFixture.h"

namespace {

using Strings = std::vector<std::string>;

// Fixture with two helpers for the column's steel operations: `Section` fills the shared state and
// the column by hand, and `Verify` runs `Verif_Acier` and turns each message it shows back into
// its error code.
class SteelRules : public ColumnFixture {
protected:
    // The shared state and a column for Cal_SAcier: Fc28 25, Fe 500, Cf 0.7.
    TPoteau& Section(int form, double a, double b, double l0 = 3)
    {
        // The shared values go into `Module1`, not into the column, because `Cal_SAcier` reads
        // Fc28, Fe and Cf from there.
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
        // Three answers are queued, so up to three error windows are answered. Each window must be
        // a `DialErreur`, or `dynamic_cast` throws. Its shown text is matched against
        // `Message(1..12)` to recover the code.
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
        // Clears the answers that were not used, so they cannot answer a window opened by the next
        // call.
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
    // Lenda is 3 × 0.7 × 3.4641 / 0.30 = 24.2487. The 1e-9 tolerance tells this apart from 2√3 × 7
    // = 24.24871.
    EXPECT_NEAR(Module1::Lenda, 24.2487, 1e-9) << "3.4641, not 2 sqrt 3";
    EXPECT_NEAR(Module1::Alpha, 0.775548, 5e-7);
    EXPECT_NEAR(Module1::S, 0.09, 1e-15);
    EXPECT_NEAR(Module1::Br, 0.0784, 1e-15);
    EXPECT_NEAR(Module1::rel, 4.8, 1e-15);
    // Below zero because the concrete alone carries 1.125 MN.
    EXPECT_NEAR(Module1::Sa, -0.0291, 5e-5) << "the ultimate requirement, not clamped";
    EXPECT_EQ(Verify(), Strings{});
    // `Verif_Acier` raises Sa to the perimeter minimum, 4 cm² per metre × 1.2 m = 4.8. It leaves
    // rel at 45, which is 5 % of the 900 cm² section.
    EXPECT_EQ(Module1::Sa, 4.8);
    EXPECT_EQ(Module1::rel, 45);
    EXPECT_EQ(W().StaticA().Text(), "4.80");

    Module1::Nu = 3.525;
    Module1::Ne = 2.5;
    Column().Cal_SAcier();
    EXPECT_NEAR(Module1::Sa, 71.146, 5e-4);
    // 71.146 is above the 45 maximum, so E9 is reported and the label shows the mark instead of a
    // number.
    EXPECT_EQ(Verify(), Strings{"E9"});
    EXPECT_EQ(W().StaticA().Text(), kMark);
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
        // The section is 400 cm². So 0.2 % is 0.8, 5 % is 20, and the perimeter minimum is 4 × 0.8
        // m = 3.2.
        Module1::S = 0.04; // square 0.20: minima 3.2 and 0.8, maximum 20
        Module1::rel = 3.2;
        Module1::Sa = c.sa;
        Module1::Lenda = c.lenda;
        EXPECT_EQ(Verify(), c.errors) << c.what;
        EXPECT_EQ(W().StaticA().Text(), c.shown ? c.shown : kMark) << c.what;
        EXPECT_EQ(Module1::Sa, c.sa) << c.what << ": only the label shows the mark";
    }
}

// Sa of −5 is raised to 3.20 before the slenderness error of 80 is shown. The label holds that
// value only until the message closes, then shows the mark.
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
