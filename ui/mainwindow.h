#pragma once

#include "catalog/civilization.h"
#include "gamefolder/lookup.h"

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMimeData;
class QPushButton;
class QUrl;
class QUndoStack;

namespace civ {

class CGameFolder;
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
    // Copy and paste of the civilization as text (mainwindow_clipboard.cpp).
    void OnCopyAsText();
    void OnPaste();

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
    // The game folder (mainwindow_gamefolder.cpp). Both wait for the lookup
    // where it still runs; CivFolder() is empty when the game was not found.
    const QString& CivFolder();
    const std::vector<gamefolder::GameInstallation>& GameInstallations();

    // The history of the civilization (ui/mainwindow_history.cpp): each
    // change is one step; Save and Open mark the state the files hold.
    QUndoStack& History() const { return *m_pHistory; }
    bool HasUnsavedChanges() const;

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
    // The folder dialog of "Other Folder..." (empty: cancelled) and the file
    // manager of "Show Civilizations Folder" (false: it could not be opened).
    virtual QString AskGameFolder(const QString& start);
    virtual bool OpenInFileManager(const QUrl& folder);
    // Hands the window to the window system to move with the pointer.
    virtual void BeginSystemMove();

    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A .civ file or a civilization's text dropped onto the window.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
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

    // The prices in words: tooltips, screen-reader texts and the value
    // boxes (mainwindow_catalog.cpp).
    void SetUpPriceHelp();

    // Copy, paste and drop (mainwindow_clipboard.cpp).
    void CreateClipboardActions();
    void ApplyCivilizationData(const QMimeData& data, const QString& nothingFound);
    QAction* m_actionCopyText = nullptr;
    QAction* m_actionPaste = nullptr;

    // History, keys and recovery (ui/mainwindow_history.cpp).
    friend class CCivStepCommand;
    friend class CNewCommand;
    friend class CReplaceCommand;
    void SetUpHistory();
    void SetUpKeys();
    void RecordBuy(const QString& label);
    void RecordGiveBack(std::size_t row);
    void RecordNew(const QString& nameBefore);
    void RecordReplace(const QString& stepText, const QString& nameBefore);
    void MarkSaved();
    void ShowState(const std::shared_ptr<const CCivilization>& state);
    // The lists, the points and the category view, as the model has them.
    void RefreshFromModel();
    void SetNameText(const QString& name);
    void ClearNameThroughSelection();
    void KeepUnsavedWork();
    void ReplaceCivilization(const QString& stepText, const CCivilization& civ,
                             const QString& name);
    QUndoStack* m_pHistory = nullptr;
    std::shared_ptr<const CCivilization> m_pShownState; // equal to m_civ between steps
    std::shared_ptr<const CCivilization> m_pSavedState; // when last saved, opened or started
    QString m_strSavedName; // the name field's text when last saved, opened or started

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

    // The game folder (mainwindow_gamefolder.cpp): m_gameFolder looks for it
    // on a worker; Save, Open and the menu ask it, waiting for its answer.
    void ChooseGameFolder(const QString& folder);
    void OnOtherGameFolder();
    void OnShowCivFolder();
    void RefreshSaveToolTip();
    CGameFolder* m_gameFolder = nullptr;
};

} // namespace civ
