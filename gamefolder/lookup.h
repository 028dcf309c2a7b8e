#pragma once

// Where the game keeps its civilizations: the installation folder followed
// by Users/default/Civilizations/. The installation folder comes from, in
// this order: TARNVALE_DIR; the folder the player chose; the setup key in
// the registry file of a Wine prefix ($WINEPREFIX, then the prefixes of
// Steam's Proton, Lutris, Bottles, Heroic, PlayOnLinux, Phoenicis, CrossOver
// and ~/Games, then ~/.wine); a folder recognised by its own layout where
// those launchers install games; on Windows, the setup key in the registry
// (64-bit view, then 32-bit), then the games of Steam, GOG Galaxy and the
// Epic launcher, then folders recognised by their layout in Program Files
// and \Games on each fixed drive. The steps are listed in that order in
// Lookup (lookup.cpp).

#include "gamefolder/registry.h"
#include "gamefolder/walk.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace civ::gamefolder {

// What the lookup reads; empty strings stand for unset. Passed in, so the
// tests build fake homes in a temporary folder.
struct FolderEnvironment {
    std::string tarnvaleDir;  // TARNVALE_DIR: the installation folder itself
    std::string winePrefix;   // WINEPREFIX
    std::string home;         // HOME: ~/.wine and the launchers' folders
    std::string steamDir;     // STEAM_DIR
    std::string chosenFolder; // the game folder the player chose in the editor
    // What Windows has (tests set them elsewhere too):
    std::string programData;              // %ProgramData%: the Epic launcher's manifests
    std::vector<std::string> fixedDrives; // the fixed drives' roots, "C:\\"
    const Registry* registry = nullptr;   // null: the system's (empty elsewhere)
};

// The process's environment variables and, on Windows, its fixed drives;
// chosenFolder is left empty (it comes from the editor's settings). Windows
// has no home of launchers and Wine prefixes: there HOME, WINEPREFIX and
// STEAM_DIR (Unix paths, under Wine) are not read.
FolderEnvironment ProcessEnvironment();

// One installation of the game.
struct GameInstallation {
    std::filesystem::path gameFolder; // the installation folder
    std::filesystem::path civFolder;  // its civilizations folder, ending with a separator
    std::string source;               // where it was found, for the player: "Steam (Proton)"
};

// Every installation found, in lookup order (the first is the one in use),
// each folder once, within the default bounds. Never throws; reads only
// regular files, with caps.
std::vector<GameInstallation> FindGameInstallations(const FolderEnvironment& env);

// The lookup within bounds: every installation found before the budget ran
// out or `cancel` was set (checked at every folder and every mebibyte read).
struct LookupOptions {
    LookupLimits limits;
    const std::atomic<bool>* cancel = nullptr;
    // Told the installation in use as soon as it is certain (every step
    // before the one that found it is done), on the lookup's thread.
    std::function<void(const GameInstallation&)> onFirst;
};
struct LookupAnswer {
    std::vector<GameInstallation> installations;
    bool cutShort = false; // by the budget or `cancel`: there may be more
    LookupCounts counts;
};
LookupAnswer FindGameInstallations(const FolderEnvironment& env, const LookupOptions& options);

// The civilizations folder of FindGameInstallations' first answer; empty
// when the game is not found, so files go to the current directory.
std::filesystem::path FindCivFolder(const FolderEnvironment& env);

} // namespace civ::gamefolder
