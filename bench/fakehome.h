#pragma once

// A home folder set up as a Steam player's with many Proton prefixes, each
// with a registry file of realistic size; the game's setup key is in the
// last prefix only. For measuring the game-folder lookup and start-up.

#include <cstddef>
#include <filesystem>

namespace civ::bench {

struct FakeHomeShape {
    int prefixes = 100;
    std::size_t registryBytes = std::size_t(8) << 20; // per system.reg
};

// Builds the home in `dir` (created; must be empty or missing). Answers the
// game folder that the lookup should find, or throws on a write failure.
std::filesystem::path MakeFakeHome(const std::filesystem::path& dir, const FakeHomeShape& shape);

} // namespace civ::bench
