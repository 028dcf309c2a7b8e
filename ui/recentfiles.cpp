#include "ui/recentfiles.h"

#include "ui/settings.h"

#include <QFileInfo>
#include <QSettings>

namespace civ {

namespace {

constexpr auto kRecentFilesKey = "recentFiles";

} // namespace

namespace recentfiles {

QStringList Load() {
    const auto settings = OpenUserSettings();
    if (!settings) {
        return {};
    }
    QStringList files = settings->value(QString::fromLatin1(kRecentFilesKey)).toStringList();
    files.removeAll(QString());
    files.removeDuplicates();
    return files.mid(0, kKept);
}

void Note(const QString& path) {
    const auto settings = OpenUserSettings();
    if (!settings) {
        return;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = Load();
    files.removeAll(absolute);
    files.prepend(absolute);
    settings->setValue(QString::fromLatin1(kRecentFilesKey), files.mid(0, kKept));
}

void Clear() {
    if (const auto settings = OpenUserSettings()) {
        settings->remove(QString::fromLatin1(kRecentFilesKey));
    }
}

} // namespace recentfiles

} // namespace civ
