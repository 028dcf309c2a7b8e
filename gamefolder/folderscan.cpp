#include "gamefolder/folderscan.h"

#include "civfile/safefile.h"
#include "civfile/utf8path.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <system_error>

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/syscall.h>
#endif
#endif

namespace civ::gamefolder {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kRegistryCap = std::size_t(256) << 20;
constexpr std::size_t kLauncherFileCap = std::size_t(16) << 20;

#ifdef _WIN32

// The same folder reached by two paths has one identity.
std::string Identity(const fs::path& path) {
    std::error_code ec;
    fs::path canonical = fs::canonical(path, ec);
    if (ec) {
        return "p" + civfile::PathToUtf8(fs::absolute(path, ec).lexically_normal());
    }
    return "i" + civfile::PathToUtf8(canonical);
}

std::shared_ptr<Listing> ReadListing(const fs::path& dir, std::string& identity) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        return nullptr;
    }
    identity = Identity(dir);
    auto listing = std::make_shared<Listing>();
    civfile::ScanFolder(dir, [&](const fs::directory_entry& entry) {
        FolderEntry each{civfile::PathToUtf8(entry.path().filename()), false, {}};
        std::error_code typeEc;
        each.isFolder = entry.is_directory(typeEc);
        if (each.isFolder) {
            each.identity = Identity(entry.path());
        }
        listing->push_back(std::move(each));
    });
    return listing;
}

#else

std::string IdentityOf(const struct stat& info) {
    std::string identity(1 + sizeof info.st_dev + sizeof info.st_ino, 'i');
    std::memcpy(identity.data() + 1, &info.st_dev, sizeof info.st_dev);
    std::memcpy(identity.data() + 1 + sizeof info.st_dev, &info.st_ino, sizeof info.st_ino);
    return identity;
}

// Device and inode: one system call, however many links lead there.
std::string Identity(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        return IdentityOf(info);
    }
    std::error_code ec;
    return "p" + civfile::PathToUtf8(fs::absolute(path, ec).lexically_normal());
}

// One entry as the system hands it over: its name, type and inode.
struct RawEntry {
    const char* name;
    unsigned char type;
    ino_t inode;
};

#if defined(__linux__)

// The folder's entries straight from the kernel, a batch per call: the C
// library's directory streams check the descriptor again (fcntl, fstat) for
// every folder opened.
struct LinuxDirent64 {
    std::uint64_t d_ino;
    std::int64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[1];
};

template <typename Visit> void ForEachRawEntry(int fd, const Visit& visit) {
    alignas(8) char batch[16384];
    for (;;) {
        const long got = ::syscall(SYS_getdents64, fd, batch, sizeof batch);
        if (got <= 0) {
            return;
        }
        for (long at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const LinuxDirent64*>(batch + at);
            at += entry->d_reclen;
            if (!visit(RawEntry{entry->d_name, entry->d_type, ino_t(entry->d_ino)})) {
                return;
            }
        }
    }
}

#else

template <typename Visit> void ForEachRawEntry(int fd, const Visit& visit) {
    DIR* dir = ::fdopendir(::dup(fd));
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        if (!visit(RawEntry{entry->d_name, entry->d_type, entry->d_ino})) {
            break;
        }
    }
    ::closedir(dir);
}

#endif

// The entries from one descriptor: each entry's type from the listing
// itself, and only a link (or an entry of unknown type) looked at again,
// relative to the folder's descriptor. The folder's identity comes first,
// so a folder listed before is not read again.
std::shared_ptr<Listing> ReadListing(const std::string& dir, std::string& identity,
                                     const std::function<bool(const std::string&)>& known) {
    // Open for the walk's next folders while it is in place.
    class Kept {
    public:
        explicit Kept(const std::string& path) : m_path(path), m_fd(OpenFolder(path)) {}
        Kept(const Kept&) = delete;
        Kept& operator=(const Kept&) = delete;
        ~Kept() {
            if (m_fd >= 0) {
                KeepFolderOpen(m_path, m_fd);
            }
        }
        int get() const { return m_fd; }

    private:
        const std::string& m_path;
        int m_fd;
    };
    const Kept fd(dir);
    if (fd.get() < 0) {
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return nullptr;
    }
    identity = IdentityOf(info);
    if (known(identity)) {
        return nullptr;
    }
    auto listing = std::make_shared<Listing>();
    ForEachRawEntry(fd.get(), [&](const RawEntry& entry) {
        if (std::strcmp(entry.name, ".") == 0 || std::strcmp(entry.name, "..") == 0) {
            return true;
        }
        FolderEntry each{entry.name, false, {}};
        if (entry.type == DT_DIR) {
            struct stat child = info;
            child.st_ino = entry.inode;
            each.isFolder = true;
            each.identity = IdentityOf(child);
        } else if (entry.type == DT_LNK || entry.type == DT_UNKNOWN) {
            struct stat child {};
            if (::fstatat(fd.get(), entry.name, &child, 0) == 0 && S_ISDIR(child.st_mode)) {
                each.isFolder = true;
                each.identity = IdentityOf(child);
            }
        }
        listing->push_back(std::move(each));
        return listing->size() < civfile::kMaxFolderEntries;
    });
    return listing;
}

