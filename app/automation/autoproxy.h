#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

namespace civ {

class CTarnvaleCivilizationEditorDlg;
class CTarnvaleCivilizationEditorDlgAutoProxy;

// What the automation objects of one running copy share: the main window they
// serve and the count of live objects that keeps the copy alive. It knows no
// backend, so tests link proxies and windows without one.
class CAutomationHost {
public:
    explicit CAutomationHost(bool startedByAutomation);
    ~CAutomationHost();
    CAutomationHost(const CAutomationHost&) = delete;
    CAutomationHost& operator=(const CAutomationHost&) = delete;

    // The window that new proxies serve; the application's main window.
    void SetMainWindow(CTarnvaleCivilizationEditorDlg* window);
    CTarnvaleCivilizationEditorDlg* MainWindow() const;

    std::size_t LiveObjects() const { return m_liveObjects.size(); }

    // True once the last release can no longer end the copy: from the start
    // when the user started it, after the first last release otherwise.
    bool UserControl() const { return m_bUserCtrl; }

private:
    friend class CTarnvaleCivilizationEditorDlgAutoProxy;

    void Lock(CTarnvaleCivilizationEditorDlgAutoProxy* proxy);
    void Unlock(CTarnvaleCivilizationEditorDlgAutoProxy* proxy);
    CTarnvaleCivilizationEditorDlgAutoProxy*
    NewestLinkedTo(const CTarnvaleCivilizationEditorDlg* window,
                   const CTarnvaleCivilizationEditorDlgAutoProxy* except) const;
    void EndAutomatedRun();

    QPointer<CTarnvaleCivilizationEditorDlg> m_pMainWnd;
    // Each proxy is here from its constructor to its destructor.
    std::vector<CTarnvaleCivilizationEditorDlgAutoProxy*> m_liveObjects; // oldest first
    bool m_bUserCtrl;
};

// The object an automation client holds, whatever the backend: it offers
// nothing; while it lives, closing the window only hides it, and when the last
// one goes in a copy that automation started, the window closes and the
// program ends. A backend makes one per client object and destroys it at the
// client's last release.
//
// Both links are guarded pointers, so neither side can point at the other once
// it is gone. Several proxies of one copy (a client asking the factory twice)
// all point at the window; the window points at the newest live one, so it
// keeps hiding until the last is gone.
class CTarnvaleCivilizationEditorDlgAutoProxy : public QObject {
    Q_OBJECT
public:
    explicit CTarnvaleCivilizationEditorDlgAutoProxy(CAutomationHost& host);
    ~CTarnvaleCivilizationEditorDlgAutoProxy() override;

    // The window this proxy serves; null once that window is gone.
    CTarnvaleCivilizationEditorDlg* Dialog() const;

private:
    CAutomationHost& m_host;
    const QPointer<CTarnvaleCivilizationEditorDlg> m_pDialog;
};

} // namespace civ
