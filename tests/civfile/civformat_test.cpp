/*
 * Checks the reader and writer of civilization files against bytes put together by hand. A file is
 * a name length, the name, a count of bonuses and that many ids, with each number stored as four
 * bytes, lowest first. Small helpers build these pieces, one table holds files that must be read
 * and written back, and another holds files that must be refused with a given reason. The last
 * tests pin the size limits that follow from length and count being at most 255.
 */
#include "civfile/civformat.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace civ::civfile {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Shifting gives the same bytes on any host. For example 1092 is 0x444 and becomes 44 04 00 00,
// and -5 passes through unsigned as FB FF FF FF.
Bytes Le32(std::uint32_t v) {
    return {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
}

// Joins the parts as they are and computes no length or count, so a case can state numbers that do
// not fit its data.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

Bytes Text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

std::vector<std::int32_t> Sequence(int count, int first) {
    std::vector<std::int32_t> ids;
    for (int i = 0; i < count; ++i) {
        ids.push_back(first + i);
    }
    return ids;
}

// Writes the ids without their count, which the caller puts in front, truthfully or not.
Bytes IdBytes(const std::vector<std::int32_t>& ids) {
    Bytes out;
    for (std::int32_t id : ids) {
        const Bytes b = Le32(std::uint32_t(id));
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

// One readable file with the name and ids expected from it. The last field is false where the
// reader skips bytes that the writer does not reproduce, such as nonzero upper bytes of a length
// or data after the last id.
struct GoodFile {
    const char* what;
    Bytes bytes;
    std::string name;
    std::vector<std::int32_t> ids;
    bool writtenAsIs; // writing the content gives these very bytes
};

// The cases spell out the lengths 22 and 30 themselves, so a change to these texts must change
// those numbers too.
const std::string k22 = "Twenty Two Characters!";
const std::string k30 = "A Name Of Thirty Characters...";
// A length of 200 is the byte 0xC8, which would turn into -56 if it were read as a signed char.
const std::string k200(200, 'x');

std::vector<GoodFile> GoodFiles() {
    return {
        {"Rome with two bonuses",
         {0x04, 0x00, 0x00, 0x00, 0x52, 0x6F, 0x6D, 0x65, 0x02, 0x00,
          0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x44, 0x04, 0x00, 0x00},
         "Rome",
         {16, 1092},
         true},
        {"ids in catalog order, not id order",
         Cat({Le32(4), Text("Rome"), Le32(2), {0x44, 0x04, 0x00, 0x00, 0x41, 0x04, 0x00, 0x00}}),
         "Rome",
         {1092, 1089},
         true},
        {"no bonus", {0x01, 0x00, 0x00, 0x00, 0x41, 0x00, 0x00, 0x00, 0x00}, "A", {}, true},
        {"thirty bonuses", Cat({Le32(4), Text("Rome"), Le32(30), IdBytes(Sequence(30, 16))}),
         "Rome", Sequence(30, 16), true},
        {"thirty-five bonuses", Cat({Le32(4), Text("Rome"), Le32(35), IdBytes(Sequence(35, 16))}),
         "Rome", Sequence(35, 16), true},
        {"a name of 22 characters",
         Cat({{0x16, 0x00, 0x00, 0x00}, Text(k22), Le32(1), Le32(16)}),
         k22,
         {16},
         true},
        {"a name of 30 characters: the count lies at offset 34",
         Cat({Le32(30), Text(k30), Le32(1), Le32(1092)}),
         k30,
         {1092},
         true},
        {"a name length of 0: the count lies at offset 4",
         Cat({Le32(0), Le32(1), Le32(16)}),
         "",
         {16},
         true},
        {"ids that belong to no bonus",
         Cat({Le32(3), Text("Nil"), Le32(2), Le32(7), Le32(-5)}),
         "Nil",
         {7, -5},
         true},
        {"a Windows-1252 name", Cat({Le32(4), Text("Caf\xE9"), Le32(0)}), "Caf\xE9", {}, true},
        {"name length and count of 128 to 255 read unsigned",
         Cat({Le32(200), Text(k200), Le32(130), IdBytes(Sequence(130, 1))}), k200, Sequence(130, 1),
         true},
        {"only the low byte of the length and count fields counts",
         Cat({{0x04, 0x7F, 0xFF, 0x01}, Text("Rome"), {0x01, 0x02, 0x03, 0x04}, Le32(16)}),
         "Rome",
         {16},
         false},
        {"bytes after the last id are ignored",
         Cat({Le32(1), Text("A"), Le32(0), Text("junk")}),
         "A",
         {},
         false},
    };
}

TEST(CivFormat, ReadsAndWritesTheExampleFiles) {
    for (const GoodFile& file : GoodFiles()) {
        SCOPED_TRACE(file.what);
        const ReadResult read = DecodeCivFile(file.bytes);
        ASSERT_TRUE(read.content.has_value()) << DescribeReadError(read.error);
        EXPECT_EQ(read.error, ReadError::None);
        EXPECT_EQ(read.content->name, file.name);
        EXPECT_EQ(read.content->ids, file.ids);

        const auto written = EncodeCivFile(file.name, file.ids);
        ASSERT_TRUE(written.has_value());
        if (file.writtenAsIs) {
            EXPECT_EQ(*written, file.bytes);
        }
        // Whatever the reader takes, the writer gives back in a form it reads
        // the same.
        EXPECT_EQ(DecodeCivFile(*written).content, read.content);
    }
}

TEST(CivFormat, TheRomeFileIsTwentyBytesAndThirtyBonusesMake128PlusL) {
    // Four bytes of length, 4 of name, 4 of count and 2 * 4 of ids make 20. Thirty ids give 12 +
    // 120 = 132, and the name of 22 characters with three ids gives 30 + 12 = 42.
    EXPECT_EQ(EncodeCivFile("Rome", std::vector<std::int32_t>{16, 1092})->size(), 20U);
    EXPECT_EQ(EncodeCivFile("Rome", Sequence(30, 16))->size(), 128U + 4U);
    EXPECT_EQ(EncodeCivFile(k22, Sequence(3, 16))->size(), 30U + 4U * 3U);
}

TEST(CivFormat, RefusesMalformedFilesWithAReason) {
    const struct {
        const char* what;
        Bytes bytes;
        ReadError error;
    } cases[] = {
        {"empty", {}, ReadError::NoNameLength},
        {"three bytes", {0x04, 0x00, 0x00}, ReadError::NoNameLength},
        {"ends within the name", Cat({Le32(4), Text("Ro")}), ReadError::NameCut},
        {"a long name length, short file", Cat({Le32(255), Text("Rome")}), ReadError::NameCut},
        {"no count", Cat({Le32(4), Text("Rome")}), ReadError::NoCount},
        {"count cut short", Cat({Le32(4), Text("Rome"), {0x00, 0x00}}), ReadError::NoCount},
        {"count field with a single byte", Cat({Le32(1), Text("A"), {0x00}}), ReadError::NoCount},
        {"ends within the ids", Cat({Le32(4), Text("Rome"), Le32(2), Le32(16), {0x44, 0x04}}),
         ReadError::IdsCut},
        {"count says more ids than there are",
         Cat({Le32(4), Text("Rome"), Le32(200), IdBytes(Sequence(10, 16))}), ReadError::IdsCut},
        {"larger than any civilization file", Bytes(kMaxFileSize + 1, 0x00), ReadError::TooLarge},
    };
    // Each reason names the first part that does not fit: two ids need 8 bytes where only 6
    // follow, and 200 need 800 where 40 follow. The oversized file is all zeros, which would
    // otherwise read as an empty name without bonuses and ignored trailing bytes, so its size
    // alone refuses it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadResult read = DecodeCivFile(c.bytes);
        EXPECT_FALSE(read.content.has_value());
        EXPECT_EQ(read.error, c.error);
        EXPECT_FALSE(DescribeReadError(read.error).empty());
    }
}

TEST(CivFormat, TheLargestFileTheReaderCanTakeIsRead) {
    // Both fields at their highest value give 4 + 255 + 4 + 255 * 4 = 1283 bytes, and kMaxFileSize
    // must be exactly that.
    const Bytes largest = Cat({Le32(255), Bytes(255, 'n'), Le32(255), IdBytes(Sequence(255, 1))});
    ASSERT_EQ(largest.size(), kMaxFileSize);
    const ReadResult read = DecodeCivFile(largest);
    ASSERT_TRUE(read.content.has_value());
    EXPECT_EQ(read.content->ids.size(), 255U);
}

TEST(CivFormat, WritesNothingTheReaderCouldNotTakeBack) {
    EXPECT_TRUE(EncodeCivFile(std::string(255, 'n'), Sequence(255, 1)).has_value());
    // The reader uses only the low byte of each field, and that of 256 is 0, so a longer name or
    // list would be read back as empty.
    EXPECT_FALSE(EncodeCivFile(std::string(256, 'n'), {}).has_value());
    EXPECT_FALSE(EncodeCivFile("Rome", Sequence(256, 1)).has_value());
}

} // namespace
} // namespace civ::civfile
