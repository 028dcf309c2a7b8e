/*
 * Replaces each control character in UTF-8 text with its code point in brackets and copies all
 * other bytes unchanged.
 */
#include "civfile/controlchars.h"

#include <cstdio>

namespace civ::civfile {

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
            // Room for the eight characters of "<U+001B>" and the terminating zero.
            char shown[9];
            std::snprintf(shown, sizeof shown, "<U+%04X>", control);
            out += shown;
        } else {
            out += char(c);
        }
    }
    return out;
}

} // namespace civ::civfile
