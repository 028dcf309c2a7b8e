// The YAML value reader (Lutris's game files, Bottles' bottle.yml) on any text.

#include "gamefolder/yamlscan.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static constexpr std::array<std::string_view, 2> kPrefix = {"game", "prefix"};
    static constexpr std::array<std::string_view, 1> kPath = {"Path"};
    (void)civ::gamefolder::ReadYamlScalar(text, kPrefix);
    (void)civ::gamefolder::ReadYamlScalar(text, kPath);
    return 0;
}
