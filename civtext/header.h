#pragma once

// The name line of the text form, "Rome (87 points left)", in each language
// the editor speaks. It is written in the player's language and read in any
// of them, whichever the reader's is, so a text posted by a German player
// opens in an English editor: the forms are data here, not a translation
// that only the language in use would know.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace civ::civtext {

// The languages by Qt's codes ("en", "de", "pt_BR", "zh_CN"), English first.
std::span<const std::string_view> HeaderLanguages();

// The parenthesised points, "(87 Punkte übrig)", in `language` by its plural
// rule; English for a language not in the list.
std::string PointsLeftText(int points, std::string_view language);

// The name before the points of any language's form, or nothing when the
// line does not end with them. The number itself is not checked against
// the words: the points are worked out again from the bonuses.
std::optional<std::string_view> NameBeforePoints(std::string_view line);

} // namespace civ::civtext
