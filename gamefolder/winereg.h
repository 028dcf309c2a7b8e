#pragma once

// Reading a string value out of a Wine prefix's registry file (system.reg):
// a text file of bracketed key sections, each followed by its values, with
// names and strings quoted and backslash-escaped.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// The value under each of `keys`, one per key.
using RegistryValues = std::vector<std::optional<std::string>>;
// Hands over the next bytes of the file: up to `room` into `into`; 0 at the end.
using RegistryReader = std::function<std::size_t(char* into, std::size_t room)>;

// No line of a registry file is this long; a longer one is no value.
inline constexpr std::size_t kRegistryLineCap = std::size_t(1) << 20;

// The same read piece by piece through `buffer` (its size is the longest
// line read; a longer line is no value), never holding the whole file: each
// key's value (of the first of its sections that has it). With `stopAtFirst`
// the reading stops once the first key's value is found. `over` is asked
// before each refill; once it answers true the reading stops, answering
// nothing. Nothing also when the text is not a registry file.
std::optional<RegistryValues> FindWineRegistryStrings(const RegistryReader& read,
                                                      std::span<char> buffer,
                                                      std::span<const std::string_view> keys,
                                                      std::string_view valueName, bool stopAtFirst,
                                                      const std::function<bool()>& over);

} // namespace civ::gamefolder
