#include "civio/atomicwrite.h"

#include "civio/pathtext.h"

#include <QFileInfo>
#include <QSaveFile>

namespace civ {

namespace {

// Why the file cannot be written, in the player's terms where Qt's words
// would mislead or repeat the path.
QString WhyWriteFailed(const QString& path, const QFileDevice& file) {
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists()) {
        return QStringLiteral("the folder \"%1\" does not exist.")
            .arg(ShownPath(folder.absoluteFilePath()));
    }
    if (info.exists() && !info.isDir() && !info.isWritable()) {
        return QStringLiteral("the existing file is not writable.");
    }
    return AsSentence(file.errorString());
}

WriteOutcome Failed(QString reason, QString qtReason) {
    return {false, std::move(reason), std::move(qtReason)};
}

} // namespace

WriteOutcome WriteFileAtomically(const QString& path, QByteArrayView bytes) {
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
        const QString reason = written < 0 ? file.errorString()
                                           : QStringLiteral("only %1 of its %2 bytes could be "
                                                            "written; the disk may be full.")
                                                 .arg(written)
                                                 .arg(bytes.size());
        file.cancelWriting();
        return Failed(AsSentence(reason), reason);
    }
    if (!file.commit()) {
        return Failed(WhyWriteFailed(path, file), file.errorString());
    }
    return {true, {}, {}};
}

} // namespace civ
