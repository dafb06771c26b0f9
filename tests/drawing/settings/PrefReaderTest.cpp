// What the CAD preference reader makes of the values it meets: the repairs it
// applies, the conversions of each kind of line, the rows and the motifs.
#include "PrefFile.h"

#include <gtest/gtest.h>

#include <memory>

namespace preftest {
namespace {

// Indexes into kVersions and kCountLine for the 2.10, 2.50 and 3.50 layouts.
constexpr size_t k210 = 0;
constexpr size_t k250 = 1;
constexpr size_t k350 = 7;

// Index of the first row line of Full(v): after the last constrain angle.
int FirstRow(size_t v)
{
    return v == k210 ? 31 : kCountLine[v] + 5;
}

TEST_F(PrefTest, LengthsAddingUpToZeroRestoreTheDimensionGroup)
{
    // The three lengths, and whether their sum makes the reader restore the whole dimension group
    // to its defaults.
    const struct {
        const char* l1;
        const char* l2;
        const char* l3;
        bool reset;
    } cases[] = {
        {"0", "0", "0", true},
        {"5", "-5", "0", true},
        {"0", "0", "1", false},
        // Only an exact sum of 0 counts, not one that wraps around 64 bits.
        {"9223372036854775807", "9223372036854775807", "2", false},
    };
    for (const auto& c : cases) {
        WDModule1::Reset();
        WDModule1::Init_Defauts();
        PrefFile file = Full(k350);
        file.Line(LineOf("Cote_L1", k350)) = c.l1;
        file.Line(LineOf("Cote_L2", k350)) = c.l2;
        file.Line(LineOf("Cote_L3", k350)) = c.l3;
        // Each of these lines is set away from the value the repair restores, so that the checks
        // below can tell a repaired value from a read one.
        file.Line(LineOf("Cote_L2Fixed", k350)) = "0";
        file.Line(LineOf("Cote_AfficheU", k350)) = "1";
        file.Line(LineOf("Cote_Nb_virgule", k350)) = "2";
        file.Line(LineOf("Cote_Unite", k350)) = "0.5";
        file.Line(LineOf("Cote_Frac_Denominator", k350)) = "32";
        file.Line(LineOf("Cote_Fleche.Type", k350)) = "12";
        file.Line(LineOf("Cote_Fleche.Angle", k350)) = "30";
        file.Line(LineOf("Cote_Fleche.Longueur", k350)) = "9";
        Pref_DRVEX::Lit_Texte(file.Text());

        using namespace WDModule1;
        SCOPED_TRACE(std::string(c.l1) + " " + c.l2 + " " + c.l3);
        if (c.reset) {
            EXPECT_EQ(Cote_L1, 5);
            EXPECT_EQ(Cote_L2, 15);
            EXPECT_EQ(Cote_L3, 0);
            EXPECT_TRUE(Cote_L2Fixed);
            EXPECT_FALSE(Cote_AfficheU);
            EXPECT_EQ(Cote_Nb_virgule, 6);
            EXPECT_EQ(Cote_Unite, 1.0);
        } else {
            // ToWhole parses the line the way the reader does, so the third length keeps whatever
            // the file says.
            EXPECT_EQ(Cote_L3, NumberText::ToWhole(c.l3));
            EXPECT_FALSE(Cote_L2Fixed);
            EXPECT_TRUE(Cote_AfficheU);
            EXPECT_EQ(Cote_Nb_virgule, 2);
            EXPECT_EQ(Cote_Unite, 0.5);
        }
        // Never part of the repair.
        EXPECT_EQ(Cote_Frac_Denominator, 32);
        EXPECT_EQ(Cote_Fleche->Type, 12);
        EXPECT_EQ(Cote_Fleche->Angle, 30);
        EXPECT_EQ(Cote_Fleche->Longueur, 9);
        // Both heads are on after the read, although no line of the file sets them.
        EXPECT_TRUE(Cote_Fleche->A_gauche);
        EXPECT_TRUE(Cote_Fleche->A_droite);
    }
}

TEST_F(PrefTest, TheDimensionArrowHasBothHeadsAndTheTextArrowKeepsItsOwn)
{
    // These flags are set before the read against the expected outcome: the dimension arrow must
    // end with both heads whatever they were, while the text arrow's flags stay as they stand.
    WDModule1::Cote_Fleche->A_gauche = false;
    WDModule1::Cote_Fleche->A_droite = false;
    WDModule1::PTTA_Fleche->A_gauche = true;
    PrefFile file = Full(k350);
    file.Line(LineOf("Cote_Fleche.Longueur", k350)) = "7.9";
    file.Line(LineOf("Cote_Fleche.Angle", k350)) = "22.5";
    Pref_DRVEX::Lit_Texte(file.Text());
    EXPECT_TRUE(WDModule1::Cote_Fleche->A_gauche);
    EXPECT_TRUE(WDModule1::Cote_Fleche->A_droite);
    EXPECT_TRUE(WDModule1::PTTA_Fleche->A_gauche);
    EXPECT_FALSE(WDModule1::PTTA_Fleche->A_droite);
    // The length is a whole number, so 7.9 is cut to 7 and not rounded, while the angle keeps its
    // fraction.
    EXPECT_EQ(WDModule1::Cote_Fleche->Longueur, 7);
    EXPECT_EQ(WDModule1::Cote_Fleche->Angle, 22.5);
}

TEST_F(PrefTest, SettingsLinesConvertByTheirKind)
{
    // A flag is true only for exactly "1". Whole-number settings take the leading number and cut
    // toward zero (2.9 gives 2, -7.9 gives -7, 12pt gives 12), and 1e300 stops at the largest
    // 64-bit value. Real settings accept a leading space and a plus sign, while nan, inf, a comma
    // or an overflow such as 1e999 give 0. Text stays byte for byte, and bytes that are not UTF-8
    // are taken as Latin-1.
    const struct {
        const char* setting;
        const char* line;
        Value expected;
    } cases[] = {
        {"Cote_L2Fixed", "1", true},
        {"Cote_L2Fixed", "0", false},
        {"Cote_L2Fixed", "true", false},
        {"Cote_L2Fixed", " 1", false},
        {"Cote_L2Fixed", "1.0", false},
        {"Cote_L2Fixed", "", false},
        {"Cote_TextSize", "2.9", 2.0},
        {"Cote_TextSize", "-0.5", 0.0},
        {"Cote_TextSize", "-7.9", -7.0},
        {"Cote_TextSize", "1e3", 1000.0},
        {"Cote_TextSize", "12pt", 12.0},
        {"Cote_TextSize", "", 0.0},
        {"Cote_TextSize", "1e300", 9223372036854775807.0},
        {"Cote_LineSize", " 0.75", 0.75},
        {"Cote_LineSize", "+.5", 0.5},
        // The decimal mark is a period whatever the user's settings.
        {"Cote_LineSize", "0,75", 0.0},
        {"Cote_LineSize", "abc", 0.0},
        {"Cote_LineSize", "nan", 0.0},
        {"Cote_LineSize", "inf", 0.0},
        {"Cote_LineSize", "1e999", 0.0},
        {"Cote_TextFont", "Lucida Grande Bold ", std::string("Lucida Grande Bold ")},
        {"Cote_TextFont", "", std::string()},
        {"Cote_TextFont", "Gen\xC3\xA8ve", std::string("Gen\xC3\xA8ve")},
        // Not UTF-8: the bytes are Latin-1, as older files were written.
        {"Cote_TextFont", "Gen\xE8ve", std::string("Gen\xC3\xA8ve")},
        {"Cote_TextFont", "\xC3\x28", std::string("\xC3\x83(")},
        {"Cote_Tolerance_String1", "\xB1" "0.1", std::string("\xC2\xB1" "0.1")},
        {"PTTA_TextFont", "Times\tNew", std::string("Times\tNew")},
    };
    for (const auto& c : cases) {
        WDModule1::Reset();
        WDModule1::Init_Defauts();
        PrefFile file = Full(k350);
        // Only one line of a full 3.50 file is changed, so every other setting reads its Full
        // value.
        file.Line(LineOf(c.setting, k350)) = c.line;
        Pref_DRVEX::Lit_Texte(file.Text());
        for (const Setting& s : Settings()) {
            // The setting is found by name; ToText puts both sides in the same text form, so a
            // variant built from a double literal compares with the value read.
            if (s.name == std::string(c.setting)) {
                EXPECT_EQ(ToText(s.get()), ToText(c.expected)) << c.setting << " from \"" << c.line << "\"";
            }
        }
    }
}

TEST_F(PrefTest, TheConstrainAnglesReplaceTheDefaults)
{
    // The count n gives n+1 angles, cut toward zero, so 1.9 reads two angles, 0 reads one, and -1
    // reads none and leaves only the count line.
    const struct {
        std::vector<std::string> lines; // the count, then the angles
        std::vector<double> angles;
    } cases[] = {
        {{"3", "0", "30", "60", "90"}, {0, 30, 60, 90}},
        {{"0", "15"}, {15}},
        {{"1.9", "10", "20"}, {10, 20}},
        {{"-1"}, {}},
    };
    for (const auto& c : cases) {
        WDModule1::Reset();
        WDModule1::Init_Defauts();
        PrefFile file = Full(k350);
        // Removes Full's count line and its four angles, five lines from index kCountLine−1
        // because file lines count from 1 and the vector from 0, and puts the case's lines in
        // their place.
        file.lines.erase(file.lines.begin() + kCountLine[k350] - 1, file.lines.begin() + kCountLine[k350] + 4);
        file.lines.insert(file.lines.begin() + kCountLine[k350] - 1, c.lines.begin(), c.lines.end());
        EXPECT_EQ(Pref_DRVEX::Lit_Texte(file.Text()), Pref_DRVEX::Lecture::Complete) << c.lines[0];
        EXPECT_EQ(WDModule1::Tab_ConstrainAngle, c.angles) << c.lines[0];
        // The line after the last angle is the first dash row.
        EXPECT_EQ(WDModule1::Tab_Pointille[0]->dl1, 0.5) << c.lines[0];
    }
}

TEST_F(PrefTest, SanityRulesMendTheScaleAndTheGridUnit)
{
    // A unit in the allowed set and a positive scale are kept. Any other unit resets the whole
    // grid group, while a scale of 0, a negative one or an empty one becomes 1 and leaves the grid
    // alone.
    const struct {
        const char* unite;
        const char* echelle;
        bool gridReset;
        double echelleAfter;
    } cases[] = {
        {"100", "20", false, 20},  {"-3", "20", false, 20},   {"0.001", "20", false, 20},
        {"1000", "20", false, 20}, {"-5", "0.5", false, 0.5}, {"10", "20", true, 20},
        {"0", "20", true, 20},     {"0.01", "20", true, 20},  {"-6", "20", true, 20},
        {"100", "0", false, 1},    {"100", "-20", false, 1},  {"100", "", false, 1},
    };
    for (const auto& c : cases) {
        WDModule1::Reset();
        WDModule1::Init_Defauts();
        PrefFile file = Full(k350);
        file.Line(LineOf("G_Unite", k350)) = c.unite;
        file.Line(LineOf("G_Echelle", k350)) = c.echelle;
        // Set against the expected outcome, so the checks show these two flags are read from the
        // file and are not touched by the grid repair.
        file.Line(LineOf("G_Fl_DessinePage", k350)) = "0";
        file.Line(LineOf("G_RoundPen", k350)) = "1";
        WriteFile("DravexPrefV3.50", file.Text());
        Pref_DRVEX::Lit_Pref_DRVEX();

        using namespace WDModule1;
        SCOPED_TRACE(std::string("unit ") + c.unite + ", scale " + c.echelle);
        EXPECT_EQ(G_Echelle, c.echelleAfter);
        EXPECT_FALSE(G_Fl_DessinePage);
        EXPECT_TRUE(G_RoundPen);
        if (c.gridReset) {
            EXPECT_EQ(G_Pas_Grille, 2.8346457);
            EXPECT_EQ(G_Unite, 1.0);
            EXPECT_EQ(G_Unite_Angle, 2.0);
            EXPECT_EQ(G_Nb_virgule, 4);
            EXPECT_EQ(G_Frac_Denominator, 64);
            EXPECT_FALSE(G_Fl_Affiche_Unite);
        } else {
            EXPECT_EQ(G_Unite, NumberText::ToDouble(c.unite));
            // Without a reset, the grid settings keep exactly what Full wrote on their lines.
            EXPECT_EQ(G_Pas_Grille, LineOf("G_Pas_Grille", k350));
            EXPECT_EQ(G_Frac_Denominator, LineOf("G_Frac_Denominator", k350));
            EXPECT_EQ(G_Fl_Affiche_Unite, LineOf("G_Fl_Affiche_Unite", k350) % 2 == 0);
        }
    }
}

TEST_F(PrefTest, RowsFillTheTablesFieldByField)
{
    // Missing fields read as 0, and fields past the last are ignored. A hatch's fourth field is
    // true only for exactly 1. Arrow type and length are whole numbers cut toward zero. 2.10
    // angles are multiplied by 57.295779513082, and a converted angle too large to be in degrees
    // becomes 0.
    const struct {
        size_t version;
        int row; // 0-9 dashes, 10-19 arrows, 20-29 hatches
        const char* line;
        std::string expected; // the entry's text form afterwards
    } cases[] = {
        {k250, 0, "1.5\t2\t0.5\t4", "1.5\t2\t0.5\t4"},
        {k250, 3, "7\t3", "7\t3\t0\t0"},
        {k250, 9, "", "0\t0\t0\t0"},
        {k250, 10, "2\t8\t1", "2\t8\t1"},
        // Only 2.10 files give angles in radians.
        {k210, 10, "2\t8\t1", "2\t8\t57.295779513082"},
        {k350, 11, "2.9\t8.7\t45", "2\t8\t45"},
        // Too large to be an angle in degrees: a damaged file.
        {k210, 12, "2\t8\t1e308", "2\t8\t0"},
        {k350, 19, "-4\t0\t-45.5", "-4\t0\t-45.5"},
        {k250, 20, "30\t4\t6\t1", "30\t4\t6\t1"},
        {k210, 20, "1\t4\t6\t1", "57.295779513082\t4\t6\t1"},
        {k250, 21, "30\t4\t6\t0", "30\t4\t6\t0"},
        {k250, 22, "30\t4\t6\t2", "30\t4\t6\t0"},
        {k250, 23, "30\t4\t6\toui", "30\t4\t6\t0"},
        {k250, 24, "30\t4\t6", "30\t4\t6\t0"},
        {k250, 25, "30\t4\t6\t1\t9", "30\t4\t6\t1"},
    };
    for (const auto& c : cases) {
        WDModule1::Reset();
        WDModule1::Init_Defauts();
        PrefFile file = Full(c.version);
        file.Line(FirstRow(c.version) + c.row) = c.line;
        Pref_DRVEX::Lit_Texte(file.Text());
        const int i = c.row % 10;
        // Fichier_Texte gives an entry back in the same tab-separated form as a row line, so the
        // expected text is written like the input.
        const std::string got = c.row < 10 ? WDModule1::Tab_Pointille[i]->Fichier_Texte()
            : c.row < 20                   ? WDModule1::Tab_Fleche[i]->Fichier_Texte()
                                           : WDModule1::Tab_Hachure[i]->Fichier_Texte();
        EXPECT_EQ(got, c.expected) << kVersions[c.version] << " row " << c.row << " \"" << c.line << "\"";
    }
}

TEST_F(PrefTest, TheTablesKeepTheirEntriesAndTheArrowFlags)
{
    using namespace WDModule1;
    const auto pointille = Tab_Pointille;
    const auto fleche = Tab_Fleche;
    const auto hachure = Tab_Hachure;
    const auto textures = Tab_Textures;
    // Heads set on arrows 3 and 7 alone; a table arrow row carries no heads, so the read must
    // leave them exactly as they are.
    Tab_Fleche[3]->A_gauche = true;
    Tab_Fleche[7]->A_droite = true;
    EXPECT_EQ(Pref_DRVEX::Lit_Texte(Full(k350).Text()), Pref_DRVEX::Lecture::Complete);
    // Pointer comparison: the tables still hold the same entry objects after the read.
    EXPECT_EQ(Tab_Pointille, pointille);
    EXPECT_EQ(Tab_Fleche, fleche);
    EXPECT_EQ(Tab_Hachure, hachure);
    EXPECT_EQ(Tab_Textures, textures);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Tab_Fleche[i]->A_gauche, i == 3) << i;
        EXPECT_EQ(Tab_Fleche[i]->A_droite, i == 7) << i;
        EXPECT_EQ(Tab_Fleche[i]->Type, i + 20) << i;
    }
}

