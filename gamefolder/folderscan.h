#pragma once

// What the lookup reads of the disk, in one place: whether a path is a
// folder, a folder's identity, its entries (bounded, as civfile's
// ScanFolder) and the few files it reads (regular files only, capped).
// Every call swallows errors: link loops and unreadable places count as
// missing. Within a lookup (walk.h) each folder is listed once and each file
// read once, and nothing more is read once the lookup's budget is spent.

#include "gamefolder/walk.h"

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace civ::gamefolder {

// Whether `path` is a folder, links followed; false on any error.
bool IsDirectory(const std::filesystem::path& path);

// Folders by identity: the same folder reached by two paths (symlinks, "..")
// is inserted once.
class FolderSet {
public:
    // False when the folder is in the set already.
    bool Insert(const std::filesystem::path& folder);

private:
    std::set<std::string> m_seen;
};

// The entries of `dir`, in the order the system lists them (at most
// civfile::kMaxFolderEntries); null when it cannot be listed.
std::shared_ptr<const Listing> ListFolder(const std::filesystem::path& dir);
std::shared_ptr<const Listing> ListFolder(const std::filesystem::path::string_type& dir);

// The folders in `dir` (symlinks followed), in byte order of their names;
// of several entries that are one folder, only the first.
std::vector<std::filesystem::path> Subfolders(const std::filesystem::path& dir);

// The entries of `dir` whose names end in one of `endings` (and are longer
// than it), in byte order.
std::vector<std::filesystem::path> FilesEndingIn(const std::filesystem::path& dir,
                                                 std::initializer_list<std::string_view> endings);

// A launcher's file (small); nothing when it is not a regular file within
// the cap, cannot be read, or was read already in this lookup (what it says
// is known then).
std::optional<std::string> ReadLauncherFile(const std::filesystem::path& path);

// The string values `valueName` under each of `keys` in a Wine prefix's
// registry file (tens of megabytes for a prefix that has lived for years),
// read piece by piece through one reused buffer and only as far as it takes:
// with `stopAtFirst`, reading ends once the first key's value is found.
// Nothing when the file is no registry file or cannot be read. A file
// linked from several prefixes is read once.
std::optional<RegistryValues> ReadRegistryValues(const std::filesystem::path& path,
                                                 std::span<const std::string_view> keys,
                                                 std::string_view valueName, bool stopAtFirst);

} // namespace civ::gamefolder
