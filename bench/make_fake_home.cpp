// Builds a fake home for measuring the game-folder lookup and start-up:
//   civ_make_fake_home DIR [PREFIXES [MEGABYTES]]
// (100 Proton prefixes of 8 MB registry files by default). Then, e.g.:
//   HOME=DIR build/app/tarnvale-civ-editor

#include "fakehome.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

namespace {

// A whole number of at least `least`, or nothing.
std::optional<long> Count(const char* text, long least) {
    // Both bad syntax and too small a number come back as nullopt, so a caller has one failure to
    // test.
    long value = 0;
    const char* end = text + std::strlen(text);
    const auto [ptr, ec] = std::from_chars(text, end, value);
    // from_chars stops at the first character that is no digit, so "12x" parses as 12 with ptr
    // short of end and is refused; an empty text fails with ec set.
    if (ec != std::errc() || ptr != end || value < least) {
        return std::nullopt;
    }
    return value;
}

} // namespace

int main(int argc, char** argv) {
    const auto usage = [&] {
        std::fprintf(stderr,
                     "usage: %s DIR [PREFIXES [MEGABYTES]]\n"
                     "  builds a Steam home with PREFIXES Proton prefixes (100) whose registry\n"
                     "  files are MEGABYTES long (8); the game's key is in the last one\n",
                     argv[0]);
        return 2;
    };
    if (argc < 2 || argc > 4) {
        return usage();
    }
    civ::bench::FakeHomeShape shape;
    // An absent argument takes the default, while one that is given but malformed leaves the
    // optional empty and ends in the usage text below.
    const auto prefixes = argc > 2 ? Count(argv[2], 1) : std::optional<long>(shape.prefixes);
    const auto megabytes = argc > 3 ? Count(argv[3], 1) : std::optional<long>(8);
    // Count checks just the lower bound. These upper ones keep the cast to int in range and the
    // shift small: 256 << 20 is 268435456 bytes.
    if (!prefixes || !megabytes || *prefixes > 100000 || *megabytes > 256) {
        return usage();
    }
    shape.prefixes = int(*prefixes);
    shape.registryBytes = std::size_t(*megabytes) << 20;
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // A missing or empty directory goes through. The error_code overloads report a failed check
    // without throwing, which matters because the try block starts further down.
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_empty(dir, ec)) {
        std::fprintf(stderr, "%s: %s is not empty\n", argv[0], argv[1]);
        return 1;
    }
    try {
        const auto game = civ::bench::MakeFakeHome(dir, shape);
        std::printf("%d prefixes; the game is in %s\n", shape.prefixes, game.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
