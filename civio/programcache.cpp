/*
 * Places, reads, writes and prunes files in the user's cache folder; with no usable folder the
 * path is empty, which the reader and the writer both answer as a failure, so callers can pass it
 * on unchecked.
 */
#include "civio/programcache.h"

#include "civfile/safefile.h"
#include "civio/atomicwrite.h"
#include "civio/pathtext.h"
#include "civio/userfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace civ {

QString ProgramCacheFile(const QString& name) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
#else
    const QString cache = XdgUserFolder("XDG_CACHE_HOME", QStringLiteral(".cache"));
    // With a cache folder of /home/u/.cache, an application named app and `name` x/y, the result
    // is /home/u/.cache/app/x/y.
    const QString folder = cache.isEmpty()
                               ? QString()
                               : cache + QLatin1Char('/') + QCoreApplication::applicationName();
#endif
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}

std::optional<QByteArray> ReadProgramCacheFile(const QString& path, std::size_t maxSize) {
    if (path.isEmpty()) {
        return std::nullopt;
    }
    const civfile::FileRead read = civfile::ReadRegularFile(ToFsPath(path), maxSize);
    if (read.status != civfile::FileReadStatus::Ok) {
        return std::nullopt;
    }
    return QByteArray::fromStdString(read.bytes);
}

bool WriteProgramCacheFile(const QString& path, QByteArrayView bytes) {
    // The folder must exist before the write, so a failed mkpath ends the chain there.
    return !path.isEmpty() && QDir().mkpath(QFileInfo(path).absolutePath()) &&
           WriteFileAtomically(path, bytes, FileOwner::Program).ok;
}

void KeepNewestProgramCacheFiles(const QString& folder, const QString& pattern, int keep) {
    // QDir::Time lists the newest first, so with `keep` 2 and five matches, indexes 2 to 4 go. A
    // negative `keep` counts as 0 and removes every match.
    const QFileInfoList files =
        QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::NoSymLinks, QDir::Time);
    for (qsizetype i = std::max(0, keep); i < files.size(); ++i) {
        QFile::remove(files[i].filePath());
    }
}

} // namespace civ
