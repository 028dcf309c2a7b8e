#include "app/application.h"

#include "civ_version.h"
#include "ui/appidentity.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QRegularExpression>

namespace civ {

StartupOptions TakeAutomationSwitches(QStringList& arguments) {
    static const QRegularExpression kSwitch(QStringLiteral("^[-/](embedding|automation)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    StartupOptions options;
    for (qsizetype i = 1; i < arguments.size();) {
        if (kSwitch.match(arguments[i]).hasMatch()) {
            options.startedByAutomation = true;
            arguments.removeAt(i);
        } else {
            ++i;
        }
    }
    return options;
}

CTarnvaleCivilizationEditorApp::CTarnvaleCivilizationEditorApp(int& argc, char** argv)
    : m_argc(argc), m_argv(argv) {}

int CTarnvaleCivilizationEditorApp::InitInstance() {
    QApplication app(m_argc, m_argv);
    QApplication::setApplicationName(QStringLiteral("tarnvale-civ-editor"));
    QApplication::setApplicationDisplayName(AppTitle());
    QApplication::setApplicationVersion(QStringLiteral(CIV_VERSION_STRING));
    QApplication::setDesktopFileName(QStringLiteral(CIV_APP_ID));
    QApplication::setWindowIcon(AppIcon());
    // The main window's modal run is the program's life; hiding it for an
    // automation client must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    QStringList arguments = QApplication::arguments();
    StartupOptions options = TakeAutomationSwitches(arguments);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Compose a Tarnvale civilization and save it as a .civ file."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A .civ file to open at start-up."),
                                 QStringLiteral("[file]"));
    // Listed for --help; taken out above, before the parser sees them.
    parser.addOption({QStringLiteral("Embedding"),
                      QStringLiteral("Started by the automation service (also /Embedding).")});
    parser.addOption({QStringLiteral("Automation"),
                      QStringLiteral("Serve automation clients (also /Automation).")});
    parser.process(arguments);
    if (!parser.positionalArguments().isEmpty()) {
        options.fileToOpen = parser.positionalArguments().constFirst();
    }

    CTarnvaleCivilizationEditorDlg dialog;
    if (!options.fileToOpen.isEmpty()) {
        dialog.LoadCivFile(options.fileToOpen);
    }
    dialog.exec(); // its result does not matter
    return 0;
}

} // namespace civ
