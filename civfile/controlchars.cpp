#include "civfile/controlchars.h"

#include <cstdio>

namespace civ::civfile {

namespace {

void AppendCodePoint(std::string& out, unsigned codePoint) {
    char shown[9];
    std::snprintf(shown, sizeof shown, "<U+%04X>", codePoint);
    out += shown;
}

// The length of the UTF-8 sequence at the start of `s`, or 0 where it is
// none (a stray byte, an overlong form, a surrogate, beyond U+10FFFF).
std::size_t Utf8SequenceLength(std::string_view s) {
    const auto at = [&s](std::size_t i) {
        return static_cast<unsigned char>(s[i]);
    };
    const unsigned char lead = at(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF; // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (s.size() < length || at(1) < low || at(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (at(i) < 0x80 || at(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

} // namespace

std::string ShowControls(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        unsigned control = 0x100; // none
        if (c < 0x20 || c == 0x7F) {
            control = c;
        } else if (c == 0xC2 && i + 1 < utf8.size() &&
                   static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            // U+0080-U+009F: 0xC2 and the code point's own byte.
            control = static_cast<unsigned char>(utf8[++i]);
        }
        if (control < 0x100) {
            AppendCodePoint(out, control);
        } else {
            out += char(c);
        }
    }
    return out;
}

std::string ShowNameBytes(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        // The UTF-8 up to the next stray byte, then that byte.
        std::size_t text = 0;
        while (text < bytes.size()) {
            const std::size_t length = Utf8SequenceLength(bytes.substr(text));
            if (length == 0) {
                break;
            }
            text += length;
        }
        out += ShowControls(bytes.substr(0, text));
        bytes.remove_prefix(text);
        if (!bytes.empty()) {
            AppendCodePoint(out, static_cast<unsigned char>(bytes.front()));
            bytes.remove_prefix(1);
        }
    }
    return out;
}

} // namespace civ::civfile
