// The line's record in the drawing file, written to a real file and read
// back line by line.
#include "drawing/CrashCapture.h"
#include "drawing/base/NumberText.h"
#include "drawing/base/TFleche.h"
#include "drawing/base/TPointille.h"
#include "drawing/objects/Objet_Line.h"

#include "platform/FolderItem.h"
#include "platform/TestEnvironment.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <locale>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::FolderItem;
using Strings = std::vector<std::string>;

// What a reader of the drawing file takes from a record "1".
struct LineRecord {
    // width, scale and colour are read in that order, straight after the record's "1".
    double width = 0, scale = 0;
    std::int64_t colour = 0;
    Point p0, p1;
    // When present, these are the pattern's dl1, de1, dl2 and de2, in that order.
    std::optional<std::vector<double>> dashes;
    std::optional<std::int64_t> group;
    // The file gives the arrow's angle before its length, though Affecte takes the length first.
    struct Arrow {
        std::int64_t type;
        double angle;
        std::int64_t length;
        bool left, right;
        friend bool operator==(const Arrow&, const Arrow&) = default;
    };
    std::optional<Arrow> arrow;
    std::int64_t layer = 0;
    friend bool operator==(const LineRecord&, const LineRecord&) = default;
};

// Reads one record from lines[at...]; at is left after it.
LineRecord ReadRecord(const Strings& lines, size_t& at)
{
    // lines.at throws if a record ends early, which fails the test instead of reading past the
    // end.
    const auto next = [&]() -> const std::string& { return lines.at(at++); };
    const auto real = [&] { return NumberText::ToDouble(next()); };
    const auto whole = [&] { return NumberText::ToWhole(next()); };
    // Each block's presence flag, and each arrow side, must be written as exactly "0" or "1".
    const auto flag = [&] {
        const std::string& f = next();
        EXPECT_TRUE(f == "0" || f == "1") << f;
        return f == "1";
    };
    // Layout: "1", then width, scale, colour and the four coordinates. Then come three blocks,
    // each led by a flag: dashes, group and arrow. The layer comes last.
    EXPECT_EQ(next(), "1");
    LineRecord r;
    r.width = real();
    r.scale = real();
    r.colour = whole();
    r.p0.x = real();
    r.p0.y = real();
    r.p1.x = real();
    r.p1.y = real();
    if (flag())
        r.dashes = std::vector<double>{real(), real(), real(), real()};
    if (flag())
        r.group = whole();
    if (flag()) {
        LineRecord::Arrow a{};
        a.type = whole();
        a.angle = real();
        a.length = whole();
        a.left = flag();
        a.right = flag();
        r.arrow = a;
    }
    r.layer = whole();
    return r;
}

// What the line holds, as the record should carry it.
LineRecord Expected(const Objet_Line& l)
{
    // Builds the record from the object's fields, mirroring ReadRecord block by block. It needs
    // LPoints to hold at least two points.
    LineRecord r;
    r.width = l.Ep_Trait;
    r.scale = l.Ech_Obj;
    r.colour = l.CLine;
    r.p0 = l.LPoints[0];
    r.p1 = l.LPoints[1];
    if (l.IsPointille)
        r.dashes = std::vector<double>{l.SPointille->dl1, l.SPointille->de1, l.SPointille->dl2, l.SPointille->de2};
    // Only the first group number is carried.
    if (l.IsGrouped)
        r.group = l.Num_Group[0];
    if (l.Fleche)
        r.arrow = LineRecord::Arrow{l.Fleche->Type, l.Fleche->Angle, l.Fleche->Longueur, l.Fleche->A_gauche,
                                    l.Fleche->A_droite};
    r.layer = l.Num_Layer;
    return r;
}

class LineRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test writes inside its own folder, named after the test, under the test
        // environment's home.
        root = FolderItem(platform::TestEnvironment::Home())
                   .Child("line-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        root.CreateAsFolder();
    }

    // The lines that the objects' records make, written one after another.
    Strings Written(const std::vector<Objet_Line*>& lignes)
    {
        // All the given records go one after another into a single file, which is closed and then
        // read back line by line.
        const FolderItem file = root.Child("dessin.txt");
        auto out = platform::TextOutputStream::Create(file);
        for (Objet_Line* l : lignes)
            l->Fichier_Texte2(out.get());
        EXPECT_TRUE(out->Close());
        auto in = platform::TextInputStream::Open(file);
        Strings lines;
        while (in && !in->EndOfFile())
            lines.push_back(in->ReadLine());
        return lines;
    }
    // Takes the line by value and writes the copy.
    Strings Written(Objet_Line l) { return Written(std::vector<Objet_Line*>{&l}); }

    static Objet_Line Ligne()
    {
        Objet_Line l;
        l.LPoints = {Point{10, 20}, Point{30, 40}};
        l.Ep_Trait = 0.5;
        l.CLine = 7;
        l.Ech_Obj = 1;
        l.Min_Max();
        return l;
    }

    FolderItem root{"/"};
    CrashCapture crashes;
};

TEST_F(LineRecordTest, APlainLineWritesTwelveLines)
{
    // "1", width 0.5, scale 1, colour 7, the four coordinates, three 0 flags, and layer 0.
    EXPECT_EQ(Written(Ligne()), (Strings{"1", "0.5", "1", "7", "10", "20", "30", "40", "0", "0", "0", "0"}));
}

