// The game-folder lookup on a Steam player's home: 100 Proton prefixes with
// 8 MB registry files, the key in the last one. Beside it, for reference,
// the same lookup on an empty home and a plain read of the same registry
// files on one thread (the bytes alone, no search).

#include "civfile/safefile.h"
#include "fakehome.h"
#include "gamefolder/lookup.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

// Built once per run in a temporary folder, removed at exit.
struct Homes {
    Homes() {
        std::string pattern = (fs::temp_directory_path() / "civ-lookup-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        root = pattern;
        fs::create_directories(root / "empty");
        game = civ::bench::MakeFakeHome(root / "steam", {});
    }
    ~Homes() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
    fs::path game;
};

const Homes& TheHomes() {
    static const Homes homes;
    return homes;
}

civ::gamefolder::FolderEnvironment EnvFor(const fs::path& home) {
    civ::gamefolder::FolderEnvironment env;
    env.home = home.string();
    return env;
}

void BM_LookupSteamHome(benchmark::State& state) {
    const Homes& homes = TheHomes();
    const auto env = EnvFor(homes.root / "steam");
    civ::gamefolder::FindCivFolder(env); // the page cache warm
    for (auto _ : state) {
        const auto found = civ::gamefolder::FindGameInstallations(env);
        if (found.empty() || !fs::equivalent(found.front().gameFolder, homes.game)) {
            state.SkipWithError("the lookup missed the game");
            break;
        }
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_LookupSteamHome)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LookupEmptyHome(benchmark::State& state) {
    const auto env = EnvFor(TheHomes().root / "empty");
    for (auto _ : state) {
        benchmark::DoNotOptimize(civ::gamefolder::FindGameInstallations(env));
    }
}
BENCHMARK(BM_LookupEmptyHome)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadRegistryFilesOnly(benchmark::State& state) {
    const fs::path compatdata = TheHomes().root / "steam/.local/share/Steam/steamapps/compatdata";
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const auto& entry : fs::directory_iterator(compatdata)) {
            bytes += civ::civfile::ReadRegularFile(entry.path() / "pfx/system.reg", 256u << 20)
                         .bytes.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReadRegistryFilesOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
