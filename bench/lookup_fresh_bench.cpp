// The game-folder lookup as the editor makes it at every start: in a fresh
// process per round (civ_lookup_once), over homes of many Proton prefixes
// and over the loop-shaped homes, side by side in one run with `cat` of the
// same registry files (the floor: reading the bytes once, on one core and
// split among as many cats as there are cores) and, when given,
// another build's civ_lookup_once (an older version). Wall time, CPU time
// and peak memory above the empty home's, as medians of alternating rounds.
//
// Usage: civ_lookup_fresh_bench HOMES_DIR [ROUNDS] [OTHER_LOOKUP_ONCE]
// The homes are built in HOMES_DIR once (tens of gigabytes of sparse files,
// a few of real ones) and reused. Run it under `taskset -c 0-2` for three
// cores: the processes inherit the affinity.

#include "fakehome.h"
#include "freshprocess.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sched.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using civ::bench::Median;
using civ::bench::ProcessRun;
using civ::bench::RunFresh;

struct Home {
    std::string name;
    std::function<void(const fs::path&)> build;
    bool withCat = false;   // compare with reading its registry files
    int otherTimeoutMs = 0; // the other build, where it would take minutes
};

struct Column {
    std::vector<double> wall, cpu, peak;
    std::string found;
    int killed = 0;
    void Add(const ProcessRun& run) {
        if (run.status != 0) {
            ++killed;
            return;
        }
        wall.push_back(run.wallMs);
        cpu.push_back(run.cpuMs);
        // civ_lookup_once says its own peak; the spawn's counts the spawner's.
        long peakKb = 0;
        char first[32] = "";
        if (std::sscanf(run.output.c_str(), "%31s %ld", first, &peakKb) == 2) {
            peak.push_back(double(peakKb) / 1024.0);
            found = first;
        }
    }
};

