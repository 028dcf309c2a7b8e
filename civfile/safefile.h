#pragma once

// Reading a whole file from outside without trusting what is there: only a
// regular file is read (never a FIFO, a device or a directory, which could
// block for ever or never end), from the one descriptor that was checked, and
// never more than a cap. Failures are values, never exceptions.

#include <cstddef>
#include <filesystem>
#include <string>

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

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxSize);

} // namespace civ::civfile
