#include "civfile/casevariant.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace civ::civfile {
namespace {

namespace fs = std::filesystem;

TEST(CaseVariant, ComparesNamesAsWindowsDoes) {
    const struct {
        std::string a, b;
        bool same;
    } cases[] = {
        {"Rome.civ", "ROME.civ", true},
        {"rome.CIV", "Rome.civ", true},
        {"Caf\xC3\xA9.civ", "CAF\xC3\x89.civ", true},                   // é, É
        {"\xC5\xA1\xC5\x93\xC3\xBF", "\xC5\xA0\xC5\x92\xC5\xB8", true}, // šœÿ, ŠŒŸ
        {"\xC3\xB7", "\xC3\x97", false},                                // ÷ is no letter of ×
        {"Rome.civ", "Rom.civ", false},
        {"Rome.civ", "Rome.civ ", false},
        {"Rome", "Romé", false},
        // Bytes that are no UTF-8 compare exactly, and never as a letter.
        {"R\xE9.civ", "R\xE9.civ", true},
        {"R\xE9.civ", "R\xC9.civ", false},
        {"R\xC3", "r\xC3", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SameNameIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
    }
}

class CaseVariantFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("civ-casevariant-" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void Touch(const std::string& name) { std::ofstream(dir / name) << "x"; }
    fs::path dir;
};

TEST_F(CaseVariantFolder, FindsTheFileThatDiffersOnlyInCase) {
    Touch("Rome.civ");
    Touch("Carthage.civ");
    fs::create_directory(dir / "SPARTA.civ");
    EXPECT_EQ(FindCaseVariant(dir, "ROME.civ"), dir / "Rome.civ");
    // The exact name wins; a folder is no file to replace; nothing is there.
    EXPECT_EQ(FindCaseVariant(dir, "Rome.civ"), std::nullopt);
    EXPECT_EQ(FindCaseVariant(dir, "sparta.civ"), std::nullopt);
    EXPECT_EQ(FindCaseVariant(dir, "Athens.civ"), std::nullopt);
    EXPECT_EQ(FindCaseVariant(dir / "missing", "Rome.civ"), std::nullopt);
    // Of several, the same one every time.
    Touch("rOME.civ");
    EXPECT_EQ(FindCaseVariant(dir, "rome.civ"), dir / "Rome.civ");
}

// Where the game was not found, files are saved by their bare names in the
// current directory.
TEST_F(CaseVariantFolder, ABareNameIsLookedForInTheCurrentDirectory) {
    Touch("ROME.civ");
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    const auto found = FindCaseVariant(fs::path(), "Rome.civ");
    fs::current_path(before);
    EXPECT_EQ(found, fs::path("ROME.civ"));
}

TEST_F(CaseVariantFolder, AnExactNameThatIsADanglingLinkStillCountsAsTaken) {
    Touch("Rome.civ");
    fs::create_symlink(dir / "nowhere", dir / "ROME.civ");
    EXPECT_EQ(FindCaseVariant(dir, "ROME.civ"), std::nullopt);
}

} // namespace
} // namespace civ::civfile
