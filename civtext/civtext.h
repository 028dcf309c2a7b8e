#pragma once

// A civilization as text that players can read, post and paste back: a name
// line with the points left (in the player's language, read in any), then each chosen bonus on an
// indented line under its category's label. Blank lines and lines starting with '#' are ignored.
// Text is UTF-8 here; the .civ file's name is Windows-1252 (civfile/cp1252.h).

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace civ {
class CCivilization;
}

namespace civ::civtext {

// The text of the civilization with this name and these bonus ids, applied
// as Open applies them (catalog order, each once, unknown ids left out).
// Every line ends with '\n'. The name line's points are in `language`
// (civtext/header.h); the labels are the game's in every language.
std::string FormatCivText(std::string_view nameUtf8, std::span<const std::int32_t> ids,
                          std::string_view language = "en");
// The same for a civilization the ids were applied to already (ApplyFileIds).
std::string FormatAppliedCivText(std::string_view nameUtf8, const CCivilization& civ,
                                 std::string_view language = "en");

struct TextLine {
    std::size_t number = 0; // from 1
    std::string text;       // without the blanks around it

    bool operator==(const TextLine&) const = default;
};

// The largest text read as a civilization, from a file, standard input or
// the clipboard; a civilization's text is a few hundred bytes.
inline constexpr std::size_t kMaxTextSize = 1 << 20;

struct ParsedCivText {
    // False when nothing in the text names a civilization: no name line with
    // its points, no category and no bonus. Such a text must change nothing.
    bool recognised = false;
    std::string name;                   // UTF-8 as written, without the blanks around it
    std::vector<std::int32_t> ids;      // in catalog order, each once
    std::vector<TextLine> unrecognised; // lines that matched nothing, the first ones
    std::size_t unrecognisedCount = 0;  // all of them, kept or not

    bool operator==(const ParsedCivText&) const = default;
};

// Reads any bytes: a bonus line counts when it is, blanks around it aside,
// exactly the label of a bonus of the category named above it. Of the lines
// that match nothing only the first `keepAtMost` are kept, and all counted.
ParsedCivText ParseCivText(std::string_view utf8,
                           std::size_t keepAtMost = std::numeric_limits<std::size_t>::max());

} // namespace civ::civtext
