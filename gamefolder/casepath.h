#pragma once

// Following a path written for a file system that ignores letter case (the
// game's, on Windows) on one that does not.

#include <filesystem>
#include <span>
#include <string>

namespace civ::gamefolder {

struct CaseMatch {
    std::filesystem::path path; // base followed by every part, in the spelling chosen
    bool complete = false;      // every part was found as a directory
};

// `base` followed by `parts`, each matched as Windows matches file names
// (civfile's SameNameIgnoringCase: ASCII and Windows-1252 letters). Of
// several spellings of a part, the exact one is preferred, then one under
// which the rest of the path exists as directories, then the first in byte
// order. Once a part is missing, the rest is appended as it stands. Linear in
// the number of parts: looking ahead has a fixed budget, and matching stops
// where the path grows longer than the system could open.
CaseMatch MatchPathIgnoringCase(const std::filesystem::path& base,
                                std::span<const std::string> parts);

} // namespace civ::gamefolder
