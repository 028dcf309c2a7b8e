#include "gamefolder/folderscan.h"

#include "civfile/safefile.h"
#include "civfile/utf8path.h"

#include <algorithm>
#include <system_error>

namespace civ::gamefolder {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kRegistryCap = std::size_t(256) << 20;
constexpr std::size_t kLauncherFileCap = std::size_t(16) << 20;

std::optional<std::string> ReadCapped(const fs::path& path, std::size_t cap) {
    civfile::FileRead read = civfile::ReadRegularFile(path, cap);
    if (read.status != civfile::FileReadStatus::Ok) {
        return std::nullopt;
    }
    return std::move(read.bytes);
}

// The same folder reached by two paths has one identity.
std::string Identity(const fs::path& path) {
    std::error_code ec;
    fs::path canonical = fs::canonical(path, ec);
    if (ec) {
        canonical = fs::absolute(path, ec).lexically_normal();
    }
    return civfile::PathToUtf8(canonical);
}

} // namespace

bool IsDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool FolderSet::Insert(const fs::path& folder) {
    return m_seen.insert(Identity(folder)).second;
}

std::vector<fs::path> Subfolders(const fs::path& dir) {
    std::vector<fs::path> folders;
    civfile::ScanFolder(dir, [&](const fs::directory_entry& entry) {
        if (IsDirectory(entry.path())) {
            folders.push_back(entry.path());
        }
    });
    std::sort(folders.begin(), folders.end());
    return folders;
}

std::vector<fs::path> FilesEndingIn(const fs::path& dir,
                                    std::initializer_list<std::string_view> endings) {
    std::vector<fs::path> files;
    civfile::ScanFolder(dir, [&](const fs::directory_entry& entry) {
        const std::string name = civfile::PathToUtf8(entry.path().filename());
        for (std::string_view ending : endings) {
            if (name.size() > ending.size() && name.ends_with(ending)) {
                files.push_back(entry.path());
                break;
            }
        }
    });
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<std::string> ReadLauncherFile(const fs::path& path) {
    return ReadCapped(path, kLauncherFileCap);
}

std::optional<std::string> ReadRegistryFile(const fs::path& path) {
    return ReadCapped(path, kRegistryCap);
}

} // namespace civ::gamefolder
