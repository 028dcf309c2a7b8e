#pragma once

#include <QByteArray>
#include <QString>

namespace civ {

// The bus activation file by which the session bus starts a copy of the
// program for a client: the stand-in for the automation class's registry
// entries.

// The file's contents for the executable at `executable` (an absolute path),
// or empty when the path cannot be written on an Exec line (a control
// character, a name that is not UTF-8).
QByteArray ActivationFileContents(const QString& serviceName, const QString& executable);

// The path as one word of an Exec line, quoted where it needs it and
// escaped for the key file the line stands in.
QString QuoteExecWord(const QString& word);

// The user's folder of activation files: $XDG_DATA_HOME/dbus-1/services,
// else ~/.local/share/dbus-1/services; empty when neither names a folder
// (no home), and then no file is written.
QString UserServicesFolder();

// (Re)writes <folder>/<serviceName>.service, whole or not at all. False when
// it could not be written or the folder is empty.
bool WriteActivationFile(const QString& folder, const QString& serviceName,
                         const QString& executable);

} // namespace civ
