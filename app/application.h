#pragma once

#include <QStringList>

namespace civ {

// What the command line asks for. The automation switches ("Embedding",
// "Automation", after "-" or "/", any letter case) are taken out before the
// rest is parsed, since they do not follow the usual option syntax.
struct StartupOptions {
    bool startedByAutomation = false;
    QString fileToOpen; // a .civ file to open at start-up, or empty
};

StartupOptions TakeAutomationSwitches(QStringList& arguments);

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
