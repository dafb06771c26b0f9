// The style records: dash patterns, arrows, hatches and texture motifs.
#include "drawing/base/NumberText.h"
#include "drawing/base/Point.h"
#include "drawing/base/TFleche.h"
#include "drawing/base/THachure.h"
#include "drawing/base/TLine.h"
#include "drawing/base/TPointille.h"
#include "drawing/base/TTexture.h"

#include "drawing/CrashCapture.h"
#include "platform/FolderItem.h"
#include "platform/TestEnvironment.h"
#include "platform/TestHooks.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::FolderItem;

// A pattern is too fine when each gap de1 and de2, times the scale, falls under one device unit.
// For example 10 × 0.099 = 0.99 is too fine, while 10 × 0.1 reaches one unit and is not; the dash
// lengths dl1 and dl2 are never looked at.
TEST(TPointille, TooFineWhenBothGapsAreBelowOneDeviceUnit)
{
    const struct {
        double dl1, de1, dl2, de2;
        double scale;
        bool tooFine;
    } cases[] = {
        {0, 0, 0, 0, 1, true},
        {0, 0, 0, 0, 1000, true},
        {40, 10, 0, 0, 0.099, true},
        // Exactly one device unit is dashed.
        {40, 10, 0, 0, 0.1, false},
        {40, 10, 0, 0, 1, false},
        {40, 0.5, 1, 20, 1, false},
        // The dashes play no part.
        {1000, 0.5, 1000, 0.5, 1, true},
        {0, 2, 0, 0, 1, false},
    };
    for (const auto& c : cases) {
        TPointille p;
        p.Affecte(c.dl1, c.de1, c.dl2, c.de2);
        EXPECT_EQ(p.TropPetit(c.scale), c.tooFine) << c.de1 << "/" << c.de2 << " at " << c.scale;
    }
    // A new pattern has no gap at all.
    EXPECT_TRUE(TPointille().TropPetit(1e6));
}

// Fichier_Texte writes the fields tab-separated in file order. Affecte on an arrow sets type,
// length and angle and leaves the A_gauche and A_droite flags as they were. The last hatch field,
// a bool, is written as 0 or 1.
TEST(StyleRecords, AssignmentsStoreWhatTheyAreGivenAndTextFormsFollowTheFileOrder)
{
    TPointille p;
    p.Affecte(30, -15, 0, 2.5);
    EXPECT_EQ(p.Fichier_Texte(), "30\t-15\t0\t2.5");

    TFleche f;
    EXPECT_EQ(f.Fichier_Texte(), "11\t3\t45");
    EXPECT_FALSE(f.A_gauche);
    EXPECT_FALSE(f.A_droite);
    f.A_droite = true;
    f.Affecte(2, 8, 25.0);
    EXPECT_EQ(f.Type, 2);
    EXPECT_EQ(f.Longueur, 8);
    EXPECT_EQ(f.Angle, 25.0);
    EXPECT_FALSE(f.A_gauche);
    EXPECT_TRUE(f.A_droite);
    f.Affecte(-7, 0, -45.5);
    EXPECT_EQ(f.Fichier_Texte(), "-7\t0\t-45.5");

    THachure h;
    EXPECT_EQ(h.Fichier_Texte(), "0\t0\t0\t0");
    h.Affecte(45, 15, 5, false);
    EXPECT_EQ(h.Space1, 15);
    EXPECT_EQ(h.Space2, 5);
    EXPECT_EQ(h.Fichier_Texte(), "45\t15\t5\t0");
    h.Affecte(45, 15, 5, true);
    EXPECT_EQ(h.Fichier_Texte(), "45\t15\t5\t1");
}

// Each test gets its own folder under the test home, named after the test, and the application
// folder is pointed at it so the motif file is written there; TearDown lifts that override.
class TTextureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::TestHooks::Reset();
        root = FolderItem(platform::TestEnvironment::Home())
                   .Child("texture-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        root.CreateAsFolder();
        FolderItem::OverrideForTest(FolderItem::Application, root.Path());
    }
    void TearDown() override { FolderItem::OverrideForTest(FolderItem::Application, std::nullopt); }

    // Writes the texture to motif.txt, then reads it back one line at a time. If the file cannot
    // be opened, `in` is null and the list comes back empty.
    std::vector<std::string> Written(const TTexture& t)
    {
        const FolderItem file = root.Child("motif.txt");
        auto out = platform::TextOutputStream::Create(file);
        t.Fichier_Texte(out.get());
        EXPECT_TRUE(out->Close());
        auto in = platform::TextInputStream::Open(file);
        std::vector<std::string> lines;
        while (in && !in->EndOfFile())
            lines.push_back(in->ReadLine());
        return lines;
    }

    FolderItem root{"/"};
};

TEST_F(TTextureTest, AnEmptyMotifWritesItsCountAndSteps)
{
    TTexture t;
    EXPECT_EQ(t.Pasdeduplication, (Point{0, 0}));
    EXPECT_TRUE(t.TabLines.empty());
    t.Pasdeduplication = {12, 8};
    // The count line is the number of segments minus one, so an empty motif writes −1; the two
    // steps follow.
    EXPECT_EQ(Written(t), (std::vector<std::string>{"-1", "12", "8"}));
}

TEST_F(TTextureTest, SegmentsKeepTheirOrderAndReadBack)
{
    TTexture t;
    t.Pasdeduplication = {30, 30};
    t.New_Line(6.3, 0, 7, 1);
    t.New_Line(0.1, 2.8346457, 1.0 / 3, 30);
    ASSERT_EQ(t.TabLines.size(), 2u);
    EXPECT_EQ(t.TabLines[0].Pt1, (Point{6.3, 0}));
    EXPECT_EQ(t.TabLines[0].Pt2, (Point{7, 1}));

    const auto lines = Written(t);
    // 11 lines: the count (2 segments give 1), the two steps, then four coordinates for each of
    // the two segments.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[3], "6.3");
    std::vector<double> values;
    for (size_t i = 1; i < lines.size(); ++i)
        values.push_back(NumberText::ToDouble(lines[i]));
    EXPECT_EQ(values, (std::vector<double>{30, 30, 6.3, 0, 7, 1, 0.1, 2.8346457, 1.0 / 3, 30}));
}

// Through CrashCapture, a null stream is seen as exactly one NilObjectException report placed at
// TTexture:Fichier_Texte.
TEST_F(TTextureTest, WritingWithoutAStreamIsReportedAsACrash)
{
    CrashCapture crashes;
    TTexture t;
    t.Fichier_Texte(nullptr);
    ASSERT_EQ(crashes.Reports().size(), 1u);
    EXPECT_EQ(crashes.Reports()[0].kind, "NilObjectException");
    EXPECT_EQ(crashes.Reports()[0].where, "TTexture:Fichier_Texte");
}

} // namespace
