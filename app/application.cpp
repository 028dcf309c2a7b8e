#include "app/application.h"

#include "app/arguments.h"
#include "app/automation/automationservice.h"
#include "app/automation/autoproxy.h"
#include "app/clilanguage.h"
#include "app/consoletext.h"
#include "app/copyplace.h"
#include "app/startfolder.h"
#include "civ_version.h"
#include "civio/translate.h"
#include "ui/appidentity.h"
#include "ui/dialogstyle.h"
#include "ui/language.h"
#include "ui/mainwindow.h"
#include "ui/tooltiptext.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTimer>
#include <cstdio>
#include <optional>

namespace civ {

// Shortens the caller's list in place: {"prog", "/Embedding", "a.civ"} becomes {"prog", "a.civ"}
// with startedByAutomation set. Entry 0, the program itself, is not examined.
StartupOptions TakeAutomationSwitches(QStringList& arguments) {
    // The anchors demand a whole argument, so "--embedding" stays in the list.
    static const QRegularExpression kSwitch(QStringLiteral("^[-/](embedding|automation)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    StartupOptions options;
    for (qsizetype i = 1; i < arguments.size();) {
        if (kSwitch.match(arguments[i]).hasMatch()) {
            options.startedByAutomation = true;
            // No step forward after a removal: the next argument has moved into slot i, and of two
            // switches in a row the second would be skipped.
            arguments.removeAt(i);
        } else {
            ++i;
        }
    }
    return options;
}

namespace {

// Where Save writes, for the players of the Windows build, who have no
// manual page.
QString GameFolderHelpText() {
#ifdef _WIN32
    return translate(
        "CommandLine",
        "\n\nSave writes <name>.civ into <game folder>\\Users\\default\\Civilizations\\;\n"
        "the game folder is the first found of:\n"
        "  1. the environment variable TARNVALE_DIR;\n"
        "  2. the game folder chosen in the window's menu (Game Folder), while it exists;\n"
        "  3. the game's setup key in the registry (64-bit view, then 32-bit view);\n"
        "  4. the Steam libraries (steamapps\\common), the games of GOG Galaxy, the games\n"
        "     of the Epic Games launcher;\n"
        "  5. a folder holding Users\\default\\Civilizations one or two levels below\n"
        "     Program Files, Program Files (x86) or \\Games on a fixed drive.\n"
        "Without one, files are saved in the current folder.");
#else
    return QString();
#endif
}

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();

    Parser() {
        // Qt's own options (-reverse, -stylesheet) are single-dash words, not
        // runs of one-letter options such as -v.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        // The automation switches do not follow the parser's syntax, so the
        // description names them; TakeAutomationSwitches takes them out.
        parser.setApplicationDescription(
            translate("CommandLine",
                      "Compose a Tarnvale civilization and save it as a .civ file.\n\n") +
            AutomationHelpText() + GameFolderHelpText());
        parser.addPositionalArgument(
            translate("CommandLine", "file"),
            translate("CommandLine", "A .civ file to open at start-up; the files to print with "
                                     "--print or --json."),
            translate("CommandLine", "[file...]"));
        AddScriptOptions();
        desktopEntry.AddTo(parser);
        AddQtOwnOptions(parser);
    }

    // The commands for scripts, answered without a window.
    QCommandLineOption print{
        QStringLiteral("print"),
        translate("CommandLine", "Print each file as text, a blank line between them.")};
    QCommandLineOption json{QStringLiteral("json"),
                            translate("CommandLine", "Print each file as one JSON object a line "
                                                     "(file, name, pointsLeft, bonuses).")};
    QCommandLineOption fromText{
        QStringLiteral("from-text"),
        translate("CommandLine", "Write the civilization in the text form of <textfile> (- for "
                                 "standard input) to the --output file."),
        translate("CommandLine", "textfile")};
    QCommandLineOption output{QStringLiteral("output"),
                              translate("CommandLine", "The .civ file that --from-text writes (- "
                                                       "for standard output, not a terminal)."),
                              translate("CommandLine", "file")};
    QCommandLineOption lenient{QStringLiteral("lenient"),
                               translate("CommandLine", "With --from-text: write the file even "
                                                        "when some lines are not recognised.")};
    // Only where the automation service leaves entries behind.
    QCommandLineOption unregister{
        QStringLiteral("unregister"),
        translate("CommandLine", "Remove the automation class's registry entries and exit.")};

    DesktopEntrySwitches desktopEntry;

    void AddScriptOptions() {
        // Pointers, because a list of the options themselves would copy each one.
        for (const QCommandLineOption* o : {&print, &json, &fromText, &output, &lenient}) {
            parser.addOption(*o);
        }
        if (AutomationUnregisters()) {
            parser.addOption(unregister);
        }
    }

    // The build is asked first: where the option was not added, isSet() would log a warning about
    // an undefined option.
    bool Unregistering() const { return AutomationUnregisters() && parser.isSet(unregister); }
};

// "/usr/bin/editor" gives "editor". value(0) yields an empty string for an empty list, which then
// takes the fixed name.
QString ProgramName(const QStringList& arguments) {
    const QString name = QFileInfo(arguments.value(0)).fileName();
    return name.isEmpty() ? QStringLiteral("tarnvale-civ-editor") : name;
}

} // namespace

std::optional<int> AnswerInfoOptions(const QStringList& arguments) {
    Parser p;
    p.parser.parse(arguments); // errors wait for the full parse, after Qt's own options are gone
    if (p.parser.isSet(p.version)) {
        WriteText(stdout, AppTitle() + QStringLiteral(" " CIV_VERSION_STRING "\n"));
        return 0;
    }
    if (p.parser.isSet(p.help) || p.parser.isSet(QStringLiteral("help-all"))) {
        const QString program = QFileInfo(arguments.value(0)).fileName();
        // Qt's parts of the help are translated by an application object's
        // translators, and it names the program.
        const CHelpLanguage language(program, CommandLineLanguage());
        Parser translated;
        QString text = translated.parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), program);
        WriteText(stdout, text);
        return 0;
    }
    return std::nullopt;
}

