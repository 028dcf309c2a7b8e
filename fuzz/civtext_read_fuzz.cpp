// The text reader on any bytes: what it reads lies within the catalog, and
// what it recognises writes back to a text that reads the same, whole.

#include "catalog/bonuscatalog.h"
#include "civfile/controlchars.h"
#include "civtext/civtext.h"
#include "civtext/header.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace civ;
using namespace civ::civtext;

namespace {

std::ptrdiff_t Slot(std::int32_t id) {
    const auto it = std::find_if(kCatalog.begin(), kCatalog.end(),
                                 [id](const CatalogRow& row) { return row.id == id; });
    return it == kCatalog.end() ? -1 : it - kCatalog.begin();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ParsedCivText read = ParseCivText(text);

    // Known bonuses only, each once, in catalog order.
    std::ptrdiff_t last = -1;
    for (std::int32_t id : read.ids) {
        const std::ptrdiff_t slot = Slot(id);
        if (slot <= last) {
            __builtin_trap();
        }
        last = slot;
    }
    std::size_t lastLine = 0;
    for (const TextLine& line : read.unrecognised) {
        if (line.number <= lastLine || line.text.empty()) {
            __builtin_trap();
        }
        lastLine = line.number;
    }
    if (!read.recognised) {
        if (!read.ids.empty()) {
            __builtin_trap();
        }
        return 0;
    }

    // Written out and read again, it is the same civilization, every line
    // recognised, whichever language wrote it. Only the name's controls come
    // back shown as text.
    const std::string name = civfile::ShowControls(read.name);
    const std::string_view language = HeaderLanguages()[size % HeaderLanguages().size()];
    const ParsedCivText again = ParseCivText(FormatCivText(read.name, read.ids, language));
    if (!again.recognised || again.name != name || again.ids != read.ids ||
        !again.unrecognised.empty()) {
        __builtin_trap();
    }
    return 0;
}
