// One game-folder lookup in a fresh process, as the editor makes at every
// start: civ_lookup_once HOME. Prints what it found; civ_lookup_fresh_bench
// runs it once per round and measures it from outside.

#include "gamefolder/lookup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The peak resident memory of this process since its start, in kB (the
// spawner's own figures count its memory too).
long PeakKb() {
    long peak = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status) != nullptr) {
            if (std::strncmp(line, "VmHWM:", 6) == 0) {
                peak = std::atol(line + 6);
            }
        }
        std::fclose(status);
    }
    return peak;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s HOME\n", argv[0]);
        return 2;
    }
    civ::gamefolder::FolderEnvironment env;
    env.home = argv[1];
    const auto found = civ::gamefolder::FindGameInstallations(env);
    std::printf("%zu %ld %s\n", found.size(), PeakKb(),
                found.empty() ? "-" : found.front().gameFolder.c_str());
    return 0;
}
