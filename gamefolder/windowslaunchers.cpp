/*
 * Turns what Windows launchers record about their installations, and the usual folders on each
 * drive, into candidate game folders labelled with their source. The Steam, GOG and Epic finders
 * start from a registry key or manifest, while the drive finder goes by folder layout alone.
 * Missing or unusable records are skipped, so a finder with nothing to go on returns an empty
 * list. The registry, the program data folder and the drives are passed in; only FixedDrives asks
 * the system itself.
 */
#include "gamefolder/windowslaunchers.h"

#include "civfile/utf8path.h"
#include "gamefolder/casepath.h"
#include "gamefolder/folderscan.h"
#include "gamefolder/jsonscan.h"
#include "gamefolder/keyvalues.h"
#include "gamefolder/layout.h"

#include <array>
#include <optional>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace civ::gamefolder {

namespace fs = std::filesystem;

namespace {

using civfile::PathFromUtf8;

// Launchers write forward slashes too ("c:/program files (x86)/steam").
fs::path Folder(fs::path path) {
    // On Windows "c:/games/x" becomes "c:\games\x"; where the slash is already the preferred
    // separator nothing changes.
    return path.make_preferred();
}

// A registry value that names an existing folder.
std::optional<fs::path> FolderValue(const Registry& registry, RegistryHive hive, RegistryView view,
                                    std::wstring_view key, std::wstring_view name) {
    // A stale value naming a folder that is gone counts as missing, which lets SteamRoot go on to
    // its fallback.
    const auto value = registry.String(hive, view, key, name);
    if (value && !value->empty() && IsDirectory(*value)) {
        return Folder(*value);
    }
    return std::nullopt;
}

// Steam keeps its own value up to date; the installer's is the fallback.
std::optional<fs::path> SteamRoot(const Registry& registry) {
    if (auto root = FolderValue(registry, RegistryHive::CurrentUser, RegistryView::Bits64,
                                L"Software\\Valve\\Steam", L"SteamPath")) {
        return root;
    }
    return FolderValue(registry, RegistryHive::LocalMachine, RegistryView::Bits32,
                       L"Software\\Valve\\Steam", L"InstallPath");
}

} // namespace

std::vector<FoundFolder> FindSteamGames(const Registry& registry) {
    std::vector<FoundFolder> games;
    const std::optional<fs::path> root = SteamRoot(registry);
    if (!root) {
        return games;
    }
    std::vector<fs::path> libraries;
    // The library lists can name the root again, or the same library twice; the set keeps its
    // games from being reported more than once.
    FolderSet seen;
    const auto addLibrary = [&](const fs::path& library) {
        if (IsDirectory(library) && seen.Insert(library)) {
            libraries.push_back(library);
        }
    };
    // Added before the lists are read, so the root's own games come first and are found even when
    // neither list can be read.
    addLibrary(*root);
    // The list moved from config\ to steamapps\ over the years; either may be
    // the current one.
    static const std::array<std::string, 2> kSteamapps = {"steamapps", "libraryfolders.vdf"};
    static const std::array<std::string, 2> kConfig = {"config", "libraryfolders.vdf"};
    // Both lists are read and merged rather than stopping at the first, so a leftover list can't
    // hide libraries named in the other.
    for (const auto& list : {kSteamapps, kConfig}) {
        if (auto vdf = ReadLauncherFile(MatchPathIgnoringCase(*root, list).path)) {
            for (const std::string& library : SteamLibraryPaths(*vdf)) {
                addLibrary(Folder(PathFromUtf8(library)));
            }
        }
    }
    static const std::array<std::string, 2> kCommon = {"steamapps", "common"};
    for (const fs::path& library : libraries) {
        for (const fs::path& game : GamesIn(MatchPathIgnoringCase(library, kCommon).path)) {
            games.push_back({game, "Steam library"});
        }
    }
    return games;
}

std::vector<FoundFolder> FindGogGalaxyGames(const Registry& registry) {
    std::vector<FoundFolder> games;
    const std::wstring gamesKey = L"Software\\GOG.com\\Games";
    // Each subkey stands for one installed game: for id "123" the folder is the "path" value of
    // Software\GOG.com\Games\123. The ids are not compared with anything; the folder's contents
    // decide whether it is this game.
    for (const std::wstring& id :
         registry.Subkeys(RegistryHive::LocalMachine, RegistryView::Bits32, gamesKey)) {
        const auto path = registry.String(RegistryHive::LocalMachine, RegistryView::Bits32,
                                          gamesKey + L"\\" + id, L"path");
        if (path && !path->empty() && HoldsCivFolder(*path)) {
            games.push_back({Folder(*path), "GOG Galaxy"});
        }
    }
    return games;
}

std::vector<FoundFolder> FindEpicGames(const fs::path& programData) {
    std::vector<FoundFolder> games;
    // An empty base would make the manifests path relative, and the search would run below the
    // current directory.
    if (programData.empty()) {
        return games;
    }
    const fs::path manifests = programData / "Epic" / "EpicGamesLauncher" / "Data" / "Manifests";
    for (const fs::path& file : FilesEndingIn(manifests, {".item"})) {
        const auto json = ReadLauncherFile(file);
        if (!json) {
            continue;
        }
        const auto locations = FindJsonStrings(*json, "InstallLocation");
        // The order of the tests matters: front() may be called only once the result is known to
        // exist and to hold an entry.
        if (!locations || locations->empty() || locations->front().empty()) {
            continue;
        }
        const fs::path game = Folder(PathFromUtf8(locations->front()));
        // Manifests of other games pass the checks above too; this one sorts them out.
        if (!HoldsCivFolder(game)) {
            continue;
        }
        std::string source = "Epic Games";
        // The name only extends the label, as in "Epic Games (Title)"; without one the game is
        // still reported.
        if (const auto names = FindJsonStrings(*json, "DisplayName");
            names && !names->empty() && !names->front().empty()) {
            source += " (" + names->front() + ")";
        }
        games.push_back({game, std::move(source)});
    }
    return games;
}

// Results follow the order of the drives, then of the places: everything on C: comes before D:.
// Roots need their trailing separator, because "C:" joined with "Games" gives "C:Games", which is
// relative to that drive's current directory.
std::vector<FoundFolder> FindGamesOnDrives(const std::vector<fs::path>& drives) {
    std::vector<FoundFolder> games;
    static constexpr struct {
        const char* folder;
        const char* source;
    } kPlaces[] = {
        {"Program Files", "Program Files"},
        {"Program Files (x86)", "Program Files"},
        {"Games", "Games folder"},
    };
    for (const fs::path& drive : drives) {
        for (const auto& place : kPlaces) {
            for (const fs::path& game : GamesOneOrTwoLevelsIn(drive / place.folder)) {
                games.push_back({game, place.source});
            }
        }
    }
    return games;
}

std::vector<fs::path> FixedDrives() {
    std::vector<fs::path> drives;
#ifdef _WIN32
    // Bit 0 stands for A:, so a mask of 12 (binary 1100) means C: and D:. A failed call returns 0
    // and leaves the list empty.
    const DWORD mask = GetLogicalDrives();
    for (int letter = 0; letter < 26; ++letter) {
        if ((mask & (DWORD(1) << letter)) == 0) {
            continue;
        }
        const std::wstring root = {wchar_t(L'A' + letter), L':', L'\\'};
        // Leaves out removable, optical and network drives.
        if (GetDriveTypeW(root.c_str()) == DRIVE_FIXED) {
            drives.emplace_back(root);
        }
    }
#endif
    return drives;
}

} // namespace civ::gamefolder
