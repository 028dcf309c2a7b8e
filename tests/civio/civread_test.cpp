// The one reader: a file and its bytes answer alike, and a folder's listing
// is bounded, ordered and read through it.

#include "civfile/civformat.h"
#include "civfile/civname.h"
#include "civfile/safefile.h"
#include "civio/civfolder.h"
#include "civio/civread.h"
#include "civio/pathtext.h"
#include "qtprint.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace civ::test {
namespace {

// Each test gives one input to two routes and compares the results. FromBytes takes the route
// through memory, while ReadCivFile reads the same bytes back from a temporary folder; their
// content is compared when both open, their problem when both fail. The wording tests get a
// refusal from the core and hold the Qt text against the core's own string, which matches as long
// as no translation is installed. The folder test goes through ListCivFolder and looks at which
// files it took and in what order.
CivRead FromBytes(const QByteArray& bytes) {
    // The length travels with the pointer, so zero bytes inside the data do not end it, and an
    // empty array arrives as length 0.
    return ReadCivBytes(
        {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
}

TEST(CivRead, TheFormatsReasonsReadInEnglishWordForWord) {
    // Without a translation, the window's text is the format's own.
    using civfile::ReadError;
    for (ReadError error : {ReadError::TooLarge, ReadError::NoNameLength, ReadError::NameCut,
                            ReadError::NoCount, ReadError::IdsCut}) {
        EXPECT_EQ(ReadErrorText(error).toStdString(), civfile::DescribeReadError(error));
    }
}

TEST(CivRead, AFileAndItsBytesGiveTheSameAnswer) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // The ids are out of order and 12 comes twice, so a route that sorted or dropped repeats on
    // its own would differ from the other.
    const QByteArray rome = CivBytes("Rome", {12, 3, 12});
    const struct {
        const char* name;
        QByteArray bytes;
        bool opens;
    } cases[] = {
        {"a civilization", rome, true},
        {"nothing", QByteArray(), false},
        {"cut short", rome.left(rome.size() - 1), false},
        {"not one at all", QByteArray("hello, world"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's name serves as the file name, without ".civ": ReadCivFile goes by the bytes,
        // not by the extension.
        const QString path = tmp.filePath(QString::fromLatin1(c.name));
        WriteFile(path, c.bytes);
        const CivRead file = ReadCivFile(ToFsPath(path));
        const CivRead bytes = FromBytes(c.bytes);
        // Both must match the table before either is dereferenced below; ASSERT ends the test here
        // rather than reading an empty optional.
        ASSERT_EQ(file.content.has_value(), c.opens);
        ASSERT_EQ(bytes.content.has_value(), c.opens);
        if (file.content) {
            EXPECT_EQ(file.content->name, bytes.content->name);
            EXPECT_EQ(file.content->ids, bytes.content->ids);
            EXPECT_EQ(file.content->civ.IdsToSave(), bytes.content->civ.IdsToSave());
        } else {
            EXPECT_EQ(file.problem.decodeError, bytes.problem.decodeError);
            EXPECT_EQ(ProblemAsSentence(file.problem), ProblemAsSentence(bytes.problem));
            EXPECT_EQ(ProblemForScripts(file.problem), ProblemForScripts(bytes.problem));
            // Two empty sentences would also compare equal, so a failure has to say something.
            EXPECT_FALSE(ProblemAsSentence(file.problem).isEmpty());
        }
    }
    // A missing file has no bytes to compare with, so its sentence is checked by itself.
    const CivRead missing = ReadCivFile(ToFsPath(tmp.filePath(QStringLiteral("gone.civ"))));
    EXPECT_FALSE(missing.content);
    EXPECT_EQ(ProblemAsSentence(missing.problem), QStringLiteral("The file does not exist."));
}

// The reasons are worded again where they can be translated; in English
// they are the core's own words, every one of them.
TEST(CivRead, WordsTheCoresReasonsAsTheCoreDoes) {
    for (const civfile::ReadError error :
         {civfile::ReadError::TooLarge, civfile::ReadError::NoNameLength,
          civfile::ReadError::NameCut, civfile::ReadError::NoCount, civfile::ReadError::IdsCut}) {
        EXPECT_EQ(ReadErrorText(error), QString::fromStdString(civfile::DescribeReadError(error)));
    }
    // One name for each sort of refusal: in the second, the euro sign exists in code page 1252 and
    // the Chinese character does not, so the latter is what gets it refused.
    for (const char* name :
         {"", "Ro\xE2\x82\xACme\xE4\xB8\xAD", "R\x01", "R/me", "R:me", "..", "COM1", "nul.txt"}) {
        const civfile::NameCheck check = civfile::CheckNameForSaving(name);
        // An accepted name would have no reason to compare, and the check below would prove
        // nothing.
        ASSERT_NE(check.problem, civfile::NameProblem::None) << name;
        EXPECT_EQ(NameProblemText(check), QString::fromStdString(check.message)) << name;
    }
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    WriteFile(tmp.filePath(QStringLiteral("big")), QByteArray(100, 'x'));
    // Two ways to fail: a folder is no regular file, and 100 bytes exceed the limit of 10. That
    // limit goes to both calls, so both texts speak of the same one.
    for (const QString& path : {tmp.path(), tmp.filePath(QStringLiteral("big"))}) {
        const civfile::FileRead read = civfile::ReadRegularFile(ToFsPath(path), 10);
        ASSERT_NE(read.status, civfile::FileReadStatus::Ok);
        EXPECT_EQ(FileReadReason(read.status, read.reason, 10),
                  QString::fromStdString(read.reason));
    }
}

TEST(CivFolder, ListsAtMostTheCapByNameWithTheDamagedAfter) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    WriteFile(tmp.filePath(QStringLiteral("a.civ")), CivBytes("Zulu", {1}));
    WriteFile(tmp.filePath(QStringLiteral("b.CIV")), CivBytes("Aztec", {2}));
    WriteFile(tmp.filePath(QStringLiteral("c.civ")), QByteArray("broken"));
    WriteFile(tmp.filePath(QStringLiteral("d.txt")), CivBytes("Not listed", {3}));
    WriteFile(tmp.filePath(QStringLiteral("e.civ")), CivBytes("Past the cap", {4}));

    // Four files match, "b.CIV" included, and the cap of 3 takes a, b and c by file name. Sorting
    // by civilization name comes after: "Past the cap" would stand between Aztec and Zulu had
    // e.civ been read.
    const CivFolderListing listing = ListCivFolder(ToFsPath(tmp.path()), 3);
    EXPECT_TRUE(listing.more);
    ASSERT_EQ(listing.entries.size(), 3u);
    ASSERT_TRUE(listing.entries[0].content && listing.entries[1].content);
    EXPECT_EQ(listing.entries[0].content->name, QStringLiteral("Aztec"));
    EXPECT_EQ(listing.entries[1].content->name, QStringLiteral("Zulu"));
    EXPECT_FALSE(listing.entries[2].content);
    // dirName gives the last part of the path, here the file's name.
    EXPECT_EQ(QDir(listing.entries[2].path).dirName(), QStringLiteral("c.civ"));
    EXPECT_FALSE(listing.entries[2].problem.isEmpty());

    // With room for all four matching files nothing is left over; d.txt does not count. A folder
    // that does not exist lists as empty.
    EXPECT_FALSE(ListCivFolder(ToFsPath(tmp.path()), 10).more);
    EXPECT_TRUE(ListCivFolder(ToFsPath(tmp.filePath(QStringLiteral("none"))), 10).entries.empty());
}

} // namespace
} // namespace civ::test