TEST_F(PrefTest, TextureRecordsReplaceTheMotifs)
{
    // Motif 0's record is rewritten; motif 1's record follows it.
    const struct {
        // A record is a segment count n, cut toward zero, then the two step values, then four
        // values for each of n+1 segments: 0 takes seven lines, 2 takes fifteen, and 1.9 takes
        // eleven.
        std::vector<std::string> record;
        size_t segments;
        bool kept;
    } cases[] = {
        {{"0", "6", "7", "1", "2", "3", "4"}, 1, false},
        {{"2", "6", "7", "1", "2", "3", "4", "5", "6", "7", "8", "0.5", "1.5", "2.5", "3.5"}, 3, false},
        {{"1.9", "6", "7", "1", "2", "3", "4", "5", "6", "7", "8"}, 2, false},
        // A record of -1 is its first line alone: the motif stays as it was.
        {{"-1"}, 1, true},
    };
    for (const auto& c : cases) {
        WDModule1::Reset();
        WDModule1::Init_Defauts();
        PrefFile file = Full(k350);
        // The texture records start thirty lines after the first row, just past the three tables.
        const int first = FirstRow(k350) + 30;
        ASSERT_EQ(file.Line(first), "0"); // Full's record 0: one segment, seven lines
        // Erases Full's seven-line record 0, from index first−1 because lines count from 1, and
        // inserts the case's record in its place.
        file.lines.erase(file.lines.begin() + first - 1, file.lines.begin() + first + 6);
        file.lines.insert(file.lines.begin() + first - 1, c.record.begin(), c.record.end());
        EXPECT_EQ(Pref_DRVEX::Lit_Texte(file.Text()), Pref_DRVEX::Lecture::Complete) << c.record[0];

        const TTexture& motif = *WDModule1::Tab_Textures[0];
        ASSERT_EQ(motif.TabLines.size(), c.segments) << c.record[0];
        if (c.kept) {
            // A kept motif shows its default step of 4,4 and its default first point of 2,2.
            EXPECT_EQ(motif.Pasdeduplication, (Point{4, 4}));
            EXPECT_EQ(motif.TabLines[0].Pt1, (Point{2, 2}));
        } else {
            EXPECT_EQ(motif.Pasdeduplication, (Point{6, 7}));
            EXPECT_EQ(motif.TabLines[0].Pt1, (Point{1, 2}));
            // The last point is the end of the last segment: the two extra values when the count
            // is 2, and the 7,8 pair when 1.9 gives two segments.
            EXPECT_EQ(motif.TabLines.back().Pt2, NumberText::ToDouble(c.record[0]) == 2 ? (Point{2.5, 3.5})
                                                  : c.segments == 2                     ? (Point{7, 8})
                                                                                        : (Point{3, 4}));
        }
        // The next record is read where this one ends.
        EXPECT_EQ(WDModule1::Tab_Textures[1]->Pasdeduplication, (Point{6, 7})) << c.record[0];
        // Motif 1 is read right after the replaced record, so a record 0 taken at the wrong length
        // would shift it and change these values.
        EXPECT_EQ(WDModule1::Tab_Textures[1]->TabLines.size(), 2u) << c.record[0];
    }
}

