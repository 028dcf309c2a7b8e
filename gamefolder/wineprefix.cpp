#include "gamefolder/wineprefix.h"

#include "civfile/text.h"
#include "gamefolder/casepath.h"
#include "gamefolder/folderscan.h"
#include "gamefolder/layout.h"
#include "gamefolder/parallel.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace civ::gamefolder {

namespace fs = std::filesystem;

namespace {

using civfile::text::AsciiLower;

constexpr std::string_view kSetupKey = "Software\\Quorvel\\Setup\\TARNVALE";
constexpr std::string_view kSetupKey32 = "Software\\Wow6432Node\\Quorvel\\Setup\\TARNVALE";
constexpr std::string_view kValueName = "Directory";

// Windows refuses longer paths, so no installer could have written one.
constexpr std::size_t kMaxWindowsPath = 32767;

std::size_t CodePoints(std::string_view utf8) {
    return std::size_t(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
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
    // A 64-bit prefix keeps a 32-bit program's keys under Wow6432Node. Both
    // keys are looked for in one pass, which ends once the first is found;
    // the plain one is looked for further only when that answer leads
    // nowhere.
    static constexpr std::array<std::string_view, 2> kKeys = {kSetupKey32, kSetupKey};
    const fs::path file = prefix / "system.reg";
    const auto values = ReadRegistryValues(file, kKeys, kValueName, true);
    if (!values) {
        return std::nullopt;
    }
    const std::optional<std::string>& value = (*values)[0] ? (*values)[0] : (*values)[1];
    if (!value) {
        return std::nullopt;
    }
    if (auto host = WinePathToHost(prefix, *value)) {
        return host;
    }
    std::optional<std::string> plain = (*values)[1];
    if (!plain && (*values)[0]) {
        static constexpr std::array<std::string_view, 1> kPlain = {kSetupKey};
        if (const auto rest = ReadRegistryValues(file, kPlain, kValueName, true)) {
            plain = (*rest)[0];
        }
    }
    if (plain && *plain != *value) {
        return WinePathToHost(prefix, *plain);
    }
    return std::nullopt;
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
        for (fs::path& game : GamesOneOrTwoLevelsIn(dir.path)) {
            games.push_back(std::move(game));
        }
    }
    return games;
}

} // namespace

std::vector<PrefixFinds> ProbePrefixes(const std::vector<fs::path>& prefixes) {
    std::vector<PrefixFinds> finds(prefixes.size());
    ForEachInParallel(prefixes.size(), [&](std::size_t i) {
        try {
            finds[i].installFolder = InstallFolderInPrefix(prefixes[i]);
            finds[i].programFilesGames = GameFoldersInProgramFiles(prefixes[i]);
        } catch (...) {
            // Counts as nothing found in this prefix.
        }
    });
    return finds;
}

} // namespace civ::gamefolder
