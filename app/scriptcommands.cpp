/*
 * Turns .civ files into text or JSON on standard output, and a text form back into a .civ file.
 * RunScriptCommand picks Print or FromText by the command's kind. Reading goes through
 * ReadForScript or ReadText, which report their own failure through Err and hand back an empty
 * optional, so a caller only has to settle the exit code. Results go to standard output and
 * messages to standard error, and FlushStandardOutput has the last word on whether output arrived.
 * UsageErrorText and AddQtOwnOptions serve the command-line parser before any command runs.
 */
#include "app/scriptcommands.h"

#include "app/clilanguage.h"
#include "app/consoletext.h"
#include "catalog/civilization.h"
#include "civfile/civformat.h"
#include "civfile/civname.h"
#include "civfile/controlchars.h"
#include "civfile/cp1252.h"
#include "civfile/safefile.h"
#include "civio/atomicwrite.h"
#include "civio/civread.h"
#include "civio/pathtext.h"
#include "civio/translate.h"
#include "civtext/civtext.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace civ {

namespace {

// A text file is never this large; the cap keeps a wrong argument (a disk
// image, a device) from being read whole.
constexpr std::size_t kMaxTextSize = civtext::kMaxTextSize;

// Passes the text on unchanged, unlike Err. A failed write goes unnoticed here and comes to light
// in FlushStandardOutput.
void Out(const std::string& text) {
    WriteText(stdout, text);
}

// Standard output first, so a terminal shows both streams in order. File
// names, names and lines of text are the user's: their controls are shown,
// never sent to the terminal.
void Err(const QString& program, const QString& text) {
    std::fflush(stdout);
    // The closing line feed is added after ShownText has run, since it is a control character
    // itself and must reach the stream as one.
    WriteText(stderr,
              ShownText(program) + QStringLiteral(": ") + ShownText(text) + QLatin1Char('\n'));
}

// Arguments reach the program as text: bytes that are no UTF-8 became
// U+FFFD and would name another file.
bool NameIsText(const QString& program, const QString& file) {
    // A name that really contains U+FFFD is refused too, as the two cases look alike by now.
    if (!file.contains(QChar(0xFFFD))) {
        return true;
    }
    Err(program,
        translate("CommandLine", "%1: its name is not valid text in the system's encoding.")
            .arg(file));
    return false;
}

// A full disk or a closed pipe behind standard output is a failure too.
bool FlushStandardOutput(const QString& program) {
    // Both tests are needed: fflush reports bytes still in the buffer that cannot go out, while
    // ferror remembers a write that failed earlier, when the buffer filled up partway through the
    // output.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        Err(program, translate("CommandLine", "standard output: could not be written"));
        return false;
    }
    return true;
}

// Empty means the reason has already been printed, so callers add no message of their own.
std::optional<CivContent> ReadForScript(const QString& program, const QString& file) {
    if (!NameIsText(program, file)) {
        return std::nullopt;
    }
    CivRead read = ReadCivFile(ToFsPath(file));
    if (!read.content) {
        Err(program, file + QStringLiteral(": ") + ProblemForScripts(read.problem));
    }
    // The explicit move is needed because a member of a local object is not moved by a plain
    // return; it would be copied.
    return std::move(read.content);
}

