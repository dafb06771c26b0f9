// Quantity expressions, without a window: the evaluation is a function of
// its text.
#include "platform/Numbers.h"
#include "takeoff/WMetre.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string_view>
#include <string>

namespace {

class CalculTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetDecimalSeparatorForTest('.'); }
    void TearDown() override { platform::SetDecimalSeparatorForTest(std::nullopt); }
};

struct Cas {
    const char* texte;
    double valeur;
};

TEST_F(CalculTest, EveryRowOfTheTableGivesItsValue)
{
    const Cas cas[] = {
        {"12+3*4", 24},
        {"2+3*4-6/3", 12},
        {"7-2-1", 4},
        {"8/2*3", 12},
        {"10/4/5", 0.5},
        {"4-10", -6},
        {"-5*2", -10},
        {"2*(3+4)", 14},
        {"(1+2)*(3+4)", 21},
        {"((1+2)*3)", 9},
        {"2*(3*(1+2))", 18},
        {"((2))", 2},
        {"(-2)*3", -6},
        {"2(3+4)", 27}, // no implicit product: the digits join
        {"2*()", 0},
        {"1 200 kg", 1200},
        {"3 x 4", 34},
        {"", 0},
        {"+", 0},
        {"-", 0},
        {"*5", 0},
        {"2+3)*4", 12}, // a ")" without "(" takes the first character with it
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(WMetre::Evalue(c.texte), c.valeur);
    }
}

// A sign after an operator is the operand's sign; read as the end of the
// operand before it, these gave -1, 7, -2 and -5.
TEST_F(CalculTest, SignAfterAnOperatorIsASign)
{
    const Cas cas[] = {
        {"2*-3", -6}, {"10-(2-5)", 13}, {"-(-2)", 2}, {"--5", 5}, {"2*(1-2)", -2},
        {"6/-2", -3}, {"2--3", 5},      {"2*--3", 6}, {"2+-3", -1}, {"4*+2", 8},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(WMetre::Evalue(c.texte), c.valeur);
    }
}

TEST_F(CalculTest, OperandsThatAreNotPlainNumbersReadTheirLeadingNumber)
{
    const Cas cas[] = {
        {"5*", 5},       // the last character is never an operator
        {"(2+3", 3},     // an unclosed "(" starts an operand that reads as 0
        {"1.2.3+1", 2.2}, {"1,5*2", 3}, // either mark is read as the decimal one
        {")5", 5},       // a ")" first opens before the text: "0" then "5"
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_DOUBLE_EQ(WMetre::Evalue(c.texte), c.valeur);
    }
}

// The parentheses as the text rewriting states them: the first ")", the "("
// looked for leftwards down to the second character, the value text of the
// inside put in place of the pair; no value once a text is not finite.
std::optional<double> ParReecriture(const std::string& texte)
{
    std::string t;
    for (char c : texte)
        if (std::string_view("+-*/.,0123456789()").find(c) != std::string_view::npos)
            t += c;
    const auto finie = [](const std::string& v) { return v != "NaN" && v != "INF" && v != "-INF"; };
    for (std::size_t f = t.find(')'); f != std::string::npos; f = t.find(')')) {
        const std::size_t c = f + 1; // positions from 1
        std::size_t o = c == 1 ? 0 : 1;
        for (std::size_t k = c - 1; k >= 2; --k)
            if (t[k - 1] == '(') {
                o = k;
                break;
            }
        const std::string v = WMetre::Calc(t.substr(o, c - 1 - o));
        if (!finie(v))
            return std::nullopt;
        t = (o >= 2 ? t.substr(0, o - 1) : std::string()) + v + t.substr(c);
    }
    const std::string v = WMetre::Calc(t);
    if (!finie(v))
        return std::nullopt;
    return platform::ParseNumber(v);
}

