#pragma once

// The commands for scripts: print .civ files as text or JSON, write one from
// the text form. They run before any application object exists, so they need
// no display; output goes to the standard streams.

#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace civ {

struct ScriptCommand {
    enum class Kind { None, Print, Json, FromText };
    Kind kind = Kind::None;
    QStringList files;  // Print, Json: the .civ files
    QString textFile;   // FromText: the text, "-" for standard input
    QString outputFile; // FromText: the .civ file to write
    bool lenient = false;
};

// Runs the command; the exit code: 0, or 1 when a file could not be read or
// written or, without --lenient, a text was not taken whole. `program`
// begins each message.
int RunScriptCommand(const ScriptCommand& command, const QString& program);

// Reports a usage error in the usual form, with the pointer to --help; 2.
int UsageError(const QString& program, const QString& message);

// The parser's complaint after a failed parse, in the usual form, naming an
// unknown option as it was written.
QString UsageErrorText(const QCommandLineParser& parser, const QStringList& arguments);

// Qt's own options (-platform, -style, ...), which the application object
// takes out later: known to `parser` so that they are no usage error, and
// hidden from --help.
void AddQtOwnOptions(QCommandLineParser& parser);

} // namespace civ