unsigned UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) {
        return unsigned(CPU_COUNT(&set));
    }
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s HOMES_DIR [ROUNDS] [OTHER_LOOKUP_ONCE]\n", argv[0]);
        return 2;
    }
    const fs::path homes = fs::absolute(argv[1]);
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 11;
    const std::string self = fs::canonical("/proc/self/exe").parent_path() / "civ_lookup_once";
    const std::string other = argc > 3 ? fs::absolute(argv[3]).string() : std::string();

    using civ::bench::LoopShape;
    const auto proton = [](int prefixes, int megabytes) {
        return [=](const fs::path& dir) {
            civ::bench::MakeFakeHome(dir, {prefixes, std::size_t(megabytes) << 20});
        };
    };
    const auto loop = [](LoopShape shape, int count) {
        return [=](const fs::path& dir) {
            civ::bench::MakeLoopHome(dir, shape, count);
        };
    };
    const std::vector<Home> cases = {
        {"empty home",
         [](const fs::path& dir) {
             fs::create_directories(dir);
         }},
        {"100 prefixes x 8 MB", proton(100, 8), true},
        {"10 prefixes x 1 MB", proton(10, 1), true},
        {"100 prefixes x 1 MB", proton(100, 1), true},
        {"1000 prefixes x 1 MB", proton(1000, 1), true},
        {"Program Files of 500 self-links", loop(LoopShape::ProgramFilesLinks, 500), false, 20000},
        {"20 Lutris games, one 3000-link loop", loop(LoopShape::LutrisLoop, 3000), false, 20000},
        {"2000 Heroic settings -> one 15 MB JSON", loop(LoopShape::HeroicBigJson, 2000), false,
         20000},
        {"200 prefixes -> one 200 MB system.reg", loop(LoopShape::LinkedRegistry, 200), false,
         30000},
        {"200 prefixes, 200 MB sparse system.reg each", loop(LoopShape::BigRegistries, 200), false,
         30000},
    };
    std::printf("%d rounds in fresh processes; medians (ms, MB)\n", rounds);
    // `cat` reads the files once on one core; the same split among as many
    // cats as the process may use at once is the floor of the wall time.
    const unsigned cores = UsableCores();
    std::printf("%-44s | %-28s | %-28s | %-16s | %s\n", "", "this build: wall  cpu  +peak",
                other.empty() ? "" : "other build: wall  cpu  +peak", "cat: wall  cpu",
                ("cat x " + std::to_string(cores) + ": wall  cpu").c_str());
    double emptyPeak = 0;
    double otherEmptyPeak = 0;
    for (const Home& home : cases) {
        const fs::path dir = homes / home.name;
        if (!fs::exists(dir / ".built")) {
            fs::remove_all(dir);
            home.build(dir);
            std::ofstream(dir / ".built") << "1\n";
        }
        std::vector<std::string> cat = {"/bin/cat"};
        std::vector<std::string> cats; // the same files, split among the cores
        if (home.withCat) {
            std::ofstream list(homes / ".cat-list", std::ios::binary | std::ios::trunc);
            for (const fs::path& file : civ::bench::RegistryFilesOf(dir)) {
                cat.push_back(file.string());
                list << file.string() << '\0';
            }
            const std::size_t files = cat.size() - 1;
            const std::size_t each = (files + cores - 1) / cores;
            cats = {"/usr/bin/xargs",
                    "-0",
                    "-a",
                    (homes / ".cat-list").string(),
                    "-P",
                    std::to_string(cores),
                    "-n",
                    std::to_string(each),
                    "/bin/cat"};
        }
        const std::vector<std::string> mine = {self, dir.string()};
        const std::vector<std::string> theirs = {other, dir.string()};
        const int otherTimeout = home.otherTimeoutMs > 0 ? home.otherTimeoutMs : 60000;
        // One each first, not counted: the page cache.
        RunFresh(mine);
        if (cat.size() > 1) {
            RunFresh(cat, 60000, true);
        }
        Column a, b, c, d;
        bool otherTooSlow = false;
        if (!other.empty()) {
            const ProcessRun first = RunFresh(theirs, otherTimeout);
            otherTooSlow = first.status != 0;
            if (otherTooSlow) {
                b.Add(first);
            }
        }
        for (int round = 0; round < rounds; ++round) {
            // Alternating, each round in another order, so drift hits all alike.
            for (int i = 0; i < 4; ++i) {
                switch ((i + round) % 4) {
                case 0:
                    a.Add(RunFresh(mine));
                    break;
                case 1:
                    if (!other.empty() && !otherTooSlow) {
                        b.Add(RunFresh(theirs, otherTimeout));
                    }
                    break;
                case 2:
                    if (cat.size() > 1) {
                        c.Add(RunFresh(cat, 60000, true));
                    }
                    break;
                case 3:
                    if (!cats.empty()) {
                        d.Add(RunFresh(cats, 60000, true));
                    }
                    break;
                }
            }
        }
        if (home.name == "empty home") {
            emptyPeak = Median(a.peak);
            otherEmptyPeak = Median(b.peak);
        }
        const auto column = [](const Column& col, double basePeak, int timeoutMs) {
            char text[64];
            if (col.wall.empty() && col.killed > 0) {
                std::snprintf(text, sizeof text, "> %d s (stopped)", timeoutMs / 1000);
            } else if (col.wall.empty()) {
                text[0] = '\0';
            } else {
                std::snprintf(text, sizeof text, "%8.1f %7.1f %+7.1f", Median(col.wall),
                              Median(col.cpu), Median(col.peak) - basePeak);
            }
            return std::string(text);
        };
        char catText[40] = "";
        if (!c.wall.empty()) {
            std::snprintf(catText, sizeof catText, "%8.1f %7.1f", Median(c.wall), Median(c.cpu));
        }
        char catsText[40] = "";
        if (!d.wall.empty()) {
            std::snprintf(catsText, sizeof catsText, "%8.1f %7.1f", Median(d.wall), Median(d.cpu));
        }
        std::printf("%-44s | %-28s | %-28s | %-16s | %-16s  found %s\n", home.name.c_str(),
                    column(a, emptyPeak, 0).c_str(),
                    column(b, otherEmptyPeak, otherTimeout).c_str(), catText, catsText,
                    a.found.c_str());
        std::fflush(stdout);
    }
    std::printf("empty home's peak: this build %.1f MB, other build %.1f MB\n", emptyPeak,
                otherEmptyPeak);
    return 0;
}
