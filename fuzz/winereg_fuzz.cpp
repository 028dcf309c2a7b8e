// The Wine registry reader on any text after the file's first line.

#include "gamefolder/winereg.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text = "WINE REGISTRY Version 2\n";
    text.append(reinterpret_cast<const char*>(data), size);
    (void)civ::gamefolder::ReadWineRegistryString(text, "Software\\Quorvel\\Setup\\TARNVALE",
                                                  "Directory");
    // Both views of the setup key in one pass, as the folder lookup asks.
    static constexpr std::array<std::string_view, 2> kKeys = {
        "Software\\Wow6432Node\\Quorvel\\Setup\\TARNVALE", "Software\\Quorvel\\Setup\\TARNVALE"};
    (void)civ::gamefolder::ReadWineRegistryString(text, kKeys, "Directory");
    return 0;
}
