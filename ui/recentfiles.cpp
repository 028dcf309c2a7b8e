#include "ui/recentfiles.h"

#include "civio/pathtext.h"
#include "ui/settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <system_error>

namespace civ {

namespace {

constexpr auto kRecentFilesKey = "recentFiles";

// A path as the settings keep it: text where Qt can name it again, else
// its bytes (which QSettings writes as @ByteArray(...)).
QVariant Stored(const std::filesystem::path& path) {
#ifndef _WIN32
    if (!IsText(path)) {
        return QByteArray::fromStdString(path.native());
    }
#endif
    return FromFsPath(path);
}

std::filesystem::path FromStored(const QVariant& value) {
#ifndef _WIN32
    if (value.typeId() == QMetaType::QByteArray) {
        return std::filesystem::path(value.toByteArray().toStdString());
    }
#endif
    const QString text = value.toString();
    return text.isEmpty() ? std::filesystem::path() : ToFsPath(text);
}

} // namespace

namespace recentfiles {

std::vector<std::filesystem::path> Load() {
    const auto settings = OpenUserSettings();
    if (!settings) {
        return {};
    }
    // A list of text alone reads as a string list, one entry as itself.
    const QVariant value = settings->value(QString::fromLatin1(kRecentFilesKey));
    const QVariantList stored =
        value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList
            ? value.toList()
            : QVariantList{value};
    std::vector<std::filesystem::path> files;
    for (const QVariant& entry : stored) {
        std::filesystem::path path = FromStored(entry);
        if (!path.empty() && std::find(files.begin(), files.end(), path) == files.end()) {
            files.push_back(std::move(path));
            if (qsizetype(files.size()) == kKept) {
                break;
            }
        }
    }
    return files;
}

void Note(const std::filesystem::path& path) {
    const auto settings = OpenUserSettings();
    if (!settings) {
        return;
    }
    std::filesystem::path absolute = path;
    std::error_code error;
    if (IsText(path)) {
        absolute = ToFsPath(QFileInfo(FromFsPath(path)).absoluteFilePath());
    } else if (std::filesystem::path made = std::filesystem::absolute(path, error); !error) {
        absolute = made.lexically_normal();
    }
    std::vector<std::filesystem::path> files = Load();
    std::erase(files, absolute);
    files.insert(files.begin(), absolute);
    if (qsizetype(files.size()) > kKept) {
        files.resize(std::size_t(kKept));
    }
    // A list of text where every one is text (the settings read as they
    // always have), else each in its own form; one alone as itself, which
    // QSettings writes plainly.
    QVariantList stored;
    QStringList texts;
    for (const auto& file : files) {
        stored.append(Stored(file));
        if (stored.back().typeId() == QMetaType::QString) {
            texts.append(stored.back().toString());
        }
    }
    const QVariant value = texts.size() == stored.size() ? QVariant(texts)
                           : stored.size() == 1          ? stored.front()
                                                         : QVariant(stored);
    settings->setValue(QString::fromLatin1(kRecentFilesKey), value);
}

void Clear() {
    if (const auto settings = OpenUserSettings()) {
        settings->remove(QString::fromLatin1(kRecentFilesKey));
    }
}

} // namespace recentfiles

} // namespace civ
