// Save and Open through the window, on files in a temporary game folder.

#include "catalog/bonuscatalog.h"
#include "tempfolder.h"
#include "testenv.h"
#include "testfiles.h"
#include "testwindow.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace civ::test {
namespace {

// Runs Save and Open on real files in a throwaway game folder and checks the bytes on disk, the
// messages given and what the window shows afterwards. Bytes, Le32 and CivFile build file
// contents. The fixture makes the folder first and starts the window after it, since the window
// settles on its folder at start-up. Tests set nextOpenPath in place of answering the Open dialog,
// click a button, then compare the messages, the files on disk and a snapshot from WhatIsShown.
// Cases that need pipes, file modes or another user are left out on Windows.
QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) {
        out.append(char(v));
    }
    return out;
}

// Lowest byte first. 1092 is 0x444 and gives 44 04 00 00; -7 gives F9 FF FF FF, as the masks cut
// off the sign bits that the shifts bring in.
QByteArray Le32(qint32 v) {
    return Bytes({v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF, (v >> 24) & 0xFF});
}

// Builds a whole file: name length, name, number of ids, ids, with four bytes for a number. The
// length counts bytes, so the name has to come in the file's own encoding. CivFile("Rome", {}) has
// 4 + 4 + 4 = 12 bytes.
QByteArray CivFile(const QByteArray& name, std::initializer_list<qint32> ids) {
    QByteArray out = Le32(qint32(name.size())) + name + Le32(qint32(ids.size()));
    for (qint32 id : ids) {
        out += Le32(id);
    }
    return out;
}

// Written out by hand, so a mistake in CivFile cannot agree with one in Save. The ids are 16 and
// 1092, and the whole has 20 bytes.
const QByteArray kRomeFile = Bytes({0x04, 0x00, 0x00, 0x00, 0x52, 0x6F, 0x6D, 0x65, 0x02, 0x00,
                                    0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x44, 0x04, 0x00, 0x00});

#ifndef _WIN32
// The process as another user for the life of the object, where the tests
// run as root (who reads and writes every file whatever its mode). The saved
// user stays root, so root comes back at the end.
constexpr uid_t kNobody = 65534;

// The change holds for the whole process, so the object belongs in a small scope around the one
// click under test.
class AsUser {
public:
    // Does nothing unless the process is root and the target is not: an ordinary user already
    // meets file modes, and could not change user anyway.
    explicit AsUser(uid_t uid) : m_switched(::geteuid() == 0 && uid != 0) {
        if (m_switched) {
            // The third id is the saved one. Left at 0, it permits the way back in the destructor;
            // set to uid, root would be lost for good.
            EXPECT_EQ(::setresuid(uid, uid, 0), 0);
        }
    }
    ~AsUser() {
        if (m_switched) {
            EXPECT_EQ(::setresuid(0, 0, 0), 0);
        }
    }
    AsUser(const AsUser&) = delete;
    AsUser& operator=(const AsUser&) = delete;

private:
    // Remembers whether the constructor switched, because by the end geteuid no longer tells.
    bool m_switched;
};
#endif

// Everything the user sees of a civilization.
struct Shown {
    QString name;
    QString category;
    QStringList chosen, avail, availCost, points, increment;
    bool operator==(const Shown&) const = default;
};

// The order must follow the fields of Shown; the lists share a type, so a swap would go unnoticed
// by the compiler.
Shown WhatIsShown(const TestWindow& w) {
    return {w.NameEdit()->text(),
            w.Combo()->currentText(),
            Rows(w.List("m_listChosen")),
            Rows(w.List("m_listAvail")),
            Rows(w.List("m_listAvailCost")),
            Rows(w.List("m_listPoints")),
            Rows(w.List("m_listIncrement"))};
}

void Click(const TestWindow& w, const QString& button) {
    QTest::mouseClick(w.Button(button), Qt::LeftButton);
}

// Goes through key presses as a user's typing does. Tests with characters that are awkward to type
// call setText on the field instead.
void TypeName(TestWindow& w, const QString& name) {
    w.NameEdit()->clear();
    QTest::keyClicks(w.NameEdit(), name);
}

