// Steam's key-value reader (libraryfolders.vdf) on any text.

#include "gamefolder/keyvalues.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Runs both parsers on the same bytes and drops their results, so failures show only as crashes,
// hangs or sanitizer reports.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // No NUL is promised after the input; only `size` bounds it.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)civ::gamefolder::ParseKeyValues(text);
    (void)civ::gamefolder::SteamLibraryPaths(text);
    return 0;
}
