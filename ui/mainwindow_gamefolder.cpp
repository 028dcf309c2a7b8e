// The game folder's commands: the search, the player's choice of another
// folder, and the civilizations folder in the file manager. What was found
// is shown by CGameFolderView.

#include "civio/pathtext.h"
#include "ui/gamefolder.h"
#include "ui/gamefolderview.h"
#include "ui/mainwindow.h"
#include "widgets/pictureface.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace civ {

void CTarnvaleCivilizationEditorDlg::StartGameFolderSearch() {
    if (isVisible()) {
        m_gameFolder->Search();
    } else {
        // The picture covers the whole window, so its first paint is the
        // window's first frame.
        m_gameFolder->SearchAfterFirstFrame(m_staticBackground);
    }
}

QString CTarnvaleCivilizationEditorDlg::WaitForCivFolder() {
    m_gameFolder->WaitForTheAnswer();
    return FromFsPath(m_gameFolder->Answer().civFolder.value_or(std::filesystem::path()));
}

void CTarnvaleCivilizationEditorDlg::OnOtherGameFolder() {
    m_gameFolder->WaitForTheAnswer();
    const auto& installations = m_gameFolder->Answer().installations;
    const QString start =
        installations.empty() ? QDir::homePath() : FromFsPath(installations.front().gameFolder);
    const QString chosen = AskGameFolder(start);
    if (!chosen.isEmpty()) {
        ChooseGameFolder(chosen);
    }
}

void CTarnvaleCivilizationEditorDlg::ChooseGameFolder(const QString& folder) {
    const CGameFolder::Choice choice = m_gameFolder->Choose(folder);
    if (const QString problem = ChoiceProblem(choice, folder); !problem.isEmpty()) {
        ShowMessage(problem, QMessageBox::Warning);
    }
    if (choice.outcome == CGameFolder::ChoiceOutcome::NotText ||
        choice.outcome == CGameFolder::ChoiceOutcome::Missing) {
        return; // not taken
    }
    // At once: the menu's check, the tooltip and the next Save follow it.
    StartGameFolderSearch();
    m_gameFolder->WaitForTheAnswer();
    if (choice.tarnvaleDirWins) {
        ShowMessage(tr("TARNVALE_DIR names the game folder, so that folder stays in "
                       "use. Your choice is remembered for when it is not set."),
                    QMessageBox::Information);
    }
}

void CTarnvaleCivilizationEditorDlg::OnShowCivFolder() {
    const QString civFolder = WaitForCivFolder();
    if (!QFileInfo(civFolder).isDir()) {
        ShowMessage(
            tr("Could not show \"%1\": the folder does not exist.").arg(ShownPath(civFolder)),
            QMessageBox::Warning);
        return;
    }
    if (!OpenInFileManager(QUrl::fromLocalFile(civFolder))) {
        ShowMessage(
            tr("Could not show \"%1\": no file manager could open it.").arg(ShownPath(civFolder)),
            QMessageBox::Warning);
    }
}

QString CTarnvaleCivilizationEditorDlg::AskGameFolder(const QString& start) {
    return QFileDialog::getExistingDirectory(this, tr("Game Folder"), start);
}

bool CTarnvaleCivilizationEditorDlg::OpenInFileManager(const QUrl& folder) {
    return QDesktopServices::openUrl(folder);
}

} // namespace civ
