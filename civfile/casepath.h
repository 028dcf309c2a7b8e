#pragma once

// Following a path written for a file system that ignores letter case (the
// game's, on Windows) on one that does not.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace civ::civfile {

struct CaseMatch {
    std::filesystem::path path; // base followed by every part, in the spelling chosen
    bool complete = false;      // every part was found as a directory
};

// `base` followed by `parts`, each matched without regard to ASCII case. Of
// several spellings of a part, the exact one is preferred, then one under
// which the rest of the path exists as directories, then the first in byte
// order. Once a part is missing, the rest is appended as it stands. Linear in
// the number of parts: looking ahead has a fixed budget, and matching stops
// where the path grows longer than the system could open.
CaseMatch MatchPathIgnoringCase(const std::filesystem::path& base,
                                std::span<const std::string> parts);

// A path as the system's own path type: bytes as they are on POSIX, UTF-8
// elsewhere; and back.
std::filesystem::path PathFromUtf8(std::string_view text);
std::string PathToUtf8(const std::filesystem::path& path);

} // namespace civ::civfile
