/*
 * Reads regular files up to a size cap and lists folders up to an entry cap. The reader's
 * constructor opens the file, checks what it opened and sets the status to Ok as its last step, so
 * an earlier return leaves a failure behind. Read works only while the status is Ok, and a failure
 * there replaces it for good. ReadRegularFile drains such a reader into one string. The Windows
 * and POSIX halves implement the same class over their own handles.
 */
#include "civfile/safefile.h"

#include <algorithm>
#include <cstring>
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
    // System messages can end in a line break: "Access is denied.\r\n" becomes "Access is denied."
    // and gets no second period below.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    if (text.empty()) {
        text = "Unknown error";
    }
    // Text that already ends in a period stays as it is, so a reason can pass through Failure
    // twice, as it does in ReadWhole.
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
    // A missing parent folder has its own code on Windows; ENOENT covers both cases on POSIX.
    const bool missing = code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
    return Failure(missing ? FileReadStatus::NotFound : FileReadStatus::Failed,
                   std::system_category().message(int(code)));
}

#else

FileRead SystemFailure(int code) {
    return Failure(code == ENOENT ? FileReadStatus::NotFound : FileReadStatus::Failed,
                   std::generic_category().message(code));
}

#endif

// Sixteen raw bytes, device first, in the machine's own byte order. They may include zeros, so
// compare them for equality and don't show them as text.
std::string IdentityOf(std::uint64_t device, std::uint64_t file) {
    std::string identity(sizeof device + sizeof file, '\0');
    std::memcpy(identity.data(), &device, sizeof device);
    std::memcpy(identity.data() + sizeof device, &file, sizeof file);
    return identity;
}

} // namespace

#ifdef _WIN32

RegularFileReader::RegularFileReader(const std::filesystem::path& path, std::size_t maxSize)
    : m_maxSize(maxSize) {
    // Backup semantics let a directory open too, so it is refused as such
    // below rather than as "access denied".
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // The failure value is not null. m_handle stays null on this path, which tells the destructor
    // there is nothing to close.
    if (file == INVALID_HANDLE_VALUE) {
        m_failure = SystemFailure(GetLastError());
        return;
    }
    // Stored before the checks, so the destructor closes the handle even when one of them refuses
    // the file.
    m_handle = file;
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        m_failure = Failure(FileReadStatus::NotRegular, std::string(kNotRegularReason));
        return;
    }
    // Widened before the shift, since shifting a 32-bit value by 32 is undefined: high 1 and low 0
    // give 4294967296. The size is not held against the cap here; Read finds the excess.
    m_size = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    m_identity = IdentityOf(info.dwVolumeSerialNumber,
                            (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow);
    m_failure.status = FileReadStatus::Ok;
}

RegularFileReader::~RegularFileReader() {
    if (m_handle != nullptr) {
        CloseHandle(static_cast<HANDLE>(m_handle));
    }
}

std::size_t RegularFileReader::Read(char* into, std::size_t room) {
    if (m_failure.status != FileReadStatus::Ok) {
        return 0;
    }
    DWORD got = 0;
    // A DWORD holds 32 bits, so larger requests are cut to 1 GiB instead of being truncated by the
    // cast. The caller gets fewer bytes than it asked for and calls again.
    const DWORD want = DWORD(std::min<std::size_t>(room, std::size_t(1) << 30));
    if (!ReadFile(static_cast<HANDLE>(m_handle), into, want, &got, nullptr)) {
        m_failure = SystemFailure(GetLastError());
        return 0;
    }
    // The bytes are already in the caller's buffer at this point. The 0 returned looks like the
    // end of the file, so a caller must check Status() before using what it has.
    if (m_readSoFar + got > m_maxSize) {
        m_failure = TooLarge(m_maxSize);
        return 0;
    }
    m_readSoFar += got;
    return got;
}

#else

