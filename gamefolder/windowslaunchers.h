#pragma once

// Where the launchers of Windows keep the game, read from the registry and
// their own files: each function answers the game folders it found
// (recognised by their layout), in the launcher's order, each with its
// source for the player. The lookup drops what it has already.

#include "gamefolder/launchers.h"
#include "gamefolder/registry.h"

#include <filesystem>
#include <vector>

namespace civ::gamefolder {

// Steam's root (HKCU SteamPath, else HKLM InstallPath), every library its
// steamapps\libraryfolders.vdf and config\libraryfolders.vdf list, and the
// games in each library's steamapps\common.
std::vector<FoundFolder> FindSteamGames(const Registry& registry);

// The "path" of every key below HKLM\Software\GOG.com\Games.
std::vector<FoundFolder> FindGogGalaxyGames(const Registry& registry);

// The InstallLocation of every *.item manifest in
// <ProgramData>\Epic\EpicGamesLauncher\Data\Manifests, with its DisplayName.
std::vector<FoundFolder> FindEpicGames(const std::filesystem::path& programData);

// Game folders one and two levels below Program Files, Program Files (x86)
// and Games on each of `drives` (their roots, "C:\").
std::vector<FoundFolder> FindGamesOnDrives(const std::vector<std::filesystem::path>& drives);

// The roots of this machine's fixed drives on Windows; elsewhere none.
std::vector<std::filesystem::path> FixedDrives();

} // namespace civ::gamefolder
