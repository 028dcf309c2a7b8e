/*
 * Runs the game-folder lookup against real directory trees in a temporary folder, checking which
 * installations it finds, under which source name and at what cost. One fixture supplies the
 * temporary root and a Wine prefix builder; a second, built on it, adds a home folder and the
 * environment handed to the lookup. Tests lay out files and links, set the environment, then ask
 * for a single civilizations folder or for the list of installations, whose two-argument form also
 * reports counts and an early stop. Tables that rebuild a prefix at the same path clear it between
 * rows, because creating a link that already exists throws.
 */
#include "gamefolder/layout.h"
#include "gamefolder/lookup.h"
#include "portable.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace civ::gamefolder {
namespace {

namespace fs = std::filesystem;

// Sets three fields and leaves the others at their defaults, so nothing from the environment of
// the test process reaches the lookup.
FolderEnvironment Env(std::string tarnvaleDir, std::string winePrefix, std::string home) {
    FolderEnvironment env;
    env.tarnvaleDir = std::move(tarnvaleDir);
    env.winePrefix = std::move(winePrefix);
    env.home = std::move(home);
    return env;
}

// The header alone also serves as a registry without the setup key. The doubled backslashes in the
// source leave two in the file.
const std::string kRegistryStart =
    "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n";

// The directory is pasted in as it stands, so callers pass it already escaped for the registry
// file: four backslashes in the source are two in the file and one in the decoded path. The first
// argument goes in front of Quorvel and must bring its own trailing separator; empty gives the key
// of a 32-bit prefix. The closing blank line lets two keys be joined with a plus.
std::string SetupKey(const std::string& under, const std::string& directory) {
    return "[Software\\\\" + under + "Quorvel\\\\Setup\\\\TARNVALE] 1700000000\n#time=1d9\n" +
           "\"Directory\"=\"" + directory + "\"\n\n";
}

// A fresh folder per test, removed afterwards.
class CivFolderTest : public ::testing::Test {
public:
    void SetUp() override { root = test::MakeTempFolder("civfolder"); }
    // remove_all deletes symbolic links without following them, so the looping links and the link
    // to /dev/zero do no harm here.
    void TearDown() override { fs::remove_all(root); }

