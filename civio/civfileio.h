#pragma once

// Saving and opening .civ files: the checks, the spelling the game sees and
// the messages, answered as values for the window to show.

#include "civio/civread.h"

#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace civ {

// How a message is shown: a reminder (no icon) or a warning.
enum class FileMessageKind { Reminder, Warning };

struct FileMessage {
    FileMessageKind kind = FileMessageKind::Warning;
    QString text;
};

struct SaveAnswer {
    bool saved = false;
    QString path;        // the file written, or that could not be
    FileMessage message; // "<name> saved!" (and where, in the current directory), or why not
};

// Saves `name` (as typed) with `ids` as <name>.civ in `civFolder` (the
// current directory when empty), over the file the game would take for it.
SaveAnswer SaveCivFile(const std::filesystem::path& civFolder, const QString& name,
                       const std::vector<std::int32_t>& ids);

struct OpenedCivFile : CivContent {
    // The file read: the one asked for, or its case variant; by its own
    // bytes, which Qt's text may not hold.
    std::filesystem::path path;
};

struct OpenAnswer {
    std::optional<OpenedCivFile> file; // the whole content, or nothing
    FileMessage message;               // why not, when there is no file
};

// Reads and decodes the .civ file at `path`, or the one whose name differs
// only in letter case where it is missing.
OpenAnswer OpenCivFile(const QString& path);
// The same for a path as the file system names it (a folder's listing, the
// recent files): a name that is no text in the system's encoding is opened
// by its bytes and named by them in the message.
OpenAnswer OpenCivFile(const std::filesystem::path& path);

} // namespace civ
