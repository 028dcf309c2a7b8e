// Save and Open.

#include "civio/civfileio.h"
#include "ui/mainwindow.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

namespace civ {

namespace {

QMessageBox::Icon IconOf(FileMessageKind kind) {
    return kind == FileMessageKind::Reminder ? QMessageBox::NoIcon : QMessageBox::Warning;
}

} // namespace

void CTarnvaleCivilizationEditorDlg::OnSave() {
    WaitForGameFolder();
    m_strCivName = m_editCivName->text();
    const SaveAnswer answer = SaveCivFile(m_civFolderPath, m_strCivName, m_civ.IdsToSave());
    if (answer.saved) {
        MarkSaved();
    }
    ShowMessage(answer.message.text, IconOf(answer.message.kind));
}

void CTarnvaleCivilizationEditorDlg::OnOpen() {
    const QString path = AskOpenPath(CivFolder());
    if (!path.isEmpty()) {
        LoadCivFile(path);
    }
}

void CTarnvaleCivilizationEditorDlg::LoadCivFile(const QString& path) {
    // The whole file is read and checked before the civilization on screen
    // is touched, so a bad file leaves it as it was.
    const OpenAnswer answer = OpenCivFile(path);
    if (!answer.file) {
        ShowMessage(answer.message.text, IconOf(answer.message.kind));
        return;
    }
    ApplyOpenedCivilization(QStringLiteral("Open %1").arg(QFileInfo(answer.file->path).fileName()),
                            answer.file->name, answer.file->ids);
    MarkSaved();
}

QString CTarnvaleCivilizationEditorDlg::AskOpenPath(const QString& folder) {
    QFileDialog dialog(this, QString(), folder, QStringLiteral("Tarnvale Civ Files (*.civ)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("civ"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace civ
