#include "gamefolder/lookup.h"

#include "civfile/utf8path.h"
#include "gamefolder/folderscan.h"
#include "gamefolder/launchers.h"
#include "gamefolder/layout.h"
#include "gamefolder/parallel.h"
#include "gamefolder/windowslaunchers.h"
#include "gamefolder/windowsregistry.h"
#include "gamefolder/wineprefix.h"

#include <cstdlib>

namespace civ::gamefolder {

namespace fs = std::filesystem;

namespace {

using civfile::PathFromUtf8;

// As UTF-8, the form the lookup takes its paths in. Windows gives narrow
// values in the ANSI code page, which would garble (or fail on) a folder
// named outside it, so there the wide value is read.
std::string GetEnv(const char* name) {
#ifdef _WIN32
    const std::wstring wide(name, name + std::char_traits<char>::length(name));
    const wchar_t* value = _wgetenv(wide.c_str());
    return value != nullptr ? civfile::PathToUtf8(fs::path(value)) : "";
#else
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
#endif
}

// The installations found so far: each game folder once, in the order found.
class Installations {
public:
    explicit Installations(const std::function<void(const GameInstallation&)>& onFirst)
        : m_onFirst(onFirst) {}
    // `mustExist`: a folder found on the disk counts only while it is there
    // (an uninstalled game leaves its key behind); one the player named
    // counts regardless.
    void Add(const fs::path& gameFolder, const std::string& source, bool mustExist) {
        if (mustExist && !IsDirectory(gameFolder)) {
            return;
        }
        if (m_seen.Insert(gameFolder)) {
            m_found.push_back({gameFolder, CivFolderOf(gameFolder).path, source});
            if (m_found.size() == 1 && m_onFirst) {
                m_onFirst(m_found.front()); // the steps run in order: it stays first
            }
        }
    }
    void AddAll(const std::vector<fs::path>& gameFolders, const std::string& source) {
        for (const fs::path& gameFolder : gameFolders) {
            Add(gameFolder, source, true);
        }
    }
    void AddAll(const std::vector<FoundFolder>& gameFolders) {
        for (const FoundFolder& gameFolder : gameFolders) {
            Add(gameFolder.path, gameFolder.source, true);
        }
    }
    std::vector<GameInstallation> Take() { return std::move(m_found); }

private:
    const std::function<void(const GameInstallation&)>& m_onFirst;
    FolderSet m_seen;
    std::vector<GameInstallation> m_found;
};

// The Wine prefixes to probe: each once, in the order found. A link loop (a
// pfx that points at itself) is no folder.
class Prefixes {
public:
    void Add(const FoundFolder& prefix) {
        if (!prefix.path.empty() && IsDirectory(prefix.path) && m_seen.Insert(prefix.path)) {
            m_prefixes.push_back(prefix);
        }
    }
    void Add(const std::vector<FoundFolder>& prefixes) {
        for (const FoundFolder& prefix : prefixes) {
            Add(prefix);
        }
    }
    const std::vector<FoundFolder>& List() const { return m_prefixes; }
    std::vector<fs::path> Paths() const {
        std::vector<fs::path> paths;
        for (const FoundFolder& prefix : m_prefixes) {
            paths.push_back(prefix.path);
        }
        return paths;
    }

private:
    FolderSet m_seen;
    std::vector<FoundFolder> m_prefixes;
};

// The lookup, step by step in its order.
std::vector<GameInstallation> Lookup(const FolderEnvironment& env,
                                     const std::function<void(const GameInstallation&)>& onFirst) {
    const Home home(env.home);
    Installations found(onFirst);

    // 1. TARNVALE_DIR: the player's own word, taken even when the folder is
    // missing, so that saving says what is missing.
    if (!env.tarnvaleDir.empty()) {
        found.Add(PathFromUtf8(env.tarnvaleDir), "TARNVALE_DIR", false);
    }
    // 2. The folder the player chose in the editor, while it exists.
    if (!env.chosenFolder.empty()) {
        if (auto game = GameFolderFromChoice(PathFromUtf8(env.chosenFolder))) {
            found.Add(*game, "Chosen folder", false);
        }
    }

    // 3. The setup key in the registry file of each Wine prefix, the
    // prefixes in this order.
    Prefixes prefixes;
    if (!env.winePrefix.empty()) {
        prefixes.Add({PathFromUtf8(env.winePrefix), "Wine ($WINEPREFIX)"});
    }
    SteamFinds steam;
    if (home.Known() || !env.steamDir.empty()) {
        steam = FindSteam(home, env.steamDir);
        prefixes.Add(steam.prefixes);
    }
    LauncherFinds lutris;
    LauncherFinds heroic;
    if (home.Known()) {
        lutris = FindLutris(home);
        prefixes.Add(lutris.prefixes);
        prefixes.Add(FindBottles(home));
        heroic = FindHeroic(home);
        prefixes.Add(heroic.prefixes);
        prefixes.Add(PrefixesIn(home.Below(".PlayOnLinux/wineprefix"), "PlayOnLinux"));
        prefixes.Add(PrefixesIn(home.Below(".Phoenicis/containers/wineprefix"), "Phoenicis"));
        prefixes.Add(PrefixesIn(home.Below(".cxoffice"), "CrossOver"));
        prefixes.Add(PrefixesIn(home.Below("Games"), "Wine (~/Games)"));
        prefixes.Add({home.Below(".wine"), "Wine (~/.wine)"});
    }
    // The registry files are the bulk of the reading: probed in parallel,
    // answered in the order above.
    const std::vector<PrefixFinds> probes = ProbePrefixes(prefixes.Paths());
    for (std::size_t i = 0; i < probes.size(); ++i) {
        if (probes[i].installFolder) {
            found.Add(*probes[i].installFolder, prefixes.List()[i].source, true);
        }
    }

    // 4. Game folders that no registry names, recognised by their layout.
    for (const fs::path& library : steam.libraries) {
        found.AddAll(GamesIn(library / "steamapps" / "common"), "Steam library");
    }
    for (const LauncherFinds* launcher : {&lutris, &heroic}) {
        for (const FoundFolder& folder : launcher->installFolders) {
            found.AddAll(GamesAtOrIn(folder.path), folder.source);
        }
    }
    if (home.Known()) {
        found.AddAll(GamesIn(home.Below("Games")), "~/Games");
    }
    for (const PrefixFinds& probe : probes) {
        found.AddAll(probe.programFilesGames, "Program Files");
    }

    // 5. On Windows (elsewhere the registry is empty and the places unset):
    // the setup key, each launcher's games, then layouts on the fixed drives.
    const Registry& registry = env.registry != nullptr ? *env.registry : SystemRegistry();
    if (auto install = ReadRegistryInstallFolder(registry)) {
        found.Add(*install, "Windows registry", false);
    }
    found.AddAll(FindSteamGames(registry));
    found.AddAll(FindGogGalaxyGames(registry));
    if (!env.programData.empty()) {
        found.AddAll(FindEpicGames(PathFromUtf8(env.programData)));
    }
    std::vector<fs::path> drives;
    for (const std::string& drive : env.fixedDrives) {
        drives.push_back(PathFromUtf8(drive));
    }
    found.AddAll(FindGamesOnDrives(drives));
    return found.Take();
}

} // namespace

FolderEnvironment ProcessEnvironment() try {
    FolderEnvironment env;
    env.tarnvaleDir = GetEnv("TARNVALE_DIR");
#ifdef _WIN32
    env.programData = GetEnv("ProgramData");
    for (const fs::path& drive : FixedDrives()) {
        env.fixedDrives.push_back(civfile::PathToUtf8(drive));
    }
#else
    env.winePrefix = GetEnv("WINEPREFIX");
    env.home = GetEnv("HOME");
    env.steamDir = GetEnv("STEAM_DIR");
#endif
    return env;
} catch (...) {
    return {}; // only allocation can fail
}

LookupAnswer FindGameInstallations(const FolderEnvironment& env, const LookupOptions& options) {
    LookupAnswer answer;
    try {
        Walk walk(options.limits, options.cancel);
        {
            const WalkScope scope(&walk);
            answer.installations = Lookup(env, options.onFirst);
        }
        answer.cutShort = walk.CutShort();
        answer.counts = walk.Counts();
    } catch (...) {
        // Only allocation can fail here; nothing found is the safe answer.
        answer = {};
    }
    ReturnFreedMemory();
    return answer;
}

std::vector<GameInstallation> FindGameInstallations(const FolderEnvironment& env) {
    return FindGameInstallations(env, LookupOptions{}).installations;
}

fs::path FindCivFolder(const FolderEnvironment& env) {
    const std::vector<GameInstallation> found = FindGameInstallations(env);
    return found.empty() ? fs::path() : found.front().civFolder;
}

} // namespace civ::gamefolder
