#pragma once

#include "app/automation/automationservice.h"

#include <windows.h>

namespace civ {

class CAutomationClassFactory;

// The automation class as a COM local server. Every copy initialises COM for
// the user-interface thread (apartment-threaded: clients' calls arrive as
// window messages between the handlers). A copy started for a client
// registers the class factory as running, for that one client (single use:
// COM starts another copy for the next); a copy started by the user rewrites
// the registry entries by which COM finds the class.
class CComAutomationService : public CAutomationService {
public:
    explicit CComAutomationService(CAutomationHost& host);
    ~CComAutomationService() override;

    bool Initialize() override;
    bool RegisterAll() override;
    // Failures are logged, not reported: the editor works without them.
    void UpdateRegistryAll() override;

    static QString HelpText();
    // COM finds the program through the registry, not through a file.
    static std::optional<AutomationActivationFile> ActivationFileFor(const QString&) {
        return std::nullopt;
    }

    // --unregister: removes the registry entries that UpdateRegistryAll
    // writes, telling `program`'s errors on the standard error. The exit code.
    static int Unregister(const QString& program);

private:
    CAutomationHost& m_host;
    bool m_bComInitialized = false;
    CAutomationClassFactory* m_pFactory = nullptr;
    DWORD m_dwRegister = 0;
};

} // namespace civ
