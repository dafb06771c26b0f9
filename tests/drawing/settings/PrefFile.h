#pragma once
// Test support for the CAD preference reader: the layouts of the file
// versions as the file format defines them (line numbers written out, not
// computed the way the reader computes them), a builder of file texts, and a
// snapshot of every drawing setting to compare readings with.
#include "drawing/base/NumberText.h"
#include "drawing/settings/Pref_DRVEX.h"
#include "drawing/settings/WDModule1.h"
#include "platform/FolderItem.h"
#include "platform/TestEnvironment.h"
#include "platform/TextOutputStream.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace preftest {

// The versions whose layouts differ, as named on the first line.
inline const std::array<const char*, 8> kVersions = {
    "DravexPref V2.10", "DravexPref V2.50", "DravexPref V3.0",  "DravexPref V3.01",
    "DravexPref V3.02", "DravexPref V3.09", "DravexPref V3.10", "DravexPref V3.50"};

enum class Kind { Number, Whole, Flag, Text };

using Value = std::variant<double, bool, std::string>;

struct Setting {
    const char* name;
    Kind kind;
    std::function<Value()> get;
    // Line of the setting in each version of kVersions; 0 when that version
    // has no line for it.
    std::array<int, 8> lines;
};

inline const std::vector<Setting>& Settings()
{
    using namespace WDModule1;
    auto whole = [](const std::int64_t& v) { return [&v] { return Value(static_cast<double>(v)); }; };
    auto number = [](const double& v) { return [&v] { return Value(v); }; };
    auto flag = [](const bool& v) { return [&v] { return Value(v); }; };
    auto text = [](const std::string& v) { return [&v] { return Value(v); }; };
    static const std::vector<Setting> settings = {
        {"Cote_L1", Kind::Whole, whole(Cote_L1), {14, 21, 21, 21, 21, 21, 24, 24}},
        {"Cote_L2", Kind::Whole, whole(Cote_L2), {15, 22, 22, 22, 22, 22, 25, 25}},
        {"Cote_L3", Kind::Whole, whole(Cote_L3), {16, 23, 23, 23, 23, 23, 26, 26}},
        {"Cote_L2Fixed", Kind::Flag, flag(Cote_L2Fixed), {17, 24, 24, 24, 24, 24, 27, 27}},
        {"Cote_AfficheU", Kind::Flag, flag(Cote_AfficheU), {18, 25, 25, 25, 25, 25, 28, 28}},
        {"Cote_Fleche.Type", Kind::Whole, [] { return Value(static_cast<double>(Cote_Fleche->Type)); },
         {19, 26, 26, 26, 26, 26, 29, 29}},
        {"Cote_Fleche.Angle", Kind::Number, [] { return Value(Cote_Fleche->Angle); },
         {20, 27, 27, 27, 27, 27, 30, 30}},
        {"Cote_Fleche.Longueur", Kind::Whole, [] { return Value(static_cast<double>(Cote_Fleche->Longueur)); },
         {21, 28, 28, 28, 28, 28, 31, 31}},
        {"Cote_Nb_virgule", Kind::Whole, whole(Cote_Nb_virgule), {22, 29, 29, 29, 29, 29, 32, 32}},
        {"Cote_Frac_Denominator", Kind::Whole, whole(Cote_Frac_Denominator), {0, 0, 0, 0, 30, 30, 33, 33}},
        {"Cote_Unite", Kind::Number, number(Cote_Unite), {23, 30, 30, 30, 31, 31, 34, 34}},
        {"Cote_TextFont", Kind::Text, text(Cote_TextFont), {0, 31, 31, 31, 32, 32, 35, 35}},
        {"Cote_TextSize", Kind::Whole, whole(Cote_TextSize), {0, 32, 32, 32, 33, 33, 36, 36}},
        {"Cote_LineSize", Kind::Number, number(Cote_LineSize), {0, 33, 33, 33, 34, 34, 37, 37}},
        {"Cote_Flag_nozero", Kind::Flag, flag(Cote_Flag_nozero), {0, 0, 0, 34, 35, 35, 38, 38}},
        {"Cote_Flag_Tournetexte", Kind::Flag, flag(Cote_Flag_Tournetexte), {0, 0, 0, 0, 36, 36, 39, 39}},
        {"Cote_Tolerance", Kind::Whole, whole(Cote_Tolerance), {0, 0, 0, 0, 37, 37, 40, 40}},
        {"Cote_Tolerance_String1", Kind::Text, text(Cote_Tolerance_String1), {0, 0, 0, 0, 38, 38, 41, 41}},
        {"Cote_Tolerance_String2", Kind::Text, text(Cote_Tolerance_String2), {0, 0, 0, 0, 39, 39, 42, 42}},
        {"G_Pas_Grille", Kind::Number, number(G_Pas_Grille), {24, 34, 34, 35, 40, 40, 43, 43}},
        {"G_Unite", Kind::Number, number(G_Unite), {25, 35, 35, 36, 41, 41, 44, 44}},
        {"G_Unite_Angle", Kind::Number, number(G_Unite_Angle), {26, 36, 36, 37, 42, 42, 45, 45}},
        {"G_Nb_virgule", Kind::Whole, whole(G_Nb_virgule), {27, 37, 37, 38, 43, 43, 46, 46}},
        {"G_Frac_Denominator", Kind::Whole, whole(G_Frac_Denominator), {0, 0, 0, 0, 44, 44, 47, 47}},
        {"G_Fl_Affiche_Unite", Kind::Flag, flag(G_Fl_Affiche_Unite), {28, 38, 38, 39, 45, 45, 48, 48}},
        {"G_Fl_DessinePage", Kind::Flag, flag(G_Fl_DessinePage), {29, 39, 39, 40, 46, 46, 49, 49}},
        {"G_Echelle", Kind::Number, number(G_Echelle), {30, 40, 40, 41, 47, 47, 50, 50}},
        {"G_RoundPen", Kind::Flag, flag(G_RoundPen), {0, 0, 41, 42, 48, 48, 51, 51}},
        {"PTTA_Type", Kind::Whole, whole(PTTA_Type), {0, 41, 42, 43, 49, 49, 52, 52}},
        {"PTTA_Fleche.Type", Kind::Whole, [] { return Value(static_cast<double>(PTTA_Fleche->Type)); },
         {0, 42, 43, 44, 50, 50, 53, 53}},
        {"PTTA_Fleche.Angle", Kind::Number, [] { return Value(PTTA_Fleche->Angle); },
         {0, 43, 44, 45, 51, 51, 54, 54}},
        {"PTTA_Fleche.Longueur", Kind::Whole, [] { return Value(static_cast<double>(PTTA_Fleche->Longueur)); },
         {0, 44, 45, 46, 52, 52, 55, 55}},
        {"PTTA_TextFont", Kind::Text, text(PTTA_TextFont), {0, 45, 46, 47, 53, 53, 56, 56}},
        {"PTTA_TextSize", Kind::Whole, whole(PTTA_TextSize), {0, 46, 47, 48, 54, 54, 57, 57}},
        {"PTTA_LineSize", Kind::Number, number(PTTA_LineSize), {0, 47, 48, 49, 55, 55, 58, 58}},
    };
    return settings;
}

