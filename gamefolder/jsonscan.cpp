/*
 * Walks JSON text once without building a tree, checking its structure and keeping just the
 * strings stored under one wanted member name. FindJsonStrings makes a Parser, runs Document and
 * then takes the collected strings out of it. Value recurses through arrays and objects, leaving
 * strings to String and other plain values to Scalar, and they all move one shared read position,
 * m_pos. A false from any of them fails the whole text, so strings found before an error are
 * dropped with it.
 */
#include "gamefolder/jsonscan.h"

#include "civfile/text.h"

namespace civ::gamefolder {

namespace {

// Bounds the recursion in Value, so that deep nesting fails instead of exhausting the stack. The
// outermost value has depth 0, so 64 nested arrays pass if the innermost is empty, while a value
// inside the 64th is refused.
constexpr int kMaxDepth = 64;

// Holds views of the text and the name, so both must outlive it. Its results and position are not
// reset, so each parser is for one Document call.
class Parser {
public:
    Parser(std::string_view text, std::string_view name) : m_text(text), m_name(name) {}

    bool Document() {
        // A UTF-8 byte order mark is allowed before the value.
        if (m_text.substr(0, 3) == "\xEF\xBB\xBF") {
            m_pos = 3;
        }
        if (!Value(0)) {
            return false;
        }
        // Blanks may follow the value but nothing else may: "{} x" is refused here.
        SkipSpace();
        return m_pos == m_text.size();
    }

    std::vector<std::string> found;

private:
    void SkipSpace() {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' ||
                                         m_text[m_pos] == '\n' || m_text[m_pos] == '\r')) {
            ++m_pos;
        }
    }

    // Skips blanks even when the character does not match, but then leaves the character itself
    // unread, so a caller can try "]" and go on to read a value.
    bool Take(char c) {
        SkipSpace();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    // Reads exactly four hex digits in either case, shifting each in from the right: "00e9" gives
    // 0xE9. A bad digit leaves m_pos partway through, which does no harm because the parse ends
    // there.
    bool Hex4(char32_t& unit) {
        if (m_pos + 4 > m_text.size()) {
            return false;
        }
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_text[m_pos++];
            unit <<= 4;
            if (c >= '0' && c <= '9') {
                unit |= char32_t(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                unit |= char32_t(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                unit |= char32_t(c - 'A' + 10);
            } else {
                return false;
            }
        }
        return true;
    }

    // Appends to `out` without clearing it, so callers pass an empty string. Bytes from 0x80 up
    // are copied as they stand, with no check that they form valid UTF-8.
    bool String(std::string& out) {
        if (!Take('"')) {
            return false;
        }
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (c == '"') {
                return true;
            }
            // Where char is signed, UTF-8 bytes from 0x80 up would be negative without the cast
            // and be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                return false;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_pos >= m_text.size()) {
                return false;
            }
            const char e = m_text[m_pos++];
            // The two strings must stay in step, since an escape is translated by its index: "n"
            // is at 5 in kFrom, and kTo[5] is the newline.
            static constexpr std::string_view kFrom = "\"\\/bfnrt";
            static constexpr std::string_view kTo = "\"\\/\b\f\n\r\t";
            if (const auto i = kFrom.find(e); i != std::string_view::npos) {
                out += kTo[i];
                continue;
            }
            char32_t unit = 0;
            if (e != 'u' || !Hex4(unit)) {
                return false;
            }
            // Code points above 0xFFFF come as two escapes, a high surrogate and then a low one.
            // Either half alone is an error, as it has no UTF-8 form.
            if (unit >= 0xD800 && unit < 0xDC00) {
                char32_t low = 0;
                if (m_text.substr(m_pos, 2) != "\\u") {
                    return false;
                }
                m_pos += 2;
                if (!Hex4(low) || low < 0xDC00 || low >= 0xE000) {
                    return false;
                }
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            } else if (unit >= 0xDC00 && unit < 0xE000) {
                return false;
            }
            civfile::text::AppendUtf8(out, unit);
        }
        return false;
    }

    bool Scalar() {
        SkipSpace();
        for (std::string_view word : {"true", "false", "null"}) {
            if (m_text.substr(m_pos, word.size()) == word) {
                m_pos += word.size();
                return true;
            }
        }
        // A number, checked loosely: nothing here reads numbers.
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() &&
               std::string_view("+-0123456789.eE").find(m_text[m_pos]) != std::string_view::npos) {
            ++m_pos;
        }
        // At least one character must have been read, which is what refuses a stray letter or a
        // missing value, as in "[1,]".
        return m_pos > start;
    }

    bool Value(int depth) {
        if (depth >= kMaxDepth) {
            return false;
        }
        SkipSpace();
        if (m_pos >= m_text.size()) {
            return false;
        }
        const char c = m_text[m_pos];
        if (c == '"') {
            std::string ignored;
            return String(ignored);
        }
        if (c == '[') {
            ++m_pos;
            if (Take(']')) {
                return true;
            }
            do {
                if (!Value(depth + 1)) {
                    return false;
                }
            } while (Take(','));
            return Take(']');
        }
        if (c == '{') {
            ++m_pos;
            if (Take('}')) {
                return true;
            }
            do {
                std::string key;
                if (!String(key) || !Take(':')) {
                    return false;
                }
                SkipSpace();
                // The key is compared after its escapes are decoded, and letter case counts. The
                // quote is only peeked at, so a value of another type still goes through Value,
                // which checks it and searches inside it: for the name "a", {"a":{"a":"x"}} yields
                // "x".
                if (key == m_name && m_pos < m_text.size() && m_text[m_pos] == '"') {
                    std::string value;
                    if (!String(value)) {
                        return false;
                    }
                    found.push_back(std::move(value));
                } else if (!Value(depth + 1)) {
                    return false;
                }
            } while (Take(','));
            return Take('}');
        }
        return Scalar();
    }

    std::string_view m_text;
    std::string_view m_name;
    std::size_t m_pos = 0;
};

} // namespace

std::optional<std::vector<std::string>> FindJsonStrings(std::string_view text,
                                                        std::string_view name) {
    try {
        Parser parser(text, name);
        if (!parser.Document()) {
            return std::nullopt;
        }
        // The vector is a member of a local object, so without the move it would be copied.
        return std::move(parser.found);
    } catch (...) {
        return std::nullopt; // only allocation can fail
    }
}

} // namespace civ::gamefolder
