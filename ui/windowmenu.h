#pragma once

// The window's context menu (right-click, the Menu key, Shift+F10, and
// Alt+Space where the window system has no system menu): the editor's own
// commands in groups, then the window's own entries. Built each time it
// opens, from the window's actions and the views that fill its submenus.

#include <QObject>
#include <QPoint>

class QMenu;

namespace civ {

class CTarnvaleCivilizationEditorDlg;
class CWindowActions;
class CQuickOpenMenu;
class CGameFolder;
class CGameFolderView;

class CWindowMenu : public QObject {
    Q_OBJECT
public:
    CWindowMenu(CTarnvaleCivilizationEditorDlg& window, const CWindowActions& actions,
                CGameFolder& gameFolder, CGameFolderView& gameFolderView);

    void Show(const QPoint& globalPos);
    // At the control being worked in.
    void ShowAtFocus();
    // At the window's corner, as a system menu.
    void ShowAtCorner();

signals:
    void MoveAsked();
    void AboutAsked();

private:
    void AddHistoryEntries(QMenu& menu);
    // The languages, the one in use checked; a choice applies at once and
    // is kept in the settings.
    void AddLanguageMenu(QMenu& menu);

    CTarnvaleCivilizationEditorDlg& m_window;
    const CWindowActions& m_actions;
    CQuickOpenMenu* m_quickOpen; // Open Civilization and Recent Files
    CGameFolderView& m_gameFolder;
};

} // namespace civ
