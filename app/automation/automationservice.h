#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace civ {

class CAutomationHost;

// How the program's automation class is made known to the system and served,
// on one platform's mechanism (a backend). Start-up drives it in the same
// steps on every platform; the objects a backend hands its clients are
// CTarnvaleCivilizationEditorDlgAutoProxy objects made on the host, so the
// closing rules do not depend on the backend.
//
// Destroying the service ends it: whatever RegisterAll made reachable is
// withdrawn (the objects still held are dropped) and the platform is let go.
class CAutomationService {
public:
    virtual ~CAutomationService() = default;

    // Prepares the platform for automation on the user-interface thread,
    // whoever started the copy. False when it cannot: start-up shows the
    // failure and ends with no window.
    virtual bool Initialize() = 0;

    // A copy started for an automation client: makes the class factory
    // reachable as running, for one client (the system starts another copy for
    // the next). False when there is no one to serve, which start-up treats as
    // a failed initialisation.
    virtual bool RegisterAll() = 0;

    // A copy started by the user: (re)writes what lets the system start a copy
    // for a client. Its failure is not looked at; the backend may log it.
    virtual void UpdateRegistryAll() = 0;
};

// The backend this build was configured with (CIV_AUTOMATION), serving its
// objects on `host`, which must outlive it.
std::unique_ptr<CAutomationService> CreateAutomationService(CAutomationHost& host);

// What --help says of the automation switches in this build.
QString AutomationHelpText();

// The file through which the desktop starts `executable` for a client (the
// session bus's activation file), for a copy that installs its own menu
// entry; nothing where the backend needs none.
struct AutomationActivationFile {
    QString path;
    QByteArray contents;
};
std::optional<AutomationActivationFile> AutomationActivationFileFor(const QString& executable);

// Whether this build's backend leaves entries behind that --unregister
// removes (the registry's, on Windows).
bool AutomationUnregisters();

// --unregister: removes them, telling `program`'s errors on the standard
// error. The exit code: 0, or 1 when some could not be removed.
int UnregisterAutomation(const QString& program);

} // namespace civ
