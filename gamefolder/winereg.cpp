#include "gamefolder/winereg.h"

#include "civfile/text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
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

// What a line of a key's section says of the value wanted.
enum class Verdict { Next, Found, SectionEnds };

// One line of a section, `continued` telling whether the line before ended
// in a backslash (long binary values go on over several lines). The value
// is `valueName`'s when Found; the section ends at the next key line, at a
// line that is not a value, and at the value wanted when it is no plain
// string.
Verdict SectionLine(std::string_view line, bool& continued, std::string_view valueName,
                    std::optional<std::string>& value) {
    const bool wasContinued = continued;
    continued = !line.empty() && line.back() == '\\';
    if (wasContinued || line.empty() || line[0] == ';' || line[0] == '#') {
        return Verdict::Next;
    }
    if (line[0] == '[') {
        return Verdict::SectionEnds; // the next key
    }
    std::size_t at = 1;
    std::optional<std::string> name;
    if (line[0] == '@') {
        name = std::string();
    } else if (line[0] == '"') {
        name = ReadEscaped(line, at, '"');
    }
    if (!name || at >= line.size() || line[at] != '=') {
        return Verdict::SectionEnds;
    }
    ++at;
    if (!EqualsIgnoringAsciiCase(*name, valueName)) {
        return Verdict::Next;
    }
    if (at >= line.size() || line[at] != '"') {
        return Verdict::SectionEnds; // a number, binary data or an expandable string
    }
    ++at;
    value = ReadEscaped(line, at, '"');
    if (!value || !OnlyBlanksFrom(line, at)) {
        value.reset();
        return Verdict::SectionEnds;
    }
    return Verdict::Found;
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

// The text through a window of the caller's buffer, refilled as it is read.
class Window {
public:
    Window(const RegistryReader& read, std::span<char> buffer, const std::function<bool()>& over)
        : m_read(read), m_buf(buffer.data()), m_cap(buffer.size()), m_over(over) {}

    enum class Line { Read, End, TooLong };

    // The next line, without its line end; `m_lineStart` is where it starts.
    Line NextLine(std::string_view& line) {
        for (;;) {
            const void* eol = std::memchr(m_buf + m_pos, '\n', m_filled - m_pos);
            if (eol != nullptr || (m_eof && !m_interrupted && m_pos < m_filled)) {
                const std::size_t end =
                    eol != nullptr ? std::size_t(static_cast<const char*>(eol) - m_buf) : m_filled;
                m_lineStart = m_pos;
                line = std::string_view(m_buf + m_pos, end - m_pos);
                m_pos = eol != nullptr ? end + 1 : end;
                if (!line.empty() && line.back() == '\r') {
                    line.remove_suffix(1);
                }
                return Line::Read;
            }
            if (m_eof || m_interrupted) {
                return Line::End;
            }
            if (!More() && !m_eof) {
                m_pos = m_filled; // longer than the window: no line of a registry is
                return Line::TooLong;
            }
        }
    }

    // Moves to the next key line: a '[' opening a line that does not go on
    // from the one before. Found by its bracket (memchr runs through
    // megabytes in well under a millisecond).
    bool NextKeyLine() {
        for (;;) {
            if (const void* hit = std::memchr(m_buf + m_pos, '[', m_filled - m_pos)) {
                const std::size_t at = std::size_t(static_cast<const char*>(hit) - m_buf);
                if (at == 0 || m_buf[at - 1] != '\n' || ContinuesAValue(at - 1)) {
                    m_pos = at + 1; // inside a line, or part of a long value
                    continue;
                }
                m_pos = at;
                return true;
            }
            m_pos = m_filled;
            if (!More()) {
                return false;
            }
        }
    }

    // Which of `wanted` (key names in the escaped lower-case form, closing
    // bracket included) the key line here names, of those not yet `done`;
    // wanted.size() for none. Compared in place, from the end: the keys of
    // a registry file share their beginnings ("Software\\..."), so the end
    // tells them apart at once, and most lines are passed over without
    // being read to their end.
    std::size_t KeyHere(const std::vector<std::string>& wanted, const RegistryValues& done) {
        for (std::size_t k = 0; k < wanted.size(); ++k) {
            if (done[k]) {
                continue;
            }
            while (m_filled - m_pos < wanted[k].size() + 1 && More()) {
            }
            const std::string_view here(m_buf + m_pos + 1, m_filled - m_pos - 1);
            if (EndsMatchIgnoringCase(here, wanted[k])) {
                return k;
            }
        }
        m_pos += 1; // past the bracket
        return wanted.size();
    }

    // Back to the start of the line NextLine gave last.
    void Unread() { m_pos = m_lineStart; }
    bool Interrupted() const { return m_interrupted; }

private:
    // Whether the line ending at `eol` ends in a backslash.
    bool ContinuesAValue(std::size_t eol) const {
        std::size_t end = eol;
        if (end > 0 && m_buf[end - 1] == '\r') {
            --end;
        }
        return end > 0 && m_buf[end - 1] == '\\';
    }

    // Moves what is still to be read to the front of the window, with the
    // line end before it, and reads on. False at the end of the text, once
    // the lookup is over, or when the window is full.
    bool More() {
        if (m_eof) {
            return false;
        }
        if (m_over && m_over()) {
            m_eof = m_interrupted = true;
            return false;
        }
        const std::size_t keep = m_pos >= kContext ? m_pos - kContext : 0;
        if (keep > 0) {
            std::memmove(m_buf, m_buf + keep, m_filled - keep);
            m_filled -= keep;
            m_pos -= keep;
            m_lineStart = m_lineStart >= keep ? m_lineStart - keep : 0;
        }
        if (m_filled == m_cap) {
            return false;
        }
        const std::size_t got = m_read(m_buf + m_filled, m_cap - m_filled);
        if (got == 0) {
            m_eof = true;
            return false;
        }
        m_filled += got;
        return true;
    }

    static constexpr std::size_t kContext = 3; // "\\\r\n" before a line

    const RegistryReader& m_read;
    char* m_buf;
    std::size_t m_cap;
    const std::function<bool()>& m_over;
    std::size_t m_filled = 0;
    std::size_t m_pos = 0;
    std::size_t m_lineStart = 0;
    bool m_eof = false;
    bool m_interrupted = false;
};

} // namespace

