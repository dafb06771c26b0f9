// The calculation in its three modes, through "Calculer" and "Dessiner" on the
// main window: the square column of 0.30 m, 3 m long, coefficient 0.7,
// Fc28 25 MPa, Fe 500 MPa, unless a case says otherwise.
#include "ColumnFixture.h"

namespace {

using Strings = std::vector<std::string>;

class Calculation : public ColumnFixture {};

// The default column gives B = 30 × 30 = 900 cm² and a slenderness of 0.7 × 3 × √12 / 0.30 =
// 24.25; the steel 4.80 is 4 cm² for each of the 1.2 m of perimeter.
TEST_F(Calculation, SteelModeShowsLoadSectionSlendernessAndSteel)
{
    Type(Inputs{});
    EXPECT_EQ(Calculer(), Strings{});
    EXPECT_EQ(Results(), (Strings{"1.1250", "900", "24.25", "4.80"}));
    EXPECT_EQ(Module1::Ne, 0.8);
    EXPECT_EQ(Module1::Sa, 4.8) << "raised to the perimeter minimum";
}

TEST_F(Calculation, SteelModeWithoutLoadShowsTheAdmissibleLoadWithTheMinimumSteel)
{
    // Empty loads switch the first result from the ultimate load, with four decimals, to the
    // admissible load with the minimum steel, with three.
    Type(Inputs{.g = "", .q = ""});
    EXPECT_EQ(Calculer(), Strings{});
    EXPECT_EQ(Results(), (Strings{"1.288", "900", "24.25", "4.80"}));
}

TEST_F(Calculation, SteelModeReportsATooSmallSectionWithTheMark)
{
    Type(Inputs{.g = "1.5", .q = "1"});
    // E9 puts the mark in place of the steel, while Module1::Sa keeps the raised section for later
    // steps.
    EXPECT_EQ(Calculer(), Strings{"E9"});
    EXPECT_EQ(Results(), (Strings{"3.5250", "900", "24.25", kMark}));
    EXPECT_NEAR(Module1::Sa, 71.146, 5e-4) << "the raised section stays for the next steps";
}

TEST_F(Calculation, SteelModeReportsASlendernessAbove70)
{
    // A length of 10 gives 0.7 × 10 × √12 / 0.30 = 80.83, which is above 70 and so reports E2.
    Type(Inputs{.g = "0.2", .q = "0.1", .l0 = "10"});
    EXPECT_EQ(Calculer(), Strings{"E2"});
    EXPECT_EQ(Results(), (Strings{"0.4200", "900", "80.83", kMark}));
    EXPECT_NEAR(Module1::Sa, 8.682, 5e-4) << "the section is kept, only the label shows the mark";
}

struct CapacityCase {
    const char* typed;
    bool tonnes;
    Strings errors;
    const char* field; // the steel section as it is shown afterwards
    const char* nu;    // the admissible load
};

TEST_F(Calculation, CapacityModeGivesTheAdmissibleLoadOfTheTypedSteel)
{
    // Each row types the steel into EditField12 and checks the field afterwards: a negative entry
    // is zeroed, a zero or empty one reports E12, and anything above 5 % of B (0.05 × 900 = 45) is
    // brought back to 45.00 with E11.
    const CapacityCase cases[] = {
        {"5", false, {}, "5.00", "1.295"},
        {"5", true, {}, "5.00", "129.46"},
        {"0", false, {"E12"}, "0.00", "1.126"},  // the concrete alone
        {"", false, {"E12"}, "0.00", "1.126"},
        {"4.79", false, {"E12"}, "4.79", "1.287"}, // under the perimeter minimum, kept
        {"-3", false, {"E8", "E12"}, "0.00", "1.126"},
        {"45", false, {}, "45.00", "2.643"},    // exactly 5 % of B
        {"50", false, {"E11"}, "45.00", "2.643"}, // brought back to 5 %
        {"50", true, {"E11"}, "45.00", "264.34"},
    };
    // The capacity mode is chosen once for the whole loop, and only the tonnes option is toggled
    // case by case.
    Choose("OptionsCalculcharge");
    for (const auto& c : cases) {
        Mark("ChargesEnTonnes", c.tonnes);
        // In tonnes the loads are typed as 50 and 30, and the load is shown at a hundred times the
        // figure with two decimals, as 1.295 becomes 129.46.
        Type(c.tonnes ? Inputs{.g = "50", .q = "30"} : Inputs{});
        W().EditField12().SetText(c.typed);
        EXPECT_EQ(Calculer(), c.errors) << c.typed;
        EXPECT_EQ(W().EditField12().Text(), c.field) << c.typed;
        EXPECT_EQ(W().StaticNu().Text(), c.nu) << c.typed;
        EXPECT_EQ(W().StaticB().Text(), "900");
        EXPECT_EQ(W().StaticLenda().Text(), "24.25");
    }
}

// The admissible load is still computed and shown even though the slenderness error is reported.
TEST_F(Calculation, CapacityModeReportsASlendernessAbove70AndStillGivesTheLoad)
{
    Choose("OptionsCalculcharge");
    Type(Inputs{.l0 = "10"});
    W().EditField12().SetText("5");
    EXPECT_EQ(Calculer(), Strings{"E2"});
    // Lenda 80.83: alpha = 0.6 (50 / 80.83)^2 = 0.22958.
    EXPECT_EQ(W().StaticNu().Text(), "0.383");
    EXPECT_EQ(W().StaticLenda().Text(), "80.83");
}

TEST_F(Calculation, UltimateLoadIsShownWithFourDecimalsOrTwoInTonnes)
{
    Type(Inputs{});
    Calculer();
    EXPECT_EQ(W().StaticNu().Text(), "1.1250");
    // Switching to tonnes after a first calculation changes the display, so 1.1250 reappears as
    // 112.50.
    Choose("ChargesEnTonnes");
    Type(Inputs{.g = "50", .q = "30"});
    Calculer();
    EXPECT_EQ(Results(), (Strings{"112.50", "900", "24.25", "4.80"}));
}

TEST_F(Calculation, LoadAgeDividesAlpha)
{
    const struct {
        bool avant28, avant90;
        const char* nu; // admissible load without load, minimum steel
    } cases[] = {
        {false, false, "1.288"},
        {true, false, "1.073"}, // alpha / 1.2
        {false, true, "1.171"}, // alpha / 1.1
        {true, true, "1.171"},  // the half before 90 days wins
    };
    // The "after 90 days" option is ticked only when neither earlier option is, so the last case
    // ticks both earlier ones together.
    for (const auto& c : cases) {
        Mark("Avant28jours", c.avant28);
        Mark("Avant90jours", c.avant90);
        Mark("Apres90jours", !c.avant28 && !c.avant90);
        Type(Inputs{.g = "", .q = ""});
        Calculer();
        EXPECT_EQ(W().StaticNu().Text(), c.nu) << c.avant28 << c.avant90;
    }
}

// ---------------------------------------------------------------------------
// Design of the section

struct DesignCase {
    const char* what;
    Inputs in;
    int steps;
    const char* side; // in the side fields of the shape
    Strings results;
    Strings errors;
};

// Each design starts from a side of 0.19 + 0.01 = 0.20 and adds one centimetre per step, so the
// "small load" case already suffices at 0.20, giving B = 400 and slenderness 36.37.
TEST_F(Calculation, DesignGrowsTheSideByCentimetresUntilTheMinimumSteelSuffices)
{
    const DesignCase cases[] = {
        {"square", Inputs{.a = ""}, 11, "0.30", {"1.1250", "900", "24.25", "4.80"}, {}},
        {"heavier square", Inputs{.g = "1.5", .q = "1", .a = ""}, 30, "0.49", {"3.5250", "2401", "14.85", "7.84"}, {}},
        {"circle", Inputs{.g = "1.5", .q = "1", .shape = 1, .a = ""}, 37, "0.56", {"3.5250", "2463", "15.00", "7.04"}, {}},
        {"rectangle, as a square", Inputs{.shape = 2, .a = "", .b = ""}, 11, "0.30", {"1.1250", "900", "24.25", "4.80"}, {}},
        {"small load", Inputs{.g = "0.1", .q = "0.1", .a = ""}, 1, "0.20", {"0.2850", "400", "36.37", "3.20"}, {}},
        {"slender", Inputs{.g = "0.02", .q = "0.02", .l0 = "8", .a = ""}, 1, "0.20", {"0.0570", "400", "96.99", kMark}, {"E2"}},
    };
    Choose("OptionsDimensionnement");
    for (const auto& c : cases) {
        Type(c.in);
        // Field 8 is preset to "9" so that the circle case can show that a shape writes only its
        // own fields.
        W().EditField8().SetText("9");
        EXPECT_EQ(Calculer(), c.errors) << c.what;
        EXPECT_EQ(Results(), c.results) << c.what;
        // The side is the sum of the steps, rounding included.
        double side = 0.19;
        for (int i = 0; i < c.steps; ++i)
            side = 0.01 + side;
        EXPECT_EQ(Column().a, side) << c.what;
        EXPECT_EQ(Column().b, side) << c.what;
        // Shape 0 (square) shows its side in field 8, shape 1 (circle) in field 9, and any other
        // shape in both fields 10 and 11.
        switch (c.in.shape) {
        case 0:
            EXPECT_EQ(W().EditField8().Text(), c.side) << c.what;
            break;
        case 1:
            EXPECT_EQ(W().EditField9().Text(), c.side) << c.what;
            EXPECT_EQ(W().EditField8().Text(), "9") << "only the shape's fields are written";
            break;
        default:
            EXPECT_EQ(W().EditField10().Text(), c.side) << c.what;
            EXPECT_EQ(W().EditField11().Text(), c.side) << c.what;
            break;
        }
    }
}

TEST_F(Calculation, DesignInTonnesFindsTheSameSection)
{
    Choose("OptionsDimensionnement");
    Choose("ChargesEnTonnes");
    // Loads of 50 and 30 tonnes lead to the same 0.30 section as the default loads, with the load
    // shown as 112.50.
    Type(Inputs{.g = "50", .q = "30", .a = ""});
    EXPECT_EQ(Calculer(), Strings{});
    EXPECT_EQ(Results(), (Strings{"112.50", "900", "24.25", "4.80"}));
}

TEST_F(Calculation, DesignWithoutLoadEndsTheRequest)
{
    // An earlier column leaves its section in the shared state.
    Type(Inputs{});
    // A first calculation leaves a nonzero Alpha behind, so a zero Nu afterwards proves that the
    // design without load clears it rather than reusing it.
    Calculer();
    ASSERT_NE(Module1::Alpha, 0);

    Choose("OptionsDimensionnement");
    Type(Inputs{.g = "", .q = "", .a = ""}, "P2");
    EXPECT_EQ(Calculer(), Strings{"E10"});
    EXPECT_EQ(W().StaticNu().Text(), "0.0000") << "no admissible load of the earlier section";
    EXPECT_EQ(Module1::Nu, 0);

    Type(Inputs{.g = "0", .q = "0", .a = ""}, "P2");
    // A value of -1 acts as a sentinel, so that any bar choice made by the drawing step would show
    // up as a change.
    Column().Nbbar_resist = -1;
    // Pressing the draw button with zero loads also stops at E10 and returns without going
    // further.
    EXPECT_EQ(Press(W().PushButton2()), Strings{"E10"}) << "no dialog, nothing drawn";
    EXPECT_EQ(Column().Nbbar_resist, -1) << "no bars chosen";
}

TEST_F(Calculation, DesignStopsAtTheLargestSideWithAMessage)
{
    Choose("OptionsDimensionnement");
    // The largest load a column is taken to carry needs more than 10 m.
    Type(Inputs{.g = "10000", .q = "0", .a = ""});
    const Strings seen = Calculer();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], "E9");
    EXPECT_NE(seen[1].find("10 m"), std::string::npos) << seen[1];
    EXPECT_NE(seen[2].find("Nu est trop grand"), std::string::npos) << seen[2];
    EXPECT_EQ(W().EditField8().Text(), "10.00");
    // The check uses a tolerance because a side reached by repeated additions of 0.01 does not
    // land exactly on 10.
    EXPECT_NEAR(Column().a, 10, 1e-9);
    EXPECT_EQ(W().StaticA().Text(), kMark);
}

TEST_F(Calculation, DesignOfAHeavyColumnWithinTheLargestSideGivesNoMessage)
{
    Choose("OptionsDimensionnement");
    Type(Inputs{.g = "300", .q = "200", .a = ""});
    const Strings seen = Calculer();
    EXPECT_TRUE(seen.empty()) << seen.front();
    // The heavy load needs a side above 4 m, yet it stays under the 10 m cap with some margin for
    // rounding, so no message is shown.
    EXPECT_GT(Column().a, 4);
    EXPECT_LT(Column().a, 9.995);
}

} // namespace
