#pragma once

// What one Wine prefix tells of the game: the setup key in its registry file
// (system.reg), its Windows path mapped through the prefix's dosdevices
// drive links, and game folders in its Program Files folders.

#include <filesystem>
#include <optional>
#include <vector>

namespace civ::gamefolder {

struct PrefixFinds {
    std::optional<std::filesystem::path> installFolder;   // named by the setup key, existing
    std::vector<std::filesystem::path> programFilesGames; // recognised by their layout
};

// What each prefix holds, probed on a few threads; the answers in the order
// given. A prefix whose probe fails counts as one where nothing was found.
std::vector<PrefixFinds> ProbePrefixes(const std::vector<std::filesystem::path>& prefixes);

} // namespace civ::gamefolder