// One file becomes one compact object on one line, so output for several files can be read line by
// line. A line feed inside a name is escaped by the JSON writer and cannot split the line.
// Categories and labels are held in Windows-1252 and are converted before they enter the object.
std::string JsonLine(const QString& file, const CivContent& content) {
    QJsonArray bonuses;
    for (const BonusEntry& e : content.civ.BonusTable()) {
        // Entries with another status are left out; a civilization with none in use still gets an
        // empty array, not a missing key.
        if (e.m_strStatus == kStatusUsed) {
            bonuses.append(
                QJsonObject{{QStringLiteral("category"),
                             QString::fromStdString(civfile::Cp1252ToUtf8(e.m_strCategory))},
                            {QStringLiteral("label"),
                             QString::fromStdString(civfile::Cp1252ToUtf8(e.m_strName))},
                            {QStringLiteral("id"), e.m_nBonusId}});
        }
    }
    // The file is given as it was typed, not as a resolved path, so a script can match it to its
    // argument. QJsonObject keeps its keys sorted, so the order written here is not the order
    // printed.
    const QJsonObject object{{QStringLiteral("file"), file},
                             {QStringLiteral("name"), content.name},
                             {QStringLiteral("pointsLeft"), content.civ.Points()},
                             {QStringLiteral("bonuses"), bonuses}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() + '\n';
}

// Goes through all the files even when some fail; one failure is enough to make the exit code 1.
int Print(const ScriptCommand& command, const QString& program) {
    int status = 0;
    bool first = true;
    for (const QString& file : command.files) {
        const std::optional<CivContent> content = ReadForScript(program, file);
        if (!content) {
            status = 1; // the others still print
            continue;
        }
        if (command.kind == ScriptCommand::Kind::Json) {
            Out(JsonLine(file, *content));
            continue;
        }
        // The blank line stands between texts, not after each one. With three files of which the
        // first is unreadable, the second prints without a blank line before it and the third with
        // one.
        if (!first) {
            Out("\n");
        }
        first = false;
        Out(civtext::FormatAppliedCivText(content->name.toStdString(), content->civ,
                                          CommandLineLanguage().toStdString()));
    }
    // The flush comes first, so an output failure is reported even when a file has already failed.
    return FlushStandardOutput(program) ? status : 1;
}

// Gives the whole text or nothing. Standard input has no size to ask for beforehand, so the cap is
// checked after each block of up to 4096 bytes; a text of exactly kMaxTextSize bytes still passes.
std::optional<std::string> ReadText(const QString& program, const QString& file) {
    if (file == QStringLiteral("-")) {
        std::string text;
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
            text.append(buffer, n);
            if (text.size() > kMaxTextSize) {
                const int limit = int(kMaxTextSize); // lupdate takes a plain name for the count
                Err(program, translate("CommandLine", "standard input: it is larger than %n bytes.",
                                       nullptr, limit));
                return std::nullopt;
            }
        }
        // fread returns 0 both at the end and on an error. Without this test, a text cut short by
        // an error would be parsed as if it were whole.
        if (std::ferror(stdin)) {
            Err(program, translate("CommandLine", "standard input: it cannot be read."));
            return std::nullopt;
        }
        return text;
    }
    if (!NameIsText(program, file)) {
        return std::nullopt;
    }
    civfile::FileRead read = civfile::ReadRegularFile(ToFsPath(file), kMaxTextSize);
    if (read.status != civfile::FileReadStatus::Ok) {
        Err(program,
            file + QStringLiteral(": ") + FileReadReason(read.status, read.reason, kMaxTextSize));
        return std::nullopt;
    }
    return std::move(read.bytes);
}

// "--output -": the file's bytes to standard output, for a pipe or a file
// the shell opened; never to a terminal, where they would act as controls.
int WriteToStandardOutput(const QString& program, const std::vector<std::uint8_t>& bytes) {
#ifdef _WIN32
    const bool terminal = _isatty(_fileno(stdout)) != 0;
#else
    const bool terminal = ::isatty(STDOUT_FILENO) != 0;
#endif
    if (terminal) {
        Err(program, translate("CommandLine", "standard output: not written, since it is a "
                                              "terminal (redirect it to a file or a pipe)."));
        return 1;
    }
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY); // no CR before each LF byte
#endif
    // The count fwrite returns is not looked at, since a short write sets the stream's error flag,
    // which FlushStandardOutput checks.
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return FlushStandardOutput(program) ? 0 : 1;
}

// Each check returns before the output is touched, so a refused text leaves an existing file as it
// was. The output name is checked before the text is read, so a bad one fails without waiting for
// standard input.
int FromText(const ScriptCommand& command, const QString& program) {
    const bool toStandardOutput = command.outputFile == QStringLiteral("-");
    if (!toStandardOutput && !NameIsText(program, command.outputFile)) {
        return 1;
    }
    const std::optional<std::string> text = ReadText(program, command.textFile);
    if (!text) {
        return 1;
    }
    const QString source = command.textFile == QStringLiteral("-")
                               ? translate("CommandLine", "standard input")
                               : command.textFile;
    const civtext::ParsedCivText parsed = civtext::ParseCivText(*text);
    if (!parsed.recognised) {
        Err(program, translate("CommandLine", "%1: nothing in it was recognised as a "
                                              "civilization; nothing was written.")
                         .arg(source));
        return 1;
    }
    // The lines are listed with --lenient too, so the user sees what was left out; the switch only
    // decides whether the command goes on.
    for (const civtext::TextLine& line : parsed.unrecognised) {
        Err(program,
            translate("CommandLine", "%1:%2: not recognised: %3")
                .arg(source, QString::number(line.number), QString::fromStdString(line.text)));
    }
    if (!parsed.unrecognised.empty() && !command.lenient) {
        Err(program, translate("CommandLine", "%1: not written, since some lines were not "
                                              "recognised (--lenient writes the rest).")
                         .arg(command.outputFile));
        return 1;
    }

    // The checks Save makes, and the name field's length.
    const civfile::NameCheck name = civfile::CheckNameForSaving(parsed.name);
    // name.cp1252, which EncodeCivFile gets below, is used only once this check has passed.
    if (name.problem != civfile::NameProblem::None) {
        Err(program, source + QStringLiteral(": ") + NameProblemText(name));
        return 1;
    }
    // The length is counted on the QString, not on the UTF-8 bytes: an "é" takes two bytes in
    // parsed.name but counts as one character here. A name of exactly the longest length is
    // accepted.
    if (const int longest = civfile::kMaxNameLength;
        QString::fromStdString(parsed.name).size() > longest) {
        Err(program, translate("CommandLine", "%1: the name \"%2\" is longer than %n characters.",
                               nullptr, longest)
                         .arg(source, QString::fromStdString(parsed.name)));
        return 1;
    }
    const auto bytes = civfile::EncodeCivFile(name.cp1252, parsed.ids);
    if (!bytes) { // not reached: the catalog has fewer bonuses than a file holds
        Err(program,
            translate("CommandLine", "%1: too many bonuses for a file.").arg(command.outputFile));
        return 1;
    }
    if (toStandardOutput) {
        return WriteToStandardOutput(program, *bytes);
    }
    // As Save writes: the old file is replaced only once the new one is whole
    // on disk, and a short write is an error, not a smaller file. What is not
    // a regular file (a FIFO, a device, /dev/stdout) is never replaced.
    if (const WriteOutcome written = WriteFileAtomically(command.outputFile, *bytes); !written.ok) {
        // Looked up only after the write failed, to choose the hint: it is given for an existing
        // target that is neither a regular file nor a folder, where standard output may be what
        // the user wanted.
        const QFileInfo target(command.outputFile);
        const bool special = target.exists() && !target.isFile() && !target.isDir();
        Err(program,
            translate("CommandLine", "%1: could not be saved: %2")
                    .arg(command.outputFile, written.qtReason) +
                (special ? translate("CommandLine", " ('--output -' writes to standard output)")
                         : QString()));
        return 1;
    }
    return 0;
}

} // namespace

