/*
 * Reads one scalar out of YAML text by its path of nested keys, in a single pass over the lines
 * and without building a tree. ReadScalar keeps a stack of the mappings around the current line,
 * judged by indentation, and compares it with the wanted path. The matching entry's value goes to
 * Scalar, which hands quoted text to Quoted; quoted keys are read by Quoted too. A missing key and
 * a value form outside this small subset both answer nothing.
 */
#include "gamefolder/yamlscan.h"

#include <vector>

namespace civ::gamefolder {

namespace {

std::string_view TrimEnd(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// A quoted scalar starting at s[0]; `rest` gets what follows the closing quote.
std::optional<std::string> Quoted(std::string_view s, std::string_view& rest) {
    const char quote = s[0];
    std::string out;
    std::size_t i = 1;
    while (i < s.size()) {
        const char c = s[i++];
        if (c == quote) {
            if (quote == '\'' && i < s.size() && s[i] == '\'') {
                out += '\''; // '' stands for one quote
                ++i;
                continue;
            }
            rest = s.substr(i);
            return out;
        }
        // Only double quotes have backslash escapes: 'C:\Games' in single quotes keeps its
        // backslash as it stands.
        if (c == '\\' && quote == '"' && i < s.size()) {
            const char e = s[i++];
            switch (e) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            default:
                return std::nullopt; // an escape these files never hold
            }
            continue;
        }
        out += c;
    }
    return std::nullopt;
}

// The value part of a "key: value" line as a scalar.
std::optional<std::string> Scalar(std::string_view s) {
    if (s.empty()) {
        return std::nullopt;
    }
    if (s[0] == '"' || s[0] == '\'') {
        std::string_view rest;
        auto value = Quoted(s, rest);
        // When Quoted fails, `rest` is still empty, so this search is harmless before `value` is
        // tested.
        const std::size_t next = rest.find_first_not_of(" \t");
        if (!value || (next != std::string_view::npos && rest[next] != '#')) {
            return std::nullopt;
        }
        return value;
    }
    // Flow collections, block scalars, anchors, aliases and tags are more
    // than a folder name needs.
    if (std::string_view("[{|>&*!%@`").find(s[0]) != std::string_view::npos) {
        return std::nullopt;
    }
    // A '#' opens a comment only after a space: "Games # old" gives "Games", while "C#Games" stays
    // whole.
    const std::size_t comment = s.find(" #");
    return std::string(TrimEnd(s.substr(0, comment)));
}

std::optional<std::string> ReadScalar(std::string_view text,
                                      std::span<const std::string_view> path) {
    if (path.empty()) {
        return std::nullopt;
    }
    struct Open {
        std::size_t indent;
        std::string key;
    };
    // Indents grow strictly from bottom to top, since a line first closes every mapping at its own
    // indent or deeper.
    std::vector<Open> open; // the mappings the current line is inside
    while (!text.empty()) {
        const std::size_t eol = text.find('\n');
        std::string_view line = TrimEnd(text.substr(0, eol));
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);

        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string_view::npos || line[indent] == '#' || line == "---") {
            continue;
        }
        // Depth is counted in spaces alone, so a tab in the indentation ends the read with
        // nothing.
        if (line[indent] == '\t' || line == "...") {
            return std::nullopt;
        }
        // With mappings open at 0, 2 and 4, a line at indent 2 closes the last two and leaves the
        // one at 0 as its parent.
        while (!open.empty() && open.back().indent >= indent) {
            open.pop_back();
        }
        std::string_view body = line.substr(indent);
        if (body[0] == '-') {
            continue; // a list item: nothing here is looked for in lists
        }
        std::string key;
        std::string_view afterKey;
        if (body[0] == '"' || body[0] == '\'') {
            auto quoted = Quoted(body, afterKey);
            if (!quoted || afterKey.empty() || afterKey[0] != ':') {
                continue;
            }
            key = std::move(*quoted);
            afterKey.remove_prefix(1);
        } else {
            // The colon must be followed by a space or end the line, so "path: C:/Games" splits
            // into "path" and "C:/Games". For "library:" the cut is the last character, 7, and the
            // value is empty.
            const std::size_t colon = body.find(": ");
            const bool endsInColon = !body.empty() && body.back() == ':';
            if (colon == std::string_view::npos && !endsInColon) {
                continue; // the rest of a multi-line value, or not a mapping entry
            }
            const std::size_t cut = colon == std::string_view::npos ? body.size() - 1 : colon;
            key = std::string(TrimEnd(body.substr(0, cut)));
            afterKey = body.substr(std::min(body.size(), cut + 1));
        }
        const std::size_t start = afterKey.find_first_not_of(" \t");
        const std::string_view value =
            start == std::string_view::npos ? std::string_view() : afterKey.substr(start);
        // The depth test comes first because it keeps both path[open.size()] and path[i] in range.
        // It must also run before `key` is moved onto the stack.
        const bool isPath = open.size() + 1 == path.size() && key == path[open.size()] && [&] {
            for (std::size_t i = 0; i < open.size(); ++i) {
                if (open[i].key != path[i]) {
                    return false;
                }
            }
            return true;
        }();
        if (value.empty() || value[0] == '#') {
            if (isPath) {
                return std::nullopt; // a mapping or an empty value, not a folder
            }
            // Pushed even when off the wanted path, so that entries below it are not taken for
            // those of an outer mapping.
            open.push_back({indent, std::move(key)});
            continue;
        }
        // The first match settles the answer, even if Scalar refuses its value; a later duplicate
        // is not tried.
        if (isPath) {
            return Scalar(value);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> ReadYamlScalar(std::string_view text,
                                          std::span<const std::string_view> path) {
    try {
        return ReadScalar(text, path);
    } catch (...) {
        // Only allocation can fail.
        return std::nullopt;
    }
}

} // namespace civ::gamefolder
