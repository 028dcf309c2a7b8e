/*
 * Recognises game folders by matching the names in kCivParts below them, ignoring letter case.
 * HoldsCivFolder is the test that the listing functions share, applied at different depths, while
 * GameFolderFromChoice goes the other way and strips those names off the end of a picked path.
 */
#include "gamefolder/layout.h"

#include "civfile/utf8path.h"
#include "civfile/windowsname.h"
#include "gamefolder/folderscan.h"

#include <system_error>

namespace civ::gamefolder {

namespace fs = std::filesystem;

// The separator is added even when the match is not complete, so callers that need an existing
// folder must look at `complete`.
CaseMatch CivFolderOf(const fs::path& gameFolder) {
    CaseMatch match = MatchPathIgnoringCase(gameFolder, kCivParts);
    // An empty last element gives the path its trailing separator.
    match.path /= "";
    return match;
}

bool HoldsCivFolder(const fs::path& folder) {
    return MatchPathIgnoringCase(folder, kCivParts).complete;
}

std::vector<fs::path> GamesIn(const fs::path& dir) {
    std::vector<fs::path> games;
    for (const fs::path& child : Subfolders(dir)) {
        if (HoldsCivFolder(child)) {
            games.push_back(child);
        }
    }
    return games;
}

std::vector<fs::path> GamesOneOrTwoLevelsIn(const fs::path& dir) {
    std::vector<fs::path> games;
    for (const fs::path& child : Subfolders(dir)) {
        if (HoldsCivFolder(child)) {
            games.push_back(child);
            // A folder that is a game itself is not searched for further games inside it.
            continue;
        }
        for (const fs::path& grandchild : GamesIn(child)) {
            games.push_back(grandchild);
        }
    }
    return games;
}

std::vector<fs::path> GamesAtOrIn(const fs::path& folder) {
    if (HoldsCivFolder(folder)) {
        return {folder};
    }
    return GamesIn(folder);
}

std::optional<fs::path> GameFolderFromChoice(const fs::path& chosen) {
    try {
        if (!IsDirectory(chosen)) {
            return std::nullopt;
        }
        std::error_code ec;
        // Normalising works on the text alone, removing "." and ".." without following links. If
        // no absolute path can be made, the choice is normalised as given.
        fs::path folder = fs::absolute(chosen, ec).lexically_normal();
        if (ec) {
            folder = chosen.lexically_normal();
        }
        if (!folder.has_filename()) {
            folder = folder.parent_path(); // a trailing separator
        }
        // The civilizations folder itself stands for its game folder.
        fs::path up = folder;
        bool isCivFolder = true;
        // Compares from the last name upwards: /g/users/DEFAULT/Civilizations matches three times
        // and leaves `up` at /g. The first mismatch ends the loop, and `folder` is still whole for
        // the return below.
        for (auto part = kCivParts.rbegin(); part != kCivParts.rend() && isCivFolder; ++part) {
            isCivFolder = civfile::SameNameIgnoringCase(civfile::PathToUtf8(up.filename()), *part);
            up = up.parent_path();
        }
        // `up` is empty when a relative path held nothing but the three names; the picked folder
        // is then returned itself.
        if (isCivFolder && !up.empty()) {
            return up;
        }
        return folder;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace civ::gamefolder
