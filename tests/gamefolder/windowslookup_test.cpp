// The lookup as Windows runs it: the setup key, Steam, GOG Galaxy, the Epic
// launcher and the layouts on the fixed drives. The registry's keys come
// from registryfixture.h (on Windows written with the registry API); the
// files stand in a temporary folder: its "ProgramData" and its drive "C".

#include "civfile/utf8path.h"
#include "gamefolder/lookup.h"
#include "gamefolder/registry.h"
#include "portable.h"
#include "registryfixture.h"

#include <cwctype>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#ifdef _WIN32
#include <windows.h>
#endif

namespace civ::gamefolder {
namespace {

namespace fs = std::filesystem;

using Hive = RegistryHive;
using View = RegistryView;
using test::RegistryFixture;

#ifdef _WIN32
// The C runtime lists no folder deeper than MAX_PATH, so the 400-character
// case is removed through the system's own calls, on the long form of the path.
void RemoveLongTree(const std::wstring& path) {
    // Deletes depth first: a subfolder is emptied by the recursive call before its own
    // RemoveDirectoryW runs, since that call takes only an empty folder. Failures are not
    // reported, so a file still in use leaves its folders standing.
    WIN32_FIND_DATAW entry;
    const HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            // The listing includes the folder itself and its parent as entries. Following them
            // would recurse without end or delete outside the tree.
            if (name == L"." || name == L"..") {
                continue;
            }
            if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                RemoveLongTree(path + L"\\" + name);
            } else {
                DeleteFileW((path + L"\\" + name).c_str());
            }
        } while (FindNextFileW(find, &entry));
        // The search handle has to be closed before the folder is removed, because an open one
        // keeps the folder in use.
        FindClose(find);
    }
    RemoveDirectoryW(path.c_str());
}
#endif

void RemoveTree(const fs::path& root) {
#ifdef _WIN32
    // The prefix lifts the MAX_PATH limit but also switches off the system's own path parsing, so
    // a relative path would not work behind it. That is why the path is made absolute first.
    RemoveLongTree(L"\\\\?\\" + fs::absolute(root).wstring());
#else
    fs::remove_all(root);
#endif
}

// The three key paths carry neither hive nor view. Each Set call names those, and a launcher's key
// is found only where the lookup looks for it.
const std::wstring kSteam = L"Software\\Valve\\Steam";
const std::wstring kGog = L"Software\\GOG.com\\Games";
const std::wstring kSetup = L"Software\\Quorvel\\Setup\\TARNVALE";

// Each test gets a temporary folder and an empty registry as its whole machine. SetUp resets once,
// and the table tests call Reset again for each case, so no case sees the files or keys of the one
// before. A test lays out files and keys first and calls Find or Listed afterwards.
class WindowsLookup : public ::testing::Test {
public:
    void SetUp() override { Reset(); }
    void TearDown() override { RemoveTree(root); }

    void Reset() {
        // On a test's first call there is no tree yet. Later the old one must go before root is
        // overwritten, as root is the only record of where it stands.
        if (!root.empty()) {
            RemoveTree(root);
        }
        root = test::MakeTempFolder("civ-windows-lookup");
        registry.Clear();
        // A new environment drops any TARNVALE_DIR or chosen folder set earlier, so the fields
        // below must be filled after this line.
        env = FolderEnvironment{};
        // The environment only points at the fixture's registry. Clear empties that registry
        // without replacing the object, so the pointer stays valid from one Reset to the next.
        env.registry = &registry.Get();
        env.programData = civfile::PathToUtf8(root / "ProgramData");
        // Only "C" counts as a fixed drive. Games the tests place under "D" or "E" can therefore
        // be found only through a launcher's list, not through the drive layouts.
        env.fixedDrives = {civfile::PathToUtf8(root / "C")};
    }

    static void WriteFile(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        // Binary mode writes the bytes as given, with no change of line ends. The stream is a
        // temporary and closes at the end of the statement, so the file is complete before the
        // lookup reads it.
        std::ofstream(path, std::ios::binary) << text;
    }

    // A game folder: its civilizations folder in the letter case of an old
    // installer.
    static fs::path Game(const fs::path& folder) {
        // This layout is what makes a folder count as a game: a folder without it is not reported,
        // as the case "keys whose folders are gone" checks. The folder comes back as it was passed
        // in, to serve as the expected result.
        fs::create_directories(folder / "users" / "Default" / "civilizations");
        return folder;
    }