TEST_F(LineRecordTest, DashesGroupAndArrowsAddTheirBlocks)
{
    Objet_Line l = Ligne();
    l.AISPointille(true, 4, 2, 1, 2);
    l.IsGrouped = true;
    l.Num_Group[0] = 3;
    l.Fleche = std::make_shared<TFleche>();
    // Affecte(11, 3, 45) is written as type 11, angle 45, length 3, then left 0 and right 1.
    l.Fleche->Affecte(11, 3, 45);
    l.Fleche->A_droite = true;
    l.Num_Layer = 2;
    // 8 fixed lines + 5 for the dashes + 2 for the group + 6 for the arrow + 1 for the layer makes
    // 22.
    EXPECT_EQ(Written(l), (Strings{"1", "0.5", "1", "7", "10", "20", "30", "40", "1", "4", "2", "1", "2", "1", "3",
                                   "1", "11", "45", "3", "0", "1", "2"}));

    // Dashing off keeps the pattern but writes none; on again refills it.
    l.AISPointille(false, 9, 9, 9, 9);
    const std::shared_ptr<TPointille> motif = l.RSPointille();
    ASSERT_NE(motif, nullptr);
    EXPECT_EQ(motif->Fichier_Texte(), "4\t2\t1\t2");
    Strings lines = Written(l);
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[8], "0");
    // Turning dashing on again refills the same pattern object rather than making a new one.
    l.AISPointille(true, 5, 5, 5, 5);
    EXPECT_EQ(l.RSPointille(), motif);
    EXPECT_EQ(motif->dl1, 5);
}

TEST_F(LineRecordTest, RecordsFollowOneAnotherAndReadBackFieldByField)
{
    std::vector<Objet_Line> lignes;
    const auto add = [&](double x1, double y1, double x2, double y2) -> Objet_Line& {
        Objet_Line& l = lignes.emplace_back(Ligne());
        l.LPoints = {Point{x1, y1}, Point{x2, y2}};
        return l;
    };
    // The values below are compared exactly after reading back, so each written number must
    // round-trip: a third, tiny and huge values, DBL_MAX and -DBL_MIN. For -0.0 the comparison is
    // equal whatever its sign.
    add(0.1, 1.0 / 3, -2.8346457, 1e-7);
    {
        Objet_Line& l = add(-91.91, 3.36, 217.96, 1e21);
        l.Ep_Trait = 28.346456692913385;
        l.Ech_Obj = 50;
        l.CLine = 255;
        l.AISPointille(true, 3, 1.5, 0.5, 1.5);
    }
    {
        Objet_Line& l = add(DBL_MAX, -DBL_MIN, 0, -0.0);
        l.IsGrouped = true;
        // This group number is beyond the 32-bit range.
        l.Num_Group[0] = 123456789012LL;
        l.Num_Layer = 4;
    }
    {
        Objet_Line& l = add(5, 5, 6, 6);
        l.Fleche = std::make_shared<TFleche>();
        l.Fleche->Affecte(12, 8, 22.5);
        l.Fleche->A_gauche = true;
        // A pattern exists but dashing is off, so no dashes block is written.
        l.AISPointille(true, 1, 1, 0, 0);
        l.AISPointille(false, 0, 0, 0, 0);
    }
    std::vector<Objet_Line*> ptrs;
    for (Objet_Line& l : lignes)
        ptrs.push_back(&l);
    const Strings lines = Written(ptrs);
    size_t at = 0;
    for (const Objet_Line& l : lignes)
        EXPECT_EQ(ReadRecord(lines, at), Expected(l));
    // Nothing follows the last record.
    EXPECT_EQ(at, lines.size());
}

// A user's locale with a decimal comma and thousands grouping.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(LineRecordTest, NumbersAreWrittenTheSameWhateverTheUsersLocale)
{
    Objet_Line l = Ligne();
    l.LPoints[1].x = 1234567.25;
    l.CLine = 1234;
    const Strings plain = Written(l);
    // std::locale::global returns the locale it replaces, which is put back straight after
    // writing.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    const Strings local = Written(l);
    std::locale::global(before);
    EXPECT_EQ(local, plain);
    EXPECT_EQ(local[1], "0.5");
    EXPECT_EQ(local[3], "1234");
    EXPECT_EQ(local[6], "1234567.25");
}

TEST_F(LineRecordTest, ADashedLineWithoutAPatternIsReportedAfterTheLinesWrittenSoFar)
{
    Objet_Line l = Ligne();
    // Dashing is switched on without AISPointille, so no pattern exists.
    l.IsPointille = true;
    const Strings lines = Written(l);
    // Writing stops after the eight fixed lines, and a single NilObjectException is reported under
    // Fichier_Texte2.
    EXPECT_EQ(lines, (Strings{"1", "0.5", "1", "7", "10", "20", "30", "40"}));
    ASSERT_EQ(crashes.Reports().size(), 1u);
    EXPECT_EQ(crashes.Reports()[0].where, "Objet_Line:Fichier_Texte2");
    EXPECT_EQ(crashes.Reports()[0].kind, "NilObjectException");
}

} // namespace
