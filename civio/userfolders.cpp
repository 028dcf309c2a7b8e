/*
 * Chooses a user folder from environment variables; an unset one reads as empty, which is not
 * absolute, and so is passed over.
 */
#include "civio/userfolders.h"

#include <QDir>

namespace civ {

QString XdgUserFolder(const char* variable, const QString& belowHome) {
    const QString folder = qEnvironmentVariable(variable);
    if (QDir::isAbsolutePath(folder)) {
        return folder;
    }
    const QString home = qEnvironmentVariable("HOME");
    if (!QDir::isAbsolutePath(home)) {
        return {};
    }
    return home + QLatin1Char('/') + belowHome;
}

} // namespace civ
