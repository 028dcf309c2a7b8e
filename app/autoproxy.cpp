#include "app/autoproxy.h"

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
            return p != except && p->m_pDialog == window;
        });
    return it == m_liveObjects.rend() ? nullptr : *it;
}

void CAutomationHost::WindowGone(const CTarnvaleCivilizationEditorDlg* window) {
    for (CTarnvaleCivilizationEditorDlgAutoProxy* proxy : m_liveObjects) {
        if (proxy->m_pDialog == window) {
            proxy->m_pDialog = nullptr;
        }
    }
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
    : m_host(host) {
    m_host.Lock(this);
    m_pDialog = m_host.MainWindow();
    if (m_pDialog != nullptr) {
        m_pDialog->m_pAutoProxy = this;
        m_pDialog->m_pfnUnlinkAutoProxy = &DialogGone;
    }
}

CTarnvaleCivilizationEditorDlgAutoProxy::~CTarnvaleCivilizationEditorDlgAutoProxy() {
    if (m_pDialog != nullptr && m_pDialog->m_pAutoProxy == this) {
        // An older proxy of the same window, if any, takes over the link, so
        // the window keeps hiding until the last one goes.
        m_pDialog->m_pAutoProxy = m_host.NewestLinkedTo(m_pDialog, this);
    }
    m_host.Unlock(this);
}

void CTarnvaleCivilizationEditorDlgAutoProxy::DialogGone(
    CTarnvaleCivilizationEditorDlgAutoProxy* proxy) {
    proxy->m_host.WindowGone(proxy->m_pDialog);
}

} // namespace civ
