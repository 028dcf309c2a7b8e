#pragma once

// The game's installation folder from the Windows registry (the setup key's
// "Directory" value). Elsewhere there is no registry: always nothing.

#include <filesystem>
#include <optional>

namespace civ::gamefolder {

std::optional<std::filesystem::path> ReadRegistryInstallFolder();

} // namespace civ::gamefolder
