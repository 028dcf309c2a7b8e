#include "civfile/casevariant.h"
#include "portable.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace civ::civfile {
namespace {

namespace fs = std::filesystem;

class CaseVariantFolder : public ::testing::Test {
protected:
    void SetUp() override { dir = test::MakeTempFolder("civ-casevariant"); }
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
