/*
 * Serves the automation class through COM and keeps its registry entries. Initialize must succeed
 * before RegisterAll, which creates the class factory and hands it to COM; the destructor undoes
 * whatever those two achieved, in reverse order. Rewriting and removing the registry entries use
 * none of that state, and failures there come back as a list of texts.
 */
#include "app/automation/com/comservice.h"

#include "app/automation/com/automationclass.h"
#include "app/automation/com/comobject.h"
#include "app/automation/com/comregistry.h"
#include "civio/translate.h"

#include <QDebug>
#include <cstdio>
#include <objbase.h>

namespace civ {

CComAutomationService::CComAutomationService(CAutomationHost& host) : m_host(host) {}

CComAutomationService::~CComAutomationService() {
    // Revoking comes first, while COM is still initialised, so that no new client can reach the
    // factory while its objects are being dropped.
    if (m_dwRegister != 0) {
        CoRevokeClassObject(m_dwRegister);
    }
    if (m_pFactory != nullptr) {
        m_pFactory->DropAll();
        // Gives up the reference the factory was born with (its count starts at 1); it is deleted
        // here only if no one else still holds one.
        m_pFactory->Release();
    }
    if (m_bComInitialized) {
        CoUninitialize();
    }
}

bool CComAutomationService::Initialize() {
    // Already initialised the same way (Qt's window system does so for drag
    // and drop) is success too, and is balanced the same way.
    const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // S_FALSE passes this test, but RPC_E_CHANGED_MODE, from a thread already in the multithreaded
    // apartment, fails it and must not be balanced by CoUninitialize.
    if (FAILED(result)) {
        qWarning("COM could not be initialised: %s", qPrintable(qt_error_string(int(result))));
        return false;
    }
    m_bComInitialized = true;
    return true;
}

bool CComAutomationService::RegisterAll() {
    m_pFactory = new CAutomationClassFactory(m_host);
    const HRESULT result = CoRegisterClassObject(kAutomationClsid, m_pFactory, CLSCTX_LOCAL_SERVER,
                                                 REGCLS_SINGLEUSE, &m_dwRegister);
    if (FAILED(result)) {
        qWarning("The automation class could not be registered as running: %s",
                 qPrintable(qt_error_string(int(result))));
        // Zero means nothing to revoke; the factory itself stays in m_pFactory for the destructor
        // to release.
        m_dwRegister = 0;
        return false;
    }
    return true;
}

void CComAutomationService::UpdateRegistryAll() {
    for (const QString& failure : RegisterAutomationClass()) {
        qWarning("The automation class's registry entries: %s", qPrintable(failure));
    }
}

QString CComAutomationService::HelpText() {
    return translate(
               "CommandLine",
               "-Embedding, -Automation (also /Embedding, /Automation, in any letter case):\n"
               "  serve an automation client through COM, as the class\n"
               "  %1 (COM starts the editor so for a\n"
               "  client). Every other start (re)writes the class's registry entries for the\n"
               "  current user; --unregister removes them.")
        .arg(QLatin1String(CIV_AUTOMATION_PROGID));
}

int CComAutomationService::Unregister(const QString& program) {
    const QStringList failures = UnregisterAutomationClass();
    for (const QString& failure : failures) {
        std::fprintf(stderr, "%s: %s\n", program.toLocal8Bit().constData(),
                     failure.toLocal8Bit().constData());
    }
    // One failure is enough for exit code 1, though all of them are printed first.
    return failures.isEmpty() ? 0 : 1;
}

} // namespace civ
