// The recovery file: a window that closes with unsaved changes keeps its
// civilization, and the next start offers it back from the context menu.

#include "civfile/civformat.h"
#include "civio/recovery.h"
#include "contextmenu.h"
#include "qtprint.h"
#include "testenv.h"
#include "testfiles.h"
#include "testwindow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace civ::test {
namespace {

// Spelled as in the header lines of the recovery file further down.
const QString kTanks = QStringLiteral("- Tanks -");
const QString kGeneral = QStringLiteral("- Civ - General -");

// What the window shows of a civilization, every category's costs included.
struct Shown {
    QString name;
    QStringList chosen;
    QStringList points;
    QStringList costs;
    // Compares all four members, so one repriced bonus in any category is enough to make two
    // windows differ.
    bool operator==(const Shown&) const = default;
};

// The cost list shows one category at a time, so this steps the combo box through all of them and
// collects each one's costs as a single joined string.
Shown WhatIsShown(TestWindow& w) {
    Shown s{w.NameEdit()->text(), Rows(w.List("m_listChosen")), Rows(w.List("m_listPoints")), {}};
    const int category = w.Combo()->currentIndex();
    for (int i = 0; i < w.Combo()->count(); ++i) {
        w.Combo()->setCurrentIndex(i);
        s.costs << Rows(w.List("m_listAvailCost")).join(QLatin1Char(','));
    }
    // Puts the user's category back, so that taking a reading leaves the window as it was and two
    // readings can be compared.
    w.Combo()->setCurrentIndex(category);
    return s;
}

// Returns the text of the restore entry, or an empty string if there is none. It also checks the
// entry's place: with Undo and Redo at 0 and 1 it has to be at 2, with the separator at 3.
QString RestoreEntry(TestWindow& w) {
    // Right under Undo and Redo, before the separator.
    const OpenedMenu menu = ReadContextMenu(w);
    if (menu.entries.size() > 3 && menu.entries[2].text.startsWith(QStringLiteral("Restore"))) {
        EXPECT_EQ(menu.entries[3].text, "-");
        EXPECT_TRUE(menu.entries[2].enabled);
        return menu.entries[2].text;
    }
    // An entry in some other place fails the test here, rather than passing for a missing one.
    for (const MenuEntry& e : menu.entries) {
        EXPECT_FALSE(e.text.startsWith(QStringLiteral("Restore"))) << e.text.toStdString();
    }
    return {};
}

// Gives empty bytes for a file that cannot be opened as well as for an empty one, so a caller that
// compares two readings must first make sure that one of them has content.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Points both the state folder and the game folder into one temporary directory, so each test
// starts with no recovery file. The path is asked for afresh at each use and so follows the
// environment set here.
class Recovery : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(state.isValid());
        ASSERT_TRUE(QDir().mkpath(games));
    }

    QString File() const { return RecoveryFilePath(); }

    // Creates the folder as well, since no window may have written there yet. The bytes reach the
    // disk at the latest when the QFile goes out of scope, so a window made after this call reads
    // the whole file.
    void WriteRecovery(const QByteArray& bytes) const {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(File()).path()));
        QFile file(File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    PrivateUserState userState; // first made, last removed
    // Must stay above stateHome, gameDir and games, whose initializers read its path.
    QTemporaryDir state;
    ScopedEnv stateHome{"XDG_STATE_HOME", state.path().toLocal8Bit()};
    ScopedEnv gameDir{"TARNVALE_DIR", (state.path() + QStringLiteral("/Game")).toLocal8Bit()};
    QString games = state.path() + QStringLiteral("/Game/Users/default/Civilizations");
};

