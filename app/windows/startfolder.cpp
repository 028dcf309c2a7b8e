// Windows starts a program from a shortcut or an association in the
// shortcut's folder, or in whatever folder the starting program was in,
// which is often the program's own. A player's file must not land there.
#include "app/startfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace civ {

bool LeaveTheProgramFolder() {
    const QString current = QFileInfo(QDir::currentPath()).canonicalFilePath();
    const QString program = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    // Windows names a folder in any letter case.
    if (current.isEmpty() || current.compare(program, Qt::CaseInsensitive) != 0) {
        return false;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir::setCurrent(documents);
}

} // namespace civ
