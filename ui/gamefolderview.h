#pragma once

// The game folder as the window shows it: the Save face's tooltip (where
// the file goes) and the Game Folder submenu (the installations found, the
// player's own choice, the civilizations folder in the file manager). Both
// show what CGameFolder answers, as it answers.

#include "ui/gamefolder.h"

#include <QObject>
#include <QString>

class QLineEdit;
class QMenu;
class QPushButton;

namespace civ {

struct GameFolderAnswer;

class CGameFolderView : public QObject {
    Q_OBJECT
public:
    CGameFolderView(CGameFolder& gameFolder, QPushButton* save, QLineEdit* name);

    // The Game Folder submenu, filled in again while open as answers come.
    void AddMenuTo(QMenu& menu);
    void ShowSaveToolTip();
    void Retranslate() { ShowSaveToolTip(); }

signals:
    void FolderChosen(const QString& folder);
    void OtherFolderAsked();
    void ShowFolderAsked();

private:
    void FillMenu(QMenu& sub, const GameFolderAnswer& answer);

    CGameFolder& m_gameFolder;
    QPushButton* m_save;
    QLineEdit* m_name;
};

// What went wrong with the player's choice of `folder`, for a warning; empty
// when it was taken and remembered.
QString ChoiceProblem(const CGameFolder::Choice& choice, const QString& folder);

// A folder for the player's eyes: the system's separators, no trailing one.
QString ShownFolder(const QString& folder);

} // namespace civ
