#pragma once

// A home folder set up as a Steam player's with many Proton prefixes, each
// with a registry file of realistic size; the game's setup key is in the
// last prefix only. For measuring the game-folder lookup and start-up.

#include <cstddef>
#include <filesystem>
#include <vector>

namespace civ::bench {

struct FakeHomeShape {
    int prefixes = 100;
    std::size_t registryBytes = std::size_t(8) << 20; // per system.reg
};

// Builds the home in `dir` (created; must be empty or missing). Answers the
// game folder that the lookup should find, or throws on a write failure.
std::filesystem::path MakeFakeHome(const std::filesystem::path& dir, const FakeHomeShape& shape);

// Homes shaped so that limits on each listing multiply, with the game in
// ~/.wine (answered): a prefix whose Program Files holds `count` links to
// itself; 20 Lutris games naming one folder of `count` links to itself;
// `count` Heroic game settings linking one 15 MB JSON file; `count`
// prefixes whose system.reg links one 200 MB (sparse) registry file; and
// `count` prefixes with 200 MB sparse registry files of their own.
enum class LoopShape {
    ProgramFilesLinks,
    LutrisLoop,
    HeroicBigJson,
    LinkedRegistry,
    BigRegistries
};
std::filesystem::path MakeLoopHome(const std::filesystem::path& dir, LoopShape shape, int count);

// The registry files of a home's prefixes, for reading them plainly.
std::vector<std::filesystem::path> RegistryFilesOf(const std::filesystem::path& home);

} // namespace civ::bench
