#pragma once

// The game's installation folder from the Windows registry: the setup key's
// "Directory" value, in the 64-bit view, then the 32-bit one. Elsewhere
// there is no registry: always nothing.

#include "gamefolder/registry.h"

#include <filesystem>
#include <optional>

namespace civ::gamefolder {

std::optional<std::filesystem::path>
ReadRegistryInstallFolder(const Registry& registry = SystemRegistry());

} // namespace civ::gamefolder
