#pragma once

// Reading a string value out of a Wine prefix's registry file (system.reg):
// a text file of bracketed key sections, each followed by its values, with
// names and strings quoted and backslash-escaped.

#include <optional>
#include <string>
#include <string_view>

namespace civ::civfile {

// `key` is the path below the hive with single backslashes, for example
// "Software\Quorvel\Setup\TARNVALE"; key and value names are matched without
// regard to ASCII case, as the registry does. Answers the value as UTF-8, or
// nothing when the text is not a registry file, when the key or the value is
// missing, when the value is not a plain string, or at anything unexpected.
std::optional<std::string> ReadWineRegistryString(std::string_view text, std::string_view key,
                                                  std::string_view valueName);

} // namespace civ::civfile