TEST_F(PrefTest, A210FileLeavesTheTexturesAsTheyAre)
{
    const auto defaults = Snapshot();
    // A 2.10 file is read in full without touching the motifs or the angle list.
    EXPECT_EQ(Pref_DRVEX::Lit_Texte(Full(k210).Text()), Pref_DRVEX::Lecture::Complete);
    const auto after = Snapshot();
    for (int i = 0; i < 10; ++i) {
        const std::string key = "Tab_Textures[" + std::to_string(i) + "]";
        EXPECT_EQ(after.at(key), defaults.at(key));
    }
    EXPECT_EQ(after.at("Tab_ConstrainAngle"), defaults.at("Tab_ConstrainAngle"));
}

TEST_F(PrefTest, RecordsWrittenByTheEngineReadBackTheSame)
{
    // The engine's own text forms of dash patterns, arrows and hatches, put in
    // a file, give the same values back.
    auto dash = std::make_shared<TPointille>();
    // Tiny, large and long values together, so a text form that dropped digits would read back
    // different.
    dash->Affecte(0.1, 2.8346457, 1e-7, 12345.678);
    auto arrow = std::make_shared<TFleche>();
    arrow->Affecte(-3, 123456789012, 1.0 / 3);
    auto hatch = std::make_shared<THachure>();
    hatch->Affecte(22.5, 0.3, 1e21, true);

    PrefFile file = Full(k350);
    file.Line(FirstRow(k350) + 4) = dash->Fichier_Texte();
    file.Line(FirstRow(k350) + 14) = arrow->Fichier_Texte();
    file.Line(FirstRow(k350) + 24) = hatch->Fichier_Texte();
    Pref_DRVEX::Lit_Texte(file.Text());
    // Writing, reading and writing again must give the same text, and the exact double comparisons
    // below show no bit was lost on the way.
    EXPECT_EQ(WDModule1::Tab_Pointille[4]->Fichier_Texte(), dash->Fichier_Texte());
    EXPECT_EQ(WDModule1::Tab_Pointille[4]->de2, 12345.678);
    EXPECT_EQ(WDModule1::Tab_Fleche[4]->Angle, 1.0 / 3);
    EXPECT_EQ(WDModule1::Tab_Fleche[4]->Longueur, 123456789012);
    EXPECT_EQ(WDModule1::Tab_Hachure[4]->Space2, 1e21);
    EXPECT_TRUE(WDModule1::Tab_Hachure[4]->Fl_double);
}

} // namespace
} // namespace preftest
