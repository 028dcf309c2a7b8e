#pragma once

// What the lookup reads of the disk, in one place: whether a path is a
// folder, a folder's identity, its entries (civfile's bounded ScanFolder)
// and the few files it reads (regular files only, capped). Every call takes
// an error_code: link loops and unreadable places count as missing.

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <set>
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

// The folders in `dir` (symlinks followed), in byte order of their names.
std::vector<std::filesystem::path> Subfolders(const std::filesystem::path& dir);

// The entries of `dir` whose names end in one of `endings` (and are longer
// than it), in byte order.
std::vector<std::filesystem::path> FilesEndingIn(const std::filesystem::path& dir,
                                                 std::initializer_list<std::string_view> endings);

// A launcher's file (small), or a Wine prefix's registry file (tens of
// megabytes for a prefix that has lived for years); nothing when it is not
// a regular file within the cap or cannot be read.
std::optional<std::string> ReadLauncherFile(const std::filesystem::path& path);
std::optional<std::string> ReadRegistryFile(const std::filesystem::path& path);

} // namespace civ::gamefolder
