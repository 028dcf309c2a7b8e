#include "app/desktopentry.h"

#include "app/automation/automationservice.h"
#include "civ_version.h"
#include "civfile/safefile.h"
#include "civio/atomicwrite.h"
#include "civio/pathtext.h"
#include "civio/translate.h"
#include "civio/userfolders.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <optional>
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
    if (command == DesktopEntryCommand::None ||
        (parser.optionNames().size() == 1 && parser.positionalArguments().isEmpty())) {
        return {};
    }
    const QCommandLineOption& option =
        command == DesktopEntryCommand::Install ? m_install : m_uninstall;
    return translate("CommandLine", "'--%1' takes no other options or files")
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

// Why the path cannot be written in a desktop entry (UTF-8, one line) and
// run from it as it is, or empty. A name that is not UTF-8 was decoded with
// replacement characters. A % must be written %% on the Exec line, and
// GLib's loader looks for the program by that unexpanded word, so it would
// drop the entry as naming a program that does not exist.
QString WhyNotInDesktopEntry(const QString& path) {
    if (path.isEmpty() || !QDir::isAbsolutePath(path) ||
        std::any_of(path.begin(), path.end(), [](QChar c) {
            return c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::ReplacementCharacter;
        })) {
        return translate("CommandLine", "the path of this program cannot be written in a desktop "
                                        "entry; move its folder to a path of plain characters: %1")
            .arg(path);
    }
    if (path.contains(QLatin1Char('%'))) {
        return translate("CommandLine", "the path of this program holds a '%', which the "
                                        "desktop's launchers cannot run from a menu entry; move "
                                        "its folder to a path without one: %1")
            .arg(path);
    }
    return {};
}

// The databases the desktop reads the file types and entries from; where
// the tools are missing, the desktop builds them itself or goes without.
// False when a tool ran and failed.
bool UpdateDatabases(const QString& program, const QString& data) {
    bool ok = true;
    const std::pair<const char*, const char*> tools[] = {
        {"update-mime-database", "mime"}, {"update-desktop-database", "applications"}};
    for (const auto& [tool, folder] : tools) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(tool));
        if (path.isEmpty()) {
            continue;
        }
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(path, {data + QLatin1Char('/') + QLatin1String(folder)});
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            Err(program,
                translate("CommandLine", "%1 failed: %2")
                    .arg(QLatin1String(tool), QString::fromLocal8Bit(process.readAll()).trimmed()));
            ok = false;
        }
    }
    return ok;
}

bool WriteFile(const QString& program, const QString& path, const QByteArray& contents) {
    // A second install leaves the files as they are.
    if (ProgramFileHolds(path, contents)) {
        return true;
    }
    if (!QDir().mkpath(QFileInfo(path).path())) {
        Err(program, translate("CommandLine", "%1: could not be written: its folder cannot be made")
                         .arg(path));
        return false;
    }
    // The program's rule: a fresh file renamed over the name itself, so a
    // link, FIFO or device planted there is replaced and never written
    // through; a folder there is left, with the reason.
    const WriteOutcome written = WriteFileAtomically(path, contents, FileOwner::Program);
    if (!written.ok) {
        Err(program,
            translate("CommandLine", "%1: could not be written: %2").arg(path, written.qtReason));
    }
    return written.ok;
}

// The value of `key` in a key file's text with the key file's escapes
// undone, or empty.
QString KeyValue(const QByteArray& text, QByteArrayView key) {
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith(key)) {
            continue;
        }
        const QByteArray rest = line.mid(key.size()).trimmed();
        if (!rest.startsWith('=')) {
            continue;
        }
        const QString raw = QString::fromUtf8(rest.mid(1).trimmed());
        QString value;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw[i] != QLatin1Char('\\') || i + 1 == raw.size()) {
                value += raw[i];
                continue;
            }
            const QChar next = raw[++i];
            value += next == u's'   ? QChar(u' ')
                     : next == u't' ? QChar(u'\t')
                     : next == u'n' ? QChar(u'\n')
                     : next == u'r' ? QChar(u'\r')
                                    : next;
        }
        return value;
    }
    return {};
}

// The first word of an Exec value, its quotes taken off as the launchers'
// word splitters do.
QString FirstWord(const QString& value) {
    QString word;
    QChar quote;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (quote == u'\'') {
            if (c == u'\'') {
                quote = QChar();
            } else {
                word += c;
            }
        } else if (quote == u'"') {
            if (c == u'"') {
                quote = QChar();
            } else if (c == u'\\' && i + 1 < value.size() &&
                       QStringView(u"$`\"\\").contains(value[i + 1])) {
                word += value[++i];
            } else {
                word += c;
            }
        } else if (c == u' ' || c == u'\t') {
            if (!word.isEmpty()) {
                break;
            }
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'\\' && i + 1 < value.size()) {
            word += value[++i];
        } else {
            word += c;
        }
    }
    return word;
}

