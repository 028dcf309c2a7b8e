#pragma once

#include "app/desktopentry.h"
#include "app/scriptcommands.h"

#include <QMessageBox>
#include <QStringList>
#include <memory>
#include <optional>

class QDialog;

namespace civ {

class CAutomationHost;
class CAutomationService;
class CTarnvaleCivilizationEditorDlg;

// What the command line asks for. The automation switches ("Embedding",
// "Automation", after "-" or "/", any letter case) are taken out before the
// rest is parsed, since they do not follow the usual option syntax.
struct StartupOptions {
    bool startedByAutomation = false;
    QString fileToOpen; // a .civ file to open at start-up, or empty
    // A command for scripts, run instead of the window (--print, --json,
    // --from-text).
    ScriptCommand script;
    // --install-desktop-entry or --uninstall-desktop-entry, run instead of
    // the window.
    DesktopEntryCommand desktopEntry = DesktopEntryCommand::None;
    // --unregister, in a build whose automation service writes registry
    // entries: remove them instead of running the window.
    bool unregister = false;
};

StartupOptions TakeAutomationSwitches(QStringList& arguments);

// Answers --help and --version (printing them) with the exit code; nothing
// for any other command line.
std::optional<int> AnswerInfoOptions(const QStringList& arguments);

// Parses the rest of the command line into `options`, before any application
// object exists, so usage errors need no display (Qt's own options, such as
// -platform, are accepted and left for the application object). Answers an
// exit code when the program must end at once: 2 for a usage error, reported
// in the usual form.
std::optional<int> ParseCommandLine(const QStringList& arguments, StartupOptions& options);

// Runs the window until it finishes (accepted, rejected or ended by the last
// automation client); hiding it does not end the run.
void RunUntilFinished(QDialog& dialog);

// Shown when a copy started by automation cannot serve its client.
inline QString AutomationFailedText() {
    return QStringLiteral(
        "OLE initialization failed.  Make sure that the OLE libraries are the correct version.");
}

// Start-up: reads the command line, sets up the automation service where
// asked, runs the main window and returns when it closes. The program has one
// window; its life is the program's.
class CTarnvaleCivilizationEditorApp {
public:
    CTarnvaleCivilizationEditorApp(int& argc, char** argv);
    virtual ~CTarnvaleCivilizationEditorApp() = default;

    // Builds the application object and runs RunInstance. The exit code.
    int InitInstance();

    // The start-up steps once the application object exists. The exit code.
    int RunInstance(const StartupOptions& options);

protected:
    // Seams for the tests: the automation service (the build's backend), the
    // message box and the window's run.
    virtual std::unique_ptr<CAutomationService> MakeAutomationService(CAutomationHost& host);
    virtual void ShowMessage(const QString& text, QMessageBox::Icon icon);
    virtual void RunModal(CTarnvaleCivilizationEditorDlg& dialog);

private:
    // Sets up the automation service before the window runs. Nothing, once
    // the reason is shown, when it cannot (a copy started by automation that
    // cannot serve its client).
    std::unique_ptr<CAutomationService> StartAutomation(bool startedByAutomation,
                                                        CAutomationHost& host);

    int& m_argc;
    char** m_argv;
};

} // namespace civ
