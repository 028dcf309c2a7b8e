// The file layer's answers: what was written or read, and what the window
// is to say, as values. The messages as the player meets them are tested
// through the window (tests/ui/files_test.cpp).

#include "civfile/civformat.h"
#include "civio/atomicwrite.h"
#include "civio/civfileio.h"
#include "civio/pathtext.h"
#include "qtprint.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace civ::test {
namespace {

// Messages show paths with the platform's own separators while Qt works with '/', so expected
// texts pass their paths through this.
QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Gives each test a folder of its own, which QTemporaryDir deletes with the fixture, so files of
// one test cannot be seen by another.
class CivFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }

    QString Path(const QString& name) const { return tmp.filePath(name); }
    // What the folder holds: a failed write leaves no temporary file.
    QStringList Entries() const {
        // Hidden is needed because a name that starts with a dot would otherwise not be listed on
        // Unix. The list comes sorted by name, so tests can compare it with a fixed one.
        return QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir tmp;
};

TEST_F(CivFiles, AnAtomicWriteReplacesTheFileWholeOrSaysWhyAndLeavesIt) {
    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("folder")));
    // Thirty old bytes against three new ones: a write that only overwrote the start would leave
    // 27 x's behind.
    WriteFile(Path(QStringLiteral("old")), QByteArray(30, 'x'));
    const WriteOutcome replaced = WriteFileAtomically(Path(QStringLiteral("old")), "new");
    EXPECT_TRUE(replaced.ok);
    EXPECT_EQ(ReadFile(Path(QStringLiteral("old"))), "new");

    const WriteOutcome missing = WriteFileAtomically(Path(QStringLiteral("gone/a.civ")), "new");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.reason, QStringLiteral("the folder \"%1\" does not exist.")
                                  .arg(Native(Path(QStringLiteral("gone")))));
    EXPECT_FALSE(missing.qtReason.isEmpty());

    // Qt's reason as a sentence for the player, as it came for a script.
    const WriteOutcome folder = WriteFileAtomically(Path(QStringLiteral("folder")), "new");
    EXPECT_FALSE(folder.ok);
    EXPECT_FALSE(folder.qtReason.isEmpty());
    EXPECT_EQ(folder.reason, AsSentence(folder.qtReason));

    EXPECT_EQ(Entries(), QStringList({"folder", "old"}));
}

// A file-size limit makes the write fall short, as a full disk would. (A
// POSIX facility.)
#ifndef _WIN32
TEST_F(CivFiles, AShortWriteIsAFailureThatLeavesTheOldFile) {
    WriteFile(Path(QStringLiteral("a.civ")), "old");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Only the soft limit is lowered; the hard one stays, so the process may raise the limit again
    // without privileges.
    rlimit small = saved;
    small.rlim_cur = 16;
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it leaves
    // the write to fall short, after 16 of the 20 bytes here.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const WriteOutcome outcome =
        WriteFileAtomically(Path(QStringLiteral("a.civ")), QByteArray(20, 'n'));
    // The limit holds for the whole process, so it is lifted before the expectations, which may
    // themselves write output.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(outcome.ok);
    const QString shortWrite =
        QStringLiteral("only 16 of its 20 bytes could be written; the disk may be full.");
    EXPECT_EQ(outcome.reason, shortWrite);
    EXPECT_EQ(outcome.qtReason, shortWrite);
    EXPECT_EQ(ReadFile(Path(QStringLiteral("a.civ"))), "old");
    EXPECT_EQ(Entries(), QStringList{"a.civ"});
}
#endif

