// The one place that knows which backend this build has (CIV_AUTOMATION in
// CMake, which compiles only that backend's folder).
#include "app/automation/automationservice.h"

#if defined(CIV_AUTOMATION_DBUS)
#include "app/automation/dbus/dbusservice.h"
using CBuiltAutomationService = civ::CDBusAutomationService;
#elif defined(CIV_AUTOMATION_COM)
#include "app/automation/com/comservice.h"
using CBuiltAutomationService = civ::CComAutomationService;
#elif defined(CIV_AUTOMATION_NONE)
#include "app/automation/none/noservice.h"
using CBuiltAutomationService = civ::CNoAutomationService;
#else
#error "No automation backend: configure with CIV_AUTOMATION"
#endif

namespace civ {

std::unique_ptr<CAutomationService> CreateAutomationService(CAutomationHost& host) {
    return std::make_unique<CBuiltAutomationService>(host);
}

QString AutomationHelpText() {
    return CBuiltAutomationService::HelpText();
}

std::optional<AutomationActivationFile> AutomationActivationFileFor(const QString& executable) {
    return CBuiltAutomationService::ActivationFileFor(executable);
}

namespace {

// A backend with something to remove has a static Unregister.
template <typename Service> constexpr bool kUnregisters = requires(const QString& program) {
    Service::Unregister(program);
};

template <typename Service> int Unregister(const QString& program) {
    if constexpr (kUnregisters<Service>) {
        return Service::Unregister(program);
    } else {
        return 0;
    }
}

} // namespace

bool AutomationUnregisters() {
    return kUnregisters<CBuiltAutomationService>;
}

int UnregisterAutomation(const QString& program) {
    return Unregister<CBuiltAutomationService>(program);
}

} // namespace civ
