// The JSON string finder (Heroic's settings and game lists) on any text.

#include "gamefolder/jsonscan.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)civ::gamefolder::FindJsonStrings(text, "install_path");
    return 0;
}
