// Finding the CAD preference file, and files that are cut short, damaged or
// unreadable: none of them may leave the settings unsane.
#include "PrefFile.h"

#include "platform/TestHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <future>
#include <random>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace preftest {
namespace {

using Pref_DRVEX::Lecture;
// Indexes into kVersions and kCountLine, passed as the version argument of Full, Marked and
// LineOf; the other tests treat k250 as the 2.50 layout and k350 as the 3.50 layout that is
// written under the newest file name.
constexpr size_t k250 = 1;
constexpr size_t k350 = 7;

// A file of version `v` whose first dimension length tells it apart.
std::string Marked(size_t v, int mark)
{
    // Starts from the whole file of that layout and overwrites only the Cote_L1 line with the
    // mark. Reading it back and checking Cote_L1 then tells which file was read, as long as the
    // mark differs from the default 5 that the tests expect when nothing was read.
    PrefFile file = Full(v);
    file.Line(LineOf("Cote_L1", v)) = std::to_string(mark);
    return file.Text();
}

// What must hold after any reading, whatever the file held.
void ExpectSane(const std::vector<std::shared_ptr<TPointille>>& pointille,
                const std::vector<std::shared_ptr<TTexture>>& textures)
{
    using namespace WDModule1;
    // The scale must be positive after any reading: a zero or negative value, from the file or set
    // by hand, is replaced, as -2 becomes 1 in the tests below.
    EXPECT_GT(G_Echelle, 0);
    // Only these grid units survive; any other value, such as 10, 0, 0.01 or -6, must have been
    // put back by the sanity rules.
    const std::set<double> unites = {0.001, 1, 100, 1000, -1, -2, -3, -4, -5};
    EXPECT_TRUE(unites.contains(G_Unite)) << G_Unite;
    // The colour table keeps exactly 256 entries, whatever the file held.
    EXPECT_EQ(mColors.size(), 256u);
    // Vectors of shared_ptr compare by pointer, so each table must still hold the very objects
    // captured before the read: the reader fills entries in place and never swaps them.
    EXPECT_EQ(Tab_Pointille, pointille);
    EXPECT_EQ(Tab_Textures, textures);
    // The arrow and hatch tables keep ten entries; the loop below reads indexes 0 to 9 of all four
    // tables on that basis.
    EXPECT_EQ(Tab_Fleche.size(), 10u);
    EXPECT_EQ(Tab_Hachure.size(), 10u);
    // Counts read from a file are bounded by the reader's limits, so a huge count can neither grow
    // the angle list nor grow a motif beyond them.
    EXPECT_LE(Tab_ConstrainAngle.size(), static_cast<size_t>(Pref_DRVEX::Max_Angles));
    for (const auto& texture : Tab_Textures)
        EXPECT_LE(texture->TabLines.size(), static_cast<size_t>(Pref_DRVEX::Max_Segments));
    // Each text must come back unchanged from Texte_UTF8, which asks that the reader has already
    // stored it as UTF-8, converting Latin-1 bytes as the reader tests show.
    for (const std::string* text : {&Cote_TextFont, &PTTA_TextFont, &Cote_Tolerance_String1, &Cote_Tolerance_String2})
        EXPECT_EQ(Pref_DRVEX::Texte_UTF8(*text), *text) << "not UTF-8: " << *text;
    // No infinity or NaN for the engine to compute with.
    std::vector<double> numbers = Tab_ConstrainAngle;
    // Every setting whose value holds a double joins the list; values of other kinds are skipped
    // here.
    for (const Setting& s : Settings()) {
        const Value value = s.get();
        if (const auto* d = std::get_if<double>(&value))
            numbers.push_back(*d);
    }
    // Gathers every numeric field of the ten dash, arrow, hatch and texture entries, together with
    // both ends of each segment of each motif, so a NaN or infinity anywhere is caught.
    for (int i = 0; i < 10; ++i) {
        const TPointille& p = *Tab_Pointille[i];
        const THachure& h = *Tab_Hachure[i];
        const TTexture& t = *Tab_Textures[i];
        numbers.insert(numbers.end(), {p.dl1, p.de1, p.dl2, p.de2, Tab_Fleche[i]->Angle, h.Angle, h.Space1, h.Space2,
                                       t.Pasdeduplication.x, t.Pasdeduplication.y});
        for (const TLine& l : t.TabLines)
            numbers.insert(numbers.end(), {l.Pt1.x, l.Pt1.y, l.Pt2.x, l.Pt2.y});
    }
    // ASSERT stops at the first bad number, so one damaged reading does not flood the output with
    // failures.
    for (double d : numbers)
        ASSERT_TRUE(std::isfinite(d));
}

TEST_F(PrefTest, TheNewestFilePresentIsTheOneRead)
{
    // Each case lists the files written, newest name first; mark is the Cote_L1 of the one that
    // must be read, each file carrying 350, 310, 300 or 1 according to its name.
    const struct {
        std::vector<const char*> present;
        int mark;
    } cases[] = {
        {{"DravexPrefV3.50", "DravexPrefV3.10", "DravexPrefV3", "DravexPref"}, 350},
        {{"DravexPrefV3.10", "DravexPref"}, 310},
        {{"DravexPrefV3", "DravexPref"}, 300},
        {{"DravexPref"}, 1},
    };
    for (const auto& c : cases) {
        // All known names are removed first, so that a file left by the previous case cannot stay
        // in the folder and win.
        for (const char* name : Pref_DRVEX::Noms_Fichiers)
            folder.Child(name).Delete();
        for (const char* name : c.present) {
            const std::string n(name);
            // Every file uses the 3.50 layout whatever its name, so only the mark tells them
            // apart.
            WriteFile(name, Marked(k350, n == "DravexPrefV3.50" ? 350 : n == "DravexPrefV3.10" ? 310
                                         : n == "DravexPrefV3"                                 ? 300
                                                                                               : 1));
        }
        // Putting the settings back to their defaults before each read keeps a mark left by the
        // previous case from passing for this one.
        WDModule1::Reset();
        WDModule1::Init_Defauts();
        // c.present[0] is the newest file of the case, the one whose mark is expected.
        EXPECT_EQ(Pref_DRVEX::Lit_Pref_DRVEX(), Lecture::Complete) << c.present[0];
        EXPECT_EQ(WDModule1::Cote_L1, c.mark) << c.present[0];
    }
}

TEST_F(PrefTest, TheFileNameDoesNotDecideTheVersion)
{
    // The 3.0 name holds a 2.50 layout; the reading must follow the version in the first line and
    // the 2.50 positions, not the name.
    WriteFile("DravexPrefV3", Marked(k250, 250));
    EXPECT_EQ(Pref_DRVEX::Lit_Pref_DRVEX(), Lecture::Complete);
    EXPECT_EQ(WDModule1::Cote_L1, 250);
    // A 2.50 file has no rounded-ends line: the count of the angles follows
    // its text-with-arrow settings.
    EXPECT_EQ(WDModule1::PTTA_LineSize, 47);
    // Four angles are expected, so the angle count was taken from its 2.50 position rather than
    // from a line further on.
    EXPECT_EQ(WDModule1::Tab_ConstrainAngle, (std::vector<double>{0, 30, 60, 90}));
}

TEST_F(PrefTest, WithoutAFileTheDefaultsStand)
{
    // With no file at all, the snapshot taken before the call must match the one after, and the
    // default scale of 50 stands.
    const auto defaults = Snapshot();
    EXPECT_EQ(Pref_DRVEX::Lit_Pref_DRVEX(), Lecture::Aucun_Fichier);
    EXPECT_EQ(Snapshot(), defaults);
    EXPECT_EQ(WDModule1::G_Echelle, 50);
}

TEST_F(PrefTest, AFileThatWillNotOpenLeavesTheDefaultsAndTheRulesStillRun)
{
    // A folder under the newest name counts as that file and cannot be read, so DravexPrefV3.10 is
    // never used and Cote_L1 keeps its default 5 rather than 310.
    folder.Child("DravexPrefV3.50").CreateAsFolder();
    WriteFile("DravexPrefV3.10", Marked(k350, 310));
    // A scale set out of range by hand: seeing it become 1 proves the sanity rules run even when
    // no file was read.
    WDModule1::G_Echelle = -2;
    EXPECT_EQ(Pref_DRVEX::Lit_Pref_DRVEX(), Lecture::Illisible);
    EXPECT_EQ(WDModule1::Cote_L1, 5);
    EXPECT_EQ(WDModule1::G_Echelle, 1.0);
}

TEST_F(PrefTest, AnyLineEndReadsTheSame)
{
    const PrefFile file = Full(k350);
    // The LF reading gives the reference snapshot; the ASSERT that follows checks that Full's text
    // fields were really read, so the comparisons below are not merely defaults against defaults.
    Pref_DRVEX::Lit_Texte(file.Text("\n"));
    const auto expected = Snapshot();
    ASSERT_EQ(expected.at("Cote_TextFont"), "\"35\"");

    // Line ends of LF, CRLF or CR alone, a UTF-8 byte order mark before the first line, and a
    // missing end after the last line must all read like plain LF.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"LF", file.Text("\n")},
        {"CRLF", file.Text("\r\n")},
        {"CR", file.Text("\r")},
        {"byte order mark", "\xEF\xBB\xBF" + file.Text("\r\n")},
        {"no line end after the last line", file.Text("\n").substr(0, file.Text("\n").size() - 1)},
    };
    // Each form is read twice, once from memory with Lit_Texte and once through the file path with
    // Lit_Pref_DRVEX, and both readings must give the reference snapshot.
    for (const auto& c : cases) {
        WDModule1::Reset();
        WDModule1::Init_Defauts();
        EXPECT_EQ(Pref_DRVEX::Lit_Texte(c.text), Lecture::Complete) << c.name;
        EXPECT_EQ(Snapshot(), expected) << c.name << " from memory";

        WDModule1::Reset();
        WDModule1::Init_Defauts();
        WriteFile("DravexPrefV3.50", c.text);
        EXPECT_EQ(Pref_DRVEX::Lit_Pref_DRVEX(), Lecture::Complete) << c.name;
        EXPECT_EQ(Snapshot(), expected) << c.name << " from the file";
    }
}

