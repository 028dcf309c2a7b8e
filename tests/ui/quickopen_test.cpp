// Open Civilization and Recent Files in the window's context menu: what they
// list, what they grey, and that an entry opens its file as Open does.

#include "civio/pathtext.h"
#include "contextmenu.h"
#include "testenv.h"
#include "testwindow.h"
#include "ui/recentfiles.h"
#include "ui/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUndoStack>
#include <fstream>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace civ::test {
namespace {

// Least significant byte first, whatever the machine's own order: 1092 is 0x444 and becomes 44 04
// 00 00.
QByteArray Le32(quint32 v) {
    QByteArray out;
    for (int i = 0; i < 4; ++i) {
        out.append(char((v >> (8 * i)) & 0xFF));
    }
    return out;
}

// Lays out a civilization file: the name's length in bytes, the name without a terminator, the
// number of ids, then the ids, with numbers as four bytes. "Rome" with two ids makes 4 + 4 + 4 + 8
// = 20 bytes.
QByteArray CivFile(const QByteArray& name, std::initializer_list<quint32> ids) {
    QByteArray out = Le32(quint32(name.size())) + name + Le32(quint32(ids.size()));
    for (quint32 id : ids) {
        out += Le32(id);
    }
    return out;
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Takes the points from the program's own model, so the expected texts keep up with the
// catalogue's prices.
int PointsLeft(std::initializer_list<qint32> ids) {
    CCivilization civ;
    civ.ApplyFileIds(std::vector<qint32>(ids));
    return civ.Points();
}

struct SubEntry {
    QString text; // as shown
    bool enabled;
    QString toolTip;
};

// Opens the window's menu, then its submenu `name`, reads it and picks the
// entry `pick` (none: closes both).
std::vector<SubEntry> ReadSubmenu(TestWindow& w, const char* name, const QString& pick = {}) {
    std::vector<SubEntry> entries;
    // The menu comes up in OpenByRightClick, so the reading is queued before that call and runs
    // from the event loop, at the latest in processEvents() below. The captured references are
    // still alive there.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        auto* sub = menu == nullptr ? nullptr : menu->findChild<QMenu*>(QString::fromLatin1(name));
        if (sub == nullptr) {
            // Without the submenu the menu is still closed, and the caller gets an empty result.
            if (menu != nullptr) {
                menu->close();
            }
            return;
        }
        // The submenu is not popped up; emitting aboutToShow by hand runs what is connected to it,
        // so the entries are there to read.
        emit sub->aboutToShow();
        QAction* chosen = nullptr;
        for (QAction* a : sub->actions()) {
            entries.push_back({a->isSeparator() ? QStringLiteral("-") : Shown(a->text()),
                               a->isEnabled(), a->toolTip()});
            if (!pick.isEmpty() && Shown(a->text()) == pick) {
                chosen = a;
            }
        }
        // What the caller needs is copied by now. The menu closes before the chosen action runs,
        // so the file opens with no popup left up.
        menu->close();
        if (chosen != nullptr) {
            chosen->trigger();
        }
    });
    OpenByRightClick(w);
    QCoreApplication::processEvents();
    return entries;
}

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Whether `shown` is `whole`, or `whole` with its middle left out.
bool IsShortened(const QString& shown, const QString& whole) {
    // U+2026, the ellipsis, marks the cut. "/home/…rome" passes for "/home/games/rome": "/home/"
    // begins it, "rome" ends it, and 11 characters are fewer than 16. Without an ellipsis the two
    // must be equal.
    const qsizetype cut = shown.indexOf(QChar(0x2026));
    if (cut < 0) {
        return shown == whole;
    }
    return shown.size() < whole.size() && whole.startsWith(shown.left(cut)) &&
           whole.endsWith(shown.mid(cut + 1));
}

// A tooltip as the player reads it: each line break and no-break space the
// space it stands for.
QString AsRead(QString tip) {
    return tip.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QChar::Nbsp, QLatin1Char(' '));
}

// Gives each test an empty game directory of its own, named through TARNVALE_DIR. `gameDir` must
// stay declared after `game`, because its initialiser reads game.path(); members are destroyed in
// reverse, so it goes before the directory is removed.
class QuickOpenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.isValid());
        folder = game.path() + QStringLiteral("/Users/default/Civilizations");
        ASSERT_TRUE(QDir().mkpath(folder));
    }

    QTemporaryDir game;
    QString folder;
    ScopedEnv gameDir{"TARNVALE_DIR", game.path().toLocal8Bit()};
};

