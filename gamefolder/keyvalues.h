#pragma once

// A reader for the text key-value format of Steam's library list
// (libraryfolders.vdf): quoted or bare keys, each followed by a quoted or bare
// value or by a block in braces; "//" comments.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace civ::gamefolder {

struct KeyValue {
    std::string key;
    std::string value;              // when not a block
    std::vector<KeyValue> children; // when a block
    bool isBlock = false;
};

// The pairs at the top level; nothing when the text is not of this format
// (unbalanced braces, an unterminated string, a key without a value, nesting
// deeper than any real file has).
std::optional<std::vector<KeyValue>> ParseKeyValues(std::string_view text);

// The library folders listed in a libraryfolders.vdf: the "path" of each
// numbered block, or the value of each numbered key in the older form. Empty
// when there are none or the text cannot be read.
std::vector<std::string> SteamLibraryPaths(std::string_view text);

} // namespace civ::gamefolder
