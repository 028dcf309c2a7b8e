#include "civfile/winereg.h"

#include "civfile/text.h"

#include <algorithm>
#include <cstdint>

namespace civ::civfile {

namespace {

using text::AppendUtf8;
using text::EqualsIgnoringAsciiCase;

constexpr std::string_view kHeader = "WINE REGISTRY Version 2";

int DigitValue(char c, int base) {
    int v = 99;
    if (c >= '0' && c <= '9') {
        v = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        v = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        v = c - 'A' + 10;
    }
    return v < base ? v : -1;
}

// Reads digits of `base` at `pos`, at most `maxDigits`; nothing when there
// is not even one.
std::optional<char32_t> ReadNumber(std::string_view line, std::size_t& pos, int base,
                                   int maxDigits) {
    char32_t value = 0;
    int digits = 0;
    while (digits < maxDigits && pos < line.size() && DigitValue(line[pos], base) >= 0) {
        value = value * char32_t(base) + char32_t(DigitValue(line[pos], base));
        ++pos;
        ++digits;
    }
    return digits > 0 ? std::optional<char32_t>(value) : std::nullopt;
}

// Reads an escaped string from `pos` up to the unescaped `end` character and
// moves `pos` past it. The escapes are those the registry writer uses: C
// letters, octal \ooo, UTF-16 units \xhhhh, and a backslash before any
// other character standing for that character.
std::optional<std::string> ReadEscaped(std::string_view line, std::size_t& pos, char end) {
    std::string out;
    char16_t pendingHigh = 0; // the first half of a surrogate pair
    while (pos < line.size() && line[pos] != end) {
        char32_t unit = 0;
        bool isUnit = false; // a \x or octal escape: a UTF-16 unit
        char c = line[pos++];
        if (c == '\\') {
            if (pos >= line.size()) {
                return std::nullopt;
            }
            c = line[pos++];
            static constexpr std::string_view kLetters = "abefnrtv";
            static constexpr std::string_view kControls = "\a\b\x1b\f\n\r\t\v";
            if (const auto i = kLetters.find(c); i != std::string_view::npos) {
                c = kControls[i];
            } else if (c == 'x') {
                const auto value = ReadNumber(line, pos, 16, 4);
                if (!value) {
                    return std::nullopt;
                }
                unit = *value;
                isUnit = true;
            } else if (DigitValue(c, 8) >= 0) {
                --pos;
                unit = *ReadNumber(line, pos, 8, 3);
                isUnit = true;
            }
        }
        if (!isUnit) {
            if (pendingHigh != 0) {
                return std::nullopt;
            }
            out += c; // bytes of the file pass as they are
            continue;
        }
        if (unit >= 0xD800 && unit < 0xDC00) {
            if (pendingHigh != 0) {
                return std::nullopt;
            }
            pendingHigh = char16_t(unit);
        } else if (unit >= 0xDC00 && unit < 0xE000) {
            if (pendingHigh == 0) {
                return std::nullopt;
            }
            AppendUtf8(out, 0x10000 + ((char32_t(pendingHigh) - 0xD800) << 10) + (unit - 0xDC00));
            pendingHigh = 0;
        } else {
            if (pendingHigh != 0) {
                return std::nullopt;
            }
            AppendUtf8(out, unit);
        }
    }
    if (pos >= line.size() || pendingHigh != 0) {
        return std::nullopt; // no closing delimiter, or half a pair
    }
    ++pos;
    return out;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool OnlyBlanksFrom(std::string_view line, std::size_t pos) {
    return std::all_of(line.begin() + std::ptrdiff_t(pos), line.end(), IsBlank);
}

} // namespace

std::optional<std::string> ReadWineRegistryString(std::string_view text, std::string_view key,
                                                  std::string_view valueName) {
    bool inKey = false;
    bool continued = false; // the previous line ended in a backslash
    for (std::size_t lineNo = 0; !text.empty(); ++lineNo) {
        const std::size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (lineNo == 0) {
            if (line != kHeader) {
                return std::nullopt;
            }
            continue;
        }
        // Long binary values go on over several lines, each but the last
        // ending in a backslash.
        const bool wasContinued = continued;
        continued = !line.empty() && line.back() == '\\';
        if (wasContinued || line.empty() || line[0] == ';' || line[0] == '#') {
            continue;
        }

        std::size_t pos = 1;
        if (line[0] == '[') {
            const auto name = ReadEscaped(line, pos, ']');
            if (!name) {
                return std::nullopt;
            }
            inKey = EqualsIgnoringAsciiCase(*name, key);
            continued = false;
            continue;
        }
        std::optional<std::string> name;
        if (line[0] == '@') {
            name = std::string();
        } else if (line[0] == '"') {
            name = ReadEscaped(line, pos, '"');
        }
        if (!name || pos >= line.size() || line[pos] != '=') {
            return std::nullopt;
        }
        ++pos;
        if (!inKey || !EqualsIgnoringAsciiCase(*name, valueName)) {
            continue;
        }
        if (pos >= line.size() || line[pos] != '"') {
            return std::nullopt; // a number, binary data or an expandable string
        }
        ++pos;
        auto value = ReadEscaped(line, pos, '"');
        return value && OnlyBlanksFrom(line, pos) ? value : std::nullopt;
    }
    return std::nullopt;
}

} // namespace civ::civfile
