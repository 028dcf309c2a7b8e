// The automation service on the session bus (the build with Qt DBus).
#include "app/application.h"
#include "app/automationfactory.h"
#include "app/sessionbus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <optional>

namespace civ {

namespace {

class CBusAutomationRun : public CAutomationRun {
public:
    std::optional<QDBusConnection> bus;
    std::optional<CAutomationFactory> factory;

    ~CBusAutomationRun() override {
        factory.reset();
        if (bus && bus->isConnected()) {
            // A round trip, so that replies already queued (the last Release's)
            // reach the bus before the connection closes with the process.
            bus->interface()->isServiceRegistered(bus->baseService());
        }
    }
};

} // namespace

QString AutomationHelpText() {
    return QStringLiteral(
        "-Embedding, -Automation (also /Embedding, /Automation, in any letter case):\n"
        "  serve an automation client on the session bus.");
}

std::unique_ptr<CAutomationRun>
CTarnvaleCivilizationEditorApp::StartAutomation(bool startedByAutomation, CAutomationHost& host) {
    auto run = std::make_unique<CBusAutomationRun>();
    if (startedByAutomation) {
        // Started for a client: without the bus, or without the name, there
        // is no one to serve, and no window is shown.
        run->bus = SessionBus();
        run->factory.emplace(*run->bus, host);
        if (!run->factory->RegisterAll()) {
            run->factory.reset();
            ShowMessage(AutomationFailedText(), QMessageBox::Warning);
            return nullptr;
        }
    } else {
        // Started by the user: never needs the bus; a failure here only means
        // the bus cannot start the editor for a client.
        CAutomationFactory::UpdateRegistryAll();
    }
    return run;
}

QDBusConnection CTarnvaleCivilizationEditorApp::SessionBus() {
    // Never the library's own lookup, which would launch a bus of its own.
    return ConnectSessionBus();
}

} // namespace civ
