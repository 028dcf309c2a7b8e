#pragma once

// The context menu's one-click ways to open a civilization: Open
// Civilization (the game's civilizations folder, read off the window's
// thread, each file once) and Recent Files. Each entry opens its file as
// Open does: the same checks, messages and one step.

#include <QObject>

class QMenu;

namespace civ {

class CGameFolder;
class CTarnvaleCivilizationEditorDlg;
struct CivFolderListing;

class CQuickOpenMenu : public QObject {
    Q_OBJECT
public:
    CQuickOpenMenu(CTarnvaleCivilizationEditorDlg& window, CGameFolder& gameFolder);

    // Adds both submenus, filled as they open.
    void AddTo(QMenu& menu);

    // The menu waits this long for the folder's listing before it shows
    // that it is still reading.
    static constexpr unsigned long kListingWaitMs = 50;

private:
    void FillOpenCivilization(QMenu& menu);
    void ShowListing(QMenu& menu, const QString& folder, const CivFolderListing& listing);
    void FillRecentFiles(QMenu& menu);

    CTarnvaleCivilizationEditorDlg& m_window;
    CGameFolder& m_gameFolder;
};

} // namespace civ
