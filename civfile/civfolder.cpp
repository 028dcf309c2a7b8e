#include "civfile/civfolder.h"

#include "civfile/text.h"
#include "civfile/windowsregistry.h"
#include "civfile/winereg.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace civ::civfile {

namespace fs = std::filesystem;

namespace {

using text::AsciiLower;
using text::EqualsIgnoringAsciiCase;

constexpr std::string_view kSetupKey = "Software\\Quorvel\\Setup\\TARNVALE";
constexpr std::string_view kSetupKey32 = "Software\\Wow6432Node\\Quorvel\\Setup\\TARNVALE";
constexpr std::string_view kValueName = "Directory";

std::string GetEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

#ifndef _WIN32
std::optional<std::string> ReadTextFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return text;
}
#endif

} // namespace

FolderEnvironment ProcessEnvironment() {
    FolderEnvironment env;
    env.tarnvaleDir = GetEnv("TARNVALE_DIR");
    env.winePrefix = GetEnv("WINEPREFIX");
    env.home = GetEnv("HOME");
    env.steamDir = GetEnv("STEAM_DIR");
    return env;
}

namespace {

// `dir` followed by `names`, each matched without regard to ASCII case when
// the exact spelling does not exist, since the game was written for a file
// system that ignores case. A name found in neither spelling is kept as is.
fs::path MatchNamesIgnoringCase(fs::path dir, std::span<const std::string> names) {
    for (const std::string& name : names) {
        std::error_code ec;
        fs::path next = dir / name;
        if (!fs::exists(next, ec)) {
            // Of several spellings, the same one every time.
            std::optional<std::string> best;
            for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
                const std::string candidate = it->path().filename().string();
                if (EqualsIgnoringAsciiCase(candidate, name) && (!best || candidate < *best)) {
                    best = candidate;
                }
            }
            if (best) {
                next = dir / *best;
            }
        }
        dir = std::move(next);
    }
    return dir;
}

#ifndef _WIN32
// A Windows path ("C:\Games\Tarnvale") as a path of this system, through
// the prefix's dosdevices drive links.
std::optional<fs::path> WinePathToHost(const fs::path& prefix, std::string_view windowsPath) {
    // Only an absolute path with a drive letter: "C:" alone or "C:\...".
    const bool drive = windowsPath.size() >= 2 && windowsPath[1] == ':' &&
                       AsciiLower(windowsPath[0]) >= 'a' && AsciiLower(windowsPath[0]) <= 'z';
    if (!drive || (windowsPath.size() > 2 && windowsPath[2] != '\\' && windowsPath[2] != '/')) {
        return std::nullopt;
    }
    const fs::path dosdevices = prefix / "dosdevices";
    std::error_code ec;
    fs::path link = dosdevices / std::string{AsciiLower(windowsPath[0]), ':'};
    if (!fs::is_directory(link, ec)) {
        link = dosdevices / std::string{char(AsciiLower(windowsPath[0]) - 'a' + 'A'), ':'};
        if (!fs::is_directory(link, ec)) {
            return std::nullopt;
        }
    }
    std::vector<std::string> names;
    std::string_view rest = windowsPath.substr(2);
    while (!rest.empty()) {
        const std::size_t cut = rest.find_first_of("\\/");
        const std::string_view part = rest.substr(0, cut);
        if (!part.empty() && part != ".") {
            names.emplace_back(part);
        }
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    return MatchNamesIgnoringCase(link, names);
}

std::optional<fs::path> FindWineInstallFolder(const FolderEnvironment& env) {
    fs::path prefix;
    if (!env.winePrefix.empty()) {
        prefix = env.winePrefix;
    } else if (!env.home.empty()) {
        prefix = fs::path(env.home) / ".wine";
    } else {
        return std::nullopt;
    }
    const std::optional<std::string> text = ReadTextFile(prefix / "system.reg");
    if (!text) {
        return std::nullopt;
    }
    // A 64-bit prefix keeps a 32-bit program's keys under Wow6432Node.
    for (std::string_view key : {kSetupKey32, kSetupKey}) {
        if (const auto value = ReadWineRegistryString(*text, key, kValueName)) {
            if (auto host = WinePathToHost(prefix, *value)) {
                return host;
            }
        }
    }
    return std::nullopt;
}
#endif

} // namespace

fs::path CivFolderOf(const fs::path& gameFolder) {
    static const std::vector<std::string> kCivilizations = {"Users", "default", "Civilizations"};
    // An empty last element gives the path its trailing separator.
    return MatchNamesIgnoringCase(gameFolder, kCivilizations) / "";
}

std::vector<GameInstallation> FindGameInstallations(const FolderEnvironment& env) {
    std::vector<GameInstallation> found;
    if (!env.tarnvaleDir.empty()) {
        found.push_back({env.tarnvaleDir, CivFolderOf(env.tarnvaleDir), "TARNVALE_DIR"});
        return found;
    }
#ifdef _WIN32
    if (auto install = ReadRegistryInstallFolder()) {
        found.push_back({*install, CivFolderOf(*install), "Registry"});
    }
#else
    if (auto install = FindWineInstallFolder(env)) {
        found.push_back({*install, CivFolderOf(*install), "Wine"});
    }
#endif
    return found;
}

fs::path FindCivFolder(const FolderEnvironment& env) {
    const std::vector<GameInstallation> found = FindGameInstallations(env);
    return found.empty() ? fs::path() : found.front().civFolder;
}

std::optional<fs::path> GameFolderFromChoice(const fs::path& chosen) {
    std::error_code ec;
    if (!fs::is_directory(chosen, ec)) {
        return std::nullopt;
    }
    return chosen;
}

} // namespace civ::civfile