// As a user would: type "Rome", buy, press Enter; the next start shows the
// start state, and the menu brings Rome back exactly, as one undoable step.
TEST_F(Recovery, ClosingWithChangesKeepsTheCivilizationForTheNextStart) {
    // Declared outside the block because they have to outlive the first window and be compared
    // with the second.
    Shown kept;
    CCivilization civ;
    {
        TestWindow w;
        QTest::keyClicks(w.NameEdit(), "Rome");
        Buy(w, kTanks, "20% Attack");
        Buy(w, kTanks, "20% Speed");
        Buy(w, kGeneral, "15% Population Cap");
        ClickRow(w.List("m_listChosen"), 2); // "20% Attack": the tank left is repriced
        QTest::mouseClick(w.Button("<<"), Qt::LeftButton);
        Buy(w, kTanks, "10% Armor");
        // Taken after the last change and before the closing, as this is the exact state that has
        // to come back.
        kept = WhatIsShown(w);
        civ = w.Civilization();
        // Purchases alone write nothing: the file appears only with the closing.
        ASSERT_TRUE(QFile::exists(File()) == false);
        QTest::keyClick(w.NameEdit(), Qt::Key_Return);
        ASSERT_FALSE(w.isVisible());
    }
    ASSERT_TRUE(QFile::exists(File()));

    TestWindow w;
    // The second window must begin empty, with all 100 points, even though a recovery file exists:
    // it is offered, not loaded.
    const Shown start = WhatIsShown(w);
    EXPECT_EQ(start.name, "");
    EXPECT_EQ(start.chosen, QStringList());
    EXPECT_EQ(start.points, QStringList{"100"});
    EXPECT_EQ(RestoreEntry(w), "Restore Unsaved Rome");

    ReadContextMenu(w, QStringLiteral("Restore Unsaved Rome"));
    // Costs depend on what has been bought, so equal costs in every category show that the rules
    // see the same purchases, not merely that the same rows are listed.
    EXPECT_EQ(WhatIsShown(w), kept);
    EXPECT_EQ(w.Civilization().ChosenRows(), civ.ChosenRows());
    EXPECT_EQ(w.Civilization().IdsToSave(), civ.IdsToSave());
    EXPECT_EQ(w.History().undoText(), "Restore Unsaved Rome");
    // One undo has to lead all the way back to the start state, so name and purchases return as a
    // single step.
    w.History().undo();
    EXPECT_EQ(WhatIsShown(w), start);
}

// A later close with changes replaces the file; one with nothing unsaved
// (nothing done, undone back, saved, opened) leaves the last one.
TEST_F(Recovery, OnlyAClosingWithUnsavedChangesReplacesTheFile) {
    QFile rome(games + QStringLiteral("/Carthage.civ"));
    const auto carthage = civfile::EncodeCivFile("Carthage", std::vector<std::int32_t>{1092});
    // The order counts: the file is opened only if the encoding gave a result, and that result is
    // used right after.
    ASSERT_TRUE(carthage && rome.open(QIODevice::WriteOnly));
    rome.write(reinterpret_cast<const char*>(carthage->data()), qint64(carthage->size()));
    rome.close();

    // Each session gets a fresh window and leaves it open, and the loop below closes it. The last
    // field tells whether that closing must change the recovery file.
    const struct {
        const char* what;
        std::function<void(TestWindow&)> session;
        bool replaces;
    } cases[] = {
        {"nothing done", [](TestWindow&) {}, false},
        {"a purchase undone",
         [](TestWindow& w) {
             Buy(w, kTanks, "20% Attack");
             w.History().undo();
         },
         false},
        {"saved after the changes",
         [](TestWindow& w) {
             Buy(w, kTanks, "20% Attack");
             QTest::keyClicks(w.NameEdit(), "Saved");
             QTest::mouseClick(w.Button("Save"), Qt::LeftButton);
             ASSERT_EQ(w.messages.back().text, "Saved saved!");
             EXPECT_EQ(w.History().count(), 1); // Save is no step
         },
         false},
        {"a file opened",
         [this](TestWindow& w) {
             // Opening drops this purchase, and at closing the window matches Carthage.civ, so
             // there is nothing to keep.
             Buy(w, kTanks, "20% Attack");
             w.nextOpenPath = games + QStringLiteral("/Carthage.civ");
             QTest::mouseClick(w.Button("Open"), Qt::LeftButton);
             ASSERT_EQ(w.NameEdit()->text(), "Carthage");
         },
         false},
        {"a file opened, then changed",
         [this](TestWindow& w) {
             w.nextOpenPath = games + QStringLiteral("/Carthage.civ");
             QTest::mouseClick(w.Button("Open"), Qt::LeftButton);
             Buy(w, kTanks, "20% Attack");
         },
         true},
        {"a saved civilization's purchase undone",
         [](TestWindow& w) {
             Buy(w, kTanks, "20% Attack");
             QTest::keyClicks(w.NameEdit(), "Saved");
             QTest::mouseClick(w.Button("Save"), Qt::LeftButton);
             // Undoing past the save leaves the window different from what was saved, so this
             // counts as unsaved work even though the last action was only an undo.
             w.History().undo();
         },
         true},
        {"only a name typed", [](TestWindow& w) { QTest::keyClicks(w.NameEdit(), "Nameless"); },
         true},
        // Back where it started: nothing to keep, the earlier session's file stays.
        {"New after a purchase",
         [](TestWindow& w) {
             Buy(w, kTanks, "20% Attack");
             QTest::mouseClick(w.Button("New"), Qt::LeftButton);
         },
         false},
        {"a purchase given back",
         [](TestWindow& w) {
             Buy(w, kTanks, "20% Attack");
             // Row 0 is the category's header and row 1 the bonus. Giving back the last bonus
             // takes the header away too, hence the count of 0 below.
             ClickRow(w.List("m_listChosen"), 1);
             QTest::mouseClick(w.Button("<<"), Qt::LeftButton);
             ASSERT_EQ(w.List("m_listChosen")->count(), 0);
         },
         false},
    };
    // Numbers the names, so that every case starts from a file with new content: Gen 1, Gen 2 and
    // so on.
    int generation = 0;
    auto closeWithChanges = [&generation] {
        TestWindow w;
        QTest::keyClicks(w.NameEdit(), QStringLiteral("Gen %1").arg(++generation));
        w.close();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Runs before every case, so that each one meets an earlier session's file and none
        // depends on what the case before it left.
        closeWithChanges();
        const QByteArray before = ReadAll(File());
        // Without this, two failed readings would both be empty and would pass for an unchanged
        // file.
        ASSERT_FALSE(before.isEmpty());
        {
            TestWindow w;
            c.session(w);
            QTest::mouseClick(w.Button("Ok"), Qt::LeftButton);
            ASSERT_FALSE(w.isVisible());
        }
        if (c.replaces) {
            EXPECT_NE(ReadAll(File()), before);
        } else {
            EXPECT_EQ(ReadAll(File()), before);
        }
    }
}