TEST_F(PrefTest, APipeADeviceOrAHugeFileUnderTheNameIsNotRead)
{
    // Whatever stands under the newest name counts as the file, so the older
    // file is never read; none of these may block the start-up or fill the
    // memory.
    const struct {
        const char* name;
        // make builds the object at the given path and reports whether it succeeded; a case whose
        // object could not be made proves nothing, hence the ASSERT below.
        std::function<bool(const std::string&)> make;
    } cases[] = {
        {"pipe", [](const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }},
        {"endless device", [](const std::string& path) { return ::symlink("/dev/zero", path.c_str()) == 0; }},
        {"file beyond the size limit",
         [](const std::string& path) {
             // Sparse: it takes no room on the disk.
             const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
             // Extending a new file with ftruncate to one byte past Max_Octets gives a file that
             // must be refused on its size alone.
             const bool made =
                 fd >= 0 && ::ftruncate(fd, static_cast<off_t>(Pref_DRVEX::Max_Octets + 1)) == 0;
             if (fd >= 0)
                 ::close(fd);
             return made;
         }},
    };
    // This older, readable file carries mark 310, so finding 310 in Cote_L1 would show that the
    // reader fell back to it.
    WriteFile("DravexPrefV3.10", Marked(k350, 310));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WDModule1::Reset();
        WDModule1::Init_Defauts();
        // An out-of-range scale that must come back as 1, showing that the rules ran after the
        // failed read.
        WDModule1::G_Echelle = -2;
        const std::string path = folder.Child("DravexPrefV3.50").Path();
        ::unlink(path.c_str());
        ASSERT_TRUE(c.make(path));
        // The read runs on another thread, so a reader blocked on the pipe or the device shows up
        // as a timeout instead of hanging the whole test run.
        auto lecture = std::async(std::launch::async, [] { return Pref_DRVEX::Lit_Pref_DRVEX(); });
        if (lecture.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Let a reader stuck on the pipe go before failing.
            const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            // The future must finish before the next case unlinks and rebuilds the same path, and
            // the destructor of an async future would block on it anyway.
            lecture.wait();
            ADD_FAILURE() << "the reader waited on the file";
            continue;
        }
        EXPECT_EQ(lecture.get(), Lecture::Illisible);
        EXPECT_EQ(WDModule1::Cote_L1, 5);
        EXPECT_EQ(WDModule1::G_Echelle, 1.0);
    }
    ::unlink(folder.Child("DravexPrefV3.50").Path().c_str());
}

