#include "gamefolder/casepath.h"

#include "civfile/safefile.h"
#include "civfile/utf8path.h"
#include "civfile/windowsname.h"
#include "gamefolder/folderscan.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace civ::gamefolder {

namespace fs = std::filesystem;

namespace {

using civfile::PathFromUtf8;

#ifdef _WIN32
constexpr std::size_t kMaxHostPath = 32767;
#else
// PATH_MAX: the system refuses longer paths, so nothing beyond can be found.
constexpr std::size_t kMaxHostPath = 4096;
#endif

// Directory reads allowed for trying spellings ahead; past it each part
// takes its first spelling, so a tree built to confuse costs no more.
constexpr int kLookAheadBudget = 4096;

using Native = fs::path::string_type;

void AppendPart(Native& path, const std::string& name) {
    if (!path.empty() && path.back() != fs::path::preferred_separator && path.back() != '/') {
        path += fs::path::preferred_separator;
    }
    path += PathFromUtf8(name).native();
}

// The spellings of `name` in `dir` that are directories: the exact one
// first, then (unless only the exact one is wanted and it exists) the others
// in byte order, so the choice is the same every run. From the folder's
// listing, read once per lookup; a folder that cannot be listed may still
// be passed through under the exact name.
std::vector<std::string> Spellings(const Native& dir, const std::string& name, bool exactOnly) {
    std::vector<std::string> found;
#ifdef _WIN32
    // The file system ignores letter case itself: what the exact spelling
    // does not reach, no other spelling does, and listing each folder on the
    // way would only cost time.
    Native exactPath = dir;
    AppendPart(exactPath, name);
    if (IsDirectory(exactPath)) {
        found.push_back(name);
    }
    (void)exactOnly;
    return found;
#endif
    const std::shared_ptr<const Listing> listing = ListFolder(dir);
    if (const Walk* walk = CurrentWalk(); walk != nullptr && walk->CutShort()) {
        return found; // the lookup's budget is spent
    }
    bool exact = false;
    std::vector<std::string> others;
    if (listing) {
        for (const FolderEntry& entry : *listing) {
            if (!entry.isFolder) {
                continue;
            }
            if (entry.name == name) {
                exact = true;
            } else if (civfile::SameNameIgnoringCase(entry.name, name)) {
                others.push_back(entry.name);
            }
        }
    }
    // "." and ".." are in no listing.
    if (!exact && (!listing || listing->size() >= civfile::kMaxFolderEntries || name == "." ||
                   name == "..")) {
        Native path = dir;
        AppendPart(path, name);
        exact = IsDirectory(path);
    }
    if (exact) {
        found.push_back(name);
        if (exactOnly) {
            return found;
        }
    }
    std::sort(others.begin(), others.end());
    found.insert(found.end(), others.begin(), others.end());
    return found;
}

// Whether the rest exists from `dir` on, each part in its first spelling;
// answers `dir` followed by those spellings. Nothing when a part is missing
// or the budget runs out.
std::optional<Native> FirstSpellings(Native dir, std::span<const std::string> parts, int& budget) {
    for (const std::string& part : parts) {
        if (--budget < 0 || dir.size() > kMaxHostPath) {
            return std::nullopt;
        }
        const std::vector<std::string> spellings = Spellings(dir, part, true);
        if (spellings.empty()) {
            return std::nullopt;
        }
        AppendPart(dir, spellings.front());
    }
    return dir;
}

} // namespace

CaseMatch MatchPathIgnoringCase(const fs::path& base, std::span<const std::string> parts) try {
    // Kept as a string: a path object re-splits its components on every append.
    Native path = base.native();
    int budget = kLookAheadBudget;
    std::size_t i = 0;
    for (; i < parts.size(); ++i) {
        if (path.size() > kMaxHostPath) {
            break;
        }
        const std::vector<std::string> spellings = Spellings(path, parts[i], false);
        if (spellings.empty()) {
            break;
        }
        // The first spelling under which the whole rest exists ends the walk.
        for (const std::string& spelling : spellings) {
            if (budget <= 0) {
                break;
            }
            Native next = path;
            AppendPart(next, spelling);
            if (auto whole = FirstSpellings(std::move(next), parts.subspan(i + 1), budget)) {
                return {fs::path(std::move(*whole)), true};
            }
        }
        AppendPart(path, spellings.front());
    }
    const bool complete = i == parts.size();
    for (; i < parts.size(); ++i) {
        AppendPart(path, parts[i]);
    }
    return {fs::path(std::move(path)), complete};
} catch (...) {
    return {base, false}; // only allocation can fail
}

} // namespace civ::gamefolder
