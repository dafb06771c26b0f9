// The program's start-up with the CAD preference files: the newest file's
// settings are taken, and a damaged file never stops the program.
#include "support/AppFixture.h"

#include "drawing/settings/PrefFile.h"
#include "platform/TestHooks.h"

#include <gtest/gtest.h>

namespace preftest {
namespace {

// "DravexPref V3.50" in kVersions.
constexpr size_t k350 = 7;

// Each test gets its own folder under the test home, named after the test, and the Preferences
// location is pointed at it before the application starts.
class PrefStartup : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        folder = platform::FolderItem(platform::TestEnvironment::Home())
                     .Child("startup-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        folder.CreateAsFolder();
        platform::FolderItem::OverrideForTest(platform::FolderItem::Preferences, folder.Path());
    }
    void TearDown() override
    {
        // The override is removed only after the base TearDown has run.
        AppFixture::TearDown();
        platform::FolderItem::OverrideForTest(platform::FolderItem::Preferences, std::nullopt);
    }
    // The "/" value is replaced in every SetUp before any test uses it.
    platform::FolderItem folder{"/"};
};

TEST_F(PrefStartup, TheProgramStartsWithTheSettingsOfTheNewestFile)
{
    auto out = platform::TextOutputStream::Create(folder.Child("DravexPrefV3.10"));
    ASSERT_TRUE(out);
    PrefFile file = Full(6);
    // Only the Cote_L1 value is changed; the expected G_Unite of 100 and the 256 colours are the
    // values taken from the rest of the file.
    file.Line(LineOf("Cote_L1", 6)) = "42";
    out->Write(file.Text());
    ASSERT_TRUE(out->Close());
    StartApp();
    EXPECT_FALSE(platform::TestHooks::ExitCode().has_value());
    EXPECT_EQ(WDModule1::Cote_L1, 42);
    EXPECT_EQ(WDModule1::G_Unite, 100);
    EXPECT_EQ(WDModule1::mColors.size(), 256u);
}

TEST_F(PrefStartup, ADamagedFileNeverStopsTheProgram)
{
    PrefFile file = Full(k350);
    // Three values are damaged: one overflows a double, one is made of bytes that are not text,
    // and the count line is set far too large.
    file.Line(LineOf("G_Echelle", k350)) = "-1e999";
    file.Line(LineOf("G_Unite", k350)) = "\xFF\xFE";
    file.Line(kCountLine[k350]) = "1e300";
    auto out = platform::TextOutputStream::Create(folder.Child("DravexPrefV3.50"));
    ASSERT_TRUE(out);
    // The file is also cut short after the count line and ends in stray bytes; the start-up must
    // neither exit nor show a message, and must fall back to the listed values.
    out->Write(file.Cut(kCountLine[k350] + 2) + "\x01\x02\xFF");
    ASSERT_TRUE(out->Close());
    StartApp();
    EXPECT_FALSE(platform::TestHooks::ExitCode().has_value());
    EXPECT_TRUE(platform::TestHooks::MessageBoxes().empty());
    EXPECT_EQ(WDModule1::G_Echelle, 1.0);
    EXPECT_EQ(WDModule1::G_Unite, 1.0);
    EXPECT_EQ(WDModule1::Tab_ConstrainAngle, (std::vector<double>{0, 45, 90, 135}));
}

} // namespace
} // namespace preftest
