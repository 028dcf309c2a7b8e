/*
 * Converts text between Windows-1252 and UTF-8 with one table for the bytes 80 to 9F, every other
 * byte being its own code point. Decoding cannot fail; encoding goes character by character and
 * gives up at the first that is malformed or has no byte. Utf8ToCp1252 and
 * FirstCharacterNotInCp1252 walk the text with the same two helpers, so whenever the former
 * answers nothing, the latter has something to show.
 */
#include "civfile/cp1252.h"

#include "civfile/text.h"

#include <array>
#include <cstdint>

namespace civ::civfile {

namespace {

using text::AppendUtf8;

// Bytes 80 to 9F; the rest of the code page is the same as Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98
};

char32_t ByteToCodePoint(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : char32_t(byte);
}

// Code points 0x80 to 0x9F go through the table too: U+0081 is in it and gives byte 0x81, but
// U+0080 is not and gives nothing, because byte 0x80 is the euro sign.
std::optional<unsigned char> CodePointToByte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<unsigned char>(cp);
    }
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == cp) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

// One character of UTF-8 at `pos`: its code point and length, or nothing
// when the bytes there are not a well-formed character (overlong forms and
// surrogates included).
struct Decoded {
    char32_t cp;
    std::size_t length;
};

// Needs pos < s.size(), which both callers' loops ensure.
std::optional<Decoded> DecodeUtf8(std::string_view s, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (lead < 0x80) {
        return Decoded{lead, 1};
    }
    // The lead byte gives the length, its payload bits and the smallest code
    // point that needs that length.
    std::size_t length = 4;
    char32_t cp = lead & 0x07;
    char32_t min = 0x10000;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
        min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
        min = 0x800;
    } else if ((lead & 0xF8) != 0xF0) {
        return std::nullopt;
    }
    // A character cut off by the end of the text is malformed, and the loop below must not read
    // past the view.
    if (s.size() - pos < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(s[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        // For E2 82 AC, cp goes from 0x2 to 0x82 to 0x20AC, the euro sign.
        cp = (cp << 6) | (next & 0x3F);
    }
    // C0 AF would decode to 0x2F, below the 0x80 where two-byte forms begin, so it is refused
    // rather than read as a slash.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    return Decoded{cp, length};
}

} // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        AppendUtf8(out, ByteToCodePoint(static_cast<unsigned char>(c)));
    }
    return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto decoded = DecodeUtf8(utf8, pos);
        if (!decoded) {
            return std::nullopt;
        }
        const auto byte = CodePointToByte(decoded->cp);
        if (!byte) {
            return std::nullopt;
        }
        out += char(*byte);
        pos += decoded->length;
    }
    return out;
}

std::string FirstCharacterNotInCp1252(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto decoded = DecodeUtf8(utf8, pos);
        if (!decoded) {
            // A malformed sequence has no length to rely on, so just its first byte is given.
            return std::string(utf8.substr(pos, 1));
        }
        if (!CodePointToByte(decoded->cp)) {
            return std::string(utf8.substr(pos, decoded->length));
        }
        pos += decoded->length;
    }
    return {};
}

} // namespace civ::civfile