RegularFileReader::RegularFileReader(const std::filesystem::path& path, std::size_t maxSize)
    : m_maxSize(maxSize) {
    // Non-blocking, so a FIFO put in the file's place cannot stall the
    // open; the descriptor is then checked before anything is read from it.
    m_fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (m_fd < 0) {
        m_failure = SystemFailure(errno);
        return;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so a file swapped in at that path afterwards
    // cannot change the answer.
    if (::fstat(m_fd, &info) != 0) {
        m_failure = SystemFailure(errno);
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        m_failure = Failure(FileReadStatus::NotRegular,
                            std::string(S_ISDIR(info.st_mode) ? kFolderReason : kNotRegularReason));
        return;
    }
    // Refuses early, before anything is read. The sign is tested first because a negative size
    // would turn into a huge unsigned one.
    if (info.st_size > 0 && std::uint64_t(info.st_size) > maxSize) {
        m_failure = TooLarge(maxSize);
        return;
    }
    m_size = info.st_size > 0 ? std::uint64_t(info.st_size) : 0;
    m_identity = IdentityOf(std::uint64_t(info.st_dev), std::uint64_t(info.st_ino));
    m_failure.status = FileReadStatus::Ok;
}

RegularFileReader::~RegularFileReader() {
    // 0 is a valid descriptor, so -1 marks "not open".
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

std::size_t RegularFileReader::Read(char* into, std::size_t room) {
    while (m_failure.status == FileReadStatus::Ok) {
        // The size may grow meanwhile, or be wrong (as in /proc), so the
        // reading goes on to the end, within the cap: one byte of room past
        // it shows a larger file.
        const std::uint64_t left = m_maxSize + 1 - m_readSoFar;
        // With a cap of 100 and 100 bytes read, one byte is still asked for: getting it means the
        // file is too large, getting none means it ended exactly at the cap.
        const ssize_t got = ::read(m_fd, into, std::size_t(std::min<std::uint64_t>(room, left)));
        if (got < 0) {
            if (errno == EINTR) {
                // A signal interrupted the call before any data came, so it is simply repeated.
                continue;
            }
            m_failure = SystemFailure(errno);
            return 0;
        }
        m_readSoFar += std::uint64_t(got);
        // The count is now past the cap, but the failed status keeps later calls out of the loop,
        // so the subtraction above cannot wrap.
        if (m_readSoFar > m_maxSize) {
            m_failure = TooLarge(m_maxSize);
            return 0;
        }
        return std::size_t(got);
    }
    return 0;
}

#endif

namespace {

// maxSize must be below the largest std::size_t, because one is added to it here and in the POSIX
// Read.
FileRead ReadWhole(const std::filesystem::path& path, std::size_t maxSize) {
    RegularFileReader file(path, maxSize);
    if (file.Status() != FileReadStatus::Ok) {
        return Failure(file.Status(), file.Reason());
    }
    FileRead result;
    std::string& bytes = result.bytes;
    // Straight into the string, sized by the file's own size; growing while
    // the file turns out longer.
    bytes.resize(std::size_t(std::min<std::uint64_t>(
        std::uint64_t(maxSize) + 1, std::max<std::uint64_t>(file.Size() + 1, 4096))));
    // A file of 10000 bytes under a larger cap starts with 10001, and the spare byte lets the read
    // that finds the end happen without growing. With a cap of 100 the buffer is 101 bytes.
    std::size_t filled = 0;
    for (;;) {
        // Read must never be given zero room, as its 0 would pass for the end. A buffer of maxSize
        // + 1 cannot fill up, because Read fails before handing over that last byte.
        if (filled == bytes.size()) {
            bytes.resize(std::min(maxSize + 1, bytes.size() * 2));
        }
        const std::size_t got = file.Read(bytes.data() + filled, bytes.size() - filled);
        if (got == 0) {
            break;
        }
        filled += got;
    }
    // The loop ends the same way at the end of the file and on an error; only the status tells
    // them apart. On an error the partial content is dropped.
    if (file.Status() != FileReadStatus::Ok) {
        return Failure(file.Status(), file.Reason());
    }
    // Cuts off the part of the buffer that was never filled.
    bytes.resize(filled);
    result.status = FileReadStatus::Ok;
    return result;
}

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
    // The error_code forms of the constructor and increment report through ec instead of throwing,
    // and ec is tested before the entry is touched. The count stops the loop after entry number
    // kMaxFolderEntries.
    for (std::filesystem::directory_iterator it(dir, ec), end;
         !ec && it != end && seen < kMaxFolderEntries; it.increment(ec), ++seen) {
        visit(*it);
    }
}

} // namespace civ::civfile
