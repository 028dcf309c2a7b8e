// The game folder as the player sees it: the Save face's tooltip, the Game
// Folder submenu, a choice that takes effect at once and outlives the window.

#include "testenv.h"
#include "testwindow.h"
#include "ui/tooltiptext.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#endif

namespace civ::test {
namespace {

struct MenuEntry {
    QString text;
    bool checkable, checked, enabled;
    bool operator==(const MenuEntry&) const = default;
};

void PrintTo(const MenuEntry& e, std::ostream* os) {
    *os << e.text.toStdString() << (e.checked ? " [x]" : "") << (e.enabled ? "" : " (disabled)");
}

// Opens the window's context menu as a user would, reads the
// Game Folder submenu and, where asked, picks one of its entries.
std::vector<MenuEntry> GameFolderMenu(TestWindow& w, const QString& pick = QString()) {
    std::vector<MenuEntry> entries;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QMenu* sub = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("&Game Folder")) {
                sub = action->menu();
            }
        }
        QAction* picked = nullptr;
        if (sub != nullptr) {
            for (QAction* action : sub->actions()) {
                if (!action->isSeparator()) {
                    entries.push_back({action->text(), action->isCheckable(), action->isChecked(),
                                       action->isEnabled()});
                    if (action->text() == pick) {
                        picked = action;
                    }
                }
            }
        }
        menu->close();
        if (picked != nullptr) {
            picked->trigger();
        }
        EXPECT_NE(sub, nullptr) << "the context menu has no Game Folder";
        EXPECT_TRUE(pick.isEmpty() || picked != nullptr) << pick.toStdString();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), w.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&w, &event);
    return entries;
}

QString SaveToolTip(TestWindow& w) {
    return w.Button(QStringLiteral("Save"))->accessibleDescription();
}

// The Save face's tooltip as the player reads it: its characters, each line
// break and no-break space the space it stands for.
QString ShownSaveToolTip(TestWindow& w) {
    const QString tip = w.Button(QStringLiteral("Save"))->toolTip();
    QString read =
        Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
    return read.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QChar::Nbsp, QLatin1Char(' '));
}

class GameFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // Files saved where no game folder is known land here, not in the build.
        ASSERT_TRUE(QDir::setCurrent(tmp.path()));
        QSettings(QStringLiteral("tarnvale"), QStringLiteral("tarnvale-civ-editor")).clear();
        for (const QString& game : {first, second}) {
            ASSERT_TRUE(QDir().mkpath(game + QStringLiteral("/Users/default/Civilizations")));
        }
    }
    void TearDown() override {
        QDir::setCurrent(cwd);
        QSettings(QStringLiteral("tarnvale"), QStringLiteral("tarnvale-civ-editor")).clear();
    }

    static QString Civ(const QString& game) {
        return game + QStringLiteral("/Users/default/Civilizations/");
    }
    static QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

    PrivateUserState userState; // first made, last removed
    QString cwd = QDir::currentPath();
    QTemporaryDir tmp;
    QString first = tmp.path() + QStringLiteral("/Games/Tarnvale");
#ifdef _WIN32
    // Windows refuses "<" and ">" in names.
    QString second = tmp.path() + QStringLiteral("/Other/Tarnvale & Co");
#else
    QString second = tmp.path() + QStringLiteral("/Other/<b>Tarnvale & Co");
#endif
};

#ifdef _WIN32
// What the settings keep, read from the registry as any program would.
QString StoredInTheRegistry(const wchar_t* name) {
    wchar_t value[4096] = {};
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\tarnvale\\tarnvale-civ-editor", name,
                     RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS) {
        return QString();
    }
    return QString::fromWCharArray(value);
}
#endif