    // As Steam writes its own root: lower case, forward slashes.
    static std::wstring SteamStyle(const fs::path& path) {
#ifdef _WIN32
        // For example C:\Temp\Steam becomes c:/temp/steam, so the lookup is given a spelling that
        // differs from the folder on disk.
        std::wstring text = path.generic_wstring();
        for (wchar_t& c : text) {
            c = wchar_t(std::towlower(c));
        }
        return text;
#else
        return path.wstring(); // letter case counts here
#endif
    }

    // A path inside a key-value or JSON string: backslashes doubled.
    static std::string Quoted(const fs::path& path) {
        // C:\Games becomes C:\\Games in the file, which the parser turns back into one backslash.
        // A path with forward slashes passes unchanged.
        std::string text;
        for (const char c : civfile::PathToUtf8(path)) {
            text += c == '\\' ? std::string("\\\\") : std::string(1, c);
        }
        return text;
    }

    // The nested form of the list: entry "1" is a block and its "path" holds the library's root,
    // with the games below steamapps/common. "contentstatsid" and "apps" stand beside it as
    // entries that are no library.
    static std::string LibraryList(const fs::path& library) {
        return "\"libraryfolders\"\n{\n\t\"contentstatsid\"\t\t\"-1\"\n\t\"1\"\n\t{"
               "\n\t\t\"path\"\t\t\"" +
               Quoted(library) +
               "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"2000\"\t\t\"1\"\n\t\t}\n\t}\n}\n";
    }

    // The display name goes into the JSON as it is, so a caller must escape quotes in it. The
    // location is escaped here by Quoted.
    void EpicManifest(const std::string& file, const std::string& displayName,
                      const fs::path& location) {
        WriteFile(root / "ProgramData/Epic/EpicGamesLauncher/Data/Manifests" / file,
                  "{\n\t\"FormatVersion\": 0,\n\t\"DisplayName\": \"" + displayName +
                      "\",\n\t\"InstallLocation\": \"" + Quoted(location) +
                      "\",\n\t\"AppName\": \"Tarn\"\n}\n");
    }

    // Runs the lookup afresh on the environment as it stands, so a test may change env between two
    // calls and compare the results.
    std::vector<GameInstallation> Find() const {
        return FindGameInstallations(env);
    }

    // What the menu lists: each folder by its path as the file system
    // compares it, with its source.
    std::vector<std::pair<std::wstring, std::string>> Listed() const {
        // The order of the results is kept, because the order is part of what the menu test
        // compares.
        std::vector<std::pair<std::wstring, std::string>> listed;
        for (const GameInstallation& each : Find()) {
            listed.emplace_back(test::PathKey(each.gameFolder), each.source);
        }
        return listed;
    }

    // env points into registry, so registry is declared first and is destroyed after it.
    fs::path root;
    RegistryFixture registry;
    FolderEnvironment env;
};

// Builds the expected counterpart of one element of Listed. Both sides go through PathKey, so on
// Windows a difference in letter case alone does not fail a test.
std::pair<std::wstring, std::string> Entry(const fs::path& folder, std::string source) {
    return {test::PathKey(folder), std::move(source)};
}

