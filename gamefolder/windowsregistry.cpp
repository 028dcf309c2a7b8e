#include "gamefolder/windowsregistry.h"

#include "gamefolder/folderscan.h"

#include <vector>

namespace civ::gamefolder {

// The game's setup is a 32-bit program, so on a 64-bit system it writes the
// 32-bit view; a key in the 64-bit view was put there on purpose and comes
// first, unless its folder is gone and the other's is not. The value is
// read as UTF-16, so a folder whose name the ANSI code page cannot hold
// comes through whole.
std::optional<std::filesystem::path> ReadRegistryInstallFolder(const Registry& registry) {
    std::vector<std::filesystem::path> named;
    for (const RegistryView view : {RegistryView::Bits64, RegistryView::Bits32}) {
        const auto value = registry.String(RegistryHive::LocalMachine, view,
                                           L"Software\\Quorvel\\Setup\\TARNVALE", L"Directory");
        if (value && !value->empty()) {
            named.emplace_back(*value);
        }
    }
    for (const std::filesystem::path& folder : named) {
        if (IsDirectory(folder)) {
            return folder;
        }
    }
    if (named.empty()) {
        return std::nullopt;
    }
    return named.front();
}

} // namespace civ::gamefolder
