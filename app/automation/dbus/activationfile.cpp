#include "app/automation/dbus/activationfile.h"

#include "civio/atomicwrite.h"
#include "civio/pathtext.h"
#include "civio/userfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace civ {

QString QuoteExecWord(const QString& word) {
    // A loop, not a regular expression: every user start comes through
    // here, and compiling one costs the start more than the rest of this file.
    const auto plain = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               QStringView(u"_./+,:@=-").contains(c);
    };
    if (!word.isEmpty() && std::all_of(word.begin(), word.end(), plain)) {
        return word;
    }
    // The bus reads the line in two layers. The shell-like word splitter
    // keeps everything inside single quotes literal; a quote of its own is
    // closed, written in double quotes and reopened. Below it, the key
    // file's reader turns \s, \t, \n, \r and \\ into what they stand for
    // (and refuses the file for any other escape), so each backslash of the
    // path is doubled for it: "x\sy" must not start "x y".
    QString quoted = word;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\"'\"'"));
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QByteArray ActivationFileContents(const QString& serviceName, const QString& executable) {
    // A line break or other control character cannot stand on the Exec
    // line, and the bus takes only UTF-8: a name that is not came here with
    // replacement characters, and would name another file.
    for (QChar c : executable) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::ReplacementCharacter) {
            return {};
        }
    }
    if (executable.isEmpty() || !QDir::isAbsolutePath(executable)) {
        return {};
    }
    return QByteArrayLiteral("[D-BUS Service]\nName=") + serviceName.toUtf8() +
           QByteArrayLiteral("\nExec=") + QuoteExecWord(executable).toUtf8() +
           QByteArrayLiteral(" -Embedding\n");
}

QString UserServicesFolder() {
    const QString data = XdgUserFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
    if (data.isEmpty()) {
        return {};
    }
    return QDir::cleanPath(data + QStringLiteral("/dbus-1/services"));
}

bool WriteActivationFile(const QString& folder, const QString& serviceName,
                         const QString& executable) {
    const QByteArray contents = ActivationFileContents(serviceName, executable);
    if (contents.isEmpty() || folder.isEmpty() || !QDir().mkpath(folder)) {
        return false;
    }
    const QString path = folder + QLatin1Char('/') + serviceName + QStringLiteral(".service");
    // Most starts find the file as they would write it; rewriting it would
    // cost every start a sync to disk.
    if (ProgramFileHolds(path, contents)) {
        return true;
    }
    const WriteOutcome written = WriteFileAtomically(path, contents, FileOwner::Program);
    if (!written.ok) {
        // Nothing to show: automation works on with the file that is there.
        qWarning("Could not write the activation file %s: %s", qUtf8Printable(ShownText(path)),
                 qUtf8Printable(written.qtReason));
    }
    return written.ok;
}

} // namespace civ