TEST_F(QuickOpenTest, ListsTheFoldersCivilizationsByNameAndGreysWhatCannotOpen) {
    // The entries are ordered by the names inside the files, so Carthage from C.CIV leads and
    // Sparta from a.civ comes third. Those that cannot open follow by file name. The upper-case
    // extension counts; notes.txt is left out.
    Write(folder + "/b.civ", CivFile("Rome", {16, 1092}));
    Write(folder + "/a.civ", CivFile("Sparta", {16}));
    Write(folder + "/C.CIV", CivFile("Carthage & Co", {}));
    // Announces a name of 9 bytes and holds 4. The size is passed because the zero bytes would
    // otherwise end the string early.
    Write(folder + "/damaged.civ", QByteArray("\x09\x00\x00\x00Rome", 8));
    Write(folder + "/notes.txt", "not a civilization");
#ifndef _WIN32
    // Opening a FIFO to read normally blocks until someone writes to it, and the link points at
    // itself, so neither can be read like a file. Both must be listed greyed without holding up
    // the menu.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/fifo.civ").constData(), 0600), 0);
    ASSERT_EQ(::symlink("loop.civ", QFile::encodeName(folder + "/loop.civ").constData()), 0);
    // Damaged, and named by the rule for controls: a tab would stand as a
    // shortcut column, ESC as a box.
    Write(folder + "/esc\x1b[31m.civ", "damaged");
    Write(folder + "/tab\there.civ", "damaged");
#endif
    TestWindow w;
    ASSERT_TRUE(ShowActive(w));
    const std::vector<SubEntry> entries = ReadSubmenu(w, "openCivilizationMenu");

    struct Expected {
        QString text;
        bool enabled;
    };
    std::vector<Expected> expected = {
        {QStringLiteral("Carthage & Co \u2014 100 points left"), true},
        {QStringLiteral("Rome \u2014 %1 points left").arg(PointsLeft({16, 1092})), true},
        {QStringLiteral("Sparta \u2014 %1 points left").arg(PointsLeft({16})), true},
        {QStringLiteral("damaged.civ"), false},
#ifndef _WIN32
        {QStringLiteral("esc<U+001B>[31m.civ"), false},
        {QStringLiteral("fifo.civ"), false},
        {QStringLiteral("loop.civ"), false},
        {QStringLiteral("tab<U+0009>here.civ"), false},
#endif
    };
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(expected[i].text.toStdString());
        EXPECT_EQ(entries[i].text, expected[i].text);
        EXPECT_EQ(entries[i].enabled, expected[i].enabled);
        // A greyed entry says why.
        EXPECT_EQ(entries[i].toolTip.isEmpty(), false);
    }
#ifndef _WIN32
    EXPECT_EQ(entries[5].toolTip, QStringLiteral("It is not a regular file."));
#endif
}

TEST_F(QuickOpenTest, AnEntryOpensItsFileAsOpenDoes) {
    Write(folder + "/Rome.civ", CivFile("Rome", {16, 1092}));
    TestWindow byMenu;
    ASSERT_TRUE(ShowActive(byMenu));
    ReadSubmenu(byMenu, "openCivilizationMenu",
                QStringLiteral("Rome \u2014 %1 points left").arg(PointsLeft({16, 1092})));
    // A second window opens the same file through OnOpen, with nextOpenPath as the path to open,
    // and the two are compared. Had no entry matched the text above, the first window's name would
    // still be empty and the first check would fail.
    TestWindow byOpen;
    byOpen.nextOpenPath = folder + "/Rome.civ";
    byOpen.OnOpen();

    EXPECT_EQ(byMenu.NameEdit()->text(), byOpen.NameEdit()->text());
    EXPECT_EQ(byMenu.Civilization().ChosenRows(), byOpen.Civilization().ChosenRows());
    EXPECT_EQ(byMenu.Civilization().Points(), byOpen.Civilization().Points());
    EXPECT_EQ(byMenu.messages.size(), byOpen.messages.size());
    // Opening is one step in the undo history and still leaves nothing unsaved.
    EXPECT_EQ(byMenu.History().count(), 1);
    EXPECT_EQ(byMenu.History().undoText(), byOpen.History().undoText());
    EXPECT_FALSE(byMenu.HasUnsavedChanges());
}

