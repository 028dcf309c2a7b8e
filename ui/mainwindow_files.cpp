// Save and Open, and the civilizations folder.

#include "ui/mainwindow.h"

#include <QFileDialog>

namespace civ {

void CTarnvaleCivilizationEditorDlg::LoadCivFolder() {}

void CTarnvaleCivilizationEditorDlg::OnSave() {}

void CTarnvaleCivilizationEditorDlg::OnOpen() {}

void CTarnvaleCivilizationEditorDlg::LoadCivFile(const QString&) {}

QString CTarnvaleCivilizationEditorDlg::AskOpenPath(const QString& folder) {
    return QFileDialog::getOpenFileName(this, QString(), folder,
                                        QStringLiteral("Tarnvale Civ Files (*.civ)"));
}

} // namespace civ
