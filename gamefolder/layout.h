#pragma once

// The game's own layout: an installation folder holds its civilizations in
// Users/default/Civilizations, in any letter case. How folders are
// recognised as the game's where no registry names them.

#include "gamefolder/casepath.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace civ::gamefolder {

inline const std::array<std::string, 3> kCivParts = {"Users", "default", "Civilizations"};

// The civilizations folder of a game folder, ending with a separator, and
// whether it exists.
CaseMatch CivFolderOf(const std::filesystem::path& gameFolder);

// Whether `folder` holds a civilizations folder.
bool HoldsCivFolder(const std::filesystem::path& folder);

// The folders in `dir` that hold a civilizations folder, in byte order.
std::vector<std::filesystem::path> GamesIn(const std::filesystem::path& dir);

// The game folders one and two levels below `dir`: a game's own folder, or
// its maker's folder with the game in it.
std::vector<std::filesystem::path> GamesOneOrTwoLevelsIn(const std::filesystem::path& dir);

// `folder` itself when it holds a civilizations folder, else GamesIn(folder).
std::vector<std::filesystem::path> GamesAtOrIn(const std::filesystem::path& folder);

// The game folder for a folder the player picked, which may be the game
// folder itself or its civilizations folder (any letter case); nothing when
// it does not exist.
std::optional<std::filesystem::path> GameFolderFromChoice(const std::filesystem::path& chosen);

} // namespace civ::gamefolder