TEST_F(GameFolderTest, NothingFoundSaysWhereFilesGoAndOtherFolderFixesIt) {
    TestWindow w;
    EXPECT_EQ(w.WaitForCivFolder(), QString());
    const QString notFound = QStringLiteral("The game was not found: files are saved in ") +
                             Native(QDir::currentPath()) +
                             QStringLiteral(". Choose the game folder from the window's menu.");
    EXPECT_EQ(SaveToolTip(w), notFound);
    EXPECT_EQ(ShownSaveToolTip(w), notFound);
    EXPECT_EQ(GameFolderMenu(w),
              (std::vector<MenuEntry>{{"The game was not found", false, false, false},
                                      {"&Other Folder...", false, false, true},
                                      {"&Show Civilizations Folder", false, false, false}}));

    w.nextGameFolder = first;
    GameFolderMenu(w, QStringLiteral("&Other Folder..."));
    EXPECT_TRUE(w.messages.empty());
    ASSERT_EQ(w.WaitForCivFolder(), Civ(first));
    w.NameEdit()->setText(QStringLiteral("Rome"));
    EXPECT_EQ(SaveToolTip(w), QStringLiteral("Saves Rome.civ into ") +
                                  Native(first + QStringLiteral("/Users/default/Civilizations")));
    QTest::mouseClick(w.Button(QStringLiteral("Save")), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(Civ(first) + QStringLiteral("Rome.civ")));

    // A folder that is not there is refused and changes nothing.
    w.messages.clear();
    w.nextGameFolder = tmp.path() + QStringLiteral("/nowhere");
    GameFolderMenu(w, QStringLiteral("&Other Folder..."));
    ASSERT_EQ(w.messages.size(), 1U);
    EXPECT_EQ(w.messages[0].text, QStringLiteral("Could not use \"") +
                                      Native(tmp.path() + QStringLiteral("/nowhere")) +
                                      QStringLiteral("\" as the game folder: the folder does not "
                                                     "exist."));
    EXPECT_EQ(w.WaitForCivFolder(), Civ(first));
}

// A long tooltip is broken into lines between words, as wide as a tooltip
// is read, and never inside the folder it names, spaces and all.
TEST_F(GameFolderTest, TheSaveToolTipWrapsByWordsAndKeepsItsFolderWhole) {
    const QString deep = tmp.path() + QStringLiteral("/My Games/Tarnvale Civilization Editor "
                                                     "files/saved without the game");
    ASSERT_TRUE(QDir().mkpath(deep));
    ASSERT_TRUE(QDir::setCurrent(deep));
    TestWindow w;
    EXPECT_EQ(w.WaitForCivFolder(), QString());
    const QString tip = w.Button(QStringLiteral("Save"))->toolTip();
    const QStringList lines = tip.split(QLatin1Char('\n'));
    EXPECT_GT(lines.size(), 1);
    const QString folder = Native(deep).replace(QLatin1Char(' '), QChar::Nbsp);
    int holding = 0;
    for (const QString& line : lines) {
        holding += line.contains(folder) ? 1 : 0;
        if (!line.contains(folder)) {
            EXPECT_LE(line.size(), kToolTipChars) << line.toStdString();
        }
        EXPECT_FALSE(line.startsWith(QLatin1Char(' ')) || line.endsWith(QLatin1Char(' ')));
    }
    EXPECT_EQ(holding, 1) << tip.toStdString();
    EXPECT_EQ(ShownSaveToolTip(w), SaveToolTip(w));
}

TEST_F(GameFolderTest, TheChoiceIsCheckedRememberedAndUsedWhileItExists) {
    {
        TestWindow w;
        w.nextGameFolder = second;
        GameFolderMenu(w, QStringLiteral("&Other Folder..."));
        const QString entry =
            Native(second).replace('&', "&&") + QStringLiteral(" \u2014 Chosen folder");
        EXPECT_EQ(GameFolderMenu(w),
                  (std::vector<MenuEntry>{{entry, true, true, true},
                                          {"&Other Folder...", false, false, true},
                                          {"&Show Civilizations Folder", false, false, true}}));
        GameFolderMenu(w, QStringLiteral("&Show Civilizations Folder"));
        EXPECT_EQ(w.shownFolders, QStringList{Civ(second)});
#ifdef _WIN32
        // Kept where Windows programs keep their settings.
        EXPECT_EQ(QDir::fromNativeSeparators(StoredInTheRegistry(L"gameFolder")), second);
#endif
    }
    {
        // A restart: the settings bring it back.
        TestWindow w;
        EXPECT_EQ(w.WaitForCivFolder(), Civ(second));
        EXPECT_EQ(SaveToolTip(w),
                  QStringLiteral("Saves <name>.civ into ") +
                      Native(second + QStringLiteral("/Users/default/Civilizations")));
        // Text that Qt would take for markup is shown as it is.
        w.NameEdit()->setText(QStringLiteral("Rome"));
        EXPECT_EQ(SaveToolTip(w),
                  QStringLiteral("Saves Rome.civ into ") +
                      Native(second + QStringLiteral("/Users/default/Civilizations")));
        EXPECT_EQ(ShownSaveToolTip(w), SaveToolTip(w));
    }
    // Gone: the lookup goes on without it, and the choice stays for its return.
    ASSERT_TRUE(QDir(second).removeRecursively());
    {
        TestWindow w;
        EXPECT_EQ(w.WaitForCivFolder(), QString());
    }
    ASSERT_TRUE(QDir().mkpath(second));
    TestWindow w;
    EXPECT_EQ(w.WaitForCivFolder(), Civ(second));
}

