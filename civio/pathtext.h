#pragma once

// Paths between Qt's text and the file system's own form. On Linux a name is
// bytes; Qt reads them as UTF-8 and turns bytes that are no UTF-8 (a Latin-1
// name on a UTF-8 system) into U+FFFD, after which the name is lost.

#include "civfile/controlchars.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <filesystem>

namespace civ {

inline std::filesystem::path ToFsPath(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

inline QString FromFsPath(const std::filesystem::path& path) {
#ifdef _WIN32
    // Qt's own separators inside; messages show the native ones.
    return QDir::fromNativeSeparators(QString::fromStdWString(path.wstring()));
#else
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
#endif
}

// Whether Qt can name this path again.
inline bool IsText(const std::filesystem::path& path) {
    return ToFsPath(FromFsPath(path)) == path;
}

// Whether a path Qt handed over lost bytes on the way: it has U+FFFD and
// names nothing.
inline bool LostBytes(const QString& path) {
    return path.contains(QChar(0xFFFD)) && !QFileInfo::exists(path);
}

// A name or a line of the player's as a message shows it: its control
// characters made visible (civfile/controlchars.h).
inline QString ShownText(const QString& text) {
    return QString::fromStdString(civfile::ShowControls(text.toStdString()));
}

// A name or path from the file system as the player reads it, from its own
// bytes: controls, and on Linux each byte that is no UTF-8, as code points
// (civfile::ShowNameBytes), so a name Qt cannot decode never looks like
// another's.
inline QString ShownName(const std::filesystem::path& path) {
#ifdef _WIN32
    return ShownText(QDir::toNativeSeparators(FromFsPath(path)));
#else
    return QString::fromStdString(civfile::ShowNameBytes(path.native()));
#endif
}

// A shown path with its middle left out where it would run off a message
// box.
inline QString ShortenedPath(QString shown) {
    constexpr qsizetype kMaxShown = 120;
    if (shown.size() > kMaxShown) {
        const qsizetype head = kMaxShown / 3;
        const qsizetype tail = kMaxShown - head - 1;
        shown = shown.left(head) + QChar(0x2026) + shown.right(tail);
    }
    return shown;
}

// A path as the player reads it in a message: absolute, with the system's
// separators, its middle left out where it would run off a message box.
inline QString ShownPath(const QString& path) {
    QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    shown.replace(QChar(0xFFFD), QLatin1Char('?'));
    return ShortenedPath(ShownText(shown));
}

// The same for a path as the file system names it, shown from its bytes.
inline QString ShownPath(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return ShortenedPath(ShownName(error ? path : absolute));
}

// A reason as a sentence: ends with a period, whoever wrote it.
inline QString AsSentence(QString reason) {
    reason = reason.trimmed();
    if (reason.isEmpty()) {
        reason = QStringLiteral("Unknown error");
    }
    if (!reason.endsWith(QLatin1Char('.')) && !reason.endsWith(QLatin1Char('!'))) {
        reason += QLatin1Char('.');
    }
    return reason;
}

} // namespace civ
