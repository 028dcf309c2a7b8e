/*
 * Adds the editor's menu entry, file type and icons to the user's data folder, or removes them, on
 * request from the command line. DesktopEntrySwitches registers the two options and turns the
 * parsed result into a command or a usage message; RunDesktopEntryCommand then carries the command
 * out. Install and uninstall build their file list with the same code, so uninstall looks under
 * the data folder for the paths that install writes. External tools refresh the desktop's
 * databases once the files are in place or gone.
 */
#include "app/desktopentry.h"

#include "app/automation/automationservice.h"
#include "civ_version.h"
#include "civfile/safefile.h"
#include "civio/atomicwrite.h"
#include "civio/pathtext.h"
#include "civio/userfolders.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace civ {

void DesktopEntrySwitches::AddTo([[maybe_unused]] QCommandLineParser& parser) {
#ifndef Q_OS_WIN
    parser.addOption(m_install);
    parser.addOption(m_uninstall);
    m_added = true;
#endif
}

DesktopEntryCommand DesktopEntrySwitches::Command(const QCommandLineParser& parser) const {
    // QCommandLineParser warns when asked about an option it was never given, so the switches are
    // looked up only after AddTo has registered them.
    if (!m_added) {
        return DesktopEntryCommand::None;
    }
    // With both switches given this answers Install, but UsageProblem then refuses the line
    // because it counts two options.
    if (parser.isSet(m_install)) {
        return DesktopEntryCommand::Install;
    }
    return parser.isSet(m_uninstall) ? DesktopEntryCommand::Uninstall : DesktopEntryCommand::None;
}

QString DesktopEntrySwitches::UsageProblem(const QCommandLineParser& parser) const {
    const DesktopEntryCommand command = Command(parser);
    // optionNames() lists every occurrence, so the same switch given twice is refused as well.
    if (command == DesktopEntryCommand::None ||
        (parser.optionNames().size() == 1 && parser.positionalArguments().isEmpty())) {
        return {};
    }
    const QCommandLineOption& option =
        command == DesktopEntryCommand::Install ? m_install : m_uninstall;
    return QStringLiteral("'--%1' takes no other options or files")
        .arg(option.names().constFirst());
}

// Three layers in a fixed order: quoting, then doubling %, then doubling backslashes. The last
// must follow the quoting, because the backslashes that quoting adds need doubling too: a$b
// becomes "a\$b" and ends as "a\\$b".
QString DesktopExecWord(const QString& word) {
    static constexpr QStringView kReserved = u" \t\n\"'\\><~|&;$*?#()`";
    QString quoted;
    // An empty word takes the quoting branch and comes out as "", so it still counts as an
    // argument.
    if (!word.isEmpty() &&
        std::none_of(word.begin(), word.end(), [](QChar c) { return kReserved.contains(c); })) {
        quoted = word;
    } else {
        quoted = QLatin1Char('"');
        for (QChar c : word) {
            // Inside double quotes only these four characters need a backslash; the other reserved
            // ones are covered by the quotes.
            if (QStringView(u"\"`$\\").contains(c)) {
                quoted += QLatin1Char('\\');
            }
            quoted += c;
        }
        quoted += QLatin1Char('"');
    }
    // A lone % would start a field code.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // The key file reads the value as a string first, where a backslash is
    // itself escaped.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return quoted;
}

namespace {

void Out(const QString& text) {
    std::printf("%s\n", text.toLocal8Bit().constData());
}

void Err(const QString& program, const QString& text) {
    // Pushes out buffered standard output first, so that both streams show in the order they were
    // written.
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s\n", program.toLocal8Bit().constData(),
                 text.toLocal8Bit().constData());
}

// A file of ours under the data folder, and what it holds.
struct OwnFile {
    // RunDesktopEntryCommand later replaces this in place with the full path.
    QString path; // below the data folder
    QByteArray contents;
};

