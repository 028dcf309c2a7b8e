#pragma once

// Where the game keeps its civilizations: the installation folder followed
// by Users/default/Civilizations/. The installation folder comes from
// TARNVALE_DIR, else (on Linux) from the registry file of the Wine prefix
// the game is installed in, else (on Windows) from the registry.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace civ::civfile {

// The process environment the lookup reads; empty strings stand for unset.
struct FolderEnvironment {
    std::string tarnvaleDir; // TARNVALE_DIR: the installation folder itself
    std::string winePrefix;  // WINEPREFIX
    std::string home;        // HOME, for ~/.wine
};

FolderEnvironment ProcessEnvironment();

// The civilizations folder, ending with a separator; empty when the game's
// folder is not found, so files go to the current directory.
std::filesystem::path FindCivFolder(const FolderEnvironment& env);

// The parts of the lookup, each answering nothing when it finds nothing.
std::optional<std::filesystem::path> FindWineInstallFolder(const FolderEnvironment& env);

// A Windows path ("C:\Games\Tarnvale") as a path of this system, through the
// prefix's dosdevices drive links.
std::optional<std::filesystem::path> WinePathToHost(const std::filesystem::path& prefix,
                                                    std::string_view windowsPath);

// `dir` followed by `names`, each matched without regard to ASCII case when
// the exact spelling does not exist, since the game was written for a file
// system that ignores case. A name found in neither spelling is kept as is.
std::filesystem::path MatchNamesIgnoringCase(std::filesystem::path dir,
                                             std::span<const std::string> names);

} // namespace civ::civfile