// A game folder of its own for every test: nothing is written anywhere else.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // The folder must exist before the window is created, because the window looks for it at
        // start-up.
        ASSERT_TRUE(QDir().mkpath(folder));
        window = std::make_unique<TestWindow>();
        // The search for the folder may still be running, so the tests start once it has ended.
        ASSERT_EQ(window->WaitForCivFolder(), folder + QLatin1Char('/'));
    }

    QString File(const QString& name) const { return folder + QLatin1Char('/') + name; }

    // Every file below the temporary folder, as paths relative to it.
    QStringList Files() const {
        QStringList files;
        // Hidden and system entries count too, so a leftover temporary file, a pipe or a broken
        // link is not missed.
        QDirIterator it(tmp.path(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            files << QDir(tmp.path()).relativeFilePath(it.next());
        }
        // The iterator promises no order; sorted lists can be compared.
        files.sort();
        return files;
    }

    QStringList Messages() const {
        QStringList texts;
        for (const ShownMessage& m : window->messages) {
            texts << m.text;
        }
        return texts;
    }

    void BuyRome() {
        // Bought in the reverse of the catalog's order, with id 1092 before 16, yet the file must
        // list 16 first.
        Buy(*window, QStringLiteral("- Tanks -"), QStringLiteral("10% Armor"));
        Buy(*window, QStringLiteral("- Civ - General -"),
            QStringLiteral("50% Conversion Resistance"));
        TypeName(*window, QStringLiteral("Rome"));
    }

    // Lets another user through the temporary folder, for the tests of what
    // the file system refuses a user who is not root.
    void OpenToOtherUsers() const {
        // Others may list and enter the folder but not write to it.
        ASSERT_EQ(::chmod(QFile::encodeName(tmp.path()).constData(), 0755), 0);
    }

    // These four depend on their order: gameDir and folder are built from tmp, and on the way out
    // the window goes first and tmp last.
    TemporaryFolder tmp;
    ScopedEnv gameDir{"TARNVALE_DIR", (tmp.path() + QStringLiteral("/Game")).toLocal8Bit()};
    QString folder = tmp.path() + QStringLiteral("/Game/Users/default/Civilizations");
    // Created in SetUp and not here, since folder does not exist on disk until then.
    std::unique_ptr<TestWindow> window;
};

