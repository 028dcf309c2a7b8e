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

// A file name that is no UTF-8 shows each stray byte as its code point, so
// two names that differ in it never show alike; what is UTF-8 shows as
// ShowControls shows it.
TEST(ControlChars, ANamesStrayBytesShowAsCodePoints) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"N\xFF.civ", "N<U+00FF>.civ"},
        {"N\xEF\xBF\xBD.civ", "N\xEF\xBF\xBD.civ"}, // U+FFFD itself: another name
        {"Caf\xE9\tx", "Caf<U+00E9><U+0009>x"},
        {"\xC2", "<U+00C2>"},                                     // cut short
        {"\xC0\xAF", "<U+00C0><U+00AF>"},                         // overlong
        {"\xED\xA0\x80", "<U+00ED><U+00A0><U+0080>"},             // a surrogate
        {"\xF4\x90\x80\x80", "<U+00F4><U+0090><U+0080><U+0080>"}, // beyond U+10FFFF
        {"\xF0\x9F\x8F\xB0\xC2\x9B", "\xF0\x9F\x8F\xB0<U+009B>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShowNameBytes(c.in), c.out) << c.in;
    }
    // Every byte alone: plain ASCII or a code point, never a stray byte.
    for (int b = 0; b < 256; ++b) {
        for (const char shown : ShowNameBytes(std::string(1, char(b)))) {
            ASSERT_LT(static_cast<unsigned char>(shown), 0x80) << b;
        }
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
