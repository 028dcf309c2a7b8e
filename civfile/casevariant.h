#pragma once

// The game runs where file names ignore letter case: to it, "Rome.civ" and
// "ROME.civ" are one file. On a file system that tells them apart, the editor
// must not make a second file beside the first, nor miss the one there.

#include <filesystem>
#include <optional>
#include <string_view>

namespace civ::civfile {

// Whether two file names (UTF-8) are one name where letter case is ignored,
// as Windows compares them, for every letter a civilization name can hold
// (ASCII and the Windows-1252 letters).
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

// The regular file in `folder` whose name differs from `name` in letter case
// only, when no file of exactly that name exists; of several, the same one
// every time. Nothing when the exact name exists, none differs only in case,
// or the folder cannot be read. Never throws.
std::optional<std::filesystem::path> FindCaseVariant(const std::filesystem::path& folder,
                                                     std::string_view name);

} // namespace civ::civfile