TEST_F(FilesTest, SaveWritesTheFileAndConfirms) {
    BuyRome();
    const Shown before = WhatIsShown(*window);
    Click(*window, QStringLiteral("Save"));

    EXPECT_EQ(ReadFile(File(QStringLiteral("Rome.civ"))), kRomeFile);
    ASSERT_EQ(window->messages.size(), 1U);
    EXPECT_EQ(window->messages[0].text, QStringLiteral("Rome saved!"));
    EXPECT_EQ(window->messages[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(WhatIsShown(*window), before);
    // The listing covers the whole temporary folder, so a temporary file left behind by the write
    // would show.
    EXPECT_EQ(Files(), QStringList{QStringLiteral("Game/Users/default/Civilizations/Rome.civ")});
}

TEST_F(FilesTest, SaveStoresTheNameInWindows1252AndKeepsItAsTheFileName) {
    // In Windows-1252 the é becomes E9 and the euro sign 80, so the name takes ten bytes. Its own
    // ".civ" is part of the name, and Save appends another.
    window->NameEdit()->setText(QStringLiteral("Caf\u00e9 \u20ac.civ"));
    Click(*window, QStringLiteral("Save"));
    EXPECT_EQ(ReadFile(File(QStringLiteral("Caf\u00e9 \u20ac.civ.civ"))),
              CivFile(QByteArray("Caf\xE9 \x80.civ"), {}));
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Caf\u00e9 \u20ac.civ saved!")});
}

TEST_F(FilesTest, SaveRefusesAnEmptyNameAndNamesThatAreNoFileNames) {
    // The cases cover an empty name, path separators, a wildcard, a control character, the parent
    // folder, a Windows device name even with an extension, and a letter that Windows-1252 lacks.
    const struct {
        QString name;
        QString message;
    } cases[] = {
        {QString(), QStringLiteral("You must enter a Civilization name!")},
        {QStringLiteral("../Rome"),
         QStringLiteral("A Civilization name cannot contain the character \"/\".")},
        {QStringLiteral("..\\Rome"),
         QStringLiteral("A Civilization name cannot contain the character \"\\\".")},
        {QStringLiteral("Rome?"),
         QStringLiteral("A Civilization name cannot contain the character \"?\".")},
        {QStringLiteral("Ro\tme"),
         QStringLiteral("A Civilization name cannot contain control characters.")},
        {QStringLiteral(".."), QStringLiteral("\"..\" cannot be used as a Civilization name.")},
        {QStringLiteral("con.txt"),
         QStringLiteral("\"con.txt\" cannot be used as a Civilization name: Windows reserves it "
                        "for a device.")},
        {QStringLiteral("\u0416uk"),
         QStringLiteral("The character \"\u0416\" cannot be stored in a Civilization file. Please "
                        "choose a name without it.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        window->messages.clear();
        window->NameEdit()->setText(c.name);
        Click(*window, QStringLiteral("Save"));
        ASSERT_EQ(Messages(), QStringList{c.message});
        EXPECT_EQ(window->messages.at(0).icon,
                  c.name.isEmpty() ? QMessageBox::NoIcon : QMessageBox::Warning);
        // Catches a file outside the civilizations folder as well: "../Rome" would have landed one
        // level up, still inside the temporary folder.
        EXPECT_EQ(Files(), QStringList());
    }
}

TEST_F(FilesTest, SavingAgainReplacesALongerFileWhole) {
    BuyRome();
    Click(*window, QStringLiteral("Save"));
    Click(*window, QStringLiteral("New"));
    TypeName(*window, QStringLiteral("Rome"));
    Click(*window, QStringLiteral("Save"));
    // The first save had 20 bytes, this one 12; eight old bytes would remain if Save wrote over
    // the start of the file.
    EXPECT_EQ(ReadFile(File(QStringLiteral("Rome.civ"))), CivFile("Rome", {}));
    EXPECT_EQ(Messages(), QStringList({"Rome saved!", "Rome saved!"}));
}

// The folder was found at start-up; what is on disk changes afterwards.
TEST_F(FilesTest, AFailedSaveSaysWhyAndLeavesWhatWasThere) {
    // The system's own words for the failure.
#ifdef _WIN32
    // ERROR_PATH_NOT_FOUND: Windows says the same of a folder that is a file.
    const QString notAFolder = qt_error_string(3);
#else
    // Taken from the system instead of spelled out, as the wording is the system's. The table
    // below adds a period where the text lacks one.
    const QString notAFolder = qt_error_string(ENOTDIR);
#endif
    const struct {
        const char* what;
        bool civilizationsIsAFile;
        QString reason;
    } cases[] = {
        {"the folder does not exist", false,
         QStringLiteral("the folder \"") + QDir::toNativeSeparators(folder) +
             QStringLiteral("\" does not exist.")},
        {"the folder is a file", true,
         notAFolder.endsWith(QLatin1Char('.')) ? notAFolder : notAFolder + QLatin1Char('.')},
    };
    BuyRome();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window->messages.clear();
        ASSERT_TRUE(QDir(folder).removeRecursively());
        if (c.civilizationsIsAFile) {
            // A file now stands under the folder's own name, so the path to Rome.civ leads through
            // something that is no folder.
            WriteFile(folder, "keep me");
        }
        Click(*window, QStringLiteral("Save"));
        ASSERT_EQ(window->messages.size(), 1U);
        const QString& text = window->messages[0].text;
        // Beginning and end are checked apart: the path is quoted first, the reason comes last.
        EXPECT_TRUE(text.startsWith(QStringLiteral("Could not save \"") +
                                    QDir::toNativeSeparators(File(QStringLiteral("Rome.civ"))) +
                                    QStringLiteral("\": ")))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(c.reason)) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("saved!")));
        EXPECT_EQ(window->messages[0].icon, QMessageBox::Warning);
        if (c.civilizationsIsAFile) {
            EXPECT_EQ(ReadFile(folder), "keep me");
            EXPECT_EQ(Files(), QStringList{"Game/Users/default/Civilizations"});
        } else {
            EXPECT_EQ(Files(), QStringList());
        }
    }
}

// The file system refuses the new file's bytes, as a full disk would: the
// old file stays whole and no temporary file is left behind. (A file-size
// limit is a POSIX facility.)
#ifndef _WIN32
TEST_F(FilesTest, AWriteThatFailsLeavesTheOldFileIntact) {
    TypeName(*window, QStringLiteral("Rome"));
    Click(*window, QStringLiteral("Save"));
    const QByteArray old = ReadFile(File(QStringLiteral("Rome.civ")));
    ASSERT_EQ(old.size(), 12);
    BuyRome();
    window->messages.clear();

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Only the soft limit is lowered. The hard one stays, so an ordinary user may raise the soft
    // limit again afterwards.
    rlimit small = saved;
    small.rlim_cur = 16; // the new file has 20 bytes
    // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that Save can report, so this has to precede setrlimit.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Click(*window, QStringLiteral("Save"));
    // Lifted straight after the click, before anything else in the process needs to write, such as
    // a test log.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(ReadFile(File(QStringLiteral("Rome.civ"))), old);
    EXPECT_EQ(Files(), QStringList{"Game/Users/default/Civilizations/Rome.civ"});
    ASSERT_EQ(window->messages.size(), 1U);
    EXPECT_TRUE(window->messages[0].text.startsWith(QStringLiteral("Could not save \"")))
        << window->messages[0].text.toStdString();
    EXPECT_FALSE(window->messages[0].text.contains(QStringLiteral("saved!")));
}
#endif