inline int LineOf(const std::string& name, size_t v)
{
    for (const Setting& s : Settings()) {
        if (name == s.name)
            return s.lines[v];
    }
    ADD_FAILURE() << "no setting " << name;
    return 0;
}

// Line of the constrain-angle count in each version; 2.10 files have none,
// their tables start at line 31.
inline constexpr std::array<int, 8> kCountLine = {0, 48, 49, 50, 56, 56, 59, 59};
// Closing lines after the tables, per version.
inline constexpr std::array<int, 8> kClosingLines = {1, 1, 8, 8, 8, 8, 8, 11};

inline std::string ToText(const Value& v)
{
    if (const auto* d = std::get_if<double>(&v))
        return NumberText::FromDouble(*d);
    if (const auto* b = std::get_if<bool>(&v))
        return *b ? "true" : "false";
    return "\"" + std::get<std::string>(v) + "\"";
}

// A file's lines; Line(1) is the version line.
struct PrefFile {
    std::vector<std::string> lines;

    std::string& Line(int n) { return lines.at(static_cast<size_t>(n - 1)); }
    void Add(std::string line) { lines.push_back(std::move(line)); }

    // Every line ended by `eol`.
    std::string Text(const std::string& eol = "\n") const
    {
        std::string text;
        for (const auto& line : lines)
            text += line + eol;
        return text;
    }
    // The first `count` lines only, as a file cut short would be.
    std::string Cut(size_t count) const
    {
        std::string text;
        for (size_t i = 0; i < count && i < lines.size(); ++i)
            text += lines[i] + "\n";
        return text;
    }
};

// The version line, then every line holding its own line number: line k of a
// number or whole-number setting gives k, a text gives "k", a flag false.
inline PrefFile Numbered(const std::string& versionLine, int count)
{
    PrefFile file;
    file.Add(versionLine);
    for (int k = 2; k <= count; ++k)
        file.Add(std::to_string(k));
    return file;
}

