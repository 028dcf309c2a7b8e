// Save and Open.

#include "civio/civfileio.h"
#include "civio/pathtext.h"
#include "civio/recovery.h"
#include "ui/gamefolder.h"
#include "ui/mainwindow.h"
#include "ui/recentfiles.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace civ {

namespace {

QMessageBox::Icon IconOf(FileMessageKind kind) {
    return kind == FileMessageKind::Reminder ? QMessageBox::NoIcon : QMessageBox::Warning;
}

} // namespace

void CTarnvaleCivilizationEditorDlg::OnSave() {
    const QString& name = m_pDocument->Name();
    // The file goes where the tooltip says: into the folder in use once it
    // is certain. Until then, after a moment's wait, nothing is written.
    m_gameFolder->WaitBrieflyForTheAnswer();
    const auto& folder = m_gameFolder->Answer().civFolder;
    if (!folder && !name.isEmpty()) {
        ShowMessage(tr("%1 was not saved: the game's civilizations folder, where "
                       "%1.civ goes, is still being looked for. Save again in a "
                       "moment.")
                        .arg(name),
                    QMessageBox::Information);
        return;
    }
    const SaveAnswer answer =
        SaveCivFile(folder.value_or(std::filesystem::path()), name, Civilization().IdsToSave());
    if (answer.saved) {
        m_pDocument->MarkSaved();
        recentfiles::Note(ToFsPath(answer.path));
    }
    ShowMessage(answer.message.text, IconOf(answer.message.kind));
}

void CTarnvaleCivilizationEditorDlg::OnOpen() {
    // Where the search is still on, the dialog starts where files are saved
    // so far; the player may go anywhere from there.
    m_gameFolder->WaitBrieflyForTheAnswer();
    const auto& folder = m_gameFolder->Answer().civFolder;
    const QString path = AskOpenPath(folder ? FromFsPath(*folder) : QString());
    if (!path.isEmpty()) {
        LoadCivFile(path);
    }
}

void CTarnvaleCivilizationEditorDlg::LoadCivFile(const QString& path) {
    LoadCivFile(ToFsPath(path));
}

void CTarnvaleCivilizationEditorDlg::LoadCivFile(const std::filesystem::path& path) {
    // The whole file is read and checked before the civilization on screen
    // is touched, so a bad file leaves it as it was.
    const OpenAnswer answer = OpenCivFile(path);
    if (!answer.file) {
        ShowMessage(answer.message.text, IconOf(answer.message.kind));
        return;
    }
    OpenCivContent(answer.file->path, *answer.file);
}

void CTarnvaleCivilizationEditorDlg::OpenCivContent(const std::filesystem::path& path,
                                                    const CivContent& content) {
    ReplaceCivilization(tr("Open %1").arg(ShownName(path.filename())), content.civ, content.name);
    m_pDocument->MarkSaved();
    recentfiles::Note(path);
}

QString CTarnvaleCivilizationEditorDlg::AskOpenPath(const QString& folder) {
    // Qt's own word for it, from Qt's translations of its dialogs (so named
    // here that it is not one of ours to translate).
    static const char* const qtDialogs = "QFileDialog";
    QFileDialog dialog(this, QCoreApplication::translate(qtDialogs, "Open"), folder,
                       tr("Tarnvale Civ Files (*.civ)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("civ"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

// The civilization on screen when the window closes unsaved is kept for the
// next start, whose context menu offers it back.
void CTarnvaleCivilizationEditorDlg::KeepUnsavedWork() {
    if (!HasUnsavedChanges() || RecoveryFilePath().isEmpty()) {
        return; // the last recovery file stays; without a home there is none
    }
    const QString failure = WriteRecoveryFile(m_pDocument->Name(), Civilization());
    if (!failure.isEmpty()) {
        // The window is going; a message box now would stand over nothing.
        qWarning("Could not keep the unsaved civilization in %s: %s",
                 qUtf8Printable(ShownText(RecoveryFilePath())), qUtf8Printable(failure));
    }
}

} // namespace civ