TEST_F(FilesTest, CancellingTheOpenDialogChangesNothing) {
    BuyRome();
    SelectCategory(window->Combo(), QStringLiteral("- Tanks -"));
    const Shown before = WhatIsShown(*window);
    window->nextOpenPath.clear();
    Click(*window, QStringLiteral("Open"));
    EXPECT_EQ(window->askedFolder, folder + QLatin1Char('/'));
    EXPECT_EQ(WhatIsShown(*window), before);
    EXPECT_TRUE(window->messages.empty());
}

// The dialog itself, as the player sees it.
TEST_F(FilesTest, TheOpenDialogIsTitledOpenAndListsTheFoldersCivFiles) {
    struct Window : TestWindow {
        QString AskForReal(const QString& start) {
            // The qualified call runs the editor's own AskOpenPath, past any override in
            // TestWindow.
            return CTarnvaleCivilizationEditorDlg::AskOpenPath(start);
        }
    } w;
    QString title, directory;
    QStringList filters;
    // Set beforehand, because the dialog is modal and AskForReal does not return until it is
    // closed. The timer fires inside the dialog's event loop, reads it and rejects it.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        directory = dialog->directory().absolutePath();
        filters = dialog->nameFilters();
        dialog->reject();
    });
    EXPECT_EQ(w.AskForReal(folder + QLatin1Char('/')), QString());
    EXPECT_EQ(title, QStringLiteral("Open"));
    EXPECT_EQ(directory, folder);
    EXPECT_EQ(filters, QStringList{QStringLiteral("Tarnvale Civ Files (*.civ)")});
}

TEST_F(FilesTest, OpeningRebuildsTheCivilizationFromTheFile) {
    // The name comes from inside the file, not from its file name.
    WriteFile(File(QStringLiteral("Other.civ")), kRomeFile);
    Buy(*window, QStringLiteral("- Tanks -"), QStringLiteral("20% Speed"));
    TypeName(*window, QStringLiteral("Carthage"));
    window->nextOpenPath = File(QStringLiteral("Other.civ"));
    Click(*window, QStringLiteral("Open"));

    EXPECT_TRUE(window->messages.empty());
    const Shown shown = WhatIsShown(*window);
    EXPECT_EQ(shown.name, QStringLiteral("Rome"));
    EXPECT_EQ(shown.points, QStringList{"87"});
    EXPECT_EQ(shown.chosen, QStringList({"--   - Civ - General -", "10   50% Conversion Resistance",
                                         "--   - Tanks -", "3   10% Armor"}));
    // The category picked for the earlier purchase stays. Its list lacks "10% Armor", which the
    // file bought, and has "20% Speed" back.
    EXPECT_EQ(shown.category, QStringLiteral("- Tanks -"));
    EXPECT_EQ(shown.avail,
              QStringList({"20% Attack", "30% Build Time Decrease", "20% Cost Reduction",
                           "25% Hit Points", "20% Range", "20% Speed"}));
    EXPECT_EQ(shown.availCost, QStringList({"8", "7", "12", "8", "9", "8"}));
    // The previous civilization's name cannot come back over these bonuses.
    window->NameEdit()->undo();
    EXPECT_EQ(window->NameEdit()->text(), QStringLiteral("Rome"));

    Click(*window, QStringLiteral("Save"));
    // Saved under the name from inside, so Rome.civ appears beside Other.civ with the same bytes.
    EXPECT_EQ(ReadFile(File(QStringLiteral("Rome.civ"))), kRomeFile);
}

