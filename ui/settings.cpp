#include "ui/settings.h"

#include "civio/pathtext.h"
#include "civio/userfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QStandardPaths>

namespace civ {

namespace {

constexpr auto kSettingsOrganization = "tarnvale";
constexpr auto kSettingsApplication = "tarnvale-civ-editor";

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
// Why the settings cannot be used as they are, or empty. QSettings reads, as
// it is made, the user's and the system's (XDG_CONFIG_DIRS) files, each for
// the program and for its organization, and the lock files before writing
// one. One that exists and is not a regular file would block the start for
// ever (a FIFO) or never end (a device); one larger than the cap would be
// parsed whole, on the window's thread, each time a menu reads the recent
// files. Stats only: neither a FIFO nor a sparse file is opened.
QString WhySettingsUnused() {
    const QString organization = QString::fromLatin1(kSettingsOrganization);
    const QString application = QString::fromLatin1(kSettingsApplication);
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        for (const QString& path :
             {folder + QLatin1Char('/') + organization + QLatin1Char('/') + application +
                  QStringLiteral(".conf"),
              folder + QLatin1Char('/') + organization + QStringLiteral(".conf")}) {
            // A link to a regular file is the user's own and is fine.
            for (const QString& file : {path, path + QStringLiteral(".lock")}) {
                const QFileInfo info(file);
                if (info.exists() && !info.isFile()) {
                    return QStringLiteral("The settings file %1 is not a regular file")
                        .arg(ShownText(file));
                }
            }
            const QFileInfo info(path);
            if (info.isFile() && info.size() > kMaxSettingsFileSize) {
                return QStringLiteral("The settings file %1 is larger than %2 bytes")
                    .arg(ShownText(path))
                    .arg(kMaxSettingsFileSize);
            }
        }
    }
    return {};
}

// Once for each reason, not at every menu that reads the settings.
void LogOnce(const QString& reason) {
    static QMutex mutex;
    static QSet<QString> logged;
    const QMutexLocker lock(&mutex);
    if (!logged.contains(reason)) {
        logged.insert(reason);
        qWarning("%s; the settings are not used.", qUtf8Printable(reason));
    }
}
#endif

} // namespace

bool SettingsHaveAHome() {
#ifdef _WIN32
    return true;
#else
    return QDir::isAbsolutePath(qEnvironmentVariable("XDG_CONFIG_HOME")) ||
           QDir::isAbsolutePath(qEnvironmentVariable("HOME"));
#endif
}

std::unique_ptr<QSettings> OpenUserSettings() {
    if (!SettingsHaveAHome()) {
        return nullptr;
    }
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    if (const QString why = WhySettingsUnused(); !why.isEmpty()) {
        LogOnce(why);
        return nullptr;
    }
#endif
    return std::make_unique<QSettings>(QString::fromLatin1(kSettingsOrganization),
                                       QString::fromLatin1(kSettingsApplication));
}

QString SettingsFilePath() {
#ifdef _WIN32
    return QSettings(QString::fromLatin1(kSettingsOrganization),
                     QString::fromLatin1(kSettingsApplication))
        .fileName();
#else
    // Named without opening it: the file may be what keeps the settings from
    // opening.
    const QString folder = XdgUserFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
    return folder.isEmpty() ? QString()
                            : folder + QStringLiteral("/%1/%2.conf")
                                           .arg(QString::fromLatin1(kSettingsOrganization),
                                                QString::fromLatin1(kSettingsApplication));
#endif
}

} // namespace civ
