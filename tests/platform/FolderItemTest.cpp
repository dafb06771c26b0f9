/*
 * Tests platform::FolderItem, a path value whose Child, Parent and Name keep paths absolute and
 * normalised. It also covers the file operations Exists, IsFolder, CreateAsFolder, Delete and
 * IsWriteable, and the well-known folders. Each test works inside a fresh QTemporaryDir.
 * OverrideForTest redirects a well-known folder to any path, and TearDown clears all four
 * overrides so none carries into another test. The well-known folders are checked against
 * TestEnvironment::Home.
 */
#include "platform/FolderItem.h"
#include "platform/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

#include <functional>

namespace platform {
namespace {

void MakeFile(const FolderItem& file)
{
    // Writes one byte so the path exists as a plain file. A failed ASSERT here returns from this
    // helper only, not from the calling test.
    QFile out(QString::fromStdString(file.Path()));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("x");
}

class FolderItemTest : public ::testing::Test {
protected:
    // The temporary directory is removed with its contents when temp_ is destroyed.
    void SetUp() override { ASSERT_TRUE(temp_.isValid()); }
    void TearDown() override
    {
        // Passing nullopt restores the system folder; this runs even after a failed test.
        for (const auto which : {FolderItem::Preferences, FolderItem::Documents, FolderItem::Application,
                                 FolderItem::UserData})
            FolderItem::OverrideForTest(which, std::nullopt);
    }

    FolderItem Root() const { return FolderItem(temp_.path().toStdString()); }

