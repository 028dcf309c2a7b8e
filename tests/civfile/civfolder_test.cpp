/*
 * Checks how the civilization folder is found from a few environment values: an installation
 * folder named directly comes first, then the given Wine prefix, and without one the .wine folder
 * under the home folder. Below the installation folder the search goes on through Users, default
 * and Civilizations, taking the spelling on disk where a folder exists. The fixture tests build
 * their folders under a fresh root and pass the values in, while the last test changes the real
 * process environment and puts it back. An empty path means that nothing was found.
 */
#include "civfile/civfolder.h"
#include "portable.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace civ::civfile {
namespace {

namespace fs = std::filesystem;

FolderEnvironment Env(std::string tarnvaleDir, std::string winePrefix, std::string home) {
    FolderEnvironment env;
    env.tarnvaleDir = std::move(tarnvaleDir);
    env.winePrefix = std::move(winePrefix);
    env.home = std::move(home);
    return env;
}

#ifndef _WIN32
const std::string kRegistryStart =
    "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n";

// Builds one key as it stands in the registry file, where each backslash is doubled; the C++
// literal doubles it again, so four in the source mean one in the path. The first argument goes
// between Software and the rest of the key, and must bring its own trailing backslashes.
std::string SetupKey(const std::string& under, const std::string& directory) {
    return "[Software\\\\" + under + "Quorvel\\\\Setup\\\\TARNVALE] 1700000000\n#time=1d9\n" +
           "\"Directory\"=\"" + directory + "\"\n\n";
}
#endif

// A fresh folder per test, removed afterwards.
class CivFolderTest : public ::testing::Test {
protected:
    void SetUp() override { root = test::MakeTempFolder("civfolder"); }
    void TearDown() override { fs::remove_all(root); }

    void WriteFile(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

#ifndef _WIN32
    // A prefix whose C: drive holds the game under the spelling given.
    fs::path MakePrefix(const std::string& registryBody, const fs::path& gameOnDisk) {
        // The prefix has the same path on each call, and creating the c: link throws if it already
        // exists, so a test that loops must remove the prefix before the next call. The link
        // target is relative to dosdevices, which keeps it valid when the prefix is reached
        // through another link.
        const fs::path prefix = root / "prefix";
        fs::create_directories(prefix / "dosdevices");
        fs::create_directories(prefix / "drive_c");
        fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
        fs::create_directories(prefix / "drive_c" / gameOnDisk);
        WriteFile(prefix / "system.reg", kRegistryStart + registryBody);
        return prefix;
    }
#endif

    fs::path root;
};

// Windows reads its own registry, never a Wine prefix.
#ifndef _WIN32
TEST_F(CivFolderTest, TheEnvironmentVariableNamesTheInstallationFolder) {
    fs::create_directories(root / "Game" / "Users" / "default" / "Civilizations");
    // The prefix also holds a complete game folder, so the result shows that the variable is
    // preferred and not merely the only source.
    const fs::path prefix =
        MakePrefix(SetupKey("", "C:\\\\Other"), "Other/Users/default/Civilizations");
    const fs::path found = FindCivFolder(Env((root / "Game").string(), prefix.string(), ""));
    // Appending an empty part gives the expected path a trailing separator, which path comparison
    // counts as a difference.
    EXPECT_EQ(found, root / "Game" / "Users" / "default" / "Civilizations" / "");
    EXPECT_EQ(found.string().back(), fs::path::preferred_separator);
}
#endif

TEST_F(CivFolderTest, FolderNamesAreMatchedWithoutRegardToCase) {
    fs::create_directories(root / "Game" / "users" / "DEFAULT" / "civilizations");
    EXPECT_EQ(test::PathKey(FindCivFolder(Env((root / "Game").string(), "", ""))),
              test::PathKey(root / "Game" / "users" / "DEFAULT" / "civilizations" / ""));
}

TEST_F(CivFolderTest, AMissingFolderKeepsItsSpellingSoSavingCanSayWhatIsMissing) {
    // Only the first level exists: it is matched as USERS, and the levels below it, which are
    // missing, come back in their standard spelling.
    fs::create_directories(root / "Game" / "USERS");
    EXPECT_EQ(test::PathKey(FindCivFolder(Env((root / "Game").string(), "", ""))),
              test::PathKey(root / "Game" / "USERS" / "default" / "Civilizations" / ""));
}

#ifndef _WIN32
TEST_F(CivFolderTest, FindsTheGameInAWinePrefix) {
    // The spelling differs from the registry's in case at each level, so the expected path can
    // only come from looking at the disk. Elsewhere, named in the third case, is not created at
    // all.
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
        EXPECT_EQ(found, prefix / "dosdevices" / "c:" / onDisk / "");
        EXPECT_TRUE(fs::is_directory(found));
        fs::remove_all(prefix);
    }
}

TEST_F(CivFolderTest, WithoutWinePrefixTheHomeFoldersPrefixIsRead) {
    const fs::path prefix = MakePrefix(SetupKey("", "C:\\\\Tarnvale"), "Tarnvale");
    fs::create_directories(root / "home");
    // The result keeps the path through .wine and does not resolve the link to the prefix.
    fs::create_directory_symlink(prefix, root / "home" / ".wine");
    EXPECT_EQ(FindCivFolder(Env("", "", (root / "home").string())),
              root / "home" / ".wine" / "dosdevices" / "c:" / "Tarnvale" / "Users" / "default" /
                  "Civilizations" / "");
}

TEST_F(CivFolderTest, OtherDrivesGoThroughTheirOwnLinks) {
    const fs::path prefix = MakePrefix(SetupKey("", "D:\\\\Tarnvale"), "unused");
    fs::create_directories(root / "disk" / "Tarnvale");
    // The registry says D: in upper case, but the link is named in lower case, and its target lies
    // outside the prefix.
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
        // Games exists on C: in each case, so C:Games is turned down for its form, and the
        // Directory under another key for its place, not because the folder is missing. MakePrefix
        // writes a registry file even for an empty body, hence the removal below.
        const fs::path prefix = MakePrefix(c.registry, "Games");
        if (c.registry.empty()) {
            fs::remove(prefix / "system.reg");
        }
        EXPECT_EQ(FindCivFolder(Env("", prefix.string(), "")), fs::path());
        fs::remove_all(prefix);
    }
    EXPECT_EQ(FindCivFolder(Env("", "", "")), fs::path());
    EXPECT_EQ(FindCivFolder(Env("", (root / "no such prefix").string(), "")), fs::path());
}
#endif

TEST(CivFolder, TheProcessEnvironmentIsRead) {
    const char* old = std::getenv("TARNVALE_DIR");
    // Copied before the variable is set, because setting it may invalidate the pointer that getenv
    // returned.
    const std::string saved = old != nullptr ? old : "";
    test::SetEnv("TARNVALE_DIR", "/opt/tarnvale");
    EXPECT_EQ(ProcessEnvironment().tarnvaleDir, "/opt/tarnvale");
    EXPECT_EQ(FindCivFolder(ProcessEnvironment()),
              fs::path("/opt/tarnvale/Users/default/Civilizations/"));
    // An unset variable is unset again rather than left empty. The checks above are EXPECT, not
    // ASSERT, so a failure still reaches this step.
    if (old != nullptr) {
        test::SetEnv("TARNVALE_DIR", saved.c_str());
    } else {
        test::UnsetEnv("TARNVALE_DIR");
    }
}

} // namespace
} // namespace civ::civfile
