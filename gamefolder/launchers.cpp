/*
 * Collects candidate Wine prefixes and game folders from the files and folders that game launchers
 * keep under the home folder. The launcher functions build their places with Home::Below, read the
 * files found there with the key-value, YAML or JSON reader, and turn the paths stored in them
 * into usable ones with Home::Expand. A file that cannot be read adds nothing and the search goes
 * on. Only Steam's libraries are checked for existence and repeats here; prefixes and install
 * folders go out as candidates.
 */
#include "gamefolder/launchers.h"

#include "civfile/text.h"
#include "civfile/utf8path.h"
#include "gamefolder/folderscan.h"
#include "gamefolder/jsonscan.h"
#include "gamefolder/keyvalues.h"
#include "gamefolder/yamlscan.h"

#include <algorithm>
#include <array>

namespace civ::gamefolder {

namespace fs = std::filesystem;

using civfile::PathFromUtf8;
using civfile::text::EqualsIgnoringAsciiCase;

Home::Home(const std::string& home) : m_known(!home.empty()), m_path(PathFromUtf8(home)) {}

// `below` must be relative, because joining an absolute path would replace the home folder.
// FindLutris, FindBottles and FindHeroic call this without asking Known, so their caller has to
// ask first.
fs::path Home::Below(std::string_view below) const {
    return m_path / PathFromUtf8(below);
}

fs::path Home::Expand(const std::string& path) const {
    // Only a lone "~" or a leading "~/" is expanded; "~name/x" is left as it is. The min is for
    // the lone "~": its size is 1, and substr(2) would throw, while substr(1) gives an empty rest.
    // "~/Games" drops two characters and joins "Games".
    if ((path == "~" || path.starts_with("~/")) && m_known) {
        return m_path /
               PathFromUtf8(std::string_view(path).substr(std::min<std::size_t>(2, path.size())));
    }
    return PathFromUtf8(path);
}

SteamFinds FindSteam(const Home& home, const std::string& steamDir) {
    std::vector<fs::path> roots;
    // Comes before the roots in the home folder, so its libraries and their prefixes are listed
    // first. It is used even when the home folder is unknown.
    if (!steamDir.empty()) {
        roots.push_back(PathFromUtf8(steamDir));
    }
    if (home.Known()) {
        for (const char* root :
             {".steam/steam", ".steam/root", ".local/share/Steam", ".steam/debian-installation",
              ".var/app/com.valvesoftware.Steam/.local/share/Steam",
              ".var/app/com.valvesoftware.Steam/data/Steam", "snap/steam/common/.local/share/Steam",
              "snap/steam/common/.steam/steam"}) {
            roots.push_back(home.Below(root));
        }
    }
    SteamFinds finds;
    FolderSet seenLibraries;
    // Existence is tested first, so a missing folder never enters the set of seen libraries.
    const auto addLibrary = [&](const fs::path& library) {
        if (IsDirectory(library) && seenLibraries.Insert(library)) {
            finds.libraries.push_back(library);
        }
    };
    for (const fs::path& root : roots) {
        if (!IsDirectory(root)) {
            continue;
        }
        // A root is a library itself, even if its list is missing or unreadable. When the list
        // names the root again, the set drops the repeat.
        addLibrary(root);
        if (auto vdf = ReadLauncherFile(root / "steamapps" / "libraryfolders.vdf")) {
            for (const std::string& library : SteamLibraryPaths(*vdf)) {
                addLibrary(home.Expand(library));
            }
        }
    }
    // Runs after all the roots, so a library named by several of them has its compatdata read
    // once. Whether "pfx" exists in each game's folder is not checked here.
    for (const fs::path& library : finds.libraries) {
        for (const fs::path& game : Subfolders(library / "steamapps" / "compatdata")) {
            finds.prefixes.push_back({game / "pfx", "Steam (Proton)"});
        }
    }
    return finds;
}

LauncherFinds FindLutris(const Home& home) {
    // The choice is between whole folders: if the first exists, even with no game files in it, the
    // second is not looked at.
    fs::path games = home.Below(".config/lutris/games");
    if (!IsDirectory(games)) {
        games = home.Below(".local/share/lutris/games");
    }
    static constexpr std::array<std::string_view, 2> kPrefix = {"game", "prefix"};
    static constexpr std::array<std::string_view, 2> kDirectory = {"game", "directory"};
    static constexpr std::array<std::string_view, 1> kTopDirectory = {"directory"};
    LauncherFinds finds;
    for (const fs::path& file : FilesEndingIn(games, {".yml", ".yaml"})) {
        const auto yaml = ReadLauncherFile(file);
        if (!yaml) {
            continue;
        }
        if (auto prefix = ReadYamlScalar(*yaml, kPrefix); prefix && !prefix->empty()) {
            finds.prefixes.push_back({home.Expand(*prefix), "Lutris"});
        }
        auto directory = ReadYamlScalar(*yaml, kDirectory);
        // The top-level key is tried only when the nested one gives no value at all. An empty
        // string found there stops the fallback, and the file then adds no install folder.
        if (!directory) {
            directory = ReadYamlScalar(*yaml, kTopDirectory);
        }
        if (directory && !directory->empty()) {
            finds.installFolders.push_back({home.Expand(*directory), "Lutris"});
        }
    }
    return finds;
}

std::vector<FoundFolder> FindBottles(const Home& home) {
    static constexpr std::array<std::string_view, 1> kCustom = {"Custom_Path"};
    static constexpr std::array<std::string_view, 1> kPath = {"Path"};
    std::vector<FoundFolder> prefixes;
    for (const char* bottles :
         {".local/share/bottles/bottles", ".var/app/com.usebottles.bottles/data/bottles/bottles"}) {
        for (const fs::path& bottle : Subfolders(home.Below(bottles))) {
            fs::path prefix = bottle;
            // A bottle kept elsewhere says so in its bottle.yml.
            if (const auto yaml = ReadLauncherFile(bottle / "bottle.yml")) {
                const auto custom = ReadYamlScalar(*yaml, kCustom);
                const auto path = ReadYamlScalar(*yaml, kPath);
                // Both keys are needed: a Path beside a Custom_Path of "false" is ignored. In that
                // case, or when the file cannot be read, the bottle's own folder stays the prefix.
                if (custom && path && !path->empty() &&
                    (EqualsIgnoringAsciiCase(*custom, "true") ||
                     EqualsIgnoringAsciiCase(*custom, "yes"))) {
                    prefix = home.Expand(*path);
                }
            }
            prefixes.push_back({prefix, "Bottles"});
        }
    }
    return prefixes;
}

LauncherFinds FindHeroic(const Home& home) {
    LauncherFinds finds;
    for (const char* config :
         {".config/heroic", ".var/app/com.heroicgameslauncher.hgl/config/heroic"}) {
        const fs::path dir = home.Below(config);
        for (const fs::path& file : FilesEndingIn(dir / "GamesConfig", {".json"})) {
            if (const auto json = ReadLauncherFile(file)) {
                // value_or turns unreadable JSON into an empty list. It also returns a vector by
                // value, which the loop keeps alive; dereferencing the temporary optional instead
                // would leave the loop with a dangling reference before C++23.
                for (const std::string& prefix :
                     FindJsonStrings(*json, "winePrefix").value_or(std::vector<std::string>{})) {
                    if (!prefix.empty()) {
                        finds.prefixes.push_back({home.Expand(prefix), "Heroic"});
                    }
                }
            }
        }
        // These lists belong to different stores but share the "install_path" member, so one
        // search by name serves them all, whatever their nesting.
        for (const char* list : {"legendaryConfig/legendary/installed.json",
                                 "gog_store/installed.json", "sideload_apps/library.json"}) {
            if (const auto json = ReadLauncherFile(dir / PathFromUtf8(list))) {
                for (const std::string& path :
                     FindJsonStrings(*json, "install_path").value_or(std::vector<std::string>{})) {
                    if (!path.empty()) {
                        finds.installFolders.push_back({home.Expand(path), "Heroic"});
                    }
                }
            }
        }
    }
    const fs::path prefixes = home.Below("Games/Heroic/Prefixes");
    // PrefixesIn looks just one level down, so "default" needs its own pass for the prefixes
    // inside it. The first pass also lists "default" itself as a candidate.
    for (const fs::path& folder : {prefixes, prefixes / "default"}) {
        for (FoundFolder& prefix : PrefixesIn(folder, "Heroic")) {
            finds.prefixes.push_back(std::move(prefix));
        }
    }
    return finds;
}

std::vector<FoundFolder> PrefixesIn(const fs::path& dir, const std::string& source) {
    std::vector<FoundFolder> prefixes;
    for (const fs::path& child : Subfolders(dir)) {
        prefixes.push_back({child, source});
    }
    return prefixes;
}

} // namespace civ::gamefolder
