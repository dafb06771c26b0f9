// Reading and checking the main window's inputs, through "Calculer".
#include "ColumnFixture.h"

#include <algorithm>

namespace {

using Strings = std::vector<std::string>;

// Adds nothing to ColumnFixture; the tests drive the window through its Type, Choose, Calculer,
// Column and Results helpers, and Calculer hands back the messages shown, in order.
class Reading : public ColumnFixture {};

// The refusal of a concrete beyond the BAEL 91 rules.
constexpr const char* kFc28Maxi = "Fc28 doit \u00eatre d'au plus 60 MPa (BAEL 91) \u2026!";

// The message of a field whose text is not wholly a number.
std::string NoNumber(const char* field)
{
    // Builds the exact text expected for a field whose entry does not parse, the field's label
    // between guillemets: NoNumber("Lo") is the refusal of the free length field.
    return std::string("Le champ \u00ab ") + field + " \u00bb ne contient pas un nombre \u2026!";
}

// One row of the table: a label printed on failure, the inputs to type, and the expected messages,
// empty when the read is accepted.
struct ReadCase {
    const char* what;
    Inputs in;
    Strings errors; // only the first violation is shown
};

TEST_F(Reading, ChecksInOrderAndShowsOnlyTheFirstViolation)
{
    // Starts from the default Inputs, which pass every check, and applies one change, so each row
    // states only what differs from a valid entry.
    auto with = [](auto change) {
        Inputs in;
        change(in);
        return in;
    };
    // Paired rows fix the order of the checks: Fc28, then Fe, the coefficient, Lo and the sides. A
    // side that is not a number is reported before Fc28's coded E3, so the numbers are parsed
    // before any coded check. "25,9" reads as 25 and "0,9" as 0, which E3 refuses. "1e999"
    // overflows a double and is not a number, while "1e30" parses but is refused as E3.
    const ReadCase cases[] = {
        {"valid", Inputs{}, {}},
        {"Fc28 25,9 is 25", with([](Inputs& i) { i.fc28 = "25,9"; }), {}},
        {"Fc28 0,9 is 0", with([](Inputs& i) { i.fc28 = "0,9"; }), {"E3"}},
        {"Fc28 negative", with([](Inputs& i) { i.fc28 = "-25"; }), {"E3"}},
        {"Fc28 empty", with([](Inputs& i) { i.fc28 = ""; }), {"E3"}},
        {"Fc28 not a number", with([](Inputs& i) { i.fc28 = "abc"; }), {NoNumber("Fc28")}},
        {"Fc28 beyond a double", with([](Inputs& i) { i.fc28 = "1e999"; }), {NoNumber("Fc28")}},
        {"Fc28 beyond 64 bits", with([](Inputs& i) { i.fc28 = "1e30"; }), {"E3"}},
        {"Fc28 just beyond 64 bits", with([](Inputs& i) { i.fc28 = "9223372036854775808"; }), {"E3"}},
        {"Fc28 above 60 before Fe", with([](Inputs& i) { i.fc28 = "61"; i.fe = "600"; }), {kFc28Maxi}},
        {"Fe 240", with([](Inputs& i) { i.fe = "240"; }), {}},
        {"Fe 300, not named by the message", with([](Inputs& i) { i.fe = "300"; }), {}},
        {"Fe 550", with([](Inputs& i) { i.fe = "550"; }), {}},
        {"Fe 550,9 is 550", with([](Inputs& i) { i.fe = "550.9"; }), {}},
        {"Fe 239", with([](Inputs& i) { i.fe = "239"; }), {"E4"}},
        {"Fe 551", with([](Inputs& i) { i.fe = "551"; }), {"E4"}},
        {"Fe beyond 64 bits", with([](Inputs& i) { i.fe = "-1e30"; }), {"E4"}},
        {"coefficient 0", with([](Inputs& i) { i.cf = "0"; }), {"E5"}},
        {"coefficient negative", with([](Inputs& i) { i.cf = "-0.7"; }), {"E5"}},
        {"Fc28 empty before coefficient 0", with([](Inputs& i) { i.fc28 = ""; i.cf = "0"; }), {"E3"}},
        {"Fe before coefficient", with([](Inputs& i) { i.fe = "600"; i.cf = ""; }), {"E4"}},
        {"Lo 0", with([](Inputs& i) { i.l0 = "0"; }), {"E6"}},
        {"Lo negative", with([](Inputs& i) { i.l0 = "-3"; }), {"E6"}},
        {"Lo infinite", with([](Inputs& i) { i.l0 = "1e400"; }), {NoNumber("Lo")}},
        {"a text before the coded checks", with([](Inputs& i) { i.fc28 = ""; i.a = "x"; }), {NoNumber("a=b")}},
        {"coefficient before Lo", with([](Inputs& i) { i.cf = "0"; i.l0 = "0"; }), {"E5"}},
        {"square side empty", with([](Inputs& i) { i.a = ""; }), {"E7"}},
        {"square side negative", with([](Inputs& i) { i.a = "-0.3"; }), {"E7"}},
        {"circle diameter 0", with([](Inputs& i) { i.shape = 1; i.a = "0"; }), {"E7"}},
        {"rectangle b empty", with([](Inputs& i) { i.shape = 2; i.a = "0.3"; }), {"E7"}},
        {"rectangle a negative", with([](Inputs& i) { i.shape = 2; i.a = "-0.3"; i.b = "0.5"; }), {"E7"}},
        {"Lo before the sides", with([](Inputs& i) { i.l0 = ""; i.a = ""; }), {"E6"}},
        {"empty loads pass here", with([](Inputs& i) { i.g = ""; i.q = ""; }), {}},
    };
    // Each row is typed and calculated in turn, and the row's label tags any mismatch.
    for (const auto& c : cases) {
        Type(c.in);
        EXPECT_EQ(Calculer(), c.errors) << c.what;
    }
}

// A refusal sends the user back to the field to mend: once its message is
// closed, the keyboard focus is in that field.
TEST_F(Reading, ARefusalPutsTheFocusInTheFieldToMend)
{
    auto with = [](auto change) {
        Inputs in;
        change(in);
        return in;
    };
    // A row names the radio option to choose, the steel text for EditField12, the first message
    // expected and the control that must then hold the focus.
    const struct {
        const char* what;
        Inputs in;
        const char* mode;
        const char* steel; // typed in the capacity mode
        std::string first; // the first message shown
        const char* field;
    } cases[] = {
        {"Fc28 empty", with([](Inputs& i) { i.fc28 = ""; }), "OptionsCalculaciers", "", "E3", "EditField4"},
        {"Fe 600", with([](Inputs& i) { i.fe = "600"; }), "OptionsCalculaciers", "", "E4", "EditField5"},
        {"coefficient 0", with([](Inputs& i) { i.cf = "0"; }), "OptionsCalculaciers", "", "E5", "EditField6"},
        {"Lo 0", with([](Inputs& i) { i.l0 = "0"; }), "OptionsCalculaciers", "", "E6", "EditField7"},
        {"square side empty", with([](Inputs& i) { i.a = ""; }), "OptionsCalculaciers", "", "E7", "EditField8"},
        {"circle diameter 0", with([](Inputs& i) { i.shape = 1; i.a = "0"; }), "OptionsCalculaciers", "", "E7",
         "EditField9"},
        {"rectangle b empty", with([](Inputs& i) { i.shape = 2; i.a = "0.3"; }), "OptionsCalculaciers", "", "E7",
         "EditField11"},
        {"rectangle a negative", with([](Inputs& i) { i.shape = 2; i.a = "-0.3"; i.b = "0.5"; }),
         "OptionsCalculaciers", "", "E7", "EditField10"},
        {"G not a number", with([](Inputs& i) { i.g = "abc"; }), "OptionsCalculaciers", "", NoNumber("G"),
         "EditField2"},
        {"Q negative", with([](Inputs& i) { i.q = "-1"; }), "OptionsCalculaciers", "",
         "La charge Q ne peut pas \u00eatre n\u00e9gative \u2026!", "EditField3"},
        {"Lo beyond a storey", with([](Inputs& i) { i.l0 = "200"; }), "OptionsCalculaciers", "",
         "Lo doit \u00eatre d'au plus 100 m \u2026!", "EditField7"},
        {"design without load", with([](Inputs& i) { i.g = ""; i.q = ""; }), "OptionsDimensionnement", "", "E10",
         "EditField2"},
        {"capacity, negative steel", Inputs{}, "OptionsCalculcharge", "-1", "E8", "EditField12"},
        {"capacity, steel above 5 %", Inputs{}, "OptionsCalculcharge", "50", "E11", "EditField12"},
    };
    // The focus is put on EditField1 before each calculation, so finding it in the expected field
    // shows the refusal moved it there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Choose(c.mode);
        Type(c.in);
        // Every row types the steel field, an empty string outside the capacity cases.
        W().EditField12().SetText(c.steel);
        W().EditField1().SetFocus();
        const Strings shown = Calculer();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), c.first);
        ASSERT_NE(W().FocusControl(), nullptr);
        EXPECT_EQ(W().FocusControl()->Name(), c.field);
    }
}

