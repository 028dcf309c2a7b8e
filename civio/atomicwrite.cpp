#include "civio/atomicwrite.h"

#include "civfile/safefile.h"
#include "civio/pathtext.h"
#include "civio/translate.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <unistd.h>
#endif

namespace civ {

namespace {

// Why the file cannot be written, in the player's terms where Qt's words
// would mislead or repeat the path.
QString WhyWriteFailed(const QString& path, const QFileDevice& file) {
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists()) {
        return translate("civ::AtomicWrite", "the folder \"%1\" does not exist.")
            .arg(ShownPath(folder.absoluteFilePath()));
    }
    if (info.exists() && !info.isDir() && !info.isWritable()) {
        return translate("civ::AtomicWrite", "the existing file is not writable.");
    }
    return AsSentence(file.errorString());
}

WriteOutcome Failed(QString reason, QString qtReason) {
    return {false, std::move(reason), std::move(qtReason)};
}

// A short write (a full disk), said the same way whoever writes.
WriteOutcome ShortWrite(const QFileDevice& file, qint64 written, qsizetype size) {
    const QString reason =
        written < 0 ? file.errorString()
                    : translate("civ::AtomicWrite",
                                "only %1 of its %n bytes could be written; the disk may be full.",
                                nullptr, int(size))
                          .arg(written);
    return Failed(AsSentence(reason), reason);
}

// QSaveFile: a temporary file beside the target, renamed over it on commit.
WriteOutcome SaveWhole(const QString& path, QByteArrayView bytes) {
    // No direct-write fall-back: a folder that takes no temporary file gets
    // an error, never a half-written file in place of the old one.
    // Unbuffered, so a short write (a full disk) shows here rather than
    // vanishing inside a flush that reports no error.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return Failed(WhyWriteFailed(path, file), file.errorString());
    }
    const qint64 written = file.write(bytes.data(), bytes.size());
    if (written != bytes.size()) {
        file.cancelWriting();
        return ShortWrite(file, written, bytes.size());
    }
    if (!file.commit()) {
        return Failed(WhyWriteFailed(path, file), file.errorString());
    }
    return {true, {}, {}};
}

WriteOutcome WritePlayersFile(const QString& path, QByteArrayView bytes) {
    // A FIFO or a device would be replaced by a regular file and reported
    // saved; a folder keeps Qt's own refusal. QSaveFile follows a link to
    // the file it names, which for the player's own link is right.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        return Failed(translate("civ::AtomicWrite", "it is not a regular file."),
                      translate("civ::AtomicWrite", "it is not a regular file"));
    }
    return SaveWhole(path, bytes);
}

#ifdef Q_OS_UNIX
// QSaveFile would write through a link planted in the file's place (it
// renames over the link's target), so the program's own files are written
// to a temporary file and renamed over the name itself: rename() replaces
// the entry, whatever it is, without opening it.
WriteOutcome WriteProgramsFile(const QString& path, QByteArrayView bytes) {
    const QFileInfo target(path);
    QTemporaryFile file(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                        QStringLiteral(".XXXXXX"));
    if (!file.open()) {
        return Failed(WhyWriteFailed(path, file), file.errorString());
    }
    const qint64 written = file.write(bytes.data(), bytes.size());
    if (written != bytes.size()) {
        return ShortWrite(file, written, bytes.size());
    }
    if (!file.flush() || ::fsync(file.handle()) != 0) {
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QString::fromLocal8Bit(std::strerror(errno));
        return Failed(AsSentence(reason), reason);
    }
    if (std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        return Failed(AsSentence(reason), reason);
    }
    file.setAutoRemove(false); // it is the file now
    return {true, {}, {}};
}
#else
// Links in the user's folders are rare here; QSaveFile as for the player.
WriteOutcome WriteProgramsFile(const QString& path, QByteArrayView bytes) {
    return SaveWhole(path, bytes);
}
#endif

} // namespace

WriteOutcome WriteFileAtomically(const QString& path, QByteArrayView bytes, FileOwner owner) {
    if (owner == FileOwner::Player) {
        return WritePlayersFile(path, bytes);
    }
    // Replacing a folder would mean removing what is in it, which is not
    // ours to do.
    const QFileInfo target(path);
    if (target.isDir() && !target.isSymLink()) {
        return Failed(translate("civ::AtomicWrite", "a folder stands in its place."),
                      translate("civ::AtomicWrite", "a folder stands in its place"));
    }
    return WriteProgramsFile(path, bytes);
}

bool ProgramFileHolds(const QString& path, QByteArrayView bytes) {
    if (QFileInfo(path).isSymLink()) {
        return false;
    }
    const civfile::FileRead existing =
        civfile::ReadRegularFile(ToFsPath(path), std::size_t(bytes.size()));
    return existing.status == civfile::FileReadStatus::Ok &&
           std::string_view(existing.bytes) ==
               std::string_view(bytes.data(), std::size_t(bytes.size()));
}

} // namespace civ
