/*
 * Checks for the exact name first, then scans the folder once and keeps the lowest match in byte
 * order, so the listing order does not affect the result.
 */
#include "civfile/casevariant.h"

#include "civfile/safefile.h"
#include "civfile/utf8path.h"
#include "civfile/windowsname.h"

#include <string>
#include <system_error>

namespace civ::civfile {

namespace fs = std::filesystem;

std::optional<fs::path> FindCaseVariant(const fs::path& folder, std::string_view name) {
    try {
        std::error_code ec;
        // A bare file name lives in the current directory.
        const fs::path where = folder.empty() ? fs::path(".") : folder;
        const fs::path exact = folder / PathFromUtf8(name);
        // symlink_status does not follow links, so a dangling link of the exact name also counts
        // as present.
        if (fs::exists(fs::symlink_status(exact, ec))) {
            return std::nullopt;
        }
        std::optional<fs::path> best;
        ScanFolder(where, [&](const fs::directory_entry& entry) {
            const std::string candidate = PathToUtf8(entry.path().filename());
            // Of Rome.civ and ROME.civ the latter wins, as 'O' sorts before 'o'.
            if (SameNameIgnoringCase(candidate, name) && entry.is_regular_file(ec) &&
                (!best || candidate < PathToUtf8(best->filename()))) {
                best = folder / entry.path().filename();
            }
        });
        return best;
    } catch (const std::exception&) {
        // Only allocation, or a name the system cannot convert.
        return std::nullopt;
    }
}

} // namespace civ::civfile