TEST_F(QuickOpenTest, RecentFilesKeepTheLastEightOnceEachAcrossRestarts) {
    QStringList paths;
    for (int i = 0; i < 10; ++i) {
        paths << folder + QStringLiteral("/Civ%1.civ").arg(i);
        Write(paths.back(), CivFile(QByteArray("Civ") + QByteArray::number(i), {16}));
    }
    {
        // This window is gone at the end of the block, which plays the restart: what the next one
        // lists must have been kept outside the window.
        TestWindow w;
        for (const QString& path : paths) {
            w.LoadCivFile(path);
        }
        w.LoadCivFile(paths[5]); // again: moves to the top, listed once
        w.NameEdit()->setText(QStringLiteral("Saved"));
        w.OnSave();
        ASSERT_EQ(w.messages.back().text, QStringLiteral("Saved saved!"));
    }
    // Deleted after it was listed, so its entry has to stay, greyed and with the reason in the
    // tooltip.
    ASSERT_TRUE(QFile::remove(paths[9]));

    TestWindow restarted;
    ASSERT_TRUE(ShowActive(restarted));
    const std::vector<SubEntry> entries = ReadSubmenu(restarted, "recentFilesMenu");
    // After the ten loads the list holds 9 down to 2. Loading 5 again moves it to the front, and
    // Saved.civ then pushes out 2, which leaves Saved, 5, 9, 8, 7, 6, 4, 3.
    const QStringList newestFirst = {folder + "/Saved.civ",
                                     paths[5],
                                     paths[9],
                                     paths[8],
                                     paths[7],
                                     paths[6],
                                     paths[4],
                                     paths[3]};
    ASSERT_EQ(entries.size(), std::size_t(newestFirst.size()) + 2);
    for (qsizetype i = 0; i < newestFirst.size(); ++i) {
        SCOPED_TRACE(newestFirst[i].toStdString());
        const SubEntry& entry = entries[std::size_t(i)];
        // The number and file name stand before the tab and the folder after it, where a menu
        // draws its shortcut column.
        EXPECT_EQ(entry.text.section(QLatin1Char('\t'), 0, 0),
                  QStringLiteral("%1 %2").arg(i + 1).arg(QFileInfo(newestFirst[i]).fileName()));
        EXPECT_TRUE(IsShortened(entry.text.section(QLatin1Char('\t'), 1), Native(folder)))
            << entry.text.toStdString();
        const bool missing = newestFirst[i] == paths[9];
        EXPECT_EQ(entry.enabled, !missing);
        EXPECT_EQ(AsRead(entry.toolTip),
                  Native(newestFirst[i]) +
                      (missing ? QStringLiteral(" The file does not exist any more.") : QString()));
    }
    EXPECT_EQ(entries.back().text, QStringLiteral("Clear Recent Files"));

    ReadSubmenu(restarted, "recentFilesMenu", QStringLiteral("Clear Recent Files"));
    const std::vector<SubEntry> cleared = ReadSubmenu(restarted, "recentFilesMenu");
    // An empty list still has three entries: a greyed one in place of the files, and the two that
    // follow them.
    ASSERT_EQ(cleared.size(), 3u);
    EXPECT_FALSE(cleared.front().enabled);
}

