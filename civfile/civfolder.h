#pragma once

// Where the game keeps its civilizations: the installation folder followed
// by Users/default/Civilizations/. The installation folder comes from
// TARNVALE_DIR, else (on Linux) from the registry file of the Wine prefix
// the game is installed in, else (on Windows) from the registry.

#include <filesystem>
#include <string>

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

} // namespace civ::civfile
