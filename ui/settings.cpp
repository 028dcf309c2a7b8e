#include "ui/settings.h"

#include "civio/userfolders.h"

#include <QDir>

namespace civ {

namespace {

constexpr auto kSettingsOrganization = "tarnvale";
constexpr auto kSettingsApplication = "tarnvale-civ-editor";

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