    // Creates missing parent folders and replaces an existing file. The stream is a temporary, so
    // it is flushed and closed when the statement ends, before a lookup can read the file.
    void WriteFile(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // A prefix whose C: drive holds the game under the spelling given.
    fs::path MakePrefix(const std::string& registryBody, const fs::path& gameOnDisk) {
        const fs::path prefix = root / "prefix";
        fs::create_directories(prefix / "dosdevices");
        fs::create_directories(prefix / "drive_c");
        // The target is relative to the folder holding the link: from dosdevices, ../drive_c is
        // the prefix's own drive_c.
        fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
        fs::create_directories(prefix / "drive_c" / gameOnDisk);
        // Written even when the body is empty; a test that wants no registry file removes it
        // afterwards.
        WriteFile(prefix / "system.reg", kRegistryStart + registryBody);
        return prefix;
    }

    fs::path root;
};

// The prefix holds a complete game of its own, so this also shows that the variable is preferred
// over the registry.
TEST_F(CivFolderTest, TheEnvironmentVariableNamesTheInstallationFolder) {
    fs::create_directories(root / "Game" / "Users" / "default" / "Civilizations");
    const fs::path prefix =
        MakePrefix(SetupKey("", "C:\\\\Other"), "Other/Users/default/Civilizations");
    const fs::path found = FindCivFolder(Env((root / "Game").string(), prefix.string(), ""));
    // Appending an empty part gives the path a trailing separator. Path comparison goes part by
    // part and counts that empty last part, so an answer without the separator would fail here.
    EXPECT_EQ(found, root / "Game" / "Users" / "default" / "Civilizations" / "");
    EXPECT_EQ(found.string().back(), fs::path::preferred_separator);
}

TEST_F(CivFolderTest, FolderNamesAreMatchedWithoutRegardToCase) {
    fs::create_directories(root / "Game" / "users" / "DEFAULT" / "civilizations");
    // The answer carries the spelling found on disk, not the one searched for.
    EXPECT_EQ(FindCivFolder(Env((root / "Game").string(), "", "")),
              root / "Game" / "users" / "DEFAULT" / "civilizations" / "");
}

// The part that exists keeps its spelling on disk, USERS, and the parts that don't are filled in
// with the standard names default and Civilizations.
TEST_F(CivFolderTest, AMissingFolderKeepsItsSpellingSoSavingCanSayWhatIsMissing) {
    fs::create_directories(root / "Game" / "USERS");
    EXPECT_EQ(FindCivFolder(Env((root / "Game").string(), "", "")),
              root / "Game" / "USERS" / "default" / "Civilizations" / "");
}

TEST_F(CivFolderTest, FindsTheGameInAWinePrefix) {
    // Spelled differently from the registry's Games\Tarnvale at both levels, so finding it on a
    // case-sensitive file system takes a match that ignores case.
    const fs::path onDisk = "games/TARNVALE/users/Default/CIVILIZATIONS";
    const struct {
        const char* what;
        std::string registry;
    } cases[] = {
        {"a 64-bit prefix", SetupKey("Wow6432Node\\\\", "C:\\\\Games\\\\Tarnvale")},
        {"a 32-bit prefix", SetupKey("", "C:\\\\Games\\\\Tarnvale")},
        {"both keys: the 32-bit view wins",
         SetupKey("", "C:\\\\Elsewhere") + SetupKey("Wow6432Node\\\\", "C:\\\\Games\\\\Tarnvale")},
        {"forward slashes and a lower-case drive", SetupKey("", "c:/Games//Tarnvale/")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path prefix = MakePrefix(c.registry, onDisk);
        const fs::path found = FindCivFolder(Env("", prefix.string(), ""));
        // The expected path goes through the dosdevices link instead of resolving it to drive_c.
        EXPECT_EQ(found, prefix / "dosdevices" / "c:" / onDisk / "");
        EXPECT_TRUE(fs::is_directory(found));
        // The next row builds the same prefix again, and creating its c: link over an old one
        // would throw.
        fs::remove_all(prefix);
    }
}

// The home's .wine is itself a link, and the answer keeps it unresolved. The game folder has no
// Users folder, so the rest of the path gets the standard spelling.
TEST_F(CivFolderTest, WithoutWinePrefixTheHomeFoldersPrefixIsRead) {
    const fs::path prefix = MakePrefix(SetupKey("", "C:\\\\Tarnvale"), "Tarnvale");
    fs::create_directories(root / "home");
    fs::create_directory_symlink(prefix, root / "home" / ".wine");
    EXPECT_EQ(FindCivFolder(Env("", "", (root / "home").string())),
              root / "home" / ".wine" / "dosdevices" / "c:" / "Tarnvale" / "Users" / "default" /
                  "Civilizations" / "");
}

TEST_F(CivFolderTest, OtherDrivesGoThroughTheirOwnLinks) {
    // The folder made on C: is a decoy; the registry names D:, so the answer must come through the
    // d: link made below.
    const fs::path prefix = MakePrefix(SetupKey("", "D:\\\\Tarnvale"), "unused");
    fs::create_directories(root / "disk" / "Tarnvale");
    fs::create_directory_symlink(root / "disk", prefix / "dosdevices" / "d:");
    EXPECT_EQ(FindCivFolder(Env("", prefix.string(), "")), prefix / "dosdevices" / "d:" /
                                                               "Tarnvale" / "Users" / "default" /
                                                               "Civilizations" / "");
}

TEST_F(CivFolderTest, FindsNothingWhenThereIsNothingToFind) {
    const struct {
        const char* what;
        std::string registry; // empty: no system.reg at all
        const char* directory;
    } cases[] = {
        {"no registry file", "", nullptr},
        {"key absent", "[Software\\\\Other] 1\n\"Directory\"=\"C:\\\\Games\"\n", nullptr},
        {"value of another type",
         "[Software\\\\Quorvel\\\\Setup\\\\TARNVALE] 1\n\"Directory\"=dword:00000001\n", nullptr},
        {"a drive with no link", SetupKey("", "E:\\\\Games"), nullptr},
        {"a path without a drive", SetupKey("", "\\\\\\\\server\\\\share"), nullptr},
        {"a path relative to a drive", SetupKey("", "C:Games"), nullptr},
        {"an empty value", SetupKey("", ""), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Games really exists on C:, so the rows that name it and still expect nothing fail for
        // the reason they state. Reading C:Games as C:\Games, for one, would find a folder.
        const fs::path prefix = MakePrefix(c.registry, "Games");
        if (c.registry.empty()) {
            fs::remove(prefix / "system.reg");
        }
        // An empty path is how the lookup says that it found nothing.
        EXPECT_EQ(FindCivFolder(Env("", prefix.string(), "")), fs::path());
        fs::remove_all(prefix);
    }
    // With neither a variable, a prefix nor a home there is no place to search, and the answer is
    // still an empty path, not an error.
    EXPECT_EQ(FindCivFolder(Env("", "", "")), fs::path());
    EXPECT_EQ(FindCivFolder(Env("", (root / "no such prefix").string(), "")), fs::path());
}

// A fake home for the launchers' layouts: each prefix holds the setup key
// the way its launcher's Wine writes it.
class FakeHome : public CivFolderTest {
public:
    void SetUp() override {
        // Has to come first: it creates the root that the home folder is placed in.
        CivFolderTest::SetUp();
        home = root / "home";
        fs::create_directories(home);
        env.home = home.string();
    }

    // A prefix whose registry names C:\<windowsDir>, with the game there
    // (under the spelling `onDisk`, when given) and its civilizations folder.
    fs::path Prefix(const fs::path& prefix, const std::string& windowsDir = "Games\\\\Tarnvale",
                    const std::string& onDisk = "Games/Tarnvale") {
        fs::create_directories(prefix / "dosdevices");
        fs::create_directories(prefix / "drive_c");
        fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
        // The returned path runs through the c: link, while a lookup may reach the same folder by
        // another route. That is why tests compare it with SameFolder.
        const fs::path game = prefix / "dosdevices" / "c:" / onDisk;
        fs::create_directories(game / "Users" / "default" / "Civilizations");
        // The two directory arguments use different notations: windowsDir is escaped for the
        // registry file, while onDisk is an ordinary path. Both must name the same folder, apart
        // from letter case, for the lookup to find the game.
        WriteFile(prefix / "system.reg",
                  kRegistryStart + SetupKey("Wow6432Node\\\\", "C:\\\\" + windowsDir));
        return game;
    }

    // A game folder with no registry key naming it.
    fs::path Game(const fs::path& folder) {
        // Spelled in a different case from the folders made by Prefix, so games found by layout
        // exercise the case-blind matching too.
        fs::create_directories(folder / "users" / "Default" / "civilizations");
        return folder;
    }

    std::vector<GameInstallation> Find() const { return FindGameInstallations(env); }

    // Public, like env, because the builders in the tables are lambdas that reach the fixture
    // through a FakeHome reference.
    fs::path home;
    FolderEnvironment env;
};

// Compares what the paths lead to, following links, so two routes to one folder are equal. With
// the error code a missing folder gives false and a failed check, where the other overload would
// throw.
bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

// Each row builds one installation in an otherwise fresh home and names the source label expected
// for it. Several rows share a label because one launcher can be found by several routes.
TEST_F(FakeHome, FindsTheGameWhereverALauncherKeepsIt) {
    using Build = std::function<fs::path(FakeHome&)>;
    const struct {
        const char* source;
        // May also change the fixture's environment, which is why it runs before the lookup.
        Build build; // answers the game folder
    } cases[] = {
        {"Steam (Proton)",
         [](FakeHome& h) {
             return h.Prefix(h.home / ".local/share/Steam/steamapps/compatdata/2000/pfx");
         }},
        {"Steam (Proton)", // a library listed in the current form
         [](FakeHome& h) {
             fs::create_directories(h.home / ".steam/steam/steamapps");
             h.WriteFile(h.home / ".steam/steam/steamapps/libraryfolders.vdf",
                         "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" +
                             (h.root / "disk/SteamLibrary").string() +
                             "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"2000\"\t\t\"1\"\n\t\t}\n\t}\n}\n");
             return h.Prefix(h.root / "disk/SteamLibrary/steamapps/compatdata/2000/pfx");
         }},
        {"Steam (Proton)", // a library listed in the older form, under STEAM_DIR
         [](FakeHome& h) {
             h.env.steamDir = (h.root / "steam").string();
             h.WriteFile(h.root / "steam/steamapps/libraryfolders.vdf",
                         "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\"1\"\n\t\"1\"\t\"" +
                             (h.root / "old").string() + "\"\n}\n");
             return h.Prefix(h.root / "old/steamapps/compatdata/2000/pfx");
         }},
        {"Steam (Proton)",
         [](FakeHome& h) {
             return h.Prefix(h.home / ".var/app/com.valvesoftware.Steam/data/Steam/steamapps/"
                                      "compatdata/7/pfx");
         }},
        {"Lutris",
         [](FakeHome& h) {
             // The second prefix, under system, is a decoy: the value has to be read from below
             // game.
             h.WriteFile(h.home / ".config/lutris/games/tarnvale-1700000000.yml",
                         "game:\n  exe: drive_c/Games/Tarnvale/tarnvale.exe\n  prefix: " +
                             (h.root / "lutris-prefix").string() +
                             "\nsystem:\n  prefix: /wrong\nwine:\n  version: lutris-7\n");
             return h.Prefix(h.root / "lutris-prefix");
         }},
        {"Bottles",
         [](FakeHome& h) {
             return h.Prefix(h.home / ".local/share/bottles/bottles/Games");
         }},
        {"Bottles", // a bottle kept elsewhere
         [](FakeHome& h) {
             // The bottle's own folder holds nothing but this file; the prefix lies at the Path it
             // names, outside the home.
             h.WriteFile(
                 h.home / ".var/app/com.usebottles.bottles/data/bottles/bottles/B/bottle.yml",
                 "Arch: win64\nCustom_Path: true\nName: B\nPath: " + (h.root / "bottle").string() +
                     "\n");
             return h.Prefix(h.root / "bottle");
         }},
        {"Heroic",
         [](FakeHome& h) {
             // The tilde is written literally into the file, and the prefix is built below the
             // fake home, so the lookup has to expand it with the home it was given.
             h.WriteFile(h.home / ".config/heroic/GamesConfig/Tarnvale.json",
                         "{\"Tarnvale\": {\"wineVersion\": {\"bin\": \"/usr/bin/wine\"},"
                         " \"winePrefix\": \"~/Prefixes/T\"}}");
             return h.Prefix(h.home / "Prefixes/T");
         }},
        {"Heroic",
         [](FakeHome& h) {
             return h.Prefix(h.home / "Games/Heroic/Prefixes/default/Tarnvale");
         }},
        {"PlayOnLinux",
         [](FakeHome& h) {
             return h.Prefix(h.home / ".PlayOnLinux/wineprefix/T");
         }},
        {"Phoenicis",
         [](FakeHome& h) {
             return h.Prefix(h.home / ".Phoenicis/containers/wineprefix/T");
         }},
        {"CrossOver",
         [](FakeHome& h) {
             return h.Prefix(h.home / ".cxoffice/Tarnvale");
         }},
        {"Wine (~/Games)",
         [](FakeHome& h) {
             return h.Prefix(h.home / "Games/tarnvale");
         }},
        {"Wine (~/.wine)",
         [](FakeHome& h) {
             // The registry says TARNVALE where the disk says Tarnvale, so the last folder is
             // found by ignoring case.
             return h.Prefix(h.home / ".wine", "Program Files\\\\TARNVALE",
                             "Program Files/Tarnvale");
         }},
        {"Wine ($WINEPREFIX)",
         [](FakeHome& h) {
             h.env.winePrefix = (h.root / "wp").string();
             return h.Prefix(h.root / "wp");
         }},
        // No key: found by its layout.
        {"Steam library",
         [](FakeHome& h) {
             return h.Game(h.home / ".steam/root/steamapps/common/Tarnvale");
         }},
        {"Heroic",
         [](FakeHome& h) {
             h.WriteFile(h.home / ".config/heroic/gog_store/installed.json",
                         "{\"installed\": [{\"platform\": \"windows\", \"install_path\": \"" +
                             (h.root / "GOG Games/Tarnvale").string() + "\"}]}");
             return h.Game(h.root / "GOG Games/Tarnvale");
         }},
        {"Lutris",
         [](FakeHome& h) {
             h.WriteFile(h.home / ".local/share/lutris/games/t.yml",
                         "game:\n  directory: '" + (h.root / "lutris-game").string() + "'\n");
             return h.Game(h.root / "lutris-game");
         }},
        {"~/Games",
         [](FakeHome& h) {
             // The folder name is longer than the game's name, so an exact match on Tarnvale would
             // miss it.
             return h.Game(h.home / "Games/Tarnvale Gold");
         }},
        {"Program Files",
         [](FakeHome& h) {
             h.Prefix(h.home / ".wine");
             // Prefix has also made a game in drive_c/Games, but without the key nothing points
             // there. The single result must be the one below Program Files.
             fs::remove(h.home / ".wine/system.reg");
             return h.Game(h.home / ".wine/drive_c/Program Files (x86)/Quorvel/Tarnvale");
         }},
        {"Chosen folder",
         [](FakeHome& h) {
             // The choice is the civilizations folder, with a trailing separator, while the
             // expected game folder is three levels up.
             h.env.chosenFolder =
                 (h.Game(h.root / "picked") / "users/Default/civilizations/").string();
             return h.root / "picked";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // Clears the whole root, not just the home, because rows also place prefixes, libraries
        // and games beside it.
        fs::remove_all(root);
        fs::create_directories(home);
        // Earlier rows may have set steamDir, winePrefix or chosenFolder; left in place, they
        // could add a second result or change the source.
        env = FolderEnvironment{};
        env.home = home.string();
        const fs::path expected = c.build(*this);
        const std::vector<GameInstallation> found = Find();
        // Stops the test here, since the checks below index the first element.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_TRUE(SameFolder(found[0].gameFolder, expected)) << found[0].gameFolder;
        EXPECT_EQ(found[0].source, c.source);
        EXPECT_TRUE(fs::is_directory(found[0].civFolder)) << found[0].civFolder;
        EXPECT_EQ(found[0].civFolder.string().back(), fs::path::preferred_separator);
        // The single-answer lookup must agree with the first entry of the list.
        EXPECT_EQ(FindCivFolder(env), found[0].civFolder);
    }
}

// Lookup order is the variable, then $WINEPREFIX, then Steam's prefixes, then folders known by
// layout alone. A folder reached twice is listed under its first source: .wine appears as
// $WINEPREFIX and not again as ~/.wine.
TEST_F(FakeHome, ListsEveryInstallationOnceInLookupOrder) {
    const fs::path wine = Prefix(home / ".wine");
    const fs::path steam = Prefix(home / ".local/share/Steam/steamapps/compatdata/10/pfx");
    // The same Steam root by a second name, and the same prefix twice.
    fs::create_directories(home / ".steam");
    // Both the Proton prefix and the library folder can now be reached by two paths, so comparing
    // path text alone would list them twice.
    fs::create_directory_symlink(home / ".local/share/Steam", home / ".steam/root");
    env.winePrefix = (home / ".wine").string();
    // Found by its layout only: after every registry.
    const fs::path common = Game(home / ".local/share/Steam/steamapps/common/Tarnvale");
    // A folder named by the variable is listed even though it doesn't exist, unlike one named by a
    // registry key.
    env.tarnvaleDir = (root / "not there").string();

    const std::vector<GameInstallation> found = Find();
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].source, "TARNVALE_DIR");
    // Compared as a path because the folder is missing, and SameFolder answers false for missing
    // folders.
    EXPECT_EQ(found[0].gameFolder, root / "not there");
    EXPECT_EQ(found[1].source, "Wine ($WINEPREFIX)");
    EXPECT_TRUE(SameFolder(found[1].gameFolder, wine));
    EXPECT_EQ(found[2].source, "Steam (Proton)");
    EXPECT_TRUE(SameFolder(found[2].gameFolder, steam));
    EXPECT_EQ(found[3].source, "Steam library");
    EXPECT_TRUE(SameFolder(found[3].gameFolder, common));
}

TEST_F(FakeHome, FindsNothingInAnEmptyHome) {
    fs::create_directories(home / ".local/share/Steam/steamapps/compatdata/1/pfx");
    fs::create_directories(home / ".config/lutris/games");
    // The key names a folder that is gone (the game was uninstalled).
    Prefix(home / ".wine");
    // The registry file stays behind with its key, so the lookup has to check that the folder it
    // names still exists.
    fs::remove_all(home / ".wine/drive_c/Games");
    EXPECT_TRUE(Find().empty());
    EXPECT_EQ(FindCivFolder(env), fs::path());
}

TEST_F(FakeHome, HostileInputsAnswerNotFoundOrTheRightFolder) {
    // Each step is two backslashes and a letter in the registry file, so the value is 2 + 3 ×
    // 100,000 = 300,002 characters there and 200,002 once unescaped.
    const std::string parts100k = [] {
        std::string path = "C:";
        for (int i = 0; i < 100000; ++i) {
            path += "\\\\a";
        }
        return path;
    }();
    // Under the length limit, through a link loop that exists at every level.
    const std::string parts16k = [] {
        std::string path = "C:";
        for (int i = 0; i < 16000; ++i) {
            path += "\\\\a";
        }
        return path;
    }();
    using Build = std::function<void(FakeHome&, const fs::path& prefix)>;
    const struct {
        const char* what;
        Build build;          // changes the ~/.wine prefix that names C:\Games\Tarnvale
        // Compared exactly, so it also fixes which of two spellings on disk has to be chosen.
        const char* expected; // the game folder below drive_c, or null for not found
    } cases[] = {
        {"system.reg is a directory",
         [](FakeHome&, const fs::path& p) {
             fs::remove(p / "system.reg");
             fs::create_directory(p / "system.reg");
         },
         nullptr},
        {"system.reg is a FIFO",
         [](FakeHome&, const fs::path& p) {
             fs::remove(p / "system.reg");
             // Opening a FIFO for reading normally waits for a writer, and there is none, so a
             // lookup that simply opened the file would hang.
             ASSERT_EQ(mkfifo((p / "system.reg").c_str(), 0600), 0);
         },
         nullptr},
        {"system.reg links to /dev/zero",
         [](FakeHome&, const fs::path& p) {
             fs::remove(p / "system.reg");
             // Reading this never reaches an end, so the lookup can't rely on end of file to stop.
             fs::create_symlink("/dev/zero", p / "system.reg");
         },
         nullptr},
        {"system.reg is larger than any registry",
         [](FakeHome&, const fs::path& p) { fs::resize_file(p / "system.reg", 300u << 20); },
         nullptr},
        {"a path of 100,000 parts",
         [&](FakeHome& h, const fs::path& p) {
             h.WriteFile(p / "system.reg", kRegistryStart + SetupKey("", parts100k));
         },
         nullptr},
        {"16,000 parts through a link loop",
         [&](FakeHome& h, const fs::path& p) {
             // The link leads back to its own folder, so drive_c/a/a/a exists to any depth and no
             // part of the path is ever missing to end the walk early.
             fs::create_directory_symlink(".", p / "drive_c/a");
             h.WriteFile(p / "system.reg", kRegistryStart + SetupKey("", parts16k));
         },
         nullptr},
        {"an empty USERS beside the real users",
         [](FakeHome&, const fs::path& p) {
             const fs::path game = p / "drive_c/Games/Tarnvale";
             // Three names now resemble Users. The empty USERS matches when case is ignored but
             // leads nowhere, and Users.txt must not match at all; only users holds the
             // civilizations folder, which the check after the lookup requires to exist.
             fs::rename(game / "Users", game / "users");
             fs::create_directory(game / "USERS");
             fs::create_directory(game / "Users.txt");
         },
         "Games/Tarnvale"},
        {"an empty GAMES beside the real games",
         [](FakeHome&, const fs::path& p) {
             fs::rename(p / "drive_c/Games", p / "drive_c/games");
             // Both spellings lead to a Tarnvale folder, but the one in GAMES is empty. Taking the
             // first match at each level could settle on it, so the choice has to depend on what
             // lies further down.
             fs::create_directories(p / "drive_c/GAMES/Tarnvale");
         },
         "games/Tarnvale"},
        {"a drive link that loops",
         [](FakeHome&, const fs::path& p) {
             fs::remove(p / "dosdevices/c:");
             // The link names itself, so resolving anything on the drive fails.
             fs::create_directory_symlink("c:", p / "dosdevices/c:");
         },
         nullptr},
        {"a Proton pfx that links to itself",
         [](FakeHome& h, const fs::path& p) {
             // The ordinary prefix goes away first, so the looping pfx is the only candidate left.
             fs::remove_all(p);
             const fs::path data = h.home / ".local/share/Steam/steamapps/compatdata/5";
             fs::create_directories(data);
             fs::create_directory_symlink("pfx", data / "pfx");
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(home);
        fs::create_directories(home);
        const fs::path prefix = home / ".wine";
        // Every row starts from a working prefix, so a not-found answer comes from the change the
        // row makes.
        Prefix(prefix);
        c.build(*this, prefix);
        const std::vector<GameInstallation> found = Find();
        if (c.expected == nullptr) {
            // The streamed part runs only when the check fails, that is when the list has an
            // element, so front() is not called on an empty list.
            EXPECT_TRUE(found.empty()) << found.front().gameFolder;
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].gameFolder, prefix / "dosdevices/c:" / c.expected);
        EXPECT_TRUE(fs::is_directory(found[0].civFolder)) << found[0].civFolder;
    }
}

// Homes shaped so that limits per listing multiply (a folder of links to
// itself, one big file linked many times): the answer is right, and the
// lookup lists each folder and reads each file once. Bounded by counts of
// folders listed and bytes read, never by a clock.
TEST_F(FakeHome, LoopShapedHomesAreWalkedOnceEach) {
    // Enough links that following them multiplies quickly: 300 paths one level down, 90,000 at two
    // levels, all of them the same folder.
    constexpr int kLinks = 300;
    const auto selfLinks = [](const fs::path& dir) {
        fs::create_directories(dir);
        for (int i = 0; i < kLinks; ++i) {
            fs::create_directory_symlink(".", dir / ("l" + std::to_string(i)));
        }
    };
    // Past its first line, a registry file of `bytes` that holds no key.
    const auto bigRegistry = [](FakeHome& h, const fs::path& file, std::size_t bytes) {
        h.WriteFile(file, kRegistryStart);
        // Growing the file leaves a hole that reads as zeros, so a large size costs hardly any
        // disk space.
        fs::resize_file(file, bytes);
    };
    constexpr std::size_t kBig = std::size_t(4) << 20;
    using Build = std::function<void(FakeHome&)>;
    const struct {
        const char* what;
        Build build;
        // The limits leave some slack above the expected cost but stay far below what repeated
        // walks or reads would take.
        std::size_t maxFolders; // folders listed at most
        std::uint64_t maxBytes; // bytes read at most
    } cases[] = {
        {"a prefix whose Program Files is a folder of links to itself",
         [&](FakeHome& h) { selfLinks(h.home / ".wine/drive_c/Program Files"); }, 40, 4096},
        {"Lutris games naming one folder of links to itself",
         [&](FakeHome& h) {
             selfLinks(h.root / "loop");
             // Twenty files name the same folder. The folder limit stays at 40, so it can't be
             // walked anew for each; the byte limit allows 200 bytes per file plus 4,096 for the
             // rest.
             for (int i = 0; i < 20; ++i) {
                 h.WriteFile(h.home / (".config/lutris/games/g" + std::to_string(i) + ".yml"),
                             "game:\n  directory: " + (h.root / "loop").string() + "\n");
             }
         },
         40, 20 * 200 + 4096},
        {"Heroic settings linking one big file",
         [&](FakeHome& h) {
             std::string json = "{\"g\": {\"winePrefix\": \"" + (h.root / "nothing").string() +
                                "\", \"pad\": \"" + std::string(kBig, 'x') + "\"}}";
             h.WriteFile(h.root / "big.json", json);
             const fs::path dir = h.home / ".config/heroic/GamesConfig";
             fs::create_directories(dir);
             for (int i = 0; i < kLinks; ++i) {
                 // Read once per link, the file would cost 300 × 4 MiB, about 1.2 GiB. The limit
                 // leaves room for a single reading and a little more.
                 fs::create_symlink(h.root / "big.json", dir / (std::to_string(i) + ".json"));
             }
         },
         40, kBig + 4096 + 100},
        {"prefixes whose registry files link one big file",
         [&](FakeHome& h) {
             bigRegistry(h, h.root / "big.reg", kBig);
             for (int i = 0; i < 100; ++i) {
                 const fs::path prefix = h.home / (".PlayOnLinux/wineprefix/p" + std::to_string(i));
                 fs::create_directories(prefix);
                 // A hundred prefixes share one file, so the byte limit again allows one reading,
                 // while the folder limit grows with the prefixes: 100 × 3 + 40 = 340.
                 fs::create_symlink(h.root / "big.reg", prefix / "system.reg");
             }
         },
         100 * 3 + 40, kBig + 4096},
        // Holes read as zeros: each file is read only as far as its first
        // block of them.
        {"prefixes whose registry files are mostly holes",
         [&](FakeHome& h) {
             for (int i = 0; i < 100; ++i) {
                 const fs::path prefix = h.home / (".PlayOnLinux/wineprefix/p" + std::to_string(i));
                 fs::create_directories(prefix);
                 // These are separate files, so reading each file once doesn't help here. Read
                 // whole they would come to 400 MiB; the limit is 1 MiB for each plus 4,096 bytes.
                 bigRegistry(h, prefix / "system.reg", kBig);
             }
         },
         100 * 3 + 40, 100 * (std::size_t(1) << 20) + 4096},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(home);
        fs::remove_all(root / "loop");
        fs::create_directories(home);
        const fs::path game = Prefix(home / ".wine");
        c.build(*this);
        // An empty set of options means the default limits, no callback and no cancel flag.
        const LookupAnswer answer = FindGameInstallations(env, LookupOptions{});
        ASSERT_EQ(answer.installations.size(), 1u);
        EXPECT_TRUE(SameFolder(answer.installations[0].gameFolder, game));
        // Shows that the low counts come from skipping repeats and not from giving up at a limit.
        EXPECT_FALSE(answer.cutShort);
        EXPECT_LE(answer.counts.foldersListed, c.maxFolders);
        EXPECT_LE(answer.counts.bytesRead, c.maxBytes);
    }
}

#ifdef __linux__
// The folders a walk keeps open for their subfolders are closed with it, on
// its workers as on the thread that asked.
TEST_F(FakeHome, ALookupLeavesNoFolderOpen) {
    // Listing the directory opens a descriptor of its own, which is counted in both measurements
    // and so cancels out.
    const auto openDescriptors = [] {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) {
            ++n;
        }
        return n;
    };
    const fs::path game = Prefix(home / ".wine");
    for (int i = 0; i < 12; ++i) {
        const fs::path prefix =
            home / (".local/share/Steam/steamapps/compatdata/" + std::to_string(i) + "/pfx");
        // Nested folders without a game give the walk several levels to descend, so it has
        // subfolders to open.
        fs::create_directories(prefix / "drive_c/Program Files/Common Files/System");
        fs::create_directories(prefix / "drive_c/Program Files (x86)/Windows NT/Accessories");
        WriteFile(prefix / "system.reg", kRegistryStart);
    }
    const std::size_t before = openDescriptors();
    const LookupAnswer answer = FindGameInstallations(env, LookupOptions{});
    ASSERT_EQ(answer.installations.size(), 1u);
    EXPECT_TRUE(SameFolder(answer.installations[0].gameFolder, game));
    // More than 96 folders must have been listed. Without this check a lookup that never entered
    // the prefixes would pass the comparison below.
    EXPECT_GT(answer.counts.foldersListed, 12u * 8);
    EXPECT_EQ(openDescriptors(), before);
}
#endif

// Past its budget, or called off, the lookup answers with what it found so
// far, says it was cut short, and reads nothing more.
TEST_F(FakeHome, ALookupPastItsBudgetAnswersWithWhatItHas) {
    const fs::path chosen = Game(root / "Chosen");
    Prefix(home / ".wine");
    env.chosenFolder = chosen.string();
    std::vector<fs::path> told;
    LookupOptions options;
    // Collects every call, so the later comparison also shows that the callback ran exactly once.
    options.onFirst = [&](const GameInstallation& first) {
        told.push_back(first.gameFolder);
    };
    options.limits.folders = 3; // the chosen folder's own path
    const LookupAnswer limited = FindGameInstallations(env, options);
    ASSERT_EQ(limited.installations.size(), 1u);
    EXPECT_EQ(limited.installations[0].gameFolder, chosen);
    EXPECT_TRUE(limited.cutShort);
    // Exactly the limit: the fourth folder is not listed, so the search ends before it gets to the
    // .wine prefix.
    EXPECT_EQ(limited.counts.foldersListed, 3u);
    EXPECT_EQ(told, std::vector<fs::path>{chosen});

    // Already set before the lookup starts, so not one folder may be listed. The options hold just
    // a pointer, so the flag has to outlive the call.
    const std::atomic<bool> cancel{true};
    // Back to the default limits, so the next early stop can only come from the flag.
    options.limits = {};
    options.cancel = &cancel;
    const LookupAnswer cancelled = FindGameInstallations(env, options);
    EXPECT_TRUE(cancelled.cutShort);
    EXPECT_EQ(cancelled.counts.foldersListed, 0u);
    EXPECT_EQ(cancelled.counts.bytesRead, 0u);

    // The same options without flag or limit find both games, which shows that the two runs above
    // were cut short by their settings and not by the folders.
    options.cancel = nullptr;
    const LookupAnswer whole = FindGameInstallations(env, options);
    EXPECT_FALSE(whole.cutShort);
    EXPECT_EQ(whole.installations.size(), 2u);
}

// A civilizations folder is traced three levels up to the game, whatever its letter case. A folder
// between the two is returned as it is, and so is one without any game layout; a missing path or a
// plain file gives no value. The rows ending in a separator expect an answer without one, and path
// comparison would notice the difference.
TEST_F(CivFolderTest, AChosenFolderMayBeTheGameFolderOrItsCivilizationsFolder) {
    fs::create_directories(root / "Game/users/Default/CIVILIZATIONS");
    fs::create_directories(root / "Plain");
    std::ofstream(root / "file") << "x";
    const struct {
        fs::path chosen;
        std::optional<fs::path> game;
    } cases[] = {
        {root / "Game", root / "Game"},
        {root / "Game/", root / "Game"},
        {root / "Game/users/Default/CIVILIZATIONS", root / "Game"},
        {root / "Game/users/Default/CIVILIZATIONS/", root / "Game"},
        {root / "Game/users/Default", root / "Game/users/Default"},
        {root / "Plain", root / "Plain"},
        {root / "missing", std::nullopt},
        {root / "file", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(GameFolderFromChoice(c.chosen), c.game);
    }
}

TEST(CivFolder, TheProcessEnvironmentIsRead) {
    const char* old = std::getenv("TARNVALE_DIR");
    // Copied before the variable is changed, because setenv may invalidate the string getenv
    // returned. From here on the old pointer is only compared with null.
    const std::string saved = old != nullptr ? old : "";
    setenv("TARNVALE_DIR", "/opt/tarnvale", 1);
    EXPECT_EQ(ProcessEnvironment().tarnvaleDir, "/opt/tarnvale");
    // The folder doesn't have to exist: missing parts are filled in with their standard spelling.
    EXPECT_EQ(FindCivFolder(ProcessEnvironment()),
              fs::path("/opt/tarnvale/Users/default/Civilizations/"));
    // An unset variable and an empty one are different states, so the pointer decides how to
    // restore, not the saved text. The checks above are EXPECTs, which let the test run on to this
    // point even when they fail.
    if (old != nullptr) {
        setenv("TARNVALE_DIR", saved.c_str(), 1);
    } else {
        unsetenv("TARNVALE_DIR");
    }
}

} // namespace
} // namespace civ::gamefolder
