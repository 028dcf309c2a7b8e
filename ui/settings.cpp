#include "ui/settings.h"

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

} // namespace civ
