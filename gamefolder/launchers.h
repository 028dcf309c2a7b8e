#pragma once

// Where each launcher keeps its games, read from its own files: the Wine
// prefixes whose registry may name the game, and the install folders it
// records. Each function answers what it found, in the launcher's order,
// unchecked (the lookup drops what does not exist and what it has already).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace civ::gamefolder {

// The home folder, for the launchers' folders in it and their "~/" paths.
class Home {
public:
    explicit Home(const std::string& home);
    bool Known() const { return m_known; }
    // A folder below the home folder, given as UTF-8.
    std::filesystem::path Below(std::string_view below) const;
    // A launcher's path (UTF-8), with "~/" standing for the home folder.
    std::filesystem::path Expand(const std::string& path) const;

private:
    bool m_known;
    std::filesystem::path m_path;
};

// A folder and where it was found, for the player: "Steam (Proton)".
struct FoundFolder {
    std::filesystem::path path;
    std::string source;
};

struct SteamFinds {
    std::vector<std::filesystem::path> libraries; // each once, existing
    std::vector<FoundFolder> prefixes;            // compatdata/*/pfx of every library
};

struct LauncherFinds {
    std::vector<FoundFolder> prefixes;
    std::vector<FoundFolder> installFolders; // game folders, or folders of them
};

// Every library of every Steam root: `steamDir` (STEAM_DIR) and the roots in
// the home folder, Flatpak's and Snap's included; a library reached twice is
// searched once.
SteamFinds FindSteam(const Home& home, const std::string& steamDir);

// Each game file's "game: prefix:", and its "game: directory:" (or the
// top-level "directory:").
LauncherFinds FindLutris(const Home& home);

// Each bottle, or the Path its bottle.yml names when it is kept elsewhere.
std::vector<FoundFolder> FindBottles(const Home& home);

// "winePrefix" in the game settings, the prefixes under ~/Games/Heroic, and
// the install paths of its lists of installed games.
LauncherFinds FindHeroic(const Home& home);

// Every folder in `dir`, each taken for a prefix: PlayOnLinux, Phoenicis,
// CrossOver and ~/Games keep one prefix per folder.
std::vector<FoundFolder> PrefixesIn(const std::filesystem::path& dir, const std::string& source);

} // namespace civ::gamefolder
