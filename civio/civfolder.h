#pragma once

// The civilizations of a folder, as the window's Open Civilization menu
// offers them: each .civ file read once, through the one reader, so an
// entry opens what it showed without reading the file again.

#include "civio/civread.h"

#include <QString>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

namespace civ {

// One .civ file of a folder.
struct CivFolderEntry {
    std::filesystem::path path;        // by its own bytes, which Qt's text may not hold
    std::optional<CivContent> content; // what Open would show
    QString problem;                   // why it cannot be opened, when there is no content
};

struct CivFolderListing {
    std::vector<CivFolderEntry> entries; // by name, the damaged ones by file name after
    bool more = false;                   // the folder has further .civ files
};

// Reads the first `cap` .civ files of `folder` (by file name), listing the
// folder with the bounded civfile::ScanFolder. Safe on any thread: it
// touches no widget and no Qt object but values.
CivFolderListing ListCivFolder(const std::filesystem::path& folder, std::size_t cap);

} // namespace civ
