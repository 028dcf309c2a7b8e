#include "civfile/safefile.h"

#include <algorithm>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace civ::civfile {

namespace {

// The system's text for an error, as a sentence.
std::string Sentence(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    if (text.empty()) {
        text = "Unknown error";
    }
    if (text.back() != '.') {
        text += '.';
    }
    return text;
}

FileRead Failure(FileReadStatus status, std::string reason) {
    FileRead result;
    result.status = status;
    result.reason = Sentence(std::move(reason));
    return result;
}

FileRead TooLarge(std::size_t maxSize) {
    return Failure(FileReadStatus::TooLarge,
                   "It is larger than " + std::to_string(maxSize) + " bytes");
}

#ifdef _WIN32

FileRead SystemFailure(DWORD code) {
    const bool missing = code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
    return Failure(missing ? FileReadStatus::NotFound : FileReadStatus::Failed,
                   std::system_category().message(int(code)));
}

class Handle {
public:
    explicit Handle(HANDLE h) : m_h(h) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (m_h != INVALID_HANDLE_VALUE) {
            CloseHandle(m_h);
        }
    }
    HANDLE get() const { return m_h; }

private:
    HANDLE m_h;
};

FileRead ReadWhole(const std::filesystem::path& path, std::size_t maxSize) {
    // Backup semantics let a directory open too, so it is refused as such
    // below rather than as "access denied".
    Handle file(CreateFileW(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) {
        return SystemFailure(GetLastError());
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(file.get()) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return Failure(FileReadStatus::NotRegular, "It is not a regular file");
    }
    FileRead result;
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) {
            return SystemFailure(GetLastError());
        }
        if (got == 0) {
            break;
        }
        if (result.bytes.size() + got > maxSize) {
            return TooLarge(maxSize);
        }
        result.bytes.append(buffer, got);
    }
    result.status = FileReadStatus::Ok;
    return result;
}

#else

FileRead SystemFailure(int code) {
    return Failure(code == ENOENT ? FileReadStatus::NotFound : FileReadStatus::Failed,
                   std::generic_category().message(code));
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

FileRead ReadWhole(const std::filesystem::path& path, std::size_t maxSize) {
    // Non-blocking, so a FIFO put in the file's place cannot stall the
    // open; the descriptor is then checked before anything is read from it.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        return SystemFailure(errno);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        return SystemFailure(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return Failure(FileReadStatus::NotRegular, S_ISDIR(info.st_mode)
                                                       ? "It is a folder, not a file"
                                                       : "It is not a regular file");
    }
    if (info.st_size > 0 && std::size_t(info.st_size) > maxSize) {
        return TooLarge(maxSize);
    }
    FileRead result;
    std::string& bytes = result.bytes;
    // Straight into the string, sized by fstat: a registry file is megabytes,
    // read at start-up. The size may grow meanwhile, or be wrong (as in
    // /proc), so the reading goes on to the end, within the cap; one byte
    // of room past the cap shows a larger file.
    const std::size_t cap = maxSize + 1;
    bytes.resize(std::min(cap, std::max(std::size_t(info.st_size) + 1, std::size_t(4096))));
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled == cap) {
                return TooLarge(maxSize);
            }
            bytes.resize(std::min(cap, bytes.size() * 2));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return SystemFailure(errno);
        }
        if (got == 0) {
            break;
        }
        filled += std::size_t(got);
    }
    bytes.resize(filled);
    result.status = FileReadStatus::Ok;
    return result;
}

#endif

} // namespace

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxSize) {
    try {
        return ReadWhole(path, maxSize);
    } catch (const std::exception& e) {
        // Only allocation can throw here.
        return Failure(FileReadStatus::Failed, e.what());
    }
}

void ScanFolder(const std::filesystem::path& dir,
                const std::function<void(const std::filesystem::directory_entry&)>& visit) {
    std::error_code ec;
    std::size_t seen = 0;
    for (std::filesystem::directory_iterator it(dir, ec), end;
         !ec && it != end && seen < kMaxFolderEntries; it.increment(ec), ++seen) {
        visit(*it);
    }
}

} // namespace civ::civfile
