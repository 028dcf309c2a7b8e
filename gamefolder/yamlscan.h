#pragma once

// Reading single values out of the small YAML files that launchers keep
// (Lutris's game files, Bottles' bottle.yml): nested block mappings of
// "key: value" lines, values plain or quoted. Anything else (flow
// collections, block scalars, tabs for indentation) is skipped or counts as
// "not found".

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace civ::gamefolder {

// The scalar at `path` (mapping keys from the top, matched exactly), or
// nothing when it is absent, is not a single-line scalar, or the text cannot
// be read that far.
std::optional<std::string> ReadYamlScalar(std::string_view text,
                                          std::span<const std::string_view> path);

} // namespace civ::gamefolder
