#include "app/automation/autoproxy.h"

#include "ui/mainwindow.h"

#include <QApplication>
#include <algorithm>

namespace civ {

CAutomationHost::CAutomationHost(bool startedByAutomation) : m_bUserCtrl(!startedByAutomation) {}

CAutomationHost::~CAutomationHost() = default;

void CAutomationHost::SetMainWindow(CTarnvaleCivilizationEditorDlg* window) {
    m_pMainWnd = window;
}

CTarnvaleCivilizationEditorDlg* CAutomationHost::MainWindow() const {
    return m_pMainWnd;
}

void CAutomationHost::Lock(CTarnvaleCivilizationEditorDlgAutoProxy* proxy) {
    m_liveObjects.push_back(proxy);
}

void CAutomationHost::Unlock(CTarnvaleCivilizationEditorDlgAutoProxy* proxy) {
    std::erase(m_liveObjects, proxy);
    if (m_liveObjects.empty() && !m_bUserCtrl) {
        // The client that automation started us for is done; from here the
        // copy is the user's, as if they had started it.
        m_bUserCtrl = true;
        EndAutomatedRun();
    }
}

CTarnvaleCivilizationEditorDlgAutoProxy*
CAutomationHost::NewestLinkedTo(const CTarnvaleCivilizationEditorDlg* window,
                                const CTarnvaleCivilizationEditorDlgAutoProxy* except) const {
    const auto it =
        std::find_if(m_liveObjects.rbegin(), m_liveObjects.rend(), [window, except](const auto* p) {
            return p != except && p->Dialog() == window;
        });
    return it == m_liveObjects.rend() ? nullptr : *it;
}

void CAutomationHost::EndAutomatedRun() {
    CTarnvaleCivilizationEditorDlg* window = m_pMainWnd;
    if (window == nullptr) {
        return;
    }
    // A window under a modal box of its own (a message, the open dialog) is
    // busy with the user: it stays, and closes normally from now on.
    if (QApplication::activeModalWidget() != nullptr) {
        return;
    }
    // Ends the window's run; start-up then destroys it.
    window->done(QDialog::Rejected);
}

CTarnvaleCivilizationEditorDlgAutoProxy::CTarnvaleCivilizationEditorDlgAutoProxy(
    CAutomationHost& host)
    : m_host(host), m_pDialog(host.MainWindow()) {
    m_host.Lock(this);
    if (m_pDialog != nullptr) {
        m_pDialog->SetAutoProxy(this);
    }
}

CTarnvaleCivilizationEditorDlgAutoProxy::~CTarnvaleCivilizationEditorDlgAutoProxy() {
    if (m_pDialog != nullptr && m_pDialog->AutoProxy() == this) {
        // An older proxy of the same window, if any, takes over the link, so
        // the window keeps hiding until the last one goes.
        m_pDialog->SetAutoProxy(m_host.NewestLinkedTo(m_pDialog, this));
    }
    m_host.Unlock(this);
}

CTarnvaleCivilizationEditorDlg* CTarnvaleCivilizationEditorDlgAutoProxy::Dialog() const {
    return m_pDialog;
}

} // namespace civ
