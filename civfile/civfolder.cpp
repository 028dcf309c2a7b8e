#include "civfile/civfolder.h"

#include "civfile/casepath.h"
#include "civfile/jsonscan.h"
#include "civfile/keyvalues.h"
#include "civfile/safefile.h"
#include "civfile/text.h"
#include "civfile/windowsregistry.h"
#include "civfile/winereg.h"
#include "civfile/yamlscan.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <set>
#include <string_view>
#include <thread>
#include <vector>

namespace civ::civfile {

namespace fs = std::filesystem;

namespace {

using text::AsciiLower;
using text::EqualsIgnoringAsciiCase;

constexpr std::string_view kSetupKey = "Software\\Quorvel\\Setup\\TARNVALE";
constexpr std::string_view kSetupKey32 = "Software\\Wow6432Node\\Quorvel\\Setup\\TARNVALE";
constexpr std::string_view kValueName = "Directory";

// A registry file of a prefix that has lived for years is tens of megabytes;
// the launchers' files are small.
constexpr std::size_t kRegistryCap = std::size_t(256) << 20;
constexpr std::size_t kLauncherFileCap = std::size_t(16) << 20;
// Windows refuses longer paths, so no installer could have written one.
constexpr std::size_t kMaxWindowsPath = 32767;
// Bounds the folders listed in one place, so a hostile folder of millions of
// entries cannot stall start-up.
constexpr std::size_t kMaxEntries = 10000;
constexpr unsigned kMaxThreads = 8;

const std::array<std::string, 3> kCivParts = {"Users", "default", "Civilizations"};

// As UTF-8, the form the lookup takes its paths in. Windows gives narrow
// values in the ANSI code page, which would garble (or fail on) a folder
// named outside it, so there the wide value is read.
std::string GetEnv(const char* name) {
#ifdef _WIN32
    const std::wstring wide(name, name + std::char_traits<char>::length(name));
    const wchar_t* value = _wgetenv(wide.c_str());
    return value != nullptr ? PathToUtf8(fs::path(value)) : "";
#else
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
#endif
}

bool IsDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// The same folder reached by two paths (symlinks, "..") has one identity.
std::string Identity(const fs::path& path) {
    std::error_code ec;
    fs::path canonical = fs::canonical(path, ec);
    if (ec) {
        canonical = fs::absolute(path, ec).lexically_normal();
    }
    return PathToUtf8(canonical);
}

// The folders in `dir` (symlinks followed), in byte order of their names.
std::vector<fs::path> Subfolders(const fs::path& dir) {
    std::vector<fs::path> folders;
    std::error_code ec;
    std::size_t seen = 0;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end && seen < kMaxEntries;
         it.increment(ec), ++seen) {
        if (IsDirectory(it->path())) {
            folders.push_back(it->path());
        }
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

// The regular files in `dir` whose names end in one of `endings`, in order.
std::vector<fs::path> FilesEndingIn(const fs::path& dir,
                                    std::initializer_list<std::string_view> endings) {
    std::vector<fs::path> files;
    std::error_code ec;
    std::size_t seen = 0;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end && seen < kMaxEntries;
         it.increment(ec), ++seen) {
        const std::string name = PathToUtf8(it->path().filename());
        for (std::string_view ending : endings) {
            if (name.size() > ending.size() && name.ends_with(ending)) {
                files.push_back(it->path());
                break;
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<std::string> ReadSmallFile(const fs::path& path) {
    FileRead read = ReadRegularFile(path, kLauncherFileCap);
    if (read.status != FileReadStatus::Ok) {
        return std::nullopt;
    }
    return std::move(read.bytes);
}

std::size_t CodePoints(std::string_view utf8) {
    return std::size_t(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The civilizations folder of a game folder, ending with a separator, and
// whether it exists.
CaseMatch CivFolderMatch(const fs::path& gameFolder) {
    CaseMatch match = MatchPathIgnoringCase(gameFolder, kCivParts);
    // An empty last element gives the path its trailing separator.
    match.path /= "";
    return match;
}

// A Windows path ("C:\Games\Tarnvale") as a folder of this system, through
// the prefix's dosdevices drive links; nothing unless that folder exists.
std::optional<fs::path> WinePathToHost(const fs::path& prefix, std::string_view windowsPath) {
    if (CodePoints(windowsPath) > kMaxWindowsPath) {
        return std::nullopt;
    }
    // Only an absolute path with a drive letter: "C:" alone or "C:\...".
    const char drive = AsciiLower(windowsPath.empty() ? '\0' : windowsPath[0]);
    if (windowsPath.size() < 2 || windowsPath[1] != ':' || drive < 'a' || drive > 'z' ||
        (windowsPath.size() > 2 && windowsPath[2] != '\\' && windowsPath[2] != '/')) {
        return std::nullopt;
    }
    const fs::path dosdevices = prefix / "dosdevices";
    fs::path link = dosdevices / std::string{drive, ':'};
    if (!IsDirectory(link)) {
        link = dosdevices / std::string{char(drive - 'a' + 'A'), ':'};
        if (!IsDirectory(link)) {
            return std::nullopt;
        }
    }
    std::vector<std::string> parts;
    std::string_view rest = windowsPath.substr(2);
    while (!rest.empty()) {
        const std::size_t cut = rest.find_first_of("\\/");
        const std::string_view part = rest.substr(0, cut);
        if (!part.empty() && part != ".") {
            parts.emplace_back(part);
        }
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    const std::size_t gameParts = parts.size();
    // The game folder and its civilizations folder matched as one path, so a
    // spelling of the game folder that leads to no civilizations is passed over.
    parts.insert(parts.end(), kCivParts.begin(), kCivParts.end());
    const CaseMatch whole = MatchPathIgnoringCase(link, parts);
    if (whole.complete) {
        return whole.path.parent_path().parent_path().parent_path();
    }
    const CaseMatch game = MatchPathIgnoringCase(link, std::span(parts).first(gameParts));
    if (game.complete) {
        return game.path;
    }
    return std::nullopt;
}

// The game folder named by a prefix's setup key.
std::optional<fs::path> InstallFolderInPrefix(const fs::path& prefix) {
    const FileRead registry = ReadRegularFile(prefix / "system.reg", kRegistryCap);
    if (registry.status != FileReadStatus::Ok) {
        return std::nullopt;
    }
    // A 64-bit prefix keeps a 32-bit program's keys under Wow6432Node. Both
    // keys are looked for in one pass; the plain one again only when the
    // first answer leads nowhere.
    static constexpr std::array<std::string_view, 2> kKeys = {kSetupKey32, kSetupKey};
    const auto value = ReadWineRegistryString(registry.bytes, kKeys, kValueName);
    if (!value) {
        return std::nullopt;
    }
    if (auto host = WinePathToHost(prefix, *value)) {
        return host;
    }
    if (const auto plain = ReadWineRegistryString(registry.bytes, kSetupKey, kValueName);
        plain && *plain != *value) {
        return WinePathToHost(prefix, *plain);
    }
    return std::nullopt;
}

bool HoldsCivFolder(const fs::path& folder) {
    return MatchPathIgnoringCase(folder, kCivParts).complete;
}

// Game folders recognised by their layout in a prefix's Program Files
// folders, one and two levels deep.
std::vector<fs::path> GameFoldersInProgramFiles(const fs::path& prefix) {
    std::vector<fs::path> games;
    for (const char* programFiles : {"Program Files", "Program Files (x86)"}) {
        const CaseMatch dir =
            MatchPathIgnoringCase(prefix, std::array<std::string, 2>{"drive_c", programFiles});
        if (!dir.complete) {
            continue;
        }
        for (const fs::path& child : Subfolders(dir.path)) {
            if (HoldsCivFolder(child)) {
                games.push_back(child);
                continue;
            }
            for (const fs::path& grandchild : Subfolders(child)) {
                if (HoldsCivFolder(grandchild)) {
                    games.push_back(grandchild);
                }
            }
        }
    }
    return games;
}

// Runs work(0) ... work(count - 1) on a few threads. `work` must not throw.
template <typename Work> void ForEachInParallel(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next{0};
    const auto run = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            work(i);
        }
    };
    const std::size_t wanted = std::min<std::size_t>(
        count, std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads));
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_HAS_GTHREADS)
    // A MinGW tool chain with the win32 thread model has no std::thread.
    (void)wanted;
    run();
#else
    std::vector<std::thread> threads;
    try {
        for (std::size_t t = 1; t < wanted; ++t) {
            threads.emplace_back(run);
        }
    } catch (...) {
        // Fewer threads: the calling one does the rest.
    }
    run();
    for (std::thread& thread : threads) {
        thread.join();
    }
#endif
}

struct Prefix {
    fs::path path;
    std::string source;
    // What the probe found, filled in on a worker thread.
    std::optional<fs::path> installFolder;
    std::vector<fs::path> programFilesGames;
};

struct RecordedFolder {
    fs::path path;
    std::string source;
};

class Lookup {
public:
    explicit Lookup(const FolderEnvironment& env) : m_env(env), m_home(PathFromUtf8(env.home)) {}

    std::vector<GameInstallation> Run() {
        if (!m_env.tarnvaleDir.empty()) {
            // The player's own word: taken even when the folder is missing,
            // so that saving says what is missing.
            AddGame(PathFromUtf8(m_env.tarnvaleDir), "TARNVALE_DIR", false);
        }
        if (!m_env.chosenFolder.empty()) {
            if (auto game = GameFolderFromChoice(PathFromUtf8(m_env.chosenFolder))) {
                AddGame(*game, "Chosen folder", false);
            }
        }
        if (!m_env.winePrefix.empty()) {
            AddPrefix(PathFromUtf8(m_env.winePrefix), "Wine ($WINEPREFIX)");
        }
        if (!m_env.home.empty() || !m_env.steamDir.empty()) {
            CollectSteam();
        }
        if (!m_env.home.empty()) {
            CollectLutris();
            CollectBottles();
            CollectHeroic();
            AddPrefixesIn(Home(".PlayOnLinux/wineprefix"), "PlayOnLinux");
            AddPrefixesIn(Home(".Phoenicis/containers/wineprefix"), "Phoenicis");
            AddPrefixesIn(Home(".cxoffice"), "CrossOver");
            AddPrefixesIn(Home("Games"), "Wine (~/Games)");
            AddPrefix(Home(".wine"), "Wine (~/.wine)");
        }

        // The registry files are the bulk of the reading: in parallel.
        ForEachInParallel(m_prefixes.size(), [this](std::size_t i) {
            try {
                m_prefixes[i].installFolder = InstallFolderInPrefix(m_prefixes[i].path);
                m_prefixes[i].programFilesGames = GameFoldersInProgramFiles(m_prefixes[i].path);
            } catch (...) {
                // Counts as nothing found in this prefix.
            }
        });
        for (const Prefix& prefix : m_prefixes) {
            if (prefix.installFolder) {
                AddGame(*prefix.installFolder, prefix.source, true);
            }
        }

        // Then game folders that no registry names, by their layout.
        for (const fs::path& library : m_steamLibraries) {
            AddGamesIn(library / "steamapps" / "common", "Steam library");
        }
        for (const RecordedFolder& folder : m_recordedFolders) {
            if (!AddRecognised(folder.path, folder.source)) {
                AddGamesIn(folder.path, folder.source);
            }
        }
        if (!m_env.home.empty()) {
            AddGamesIn(Home("Games"), "~/Games");
        }
        for (const Prefix& prefix : m_prefixes) {
            for (const fs::path& game : prefix.programFilesGames) {
                AddRecognised(game, "Program Files");
            }
        }
#ifdef _WIN32
        if (auto install = ReadRegistryInstallFolder()) {
            AddGame(*install, "Windows registry", false);
        }
#endif
        return std::move(m_found);
    }

private:
    fs::path Home(std::string_view below) const {
        return m_home / PathFromUtf8(below);
    }

    // A launcher's path, with "~/" standing for the home folder.
    fs::path Expand(const std::string& path) const {
        if ((path == "~" || path.starts_with("~/")) && !m_env.home.empty()) {
            return m_home / PathFromUtf8(std::string_view(path).substr(
                                std::min<std::size_t>(2, path.size())));
        }
        return PathFromUtf8(path);
    }

    void AddGame(const fs::path& gameFolder, const std::string& source, bool mustExist) {
        if (mustExist && !IsDirectory(gameFolder)) {
            return;
        }
        if (m_seenGames.insert(Identity(gameFolder)).second) {
            m_found.push_back({gameFolder, CivFolderMatch(gameFolder).path, source});
        }
    }

    // Adds the folder when it holds a civilizations folder.
    bool AddRecognised(const fs::path& folder, const std::string& source) {
        if (!HoldsCivFolder(folder)) {
            return false;
        }
        AddGame(folder, source, true);
        return true;
    }

    void AddGamesIn(const fs::path& dir, const std::string& source) {
        for (const fs::path& child : Subfolders(dir)) {
            AddRecognised(child, source);
        }
    }

    void AddPrefix(const fs::path& path, const std::string& source) {
        // A link loop (a pfx that points at itself) is no folder.
        if (path.empty() || !IsDirectory(path)) {
            return;
        }
        if (m_seenPrefixes.insert(Identity(path)).second) {
            m_prefixes.push_back({path, source, std::nullopt, {}});
        }
    }

    void AddPrefixesIn(const fs::path& dir, const std::string& source) {
        for (const fs::path& child : Subfolders(dir)) {
            AddPrefix(child, source);
        }
    }

    void CollectSteam() {
        std::vector<fs::path> roots;
        if (!m_env.steamDir.empty()) {
            roots.push_back(PathFromUtf8(m_env.steamDir));
        }
        if (!m_env.home.empty()) {
            for (const char* root :
                 {".steam/steam", ".steam/root", ".local/share/Steam", ".steam/debian-installation",
                  ".var/app/com.valvesoftware.Steam/.local/share/Steam",
                  ".var/app/com.valvesoftware.Steam/data/Steam",
                  "snap/steam/common/.local/share/Steam", "snap/steam/common/.steam/steam"}) {
                roots.push_back(Home(root));
            }
        }
        std::set<std::string> seenLibraries;
        const auto addLibrary = [&](const fs::path& library) {
            if (IsDirectory(library) && seenLibraries.insert(Identity(library)).second) {
                m_steamLibraries.push_back(library);
            }
        };
        for (const fs::path& root : roots) {
            if (!IsDirectory(root)) {
                continue;
            }
            addLibrary(root);
            if (auto vdf = ReadSmallFile(root / "steamapps" / "libraryfolders.vdf")) {
                for (const std::string& library : SteamLibraryPaths(*vdf)) {
                    addLibrary(Expand(library));
                }
            }
        }
        for (const fs::path& library : m_steamLibraries) {
            for (const fs::path& game : Subfolders(library / "steamapps" / "compatdata")) {
                AddPrefix(game / "pfx", "Steam (Proton)");
            }
        }
    }

    void CollectLutris() {
        fs::path games = Home(".config/lutris/games");
        if (!IsDirectory(games)) {
            games = Home(".local/share/lutris/games");
        }
        static constexpr std::array<std::string_view, 2> kPrefix = {"game", "prefix"};
        static constexpr std::array<std::string_view, 2> kDirectory = {"game", "directory"};
        static constexpr std::array<std::string_view, 1> kTopDirectory = {"directory"};
        for (const fs::path& file : FilesEndingIn(games, {".yml", ".yaml"})) {
            const auto yaml = ReadSmallFile(file);
            if (!yaml) {
                continue;
            }
            if (auto prefix = ReadYamlScalar(*yaml, kPrefix); prefix && !prefix->empty()) {
                AddPrefix(Expand(*prefix), "Lutris");
            }
            auto directory = ReadYamlScalar(*yaml, kDirectory);
            if (!directory) {
                directory = ReadYamlScalar(*yaml, kTopDirectory);
            }
            if (directory && !directory->empty()) {
                m_recordedFolders.push_back({Expand(*directory), "Lutris"});
            }
        }
    }

    void CollectBottles() {
        static constexpr std::array<std::string_view, 1> kCustom = {"Custom_Path"};
        static constexpr std::array<std::string_view, 1> kPath = {"Path"};
        for (const char* bottles : {".local/share/bottles/bottles",
                                    ".var/app/com.usebottles.bottles/data/bottles/bottles"}) {
            for (const fs::path& bottle : Subfolders(Home(bottles))) {
                fs::path prefix = bottle;
                // A bottle kept elsewhere says so in its bottle.yml.
                if (const auto yaml = ReadSmallFile(bottle / "bottle.yml")) {
                    const auto custom = ReadYamlScalar(*yaml, kCustom);
                    const auto path = ReadYamlScalar(*yaml, kPath);
                    if (custom && path && !path->empty() &&
                        (EqualsIgnoringAsciiCase(*custom, "true") ||
                         EqualsIgnoringAsciiCase(*custom, "yes"))) {
                        prefix = Expand(*path);
                    }
                }
                AddPrefix(prefix, "Bottles");
            }
        }
    }

    void CollectHeroic() {
        for (const char* config :
             {".config/heroic", ".var/app/com.heroicgameslauncher.hgl/config/heroic"}) {
            const fs::path dir = Home(config);
            for (const fs::path& file : FilesEndingIn(dir / "GamesConfig", {".json"})) {
                if (const auto json = ReadSmallFile(file)) {
                    for (const std::string& prefix : FindJsonStrings(*json, "winePrefix")
                                                         .value_or(std::vector<std::string>{})) {
                        if (!prefix.empty()) {
                            AddPrefix(Expand(prefix), "Heroic");
                        }
                    }
                }
            }
            for (const char* list : {"legendaryConfig/legendary/installed.json",
                                     "gog_store/installed.json", "sideload_apps/library.json"}) {
                if (const auto json = ReadSmallFile(dir / PathFromUtf8(list))) {
                    for (const std::string& path : FindJsonStrings(*json, "install_path")
                                                       .value_or(std::vector<std::string>{})) {
                        if (!path.empty()) {
                            m_recordedFolders.push_back({Expand(path), "Heroic"});
                        }
                    }
                }
            }
        }
        const fs::path prefixes = Home("Games/Heroic/Prefixes");
        AddPrefixesIn(prefixes, "Heroic");
        AddPrefixesIn(prefixes / "default", "Heroic");
    }

    const FolderEnvironment& m_env;
    fs::path m_home;
    std::vector<GameInstallation> m_found;
    std::set<std::string> m_seenGames;
    std::vector<Prefix> m_prefixes;
    std::set<std::string> m_seenPrefixes;
    std::vector<fs::path> m_steamLibraries;
    std::vector<RecordedFolder> m_recordedFolders; // install folders the launchers record
};

} // namespace

FolderEnvironment ProcessEnvironment() try {
    FolderEnvironment env;
    env.tarnvaleDir = GetEnv("TARNVALE_DIR");
    env.winePrefix = GetEnv("WINEPREFIX");
    env.home = GetEnv("HOME");
    env.steamDir = GetEnv("STEAM_DIR");
    return env;
} catch (...) {
    return {}; // only allocation can fail
}

std::vector<GameInstallation> FindGameInstallations(const FolderEnvironment& env) {
    try {
        return Lookup(env).Run();
    } catch (...) {
        // Only allocation can fail here; nothing found is the safe answer.
        return {};
    }
}

fs::path FindCivFolder(const FolderEnvironment& env) {
    const std::vector<GameInstallation> found = FindGameInstallations(env);
    return found.empty() ? fs::path() : found.front().civFolder;
}

std::optional<fs::path> GameFolderFromChoice(const fs::path& chosen) {
    try {
        if (!IsDirectory(chosen)) {
            return std::nullopt;
        }
        std::error_code ec;
        fs::path folder = fs::absolute(chosen, ec).lexically_normal();
        if (ec) {
            folder = chosen.lexically_normal();
        }
        if (!folder.has_filename()) {
            folder = folder.parent_path(); // a trailing separator
        }
        // The civilizations folder itself stands for its game folder.
        fs::path up = folder;
        bool isCivFolder = true;
        for (auto part = kCivParts.rbegin(); part != kCivParts.rend() && isCivFolder; ++part) {
            isCivFolder = EqualsIgnoringAsciiCase(PathToUtf8(up.filename()), *part);
            up = up.parent_path();
        }
        if (isCivFolder && !up.empty()) {
            return up;
        }
        return folder;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace civ::civfile
