/*
 * Builds home folders on disk for measuring the game-folder lookup, and lists the registry files
 * in them. MakeFakeHome generates registry text and lays out one Proton prefix after another, with
 * the game's key in the last; MakeLoopHome sets up a small Wine prefix holding the game, then
 * surrounds it with links or large files. Both return the path where the game was put, for
 * comparison with what a lookup finds. While building, a file system error ends in an exception;
 * the listing passes over folders that are missing.
 */
#include "fakehome.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

namespace civ::bench {

namespace fs = std::filesystem;

namespace {

// Closes the stream before testing it, because buffered bytes may fail to reach the disk only
// then; a failed open shows up in the same test. Binary mode keeps the line ends as given.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), std::streamsize(text.size()));
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// Sections like those a Proton prefix holds: classes, services, long binary
// values over several lines, until the text is `bytes` long.
std::string RegistryText(std::size_t bytes, std::size_t seed) {
    std::string text =
        "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n";
    static const char* kBranches[] = {
        "Software\\\\Classes\\\\CLSID\\\\{%}\\\\InprocServer32",
        "Software\\\\Classes\\\\Wow6432Node\\\\Interface\\\\{%}",
        "Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\%",
        "System\\\\CurrentControlSet\\\\Services\\\\Svc%\\\\Parameters",
        "Software\\\\Wow6432Node\\\\Microsoft\\\\Setup\\\\%",
    };
    // The size is tested before each section, so the text ends with a whole section and may run
    // past `bytes`. The numbering makes the result repeatable for a seed: seed 1 starts at 7919,
    // and 7919 % 5 = 4 takes the last branch.
    for (std::size_t n = seed * 7919; text.size() < bytes; ++n) {
        std::string key = kBranches[n % 5];
        char id[40];
        // The id has 36 characters and a terminator, which fit in 40. The modulus keeps the second
        // number within eight hex digits, padded to twelve; n = 7919 begins the id with 00001EEF.
        std::snprintf(id, sizeof id, "%08zX-0000-0000-C000-%012zX", n,
                      n * 2654435761u % 1000000007u);
        // Each branch needs a '%': without one, find gives npos and replace throws.
        key.replace(key.find('%'), 1, id);
        text += "[" + key + "] 1700000000\n#time=1d9a0b0c0d0e0f0\n@=\"Component " +
                std::to_string(n) + "\"\n\"ThreadingModel\"=\"Both\"\n";
        // Every third section gets a value of 97 bytes: four lines of 24, each ending in a
        // continuation backslash, then the closing 00 on a fifth.
        if (n % 3 == 0) {
            text += "\"Data\"=hex:";
            for (int i = 0; i < 96; ++i) {
                text += "4f,";
                if (i % 24 == 23) {
                    text += "\\\n  ";
                }
            }
            text += "00\n";
        }
        // Seven zeros and one decimal digit make the eight digits of a dword, such as 00000009 for
        // n = 7919.
        text += "\"Version\"=dword:0000000" + std::to_string(n % 10) + "\n\n";
    }
    return text;
}

void MakeProtonPrefix(const fs::path& pfx, const std::string& registry) {
    fs::create_directories(pfx / "dosdevices");
    // The target is relative to dosdevices, so it leads to the drive_c beside it. The link can be
    // made before drive_c exists, but not where an entry of that name is already present.
    fs::create_directory_symlink("../drive_c", pfx / "dosdevices" / "c:");
    fs::create_directory_symlink("/", pfx / "dosdevices" / "z:");
    for (const char* programFiles : {"Program Files", "Program Files (x86)"}) {
        for (const char* sub :
             {"Common Files/System", "Common Files/Microsoft Shared", "Internet Explorer",
              "Windows Media Player", "Windows NT/Accessories"}) {
            fs::create_directories(pfx / "drive_c" / programFiles / sub);
        }
    }
    fs::create_directories(pfx / "drive_c" / "windows" / "system32");
    fs::create_directories(pfx / "drive_c" / "users" / "steamuser");
    Write(pfx / "system.reg", registry);
    Write(pfx / "user.reg",
          "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21\n\n");
}

} // namespace

// `dir` should be absolute, since the links to the Steam root take their target from it and a
// relative target would be resolved from the link's own folder. With no prefixes the answer is an
// empty path.
fs::path MakeFakeHome(const fs::path& dir, const FakeHomeShape& shape) {
    const fs::path steam = dir / ".local" / "share" / "Steam";
    fs::create_directories(steam / "steamapps" / "common");
    fs::create_directories(dir / ".steam");
    // As the Steam client sets it up: two more names for the same root.
    fs::create_directory_symlink(steam, dir / ".steam" / "steam");
    fs::create_directory_symlink(steam, dir / ".steam" / "root");
    Write(steam / "steamapps" / "libraryfolders.vdf",
          "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + steam.string() +
              "\"\n\t\t\"label\"\t\t\"\"\n\t}\n}\n");
    for (const char* game :
         {"Proton 8.0", "Proton - Experimental", "Steamworks Shared", "SteamLinuxRuntime_sniper"}) {
        fs::create_directories(steam / "steamapps" / "common" / game / "files");
    }

    // Generated once and written to every prefix but the last, which saves building the same
    // megabytes again for each.
    const std::string plain = RegistryText(shape.registryBytes, 1);
    fs::path game;
    for (int i = 0; i < shape.prefixes; ++i) {
        const fs::path pfx =
            steam / "steamapps" / "compatdata" / std::to_string(1000000 + i * 10) / "pfx";
        if (i + 1 < shape.prefixes) {
            MakeProtonPrefix(pfx, plain);
            continue;
        }
        // The game's key near the end of the last prefix's file.
        std::string last = RegistryText(shape.registryBytes - 200, 2);
        // The 200 bytes held back above leave room for this section, so the last file is about as
        // large as the others. That subtraction is unsigned, so registryBytes must be at least
        // 200.
        last += "[Software\\\\Wow6432Node\\\\Quorvel\\\\Setup\\\\TARNVALE] 1700000000\n"
                "#time=1d9a0b0c0d0e0f0\n\"Directory\"=\"C:\\\\Program Files (x86)\\\\Quorvel\\\\"
                "Tarnvale\"\n\n";
        MakeProtonPrefix(pfx, last);
        // The path runs through the c: link, so the folders created next land in drive_c.
        // MakeProtonPrefix has to come first, to make that link and its target.
        game = pfx / "dosdevices" / "c:" / "Program Files (x86)" / "Quorvel" / "Tarnvale";
        fs::create_directories(game / "Users" / "default" / "Civilizations");
    }
    return game;
}

namespace {

// A registry file of `bytes` that holds no key: its first lines, then a hole.
void SparseRegistry(const fs::path& path, std::size_t bytes) {
    // The order matters: writing truncates the file, and only the later resize gives it its full
    // length, the added part reading as zeros.
    Write(path, "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n");
    fs::resize_file(path, bytes);
}

} // namespace

// The prefix with the game is complete before the switch, which only adds to the home, so the
// answer is the same for every shape and count.
fs::path MakeLoopHome(const fs::path& dir, LoopShape shape, int count) {
    const fs::path wine = dir / ".wine";
    const fs::path game = wine / "drive_c" / "Games" / "Tarnvale";
    fs::create_directories(game / "Users" / "default" / "Civilizations");
    fs::create_directories(wine / "dosdevices");
    fs::create_directory_symlink("../drive_c", wine / "dosdevices" / "c:");
    Write(wine / "system.reg",
          "WINE REGISTRY Version 2\n\n[Software\\\\Wow6432Node\\\\Quorvel\\\\Setup\\\\TARNVALE] "
          "1700000000\n\"Directory\"=\"C:\\\\Games\\\\Tarnvale\"\n");
    // Each link resolves to the folder that holds it, so a walk that follows links without
    // noticing repeats sees `count` times as many paths at each level: 3 links give 81 paths four
    // levels down.
    const auto selfLinks = [count](const fs::path& folder) {
        fs::create_directories(folder);
        for (int i = 0; i < count; ++i) {
            fs::create_directory_symlink(".", folder / ("l" + std::to_string(i)));
        }
    };
    switch (shape) {
    case LoopShape::ProgramFilesLinks:
        selfLinks(wine / "drive_c" / "Program Files");
        break;
    case LoopShape::LutrisLoop:
        selfLinks(dir / "loop");
        for (int i = 0; i < 20; ++i) {
            Write(dir / ".config/lutris/games" / ("game" + std::to_string(i) + ".yml"),
                  "game:\n  directory: " + (dir / "loop").string() + "\n");
        }
        break;
    case LoopShape::HeroicBigJson: {
        std::string json = "{\"game\": {\"winePrefix\": \"" + (dir / "nowhere").string() + "\"";
        // Adds distinct keys until the text reaches 15 MiB; the two closing braces are added when
        // it is written.
        for (int i = 0; json.size() < (std::size_t(15) << 20); ++i) {
            json += ", \"k" + std::to_string(i) + "\": \"" + std::string(100, 'x') + "\"";
        }
        Write(dir / "big.json", json + "}}");
        const fs::path settings = dir / ".config/heroic/GamesConfig";
        fs::create_directories(settings);
        for (int i = 0; i < count; ++i) {
            fs::create_symlink(dir / "big.json", settings / (std::to_string(i) + ".json"));
        }
        break;
    }
    case LoopShape::LinkedRegistry:
        // One file of 200 MiB stands behind all the links, so 10 prefixes offer 2000 MiB to a
        // reader that does not recognize the same file.
        SparseRegistry(dir / "big.reg", std::size_t(200) << 20);
        for (int i = 0; i < count; ++i) {
            const fs::path prefix = dir / ".PlayOnLinux/wineprefix" / ("p" + std::to_string(i));
            fs::create_directories(prefix);
            fs::create_symlink(dir / "big.reg", prefix / "system.reg");
        }
        break;
    case LoopShape::BigRegistries:
        for (int i = 0; i < count; ++i) {
            const fs::path prefix = dir / ".PlayOnLinux/wineprefix" / ("p" + std::to_string(i));
            fs::create_directories(prefix);
            // Separate files here, so recognizing a file already read saves nothing.
            SparseRegistry(prefix / "system.reg", std::size_t(200) << 20);
        }
        break;
    }
    return game;
}

// Tries both layouts in each prefix folder: Proton keeps the registry under pfx, the other
// directly inside. Links to regular files count, so a shared registry is listed once per prefix.
// The file in .wine is not included.
std::vector<fs::path> RegistryFilesOf(const fs::path& home) {
    std::vector<fs::path> files;
    for (const char* where :
         {".local/share/Steam/steamapps/compatdata", ".PlayOnLinux/wineprefix"}) {
        std::error_code ec;
        // With an error code, a missing folder gives an empty range instead of an exception.
        for (const auto& entry : fs::directory_iterator(home / where, ec)) {
            for (const fs::path& file :
                 {entry.path() / "pfx/system.reg", entry.path() / "system.reg"}) {
                if (fs::is_regular_file(file, ec)) {
                    files.push_back(file);
                }
            }
        }
    }
    // Directory order is unspecified; sorting makes the list repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace civ::bench
