#include "ui/settings.h"

#include "civio/pathtext.h"
#include "civio/userfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace civ {

namespace {

constexpr auto kSettingsOrganization = "tarnvale";
constexpr auto kSettingsApplication = "tarnvale-civ-editor";

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
// The files QSettings reads as it is made, the user's and the system's
// (XDG_CONFIG_DIRS), each for the program and for its organization, and
// the lock files it reads before writing one: the first that exists and is
// not a regular file (a FIFO would block the start for ever, a device would
// never end), or an empty string.
QString SettingsFileNotRegular() {
    const QString organization = QString::fromLatin1(kSettingsOrganization);
    const QString application = QString::fromLatin1(kSettingsApplication);
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        for (const QString& path :
             {folder + QLatin1Char('/') + organization + QLatin1Char('/') + application +
                  QStringLiteral(".conf"),
              folder + QLatin1Char('/') + organization + QStringLiteral(".conf")}) {
            // A stat, which a FIFO does not block; a link to a regular file
            // is the user's own and is fine.
            for (const QString& file : {path, path + QStringLiteral(".lock")}) {
                const QFileInfo info(file);
                if (info.exists() && !info.isFile()) {
                    return file;
                }
            }
        }
    }
    return {};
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
    if (const QString odd = SettingsFileNotRegular(); !odd.isEmpty()) {
        qWarning("The settings file %s is not a regular file; the settings are not used.",
                 qUtf8Printable(ShownText(odd)));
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
