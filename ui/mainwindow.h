#pragma once

#include "catalog/civilization.h"
#include "ui/civdocument.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

class QUrl;
class QUndoStack;
class QMimeData;

namespace civ {

class CCatalogView;
class CChosenView;
class CGameFolder;
class CGameFolderView;
class CNameView;
class CPictureFace;
class CPointsView;
class CTarnvaleCivilizationEditorDlgAutoProxy;
class CWindowActions;
class CWindowMenu;
struct CivContent;

// The editor's only window: a frameless dialog whose face is one picture,
// with the real controls at the template's positions over it. It composes
// small views of a CCivDocument (the catalog, the chosen list, the points,
// the name, the game folder, the context menu), each showing the document
// again on its Changed; the handlers here read the selection from the views
// and ask the document or the file layer. It keeps the closing rules.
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
    bool MayClose();

    // Opens a .civ file as if chosen in the open dialog.
    void LoadCivFile(const QString& path);
    // The same by the file's own bytes (Recent Files), which Qt's text may
    // not hold.
    void LoadCivFile(const std::filesystem::path& path);
    // The same for a file read already (the Open Civilization menu's).
    void OpenCivContent(const std::filesystem::path& path, const CivContent& content);
    // Replaces the civilization with the one given, as one step named
    // `stepText` ("Open Rome.civ", "Paste", "Restore Unsaved Rome").
    void ReplaceCivilization(const QString& stepText, const CCivilization& civ,
                             const QString& name) {
        m_pDocument->Replace(stepText, civ, name);
    }
    // The same from the ids a file lists (applied in catalog order, each once).
    void ApplyOpenedCivilization(const QString& stepText, const QString& name,
                                 const std::vector<std::int32_t>& ids);

    const CCivilization& Civilization() const { return m_pDocument->Civilization(); }
    // Waits for the lookup's whole answer (it keeps to its own budget), then
    // names the civilizations folder in use; empty when the game was not found.
    QString WaitForCivFolder();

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

public slots:
    void accept() override;
    void reject() override;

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
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A new language: every view shows its texts again.
    void changeEvent(QEvent* event) override;
    // A .civ file or a civilization's text dropped onto the window.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The About entry of the native system menu (ui/systemmenu.h).
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void CreateControlsAndViews();
    void StartGameFolderSearch();
    void ApplyCivilizationData(const QMimeData& data, const QString& nothingFound);
    // The game folder's commands (mainwindow_gamefolder.cpp).
    void ChooseGameFolder(const QString& folder);
    void OnOtherGameFolder();
    void OnShowCivFolder();
    // The unsaved civilization kept when the window closes, and offered back.
    void KeepUnsavedWork();

    QPointer<CTarnvaleCivilizationEditorDlgAutoProxy> m_pAutoProxy;
    CCivDocument* m_pDocument = nullptr;
    CGameFolder* m_gameFolder = nullptr;
    CPictureFace* m_staticBackground = nullptr;
    CPointsView* m_pointsView = nullptr;
    CCatalogView* m_catalogView = nullptr;
    CChosenView* m_chosenView = nullptr;
    CNameView* m_nameView = nullptr;
    CGameFolderView* m_gameFolderView = nullptr;
    CWindowActions* m_actions = nullptr;
    CWindowMenu* m_menu = nullptr;
};

} // namespace civ
