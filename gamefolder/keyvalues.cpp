/*
 * Reads nested key-value text into a tree of KeyValue pairs and picks Steam's library paths out of
 * that tree. Lexer hands out one word or brace at a time, and ParsePairs calls itself with the
 * same lexer for each block, so the outer call resumes right after the inner closing brace.
 * ParseKeyValues starts this at depth 0 and gives nothing if any level fails, which
 * SteamLibraryPaths turns into an empty list.
 */
#include "gamefolder/keyvalues.h"

#include "civfile/text.h"

#include <algorithm>

namespace civ::gamefolder {

namespace {

using civfile::text::EqualsIgnoringAsciiCase;

// Limits recursion in ParsePairs. The top level is depth 0, so 31 nested blocks are accepted and
// the 32nd fails the text.
constexpr int kMaxDepth = 32;

enum class Token { Text, Open, Close, End, Bad };

class Lexer {
public:
    explicit Lexer(std::string_view text) : m_text(text) {}

    // `word` is cleared and filled only when a word starts; for a brace or the end it keeps its
    // old content, so callers must look at the token first.
    Token Next(std::string& word) {
        SkipBlanksAndComments();
        if (m_pos >= m_text.size()) {
            return Token::End;
        }
        const char c = m_text[m_pos];
        if (c == '{' || c == '}') {
            ++m_pos;
            return c == '{' ? Token::Open : Token::Close;
        }
        word.clear();
        if (c == '"') {
            return Quoted(word);
        }
        while (m_pos < m_text.size() && !IsSpace(m_text[m_pos]) && m_text[m_pos] != '{' &&
               m_text[m_pos] != '}' && m_text[m_pos] != '"') {
            word += m_text[m_pos++];
        }
        return Token::Text;
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    // Loops because blanks and further comments may follow a comment. A comment on the last line,
    // with no newline, runs to the end of the text.
    void SkipBlanksAndComments() {
        for (;;) {
            while (m_pos < m_text.size() && IsSpace(m_text[m_pos])) {
                ++m_pos;
            }
            if (m_text.substr(m_pos, 2) != "//") {
                return;
            }
            const std::size_t eol = m_text.find('\n', m_pos);
            m_pos = eol == std::string_view::npos ? m_text.size() : eol + 1;
        }
    }

    Token Quoted(std::string& word) {
        ++m_pos;
        while (m_pos < m_text.size()) {
            char c = m_text[m_pos++];
            if (c == '"') {
                return Token::Text;
            }
            // A backslash before any other character is kept as itself, so both D:\Steam and
            // D:\\Steam come out as D:\Steam.
            if (c == '\\' && m_pos < m_text.size()) {
                const char e = m_text[m_pos];
                if (e == '\\' || e == '"') {
                    c = e;
                    ++m_pos;
                } else if (e == 'n' || e == 't') {
                    c = e == 'n' ? '\n' : '\t';
                    ++m_pos;
                }
            }
            word += c;
        }
        return Token::Bad;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

bool IsCondition(std::string_view word) {
    return word.size() > 2 && word.front() == '[' && word.back() == ']' && word[1] == '$';
}

// The pairs up to the closing brace (or the end, at the top level).
bool ParsePairs(Lexer& lexer, std::vector<KeyValue>& out, int depth) {
    for (;;) {
        KeyValue pair;
        switch (lexer.Next(pair.key)) {
        // The text may end only at depth 0 and a brace may close only below it, which is how
        // unbalanced braces are caught. An opening brace with no key falls to the default case.
        case Token::End:
            return depth == 0;
        case Token::Close:
            return depth > 0;
        case Token::Text:
            break;
        default:
            return false;
        }
        // A platform condition such as [$WIN32] may follow a key or a value.
        if (IsCondition(pair.key)) {
            continue;
        }
        std::string word;
        Token next = lexer.Next(word);
        // Steps over one condition between a key and its value or block. One after a value is met
        // as the next key and skipped above. Conditions are not evaluated: the pair is kept
        // whatever the platform.
        if (next == Token::Text && IsCondition(word)) {
            next = lexer.Next(word);
        }
        if (next == Token::Open) {
            if (depth + 1 >= kMaxDepth || !ParsePairs(lexer, pair.children, depth + 1)) {
                return false;
            }
            pair.isBlock = true;
        } else if (next == Token::Text) {
            pair.value = std::move(word);
        } else {
            return false;
        }
        out.push_back(std::move(pair));
    }
}

// The test for empty is needed because all_of is true for an empty range, and "" would pass as a
// number.
bool IsNumber(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::optional<std::vector<KeyValue>> ParseKeyValues(std::string_view text) try {
    Lexer lexer(text);
    std::vector<KeyValue> pairs;
    if (!ParsePairs(lexer, pairs, 0)) {
        return std::nullopt;
    }
    return pairs;
} catch (...) {
    return std::nullopt; // only allocation can fail
}

std::vector<std::string> SteamLibraryPaths(std::string_view text) try {
    std::vector<std::string> paths;
    const auto pairs = ParseKeyValues(text);
    if (!pairs) {
        return paths;
    }
    for (const KeyValue& root : *pairs) {
        if (!root.isBlock || !EqualsIgnoringAsciiCase(root.key, "libraryfolders")) {
            continue;
        }
        for (const KeyValue& entry : root.children) {
            if (!IsNumber(entry.key)) {
                continue; // "contentstatsid" and the like
            }
            // Both forms may be mixed: "0" { "path" "/a" } and "1" "/b" under the root give /a and
            // /b. In a block the first "path" wins and later ones are ignored.
            if (!entry.isBlock) {
                paths.push_back(entry.value);
                continue;
            }
            for (const KeyValue& field : entry.children) {
                if (!field.isBlock && EqualsIgnoringAsciiCase(field.key, "path")) {
                    paths.push_back(field.value);
                    break;
                }
            }
        }
    }
    std::erase_if(paths, [](const std::string& p) { return p.empty(); });
    return paths;
} catch (...) {
    return {}; // only allocation can fail
}

} // namespace civ::gamefolder