    QTemporaryDir temp_;
};

TEST_F(FolderItemTest, WellKnownFoldersLieInTheTestHome)
{
    const std::string home = TestEnvironment::Home();
    const FolderItem preferences = FolderItem::PreferencesFolder();
    EXPECT_TRUE(preferences.Path().starts_with(home)) << preferences.Path();
    // The preferences folder is created when missing, so it must exist here.
    EXPECT_TRUE(preferences.IsFolder());

    EXPECT_EQ(FolderItem::DocumentsFolder().Path(), FolderItem(home + "/Documents").Path());

    const FolderItem data = FolderItem::UserDataFolder();
    EXPECT_TRUE(data.Path().starts_with(home)) << data.Path();
    // The data folder lies under home but is not home itself.
    EXPECT_NE(data.Path(), FolderItem(home).Path());

    const std::string executable = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    // The application folder is the one holding the running executable.
    EXPECT_TRUE(FolderItem::ApplicationFolder().Child(executable).Exists());
}

TEST_F(FolderItemTest, OverridesReplaceEachFolderUntilCleared)
{
    const struct {
        FolderItem::Which which;
        std::function<FolderItem()> get;
    } folders[] = {
        {FolderItem::Preferences, &FolderItem::PreferencesFolder},
        {FolderItem::Documents, &FolderItem::DocumentsFolder},
        {FolderItem::Application, &FolderItem::ApplicationFolder},
        {FolderItem::UserData, &FolderItem::UserDataFolder},
    };
    for (const auto& folder : folders) {
        SCOPED_TRACE(folder.which);
        // The system path is captured first, so the test can check that clearing the override
        // restores it.
        const FolderItem system = folder.get();
        // Each override gets its own name from the enum's integer value; the folder need not
        // exist.
        const FolderItem replacement = Root().Child("override " + std::to_string(folder.which));
        FolderItem::OverrideForTest(folder.which, replacement.Path());
        EXPECT_EQ(folder.get().Path(), replacement.Path());
        FolderItem::OverrideForTest(folder.which, std::nullopt);
        EXPECT_EQ(folder.get().Path(), system.Path());
    }
}

TEST_F(FolderItemTest, MissingPreferencesFolderIsCreatedButDataFolderIsNot)
{
    // Two levels, neither existing. PreferencesFolder creates both, while UserDataFolder only
    // returns its path.
    const FolderItem preferences = Root().Child("settings").Child("deep");
    const FolderItem data = Root().Child("data");
    FolderItem::OverrideForTest(FolderItem::Preferences, preferences.Path());
    FolderItem::OverrideForTest(FolderItem::UserData, data.Path());

    EXPECT_TRUE(FolderItem::PreferencesFolder().IsFolder());
    FolderItem::UserDataFolder();
    EXPECT_FALSE(data.Exists());
}

TEST_F(FolderItemTest, PathsAreAbsoluteAndClean)
{
    const FolderItem root = Root();
    const FolderItem child = root.Child("plan.txt");
    EXPECT_EQ(child.Name(), "plan.txt");
    EXPECT_EQ(child.Parent().Path(), root.Path());
    // "a/../b/" collapses to "b": the ".." cancels "a", and the trailing slash is dropped.
    EXPECT_EQ(root.Child("a/../b/").Path(), root.Child("b").Path());
    EXPECT_EQ(root.Child("a").Child("b").Parent().Parent().Path(), root.Path());

    // UTF-8 bytes must pass through Child and Name unchanged.
    const std::string utf8 = "Plan \xE2\x80\x93 \xC3\xA9t\xC3\xA9";
    EXPECT_EQ(root.Child(utf8).Name(), utf8);

    const FolderItem relative("relative/name");
    EXPECT_TRUE(QFileInfo(QString::fromStdString(relative.Path())).isAbsolute()) << relative.Path();
    // A relative path resolves against the current directory, so two Parent steps from
    // "relative/name" reach it.
    EXPECT_EQ(relative.Parent().Parent().Path(), FolderItem(QDir::currentPath().toStdString()).Path());

    const FolderItem top("/");
    EXPECT_EQ(top.Name(), "");
    // The root is its own parent, and ".." cannot climb above it.
    EXPECT_EQ(top.Parent().Path(), top.Path());
    EXPECT_EQ(top.Child("../..").Child("etc").Path(), top.Child("etc").Path());
}

TEST_F(FolderItemTest, CreateAsFolderMakesTheMissingParents)
{
    const FolderItem deep = Root().Child("a").Child("b").Child("c");
    EXPECT_FALSE(deep.Exists());
    EXPECT_TRUE(deep.CreateAsFolder());
    EXPECT_TRUE(deep.IsFolder());
    // Creating an existing folder again still succeeds.
    EXPECT_TRUE(deep.CreateAsFolder()) << "an existing folder is fine";

    const FolderItem file = Root().Child("file");
    MakeFile(file);
    EXPECT_TRUE(file.Exists());
    EXPECT_FALSE(file.IsFolder());
    // Fails where a file already holds the path, and where a file would have to serve as a parent
    // folder.
    EXPECT_FALSE(file.CreateAsFolder());
    EXPECT_FALSE(file.Child("below").CreateAsFolder());
}

TEST_F(FolderItemTest, DeleteRemovesFilesAndEmptyFoldersOnly)
{
    const FolderItem file = Root().Child("file");
    MakeFile(file);
    EXPECT_TRUE(file.Delete());
    EXPECT_FALSE(file.Exists());
    EXPECT_FALSE(file.Delete()) << "already gone";

    const FolderItem full = Root().Child("full");
    ASSERT_TRUE(full.CreateAsFolder());
    MakeFile(full.Child("inside"));
    // Delete does not recurse: a non-empty folder stays, with its contents.
    EXPECT_FALSE(full.Delete());
    EXPECT_TRUE(full.Child("inside").Exists());

    ASSERT_TRUE(full.Child("inside").Delete());
    EXPECT_TRUE(full.Delete());
    EXPECT_FALSE(full.Exists());
}

TEST_F(FolderItemTest, DeletingALinkKeepsItsFolder)
{
    const FolderItem target = Root().Child("target");
    ASSERT_TRUE(target.CreateAsFolder());
    MakeFile(target.Child("kept"));
    const FolderItem link = Root().Child("link");
    ASSERT_TRUE(QFile::link(QString::fromStdString(target.Path()), QString::fromStdString(link.Path())));

    // IsFolder follows the link to its target, but Delete removes only the link.
    EXPECT_TRUE(link.IsFolder());
    EXPECT_TRUE(link.Delete());
    EXPECT_FALSE(link.Exists());
    EXPECT_TRUE(target.Child("kept").Exists());
}

TEST_F(FolderItemTest, IsWriteable)
{
    EXPECT_TRUE(Root().IsWriteable());
    // A path that does not exist is not writeable.
    EXPECT_FALSE(Root().Child("missing").IsWriteable());

    // The superuser ignores permission bits, so the read-only check below would not hold.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    const FolderItem file = Root().Child("read-only");
    MakeFile(file);
    // Leaves the owner read permission only, with no write bit.
    QFile::setPermissions(QString::fromStdString(file.Path()), QFileDevice::ReadOwner);
    EXPECT_FALSE(file.IsWriteable());
}

} // namespace
} // namespace platform
