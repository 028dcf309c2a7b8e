#pragma once

// What the context menu offers to open in one click: the civilizations in
// the game's folder and the files opened or saved lately.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <filesystem>
#include <vector>

namespace civ {

// One .civ file of a folder, as its entry shows it.
struct CivFolderEntry {
    QString path;
    QString name;       // as the file holds it
    int pointsLeft = 0; // as Open would show them
    QString problem;    // why it cannot be opened (then name and points are unset)
};

struct CivFolderListing {
    std::vector<CivFolderEntry> entries; // by name, the damaged ones by file name after
    bool more = false;                   // the folder has further .civ files
};

// Reads the first `cap` .civ files of `folder` (by file name). Safe on any
// thread: it touches no widget and no Qt object.
CivFolderListing ListCivFolder(const std::filesystem::path& folder, std::size_t cap);

// The files opened or saved lately, newest first, kept in the settings.
namespace recentfiles {
inline constexpr qsizetype kKept = 8;
QStringList Load();
// Puts `path` first, once; the oldest beyond kKept goes.
void Note(const QString& path);
void Clear();
} // namespace recentfiles

} // namespace civ