// The program a file of ours at `path` starts (the desktop entry's TryExec,
// else the first word of its Exec), or empty when there is none to read.
QString ProgramNamedBy(const QString& path, bool desktopEntry) {
    const civfile::FileRead read = civfile::ReadRegularFile(ToFsPath(path), 64 * 1024);
    if (read.status != civfile::FileReadStatus::Ok) {
        return {};
    }
    const QByteArray text = QByteArray::fromStdString(read.bytes);
    if (desktopEntry) {
        if (QString tryExec = KeyValue(text, "TryExec"); !tryExec.isEmpty()) {
            return tryExec;
        }
        return FirstWord(KeyValue(text, "Exec")).replace(QStringLiteral("%%"), QStringLiteral("%"));
    }
    return FirstWord(KeyValue(text, "Exec"));
}

// Whether a file of ours names another copy of the editor that still
// exists, and so stays for it: another path, not this executable's.
bool NamesAnotherLiveCopy(const QString& named, const QString& executable) {
    if (named.isEmpty() || named == executable) {
        return false;
    }
    const QFileInfo other(named);
    return other.exists() && other.canonicalFilePath() != QFileInfo(executable).canonicalFilePath();
}

bool RemoveFile(const QString& program, const QString& path, bool& removed) {
    if (!QFileInfo(path).isFile() && !QFileInfo(path).isSymLink()) {
        return true;
    }
    QFile file(path);
    if (!file.remove()) {
        Err(program,
            translate("CommandLine", "%1: could not be removed: %2").arg(path, file.errorString()));
        return false;
    }
    removed = true;
    return true;
}

} // namespace

int RunDesktopEntryCommand(DesktopEntryCommand command, const QString& program) {
    const QString data = XdgUserFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
    if (data.isEmpty()) {
        Err(program, translate("CommandLine", "neither XDG_DATA_HOME nor HOME names a folder, so "
                                              "there is no place for the menu entry"));
        return 1;
    }
    const QString executable = OwnExecutable();
    if (command == DesktopEntryCommand::Install) {
        if (const QString why = WhyNotInDesktopEntry(executable); !why.isEmpty()) {
            Err(program, why);
            return 1;
        }
    }
    // The desktop entry first, then what serves it (file type, icons).
    std::vector<OwnFile> files = OwnFiles(executable);
    for (OwnFile& f : files) {
        f.path = QDir::cleanPath(data + QLatin1Char('/') + f.path);
    }
    const std::optional<AutomationActivationFile> activation =
        AutomationActivationFileFor(executable);

    if (command == DesktopEntryCommand::Install) {
        if (activation && activation->contents.isEmpty()) {
            Err(program, translate("CommandLine", "the path of this program cannot be written in "
                                                  "the automation service's activation file: %1")
                             .arg(executable));
            return 1;
        }
        bool ok = true;
        for (const OwnFile& f : files) {
            ok = WriteFile(program, f.path, f.contents) && ok;
        }
        if (activation) {
            ok = WriteFile(program, activation->path, activation->contents) && ok;
        }
        if (!ok) {
            return 1;
        }
        ok = UpdateDatabases(program, data);
        Out(translate("CommandLine", "The menu entry for %1 is installed in %2.")
                .arg(executable, data));
        return ok ? 0 : 1;
    }

    // Only what names this copy, or a copy that is gone: another copy
    // installed later keeps its entry, and the activation file names the
    // copy started last, which may be yet another.
    bool ok = true;
    bool removed = false;
    const QString entryNames = ProgramNamedBy(files.front().path, true);
    const bool keepEntry = NamesAnotherLiveCopy(entryNames, executable);
    if (!keepEntry) {
        for (const OwnFile& f : files) {
            ok = RemoveFile(program, f.path, removed) && ok;
        }
    }
    QString activationNames;
    bool keepActivation = false;
    if (activation) {
        activationNames = ProgramNamedBy(activation->path, false);
        keepActivation = NamesAnotherLiveCopy(activationNames, executable);
        if (!keepActivation) {
            ok = RemoveFile(program, activation->path, removed) && ok;
        }
    }
    if (removed) {
        ok = UpdateDatabases(program, data) && ok;
    }
    if (keepEntry) {
        Out(translate("CommandLine",
                      "The menu entry in %1 runs another copy, %2, and is left as it is.")
                .arg(data, ShownText(entryNames)));
    } else if (removed) {
        Out(translate("CommandLine", "The menu entry is removed from %1.").arg(data));
    }
    if (keepActivation) {
        Out(translate("CommandLine", "The automation service's activation file %1 starts another "
                                     "copy, %2, and is left as it is.")
                .arg(activation->path, ShownText(activationNames)));
    }
    if (!removed && !keepEntry && !keepActivation) {
        Out(translate("CommandLine", "No menu entry is installed in %1.").arg(data));
    }
    return ok ? 0 : 1;
}

} // namespace civ