// The BAEL 91 rules cover concretes of at most 60 MPa: beyond them a typo
// of 250 for 25 gave 6.40 cm2 where 23.59 are needed. A stronger concrete is
// refused in every mode, by a refusal naming the limit as the loads' and the
// sides' bounds are, the coded errors staying those of the fixed list; the
// focus goes to the field and nothing is computed.
TEST_F(Reading, AConcreteBeyondTheRulesIsRefusedInEveryModeAndNothingComputed)
{
    // With a nullptr error the value is accepted. "60,5" and "60.0001" are refused although
    // reading 25,9 keeps only 25, so the 60 MPa bound is compared before the value is cut to a
    // whole number.
    const struct {
        const char* fc28;
        const char* error; // nullptr: accepted
        const char* steel; // shown in the steel mode when accepted
    } values[] = {
        {"250", kFc28Maxi, ""}, {"61", kFc28Maxi, ""}, {"60,5", kFc28Maxi, ""}, {"60.0001", kFc28Maxi, ""},
        {"60", nullptr, "6.40"}, {"25", nullptr, "23.59"}, {"0", "E3", ""},
    };
    // The four result labels are set to "?" before each run, so finding all four still "?" proves
    // nothing was computed.
    const Strings unset = {"?", "?", "?", "?"};
    for (const char* mode : {"OptionsDimensionnement", "OptionsCalculaciers", "OptionsCalculcharge"}) {
        for (const auto& v : values) {
            SCOPED_TRACE(std::string(mode) + ", Fc28 " + v.fc28);
            Choose(mode);
            // 40 x 40, pinned at both ends, 4,5 m free.
            Type(Inputs{.g = "1,2", .q = "0,6", .fc28 = v.fc28, .fe = "500", .cf = "1", .l0 = "4,5", .a = "0.40"});
            W().EditField12().SetText("10");
            for (platform::Label* r : {&W().StaticNu(), &W().StaticB(), &W().StaticLenda(), &W().StaticA()})
                r->SetText("?");
            W().EditField1().SetFocus();
            const Strings shown = Calculer();
            if (v.error) {
                // A refusal must be the only message, leave the focus on the Fc28 field and leave
                // every result unset.
                EXPECT_EQ(shown, Strings{v.error});
                ASSERT_NE(W().FocusControl(), nullptr);
                EXPECT_EQ(W().FocusControl()->Name(), "EditField4");
                EXPECT_EQ(Results(), unset);
                continue;
            }
            // An accepted value may still bring other messages, but neither the coded E3 nor the
            // limit refusal.
            for (const char* refused : {"E3", kFc28Maxi})
                EXPECT_EQ(std::count(shown.begin(), shown.end(), refused), 0);
            // No "?" left in StaticNu shows the computation ran.
            EXPECT_EQ(W().StaticNu().Text().find('?'), std::string::npos);
            // The steel area is checked only in the steel mode: 6.40 at 60 MPa against 23.59 at 25
            // MPa, the gap that a mistyped 250 would hide.
            if (std::string(mode) == "OptionsCalculaciers") {
                EXPECT_EQ(W().StaticA().Text(), v.steel);
            }
        }
    }
}