std::optional<int> ParseCommandLine(const QStringList& arguments, StartupOptions& options) {
    Parser p;
    const QString program = ProgramName(arguments);
    if (!p.parser.parse(arguments)) {
        return UsageError(program, UsageErrorText(p.parser, arguments));
    }
    options.desktopEntry = p.desktopEntry.Command(p.parser);
    if (const QString problem = p.desktopEntry.UsageProblem(p.parser); !problem.isEmpty()) {
        return UsageError(program, problem);
    }
    const QStringList files = p.parser.positionalArguments();
    if (p.Unregistering()) {
        if (p.parser.optionNames().size() > 1 || !files.isEmpty()) {
            return UsageError(program,
                              translate("CommandLine", "'--unregister' takes nothing else"));
        }
        options.unregister = true;
        return std::nullopt;
    }
    ScriptCommand& script = options.script;
    const bool printing = p.parser.isSet(p.print) || p.parser.isSet(p.json);
    if (p.parser.isSet(p.fromText)) {
        if (printing) {
            return UsageError(
                program, translate("CommandLine", "'--from-text' cannot be used with '%1'")
                             .arg(QLatin1String(p.parser.isSet(p.print) ? "--print" : "--json")));
        }
        if (!p.parser.isSet(p.output)) {
            return UsageError(program,
                              translate("CommandLine", "'--from-text' needs '--output FILE'"));
        }
        if (!files.isEmpty()) {
            return UsageError(
                program,
                translate("CommandLine", "unexpected argument '%1'").arg(files.constFirst()));
        }
        script.kind = ScriptCommand::Kind::FromText;
        script.textFile = p.parser.value(p.fromText);
        script.outputFile = p.parser.value(p.output);
        script.lenient = p.parser.isSet(p.lenient);
        return std::nullopt;
    }
    for (const QCommandLineOption* o : {&p.output, &p.lenient}) {
        if (p.parser.isSet(*o)) {
            return UsageError(program, translate("CommandLine", "'--%1' goes with '--from-text'")
                                           .arg(o->names().constFirst()));
        }
    }
    if (printing) {
        if (files.isEmpty()) {
            return UsageError(
                program, translate("CommandLine", "'%1' needs at least one file")
                             .arg(QLatin1String(p.parser.isSet(p.json) ? "--json" : "--print")));
        }
        script.kind =
            p.parser.isSet(p.json) ? ScriptCommand::Kind::Json : ScriptCommand::Kind::Print;
        script.files = files;
        return std::nullopt;
    }
    if (files.size() > 1) {
        return UsageError(program,
                          translate("CommandLine", "only one file can be opened at a time"));
    }
    if (!files.isEmpty()) {
        options.fileToOpen = files.constFirst();
    }
    return std::nullopt;
}

// Both are kept for QApplication, which takes argc by reference, may remove its own options from
// the two, and needs them valid for as long as it lives.
CTarnvaleCivilizationEditorApp::CTarnvaleCivilizationEditorApp(int& argc, char** argv)
    : m_argc(argc), m_argv(argv) {}