// Every way of closing keeps unsaved work.
TEST_F(Recovery, EveryWayOfClosingKeepsUnsavedWork) {
    for (const CloseWay& way : CloseWays()) {
        SCOPED_TRACE(way.name);
        // Otherwise the file from the previous way of closing could satisfy the check for this
        // one.
        QFile::remove(File());
        TestWindow w;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        Buy(w, kTanks, "20% Speed");
        way.close(w);
        ASSERT_FALSE(w.isVisible());
        const auto kept = ReadRecoveryFile();
        ASSERT_TRUE(kept.has_value());
        // The closed window still exists and keeps its civilization, so the file can be compared
        // with it directly.
        EXPECT_EQ(kept->civ.ChosenRows(), w.Civilization().ChosenRows());
    }
}

// A file that is damaged or not ours is ignored and offers nothing; one that
// names bonuses this catalog does not know restores the rest.
TEST_F(Recovery, ADamagedOrForeignFileIsIgnored) {
    // The numbers have to agree: 8 + 4 = 12 spent, and 100 - 12 = 88 left. The entries below each
    // spoil a copy of this text.
    const QByteArray good = "Tarnvale Civilization Editor unsaved civilization 1\n"
                            "name Rome\n"
                            "points 88\n"
                            "header - Tanks -\n"
                            "bonus 8 20% Speed\n"
                            "bonus 4 20% Attack\n"
                            "end\n";
    // QByteArray::replace changes the array it is called on, so each entry first makes its own
    // copy. In the last two the sums do add up, 100 - 2 = 98 and 100 - 19998 = -19898, so adding
    // up the file's own numbers would not be enough to refuse them.
    const struct {
        const char* what;
        QByteArray bytes;
    } damaged[] = {
        {"empty", ""},
        {"another program's", "[General]\nname=Rome\n"},
        {"a later version", QByteArray(good).replace(" 1\n", " 2\n")},
        {"cut short", good.left(good.size() / 2)},
        {"without its end line", QByteArray(good).replace("end\n", "")},
        {"Windows line ends", QByteArray(good).replace("\n", "\r\n")},
        {"points that do not add up", QByteArray(good).replace("points 88", "points 100")},
        {"a cost that is no number", QByteArray(good).replace("bonus 8 ", "bonus eight ")},
        {"a negative cost", QByteArray(good).replace("bonus 8 ", "bonus -8 ")},
        {"a huge number", QByteArray(good).replace("points 88", "points 99999999999999999999")},
        {"an unknown line", QByteArray(good).replace("header", "heading")},
        {"no name line", QByteArray(good).replace("name Rome\n", "")},
        {"binary", QByteArray("\0\xff\xfe\x01", 4) + good},
        {"larger than any recovery", good.left(good.size() - 4) + QByteArray(70000, 'x') + "end\n"},
        // Costs and points changed to match: the rules price the rows again,
        // and the points no longer add up.
        {"costs below the rules'", QByteArray(good)
                                       .replace("bonus 8 ", "bonus 1 ")
                                       .replace("bonus 4 ", "bonus 1 ")
                                       .replace("points 88", "points 98")},
        {"costs above the rules'", QByteArray(good)
                                       .replace("bonus 8 ", "bonus 9999 ")
                                       .replace("bonus 4 ", "bonus 9999 ")
                                       .replace("points 88", "points -19898")},
    };
    // Proves that the unspoiled text is accepted, so that a refusal below comes from the change
    // made and not from a mistake in the sample.
    ASSERT_TRUE(DecodeRecovery(good).has_value());
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.what);
        WriteRecovery(c.bytes);
        TestWindow w;
        EXPECT_EQ(RestoreEntry(w), QString());
        // A refused file must not leave an undo step behind either.
        EXPECT_EQ(w.History().count(), 0);
    }

    QFile::remove(File());
    // Makes a folder at the very path of the file, which has to be free for that. It is removed
    // again below, because mkfifo needs the path free too.
    ASSERT_TRUE(QDir().mkpath(File()));
    {
        SCOPED_TRACE("a folder in its place");
        TestWindow w;
        EXPECT_EQ(RestoreEntry(w), QString());
    }
    ASSERT_TRUE(QDir().rmdir(File()));
