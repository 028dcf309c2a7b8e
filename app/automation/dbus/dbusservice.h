#pragma once

#include "app/automation/automationservice.h"

#include <QDBusConnection>
#include <memory>
#include <optional>

namespace civ {

class CAutomationFactory;

// The automation class on the session bus: a copy started for a client
// exports the class factory and takes the service name; a copy started by the
// user writes the activation file by which the bus starts one for a client,
// and never touches the bus. A copy serves one client, also when many ask
// at once (automationfactory.h).
class CDBusAutomationService : public CAutomationService {
public:
    explicit CDBusAutomationService(CAutomationHost& host);
    ~CDBusAutomationService() override;

    // Nothing to prepare: the bus is reached only to serve a client.
    bool Initialize() override { return true; }
    // Without the bus, or without the name, there is no one to serve.
    bool RegisterAll() override;
    // A failure only means the bus cannot start the editor for a client.
    void UpdateRegistryAll() override;

    static QString HelpText();
    static std::optional<AutomationActivationFile> ActivationFileFor(const QString& executable);

protected:
    // The bus a copy started for a client serves on; a seam for the tests.
    virtual QDBusConnection SessionBus();

private:
    CAutomationHost& m_host;
    std::optional<QDBusConnection> m_bus;
    std::unique_ptr<CAutomationFactory> m_factory;
};

} // namespace civ
