/*
 * Compares the program's Windows-1252 conversion with ICU's, used as the reference. One test
 * decodes all 256 byte values and encodes them back; another encodes the characters up to U+FFFF
 * and two beyond, and expects success exactly where ICU gives a byte. The last one feeds in broken
 * UTF-8.
 */
#include "civfile/cp1252.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unicode/ucnv.h>
#include <unicode/ustring.h>

namespace civ::civfile {
namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// ICU's Windows-1252, failing instead of substituting in both directions.
Converter OpenReference() {
    UErrorCode status = U_ZERO_ERROR;
    Converter c(ucnv_open("windows-1252", &status));
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    status = U_ZERO_ERROR;
    // By default ICU puts a substitute in place of what it cannot convert and reports success;
    // stopping turns such a character into an error the tests can see.
    ucnv_setToUCallBack(c.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    ucnv_setFromUCallBack(c.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    return c;
}

std::string Utf16ToUtf8(const UChar* units, int32_t length) {
    // Callers pass a single character, at most four bytes in UTF-8. The returned length is used
    // because U+0000 would end a zero-terminated string early.
    char out[16];
    int32_t outLength = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8(out, sizeof out, &outLength, units, length, &status);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    return std::string(out, std::size_t(outLength));
}

TEST(Cp1252, EveryByteDecodesAsIcuDecodesIt) {
    Converter icu = OpenReference();
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const char byte = char(b);
        UChar units[4];
        UErrorCode status = U_ZERO_ERROR;
        const int32_t n = ucnv_toUChars(icu.get(), units, 4, &byte, 1, &status);
        ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
        const std::string expected = Utf16ToUtf8(units, n);
        EXPECT_EQ(Cp1252ToUtf8(std::string(1, byte)), expected);
        EXPECT_EQ(Utf8ToCp1252(expected), std::string(1, byte));
    }
}

TEST(Cp1252, EncodesEveryCharacterExactlyWhereIcuDoes) {
    Converter icu = OpenReference();
    int held = 0;
    const auto check = [&](char32_t cp) {
        UChar units[2];
        int32_t unitCount = 0;
        U16_APPEND_UNSAFE(units, unitCount, UChar32(cp));
        char byte[4];
        UErrorCode status = U_ZERO_ERROR;
        const int32_t n = ucnv_fromUChars(icu.get(), byte, 4, units, unitCount, &status);
        const std::string utf8 = Utf16ToUtf8(units, unitCount);
        const std::optional<std::string> ours = Utf8ToCp1252(utf8);
        // ICU drops default-ignorable characters without a byte; dropping a
        // character is not holding it.
        if (U_SUCCESS(status) && n > 0) {
            ++held;
            EXPECT_EQ(ours, std::string(byte, std::size_t(n)))
                << "U+" << std::hex << std::uint32_t(cp);
        } else {
            EXPECT_FALSE(ours.has_value()) << "U+" << std::hex << std::uint32_t(cp);
            // The two letters in front show that the search passes over characters that fit and
            // returns the whole offending character.
            EXPECT_EQ(FirstCharacterNotInCp1252("ab" + utf8), utf8);
        }
    };
    for (char32_t cp = 0; cp <= 0xFFFF; ++cp) {
        // Surrogates are left out because they are not characters by themselves and have no valid
        // UTF-8 form.
        if (cp < 0xD800 || cp > 0xDFFF) {
            check(cp);
        }
    }
    check(0x1F600);
    check(0x10FFFF);
    // One character for each byte value. Without this count, a reference that refused everything
    // would agree with a converter that did the same.
    EXPECT_EQ(held, 256);
}

TEST(Cp1252, RefusesTextThatIsNotUtf8) {
    // In order: a bare Windows-1252 byte, a sequence cut short, an overlong zero, an encoded
    // surrogate and a value above U+10FFFF.
    for (const char* bad : {"\xE9", "\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Utf8ToCp1252(bad).has_value());
    }
    EXPECT_EQ(Utf8ToCp1252("Caf\xC3\xA9 \xE2\x82\xAC"), "Caf\xE9 \x80");
}

} // namespace
} // namespace civ::civfile