TEST_F(FilesTest, OpeningTakesWhatTheFileSaysWithinTheRules) {
    // The field holds 22 characters, so of these 30 it shows "A Name Of Thirty Chara".
    QByteArray thirty = "A Name Of Thirty Characters...";
    // Opening puts the bonuses into catalog order, counts a repeated id once and passes over
    // unknown ones without a message. {1092, 16, 1092, 9999} thus gives 16 and 1092 and leaves 100
    // - 10 - 3 = 87 points.
    const struct {
        const char* what;
        QByteArray bytes;
        QString name;
        QStringList chosen;
        QString points;
    } cases[] = {
        {"two of one category",
         CivFile("Rome", {1092, 1089}),
         "Rome",
         {"--   - Tanks -", "3   10% Armor", "8   20% Attack"},
         "89"},
        {"out of order and repeated",
         CivFile("Rome", {1092, 16, 1092, 9999}),
         "Rome",
         {"--   - Civ - General -", "10   50% Conversion Resistance", "--   - Tanks -",
          "3   10% Armor"},
         "87"},
        {"no known id", CivFile("Nowhere", {1, -7}), "Nowhere", {}, "100"},
        {"no name",
         CivFile("", {16}),
         "",
         {"--   - Civ - General -", "10   50% Conversion Resistance"},
         "90"},
        {"a name longer than the field",
         CivFile(thirty, {16}),
         "A Name Of Thirty Chara",
         {"--   - Civ - General -", "10   50% Conversion Resistance"},
         "90"},
        {"a Windows-1252 name", CivFile("Caf\xE9\x80", {}), "Caf\u00e9\u20ac", {}, "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(File(QStringLiteral("case.civ")), c.bytes);
        window->nextOpenPath = File(QStringLiteral("case.civ"));
        Click(*window, QStringLiteral("Open"));
        EXPECT_TRUE(window->messages.empty());
        EXPECT_EQ(window->NameEdit()->text(), c.name);
        EXPECT_EQ(Rows(window->List("m_listChosen")), c.chosen);
        EXPECT_EQ(Rows(window->List("m_listPoints")), QStringList{c.points});
    }
}

TEST_F(FilesTest, AFileBeyondTheBudgetOpensWholeWithNegativePoints) {
    QByteArray file = Le32(4) + "Rich" + Le32(40);
    // The first 40 bonuses of the catalog together cost more than the budget of 100; the file is
    // taken all the same, and the points go below zero.
    for (std::size_t i = 0; i < 40; ++i) {
        file += Le32(kCatalog[i].id);
    }
    WriteFile(File(QStringLiteral("rich.civ")), file);
    window->nextOpenPath = File(QStringLiteral("rich.civ"));
    Click(*window, QStringLiteral("Open"));

    const int points = window->Civilization().Points();
    EXPECT_LT(points, 0);
    EXPECT_EQ(Rows(window->List("m_listPoints")), QStringList{QString::number(points)});
    Buy(*window, QStringLiteral("- Tanks -"), QStringLiteral("20% Attack"));
    EXPECT_EQ(Messages(), QStringList{"Not enough points!"});
}

TEST_F(FilesTest, ADamagedFileLeavesEverythingAsItWas) {
    const QString notAFile = QStringLiteral("\" is not a Civilization file: ");
    // The first four files stop one step further on each time: three bytes where the length needs
    // four, a length of 10 with 4 bytes after it, one byte of the count, three ids announced and
    // one there. The others are too large, missing or a folder.
    const struct {
        const char* what;
        QString file;
        QByteArray bytes; // null: nothing written
        QString expected; // after the quoted path
    } cases[] = {
        {"too short", "short.civ", Bytes({4, 0, 0}),
         notAFile + "it is too short to hold the length of a name."},
        {"ends within the name", "name.civ", Le32(10) + "Rome",
         notAFile + "it ends within the name."},
        {"ends before the count", "count.civ", Le32(4) + "Rome" + Bytes({1}),
         notAFile + "it ends before the number of bonuses."},
        {"ends within the ids", "ids.civ", Le32(4) + "Rome" + Le32(3) + Le32(16),
         notAFile + "it ends within the list of bonuses."},
        {"too large", "large.civ", QByteArray(5000, 'x'),
         notAFile + "it is larger than any Civilization file can be (1283 bytes at most)."},
        {"missing", "gone.civ", QByteArray(), "\": the file does not exist."},
        {"a folder", "folder.civ", QByteArray(), "\": it is a folder, not a file."},
    };
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("folder.civ")));
    BuyRome();
    SelectCategory(window->Combo(), QStringLiteral("- Tanks -"));
    const Shown before = WhatIsShown(*window);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window->messages.clear();
        // Null and empty differ here: a null array means that the path is left as it is, missing
        // or a folder.
        if (!c.bytes.isNull()) {
            WriteFile(File(c.file), c.bytes);
        }
        window->nextOpenPath = File(c.file);
        Click(*window, QStringLiteral("Open"));
        const QString path = QDir::toNativeSeparators(File(c.file));
        // A file with the wrong contents or size is named at once; a path that could not be opened
        // gets "Could not open" in front.
        const QString prefix = c.bytes.isNull() ? QStringLiteral("Could not open \"") : "\"";
        ASSERT_EQ(Messages(), QStringList{prefix + path + c.expected});
        EXPECT_EQ(window->messages.at(0).icon, QMessageBox::Warning);
        EXPECT_EQ(WhatIsShown(*window), before);
    }
}