// The third row types a = 0.5 and b = 0.3, yet the column holds a = 0.3 and b = 0.5, the smaller
// side always in a.
TEST_F(Reading, ValuesGoToTheColumnAndTheSharedState)
{
    const struct {
        Inputs in;
        double a, b;
    } cases[] = {
        {Inputs{.a = "0.4"}, 0.4, 0.4},
        {Inputs{.shape = 1, .a = "0.5"}, 0.5, 0.5},
        {Inputs{.shape = 2, .a = "0.5", .b = "0.3"}, 0.3, 0.5}, // a is the smaller side
        {Inputs{.shape = 2, .a = "0.3", .b = "0.3"}, 0.3, 0.3},
    };
    for (const auto& c : cases) {
        Type(c.in, "P7");
        EXPECT_EQ(Calculer(), Strings{});
        EXPECT_EQ(Column().a, c.a);
        EXPECT_EQ(Column().b, c.b);
        // Form takes the shape index as typed: 0 square, 1 circle, 2 rectangle.
        EXPECT_EQ(Column().Form, c.in.shape);
    }
    // These expectations rest on the default Inputs reaching the column and the shared Module1
    // values: L0 3, G 0.5, Q 0.3, Fc28 25, FeE 500, Cf 0.7.
    EXPECT_EQ(Column().Nom_Poteau, "P7");
    EXPECT_EQ(Column().L0, 3);
    EXPECT_EQ(Module1::G, 0.5);
    EXPECT_EQ(Module1::Q, 0.3);
    EXPECT_EQ(Module1::Fc28, 25);
    EXPECT_EQ(Module1::FeE, 500);
    EXPECT_EQ(Module1::Cf, 0.7);
}