int CTarnvaleCivilizationEditorApp::InitInstance() {
    const QStringList raw = ProgramArguments(m_argc, m_argv);
    // The command line answers in the player's language, before any window.
    LoadCommandLineLanguage();
    // --help and --version answer before any window system is touched, so
    // they work on a machine without a display.
    if (const std::optional<int> exitCode = AnswerInfoOptions(raw)) {
        return *exitCode;
    }
    // So are usage errors and the commands for scripts.
    QStringList arguments = raw;
    StartupOptions options = TakeAutomationSwitches(arguments);
    if (const std::optional<int> exitCode = ParseCommandLine(arguments, options)) {
        return *exitCode;
    }
    if (options.desktopEntry != DesktopEntryCommand::None) {
        return RunDesktopEntryCommand(options.desktopEntry, ProgramName(arguments));
    }
    if (options.script.kind != ScriptCommand::Kind::None) {
        return RunScriptCommand(options.script, ProgramName(arguments));
    }
    if (options.unregister) {
        return UnregisterAutomation(ProgramName(arguments));
    }

    QApplication app(m_argc, m_argv);
    QApplication::setApplicationName(QStringLiteral("tarnvale-civ-editor"));
    QApplication::setApplicationVersion(QStringLiteral(CIV_VERSION_STRING));
    QApplication::setDesktopFileName(QStringLiteral(CIV_APP_ID));
    StandInForTheSystemDialogFont();
    KeepToolTipsReadable();
    // The icon is set by the main window once its first frame is out.
    // The main window's run is the program's life; hiding it for an
    // automation client must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // The player's language, or the system's, before the first window.
    CLanguage::Apply(CLanguage::Effective());
#ifdef _WIN32
    // Qt's Windows font database reads every installed family once for a
    // font with fallback families (the window's), and every one again for a
    // family it finds under no name of its own (the desktop's font, under
    // Wine). Matched first, the desktop's font leaves the second for nothing.
    (void)QFontMetrics(QApplication::font()).height();
#endif
    // A file named relative to the start's folder stays that file.
    const QString fileToOpen =
        options.fileToOpen.isEmpty() ? QString() : QFileInfo(options.fileToOpen).absoluteFilePath();
    if (LeaveTheProgramFolder()) {
        options.fileToOpen = fileToOpen;
    }

    return RunInstance(options);
}

int CTarnvaleCivilizationEditorApp::RunInstance(const StartupOptions& options) {
    CAutomationHost host(options.startedByAutomation);
    const std::unique_ptr<CAutomationService> automation =
        StartAutomation(options.startedByAutomation, host);
    if (!automation) {
        return 1;
    }

    {
        // Held while the window runs: a copy started meanwhile goes apart.
        const CCopyPlace place;
        CTarnvaleCivilizationEditorDlg dialog;
        PlaceApart(dialog, place.Index());
        host.SetMainWindow(&dialog);
        if (!options.fileToOpen.isEmpty()) {
            // Once the window shows, so a message about the file stands over it.
            QTimer::singleShot(0, &dialog,
                               [&dialog, &options] { dialog.LoadCivFile(options.fileToOpen); });
        }
        RunModal(dialog); // its result does not matter
        // Destroying the window clears the pointers of proxies still alive.
    }
    return 0;
}

// Initialize must succeed for any copy, but RegisterAll only decides for one started by
// automation. A user's copy gets its service even when the registry update fails.
std::unique_ptr<CAutomationService>
CTarnvaleCivilizationEditorApp::StartAutomation(bool startedByAutomation, CAutomationHost& host) {
    std::unique_ptr<CAutomationService> service = MakeAutomationService(host);
    bool ready = service->Initialize();
    if (ready && startedByAutomation) {
        ready = service->RegisterAll();
    } else if (ready) {
        service->UpdateRegistryAll(); // its result does not matter
    }
    if (!ready) {
        service.reset(); // withdrawn before the user is told
        ShowMessage(AutomationFailedText(), QMessageBox::Warning);
        return nullptr;
    }
    return service;
}

std::unique_ptr<CAutomationService>
CTarnvaleCivilizationEditorApp::MakeAutomationService(CAutomationHost& host) {
    return CreateAutomationService(host);
}

// There is no parent to give: StartAutomation calls this before the window is built.
void CTarnvaleCivilizationEditorApp::ShowMessage(const QString& text, QMessageBox::Icon icon) {
    ShowAppMessage(nullptr, text, icon);
}

// QDialog::done() emits finished, even for a hidden dialog. So a client's last release ends the
// loop through EndAutomatedRun. The dialog must not finish before exec() starts, since a quit()
// sent to a loop not yet running is lost.
void RunUntilFinished(QDialog& dialog) {
    // Not exec(): hiding a dialog ends its exec loop, and a window that an
    // automation client holds is only hidden by every close.
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.show();
    loop.exec(QEventLoop::DialogExec);
}

// An override that runs no event loop also leaves the file queued by RunInstance unloaded.
void CTarnvaleCivilizationEditorApp::RunModal(CTarnvaleCivilizationEditorDlg& dialog) {
    RunUntilFinished(dialog);
}

} // namespace civ