// Permissions, links, FIFOs, letter case and names in bytes, as a POSIX
// system has them.
#ifndef _WIN32
// Each reason is the system's own, ends with a period, and says "does not
// exist" only when that is so; nothing blocks and nothing changes.
TEST_F(FilesTest, OpenFailuresGiveTheSystemsReason) {
    const QString locked = tmp.path() + QStringLiteral("/locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    WriteFile(locked + QStringLiteral("/Rome.civ"), kRomeFile);
    // The file goes in first, as mode 0 shuts the folder to its owner too.
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    // Two links that point at each other; a link needs no target to be made, so the first can come
    // before the second.
    ASSERT_TRUE(QFile::link(File(QStringLiteral("loop2.civ")), File(QStringLiteral("loop.civ"))));
    ASSERT_TRUE(QFile::link(File(QStringLiteral("loop.civ")), File(QStringLiteral("loop2.civ"))));
    // Nothing writes to this pipe, so an Open that tried to read it would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(File(QStringLiteral("fifo.civ"))).constData(), 0600), 0);
    QString longPath = folder;
    // Longer than the 4096 bytes Linux allows for a path. Nothing is created there, since the
    // system refuses the name itself.
    while (longPath.size() < 5000) {
        longPath += QStringLiteral("/a-rather-long-folder-name");
    }
    longPath += QStringLiteral("/Rome.civ");
    const struct {
        const char* what;
        QString path;
        QString reason;
        bool asAnotherUser = false;
    } cases[] = {
        {"no search permission", locked + QStringLiteral("/Rome.civ"), "Permission denied.", true},
        {"a symlink loop", File(QStringLiteral("loop.civ")), "Too many levels of symbolic links."},
        {"a path too long for the system", longPath, "File name too long."},
        {"a FIFO", File(QStringLiteral("fifo.civ")), "it is not a regular file."},
        {"a missing folder", tmp.path() + QStringLiteral("/Gone/Rome.civ"),
         QStringLiteral("the folder \"") +
             QDir::toNativeSeparators(tmp.path() + QStringLiteral("/Gone")) +
             QStringLiteral("\" does not exist.")},
    };
    // The other user has to get as far as the locked folder, or the refusal would come from the
    // temporary folder above it.
    OpenToOtherUsers();
    BuyRome();
    const Shown before = WhatIsShown(*window);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window->messages.clear();
        window->nextOpenPath = c.path;
        {
            // Root reads every folder; another user meets the lock.
            const AsUser user(c.asAnotherUser ? kNobody : ::geteuid());
            // The click alone runs as the other user; the checks come after the block, as the user
            // who started the tests.
            Click(*window, QStringLiteral("Open"));
        }
        ASSERT_EQ(window->messages.size(), 1U);
        const QString& text = window->messages[0].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("Could not open \""))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("\": ") + c.reason)) << text.toStdString();
        // However long the path, the message fits a message box.
        EXPECT_LT(text.size(), 260) << text.toStdString();
        EXPECT_EQ(WhatIsShown(*window), before);
    }
    ::chmod(QFile::encodeName(locked).constData(), 0700);
}

