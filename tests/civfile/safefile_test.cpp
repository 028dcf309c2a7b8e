/*
 * Checks on real files how ReadRegularFile reads a whole file under a byte cap and how ScanFolder
 * lists a folder up to kMaxFolderEntries. Two tests build their files, FIFOs and links in a fresh
 * temporary folder and remove it as their last step; the third reads from /proc.
 */
#include "civfile/safefile.h"
#include "portable.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace civ::civfile {
namespace {

namespace fs = std::filesystem;

TEST(SafeFile, ReadsOnlyWholeRegularFilesWithinTheCap) {
    const fs::path root = test::MakeTempFolder("safefile");
    std::ofstream(root / "ten", std::ios::binary) << "0123456789";
    std::ofstream(root / "empty", std::ios::binary);
    ASSERT_EQ(mkfifo((root / "fifo").c_str(), 0600), 0);
    fs::create_directory(root / "folder");
    // The link points at itself, so following it never ends and the system gives up, which is the
    // Failed row and the reason checked after the loop.
    fs::create_symlink(root / "loop", root / "loop");

    const struct {
        fs::path path;
        // The cap is inclusive: ten bytes pass at 10 and are TooLarge at 9, with no partial bytes
        // handed back.
        std::size_t cap;
        FileReadStatus status;
        std::string bytes;
    } cases[] = {
        {root / "ten", 10, FileReadStatus::Ok, "0123456789"},
        {root / "ten", 9, FileReadStatus::TooLarge, ""},
        {root / "empty", 0, FileReadStatus::Ok, ""},
        {root / "missing", 10, FileReadStatus::NotFound, ""},
        {root / "fifo", 10, FileReadStatus::NotRegular, ""}, // would block a plain open
        {root / "folder", 10, FileReadStatus::NotRegular, ""},
        {root / "loop", 10, FileReadStatus::Failed, ""},
        {"/dev/zero", 1 << 20, FileReadStatus::NotRegular, ""}, // would never end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        const FileRead read = ReadRegularFile(c.path, c.cap);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.bytes, c.bytes);
        if (c.status != FileReadStatus::Ok) {
            // Calling back() on an empty string is undefined, so an empty reason must end the test
            // here.
            ASSERT_FALSE(read.reason.empty());
            EXPECT_EQ(read.reason.back(), '.');
        }
    }
    EXPECT_EQ(ReadRegularFile(root / "loop", 10).reason, "Too many levels of symbolic links.");
    fs::remove_all(root);
}

TEST(SafeFile, AFileLargerThanItsReportedSizeIsReadToItsEnd) {
    // /proc reports a size of 0 for files that hold text.
    const FileRead read = ReadRegularFile("/proc/self/status", 1 << 20);
    ASSERT_EQ(read.status, FileReadStatus::Ok);
    EXPECT_NE(read.bytes.find("Name:"), std::string::npos);
    // The reported size of 0 is below 16, so TooLarge can only come from counting the bytes as
    // they are read.
    EXPECT_EQ(ReadRegularFile("/proc/self/status", 16).status, FileReadStatus::TooLarge);
}

// A folder is listed only so far, so a hostile one of millions of entries
// cannot stall the lookup or a save; what is not a folder lists nothing.
TEST(SafeFile, ListsAFolderOnlySoFar) {
    const fs::path root = test::MakeTempFolder("civ-listfolder");
    const fs::path big = root / "big";
    fs::create_directory(big);
    // The <= makes one file more than the limit, so the count below shows the listing being cut.
    for (std::size_t i = 0; i <= kMaxFolderEntries; ++i) {
        std::ofstream(big / std::to_string(i));
    }
    std::ofstream(root / "file") << "x";
    ASSERT_EQ(mkfifo((root / "fifo").c_str(), 0600), 0);
    fs::create_directory_symlink("loop", root / "loop");

    const auto count = [](const fs::path& dir) {
        std::size_t entries = 0;
        ScanFolder(dir, [&](const fs::directory_entry&) { ++entries; });
        return entries;
    };
    EXPECT_EQ(count(big), kMaxFolderEntries);
    // These are big, file, fifo and loop: entries count whatever their kind, and the contents of
    // big are not entered.
    EXPECT_EQ(count(root), 4u);
    for (const char* nothing : {"file", "fifo", "loop", "missing"}) {
        EXPECT_EQ(count(root / nothing), 0u) << nothing;
    }
    fs::remove_all(root);
}

} // namespace
} // namespace civ::civfile
