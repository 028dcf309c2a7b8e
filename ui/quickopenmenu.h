#pragma once

// The context menu's one-click ways to open a civilization: Open
// Civilization (the game's civilizations folder, read off the window's
// thread, each file once) and Recent Files. Each entry opens its file as
// Open does: the same checks, messages and one step.

#include <QObject>
#include <QString>
#include <vector>

class QAction;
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
    // An entry of Recent Files: the file's name and its folder, shortened
    // in the middle to the width the menu may take.
    struct RecentEntry {
        QAction* action;
        QString name;
        QString folder;
    };
    // About as wide as the window's menu, in characters, where it is not known.
    static constexpr int kRecentChars = 40;
    static void FitRecentEntries(QMenu& menu, const std::vector<RecentEntry>& entries);

    CTarnvaleCivilizationEditorDlg& m_window;
    CGameFolder& m_gameFolder;
};

} // namespace civ
