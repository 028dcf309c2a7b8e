#include "app/automation/dbus/dbusservice.h"

#include "app/automation/dbus/activationfile.h"
#include "app/automation/dbus/automationfactory.h"
#include "app/automation/dbus/sessionbus.h"
#include "civio/translate.h"

#include <QDBusConnectionInterface>

namespace civ {

CDBusAutomationService::CDBusAutomationService(CAutomationHost& host) : m_host(host) {}

CDBusAutomationService::~CDBusAutomationService() {
    m_factory.reset();
    if (m_bus && m_bus->isConnected()) {
        // A round trip, so that replies already queued (the last Release's)
        // reach the bus before the connection closes with the process.
        m_bus->interface()->isServiceRegistered(m_bus->baseService());
    }
}

bool CDBusAutomationService::RegisterAll() {
    m_bus = SessionBus();
    m_factory = std::make_unique<CAutomationFactory>(*m_bus, m_host);
    if (!m_factory->RegisterAll()) {
        m_factory.reset();
        return false;
    }
    return true;
}

void CDBusAutomationService::UpdateRegistryAll() {
    CAutomationFactory::UpdateRegistryAll();
}

QString CDBusAutomationService::HelpText() {
    return translate("CommandLine",
                     "-Embedding, -Automation (also /Embedding, /Automation, in any letter case):\n"
                     "  serve an automation client on the session bus.");
}

std::optional<AutomationActivationFile>
CDBusAutomationService::ActivationFileFor(const QString& executable) {
    const QString serviceName = QLatin1String(CAutomationFactory::kServiceName);
    const QString services = UserServicesFolder();
    if (services.isEmpty()) {
        return std::nullopt;
    }
    return AutomationActivationFile{services + QLatin1Char('/') + serviceName +
                                        QStringLiteral(".service"),
                                    ActivationFileContents(serviceName, executable)};
}

QDBusConnection CDBusAutomationService::SessionBus() {
    // Never the library's own lookup, which would launch a bus of its own.
    return ConnectSessionBus();
}

} // namespace civ