TEST_F(PrefTest, StartUpReadsAFewMegabytesAtMost)
{
    // A real file is a few kilobytes: the bound keeps the start-up quick
    // whatever file stands under the name.
    EXPECT_LE(Pref_DRVEX::Max_Octets, std::uintmax_t{8} << 20);
    // The 3.50 file with mark 350, padded to the size under test so that the mark shows whether
    // the file was read.
    const std::string text = Marked(k350, 350);
    // Pads with lines of x up to exactly size bytes: each added piece is min(left, 80) bytes
    // ending in a newline, so 100 bytes left gives 79 x and a newline, then 19 x and a newline.
    const auto padded = [&text](std::uintmax_t size) {
        std::string bytes = text;
        while (bytes.size() < size)
            bytes += std::string(std::min<std::uintmax_t>(size - bytes.size(), 80) - 1, 'x') + "\n";
        bytes.resize(size, '\n');
        return bytes;
    };
    const struct {
        std::uintmax_t size;
        Lecture lecture;
        std::int64_t cote;
    } cases[] = {
        {Pref_DRVEX::Max_Octets, Lecture::Complete, 350},
        {Pref_DRVEX::Max_Octets + 1, Lecture::Illisible, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        WDModule1::Reset();
        WDModule1::Init_Defauts();
        WriteFile("DravexPrefV3.50", padded(c.size));
        // The size on disk is checked, so that a wrong length in padded or in the writing cannot
        // let a case pass by accident.
        EXPECT_EQ(std::filesystem::file_size(folder.Child("DravexPrefV3.50").Path()), c.size);
        EXPECT_EQ(Pref_DRVEX::Lit_Pref_DRVEX(), c.lecture);
        EXPECT_EQ(WDModule1::Cote_L1, c.cote);
    }
}

// The parameter is the index of a version in kVersions.
class PrefCut : public PrefTest, public ::testing::WithParamInterface<size_t> {};

// Cut after any line, a file leaves every setting and every table entry
// either at its default or at the value of the whole file, never anything
// else (no half motif, no half list of angles), and the longer the file, the
// more it changes.
TEST_P(PrefCut, AFileCutAtAnyLineKeepsTheDefaultsOfWhatIsMissing)
{
    const size_t v = GetParam();
    const PrefFile file = Full(v);
    const auto defaults = Snapshot();
    // Lit_Texte is followed by the sanity rules by hand, so that whole matches the state that
    // Lit_Pref_DRVEX, used in the loop below, leaves.
    Pref_DRVEX::Lit_Texte(file.Text());
    Pref_DRVEX::Regles_Sanite();
    const auto whole = Snapshot();

    std::set<std::string> changedBefore;
    // count runs from 0, an empty file, up to the full line count, so every prefix is tried, the
    // whole file included.
    for (size_t count = 0; count <= file.lines.size(); ++count) {
        WDModule1::Reset();
        WDModule1::Init_Defauts();
        // Captured after Init_Defauts, so that ExpectSane can check the reader kept these very
        // table objects.
        const auto pointille = WDModule1::Tab_Pointille;
        const auto textures = WDModule1::Tab_Textures;
        WriteFile("DravexPrefV3.50", file.Cut(count));
        const Lecture result = Pref_DRVEX::Lit_Pref_DRVEX();
        SCOPED_TRACE(std::string(kVersions[v]) + " cut after line " + std::to_string(count));
        // An empty file has no first line naming a version; the whole file is Complete; any other
        // prefix is Interrompue.
        EXPECT_EQ(result, count == 0 ? Lecture::Non_Reconnu
                          : count == file.lines.size() ? Lecture::Complete
                                                       : Lecture::Interrompue);
        ExpectSane(pointille, textures);

        std::set<std::string> changed;
        for (const auto& [key, value] : Snapshot()) {
            if (value == defaults.at(key))
                continue;
            EXPECT_EQ(value, whole.at(key)) << key;
            changed.insert(key);
        }
        // std::includes needs both ranges sorted, which std::set gives: a key changed by a shorter
        // prefix must still be changed by a longer one.
        EXPECT_TRUE(std::includes(changed.begin(), changed.end(), changedBefore.begin(), changedBefore.end()));
        changedBefore = changed;
    }
    // The last pass reads the whole file, so the state it leaves must equal the target.
    EXPECT_EQ(Snapshot(), whole);
}

// One instance for each entry of kVersions.
INSTANTIATE_TEST_SUITE_P(Versions, PrefCut, ::testing::Range<size_t>(0, kVersions.size()));

TEST_F(PrefTest, HugeCountsStopTheReadingAndKeepTheRest)
{
    const struct {
        const char* name;
        int line; // from the end of the settings lines of Full(3.50)
        const char* count;
    } cases[] = {
        {"angles", 0, "1e18"},
        {"angles", 0, "99999999999999999999999999"},
        {"angles", 0, "10000"},
        {"first motif", 35, "1e18"},
        {"first motif", 35, "100000"},
    };
    for (const auto& c : cases) {
        WDModule1::Reset();
        WDModule1::Init_Defauts();
        const auto defaults = Snapshot();
        const auto pointille = WDModule1::Tab_Pointille;
        const auto textures = WDModule1::Tab_Textures;
        PrefFile file = Full(k350);
        // Enough lines after the count to take it at its word, were there no
        // limit.
        for (int k = 0; k < 50000; ++k)
            file.Add("1");
        // Offset 0 is the angle count itself; offset 35 is the segment count of the first motif,
        // since the rows start five lines after the count line and take thirty lines.
        file.Line(kCountLine[k350] + c.line) = c.count;
        WriteFile("DravexPrefV3.50", file.Text());
        SCOPED_TRACE(std::string(c.name) + " " + c.count);
        // A count beyond the limit stops the reading there, so the result is Interrompue and not
        // Complete, even with 50000 lines after it.
        EXPECT_EQ(Pref_DRVEX::Lit_Pref_DRVEX(), Lecture::Interrompue);
        ExpectSane(pointille, textures);
        const auto after = Snapshot();
        // The settings before the count are read, the motifs keep their
        // defaults.
        EXPECT_EQ(after.at("PTTA_LineSize"), "58");
        EXPECT_EQ(after.at("Tab_Textures[0]"), defaults.at("Tab_Textures[0]"));
        // When the motif count is the bad one, the angles before it were read in full and give
        // Full's four angles.
        EXPECT_EQ(after.at("Tab_ConstrainAngle"),
                  c.line == 0 ? defaults.at("Tab_ConstrainAngle") : std::string("0 30 60 90 "));
    }
}

TEST_F(PrefTest, BinaryGarbageLeavesSaneSettings)
{
    // Random bytes, and random lines of numbers, words, tabs and huge or
    // negative counts, after a valid first line and without one.
    const std::vector<std::string> pieces = {"0", "1", "-1", "2.5", "1e308", "-1e308", "1e18", "9999999", "\t",
                                             "nan", "inf", "abc", "\xFF\xFE", "", "3.10", "-0.5", "0x10", "100"};
    // A fixed seed makes every round's text the same on each run, so a failure can be replayed by
    // its round number.
    std::mt19937 random(20240611);
    for (int round = 0; round < 60; ++round) {
        // Rounds cycle through no first line, a 3.50 first line, and a 2.10 first line ending in
        // CR.
        std::string text = round % 3 == 0 ? "" : round % 3 == 1 ? "DravexPref V3.50\n" : "DravexPref V2.10\r";
        const int lines = static_cast<int>(random() % 400);
        for (int k = 0; k < lines; ++k) {
            // Odd rounds write 0 to 11 random bytes per line; even rounds join one to four pieces
            // drawn from the list.
            if (round % 2) {
                for (int b = static_cast<int>(random() % 12); b > 0; --b)
                    text += static_cast<char>(random() % 256);
            } else {
                for (int f = static_cast<int>(random() % 4); f >= 0; --f)
                    text += pieces[random() % pieces.size()];
            }
            // Indexes a three-character string, so a line ends in LF two times in three and in CR
            // otherwise.
            text += "\n\r\n"[random() % 3];
        }
        WDModule1::Reset();
        WDModule1::Init_Defauts();
        const auto pointille = WDModule1::Tab_Pointille;
        const auto textures = WDModule1::Tab_Textures;
        WriteFile("DravexPrefV3.50", text);
        // The result is ignored: any outcome is acceptable as long as the settings stay sane.
        Pref_DRVEX::Lit_Pref_DRVEX();
        SCOPED_TRACE("round " + std::to_string(round));
        ExpectSane(pointille, textures);
    }
}

} // namespace
} // namespace preftest