// A whole file of version `v` whose values all differ from the defaults and
// pass the sanity rules: the settings lines numbered (grid unit 100), four
// constrain angles, then rows and motifs built from their index.
inline PrefFile Full(size_t v)
{
    PrefFile file;
    const bool v210 = v == 0;
    const int settingsEnd = v210 ? 30 : kCountLine[v] - 1;
    file = Numbered(kVersions[v], settingsEnd);
    for (const Setting& s : Settings()) {
        if (std::string(s.name) == "G_Unite" && s.lines[v])
            file.Line(s.lines[v]) = "100";
        if (s.kind == Kind::Flag && s.lines[v] && s.lines[v] % 2 == 0)
            file.Line(s.lines[v]) = "1";
    }
    if (!v210) {
        file.Add("3");
        for (const char* angle : {"0", "30", "60", "90"})
            file.Add(angle);
    }
    for (int i = 0; i < 10; ++i)
        file.Add(std::to_string(i) + ".5\t" + std::to_string(i + 1) + ".5\t" + std::to_string(i + 2) + "\t"
                 + std::to_string(i + 3));
    for (int i = 0; i < 10; ++i)
        file.Add(std::to_string(i + 20) + "\t" + std::to_string(i + 4) + "\t0." + std::to_string(i + 1));
    for (int i = 0; i < 10; ++i)
        file.Add("0." + std::to_string(i + 1) + "\t" + std::to_string(i + 2) + "\t" + std::to_string(i + 3) + "\t"
                 + (i % 2 ? "1" : "0"));
    if (!v210) {
        for (int i = 0; i < 10; ++i) {
            if (i == 5) {
                file.Add("-1"); // this motif keeps its default
                continue;
            }
            const int n = i % 3;
            file.Add(std::to_string(n));
            file.Add(std::to_string(i + 5));
            file.Add(std::to_string(i + 6));
            for (int k = 0; k <= n; ++k)
                for (int c : {i, k, i + 1, k + 1})
                    file.Add(std::to_string(c));
        }
    }
    for (int k = 0; k < kClosingLines[v]; ++k)
        file.Add("closing " + std::to_string(k));
    return file;
}

// Every setting and table entry, each as one text, by name.
inline std::map<std::string, std::string> Snapshot()
{
    using namespace WDModule1;
    std::map<std::string, std::string> snap;
    for (const Setting& s : Settings())
        snap[s.name] = ToText(s.get());
    snap["Cote_Fleche.flags"] = std::to_string(Cote_Fleche->A_gauche) + std::to_string(Cote_Fleche->A_droite);
    snap["PTTA_Fleche.flags"] = std::to_string(PTTA_Fleche->A_gauche) + std::to_string(PTTA_Fleche->A_droite);
    std::string angles;
    for (double a : Tab_ConstrainAngle)
        angles += NumberText::FromDouble(a) + " ";
    snap["Tab_ConstrainAngle"] = angles;
    for (int i = 0; i < 10; ++i) {
        const std::string n = "[" + std::to_string(i) + "]";
        snap["Tab_Pointille" + n] = Tab_Pointille[i]->Fichier_Texte();
        snap["Tab_Fleche" + n] = Tab_Fleche[i]->Fichier_Texte() + "\t" + std::to_string(Tab_Fleche[i]->A_gauche)
            + std::to_string(Tab_Fleche[i]->A_droite);
        snap["Tab_Hachure" + n] = Tab_Hachure[i]->Fichier_Texte();
        const TTexture& t = *Tab_Textures[i];
        std::string motif = NumberText::FromDouble(t.Pasdeduplication.x) + " "
            + NumberText::FromDouble(t.Pasdeduplication.y) + ":";
        for (const TLine& l : t.TabLines)
            motif += " " + NumberText::FromDouble(l.Pt1.x) + "," + NumberText::FromDouble(l.Pt1.y) + "-"
                + NumberText::FromDouble(l.Pt2.x) + "," + NumberText::FromDouble(l.Pt2.y);
        snap["Tab_Textures" + n] = motif;
    }
    return snap;
}

// Starts every test from the start-up defaults, with a Preferences folder of
// its own.
class PrefTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WDModule1::Reset();
        WDModule1::Init_Defauts();
        folder = platform::FolderItem(platform::TestEnvironment::Home())
                     .Child("prefs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        folder.CreateAsFolder();
        platform::FolderItem::OverrideForTest(platform::FolderItem::Preferences, folder.Path());
    }
    void TearDown() override
    {
        platform::FolderItem::OverrideForTest(platform::FolderItem::Preferences, std::nullopt);
    }

    void WriteFile(const std::string& name, const std::string& bytes)
    {
        auto out = platform::TextOutputStream::Create(folder.Child(name));
        ASSERT_TRUE(out);
        out->Write(bytes);
        ASSERT_TRUE(out->Close());
    }

    platform::FolderItem folder{"/"};
};

} // namespace preftest
