#pragma once

// Reading a string value out of a Wine prefix's registry file (system.reg):
// a text file of bracketed key sections, each followed by its values, with
// names and strings quoted and backslash-escaped.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace civ::gamefolder {

// `key` is the path below the hive with single backslashes, for example
// "Software\Quorvel\Setup\TARNVALE"; key and value names are matched without
// regard to ASCII case, as the registry does. Answers the value as UTF-8, or
// nothing when the text is not a registry file, when the key or the value is
// missing, when the value is not a plain string, or at anything unexpected.
//
// Only the sections of `key` are parsed: its line is found first by a
// search of the text (key names as Wine writes them: plain ASCII with
// doubled backslashes), so a file of many megabytes costs one quick pass.
std::optional<std::string> ReadWineRegistryString(std::string_view text, std::string_view key,
                                                  std::string_view valueName);

// The same for several keys in one pass: the value under the first of `keys`
// that has it.
std::optional<std::string> ReadWineRegistryString(std::string_view text,
                                                  std::span<const std::string_view> keys,
                                                  std::string_view valueName);

} // namespace civ::gamefolder
