#pragma once

#include <QStringList>
#include <optional>

namespace civ {

// What the command line asks for. The automation switches ("Embedding",
// "Automation", after "-" or "/", any letter case) are taken out before the
// rest is parsed, since they do not follow the usual option syntax.
struct StartupOptions {
    bool startedByAutomation = false;
    QString fileToOpen; // a .civ file to open at start-up, or empty
};

StartupOptions TakeAutomationSwitches(QStringList& arguments);

// Answers --help and --version (printing them) with the exit code; nothing
// for any other command line.
std::optional<int> AnswerInfoOptions(const QStringList& arguments);

// Parses the rest of the command line into `options`. Answers an exit code
// when the program must end at once (a bad option, more than one file).
std::optional<int> ParseCommandLine(const QStringList& arguments, StartupOptions& options);

// Start-up: reads the command line, runs the main window and returns when it
// closes. The program has one window; its life is the program's.
class CTarnvaleCivilizationEditorApp {
public:
    CTarnvaleCivilizationEditorApp(int& argc, char** argv);

    // The process's exit code.
    int InitInstance();

private:
    int& m_argc;
    char** m_argv;
};

} // namespace civ