// Kind::None does nothing and counts as success. The switch has no default label, so a compiler
// can warn about a Kind added without a case, which would otherwise end here with 0.
int RunScriptCommand(const ScriptCommand& command, const QString& program) {
    switch (command.kind) {
    case ScriptCommand::Kind::None:
        break;
    case ScriptCommand::Kind::Print:
    case ScriptCommand::Kind::Json:
        return Print(command, program);
    case ScriptCommand::Kind::FromText:
        return FromText(command, program);
    }
    return 0;
}

// Exit code 2 lets a script tell a wrong command line from a command that ran and failed with 1.
int UsageError(const QString& program, const QString& message) {
    Err(program, message);
    WriteText(stderr,
              translate("CommandLine", "Try '%1 --help' for more information.\n").arg(program));
    return 2;
}

// The parser gives unknown names without their dashes, so the arguments are searched for the
// spelling. For "--colour=red" the unknown name is "colour": the part before "=" is "--colour",
// which matches without its two dashes and is what the message quotes. The search skips the
// program's name and stops at "--", after which nothing is an option.
QString UsageErrorText(const QCommandLineParser& parser, const QStringList& arguments) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        for (qsizetype i = 1; i < arguments.size() && arguments[i] != QStringLiteral("--"); ++i) {
            const QString written = arguments[i].section(QLatin1Char('='), 0, 0);
            if (written.startsWith(QLatin1Char('-')) &&
                QStringView(written).mid(written.startsWith(QStringLiteral("--")) ? 2 : 1) ==
                    unknown.constFirst()) {
                return translate("CommandLine", "unknown option '%1'").arg(written);
            }
        }
        // Reached when no argument matches as a whole, as with an unknown letter inside a bundle
        // of short options; the bare name has to do.
        return translate("CommandLine", "unknown option '%1'").arg(unknown.constFirst());
    }
    // Matches Qt's English wording, so "Missing value after '--output'." becomes "option
    // '--output' requires an argument". A text worded otherwise falls through to the general form
    // below.
    static const QRegularExpression kMissing(QStringLiteral("^Missing value after '(.*)'\\.$"));
    const QString text = parser.errorText();
    if (const QRegularExpressionMatch m = kMissing.match(text); m.hasMatch()) {
        return translate("CommandLine", "option '%1' requires an argument").arg(m.captured(1));
    }
    // Lower-cases the first letter and drops one final full stop, so the text reads on after the
    // program's name and colon. An empty text is returned as it is, since front() needs a
    // character.
    QString usual = text;
    if (usual.endsWith(QLatin1Char('.'))) {
        usual.chop(1);
    }
    return usual.isEmpty() ? usual : usual.front().toLower() + usual.mid(1);
}

// A value name makes the parser take the next argument as the option's value; an empty one makes a
// plain flag. An option in the wrong list would leave its value among the positional arguments, or
// swallow the argument after it.
void AddQtOwnOptions(QCommandLineParser& parser) {
    const auto add = [&parser](const char* name, const QString& valueName) {
        QCommandLineOption o(QString::fromLatin1(name), QString(), valueName);
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    };
    for (const char* name : {"platform",      "platformpluginpath",
                             "platformtheme", "plugin",
                             "qmljsdebugger", "qwindowgeometry",
                             "geometry",      "qwindowtitle",
                             "title",         "qwindowicon",
                             "icon",          "style",
                             "stylesheet",    "session",
                             "display",       "name",
                             "visual",        "ncols",
                             "cmap",          "im",
                             "inputstyle"}) {
        add(name, QStringLiteral("value"));
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"}) {
        add(name, QString());
    }
}

} // namespace civ