// Save onto what is not a regular file says why and leaves it there, never
// "saved!"; a player's link to a file is the player's own and is written
// through.
TEST_F(FilesTest, SaveRefusesWhatIsNotARegularFileAndWritesThroughTheLinkToOne) {
    const QString rome = File(QStringLiteral("Rome.civ"));
    const QString elsewhere = tmp.path() + QStringLiteral("/my-civs/Rome.civ");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(elsewhere).path()));
    const QString fifo = tmp.path() + QStringLiteral("/fifo");
    ASSERT_TRUE(MakeNode(fifo, Node::Fifo));
    const struct {
        const char* what;
        std::function<bool()> make;
        QString kind; // what stands there before and after
        bool saved;
    } cases[] = {
        {"a FIFO", [&] { return MakeNode(rome, Node::Fifo); }, "fifo", false},
        {"a link to a FIFO", [&] { return QFile::link(fifo, rome); }, "link", false},
        {"a device (made only as root)", [&] { return MakeNode(rome, Node::Device); }, "device",
         false},
        {"a link to a file", [&] { return QFile::link(elsewhere, rome); }, "link", true},
    };
    BuyRome();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window->messages.clear();
        // Removing a link leaves its target alone, so the pipe outside the folder serves later
        // rounds and is still there at the end.
        QFile::remove(rome);
        // So the link to a file starts out with no target, and Save has to create it through the
        // link.
        QFile::remove(elsewhere);
        if (!c.make()) {
            // Only a lack of rights may skip a case: root must be able to make them all.
            ASSERT_NE(::geteuid(), 0u);
            continue;
        }
        Click(*window, QStringLiteral("Save"));
        EXPECT_EQ(Messages(),
                  QStringList{c.saved ? QStringLiteral("Rome saved!")
                                      : QStringLiteral("Could not save \"") +
                                            QDir::toNativeSeparators(rome) +
                                            QStringLiteral("\": it is not a regular file.")});
        EXPECT_EQ(NodeKind(rome), c.kind);
        EXPECT_EQ(ReadFile(elsewhere), c.saved ? kRomeFile : QByteArray());
    }
    EXPECT_EQ(NodeKind(fifo), QStringLiteral("fifo"));
}

// The game sees "Rome.civ" and "ROME.civ" as one file: Save replaces the
// one there, and Open finds it under either spelling.
TEST_F(FilesTest, ANameThatDiffersOnlyInCaseIsTheSameFile) {
    WriteFile(File(QStringLiteral("Rome.civ")), CivFile("Rome", {}));
    BuyRome();
    TypeName(*window, QStringLiteral("ROME"));
    Click(*window, QStringLiteral("Save"));
    EXPECT_EQ(Messages(), QStringList{"ROME saved!"});
    EXPECT_EQ(Files(), QStringList{"Game/Users/default/Civilizations/Rome.civ"});
    EXPECT_EQ(ReadFile(File(QStringLiteral("Rome.civ"))), CivFile("ROME", {16, 1092}));

    Click(*window, QStringLiteral("New"));
    // Differs from the file in the extension too, so the whole name is matched without regard to
    // case.
    window->nextOpenPath = File(QStringLiteral("rome.CIV"));
    Click(*window, QStringLiteral("Open"));
    EXPECT_EQ(Messages(), QStringList{"ROME saved!"});
    EXPECT_EQ(window->NameEdit()->text(), QStringLiteral("ROME"));
    EXPECT_EQ(Rows(window->List("m_listPoints")), QStringList{"87"});
}

TEST_F(FilesTest, AReadOnlyFileIsNamedOnce) {
    WriteFile(File(QStringLiteral("Rome.civ")), CivFile("Rome", {}));
    ASSERT_TRUE(QFile::setPermissions(File(QStringLiteral("Rome.civ")), QFile::ReadOwner));
    TypeName(*window, QStringLiteral("Rome"));
    OpenToOtherUsers();
    {
        // Root may write any file, whatever its mode.
        const AsUser nobody(kNobody);
        Click(*window, QStringLiteral("Save"));
    }
    // Joined into one string, so a second message would show up after a bar.
    EXPECT_EQ(Messages().join('|').toStdString(),
              ("Could not save \"" + QDir::toNativeSeparators(File(QStringLiteral("Rome.civ"))) +
               "\": the existing file is not writable.")
                  .toStdString());
    EXPECT_EQ(ReadFile(File(QStringLiteral("Rome.civ"))), CivFile("Rome", {}));
}

// A Latin-1 name on a UTF-8 system: Qt cannot name it, and the message says
// so instead of "No such file or directory".
TEST_F(FilesTest, ANameThatIsNoTextInTheSystemsEncodingIsSaidToBeSo) {
    // E9 starts a sequence in UTF-8 that a period cannot continue, so the name is no valid text
    // there.
    const QByteArray latin1 = QFile::encodeName(folder) + "/Caf\xE9.civ";
    // Made under a plain name and then renamed with the system's own call, as a path given to Qt
    // as text cannot name the stray byte.
    WriteFile(File(QStringLiteral("plain.civ")), kRomeFile);
    ASSERT_EQ(::rename(QFile::encodeName(File(QStringLiteral("plain.civ"))).constData(),
                       latin1.constData()),
              0);
    window->nextOpenPath = QFile::decodeName(latin1); // what a dialog hands over
    Click(*window, QStringLiteral("Open"));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages().at(0),
              QStringLiteral("Could not open \"") + QDir::toNativeSeparators(folder) +
                  QStringLiteral("/Caf?.civ\": its name is not valid text in the system's "
                                 "encoding."));
}

