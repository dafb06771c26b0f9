// Where each setting stands in each version of the CAD preference files, and
// which versions the first line names.
#include "PrefFile.h"

#include <gtest/gtest.h>

namespace preftest {
namespace {

class PrefLayout : public PrefTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(PrefLayout, EachSettingComesFromItsLineAndTheOthersKeepTheirDefaults)
{
    const size_t v = GetParam();
    const auto defaults = Snapshot();
    // Without a line of its own, the no-zero flag of a later file of version
    // 3.0 is set to false all the same.
    WDModule1::Cote_Flag_nozero = true;
    const int count = kCountLine[v];
    // Numbered lines reach through the angles (n = the count line's own
    // number) and the three tables of rows.
    const int firstRow = v == 0 ? 31 : 2 * count + 2;
    const PrefFile file = Numbered(kVersions[v], firstRow + 29);

    EXPECT_EQ(Pref_DRVEX::Lit_Texte(file.Text()), Pref_DRVEX::Lecture::Interrompue);

    for (const Setting& s : Settings()) {
        const int line = s.lines[v];
        std::string expected = defaults.at(s.name);
        if (line != 0)
            expected = s.kind == Kind::Text ? "\"" + std::to_string(line) + "\""
                : s.kind == Kind::Flag      ? "false"
                                            : std::to_string(line);
        else if (std::string(s.name) == "Cote_Flag_nozero")
            expected = v == 2 ? "false" : "true";
        EXPECT_EQ(ToText(s.get()), expected) << s.name << " in " << kVersions[v];
    }

    if (v == 0) {
        EXPECT_EQ(Snapshot().at("Tab_ConstrainAngle"), defaults.at("Tab_ConstrainAngle"));
    } else {
        ASSERT_EQ(WDModule1::Tab_ConstrainAngle.size(), static_cast<size_t>(count + 1));
        EXPECT_EQ(WDModule1::Tab_ConstrainAngle.front(), count + 1);
        EXPECT_EQ(WDModule1::Tab_ConstrainAngle.back(), 2 * count + 1);
    }
    // The tables follow the last settings line at once.
    const double toDegrees = v == 0 ? 57.295779513082 : 1.0;
    EXPECT_EQ(WDModule1::Tab_Pointille[0]->dl1, firstRow);
    EXPECT_EQ(WDModule1::Tab_Pointille[9]->dl1, firstRow + 9);
    EXPECT_EQ(WDModule1::Tab_Fleche[0]->Type, firstRow + 10);
    EXPECT_EQ(WDModule1::Tab_Hachure[9]->Angle, (firstRow + 29) * toDegrees);
}

TEST_P(PrefLayout, EachFlagComesFromItsOwnLine)
{
    const size_t v = GetParam();
    for (const Setting& flag : Settings()) {
        if (flag.kind != Kind::Flag || flag.lines[v] == 0)
            continue;
        WDModule1::Reset();
        WDModule1::Init_Defauts();
        PrefFile file = Numbered(kVersions[v], 120);
        file.Line(flag.lines[v]) = "1";
        Pref_DRVEX::Lit_Texte(file.Text());
        for (const Setting& other : Settings()) {
            if (other.kind == Kind::Flag && other.lines[v] != 0) {
                EXPECT_EQ(std::get<bool>(other.get()), &other == &flag)
                    << other.name << " with line " << flag.lines[v] << " set in " << kVersions[v];
            }
        }
    }
}

TEST_P(PrefLayout, AWholeFileIsReadToItsClosingLines)
{
    const size_t v = GetParam();
    PrefFile file = Full(v);
    EXPECT_EQ(Pref_DRVEX::Lit_Texte(file.Text()), Pref_DRVEX::Lecture::Complete) << kVersions[v];
    file.lines.pop_back();
    EXPECT_EQ(Pref_DRVEX::Lit_Texte(file.Text()), Pref_DRVEX::Lecture::Interrompue) << kVersions[v];
}

INSTANTIATE_TEST_SUITE_P(Versions, PrefLayout, ::testing::Range<size_t>(0, kVersions.size()),
                         [](const auto& info) {
                             std::string name = kVersions[info.param] + 12;
                             for (char& c : name)
                                 if (c == '.')
                                     c = '_';
                             return "V" + name;
                         });

TEST_F(PrefTest, TheFirstLineNamesTheVersion)
{
    using Pref_DRVEX::Lecture;
    const struct {
        std::string firstLine;
        Lecture result;
        int cote_L1; // the line it comes from, 5 when the file is not read
    } cases[] = {
        {"DravexPref V2.10", Lecture::Interrompue, 14},
        {"DravexPref V2.50", Lecture::Interrompue, 21},
        {"DravexPref V2.51", Lecture::Interrompue, 21},
        {"DravexPref V3.10", Lecture::Interrompue, 24},
        // Only the text after the first twelve characters counts.
        {"Anything at 3.10", Lecture::Interrompue, 24},
        {"Dr\xC3\xA4vexPref V3.10", Lecture::Interrompue, 24},
        {"Dr\xE4vexPref V3.10", Lecture::Interrompue, 24},
        {"DravexPref V2.5", Lecture::Non_Reconnu, 5},
        {"DravexPref V2.1", Lecture::Non_Reconnu, 5},
        {"DravexPref V1.0", Lecture::Non_Reconnu, 5},
        {"DravexPref V2.10 ", Lecture::Non_Reconnu, 5},
        {"DravexPref V", Lecture::Non_Reconnu, 5},
        {"DravexPref Vx", Lecture::Non_Reconnu, 5},
        {"", Lecture::Non_Reconnu, 5},
    };
    for (const auto& c : cases) {
        WDModule1::Reset();
        WDModule1::Init_Defauts();
        EXPECT_EQ(Pref_DRVEX::Lit_Texte(Numbered(c.firstLine, 60).Text()), c.result) << c.firstLine;
        EXPECT_EQ(WDModule1::Cote_L1, c.cote_L1) << c.firstLine;
    }
    WDModule1::Reset();
    WDModule1::Init_Defauts();
    const auto defaults = Snapshot();
    EXPECT_EQ(Pref_DRVEX::Lit_Texte(""), Lecture::Non_Reconnu);
    EXPECT_EQ(Snapshot(), defaults);
}

TEST_F(PrefTest, ClosingLinesDependOnTheVersionNumber)
{
    // The closing lines of a later file are eight up to version 3.49 and
    // eleven above it: a file one line short of them is cut.
    const struct {
        const char* firstLine;
        int closing;
    } cases[] = {{"DravexPref V3.49", 8}, {"DravexPref V3.491", 11}, {"DravexPref V4", 11}};
    for (const auto& c : cases) {
        PrefFile file = Full(6);
        file.Line(1) = c.firstLine;
        while (file.lines.back().starts_with("closing"))
            file.lines.pop_back();
        for (int k = 0; k < c.closing; ++k)
            file.Add("closing");
        EXPECT_EQ(Pref_DRVEX::Lit_Texte(file.Text()), Pref_DRVEX::Lecture::Complete) << c.firstLine;
        file.lines.pop_back();
        EXPECT_EQ(Pref_DRVEX::Lit_Texte(file.Text()), Pref_DRVEX::Lecture::Interrompue) << c.firstLine;
    }
}

} // namespace
} // namespace preftest