#ifndef _WIN32
// A name that is no UTF-8 beside the one Qt would decode it to (its stray
// byte as U+FFFD): each is listed by its own bytes, the stray one as its
// code point, and opens that very file, from Open Civilization and from
// Recent Files after a restart. A damaged one is named by the same rule.
TEST_F(QuickOpenTest, ANameThatIsNoTextOpensThatVeryFile) {
    const std::string dir = QFile::encodeName(folder).toStdString();
    // Takes the name as raw bytes, since a QString holding text would not encode back to a lone
    // \xff in UTF-8. Closing the stream before good() makes a failed flush count too.
    const auto writeNamed = [&dir](const std::string& name, const QByteArray& bytes) {
        std::ofstream out(dir + '/' + name, std::ios::binary);
        out.write(bytes.constData(), bytes.size());
        out.close();
        ASSERT_TRUE(out.good()) << name;
    };
    writeNamed("N\xff.civ", CivFile("Latin", {20}));
    // The bytes ef bf bd are U+FFFD in UTF-8, the character a decoder puts in place of the stray
    // \xff. If the path were turned into text on the way, picking Latin would open this Decoy
    // instead.
    writeNamed("N\xef\xbf\xbd.civ", CivFile("Decoy", {16}));
    writeNamed("D\xfe\x1b.civ", "damaged");
    const QString latin = QStringLiteral("Latin \u2014 %1 points left").arg(PointsLeft({20}));
    ASSERT_EQ(PointsLeft({20}), 96);
    {
        TestWindow w;
        ASSERT_TRUE(ShowActive(w));
        const std::vector<SubEntry> entries = ReadSubmenu(w, "openCivilizationMenu", latin);
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_EQ(entries[0].text,
                  QStringLiteral("Decoy \u2014 %1 points left").arg(PointsLeft({16})));
        EXPECT_EQ(entries[0].toolTip, folder + QStringLiteral("/N\uFFFD.civ"));
        EXPECT_EQ(entries[1].text, latin);
        EXPECT_EQ(entries[1].toolTip, folder + QStringLiteral("/N<U+00FF>.civ"));
        EXPECT_EQ(entries[2].text, QStringLiteral("D<U+00FE><U+001B>.civ"));
        EXPECT_FALSE(entries[2].enabled);

        EXPECT_EQ(w.NameEdit()->text(), QStringLiteral("Latin"));
        EXPECT_EQ(w.Civilization().Points(), 96);
        EXPECT_EQ(w.History().undoText(), QStringLiteral("Open N<U+00FF>.civ"));
        EXPECT_EQ(recentfiles::Load(), std::vector<std::filesystem::path>({dir + "/N\xff.civ"}));
    }
    // Kept by its bytes beside a name that is text, across a restart.
    recentfiles::Note(ToFsPath(folder + QStringLiteral("/N\uFFFD.civ")));
    // QSettings may hold changes in memory for a while; sync() puts them in the file before it is
    // read here.
    OpenUserSettings()->sync();
    QFile settings(SettingsFilePath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray kept = settings.readAll();
    // The INI file keeps the byte as the four characters \xff inside @ByteArray(...), whose
    // closing bracket is part of the text searched for.
    EXPECT_TRUE(kept.contains("/N\\xff.civ)")) << kept.toStdString();
    TestWindow restarted;
    ASSERT_TRUE(ShowActive(restarted));
    const std::vector<SubEntry> recent = ReadSubmenu(restarted, "recentFilesMenu");
    ASSERT_EQ(recent.size(), 4u);
    EXPECT_EQ(recent[0].text.section(QLatin1Char('\t'), 0, 0), QStringLiteral("1 N\uFFFD.civ"));
    EXPECT_EQ(recent[1].text.section(QLatin1Char('\t'), 0, 0), QStringLiteral("2 N<U+00FF>.civ"));
    EXPECT_EQ(recent[1].toolTip, folder + QStringLiteral("/N<U+00FF>.civ"));
    EXPECT_TRUE(recent[1].enabled);
    ReadSubmenu(restarted, "recentFilesMenu", recent[1].text);
    EXPECT_EQ(restarted.NameEdit()->text(), QStringLiteral("Latin"));
}
#endif

// A file deep in folders is listed by its name with its folder shortened
// beside it, so the submenu is about as wide as the window's menu and opens
// beside it rather than over the window.
TEST_F(QuickOpenTest, RecentFilesStayAboutAsWideAsTheWindowsMenu) {
    const QString deep =
        game.path() + QStringLiteral("/Tarnvale Civilization Editor/saved civilizations/of "
                                     "the spring campaign/and the long one after it");
    ASSERT_TRUE(QDir().mkpath(deep));
    Write(deep + "/Rome.civ", CivFile("Rome", {16}));
    TestWindow w;
    w.LoadCivFile(deep + "/Rome.civ");
    ASSERT_TRUE(ShowActive(w));
    int menuWidth = 0, recentWidth = 0, averageChar = 0;
    QString text, toolTip, statusTip;
    // The widths are taken while the menu is open and after aboutToShow has run for the submenu,
    // since its entries decide how wide it is.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        auto* recent = menu->findChild<QMenu*>(QStringLiteral("recentFilesMenu"));
        ASSERT_NE(recent, nullptr);
        emit recent->aboutToShow();
        menuWidth = menu->sizeHint().width();
        recentWidth = recent->sizeHint().width();
        averageChar = recent->fontMetrics().averageCharWidth();
        const QAction* first = recent->actions().constFirst();
        text = Shown(first->text());
        toolTip = first->toolTip();
        statusTip = first->statusTip();
        menu->close();
    });
    OpenByRightClick(w);
    EXPECT_EQ(text.section(QLatin1Char('\t'), 0, 0), QStringLiteral("1 Rome.civ"));
    const QString folder = text.section(QLatin1Char('\t'), 1);
    // IsShortened also accepts the whole path, so the ellipsis is asked for separately.
    EXPECT_TRUE(folder.contains(QChar(0x2026)) && IsShortened(folder, Native(deep)))
        << folder.toStdString();
    EXPECT_LE(recentWidth, menuWidth + 4 * averageChar);
    EXPECT_EQ(AsRead(toolTip), Native(deep + "/Rome.civ"));
    EXPECT_EQ(statusTip, Native(deep + "/Rome.civ"));
}