QByteArray Resource(const QString& name) {
    QFile file(QStringLiteral(":/desktop-entry/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The package's desktop entry, run by its absolute path.
QByteArray DesktopEntry(const QString& executable) {
    QByteArray entry;
    // Copies the template line by line, putting a TryExec and Exec pair where its Exec line stood.
    // Blank lines are dropped, among them the empty piece that split() yields after a final
    // newline.
    for (const QByteArray& line : Resource(QStringLiteral(CIV_APP_ID ".desktop")).split('\n')) {
        if (line.startsWith("Exec=")) {
            // TryExec holds a bare path, not a command line, so it gets the string escaping but no
            // quotes and no doubled %. For /opt/my app/ed the value stays /opt/my app/ed, while
            // Exec gets "/opt/my app/ed" %f.
            QString tryExec = executable;
            tryExec.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
            entry += "TryExec=" + tryExec.toUtf8() + '\n';
            entry += "Exec=" + DesktopExecWord(executable).toUtf8() + " %f\n";
        } else if (!line.isEmpty()) {
            entry += line + '\n';
        }
    }
    return entry;
}

std::vector<OwnFile> OwnFiles(const QString& executable) {
    const QString id = QStringLiteral(CIV_APP_ID);
    std::vector<OwnFile> files;
    files.push_back({QStringLiteral("applications/") + id + QStringLiteral(".desktop"),
                     DesktopEntry(executable)});
    files.push_back({QStringLiteral("mime/packages/") + id + QStringLiteral(".xml"),
                     Resource(id + QStringLiteral(".mime.xml"))});
    // Size 48, for example, goes to icons/hicolor/48x48/apps/. Uninstall walks this list too, so a
    // size taken out here is one it no longer removes.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        files.push_back(
            {QStringLiteral("icons/hicolor/%1x%1/apps/").arg(size) + id + QStringLiteral(".png"),
             Resource(QStringLiteral("icons/tarnvale-civ-editor-%1.png").arg(size))});
    }
    files.push_back({QStringLiteral("icons/hicolor/scalable/apps/") + id + QStringLiteral(".svg"),
                     Resource(QStringLiteral("icons/tarnvale-civ-editor.svg"))});
    return files;
}

// This executable's absolute path, as the kernel names it.
QString OwnExecutable() {
    // Does not depend on how the program was called or on the working directory. The result is
    // empty if the link cannot be read, which FitsDesktopEntry turns down.
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

// Whether the path can be written in a desktop entry (UTF-8, one line) and
// read back the same: a name that is not UTF-8 was decoded with replacement
// characters.
bool FitsDesktopEntry(const QString& path) {
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) {
        return false;
    }
    return std::none_of(path.begin(), path.end(), [](QChar c) {
        // The range below 0x20 includes the line breaks, which would end the entry's line early.
        return c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::ReplacementCharacter;
    });
}

// The databases the desktop reads the file types and entries from; where
// the tools are missing, the desktop builds them itself or goes without.
// False when a tool ran and failed.
bool UpdateDatabases(const QString& program, const QString& data) {
    bool ok = true;
    // Each tool is given the folder directly below the data folder, so the MIME tool gets mime,
    // not mime/packages where the file itself lies.
    const std::pair<const char*, const char*> tools[] = {
        {"update-mime-database", "mime"}, {"update-desktop-database", "applications"}};
    for (const auto& [tool, folder] : tools) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(tool));
        if (path.isEmpty()) {
            continue;
        }
        QProcess process;
        // Merged, so that readAll() below also returns what the tool wrote to standard error.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(path, {data + QLatin1Char('/') + QLatin1String(folder)});
        // A tool that does not start, crashes, exits non-zero or is still running after 120000 ms
        // counts as failed. The loop goes on to the next tool all the same.
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            Err(program,
                QStringLiteral("%1 failed: %2")
                    .arg(QLatin1String(tool), QString::fromLocal8Bit(process.readAll()).trimmed()));
            ok = false;
        }
    }
    return ok;
}

bool WriteFile(const QString& program, const QString& path, const QByteArray& contents) {
    // A second install leaves the files as they are; through the
    // regular-file reader, so a FIFO in a file's place cannot block.
    const civfile::FileRead existing =
        civfile::ReadRegularFile(ToFsPath(path), std::size_t(contents.size()));
    if (existing.status == civfile::FileReadStatus::Ok &&
        existing.bytes == contents.toStdString()) {
        return true;
    }
    // mkpath() also succeeds when the folder is already there.
    if (!QDir().mkpath(QFileInfo(path).path())) {
        Err(program, path + QStringLiteral(": could not be written: its folder cannot be made"));
        return false;
    }
    const WriteOutcome written = WriteFileAtomically(path, contents);
    if (!written.ok) {
        Err(program, path + QStringLiteral(": could not be written: ") + written.qtReason);
    }
    return written.ok;
}

} // namespace

int RunDesktopEntryCommand(DesktopEntryCommand command, const QString& program) {
    const QString data = XdgUserFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
    if (data.isEmpty()) {
        Err(program, QStringLiteral("neither XDG_DATA_HOME nor HOME names a folder, so there is "
                                    "no place for the menu entry"));
        return 1;
    }
    const QString executable = OwnExecutable();
    // Only install needs a path that can be written down; uninstall goes by file names alone and
    // so works from any folder.
    if (command == DesktopEntryCommand::Install && !FitsDesktopEntry(executable)) {
        Err(program, QStringLiteral("the path of this program cannot be written in a desktop "
                                    "entry; move its folder to a path of plain characters: ") +
                         executable);
        return 1;
    }
    std::vector<OwnFile> files = OwnFiles(executable);
    for (OwnFile& f : files) {
        f.path = QDir::cleanPath(data + QLatin1Char('/') + f.path);
    }
    // Appended after the loop above, so its path is used as given, without the data folder in
    // front.
    if (auto activation = AutomationActivationFileFor(executable)) {
        files.push_back({std::move(activation->path), std::move(activation->contents)});
    }

    bool ok = true;
    if (command == DesktopEntryCommand::Install) {
        for (const OwnFile& f : files) {
            // WriteFile stands left of && so that one failed file does not keep the rest from
            // being tried.
            ok = WriteFile(program, f.path, f.contents) && ok;
        }
        // Files already written stay in place, and the databases are not refreshed.
        if (!ok) {
            return 1;
        }
        ok = UpdateDatabases(program, data);
        Out(QStringLiteral("The menu entry for %1 is installed in %2.").arg(executable, data));
        return ok ? 0 : 1;
    }

    bool removed = false;
    for (const OwnFile& f : files) {
        QFile file(f.path);
        // isFile() follows links and is false for a dangling one, so links are tested separately;
        // remove() then deletes the link, not its target. A folder in a file's place is skipped.
        if (!QFileInfo(f.path).isFile() && !QFileInfo(f.path).isSymLink()) {
            continue;
        }
        if (file.remove()) {
            removed = true;
        } else {
            Err(program, f.path + QStringLiteral(": could not be removed: ") + file.errorString());
            ok = false;
        }
    }
    // Uninstalling when nothing is there is no error: ok is still true and the exit code is 0.
    if (!removed) {
        Out(QStringLiteral("No menu entry is installed in %1.").arg(data));
        return ok ? 0 : 1;
    }
    // The call comes first so that the databases are refreshed even when some file could not be
    // removed.
    ok = UpdateDatabases(program, data) && ok;
    Out(QStringLiteral("The menu entry is removed from %1.").arg(data));
    return ok ? 0 : 1;
}

} // namespace civ
