// The Wine registry reader on any text after the file's first line.

#include "civfile/winereg.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text = "WINE REGISTRY Version 2\n";
    text.append(reinterpret_cast<const char*>(data), size);
    (void)civ::civfile::ReadWineRegistryString(text, "Software\\Quorvel\\Setup\\TARNVALE",
                                               "Directory");
    return 0;
}