// A settings file that is no regular file is never opened (a FIFO would
// hold the start for ever), nor one larger than the cap (a 250 MB recent
// files value was parsed whole at every menu): the settings go unused, the
// file stays as it is, and what keeps them (the recent files) carries on
// without them.
#ifndef _WIN32
QStringList* g_warnings = nullptr;

// Qt takes a plain function as its message handler, which can capture nothing, so the list is
// reached through a global. Messages of other types are dropped while this one is installed.
void KeepWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg && g_warnings != nullptr) {
        g_warnings->append(text);
    }
}

TEST(Settings, AFileThatIsNotARegularFileOrTooLargeIsIgnored) {
    QStringList warnings;
    g_warnings = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(KeepWarning);
    // Runs on leaving the test, after a failed ASSERT as well, and before `warnings` is destroyed,
    // so the handler is not left with a dead list.
    const auto restore = qScopeGuard([previous] {
        qInstallMessageHandler(previous);
        g_warnings = nullptr;
    });
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/tarnvale")));
    // The starting point: the settings do open here, so a null further down comes from the file
    // that the pass has put in place.
    ASSERT_NE(OpenUserSettings(), nullptr);
    // A settings file of `size` bytes that lists one recent file.
    const auto settingsOfSize = [](qint64 size) {
        // The rest of the size is one INI comment line: the semicolon, as many x as are missing,
        // and the newline, for which the 1 is taken off.
        QByteArray bytes = "[General]\nrecentFiles=/somewhere/Big.civ\n; ";
        bytes += QByteArray(size - bytes.size() - 1, 'x') + '\n';
        return bytes;
    };
    const QByteArray tooLarge = settingsOfSize(kMaxSettingsFileSize + 1);
    const QString program = QStringLiteral("tarnvale/tarnvale-civ-editor.conf");
    const QString organization = QStringLiteral("tarnvale.conf");
    // QSettings falls back on the organization's file for what the program's own lacks, and uses a
    // lock file beside the file it writes. An unusable file in those places therefore has to be
    // refused as well.
    const std::vector<std::pair<QString, bool>> cases = {
        {program, true}, // a FIFO
        {organization, true},  {program + QStringLiteral(".lock"), true},
        {program, false}, // too large
        {organization, false},
    };
    for (const auto& [name, fifo] : cases) {
        SCOPED_TRACE(name.toStdString() + (fifo ? " FIFO" : " too large"));
        const QString path = config + QLatin1Char('/') + name;
        QFile::remove(path);
        if (fifo) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(tooLarge), tooLarge.size());
        }
        warnings.clear();
        EXPECT_EQ(OpenUserSettings(), nullptr);
        recentfiles::Note("/somewhere/Rome.civ");
        EXPECT_TRUE(recentfiles::Load().empty());
        // The reason, once however often the settings are asked for.
        ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
        EXPECT_EQ(
            warnings.front(),
            QStringLiteral("The settings file %1 %2; the settings are not used.")
                .arg(path,
                     fifo ? QStringLiteral("is not a regular file")
                          : QStringLiteral("is larger than %1 bytes").arg(kMaxSettingsFileSize)));
        // The FIFO is left out, since opening it to read would block.
        if (!fifo) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both contents on a failure.
            EXPECT_TRUE(file.readAll() == tooLarge) << "the file was changed";
        }
        // Cleared away so that in the next pass the new file alone can be the reason for the
        // refusal.
        ASSERT_TRUE(QFile::remove(path));
    }

    // At the cap, the settings are read.
    QFile file(config + QLatin1Char('/') + program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The cap itself is still allowed. The recent file stands ahead of the padding, so finding it
    // listed shows that the content was read.
    file.write(settingsOfSize(kMaxSettingsFileSize));
    file.close();
    EXPECT_EQ(recentfiles::Load(), std::vector<std::filesystem::path>({"/somewhere/Big.civ"}));
    ASSERT_TRUE(file.remove());
    EXPECT_NE(OpenUserSettings(), nullptr);
}
#endif

} // namespace
} // namespace civ::test
