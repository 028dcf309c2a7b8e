#pragma once

#include "catalog/civilization.h"
#include "gamefolder/lookup.h"
#include "ui/civdocument.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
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

struct CivFolderListing;
class CGameFolder;
class CPictureFace;
class CTarnvaleCivilizationEditorDlgAutoProxy;

// The editor's only window: a frameless dialog whose face is one picture,
// with the real controls at the template's positions over it. It is a view of
// a CCivDocument: handlers read the selection from the widgets and ask the
// document (or the file layer), and the document's Changed signal drives
// the one refresh of the widgets (Refresh).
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

    const CCivilization& Civilization() const { return m_pDocument->Civilization(); }
    // The game folder (mainwindow_gamefolder.cpp). Both wait for the lookup
    // where it still runs; CivFolder() is empty when the game was not found.
    const QString& CivFolder();
    const std::vector<gamefolder::GameInstallation>& GameInstallations();

    // The history of the civilization: each change is one step; Save and
    // Open mark the state the files hold.
    QUndoStack& History() const { return m_pDocument->History(); }
    bool HasUnsavedChanges() const { return m_pDocument->HasUnsavedChanges(); }

    // The newest live automation proxy serving this window, or null; linked
    // by the proxies themselves (app/automation). A guarded pointer, so a proxy
    // that goes never leaves it dangling (ui/ knows the proxy by name only).
    const QPointer<CTarnvaleCivilizationEditorDlgAutoProxy>& AutoProxy() const {
        return m_pAutoProxy;
    }
    void SetAutoProxy(QPointer<CTarnvaleCivilizationEditorDlgAutoProxy> proxy) {
        m_pAutoProxy = std::move(proxy);
    }

private:
    QPointer<CTarnvaleCivilizationEditorDlgAutoProxy> m_pAutoProxy;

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
    // The About entry of the native system menu (ui/systemmenu.h).
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

public slots:
    void accept() override;
    void reject() override;

private:
    void CreateControls();
    QPushButton* PlaceButton(QPushButton* button, int id,
                             void (CTarnvaleCivilizationEditorDlg::*handler)());
    // The one refresh: the lists, the points, the category view and the name
    // field as the document has them.
    void Refresh();
    void RebuildChosenList();
    void ShowPoints();
    void ShowName();
    void LoadCivFolder();

    // The window's commands, each defined once with its keys; the keys and
    // the context menu are built from them (mainwindow_actions.cpp).
    void CreateActions();
    void ShowSystemMenu(const QPoint& globalPos);
    void ShowSystemMenuAtFocus();
    // The context menu's groups of the editor's own commands, each ending
    // with a separator when it adds anything.
    void AddHistoryEntries(QMenu& menu);
    void AddClipboardEntries(QMenu& menu);
    void AddGameFolderEntries(QMenu& menu);
    void FillGameFolderMenu(QMenu& sub);

    // Open Civilization and Recent Files (mainwindow_quickopen.cpp).
    void AddQuickOpenEntries(QMenu& menu);
    void FillOpenCivilizationMenu(QMenu& menu);
    void ShowCivFolderListing(QMenu& menu, const QString& folder, const CivFolderListing& listing);
    void FillRecentFilesMenu(QMenu& menu);
    QAction* m_actionUndo = nullptr;
    QAction* m_actionRedo = nullptr;
    QAction* m_actionCopyText = nullptr;
    QAction* m_actionPaste = nullptr;

    // The prices in words: tooltips, screen-reader texts and the value
    // boxes (mainwindow_catalog.cpp).
    void SetUpPriceHelp();

    // Copy, paste and drop (mainwindow_clipboard.cpp).
    void SetUpDrops();
    void ApplyCivilizationData(const QMimeData& data, const QString& nothingFound);

    // The unsaved civilization kept when the window closes, and offered back.
    void KeepUnsavedWork();
    void ReplaceCivilization(const QString& stepText, const CCivilization& civ,
                             const QString& name);

    CCivDocument* m_pDocument = nullptr;

    QComboBox* m_comboCategory = nullptr;
    QListWidget* m_listAvail = nullptr;
    QLineEdit* m_editCivName = nullptr;
    QListWidget* m_listAvailCost = nullptr;
    QListWidget* m_listPoints = nullptr;
    QListWidget* m_listIncrement = nullptr;
    QListWidget* m_listChosen = nullptr;
    CPictureFace* m_staticBackground = nullptr;

    int m_nCategory = 0;  // the drop-down's index, a row of kCategoryLabels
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
