#pragma once

// The game runs where file names ignore letter case: to it, "Rome.civ" and
// "ROME.civ" are one file. On a file system that tells them apart, the editor
// must not make a second file beside the first, nor miss the one there.

#include <filesystem>
#include <optional>
#include <string_view>

namespace civ::civfile {

// The regular file in `folder` whose name differs from `name` in letter case
// only (SameNameIgnoringCase), when no file of exactly that name exists; of
// several, the same one every time. Nothing when the exact name exists, none
// differs only in case, or the folder cannot be read. Never throws.
std::optional<std::filesystem::path> FindCaseVariant(const std::filesystem::path& folder,
                                                     std::string_view name);

} // namespace civ::civfile