#endif

// Taken as the path's string: a path object splits itself into its parts
// whenever it is made, and the walk makes thousands.
std::shared_ptr<const Listing> CachedListing(const fs::path::string_type& dir) {
    Walk* walk = CurrentWalk();
    if (walk != nullptr && walk->Over()) {
        return nullptr;
    }
#ifdef _WIN32
    const std::string path = civfile::PathToUtf8(fs::path(dir));
#else
    const std::string& path = dir;
#endif
    std::shared_ptr<const Listing> cached = walk != nullptr ? walk->KnownListingAt(path) : nullptr;
    if (cached) {
        return cached;
    }
    std::string identity;
    bool spent = false;
    // Known already, or past the budget: nothing more is read.
    const auto known = [&](const std::string& id) {
        if (walk == nullptr) {
            return false;
        }
        cached = walk->KnownListing(id);
        spent = cached == nullptr && !walk->TakeFolder();
        return cached != nullptr || spent;
    };
#ifdef _WIN32
    std::shared_ptr<Listing> listing = ReadListing(fs::path(dir), identity);
    if (listing && known(identity)) {
        if (cached) {
            walk->KeepListing(identity, path, cached);
        }
        return cached;
    }
#else
    std::shared_ptr<Listing> listing = ReadListing(dir, identity, known);
    if (cached || spent) {
        if (cached) {
            walk->KeepListing(identity, path, cached);
        }
        return cached;
    }
#endif
    if (listing && walk != nullptr) {
        walk->KeepListing(identity, path, listing);
    }
    return listing;
}

} // namespace

bool IsDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool FolderSet::Insert(const fs::path& folder) {
    return m_seen.insert(Identity(folder)).second;
}

std::shared_ptr<const Listing> ListFolder(const fs::path& dir) {
    return ListFolder(dir.native());
}

std::shared_ptr<const Listing> ListFolder(const fs::path::string_type& dir) try {
    return CachedListing(dir);
} catch (...) {
    return nullptr; // only allocation can fail
}

std::vector<fs::path> Subfolders(const fs::path& dir) {
    const std::shared_ptr<const Listing> listing = ListFolder(dir);
    std::vector<const FolderEntry*> folders;
    if (listing) {
        for (const FolderEntry& entry : *listing) {
            if (entry.isFolder) {
                folders.push_back(&entry);
            }
        }
    }
    std::sort(folders.begin(), folders.end(),
              [](const FolderEntry* a, const FolderEntry* b) { return a->name < b->name; });
    // N links to one folder are walked as one.
    std::set<std::string_view> seen;
    std::vector<fs::path> paths;
    for (const FolderEntry* entry : folders) {
        if (entry->identity.empty() || seen.insert(entry->identity).second) {
            paths.push_back(dir / civfile::PathFromUtf8(entry->name));
        }
    }
    return paths;
}

std::vector<fs::path> FilesEndingIn(const fs::path& dir,
                                    std::initializer_list<std::string_view> endings) {
    const std::shared_ptr<const Listing> listing = ListFolder(dir);
    std::vector<std::string_view> names;
    if (listing) {
        for (const FolderEntry& entry : *listing) {
            for (std::string_view ending : endings) {
                if (entry.name.size() > ending.size() && entry.name.ends_with(ending)) {
                    names.push_back(entry.name);
                    break;
                }
            }
        }
    }
    std::sort(names.begin(), names.end());
    std::vector<fs::path> files;
    for (std::string_view name : names) {
        files.push_back(dir / civfile::PathFromUtf8(name));
    }
    return files;
}

