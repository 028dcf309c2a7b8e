/*
 * Checks that control characters in UTF-8 text are replaced by a visible form with their code in
 * four hex digits, while other text stays unchanged.
 */
#include "civfile/controlchars.h"
#include "civfile/cp1252.h"

#include <gtest/gtest.h>

namespace civ::civfile {
namespace {

TEST(ControlChars, EachControlShowsAsItsOwnVisibleForm) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"Rome", "Rome"},
        {std::string("a\0b", 3), "a<U+0000>b"},
        {"\x1B]0;title\x07", "<U+001B>]0;title<U+0007>"},
        {"\b\t\n\r\x1F\x7F", "<U+0008><U+0009><U+000A><U+000D><U+001F><U+007F>"},
        {"\xC2\x90x\xC2\x9D\xC2\x80\xC2\x9F", "<U+0090>x<U+009D><U+0080><U+009F>"},
        {"Caf\xC3\xA9 \xC2\xA0\xE2\x82\xAC", "Caf\xC3\xA9 \xC2\xA0\xE2\x82\xAC"}, // no controls
        {"\xFF\xC2", "\xFF\xC2"}, // not UTF-8: left for the caller's decoder
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShowControls(c.in), c.out) << c.in;
    }
}

TEST(ControlChars, NoByteOfANameLeavesAControl) {
    std::string every;
    for (int b = 1; b < 256; ++b) {
        every += char(b);
    }
    const std::string shown = ShowControls(Cp1252ToUtf8(every));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto c = static_cast<unsigned char>(shown[i]);
        ASSERT_FALSE(c < 0x20 || c == 0x7F) << i;
        // The byte C2 followed by 80 to 9F encodes the controls U+0080 to U+009F, while C2 A0 and
        // above are printable. Reading one past the last character is allowed, since a std::string
        // yields a zero there.
        ASSERT_FALSE(c == 0xC2 && static_cast<unsigned char>(shown[i + 1]) < 0xA0) << i;
    }
}

} // namespace
} // namespace civ::civfile