#ifndef _WIN32
    ASSERT_EQ(mkfifo(QFile::encodeName(File()).constData(), 0600), 0);
    {
        SCOPED_TRACE("a FIFO in its place: never waited on");
        TestWindow w;
        EXPECT_EQ(RestoreEntry(w), QString());
    }
    QFile::remove(File());
#endif

    // Dragons and Teleport are unknown and are dropped. The stated 0 points do not match the
    // file's own costs, 100 - 51 = 49, yet the file is accepted, unlike the damaged one whose
    // points do not add up. The empty name is allowed as well, and the entry then says
    // Civilization instead.
    WriteRecovery("Tarnvale Civilization Editor unsaved civilization 1\n"
                  "name \n"
                  "points 0\n"
                  "header - Dragons -\n"
                  "bonus 30 Fire Breath\n"
                  "header - Tanks -\n"
                  "bonus 8 20% Speed\n"
                  "bonus 9 99% Teleport\n"
                  "bonus 4 20% Attack\n"
                  "end\n");
    TestWindow w;
    EXPECT_EQ(RestoreEntry(w), "Restore Unsaved Civilization");
    ReadContextMenu(w, QStringLiteral("Restore Unsaved Civilization"));
    // The costs are worked out anew and not copied: Speed has 8 in the file and shows 4, Attack
    // has 4 and shows 8. Together they still make 12, which leaves 88 points.
    EXPECT_EQ(Rows(w.List("m_listChosen")),
              QStringList({"--   - Tanks -", "4   20% Speed", "8   20% Attack"}));
    EXPECT_EQ(Rows(w.List("m_listPoints")), QStringList{"88"});
    EXPECT_EQ(w.NameEdit()->text(), "");
}

// The recovery file is the program's own: a link planted in its place (to
// the user's shell start-up file, say) is replaced by the file itself, and
// its target is never written.
#ifndef _WIN32
TEST_F(Recovery, ALinkInTheFilesPlaceIsReplacedNotWrittenThrough) {
    const QString bashrc = state.path() + QStringLiteral("/bashrc");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(File()).path()));
    // The target does not exist yet when the link is made; the next line creates it with known
    // content, against which the later check compares.
    ASSERT_TRUE(QFile::link(bashrc, File()));
    WriteFile(bashrc, "export PATH\n");
    {
        TestWindow w;
        Buy(w, kTanks, "20% Attack");
        w.close();
    }
    EXPECT_EQ(ReadAll(bashrc), "export PATH\n");
    // The untouched target alone would also fit a closing that wrote nothing. That the link is
    // gone and a new window offers the civilization shows that the file was really written.
    EXPECT_FALSE(QFileInfo(File()).isSymLink());
    TestWindow w;
    EXPECT_EQ(RestoreEntry(w), "Restore Unsaved Civilization");
}
#endif

// Uses no fixture, since the point is to have neither a state folder nor a home. The purchase is
// needed: without unsaved work there would be nothing to write in any case.
TEST(RecoveryFile, WithoutAHomeAClosingWindowWritesNothing) {
    const ScopedEnv state("XDG_STATE_HOME", QByteArray());
    const ScopedEnv home("HOME", QByteArray());
    TestWindow w;
    Buy(w, kTanks, "20% Speed");
    w.close(); // and nothing is written, nowhere
    // This is where a path built from an empty home would end up, at the root of the file system.
    EXPECT_FALSE(QFile::exists(QStringLiteral("/.local/state")));
}

} // namespace
} // namespace civ::test