// The parentheses are resolved in one pass over the text; it must give what
// the rewriting gives, however the parentheses stand, balanced or not.
TEST_F(CalculTest, ParenthesesResolveAsTheTextRewritingDoes)
{
    std::mt19937 hasard(13);
    const std::string_view signes = "(((())))+-*/.,0123456789 x";
    for (int i = 0; i < 20000; ++i) {
        std::string texte;
        const auto n = hasard() % 24;
        for (unsigned k = 0; k < n; ++k)
            texte += signes[hasard() % signes.size()];
        SCOPED_TRACE(texte);
        const std::optional<double> attendu = ParReecriture(texte);
        const double v = WMetre::Evalue(texte);
        if (attendu)
            EXPECT_EQ(v, *attendu);
        else
            EXPECT_FALSE(std::isfinite(v));
        if (HasFailure())
            break;
    }
    // Long texts, as a field holds them, give the same values.
    const std::string profond = std::string(5000, '(') + "2" + std::string(5000, ')') + "*3";
    EXPECT_EQ(WMetre::Evalue(profond), 6);
    std::string fermantes;
    while (fermantes.size() < 30000)
        fermantes += "1+1)";
    EXPECT_EQ(WMetre::Evalue(fermantes), ParReecriture(fermantes));
    EXPECT_EQ(WMetre::Evalue(std::string(30000, ')')), 0);
}

TEST_F(CalculTest, CalculWritesTheValueWithTheDecimalsAsked)
{
    EXPECT_EQ(WMetre::Calcul("2+1", 0), "3");
    EXPECT_EQ(WMetre::Calcul("1.6", 0), "2");
    EXPECT_EQ(WMetre::Calcul("10,5*2", 2), "21.00");
    EXPECT_EQ(WMetre::Calcul("", 2), "0.00");
    EXPECT_EQ(WMetre::Calcul("1/3", 2), "0.33");
    platform::SetDecimalSeparatorForTest(',');
    EXPECT_EQ(WMetre::Calcul("0,1+0,2", 2), "0,30");
    // The value of a pair travels as text with the system's mark.
    EXPECT_EQ(WMetre::Calcul("(1/4)*2", 3), "0,500");
}

TEST_F(CalculTest, CalcGivesThePlainTextOfTheValue)
{
    EXPECT_EQ(WMetre::Calc(""), "0");
    EXPECT_EQ(WMetre::Calc("7-2-1"), "4");
    EXPECT_EQ(WMetre::Calc("1/3"), "0.3333333333333333");
    EXPECT_EQ(WMetre::Calc("-1/8"), "-0.125");
    EXPECT_EQ(WMetre::Calc("1/0"), "INF");
    EXPECT_EQ(WMetre::Calc("-1/0"), "-INF");
    EXPECT_EQ(WMetre::Calc("0/0"), "NaN");
}

// A value of a pair carries every digit into the rest of the expression.
TEST_F(CalculTest, ValuesOfPairsKeepTheirPrecision)
{
    EXPECT_EQ(WMetre::Evalue("(1/3)*3"), (1.0 / 3) * 3);
    EXPECT_EQ(WMetre::Evalue("(0.1+0.2)*10"), (0.1 + 0.2) * 10);
    // 10^-300 is written with 300 decimals and no exponent, whose sign would
    // count as an operator.
    const std::string tiny = "(1/1" + std::string(300, '0') + ")*1" + std::string(300, '0');
    EXPECT_DOUBLE_EQ(WMetre::Evalue(tiny), 1);
}

TEST_F(CalculTest, DivisionByZeroAnywhereLeavesNoValue)
{
    const char* textes[] = {"1/0", "0/0", "5/(2-2)", "(1/0)*0", "2(1/0)", "1/(1/0)", "(0/0)+1", "9/0+1"};
    for (const char* t : textes) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(std::isfinite(WMetre::Evalue(t)));
    }
    // Shown for what it is, never as a number that was not computed.
    EXPECT_EQ(WMetre::Calcul("1/0", 2), "INF");
    EXPECT_EQ(WMetre::Calcul("(0/0)", 0), "NaN");
}

TEST_F(CalculTest, OverflowLeavesNoValue)
{
    const std::string grand = "1" + std::string(300, '0');
    EXPECT_FALSE(std::isfinite(WMetre::Evalue(grand + "*" + grand)));
    EXPECT_FALSE(std::isfinite(WMetre::Evalue("(" + grand + "*" + grand + ")*0")));
    EXPECT_EQ(WMetre::Evalue(grand), 1e300);
}

} // namespace
