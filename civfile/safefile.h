#pragma once

// Reading files and folders from outside without trusting what is there:
// only a regular file is read (never a FIFO, a device or a directory, which
// could block for ever or never end), from the one descriptor that was
// checked, and never more than a cap; a folder is listed only so far.
// Failures are values, never exceptions. civfile/, the game folder lookup
// and the window read what comes from outside through these.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace civ::civfile {

enum class FileReadStatus {
    Ok,
    NotFound,   // no file or folder of that name (the system's ENOENT)
    NotRegular, // a directory, FIFO, device or socket
    TooLarge,   // more than the cap
    Failed,     // any other failure; the reason says which
};

struct FileRead {
    FileReadStatus status = FileReadStatus::Failed;
    std::string bytes;  // the whole content, when Ok
    std::string reason; // when not Ok: a sentence ending with a period, the
                        // system's own words where the system gave a reason
};

// The reasons of NotRegular: fixed words, which a caller may put in the
// player's language (the other reasons are the system's own).
inline constexpr std::string_view kFolderReason = "It is a folder, not a file.";
inline constexpr std::string_view kNotRegularReason = "It is not a regular file.";

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxSize);

// The same checks, for reading a file piece by piece into a buffer of the
// caller's (a registry file of a hundred megabytes needs no copy of its
// own), with the file's identity known before anything is read.
class RegularFileReader {
public:
    RegularFileReader(const std::filesystem::path& path, std::size_t maxSize);
    RegularFileReader(const RegularFileReader&) = delete;
    RegularFileReader& operator=(const RegularFileReader&) = delete;
    ~RegularFileReader();

    // Ok once open; otherwise why not, and Read answers nothing.
    FileReadStatus Status() const { return m_failure.status; }
    const std::string& Reason() const { return m_failure.reason; }
    // The file itself, whatever the path that led to it: the same for two
    // links to one file (device and inode, or volume and file index).
    const std::string& Identity() const { return m_identity; }
    std::uint64_t Size() const { return m_size; }

    // Up to `room` bytes into `into`; 0 at the end. Past the cap, or on an
    // error, Status() says so and 0 is answered from then on.
    std::size_t Read(char* into, std::size_t room);

private:
    FileRead m_failure;
    std::string m_identity;
    std::uint64_t m_size = 0;
    std::uint64_t m_readSoFar = 0;
    std::size_t m_maxSize;
#ifdef _WIN32
    void* m_handle = nullptr;
#else
    int m_fd = -1;
#endif
};

// Entries read from one folder at most: a hostile folder of millions cannot
// stall the lookup or a save, and no game or civilizations folder comes near.
inline constexpr std::size_t kMaxFolderEntries = 10000;

// Hands `visit` each of the first kMaxFolderEntries entries of `dir`, in the
// order the system lists them: as many as could be read before an error,
// none when it cannot be opened. Throws only what `visit` throws.
void ScanFolder(const std::filesystem::path& dir,
                const std::function<void(const std::filesystem::directory_entry&)>& visit);

} // namespace civ::civfile