// Without a home the settings would land in /.config: the choice holds for
// this run only, and the player is told.
TEST_F(GameFolderTest, WithoutAHomeTheChoiceIsUsedButNotStored) {
    const ScopedEnv home("HOME", QByteArray());
    const ScopedEnv config("XDG_CONFIG_HOME", QByteArray());
    TestWindow w;
    w.nextGameFolder = second;
    GameFolderMenu(w, QStringLiteral("&Other Folder..."));
    EXPECT_EQ(w.WaitForCivFolder(), Civ(second));
    ASSERT_EQ(w.messages.size(), 1U);
    EXPECT_EQ(w.messages[0].text,
              QStringLiteral("The game folder is used now but cannot be remembered: there is no "
                             "home folder to keep the settings in."));
    EXPECT_FALSE(QSettings(QStringLiteral("tarnvale"), QStringLiteral("tarnvale-civ-editor"))
                     .contains(QStringLiteral("gameFolder")));
}

TEST_F(GameFolderTest, TarnvaleDirStaysInUseOverAChoiceAndSaysSo) {
    const ScopedEnv dir("TARNVALE_DIR", first.toLocal8Bit());
    TestWindow w;
    w.nextGameFolder = second;
    GameFolderMenu(w, QStringLiteral("&Other Folder..."));
    EXPECT_EQ(w.WaitForCivFolder(), Civ(first));
    ASSERT_EQ(w.messages.size(), 1U);
    EXPECT_EQ(w.messages[0].text,
              QStringLiteral("TARNVALE_DIR names the game folder, so that folder stays in use. "
                             "Your choice is remembered for when it is not set."));
    const std::vector<MenuEntry> entries = GameFolderMenu(w);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0], (MenuEntry{Native(first) + QStringLiteral(" \u2014 TARNVALE_DIR"), true,
                                     true, true}));
}

