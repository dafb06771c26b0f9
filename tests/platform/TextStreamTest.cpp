/*
 * Exercises the text output and input streams on real files in a fresh temporary folder per test.
 * Output goes somewhere other than the target until Close or destruction replaces the target, so
 * earlier content survives until then and also survives Discard, a failed replacement or a full
 * disk, with no extra file left behind. A failed Close keeps its answer and reports an error text
 * and number. RemoveLeftovers deletes only names made of the target name, a dot and six letters or
 * digits. Input reads lines ending in LF, CR or CRLF, drops a UTF-8 byte order mark, and refuses
 * missing files, folders, pipes, unreadable files and files over a given size.
 */
#include "platform/FolderItem.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Each test owns its own QTemporaryDir, removed with its contents when the fixture is destroyed.
class TextStreamTest : public ::testing::Test {
protected:
    // ASSERT in SetUp ends the test at once if no temporary folder could be made.
    void SetUp() override { ASSERT_TRUE(temp_.isValid()); }

    FolderItem Root() const { return FolderItem(temp_.path().toStdString()); }

    // Writes through QFile directly, so setting up a file never depends on the stream under test;
    // WriteOnly truncates earlier content.
    static void WriteBytes(const FolderItem& file, const std::string& bytes)
    {
        QFile out(QString::fromStdString(file.Path()));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // A marker string on failure makes an unreadable file fail the comparison instead of matching
    // an empty one.
    static std::string ReadBytes(const FolderItem& file)
    {
        QFile in(QString::fromStdString(file.Path()));
        if (!in.open(QIODevice::ReadOnly))
            return "<unreadable>";
        return in.readAll().toStdString();
    }

    // Reads until EndOfFile; an empty file gives an empty vector.
    static std::vector<std::string> ReadLines(TextInputStream& in)
    {
        std::vector<std::string> lines;
        while (!in.EndOfFile())
            lines.push_back(in.ReadLine());
        return lines;
    }

    QTemporaryDir temp_;
};

TEST_F(TextStreamTest, WritesTextAsGivenWithTheLineEnding)
{
    const FolderItem file = Root().Child("out.txt");
    auto out = TextOutputStream::Create(file);
    ASSERT_TRUE(out);
    // UTF-8 bytes pass through unchanged, ended by the default "\n".
    out->WriteLine("L\xC3\xA4nge 5 m\xC2\xB2");
    out->Write("a");
    // An empty Write adds nothing, so "a" and "b" join as "ab".
    out->Write("");
    out->Write("b");
    // The new ending applies to later WriteLine calls only: the empty WriteLine ends "ab" with
    // CRLF.
    out->SetLineEnding("\r\n");
    out->WriteLine("");
    out->WriteLine("end");
    EXPECT_TRUE(out->Close());
    EXPECT_EQ(ReadBytes(file), "L\xC3\xA4nge 5 m\xC2\xB2\nab\r\nend\r\n");

    // After Close, writes are ignored and a second Close still answers true.
    out->Write("after close");
    EXPECT_TRUE(out->Close());
    EXPECT_EQ(ReadBytes(file), "L\xC3\xA4nge 5 m\xC2\xB2\nab\r\nend\r\n");
}

TEST_F(TextStreamTest, EarlierFileStaysUntilClose)
{
    const FolderItem file = Root().Child("plan.txt");
    WriteBytes(file, "the earlier and longer content\n");

    auto out = TextOutputStream::Create(file);
    ASSERT_TRUE(out);
    out->WriteLine("new");
    // Before Close the target still holds its old bytes, so the new text is written elsewhere
    // first.
    EXPECT_EQ(ReadBytes(file), "the earlier and longer content\n");
    EXPECT_TRUE(out->Close());
    // The shorter new text replaces the file whole, with no tail of the longer earlier content.
    EXPECT_EQ(ReadBytes(file), "new\n");
    // Listing hidden files too catches a dot-named leftover.
    EXPECT_EQ(QDir(temp_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.txt"})
        << "no temporary file is left behind";
}

TEST_F(TextStreamTest, DestructionWithoutCloseKeepsTheText)
{
    const FolderItem file = Root().Child("plan.txt");
    WriteBytes(file, "old");
    {
        auto out = TextOutputStream::Create(file);
        ASSERT_TRUE(out);
        out->Write("kept");
    }
    // Destruction replaces the target just as Close does: the file holds "kept", not "old" or
    // "oldkept".
    EXPECT_EQ(ReadBytes(file), "kept");
}

TEST_F(TextStreamTest, CloseReportsAFailedReplacement)
{
    const FolderItem folder = Root().Child("vanishing");
    ASSERT_TRUE(folder.CreateAsFolder());
    auto out = TextOutputStream::Create(folder.Child("plan.txt"));
    ASSERT_TRUE(out);
    out->WriteLine("text");
    // Removing the folder after Create leaves nowhere to put the replacement.
    ASSERT_TRUE(QDir(QString::fromStdString(folder.Path())).removeRecursively());
    EXPECT_FALSE(out->Close());
    // Close repeats its failure, and the folder is not made again.
    EXPECT_FALSE(out->Close());
    EXPECT_FALSE(folder.Exists());
}

TEST_F(TextStreamTest, AFailedCloseTellsWhyAndASuccessfulOneTellsNothing)
{
    const FolderItem folder = Root().Child("vanishing");
    ASSERT_TRUE(folder.CreateAsFolder());
    auto out = TextOutputStream::Create(folder.Child("plan.txt"));
    ASSERT_TRUE(out);
    // Before any failure, and after a successful Close, error text is empty and the number zero.
    EXPECT_EQ(out->ErrorText(), "");
    EXPECT_EQ(out->ErrorNumber(), 0);
    out->WriteLine("text");
    ASSERT_TRUE(QDir(QString::fromStdString(folder.Path())).removeRecursively());
    EXPECT_FALSE(out->Close());
    EXPECT_NE(out->ErrorText(), "");
    EXPECT_NE(out->ErrorNumber(), 0);

    auto good = TextOutputStream::Create(Root().Child("good.txt"));
    ASSERT_TRUE(good);
    good->WriteLine("text");
    EXPECT_TRUE(good->Close());
    EXPECT_EQ(good->ErrorText(), "");
    EXPECT_EQ(good->ErrorNumber(), 0);
}

TEST_F(TextStreamTest, DiscardKeepsTheEarlierFileAndLeavesNothingBehind)
{
    const FolderItem file = Root().Child("plan.txt");
    WriteBytes(file, "the last good file\n");
    {
        auto out = TextOutputStream::Create(file);
        ASSERT_TRUE(out);
        out->WriteLine("cut sh");
        // After Discard, later writes are ignored, Close answers false and destruction replaces
        // nothing.
        out->Discard();
        out->WriteLine("after");
        EXPECT_FALSE(out->Close());
    }
    EXPECT_EQ(ReadBytes(file), "the last good file\n") << "not even at destruction";
    EXPECT_EQ(QDir(temp_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.txt"});

    const FolderItem fresh = Root().Child("fresh.txt");
    auto out = TextOutputStream::Create(fresh);
    ASSERT_TRUE(out);
    // Discarding a stream to a new name leaves no file under that name.
    out->Discard();
    EXPECT_FALSE(fresh.Exists());
}

TEST_F(TextStreamTest, AFullDiskKeepsTheEarlierFileForShortAndLongTexts)
{
    // A short text is still in the stream's buffer when it is closed; a long
    // one has gone out to the disk before.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"short", "a text of a few lines\nthat does not fit\n"},
        {"long", std::string(100 * 1024, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FolderItem file = Root().Child("plan.txt");
        WriteBytes(file, "the last good file\n");
        bool closed = true;
        {
            FileSizeLimit full;
            // While this limit is active, the written text cannot reach the disk, and Close must
            // fail.
            ASSERT_TRUE(full.Active());
            auto out = TextOutputStream::Create(file);
            ASSERT_TRUE(out);
            out->Write(c.text);
            closed = out->Close();
            EXPECT_FALSE(out->Close()) << "the same answer again";
            EXPECT_NE(out->ErrorText(), "");
            EXPECT_NE(out->ErrorNumber(), 0);
        }
        // Checked after the scope, once the limit is gone and the stream destroyed.
        EXPECT_FALSE(closed);
        EXPECT_EQ(ReadBytes(file), "the last good file\n");
        EXPECT_EQ(QDir(temp_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.txt"})
            << "no temporary file is left behind";
    }
}

TEST_F(TextStreamTest, LeftoversOfAKilledWriteAreRemovedAndNothingElse)
{
    const FolderItem file = Root().Child("PilxPref");
    WriteBytes(file, "kept");
    // These match target name, a dot and exactly six letters or digits, and are removed.
    const char* leftovers[] = {"PilxPref.a1B2c3", "PilxPref.QWERTY"};
    // Kept: another extension, seven characters, a hyphen, another base name and a prefixed base
    // name.
    const char* others[] = {"PilxPref.txt", "PilxPref.a1B2c3d", "PilxPref.a1-2c3", "Other.a1B2c3", "xPilxPref.a1B2c3"};
    for (const char* name : leftovers)
        WriteBytes(Root().Child(name), "cut sh");
    for (const char* name : others)
        WriteBytes(Root().Child(name), "kept");
    // A folder with a matching name prefix but a non-matching suffix also stays.
    ASSERT_TRUE(Root().Child("PilxPref.folder").CreateAsFolder());

    TextOutputStream::RemoveLeftovers(file);

    QStringList expected = {"PilxPref", "PilxPref.folder"};
    for (const char* name : others)
        expected << name;
    expected.sort();
    QStringList names = QDir(temp_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    EXPECT_EQ(names, expected);
    // A folder that does not exist is simply skipped.
    TextOutputStream::RemoveLeftovers(Root().Child("missing").Child("PilxPref")); // no folder: nothing happens
}

TEST_F(TextStreamTest, CreateFailsWhereNoFileCanBe)
{
    EXPECT_EQ(TextOutputStream::Create(Root().Child("missing").Child("plan.txt")), nullptr);
    // The temporary folder itself.
    EXPECT_EQ(TextOutputStream::Create(Root()), nullptr) << "a folder";

    // A pipe, directly or through a link, is never replaced by a file (nor,
    // the same way, a device such as /dev/zero, which the test cannot risk).
    const FolderItem pipe = Root().Child("pipe");
    ASSERT_EQ(::mkfifo(pipe.Path().c_str(), 0600), 0);
    const FolderItem link = Root().Child("link");
    ASSERT_EQ(::symlink(pipe.Path().c_str(), link.Path().c_str()), 0);
    EXPECT_EQ(TextOutputStream::Create(pipe), nullptr) << "a pipe";
    EXPECT_EQ(TextOutputStream::Create(link), nullptr) << "a link to a pipe";
    // stat follows no link here; the pipe must still be a pipe after both refusals.
    struct stat etat {};
    ASSERT_EQ(::stat(pipe.Path().c_str(), &etat), 0);
    EXPECT_TRUE(S_ISFIFO(etat.st_mode)) << "the pipe is still a pipe";

    // The superuser ignores permission bits, so the remaining checks would not fail for it.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    const FolderItem locked = Root().Child("locked");
    ASSERT_TRUE(locked.CreateAsFolder());
    // Without write permission on the folder nothing can be created in it; write permission is
    // restored afterwards so the temporary folder can be removed.
    QFile::setPermissions(QString::fromStdString(locked.Path()), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(TextOutputStream::Create(locked.Child("plan.txt")), nullptr);
    QFile::setPermissions(QString::fromStdString(locked.Path()), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                     | QFileDevice::ExeOwner);

    const FolderItem readOnly = Root().Child("read-only.txt");
    WriteBytes(readOnly, "kept");
    // A read-only target is refused at Create and its content is not touched.
    QFile::setPermissions(QString::fromStdString(readOnly.Path()), QFileDevice::ReadOwner);
    EXPECT_EQ(TextOutputStream::Create(readOnly), nullptr);
    EXPECT_EQ(ReadBytes(readOnly), "kept");
}

TEST_F(TextStreamTest, ReadsLinesWithAnyEnding)
{
    // Case by case: "\r\r\n" is a CR then a CRLF, two empty lines; "\n\r" is two endings; a final
    // ending adds no empty line after it; the byte order mark is dropped.
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"LF", "one\ntwo\n", {"one", "two"}},
        {"CRLF", "one\r\ntwo\r\n", {"one", "two"}},
        {"CR", "one\rtwo\r", {"one", "two"}},
        {"no final ending", "one\ntwo", {"one", "two"}},
        {"mixed", "a\r\n\r\nb\rc\n\nd", {"a", "", "b", "c", "", "d"}},
        {"CR then CRLF", "\r\r\n", {"", ""}},
        {"LF then CR", "\n\r", {"", ""}},
        {"only an ending", "\n", {""}},
        {"empty", "", {}},
        {"byte order mark", "\xEF\xBB\xBFname\nvalue", {"name", "value"}},
        {"UTF-8", "\xC3\xA9t\xC3\xA9\r\n", {"\xC3\xA9t\xC3\xA9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FolderItem file = Root().Child("in.txt");
        WriteBytes(file, c.bytes);
        auto in = TextInputStream::Open(file);
        ASSERT_TRUE(in);
        EXPECT_EQ(ReadLines(*in), c.lines);
    }
}

TEST_F(TextStreamTest, ReadingPastTheEndGivesEmptyLines)
{
    const FolderItem file = Root().Child("in.txt");
    WriteBytes(file, "only\n");
    auto in = TextInputStream::Open(file);
    ASSERT_TRUE(in);
    EXPECT_FALSE(in->EndOfFile());
    EXPECT_EQ(in->ReadLine(), "only");
    EXPECT_TRUE(in->EndOfFile());
    // Past the end, ReadLine and ReadAll answer empty strings rather than failing.
    EXPECT_EQ(in->ReadLine(), "");
    EXPECT_EQ(in->ReadLine(), "");
    EXPECT_EQ(in->ReadAll(), "");
    EXPECT_TRUE(in->EndOfFile());
}

TEST_F(TextStreamTest, ReadAllGivesTheRestUnchanged)
{
    const FolderItem file = Root().Child("in.txt");
    WriteBytes(file, "head\r\nbody\rmore\n");
    auto in = TextInputStream::Open(file);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->ReadLine(), "head");
    // Both bytes of the first CRLF are taken by ReadLine; the rest keeps its CR and LF as they
    // are.
    EXPECT_EQ(in->ReadAll(), "body\rmore\n");
    EXPECT_TRUE(in->EndOfFile());
}

TEST_F(TextStreamTest, WrittenTextReadsBack)
{
    const FolderItem file = Root().Child("round.txt");
    const std::vector<std::string> lines = {"first", "", "\xE2\x80\x93 third \xE2\x80\x93", "last"};
    // The same file is replaced for each ending, and the empty line must survive each of them.
    for (const char* ending : {"\n", "\r\n", "\r"}) {
        // PrintToString shows the ending escaped in the trace.
        SCOPED_TRACE(testing::PrintToString(std::string(ending)));
        auto out = TextOutputStream::Create(file);
        ASSERT_TRUE(out);
        out->SetLineEnding(ending);
        for (const auto& line : lines)
            out->WriteLine(line);
        ASSERT_TRUE(out->Close());

        auto in = TextInputStream::Open(file);
        ASSERT_TRUE(in);
        EXPECT_EQ(ReadLines(*in), lines);
    }
}

TEST_F(TextStreamTest, OpenFailsForMissingFilesFoldersPipesAndFilesTooLarge)
{
    EXPECT_EQ(TextInputStream::Open(Root().Child("missing.txt")), nullptr);
    // The temporary folder itself.
    EXPECT_EQ(TextInputStream::Open(Root()), nullptr);

    // A pipe would wait for a writer, directly or through a link.
    const FolderItem pipe = Root().Child("pipe");
    ASSERT_EQ(::mkfifo(pipe.Path().c_str(), 0600), 0);
    const FolderItem link = Root().Child("link");
    ASSERT_EQ(::symlink(pipe.Path().c_str(), link.Path().c_str()), 0);
    EXPECT_EQ(TextInputStream::Open(pipe), nullptr);
    EXPECT_EQ(TextInputStream::Open(link), nullptr);

    // The size bound the caller gives.
    const FolderItem four = Root().Child("four.txt");
    WriteBytes(four, "abcd");
    // The second argument is a size bound in bytes and includes the bound: 4 bytes open at 4 and
    // are refused at 3.
    EXPECT_NE(TextInputStream::Open(four, 4), nullptr);
    EXPECT_EQ(TextInputStream::Open(four, 3), nullptr);

    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    const FolderItem file = Root().Child("secret.txt");
    WriteBytes(file, "x");
    // Write-only permission leaves the file unreadable.
    QFile::setPermissions(QString::fromStdString(file.Path()), QFileDevice::WriteOwner);
    EXPECT_EQ(TextInputStream::Open(file), nullptr);
}

} // namespace
} // namespace platform
