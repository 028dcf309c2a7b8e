// The .civ reader on any bytes: it answers content or a reason, and what it
// reads writes back to a file that reads the same.

#include "civfile/civformat.h"
#include "civfile/civname.h"
#include "civfile/cp1252.h"

#include <cstddef>
#include <cstdint>

using namespace civ::civfile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ReadResult read = DecodeCivFile({data, size});
    if (!read.content) {
        if (DescribeReadError(read.error).empty()) {
            __builtin_trap();
        }
        return 0;
    }
    const auto written = EncodeCivFile(read.content->name, read.content->ids);
    if (!written || DecodeCivFile(*written).content != read.content) {
        __builtin_trap();
    }
    // The name as the window shows it comes back to the same bytes.
    const std::string shown = Cp1252ToUtf8(read.content->name);
    if (Utf8ToCp1252(shown) != read.content->name) {
        __builtin_trap();
    }
    const NameCheck check = CheckNameForSaving(shown);
    if (check.problem == NameProblem::None && check.cp1252 != read.content->name) {
        __builtin_trap();
    }
    return 0;
}
