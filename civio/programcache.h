#pragma once

// Files the program keeps in the user's cache folder: what it can always
// make again, kept so that the next start need not. A file missing or
// damaged costs only the making.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <optional>

namespace civ {

// `name` (a path below the folder) in the program's cache folder; empty
// when there is no usable one (no home).
QString ProgramCacheFile(const QString& name);

// The whole file, if it is a regular file of at most `maxSize` bytes.
std::optional<QByteArray> ReadProgramCacheFile(const QString& path, std::size_t maxSize);

// Replaces the file whole (making its folder), or leaves what was there.
bool WriteProgramCacheFile(const QString& path, QByteArrayView bytes);

// Removes all but the `keep` newest files of `folder` that match `pattern`,
// so the files of older versions and other screens do not pile up.
void KeepNewestProgramCacheFiles(const QString& folder, const QString& pattern, int keep);

} // namespace civ
