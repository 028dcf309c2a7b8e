#pragma once

#include "catalog/civilization.h"

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace civ {

class CPictureFace;
class CTarnvaleCivilizationEditorDlgAutoProxy;

// The editor's only window: a frameless dialog whose face is one picture,
// with the real controls at the template's positions over it. Handlers read
// the selection from the widgets, call the model, then refresh the widgets.
class CTarnvaleCivilizationEditorDlg : public QDialog {
    Q_OBJECT
public:
    explicit CTarnvaleCivilizationEditorDlg(QWidget* parent = nullptr);
    ~CTarnvaleCivilizationEditorDlg() override;

    // Handlers of the user's commands.
    void OnSelchangeCategory();
    void OnAdd();
    void OnRemove();
    void OnNew();
    void OnSave();
    void OnOpen();
    void OnAbout();
    void OnOK();
    void OnCancel();
    void OnClose();
    void WinHelp();

    // True when the window may close; with an automation client holding the
    // program it hides the window instead and answers false.
    bool HideIfAutomated();

    // Opens a .civ file as if chosen in the open dialog.
    void LoadCivFile(const QString& path);
    // Replaces the civilization with the one given (the name, then the ids
    // applied in catalog order, each once), as Open does. `stepText` names
    // the change for the user ("Open Rome.civ", "Paste").
    void ApplyOpenedCivilization(const QString& stepText, const QString& name,
                                 const std::vector<std::int32_t>& ids);

    const CCivilization& Civilization() const { return m_civ; }
    const QString& CivFolder() const { return m_strCivFolder; }

    // Set by the automation proxy that serves this window; null when none.
    CTarnvaleCivilizationEditorDlgAutoProxy* m_pAutoProxy = nullptr;
    // Set by the proxy with m_pAutoProxy: the destructor calls it so no proxy
    // keeps a pointer to a window that is gone (ui/ knows the proxy by name only).
    void (*m_pfnUnlinkAutoProxy)(CTarnvaleCivilizationEditorDlgAutoProxy*) = nullptr;

protected:
    // Seams for the tests: what would be shown to the user.
    virtual void ShowMessage(const QString& text, QMessageBox::Icon icon);
    virtual QString AskOpenPath(const QString& folder);
    virtual void ShowAboutBox();
    // Hands the window to the window system to move with the pointer.
    virtual void BeginSystemMove();

    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public slots:
    void accept() override;
    void reject() override;

private:
    void CreateControls();
    QPushButton* PlaceButton(QPushButton* button, int id,
                             void (CTarnvaleCivilizationEditorDlg::*handler)());
    void RebuildChosenList();
    void ShowPoints();
    void ResetCivilization();
    void LoadCivFolder();
    void ShowSystemMenu(const QPoint& globalPos);
    // The context menu's groups of the editor's own commands, each ending
    // with a separator when it adds anything.
    void AddHistoryEntries(QMenu& menu);
    void AddClipboardEntries(QMenu& menu);
    void AddGameFolderEntries(QMenu& menu);

    QComboBox* m_comboCategory = nullptr;
    QListWidget* m_listAvail = nullptr;
    QLineEdit* m_editCivName = nullptr;
    QListWidget* m_listAvailCost = nullptr;
    QListWidget* m_listPoints = nullptr;
    QListWidget* m_listIncrement = nullptr;
    QListWidget* m_listChosen = nullptr;
    CPictureFace* m_staticBackground = nullptr;

    CCivilization m_civ;
    QString m_strCivName; // the name field's text, taken when saving
    QString m_strCivFolder;
};

} // namespace civ