// Save right after the window is built waits for the lookup and uses its
// whole answer, not the empty one it started with.
TEST_F(GameFolderTest, SaveBeforeTheLookupAnsweredWaitsForIt) {
    const ScopedEnv dir("TARNVALE_DIR", first.toLocal8Bit());
    TestWindow w;
    w.NameEdit()->setText(QStringLiteral("Rome"));
    QTest::mouseClick(w.Button(QStringLiteral("Save")), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(Civ(first) + QStringLiteral("Rome.civ")));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The lookup starts once the window has painted its first frame and its
// answer comes in by itself, without Save or the menu asking for it.
TEST_F(GameFolderTest, AShownWindowLooksAfterItsFirstFrameAndIsToldTheAnswer) {
    const ScopedEnv dir("TARNVALE_DIR", first.toLocal8Bit());
    TestWindow w;
    EXPECT_EQ(SaveToolTip(w), QStringLiteral("Saves <name>.civ into the game's civilizations "
                                             "folder, which is still being looked for."));
    w.show();
    const QString found = QStringLiteral("Saves <name>.civ into ") +
                          Native(first + QStringLiteral("/Users/default/Civilizations"));
    // An upper bound only: a search that never answers fails here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return SaveToolTip(w) == found; }, 60000))
        << SaveToolTip(w).toStdString();
}

#ifdef _WIN32
// A player's launchers as Windows has them: Steam's own value (in the test's
// HKEY_CURRENT_USER) with a second library, and an Epic manifest (in its
// %ProgramData%). Each game is listed with its source, the first is in use,
// and the tooltip and Save follow it.
TEST_F(GameFolderTest, TheLaunchersGamesAreListedAndTheFirstIsUsed) {
    const QString library = tmp.path() + QStringLiteral("/Steam Library");
    const QString steamGame = library + QStringLiteral("/steamapps/common/Tarnvale");
    ASSERT_TRUE(QDir().mkpath(steamGame + QStringLiteral("/Users/default/Civilizations")));
    ASSERT_TRUE(QDir().mkpath(tmp.path() + QStringLiteral("/Steam/steamapps")));
    const auto write = [](const QString& path, const QString& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    };
    const auto quoted = [](const QString& path) {
        return Native(path).replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    };
    write(tmp.path() + QStringLiteral("/Steam/steamapps/libraryfolders.vdf"),
          QStringLiteral("\"libraryfolders\"\n{\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"") +
              quoted(library) + QStringLiteral("\"\n\t}\n}\n"));
    HKEY steam = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Valve\\Steam", 0, nullptr, 0,
                              KEY_WRITE, nullptr, &steam, nullptr),
              ERROR_SUCCESS);
    const std::wstring root = (tmp.path() + QStringLiteral("/Steam")).toStdWString();
    RegSetValueExW(steam, L"SteamPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(root.c_str()),
                   DWORD((root.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(steam);
    const QString programData = tmp.path() + QStringLiteral("/ProgramData");
    const QString manifests =
        programData + QStringLiteral("/Epic/EpicGamesLauncher/Data/Manifests");
    ASSERT_TRUE(QDir().mkpath(manifests));
    write(manifests + QStringLiteral("/0A1B.item"),
          QStringLiteral("{\"DisplayName\": \"Tarnvale\", \"InstallLocation\": \"") +
              quoted(first) + QStringLiteral("\"}"));
    const ScopedEnv data("ProgramData", QDir::toNativeSeparators(programData).toLocal8Bit());

    TestWindow w;
    w.WaitForCivFolder(); // the whole answer in: a menu opened before it fills in later
    EXPECT_EQ(
        GameFolderMenu(w),
        (std::vector<MenuEntry>{
            {Native(steamGame) + QStringLiteral(" \u2014 Steam library"), true, true, true},
            {Native(first) + QStringLiteral(" \u2014 Epic Games (Tarnvale)"), true, false, true},
            {"&Other Folder...", false, false, true},
            {"&Show Civilizations Folder", false, false, true}}));
    w.NameEdit()->setText(QStringLiteral("Rome"));
    EXPECT_EQ(SaveToolTip(w),
              QStringLiteral("Saves Rome.civ into ") +
                  Native(steamGame + QStringLiteral("/Users/default/Civilizations")));
    QTest::mouseClick(w.Button(QStringLiteral("Save")), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(Civ(steamGame) + QStringLiteral("Rome.civ")));

    // Picking the other one takes it at once.
    GameFolderMenu(w, Native(first) + QStringLiteral(" \u2014 Epic Games (Tarnvale)"));
    EXPECT_EQ(QDir::fromNativeSeparators(w.WaitForCivFolder()), Civ(first));
}
#endif

TEST_F(GameFolderTest, AMissingCivilizationsFolderIsNamedWhenShown) {
    ASSERT_TRUE(QDir(first + QStringLiteral("/Users")).removeRecursively());
    const ScopedEnv dir("TARNVALE_DIR", first.toLocal8Bit());
    TestWindow w;
    w.WaitForCivFolder(); // the answer in, as soon after the window shows
    GameFolderMenu(w, QStringLiteral("&Show Civilizations Folder"));
    EXPECT_TRUE(w.shownFolders.isEmpty());
    ASSERT_EQ(w.messages.size(), 1U);
    EXPECT_EQ(w.messages[0].text, QStringLiteral("Could not show \"") + Native(Civ(first)) +
                                      QStringLiteral("\": the folder does not exist."));
}

// The menu opened before the answer shows at once (the search of a window
// not shown yet waits for its first frame), says the search is still on,
// and fills in when the answer comes.
TEST_F(GameFolderTest, AMenuOpenedBeforeTheAnswerShowsAtOnceAndFillsIn) {
    const ScopedEnv dir("TARNVALE_DIR", first.toLocal8Bit());
    TestWindow w;
    std::vector<MenuEntry> before;
    std::vector<MenuEntry> after;
    const auto read = [](QMenu* sub) {
        std::vector<MenuEntry> entries;
        for (QAction* action : sub->actions()) {
            if (!action->isSeparator()) {
                entries.push_back({action->text(), action->isCheckable(), action->isChecked(),
                                   action->isEnabled()});
            }
        }
        return entries;
    };
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        auto* sub = menu->findChild<QMenu*>(QStringLiteral("gameFolderMenu"));
        ASSERT_NE(sub, nullptr);
        before = read(sub);
        w.WaitForCivFolder(); // the answer comes while the menu is open
        after = read(sub);
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), w.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&w, &event);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before[0],
              (MenuEntry{QStringLiteral("Still looking for the game..."), false, false, false}));
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after[0], (MenuEntry{Native(first) + QStringLiteral(" \u2014 TARNVALE_DIR"), true,
                                   true, true}));
}

} // namespace
} // namespace civ::test
