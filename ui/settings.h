#pragma once

// The program's settings file: ~/.config/tarnvale/tarnvale-civ-editor.conf
// (the XDG config folder), or the registry on Windows.

#include <QSettings>
#include <memory>

namespace civ {

// Whether the settings have a folder of the user's: without a home Qt takes
// "/" for it, and the settings would land in /.config.
bool SettingsHaveAHome();

// The most a settings file may hold (the program keeps a folder and eight
// recent files in it): a larger one is outside input gone wrong.
inline constexpr qint64 kMaxSettingsFileSize = 1 << 20;

// The settings, or null where there is no home to keep them in, or where a
// settings file is not a regular file or larger than kMaxSettingsFileSize
// (ignored and left as it is, with a logged reason): then the program works
// as with no settings, for this run only.
std::unique_ptr<QSettings> OpenUserSettings();

// Where the settings are kept, for a message that names the file.
QString SettingsFilePath();

} // namespace civ
