#include "gamefolder/winereg.h"

#include "civfile/text.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace civ::gamefolder {

namespace {

using civfile::text::AppendUtf8;
using civfile::text::AsciiLower;
using civfile::text::EqualsIgnoringAsciiCase;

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

// One line of the text from `pos`, without its line end; `pos` moves to the
// next line.
std::string_view NextLine(std::string_view text, std::size_t& pos) {
    const std::size_t eol = text.find('\n', pos);
    std::string_view line = text.substr(pos, eol == std::string_view::npos ? eol : eol - pos);
    pos = eol == std::string_view::npos ? text.size() : eol + 1;
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

// Whether the line before the one starting at `lineStart` ends in a
// backslash, making this line part of a long value rather than a key.
bool ContinuesAValue(std::string_view text, std::size_t lineStart) {
    if (lineStart == 0) {
        return false;
    }
    std::size_t end = lineStart - 1; // the '\n'
    if (end > 0 && text[end - 1] == '\r') {
        --end;
    }
    return end > 0 && text[end - 1] == '\\';
}

// The value `valueName` in the section whose key line starts at `pos`: the
// lines up to the next key line. Nothing when it is missing, is not a plain
// string, or the section holds a line that is not a value.
std::optional<std::string> ReadValueInSection(std::string_view text, std::size_t pos,
                                              std::string_view valueName) {
    NextLine(text, pos); // the key line itself
    bool continued = false;
    while (pos < text.size()) {
        const std::string_view line = NextLine(text, pos);
        // Long binary values go on over several lines, each but the last
        // ending in a backslash.
        const bool wasContinued = continued;
        continued = !line.empty() && line.back() == '\\';
        if (wasContinued || line.empty() || line[0] == ';' || line[0] == '#') {
            continue;
        }
        if (line[0] == '[') {
            return std::nullopt; // the next key
        }
        std::size_t at = 1;
        std::optional<std::string> name;
        if (line[0] == '@') {
            name = std::string();
        } else if (line[0] == '"') {
            name = ReadEscaped(line, at, '"');
        }
        if (!name || at >= line.size() || line[at] != '=') {
            return std::nullopt;
        }
        ++at;
        if (!EqualsIgnoringAsciiCase(*name, valueName)) {
            continue;
        }
        if (at >= line.size() || line[at] != '"') {
            return std::nullopt; // a number, binary data or an expandable string
        }
        ++at;
        auto value = ReadEscaped(line, at, '"');
        return value && OnlyBlanksFrom(line, at) ? value : std::nullopt;
    }
    return std::nullopt;
}

// A key name as it stands between the brackets of its line, in lower case.
std::string EscapedLower(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '\\') {
            out += '\\';
        }
        out += AsciiLower(c);
    }
    return out;
}

// Whether `text` starts with `lower` (in lower case), ignoring ASCII case.
// Compared from the end: the keys of a registry file share their beginnings
// ("Software\\..."), so the end tells them apart at once.
bool EndsMatchIgnoringCase(std::string_view text, std::string_view lower) {
    if (text.size() < lower.size()) {
        return false;
    }
    for (std::size_t i = lower.size(); i-- > 0;) {
        if (AsciiLower(text[i]) != lower[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::string> ReadWineRegistryString(std::string_view text,
                                                  std::span<const std::string_view> keys,
                                                  std::string_view valueName) try {
    std::size_t pos = 0;
    if (keys.empty() || NextLine(text, pos) != kHeader) {
        return std::nullopt;
    }
    // Key lines are found by their bracket at the start of a line (memchr
    // runs through megabytes in well under a millisecond) and compared in
    // the escaped form Wine writes, closing bracket included.
    std::vector<std::string> wanted;
    for (std::string_view key : keys) {
        wanted.push_back(EscapedLower(key) + "]");
    }
    std::vector<std::vector<std::size_t>> sections(keys.size());
    for (std::size_t at = text.find('[', pos); at != std::string_view::npos;
         at = text.find('[', at + 1)) {
        if (text[at - 1] != '\n' || ContinuesAValue(text, at)) {
            continue; // inside a line, or part of a long value
        }
        const std::string_view name = text.substr(at + 1);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (EndsMatchIgnoringCase(name, wanted[k])) {
                sections[k].push_back(at);
            }
        }
    }
    for (const std::vector<std::size_t>& starts : sections) {
        for (std::size_t start : starts) {
            if (auto value = ReadValueInSection(text, start, valueName)) {
                return value;
            }
        }
    }
    return std::nullopt;
} catch (...) {
    return std::nullopt; // only allocation can fail
}

std::optional<std::string> ReadWineRegistryString(std::string_view text, std::string_view key,
                                                  std::string_view valueName) {
    return ReadWineRegistryString(text, std::span<const std::string_view>(&key, 1), valueName);
}

} // namespace civ::gamefolder