std::optional<RegistryValues> FindWineRegistryStrings(const RegistryReader& read,
                                                      std::span<char> buffer,
                                                      std::span<const std::string_view> keys,
                                                      std::string_view valueName, bool stopAtFirst,
                                                      const std::function<bool()>& over) try {
    Window text(read, buffer, over);
    std::string_view line;
    if (keys.empty() || buffer.empty() || text.NextLine(line) != Window::Line::Read ||
        line != kHeader) {
        return std::nullopt;
    }
    // Key lines are compared in the escaped form Wine writes, closing
    // bracket included.
    std::vector<std::string> wanted;
    for (std::string_view key : keys) {
        wanted.push_back(EscapedLower(key) + "]");
    }
    RegistryValues values(keys.size());
    while (text.NextKeyLine()) {
        const std::size_t k = text.KeyHere(wanted, values);
        if (k == keys.size() || text.NextLine(line) != Window::Line::Read) {
            continue;
        }
        // The first of the key's sections that has the value gives it.
        bool continued = false;
        for (;;) {
            const Window::Line got = text.NextLine(line);
            if (got != Window::Line::Read) {
                break;
            }
            const Verdict verdict = SectionLine(line, continued, valueName, values[k]);
            if (verdict == Verdict::Next) {
                continue;
            }
            if (verdict == Verdict::SectionEnds && !line.empty() && line[0] == '[') {
                text.Unread(); // the next key line
            }
            break;
        }
        if (k == 0 && stopAtFirst && values[0]) {
            return values;
        }
    }
    if (text.Interrupted()) {
        return std::nullopt; // not read to its end: nothing certain
    }
    return values;
} catch (...) {
    return std::nullopt; // only allocation can fail
}

std::optional<std::string> ReadWineRegistryString(std::string_view text,
                                                  std::span<const std::string_view> keys,
                                                  std::string_view valueName) {
    const RegistryReader read = [&text](char* into, std::size_t room) {
        const std::size_t n = std::min(room, text.size());
        std::memcpy(into, text.data(), n);
        text.remove_prefix(n);
        return n;
    };
    std::string buffer(std::min<std::size_t>(text.size() + 1, kRegistryLineCap), '\0');
    const auto values = FindWineRegistryStrings(read, buffer, keys, valueName, true, {});
    if (values) {
        for (const std::optional<std::string>& value : *values) {
            if (value) {
                return value;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> ReadWineRegistryString(std::string_view text, std::string_view key,
                                                  std::string_view valueName) {
    return ReadWineRegistryString(text, std::span<const std::string_view>(&key, 1), valueName);
}

} // namespace civ::gamefolder
