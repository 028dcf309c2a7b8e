#pragma once

// The files opened or saved lately, newest first, kept in the settings; the
// context menu's Recent Files lists them.

#include <QString>
#include <QStringList>

namespace civ {

// The files opened or saved lately, newest first, kept in the settings.
namespace recentfiles {
inline constexpr qsizetype kKept = 8;
QStringList Load();
// Puts `path` first, once; the oldest beyond kKept goes.
void Note(const QString& path);
void Clear();
} // namespace recentfiles

} // namespace civ
