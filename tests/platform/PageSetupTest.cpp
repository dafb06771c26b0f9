/*
 * Tests PageSetup: the default paper and page, how landscape and margins shape the printable page,
 * the round trip through the settings string, refusal of malformed strings, dialog answers queued
 * through TestHooks, and copy independence. Each test starts from TestHooks::Reset, so queued
 * dialog answers and the dialog count start fresh. Geometry is read back through PaperWidth,
 * PaperHeight, PageLeft, PageTop, PageWidth and PageHeight. Settings strings are compared exactly.
 */
#include "platform/PageSetup.h"
#include "platform/TestHooks.h"

#include <gtest/gtest.h>

namespace {

using platform::PageSetup;
using platform::TestHooks;

class PageSetupTest : public ::testing::Test {
protected:
    // The dialog test expects a count of exactly three, which holds only if no earlier test left
    // answers or calls behind.
    void SetUp() override { TestHooks::Reset(); }
};

// Compares paper size, printable page rectangle and orientation, allowing half a unit in each
// measure.
void ExpectSameGeometry(const PageSetup& a, const PageSetup& b)
{
    EXPECT_NEAR(a.PaperWidth(), b.PaperWidth(), 0.5);
    EXPECT_NEAR(a.PaperHeight(), b.PaperHeight(), 0.5);
    EXPECT_NEAR(a.PageLeft(), b.PageLeft(), 0.5);
    EXPECT_NEAR(a.PageTop(), b.PageTop(), 0.5);
    EXPECT_NEAR(a.PageWidth(), b.PageWidth(), 0.5);
    EXPECT_NEAR(a.PageHeight(), b.PageHeight(), 0.5);
    EXPECT_EQ(a.Landscape(), b.Landscape());
}

TEST_F(PageSetupTest, DefaultIsPortraitA4OrLetterWithThePageInsideThePaper)
{
    PageSetup setup;
    // Sizes are checked within one unit: 595 by 842 for A4, or 612 by 792 for Letter.
    const bool a4 = std::abs(setup.PaperWidth() - 595) < 1 && std::abs(setup.PaperHeight() - 842) < 1;
    const bool letter = std::abs(setup.PaperWidth() - 612) < 1 && std::abs(setup.PaperHeight() - 792) < 1;
    EXPECT_TRUE(a4 || letter) << setup.PaperWidth() << " x " << setup.PaperHeight();
    EXPECT_FALSE(setup.Landscape());
    EXPECT_GT(setup.PageLeft(), 0);
    EXPECT_GT(setup.PageTop(), 0);
    EXPECT_GT(setup.PageWidth(), 0);
    EXPECT_GT(setup.PageHeight(), 0);
    // Strict comparisons, so the default has some room on every side of the page.
    EXPECT_LT(setup.PageLeft() + setup.PageWidth(), setup.PaperWidth());
    EXPECT_LT(setup.PageTop() + setup.PageHeight(), setup.PaperHeight());
}

TEST_F(PageSetupTest, LandscapeTurnsThePaperAndMarginsBoundThePage)
{
    PageSetup setup;
    const double w = setup.PaperWidth();
    const double h = setup.PaperHeight();
    setup.SetLandscape(true);
    // The arguments are left, top, right and bottom margins, as the checks show. For A4 turned to
    // 842 by 595, the page is 842 - 36 - 72 = 734 wide and 595 - 18 - 54 = 523 high.
    setup.SetMargins(36, 18, 72, 54);
    EXPECT_TRUE(setup.Landscape());
    // Exact equality: turning the paper swaps its width and height without rounding.
    EXPECT_DOUBLE_EQ(setup.PaperWidth(), h);
    EXPECT_DOUBLE_EQ(setup.PaperHeight(), w);
    EXPECT_NEAR(setup.PageLeft(), 36, 0.5);
    EXPECT_NEAR(setup.PageTop(), 18, 0.5);
    EXPECT_NEAR(setup.PageWidth(), h - 36 - 72, 0.5);
    EXPECT_NEAR(setup.PageHeight(), w - 18 - 54, 0.5);
}

struct RoundTripCase {
    const char* label;
    bool landscape;
    bool customMargins;
};

// Derives from PageSetupTest, so each parameter also starts with reset hooks.
class PageSetupRoundTripTest : public PageSetupTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(PageSetupRoundTripTest, SettingsStringRestoresTheSettings)
{
    const RoundTripCase& c = GetParam();
    PageSetup original;
    original.SetLandscape(c.landscape);
    // A fractional margin and a zero right margin, both of which must survive the round trip.
    if (c.customMargins)
        original.SetMargins(12.5, 40, 0, 100);

