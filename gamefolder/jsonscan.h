#pragma once

// Reading string values out of the JSON files that launchers keep (Heroic's
// game settings and lists of installed games).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace civ::gamefolder {

// The string values of every object member named `name`, at any depth, in
// the order of the text; members of that name whose value is not a string
// are left out. Nothing when the text is not JSON (or nests deeper than any
// launcher's file does).
std::optional<std::vector<std::string>> FindJsonStrings(std::string_view text,
                                                        std::string_view name);

} // namespace civ::gamefolder