std::optional<std::string> ReadLauncherFile(const fs::path& path) try {
    Walk* walk = CurrentWalk();
    if (walk == nullptr) {
        civfile::FileRead read = civfile::ReadRegularFile(path, kLauncherFileCap);
        return read.status == civfile::FileReadStatus::Ok ? std::optional(std::move(read.bytes))
                                                          : std::nullopt;
    }
    if (walk->Over()) {
        return std::nullopt;
    }
    civfile::RegularFileReader file(path, kLauncherFileCap);
    if (file.Status() != civfile::FileReadStatus::Ok || !walk->FirstRead(file.Identity())) {
        return std::nullopt;
    }
    walk->CountFile();
    std::string bytes(std::size_t(std::min<std::uint64_t>(file.Size(), kLauncherFileCap)) + 1,
                      '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            bytes.resize(std::min(kLauncherFileCap + 1, bytes.size() * 2));
        }
        const std::size_t got = file.Read(bytes.data() + filled, bytes.size() - filled);
        walk->CountBytes(got);
        if (got == 0) {
            break;
        }
        filled += got;
    }
    if (file.Status() != civfile::FileReadStatus::Ok) {
        return std::nullopt;
    }
    bytes.resize(filled);
    return bytes;
} catch (...) {
    return std::nullopt; // only allocation can fail
}

std::optional<RegistryValues> ReadRegistryValues(const fs::path& path,
                                                 std::span<const std::string_view> keys,
                                                 std::string_view valueName, bool stopAtFirst) try {
    Walk* walk = CurrentWalk();
    if (walk != nullptr && walk->Over()) {
        return std::nullopt;
    }
    auto file = std::make_shared<civfile::RegularFileReader>(path, kRegistryCap);
    if (file->Status() != civfile::FileReadStatus::Ok) {
        return std::nullopt;
    }
    const auto scan = [&]() -> std::optional<RegistryValues> {
        std::uint64_t offset = 0;
        bool textEnded = false;
        const RegistryReader read = [&](char* into, std::size_t room) -> std::size_t {
            if (textEnded) {
                return 0;
            }
            std::size_t got = file->Read(into, room);
            if (walk != nullptr) {
                walk->CountBytes(got);
            }
            // Registry text holds no NUL byte. Where one stands (a sparse
            // file's hole, the zero-filled tail a crash leaves) the text has
            // ended: a byte a block is looked at, which finds any run of
            // zeros a block long, so a file of holes costs one read.
            constexpr std::uint64_t kBlock = 4096;
            for (std::uint64_t at = (offset + kBlock - 1) / kBlock * kBlock; at < offset + got;
                 at += kBlock) {
                if (into[at - offset] == '\0') {
                    got = std::size_t(at - offset);
                    textEnded = true;
                    break;
                }
            }
            offset += got;
            return got;
        };
        const std::function<bool()> over = [walk] {
            return walk != nullptr && walk->Over();
        };
        std::unique_ptr<ReadBuffer> buffer =
            walk != nullptr ? walk->TakeBuffer() : std::make_unique<ReadBuffer>(kRegistryLineCap);
        auto values = FindWineRegistryStrings(read, {buffer->data(), buffer->size()}, keys,
                                              valueName, stopAtFirst, over);
        if (walk != nullptr) {
            walk->CountFile();
            walk->GiveBack(std::move(buffer));
        }
        if (file->Status() != civfile::FileReadStatus::Ok) {
            return std::nullopt; // grown past the cap, or failed midway
        }
        return values;
    };
    if (walk == nullptr) {
        return scan();
    }
    // The file and the question: the same file asked the same by several
    // prefixes is read once.
    std::string query = file->Identity();
    for (std::string_view key : keys) {
        query += '\n';
        query += key;
    }
    query += '\n';
    query += valueName;
    query += stopAtFirst ? "\n1" : "\n0";
    return walk->RegistryOnce(query, scan);
} catch (...) {
    return std::nullopt; // only allocation can fail
}

} // namespace civ::gamefolder
