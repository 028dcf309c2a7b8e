#include "app/application.h"

#include "app/automationfactory.h"
#include "app/autoproxy.h"
#include "civ_version.h"
#include "ui/appidentity.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QRegularExpression>
#include <optional>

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

    return RunInstance(options);
}

int CTarnvaleCivilizationEditorApp::RunInstance(const StartupOptions& options) {
    CAutomationHost host(options.startedByAutomation);
    std::optional<QDBusConnection> bus;
    std::optional<CAutomationFactory> factory;
    if (options.startedByAutomation) {
        // Started for a client: without the bus, or without the name, there
        // is no one to serve, and no window is shown.
        bus = SessionBus();
        factory.emplace(*bus, host);
        if (!factory->RegisterAll()) {
            factory.reset();
            ShowMessage(AutomationFailedText(), QMessageBox::Warning);
            return 1;
        }
    } else {
        // Started by the user: never needs the bus; a failure here only means
        // the bus cannot start the editor for a client.
        CAutomationFactory::UpdateRegistryAll();
    }

    {
        CTarnvaleCivilizationEditorDlg dialog;
        host.SetMainWindow(&dialog);
        if (!options.fileToOpen.isEmpty()) {
            dialog.LoadCivFile(options.fileToOpen);
        }
        RunModal(dialog); // its result does not matter
        // Destroying the window clears the pointers of proxies still alive.
    }
    factory.reset();
    if (bus && bus->isConnected()) {
        // A round trip, so that replies already queued (the last Release's)
        // reach the bus before the connection closes with the process.
        bus->interface()->isServiceRegistered(bus->baseService());
    }
    return 0;
}

QDBusConnection CTarnvaleCivilizationEditorApp::SessionBus() {
    return QDBusConnection::sessionBus();
}

void CTarnvaleCivilizationEditorApp::ShowMessage(const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, AppTitle(), text, QMessageBox::Ok);
    box.exec();
}

void CTarnvaleCivilizationEditorApp::RunModal(CTarnvaleCivilizationEditorDlg& dialog) {
    dialog.exec();
}

} // namespace civ
