#pragma once

// The files opened or saved lately, newest first, kept in the settings; the
// context menu's Recent Files lists them.

#include <QtGlobal>
#include <filesystem>
#include <vector>

namespace civ {

// The files opened or saved lately, newest first, kept in the settings, each
// by its own bytes: a name that is no text in the system's encoding (a
// Latin-1 name on a UTF-8 system) is kept as it is, not as Qt's lossy text.
namespace recentfiles {
inline constexpr qsizetype kKept = 8;
std::vector<std::filesystem::path> Load();
// Puts `path` first, once; the oldest beyond kKept goes.
void Note(const std::filesystem::path& path);
void Clear();
} // namespace recentfiles

} // namespace civ
