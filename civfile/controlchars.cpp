#include "civfile/controlchars.h"

#include "civfile/text.h"

#include <cstdio>

namespace civ::civfile {

std::string ShowControls(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x20) {
            text::AppendUtf8(out, char32_t(0x2400 + c));
        } else if (c == 0x7F) {
            text::AppendUtf8(out, U'\u2421');
        } else if (c == 0xC2 && i + 1 < utf8.size() &&
                   static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            // U+0080-U+009F: 0xC2 and the code point's own byte.
            char shown[9];
            std::snprintf(shown, sizeof shown, "<U+%04X>",
                          unsigned(static_cast<unsigned char>(utf8[i + 1])));
            out += shown;
            ++i;
        } else {
            out += char(c);
        }
    }
    return out;
}

} // namespace civ::civfile
