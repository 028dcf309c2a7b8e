// The lookup as Windows runs it, on a machine with 50 Steam libraries (ten
// other games in each) and 200 Epic manifests (each for another game), the
// game in the last library and behind the last manifest; beside it, for
// reference in the same run, the lookup where no launcher is installed.
// A plain program rather than a Google Benchmark one, so the Windows build
// has it too: the same shape is timed under Wine and on Linux.
//   civ_windows_lookup_bench [runs]

#include "civfile/utf8path.h"
#include "gamefolder/lookup.h"
#include "portable.h"
#include "registryfixture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using civ::gamefolder::FindGameInstallations;
using civ::gamefolder::FolderEnvironment;
using civ::test::RegistryHive;
using civ::test::RegistryView;

// The three sizes must be at least 1: the Steam game goes into library kLibraries - 1, here
// "Library 49", and the Epic game belongs to manifest kManifests - 1, here M199.item.
constexpr int kLibraries = 50;
constexpr int kGamesPerLibrary = 10;
constexpr int kManifests = 200;

// An output stream makes no folders, so the parents come first. Binary mode keeps "\n" from
// becoming "\r\n" on Windows, so line ends are the same on every platform.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Doubles each backslash, so a path can stand inside a quoted string of the library list or a
// manifest: C:\Games becomes C:\\Games. Nothing else is escaped, so the path must hold no double
// quote.
std::string Quoted(const fs::path& path) {
    std::string text;
    for (const char c : civ::civfile::PathToUtf8(path)) {
        text += c == '\\' ? std::string("\\\\") : std::string(1, c);
    }
    return text;
}

// Besides its name, this chain of folders is what sets a game to be found apart from the other
// game folders, which stay empty.
void MakeGame(const fs::path& folder) {
    fs::create_directories(folder / "Users" / "default" / "Civilizations");
}

// Builds the machine in `root`; answers the two game folders to be found.
std::vector<fs::path> MakeMachine(const fs::path& root, civ::test::RegistryFixture& registry) {
    // Points at the same Steam folder that receives libraryfolders.vdf below; the two paths have
    // to agree for the list to be reached from the registry.
    registry.Set(RegistryHive::CurrentUser, RegistryView::Bits64, L"Software\\Valve\\Steam",
                 L"SteamPath", (root / "Steam").wstring());
    std::string vdf = "\"libraryfolders\"\n{\n";
    for (int i = 0; i < kLibraries; ++i) {
        const fs::path library = root / "Libraries" / ("Library " + std::to_string(i));
        // One numbered block per library, holding its path and a single made-up app id: library 0
        // lists 1000, library 49 lists 1049.
        vdf += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + Quoted(library) +
               "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"" + std::to_string(1000 + i) +
               "\"\t\t\"1\"\n\t\t}\n\t}\n";
        for (int g = 0; g < kGamesPerLibrary; ++g) {
            fs::create_directories(library / "steamapps" / "common" /
                                   ("Game " + std::to_string(g)));
        }
    }
    // The brace that closes the outer block is added only here, once the loop has appended every
    // library.
    WriteFile(root / "Steam" / "steamapps" / "libraryfolders.vdf", vdf + "}\n");
    const fs::path steamGame = root / "Libraries" / ("Library " + std::to_string(kLibraries - 1)) /
                               "steamapps" / "common" / "Tarnvale";
    MakeGame(steamGame);

    const fs::path manifests =
        root / "ProgramData" / "Epic" / "EpicGamesLauncher" / "Data" / "Manifests";
    fs::path epicGame;
    for (int i = 0; i < kManifests; ++i) {
        // Manifests 0 to 198 name folders that exist but are empty; only number 199 leads to a
        // game.
        const bool last = i == kManifests - 1;
        const fs::path game =
            root / "Epic Games" / (last ? "Tarnvale" : "Game " + std::to_string(i));
        fs::create_directories(game);
        if (last) {
            MakeGame(game);
            epicGame = game;
        }
        // About the size of a real manifest.
        WriteFile(manifests / ("M" + std::to_string(i) + ".item"),
                  "{\n\t\"FormatVersion\": 0,\n\t\"bIsIncompleteInstall\": false,\n"
                  "\t\"LaunchCommand\": \"\",\n\t\"LaunchExecutable\": \"Game.exe\",\n"
                  "\t\"ManifestLocation\": \"C:\\\\ProgramData\\\\Epic\\\\EpicGamesLauncher\\\\"
                  "Data\\\\Manifests\",\n\t\"InstallationGuid\": \"" +
                      std::string(32, 'A') + "\",\n\t\"DisplayName\": \"Game " + std::to_string(i) +
                      "\",\n\t\"InstallLocation\": \"" + Quoted(game) +
                      "\",\n\t\"InstallSize\": 123456789,\n\t\"AppCategories\": [\"public\", "
                      "\"games\", \"applications\"],\n\t\"AppName\": \"Game" +
                      std::to_string(i) + "\"\n}\n");
    }
    // Stands under the folder that main passes as the fixed drive, in both environments.
    fs::create_directories(root / "C" / "Program Files");
    // Steam first, then Epic: main compares position by position, so this order is part of what it
    // checks.
    return {steamGame, epicGame};
}