    PageSetup restored;
    // The restored setup must give back the same string, so writing and reading agree on every
    // field.
    ASSERT_TRUE(restored.SetSettingsString(original.SettingsString())) << original.SettingsString();
    ExpectSameGeometry(restored, original);
    EXPECT_EQ(restored.SettingsString(), original.SettingsString());
}

// The label becomes the test name suffix.
INSTANTIATE_TEST_SUITE_P(Settings, PageSetupRoundTripTest,
                         ::testing::Values(RoundTripCase{"Default", false, false},
                                           RoundTripCase{"Landscape", true, false},
                                           RoundTripCase{"CustomMargins", false, true},
                                           RoundTripCase{"LandscapeCustomMargins", true, true}),
                         [](const ::testing::TestParamInfo<RoundTripCase>& info) {
                             return std::string(info.param.label);
                         });

TEST_F(PageSetupTest, CustomPaperSizeIsRead)
{
    PageSetup setup;
    // The paper field gives 400x500, yet landscape reports a 500 wide, 400 high paper. The page is
    // then 500 - 10 - 30 = 460 wide and 400 - 20 - 40 = 340 high.
    ASSERT_TRUE(setup.SetSettingsString("paper=400x500;orientation=L;margins=10,20,30,40"));
    EXPECT_NEAR(setup.PaperWidth(), 500, 0.5);
    EXPECT_NEAR(setup.PaperHeight(), 400, 0.5);
    EXPECT_TRUE(setup.Landscape());
    EXPECT_NEAR(setup.PageLeft(), 10, 0.5);
    EXPECT_NEAR(setup.PageTop(), 20, 0.5);
    EXPECT_NEAR(setup.PageWidth(), 500 - 10 - 30, 0.5);
    EXPECT_NEAR(setup.PageHeight(), 400 - 20 - 40, 0.5);
}

class PageSetupRejectTest : public PageSetupTest, public ::testing::WithParamInterface<const char*> {};

// A refused string must leave both the settings string and the geometry as they were before the
// call.
TEST_P(PageSetupRejectTest, UnreadableSettingsAreRefusedAndChangeNothing)
{
    PageSetup setup;
    setup.SetLandscape(true);
    setup.SetMargins(20, 30, 40, 50);
    const std::string before = setup.SettingsString();
    // A copy taken before the call gives the geometry to compare against.
    PageSetup reference(setup);

    EXPECT_FALSE(setup.SetSettingsString(GetParam()));
    EXPECT_EQ(setup.SettingsString(), before);
    ExpectSameGeometry(setup, reference);
}

// Covers empty text and missing fields, non-numeric, one-sided, zero, negative, infinite, NaN and
// huge sizes, and an unknown orientation. It also covers three margins, a negative margin, and
// margins that leave no page: 300 + 300 exceeds the 595 width, and 1 + 600 exceeds the 595
// landscape height.
INSTANTIATE_TEST_SUITE_P(Garbage, PageSetupRejectTest,
                         ::testing::Values("", "garbage", ";;;", "paper=595x842", "paper=595x842;orientation=P",
                                           "paper=axb;orientation=P;margins=1,1,1,1",
                                           "paper=595;orientation=P;margins=1,1,1,1",
                                           "paper=0x842;orientation=P;margins=1,1,1,1",
                                           "paper=-595x842;orientation=P;margins=1,1,1,1",
                                           "paper=595x842;orientation=X;margins=1,1,1,1",
                                           "paper=595x842;orientation=P;margins=1,1,1",
                                           "paper=595x842;orientation=P;margins=1,-1,1,1",
                                           "paper=595x842;orientation=P;margins=1,a,1,1",
                                           "paper=595x842;orientation=P;margins=300,1,300,1",
                                           "paper=595x842;orientation=L;margins=1,1,1,600",
                                           "paper=infxinf;orientation=P;margins=1,1,1,1",
                                           "paper=nanx842;orientation=P;margins=1,1,1,1",
                                           "paper=595x842;orientation=P;margins=nan,1,1,1",
                                           "paper=595x842;orientation=P;margins=inf,1,1,1",
                                           "paper=1e300x1e300;orientation=P;margins=1,1,1,1"));

TEST_F(PageSetupTest, DialogInTestModeAnswersWhatWasQueuedAndChangesNothing)
{
    PageSetup setup;
    setup.SetMargins(20, 30, 40, 50);
    const std::string before = setup.SettingsString();

    // Answers are used in the order queued, one per ShowDialog; with none left, the dialog counts
    // as cancelled.
    TestHooks::AnswerNextPageSetup(true);
    TestHooks::AnswerNextPageSetup(false);
    EXPECT_TRUE(setup.ShowDialog());
    EXPECT_FALSE(setup.ShowDialog());
    EXPECT_FALSE(setup.ShowDialog()); // nothing queued: cancelled
    EXPECT_EQ(TestHooks::PageSetupDialogs(), 3);
    // Even a confirmed dialog leaves the settings string unchanged here.
    EXPECT_EQ(setup.SettingsString(), before);
}

// A page the user has confirmed in the dialog is theirs, even unchanged; a
// cancelled dialog leaves the settings as they came.
TEST_F(PageSetupTest, ASetupIsTheUsersOnceTheDialogIsConfirmed)
{
    PageSetup setup;
    EXPECT_FALSE(setup.ChosenByUser());
    setup.SetLandscape(true);
    EXPECT_FALSE(setup.ChosenByUser()) << "set by the program, not chosen";
    TestHooks::AnswerNextPageSetup(false);
    setup.ShowDialog();
    EXPECT_FALSE(setup.ChosenByUser());
    TestHooks::AnswerNextPageSetup(true);
    TestHooks::AnswerNextPageSetup(false);
    setup.ShowDialog();
    EXPECT_TRUE(setup.ChosenByUser());
    setup.ShowDialog();
    EXPECT_TRUE(setup.ChosenByUser()) << "a later cancel keeps the confirmed choice";
    // A copy carries the chosen-by-user mark along with the settings.
    EXPECT_TRUE(PageSetup(setup).ChosenByUser());
}

TEST_F(PageSetupTest, CopiesAreIndependent)
{
    PageSetup original;
    PageSetup copy(original);
    PageSetup assigned;
    assigned = original;
    copy.SetLandscape(true);
    assigned.SetMargins(1, 2, 3, 4);

    EXPECT_FALSE(original.Landscape());
    EXPECT_TRUE(copy.Landscape());
    // Turning the copy to landscape must leave the original equal to a fresh default.
    EXPECT_EQ(original.SettingsString(), PageSetup().SettingsString());
    EXPECT_NE(assigned.SettingsString(), original.SettingsString());
    EXPECT_FALSE(assigned.Landscape());

    original.SetLandscape(true);
    // Assignment made a separate setup, so later changes to the source do not reach it.
    EXPECT_FALSE(assigned.Landscape());
}

} // namespace
