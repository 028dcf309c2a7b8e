/*
 * Checks how MatchPathIgnoringCase finds a path below a given folder when its parts may be spelled
 * in another letter case on disk. The tests build real folders and links under the fixture's
 * temporary root; several differ only in case, so the file system must tell case apart. The answer
 * pairs a path with a flag that says whether the match went all the way.
 */
#include "gamefolder/casepath.h"
#include "portable.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace civ::gamefolder {
namespace {

namespace fs = std::filesystem;

class CasePath : public ::testing::Test {
protected:
    void SetUp() override { root = test::MakeTempFolder("casepath"); }
    // Runs even after a failed ASSERT in the test body, so the folders are removed then too.
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
};

TEST_F(CasePath, PrefersTheSpellingThatLeadsSomewhere) {
    // In the second case Users exists exactly as asked but holds no default, so the match has to
    // go back and take users instead. In byte order capitals come first: USERS before users.
    const std::vector<std::string> parts = {"Users", "default", "Civilizations"};
    const struct {
        const char* what;
        std::vector<const char*> folders; // made below the root
        const char* file;                 // a file made below the root, or null
        const char* expected;
        // True when the whole path was found as folders; otherwise the parts that were not found
        // stay in the path as asked.
        bool complete;
    } cases[] = {
        {"the exact spelling",
         {"Users/default/Civilizations", "users/default/civilizations"},
         nullptr,
         "Users/default/Civilizations",
         true},
        {"another spelling where the exact one leads nowhere",
         {"Users", "users/Default/civilizations"},
         nullptr,
         "users/Default/civilizations",
         true},
        {"of two that lead somewhere, the first in byte order",
         {"users/default/civilizations", "USERS/DEFAULT/CIVILIZATIONS"},
         nullptr,
         "USERS/DEFAULT/CIVILIZATIONS",
         true},
        {"a file of the name is passed over",
         {"users/default/Civilizations"},
         "USERS",
         "users/default/Civilizations",
         true},
        {"where none leads anywhere, the rest as it stands",
         {"USERS", "users"},
         nullptr,
         "USERS/default/Civilizations",
         false},
        {"nothing at all", {}, nullptr, "Users/default/Civilizations", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path base = root / "case";
        fs::create_directories(base);
        for (const char* folder : c.folders) {
            fs::create_directories(base / folder);
        }
        if (c.file != nullptr) {
            std::ofstream(base / c.file) << "x";
        }
        const CaseMatch match = MatchPathIgnoringCase(base, parts);
        EXPECT_EQ(match.path, base / c.expected);
        EXPECT_EQ(match.complete, c.complete);
        // Without this, folders of one case would serve as other spellings in the next.
        fs::remove_all(base);
    }
}

// Windows folds the Windows-1252 letters too, so the game sees one folder.
TEST_F(CasePath, MatchesAccentedLettersAsWindowsDoes) {
    fs::create_directories(root / "\xC3\x89T\xC3\x89" / "\xC5\x92uvres"); // ÉTÉ/Œuvres
    // Asked for as été/œUVRES, so the accented letters and the ligature differ in case from the
    // folders, not only A to Z.
    const std::vector<std::string> parts = {"\xC3\xA9t\xC3\xA9", "\xC5\x93UVRES"};
    const CaseMatch match = MatchPathIgnoringCase(root, parts);
    EXPECT_TRUE(match.complete);
    EXPECT_EQ(match.path, root / "\xC3\x89T\xC3\x89" / "\xC5\x92uvres");
}

TEST_F(CasePath, AHundredThousandPartsThroughALinkLoopFinish) {
    // Every part exists (a -> .), in two spellings, so each level could
    // branch; the matching stays linear and stops where the system would.
    fs::create_directory_symlink(".", root / "a");
    fs::create_directory_symlink(".", root / "A");
    const std::vector<std::string> parts(100000, "a");
    const CaseMatch match = MatchPathIgnoringCase(root, parts);
    EXPECT_FALSE(match.complete);
    // The path still has all its parts though the match stopped early: each adds a separator and
    // one letter, 200,000 bytes beyond the root.
    EXPECT_EQ(match.path.native().size(), root.native().size() + 2 * parts.size());
}

} // namespace
} // namespace civ::gamefolder