// What may stand in a file's place: a player's link to a file is written
// through, anything else that is no regular file is refused and left; the
// program's own file replaces whatever stands there, a folder aside, and
// never writes through a link.
#ifndef _WIN32
TEST_F(CivFiles, NeitherWriteGoesThroughWhatIsNotTheFile) {
    const QString elsewhere = Path(QStringLiteral("elsewhere"));
    const QString fifo = Path(QStringLiteral("fifo"));
    ASSERT_TRUE(MakeNode(fifo, Node::Fifo));
    // Each helper returns a maker that is run later on the path under test. The target is captured
    // by value because the helper's parameter is gone by then.
    const auto link = [](const QString& to) {
        return [to](const QString& path) {
            return QFile::link(to, path);
        };
    };
    const auto node = [](Node n) {
        return [n](const QString& path) {
            return MakeNode(path, n);
        };
    };
    const QString notRegular = QStringLiteral("it is not a regular file.");
    const struct {
        const char* what;
        std::function<bool(const QString&)> make;
        // Whether the write is to succeed for FileOwner::Player; programWrites is the same for
        // FileOwner::Program. The two differ for a FIFO, a link to one and a device, which the
        // program replaces and the player's write refuses.
        bool playerWrites;
        QString playerReason; // empty: Qt's own
        bool programWrites;
    } cases[] = {
        {"a link to a file", link(elsewhere), true, {}, true},
        {"a dangling link", link(Path(QStringLiteral("nowhere"))), true, {}, true},
        {"a FIFO", node(Node::Fifo), false, notRegular, true},
        {"a link to a FIFO", link(fifo), false, notRegular, true},
        {"a device (made only as root)", node(Node::Device), false, notRegular, true},
        {"a folder", node(Node::Folder), false, {}, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        for (const FileOwner owner : {FileOwner::Player, FileOwner::Program}) {
            const bool player = owner == FileOwner::Player;
            SCOPED_TRACE(std::string(c.what) + (player ? ", the player's" : ", the program's"));
            // Each round starts from the same state. A player's write through the links turns
            // elsewhere into "new" and creates nowhere, so without this the dangling link would no
            // longer dangle in the program's round, and the later check for "old" would fail.
            WriteFile(elsewhere, "old");
            QFile::remove(Path(QStringLiteral("nowhere")));
            const QString path = Path(QStringLiteral("target%1").arg(++n));
            if (!c.make(path)) {
                // A device cannot be made without root, so that row is skipped for other users; as
                // root a failure to make any of the nodes ends the test.
                ASSERT_NE(::geteuid(), 0u);
                continue; // a device takes root
            }
            const QString before = NodeKind(path);
            const WriteOutcome outcome = WriteFileAtomically(path, "new", owner);
            if (player) {
                EXPECT_EQ(outcome.ok, c.playerWrites);
                if (!outcome.ok && !c.playerReason.isEmpty()) {
                    EXPECT_EQ(outcome.reason, c.playerReason);
                }
                EXPECT_EQ(NodeKind(path), before); // a link stays, a node is not replaced
                if (outcome.ok) {
                    EXPECT_EQ(ReadFile(path), "new"); // through the player's link
                }
                continue;
            }
            EXPECT_EQ(outcome.ok, c.programWrites);
            if (outcome.ok) {
                EXPECT_EQ(NodeKind(path), QStringLiteral("file"));
                EXPECT_EQ(ReadFile(path), "new");
            } else {
                EXPECT_EQ(outcome.reason, QStringLiteral("a folder stands in its place."));
                EXPECT_EQ(NodeKind(path), before);
            }
            EXPECT_EQ(ReadFile(elsewhere), "old"); // never through a link
            // The dangling link itself became the file; had the write followed it, nowhere would
            // exist now.
            EXPECT_FALSE(QFile::exists(Path(QStringLiteral("nowhere"))));
            EXPECT_EQ(NodeKind(fifo), QStringLiteral("fifo"));
        }
    }
    // Neither leaves a temporary file behind.
    for (const QString& name : Entries()) {
        // The check knows a leftover by its leading dot, which Entries shows because it asks for
        // hidden files.
        EXPECT_FALSE(name.startsWith(QLatin1Char('.'))) << name.toStdString();
    }
}
#endif

TEST_F(CivFiles, SaveAnswersWhetherWhereAndWhatToSay) {
    const std::filesystem::path folder = ToFsPath(tmp.path() + QLatin1Char('/'));
    const QString rome = Path(QStringLiteral("Rome.civ"));
    // The order counts: the three failing rows come first, each leaving the folder empty, and the
    // saving row last, since its Rome.civ stays for the check after the loop.
    const struct {
        const char* what;
        std::filesystem::path folder;
        QString name;
        bool saved;
        // Empty when the name gives no usable file name; when only the write fails, it is the path
        // that was tried.
        QString path;
        FileMessageKind kind;
        QString text;
    } cases[] = {
        {"no name: a reminder", folder, QString(), false, QString(), FileMessageKind::Reminder,
         QStringLiteral("You must enter a Civilization name!")},
        {"a name that is no file name", folder, QStringLiteral("Rome?"), false, QString(),
         FileMessageKind::Warning,
         QStringLiteral("A Civilization name cannot contain the character \"?\".")},
        {"a missing folder", ToFsPath(Path(QStringLiteral("gone/"))), QStringLiteral("Rome"), false,
         Path(QStringLiteral("gone/Rome.civ")), FileMessageKind::Warning,
         QStringLiteral("Could not save \"%1\": the folder \"%2\" does not exist.")
             .arg(Native(Path(QStringLiteral("gone/Rome.civ"))),
                  Native(Path(QStringLiteral("gone"))))},
        {"saved", folder, QStringLiteral("Rome"), true, rome, FileMessageKind::Reminder,
         QStringLiteral("Rome saved!")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SaveAnswer answer = SaveCivFile(c.folder, c.name, {16, 1092});
        EXPECT_EQ(answer.saved, c.saved);
        EXPECT_EQ(answer.path, c.path);
        EXPECT_EQ(answer.message.kind, c.kind);
        EXPECT_EQ(answer.message.text, c.text);
        EXPECT_EQ(Entries(), c.saved ? QStringList{"Rome.civ"} : QStringList());
    }
    EXPECT_EQ(ReadFile(rome), CivBytes("Rome", {16, 1092}));
}

// Without the game's folder the file goes into the current directory, which
// the player may not know of: the message names the whole path.
TEST_F(CivFiles, SaveWithoutTheGameFolderSaysWhereTheFileWent) {
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(tmp.path()));
    const SaveAnswer answer = SaveCivFile({}, QStringLiteral("Rome"), {16, 1092});
    QDir::setCurrent(before);
    EXPECT_TRUE(answer.saved);
    EXPECT_EQ(answer.message.kind, FileMessageKind::Reminder);
    EXPECT_EQ(answer.message.text,
              QStringLiteral("Rome saved!\n\nThe game's folder is not known, so the file is in "
                             "the folder the editor started in:\n") +
                  Native(QFileInfo(Path(QStringLiteral("Rome.civ"))).absoluteFilePath()));
    EXPECT_EQ(ReadFile(Path(QStringLiteral("Rome.civ"))), CivBytes("Rome", {16, 1092}));
}

TEST_F(CivFiles, OpenAnswersTheWholeFileOrWhyNot) {
    WriteFile(Path(QStringLiteral("Rome.civ")), CivBytes("Caf\xE9", {1092, 16}));
    WriteFile(Path(QStringLiteral("cut.civ")), CivBytes("Rome", {16}).chopped(2));

    const OpenAnswer opened = OpenCivFile(Path(QStringLiteral("Rome.civ")));
    ASSERT_TRUE(opened.file.has_value());
    EXPECT_EQ(opened.file->path, ToFsPath(Path(QStringLiteral("Rome.civ"))));
    EXPECT_EQ(opened.file->name, QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(opened.file->ids, (std::vector<std::int32_t>{1092, 16})); // as the file lists them

    const struct {
        const char* name;
        QString text;
    } failures[] = {
        {"gone.civ", QStringLiteral("Could not open \"%1\": the file does not exist.")},
        {"cut.civ", QStringLiteral("\"%1\" is not a Civilization file: ")},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        const QString path = Path(QString::fromLatin1(f.name));
        const OpenAnswer answer = OpenCivFile(path);
        EXPECT_FALSE(answer.file.has_value());
        EXPECT_EQ(answer.message.kind, FileMessageKind::Warning);
        EXPECT_TRUE(answer.message.text.startsWith(f.text.arg(Native(path))))
            << answer.message.text.toStdString();
    }
}

#ifndef _WIN32
// A name that is no text in the system's encoding is opened by its own
// bytes, not as the file Qt's text of it names (its stray byte as U+FFFD),
// and a message names it by its code points.
TEST_F(CivFiles, OpenByBytesTakesThatVeryFile) {
    WriteFile(Path(QStringLiteral("N\uFFFD.civ")), CivBytes("Decoy", {16}));
    const std::filesystem::path latin = ToFsPath(tmp.path()) / "N\xff.civ";
    {
        std::ofstream out(latin, std::ios::binary);
        out << CivBytes("Latin", {20}).toStdString();
    }
    const OpenAnswer opened = OpenCivFile(latin);
    ASSERT_TRUE(opened.file.has_value());
    EXPECT_EQ(opened.file->name, QStringLiteral("Latin"));
    EXPECT_EQ(opened.file->path, latin);

    ASSERT_TRUE(std::filesystem::remove(latin));
    const OpenAnswer gone = OpenCivFile(latin);
    EXPECT_FALSE(gone.file.has_value());
    EXPECT_EQ(gone.message.text, QStringLiteral("Could not open \"%1/N<U+00FF>.civ\": the file "
                                                "does not exist.")
                                     .arg(tmp.path()));
}
#endif

// The game sees one file under "Rome.civ" and "ROME.civ"; on a file system
// that tells them apart, Save and Open answer the one that is there.
#ifndef _WIN32
TEST_F(CivFiles, SaveAndOpenTakeTheFileTheGameSees) {
    const QString rome = Path(QStringLiteral("Rome.civ"));
    WriteFile(rome, CivBytes("Rome", {}));

    const SaveAnswer saved =
        SaveCivFile(ToFsPath(tmp.path() + QLatin1Char('/')), QStringLiteral("ROME"), {16});
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(saved.path, rome);
    EXPECT_EQ(saved.message.text, QStringLiteral("ROME saved!"));
    EXPECT_EQ(Entries(), QStringList{"Rome.civ"});

    const OpenAnswer opened = OpenCivFile(Path(QStringLiteral("rome.CIV")));
    ASSERT_TRUE(opened.file.has_value());
    EXPECT_EQ(opened.file->path, ToFsPath(rome));
    EXPECT_EQ(opened.file->name, QStringLiteral("ROME"));
    EXPECT_EQ(opened.file->ids, std::vector<std::int32_t>{16});
}
#endif

} // namespace
} // namespace civ::test
