// Builds a fake home for measuring the game-folder lookup and start-up:
//   civ_make_fake_home DIR [PREFIXES [MEGABYTES]]
// (100 Proton prefixes of 8 MB registry files by default). Then, e.g.:
//   HOME=DIR build/app/tarnvale-civ-editor

#include "fakehome.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: %s DIR [PREFIXES [MEGABYTES]]\n", argv[0]);
        return 2;
    }
    civ::bench::FakeHomeShape shape;
    try {
        if (argc > 2) {
            shape.prefixes = std::stoi(argv[2]);
        }
        if (argc > 3) {
            shape.registryBytes = std::size_t(std::stoul(argv[3])) << 20;
        }
        if (shape.prefixes < 1 || shape.registryBytes < 1024) {
            throw std::invalid_argument("at least one prefix and one megabyte");
        }
        const std::filesystem::path dir = argv[1];
        std::error_code ec;
        if (std::filesystem::exists(dir, ec) && !std::filesystem::is_empty(dir, ec)) {
            std::fprintf(stderr, "%s: %s is not empty\n", argv[0], argv[1]);
            return 1;
        }
        const auto game = civ::bench::MakeFakeHome(dir, shape);
        std::printf("%d prefixes; the game is in %s\n", shape.prefixes, game.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