TEST(FilesInAFolderThatIsNoText, SaveSaysSoAndWritesNothing) {
    TemporaryFolder tmp;
    const QByteArray game = QFile::encodeName(tmp.path()) + "/Jeux \xE9t\xE9";
    // mkdir makes one level at a time, and it takes the raw bytes that QDir would pass through a
    // QString.
    ASSERT_EQ(::mkdir(game.constData(), 0700), 0);
    ASSERT_EQ(::mkdir((game + "/Users").constData(), 0700), 0);
    ASSERT_EQ(::mkdir((game + "/Users/default").constData(), 0700), 0);
    ASSERT_EQ(::mkdir((game + "/Users/default/Civilizations").constData(), 0700), 0);
    const ScopedEnv gameDir("TARNVALE_DIR", game);
    TestWindow w;
    TypeName(w, QStringLiteral("Rome"));
    Click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.messages.size(), 1U);
    EXPECT_EQ(w.messages[0].text,
              QStringLiteral("Could not save \"Rome.civ\": the name of the game's civilizations "
                             "folder is not valid text in the system's encoding. Choose the game "
                             "folder from the window's menu."));
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Files).isEmpty());
}

#endif

// The command line hands its file straight to LoadCivFile.
TEST_F(FilesTest, AFileFromTheCommandLineGetsTheSameMessageOverTheStartState) {
    const Shown start = WhatIsShown(*window);
    window->LoadCivFile(File(QStringLiteral("gone.civ")));
    window->nextOpenPath = File(QStringLiteral("gone.civ"));
    Click(*window, QStringLiteral("Open"));
    ASSERT_EQ(window->messages.size(), 2U);
    EXPECT_EQ(window->messages[0].text, window->messages[1].text);
    EXPECT_EQ(WhatIsShown(*window), start);

    WriteFile(File(QStringLiteral("Rome.civ")), kRomeFile);
    window->LoadCivFile(File(QStringLiteral("Rome.civ")));
    EXPECT_EQ(Rows(window->List("m_listPoints")), QStringList{"87"});
}

// Windows reads its own registry, never a Wine prefix.
#ifndef _WIN32
TEST(FilesInAWinePrefix, SaveWritesIntoThePrefixsCivilizationsFolder) {
    TemporaryFolder tmp;
    const QString prefix = tmp.path() + QStringLiteral("/prefix");
    const QString game =
        prefix + QStringLiteral("/drive_c/Games/Tarnvale/Users/default/Civilizations");
    ASSERT_TRUE(QDir().mkpath(game));
    ASSERT_TRUE(QDir().mkpath(prefix + QStringLiteral("/dosdevices")));
    // Wine keeps its drives as links in dosdevices; this one is relative to that folder, so c:
    // leads to drive_c beside it.
    ASSERT_TRUE(
        QFile::link(QStringLiteral("../drive_c"), prefix + QStringLiteral("/dosdevices/c:")));
    // Backslashes are doubled twice, once for C++ and once for the registry file, so four here
    // stand for one in the key and in the value.
    WriteFile(prefix + QStringLiteral("/system.reg"),
              "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n"
              "[Software\\\\Wow6432Node\\\\Quorvel\\\\Setup\\\\TARNVALE] 1700000000\n"
              "\"Directory\"=\"C:\\\\Games\\\\Tarnvale\"\n");
    const ScopedEnv noGameDir("TARNVALE_DIR", QByteArray());
    const ScopedEnv winePrefix("WINEPREFIX", prefix.toLocal8Bit());

    // Created after both variables are set, since the search for the folder starts with the
    // window.
    TestWindow w;
    // The path goes through the c: link and not through drive_c, yet the file read below by way of
    // drive_c is the same one.
    EXPECT_EQ(w.WaitForCivFolder(),
              prefix +
                  QStringLiteral("/dosdevices/c:/Games/Tarnvale/Users/default/Civilizations/"));
    TypeName(w, QStringLiteral("A"));
    Click(w, QStringLiteral("Save"));
    EXPECT_EQ(ReadFile(game + QStringLiteral("/A.civ")), Bytes({1, 0, 0, 0, 0x41, 0, 0, 0, 0}));
}
#endif

} // namespace
} // namespace civ::test