// With loads in tonnes, 12,5 is held as 0.125, divided by 100, and an empty Q passes as 0.
TEST_F(Reading, LoadsTypedInTonnesAreHeldInMeganewtons)
{
    Choose("ChargesEnTonnes");
    Type(Inputs{.g = "12,5", .q = ""});
    Calculer();
    EXPECT_EQ(Module1::G, 0.125);
    EXPECT_EQ(Module1::Q, 0);
    EXPECT_EQ(Module1::Cf, 0.7) << "the divisor is for the loads only";
}

TEST_F(Reading, AFailedReadKeepsWhatItReadAndTheEarlierResults)
{
    Type(Inputs{.shape = 2, .a = "0.5", .b = "0.3"});
    Calculer();
    const Strings before = Results();

    // This read fails at Lo with E6, yet the name, G and L0 are already stored. The shape and
    // sides come after Lo, so they keep the rectangle 0.3 x 0.5 from the first read, and the
    // earlier results stay shown.
    Type(Inputs{.g = "0.7", .l0 = "-2", .a = "0.4"}, "P9");
    EXPECT_EQ(Calculer(), Strings{"E6"});
    EXPECT_EQ(Column().Nom_Poteau, "P9");
    EXPECT_EQ(Module1::G, 0.7) << "read before any check";
    EXPECT_EQ(Column().L0, -2);
    EXPECT_EQ(Column().Form, 2) << "the shape and sides are read after the free length";
    EXPECT_EQ(Column().a, 0.3);
    EXPECT_EQ(Column().b, 0.5);
    EXPECT_EQ(Results(), before);

    // An empty side fails with E7 after the shape is read, so Form is back to 0 for the square and
    // a is zeroed.
    Type(Inputs{.a = ""});
    EXPECT_EQ(Calculer(), Strings{"E7"});
    EXPECT_EQ(Column().Form, 0);
    EXPECT_EQ(Column().a, 0);
}

TEST_F(Reading, DesignModeReadsTheShapeButNoSide)
{
    Choose("OptionsDimensionnement");
    Type(Inputs{.shape = 1, .a = ""});
    TPoteau& column = Column();
    // Both sides are preset to 9 so that reading them as 0 shows the design mode overwrites them,
    // empty input or not.
    column.a = column.b = 9;
    EXPECT_TRUE(column.Lit_Donnees());
    // An empty modal log means no message box was raised while Lit_Donnees returned true.
    EXPECT_EQ(platform::TestHooks::ModalLog().size(), 0u);
    EXPECT_EQ(column.a, 0);
    EXPECT_EQ(column.b, 0);
    EXPECT_EQ(column.Form, 1);
}

} // namespace