struct Timing {
    double median = 0, fastest = 0; // milliseconds
};

// Needs at least one run, since the front of an empty list is read at the end; main sees to that.
// The steady clock is used because a change of the system time can't disturb it. With an even
// number of runs the median is the upper of the middle two: for 20 runs, index 10 of the sorted
// times.
template <typename Run> Timing Time(int runs, const Run& run) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front()};
}

} // namespace

int main(int argc, char** argv) try {
    // Text that is no number reads as 0, which the lower bound turns into one run.
    const int runs = std::max(1, argc > 1 ? std::atoi(argv[1]) : 20);
    const fs::path root = civ::test::MakeTempFolder("civ-windows-lookup-bench");
    civ::test::RegistryFixture registry;
    const std::vector<fs::path> games = MakeMachine(root, registry);

    FolderEnvironment env;
    env.registry = &registry.Get();
    env.programData = civ::civfile::PathToUtf8(root / "ProgramData");
    env.fixedDrives = {civ::civfile::PathToUtf8(root / "C")};
    // Stays without keys, and programData is left at its default, while the fixed drives are
    // shared. The two timings therefore differ by the launchers' share of the work.
    civ::test::RegistryFixture noKeys;
    FolderEnvironment empty;
    empty.registry = &noKeys.Get();
    empty.fixedDrives = env.fixedDrives;

    // Warm, and right.
    const auto found = FindGameInstallations(env);
    // The sizes are compared first because std::equal takes its length from games alone and would
    // read past the end of a shorter result. Folders are matched by identity on disk, so a
    // different spelling of the same path still counts.
    if (found.size() != games.size() || !std::equal(games.begin(), games.end(), found.begin(),
                                                    [](const fs::path& game, const auto& each) {
                                                        return fs::equivalent(game,
                                                                              each.gameFolder);
                                                    })) {
        std::fprintf(stderr, "windows lookup bench: the lookup missed the games\n");
        return 1;
    }
    const Timing full = Time(runs, [&] { FindGameInstallations(env); });
    const Timing none = Time(runs, [&] { FindGameInstallations(empty); });
    std::printf("Windows lookup, %d Steam libraries and %d Epic manifests: median %.2f ms, "
                "fastest %.2f ms (%d runs)\n",
                kLibraries, kManifests, full.median, full.fastest, runs);
    std::printf("Windows lookup, no launcher installed (reference):       median %.2f ms, "
                "fastest %.2f ms\n",
                none.median, none.fastest);
    // With an error code the removal doesn't throw, so a folder that can't be deleted doesn't fail
    // a finished run.
    std::error_code ec;
    fs::remove_all(root, ec);
    return 0;
} catch (const std::exception& e) {
    // Belongs to the whole body of main, so a file system error while the machine is being built
    // also ends with exit code 1.
    std::fprintf(stderr, "windows lookup bench: %s\n", e.what());
    return 1;
}
