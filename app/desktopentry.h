#pragma once

// The menu entry of a copy that no package installed (the portable build):
// the desktop entry, the icons and the .civ file type under $XDG_DATA_HOME,
// naming this executable, and the automation activation file likewise.
// Answered from the command line, without a window or display.
//
// The files are the program's own (FileOwner::Program): whatever was
// planted in their place is replaced, never written through. A path the
// launchers cannot run (a %, a line break, a name that is not UTF-8) is
// refused before anything is written. Uninstalling removes only what names
// this executable, or one that no longer exists: another copy installed or
// started later keeps its files.

#include "civio/translate.h"

#include <QCommandLineOption>
#include <QString>

class QCommandLineParser;

namespace civ {

enum class DesktopEntryCommand { None, Install, Uninstall };

// --install-desktop-entry and --uninstall-desktop-entry; none on Windows,
// which has no desktop entries.
class DesktopEntrySwitches {
public:
    void AddTo(QCommandLineParser& parser);

    // What the parsed command line asks for.
    DesktopEntryCommand Command(const QCommandLineParser& parser) const;

    // Why the command line cannot be run (each switch stands alone), or empty.
    QString UsageProblem(const QCommandLineParser& parser) const;

private:
    bool m_added = false;
    QCommandLineOption m_install{
        QStringLiteral("install-desktop-entry"),
        translate("CommandLine", "Add this copy of the editor to the desktop's menu and open .civ "
                                 "files with it (for the current user), then exit.")};
    QCommandLineOption m_uninstall{
        QStringLiteral("uninstall-desktop-entry"),
        translate("CommandLine", "Remove what --install-desktop-entry added, then exit.")};
};

// `word` as one argument of a desktop entry's Exec line: quoted where it
// holds a reserved character, and escaped for the key file's string type.
QString DesktopExecWord(const QString& word);

// Runs the command for this executable; the exit code (0, or 1 when a file
// could not be written or removed). `program` begins each message.
int RunDesktopEntryCommand(DesktopEntryCommand command, const QString& program);

} // namespace civ
