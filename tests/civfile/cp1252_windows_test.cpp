// Windows only: the table checked against the system's own code page 1252
// (where ICU, the reference elsewhere, is not at hand).
#include "civfile/cp1252.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <windows.h>

namespace civ::civfile {
namespace {

std::string Utf16ToUtf8(const wchar_t* units, int length) {
    char out[16];
    const int n = WideCharToMultiByte(CP_UTF8, 0, units, length, out, sizeof out, nullptr, nullptr);
    EXPECT_GT(n, 0);
    return std::string(out, std::size_t(n > 0 ? n : 0));
}

TEST(Cp1252Windows, EveryByteDecodesAsTheSystemDecodesIt) {
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const char byte = char(b);
        wchar_t units[4];
        const int n = MultiByteToWideChar(1252, MB_ERR_INVALID_CHARS, &byte, 1, units, 4);
        ASSERT_EQ(n, 1);
        const std::string expected = Utf16ToUtf8(units, n);
        EXPECT_EQ(Cp1252ToUtf8(std::string(1, byte)), expected);
        EXPECT_EQ(Utf8ToCp1252(expected), std::string(1, byte));
    }
}

TEST(Cp1252Windows, EncodesEveryCharacterExactlyWhereTheSystemDoes) {
    int held = 0;
    for (std::uint32_t cp = 0; cp <= 0xFFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) {
            continue;
        }
        const wchar_t unit = wchar_t(cp);
        char byte[4];
        BOOL usedDefault = FALSE;
        // No best fit: "A" for "Ā" would not be the name the player typed.
        const int n = WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, &unit, 1, byte, sizeof byte,
                                          nullptr, &usedDefault);
        const std::string utf8 = Utf16ToUtf8(&unit, 1);
        const std::optional<std::string> ours = Utf8ToCp1252(utf8);
        if (n == 1 && !usedDefault) {
            ++held;
            EXPECT_EQ(ours, std::string(byte, 1)) << "U+" << std::hex << cp;
        } else {
            EXPECT_FALSE(ours.has_value()) << "U+" << std::hex << cp;
        }
    }
    EXPECT_EQ(held, 256);
}

} // namespace
} // namespace civ::civfile