// Each case sets up one way to find a game and must yield exactly one installation, with the right
// folder and source label. Decoys in some cases, such as a second GOG key, would show up as an
// extra result.
TEST_F(WindowsLookup, FindsTheGameWhereverALauncherKeepsIt) {
    using Build = std::function<fs::path(WindowsLookup&)>; // answers the game folder
    // build creates the files and keys and returns the game folder the lookup must report. It
    // takes the fixture as a parameter, so the lambdas need no capture.
    const struct {
        const char* what;
        const char* source;
        Build build;
    } cases[] = {
        {"Steam's root from SteamPath", "Steam library",
         [](WindowsLookup& t) {
             t.registry.Set(Hive::CurrentUser, View::Bits64, kSteam, L"SteamPath",
                            SteamStyle(t.root / "Steam"));
             // No library list is written here, so the game is found only if Steam's root itself
             // counts as a library.
             return Game(t.root / "Steam/steamapps/common/Tarnvale");
         }},
        {"a second library in steamapps\\libraryfolders.vdf", "Steam library",
         [](WindowsLookup& t) {
             t.registry.Set(Hive::CurrentUser, View::Bits64, kSteam, L"SteamPath",
                            SteamStyle(t.root / "Steam"));
             WriteFile(t.root / "Steam/steamapps/libraryfolders.vdf",
                       LibraryList(t.root / "D/SteamLibrary"));
             // The folders are spelled SteamApps/Common here, unlike in the other cases. Where the
             // file system minds letter case, the lookup has to match them without regard to it.
             return Game(t.root / "D/SteamLibrary/SteamApps/Common/Tarnvale");
         }},
        {"the older list in config\\, from the installer's InstallPath", "Steam library",
         [](WindowsLookup& t) {
             // SteamPath names a folder that is gone.
             t.registry.Set(Hive::CurrentUser, View::Bits64, kSteam, L"SteamPath",
                            SteamStyle(t.root / "old Steam"));
             // With the SteamPath folder missing, the lookup must go on to this value in the
             // 32-bit machine view instead of giving up.
             t.registry.Set(Hive::LocalMachine, View::Bits32, kSteam, L"InstallPath",
                            (t.root / "Steam").wstring());
             // The flat form of the list: entry "1" holds the path itself, with no block around
             // it. "TimeNextStatsReport" is a plain string entry too, but names no library.
             WriteFile(t.root / "Steam/config/libraryfolders.vdf",
                       "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1\"\n\t\"1\"\t\t\"" +
                           Quoted(t.root / "E/Steam Library") + "\"\n}\n");
             // The folder is called "Tarnvale Gold", so a game folder in a library need not be
             // named exactly "Tarnvale".
             return Game(t.root / "E/Steam Library/steamapps/common/Tarnvale Gold");
         }},
        {"a GOG Galaxy key", "GOG Galaxy",
         [](WindowsLookup& t) {
             // Another game's key beside it, and one with no path.
             fs::create_directories(t.root / "GOG Games/Other");
             t.registry.Set(Hive::LocalMachine, View::Bits32, kGog + L"\\1000000001", L"path",
                            (t.root / "GOG Games/Other").wstring());
             t.registry.Set(Hive::LocalMachine, View::Bits32, kGog + L"\\1000000002", L"gameName",
                            L"Tarnvale");
             t.registry.Set(Hive::LocalMachine, View::Bits32, kGog + L"\\1000000003", L"path",
                            (t.root / "GOG Games/Tarnvale").wstring());
             return Game(t.root / "GOG Games/Tarnvale");
         }},
        {"an Epic manifest", "Epic Games (Tarnvale: Gold \"Edition\")",
         [](WindowsLookup& t) {
             // In the file the name reads Gold \"Edition\"; the lookup must decode the escapes, as
             // the expected source has plain quotes inside its brackets.
             t.EpicManifest("0A1B2C.item", "Tarnvale: Gold \\\"Edition\\\"",
                            t.root / "Epic Games/Tarnvale");
             return Game(t.root / "Epic Games/Tarnvale");
         }},
        {"an Epic manifest without a name", "Epic Games",
         [](WindowsLookup& t) {
             // Without a DisplayName the source is the bare "Epic Games", with no brackets after
             // it.
             WriteFile(t.root / "ProgramData/Epic/EpicGamesLauncher/Data/Manifests/1.item",
                       "{\"InstallLocation\": \"" + Quoted(t.root / "Epic Games/T") + "\"}");
             return Game(t.root / "Epic Games/T");
         }},
        {"the setup key in the 32-bit view", "Windows registry",
         [](WindowsLookup& t) {
             t.registry.Set(Hive::LocalMachine, View::Bits32, kSetup, L"Directory",
                            (t.root / "Setup").wstring());
             return Game(t.root / "Setup");
         }},
        {"the layout only, in Program Files (x86)\\<maker>", "Program Files",
         [](WindowsLookup& t) {
             // No key or manifest is written in this and the next two cases, so only the search of
             // the fixed drives can find the game.
             return Game(t.root / "C/Program Files (x86)/Quorvel/Tarnvale");
         }},
        {"the layout only, in Program Files", "Program Files",
         [](WindowsLookup& t) {
             return Game(t.root / "C/Program Files/Tarnvale");
         }},
        {"the layout only, in \\Games", "Games folder",
         [](WindowsLookup& t) {
             return Game(t.root / "C/Games/Tarnvale");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset must come before build, which writes below the new root and into the emptied
        // registry.
        Reset();
        const fs::path expected = c.build(*this);
        const std::vector<GameInstallation> found = Find();
        // An ASSERT, because found[0] is read next. It ends the whole test, so the cases after a
        // failing one are not run.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(test::PathKey(found[0].gameFolder), test::PathKey(expected));
        EXPECT_EQ(found[0].source, c.source);
        EXPECT_TRUE(fs::is_directory(found[0].civFolder)) << found[0].civFolder;
        // The civilizations folder is reported with a separator at its end, and this holds for
        // each source in the table.
        EXPECT_EQ(found[0].civFolder.native().back(), fs::path::preferred_separator);
    }
}

// Everything at once: the menu lists the setup key, then each launcher's
// games in the lookup's order, each folder once, under its first source.
TEST_F(WindowsLookup, ListsEveryLauncherInTheMenusOrder) {
    const fs::path setup64 = Game(root / "Setup64");
    const fs::path setup32 = Game(root / "Setup32");
    // Both views hold a setup folder, yet only the 64-bit one is expected below: the setup key
    // contributes a single folder. The 32-bit value is written first, so the order of writing
    // cannot explain the result.
    registry.Set(Hive::LocalMachine, View::Bits32, kSetup, L"Directory", setup32.wstring());
    registry.Set(Hive::LocalMachine, View::Bits64, kSetup, L"Directory", setup64.wstring());
    const fs::path epic = Game(root / "Epic Games/Tarnvale");
    EpicManifest("A.item", "Tarnvale", epic);
    // This folder also fits the \Games layout on drive C. It must appear once, as "GOG Galaxy",
    // and not again as "Games folder".
    const fs::path gog = Game(root / "C/Games/Tarnvale");
    registry.Set(Hive::LocalMachine, View::Bits32, kGog + L"\\1", L"path", gog.wstring());
    const fs::path steam = Game(root / "Steam/steamapps/common/Tarnvale");
    const fs::path library = Game(root / "D/Library/steamapps/common/Tarnvale");
    registry.Set(Hive::CurrentUser, View::Bits64, kSteam, L"SteamPath", SteamStyle(root / "Steam"));
    WriteFile(root / "Steam/steamapps/libraryfolders.vdf", LibraryList(root / "D/Library"));
    // The same library listed in the older file too, and Epic's game by GOG.
    WriteFile(root / "Steam/config/libraryfolders.vdf",
              "\"libraryfolders\" { \"1\" \"" + Quoted(root / "D/Library") + "\" }");
    // The folder named by the Epic manifest gets a GOG key as well. GOG comes before Epic in the
    // order, so the folder is listed under GOG, after the game of key 1.
    registry.Set(Hive::LocalMachine, View::Bits32, kGog + L"\\2", L"path", epic.wstring());
    const fs::path programFiles = Game(root / "C/Program Files/Quorvel/Tarnvale");

    EXPECT_EQ(Listed(), (std::vector<std::pair<std::wstring, std::string>>{
                            Entry(setup64, "Windows registry"),
                            Entry(steam, "Steam library"),
                            Entry(library, "Steam library"),
                            Entry(gog, "GOG Galaxy"),
                            Entry(epic, "GOG Galaxy"),
                            Entry(programFiles, "Program Files"),
                        }));

    // TARNVALE_DIR and the player's choice come first.
    env.tarnvaleDir = civfile::PathToUtf8(root / "Mine");
    // The same library was listed under Steam above. As the chosen folder it moves to second place
    // with a new source, while "Mine" comes first although it was never created.
    env.chosenFolder = civfile::PathToUtf8(library);
    const auto listed = Listed();
    // Makes sure the three indexes below exist. The rest of the list was compared in full above.
    ASSERT_GE(listed.size(), 3u);
    EXPECT_EQ(listed[0], Entry(root / "Mine", "TARNVALE_DIR"));
    EXPECT_EQ(listed[1], Entry(library, "Chosen folder"));
    EXPECT_EQ(listed[2], Entry(setup64, "Windows registry"));
}

// Each case gives the lookup damaged or misleading input. It must neither throw nor report a wrong
// folder: a sound game beside the damage is still found, and otherwise the list is empty.
TEST_F(WindowsLookup, HostileInputsAnswerNotFoundOrTheRightFolder) {
    // The text breaks off inside a quoted string, after a zero byte and a byte that is not valid
    // UTF-8.
    static const char kNotText[] = "\"libraryfolders\" { \"1\" \"\x00\xff";
    using Build = std::function<fs::path(WindowsLookup&)>; // the game folder, or empty
    const struct {
        const char* what;
        Build build;
    } cases[] = {
        {"libraryfolders.vdf is a folder",
         [](WindowsLookup& t) {
             t.registry.Set(Hive::CurrentUser, View::Bits64, kSteam, L"SteamPath",
                            (t.root / "Steam").wstring());
             // Folders stand where both list files would be, so neither can be read as a file. The
             // game in Steam's own root must still be found.
             fs::create_directories(t.root / "Steam/steamapps/libraryfolders.vdf");
             fs::create_directories(t.root / "Steam/config/libraryfolders.vdf/x");
             return Game(t.root / "Steam/steamapps/common/Tarnvale");
         }},
        {"libraryfolders.vdf is not one",
         [](WindowsLookup& t) {
             t.registry.Set(Hive::CurrentUser, View::Bits64, kSteam, L"SteamPath",
                            (t.root / "Steam").wstring());
             // The length is passed because a plain C string would end at the zero byte: 24
             // characters instead of 26. The 1 taken off is the literal's own terminator.
             WriteFile(t.root / "Steam/steamapps/libraryfolders.vdf",
                       std::string(kNotText, sizeof kNotText - 1));
             return Game(t.root / "Steam/steamapps/common/Tarnvale");
         }},
        {"a 20 MB manifest beside a good one",
         [](WindowsLookup& t) {
             const fs::path big = Game(t.root / "Epic Games/Big");
             // The name alone is 20 << 20 = 20,971,520 bytes. The manifest is otherwise well
             // formed and its folder is a real game, so the single expected result shows that such
             // a large file is passed over.
             t.EpicManifest("big.item", std::string(20u << 20, 'x'), big);
             // A manifest cut off after the colon, and next to it a folder with a manifest's name.
             // Neither may stop the search before good.item.
             t.WriteFile(t.root / "ProgramData/Epic/EpicGamesLauncher/Data/Manifests/bad.item",
                         "{\"InstallLocation\": ");
             fs::create_directories(t.root /
                                    "ProgramData/Epic/EpicGamesLauncher/Data/Manifests/dir.item");
             t.EpicManifest("good.item", "Tarnvale", t.root / "Epic Games/Tarnvale");
             return Game(t.root / "Epic Games/Tarnvale");
         }},
        {"keys whose folders are gone",
         [](WindowsLookup& t) {
             t.registry.Set(Hive::LocalMachine, View::Bits32, kGog + L"\\1", L"path",
                            (t.root / "GOG Games/Tarnvale").wstring());
             t.registry.Set(Hive::CurrentUser, View::Bits64, kSteam, L"SteamPath",
                            (t.root / "Steam").wstring());
             t.EpicManifest("gone.item", "Tarnvale", t.root / "Epic Games/Tarnvale");
             fs::create_directories(t.root / "Epic Games/Tarnvale"); // without its layout
             return fs::path();
         }},
        {"a GOG path of 400 characters",
         [](WindowsLookup& t) {
             // Deeper than MAX_PATH: Windows takes such paths, and so does the lookup.
             fs::path deep = t.root / "GOG Games";
             // Each step adds 16 characters, a separator and a 15-letter name, so the loop ends
             // with a path of 400 to 415 characters.
             while (deep.native().size() < 400) {
                 deep /= "Tarnvale folder";
             }
             t.registry.Set(Hive::LocalMachine, View::Bits32, kGog + L"\\1", L"path",
                            deep.wstring());
             return Game(deep);
         }},
        {"a path that is no folder name at all",
         [](WindowsLookup& t) {
             // 40,000 characters are more than the roughly 32,767 Windows allows in a path, and
             // the Steam value below consists of characters Windows forbids in names. Both must
             // lead to an empty answer.
             t.registry.Set(Hive::LocalMachine, View::Bits32, kGog + L"\\1", L"path",
                            std::wstring(40000, L'a'));
             t.registry.Set(Hive::CurrentUser, View::Bits64, kSteam, L"SteamPath", L"\"*?<>|");
             return fs::path();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        const fs::path expected = c.build(*this);
        const std::vector<GameInstallation> found = Find();
        // An empty expected path means that nothing may be found. The message below reads front()
        // only when the check fails, that is, when there is an entry.
        if (expected.empty()) {
            EXPECT_TRUE(found.empty()) << found.front().gameFolder;
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(test::PathKey(found[0].gameFolder), test::PathKey(expected));
        EXPECT_TRUE(fs::is_directory(found[0].civFolder)) << found[0].civFolder;
    }
}

} // namespace
} // namespace civ::gamefolder
