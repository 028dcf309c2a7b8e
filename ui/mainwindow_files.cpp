// Save and Open, and the civilizations folder.

#include "civfile/civfolder.h"
#include "civfile/civformat.h"
#include "civfile/civname.h"
#include "civfile/cp1252.h"
#include "ui/mainwindow.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSaveFile>

namespace civ {

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString ShownPath(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QString CannotSave(const QString& path, const QString& reason) {
    return QStringLiteral("Could not save \"%1\": %2").arg(ShownPath(path), reason);
}

QString CannotOpen(const QString& path, const QString& reason) {
    return QStringLiteral("Could not open \"%1\": %2").arg(ShownPath(path), reason);
}

} // namespace

void CTarnvaleCivilizationEditorDlg::LoadCivFolder() {
    const std::filesystem::path folder = civfile::FindCivFolder(civfile::ProcessEnvironment());
#ifdef _WIN32
    // Qt's own separators inside; messages show the native ones.
    m_strCivFolder = QDir::fromNativeSeparators(QString::fromStdWString(folder.wstring()));
#else
    m_strCivFolder = QFile::decodeName(QByteArray::fromStdString(folder.string()));
#endif
}

void CTarnvaleCivilizationEditorDlg::OnSave() {
    m_strCivName = m_editCivName->text();
    const civfile::NameCheck name = civfile::CheckNameForSaving(m_strCivName.toStdString());
    if (name.problem != civfile::NameProblem::None) {
        // A missing name is a reminder; the others say what cannot be.
        ShowMessage(FromUtf8(name.message), name.problem == civfile::NameProblem::Empty
                                                ? QMessageBox::NoIcon
                                                : QMessageBox::Warning);
        return;
    }
    const QString path = m_strCivFolder + m_strCivName + QStringLiteral(".civ");
    const std::vector<std::int32_t> ids = m_civ.IdsToSave();
    const auto bytes = civfile::EncodeCivFile(name.cp1252, ids);
    if (!bytes) {
        // Not reached with this catalog and the field's 22 characters; the
        // codec refuses what its reader could not take back.
        ShowMessage(CannotSave(path, QStringLiteral("it has more bonuses than a file can hold.")),
                    QMessageBox::Warning);
        return;
    }

    // The old file is replaced only once the new one is complete on disk.
    // Unbuffered, so a short write (a full disk) shows here rather than
    // vanishing inside a flush that reports no error.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        ShowMessage(CannotSave(path, file.errorString()), QMessageBox::Warning);
        return;
    }
    const auto size = qint64(bytes->size());
    const qint64 written = file.write(reinterpret_cast<const char*>(bytes->data()), size);
    if (written != size) {
        const QString reason =
            written < 0 ? file.errorString()
                        : QStringLiteral("only %1 of its %2 bytes could be written; the disk may "
                                         "be full.")
                              .arg(written)
                              .arg(size);
        file.cancelWriting();
        ShowMessage(CannotSave(path, reason), QMessageBox::Warning);
        return;
    }
    if (!file.commit()) {
        ShowMessage(CannotSave(path, file.errorString()), QMessageBox::Warning);
        return;
    }
    ShowMessage(m_strCivName + QStringLiteral(" saved!"), QMessageBox::NoIcon);
}

void CTarnvaleCivilizationEditorDlg::OnOpen() {
    const QString path = AskOpenPath(m_strCivFolder);
    if (!path.isEmpty()) {
        LoadCivFile(path);
    }
}

void CTarnvaleCivilizationEditorDlg::LoadCivFile(const QString& path) {
    // Everything is read and checked before the civilization on screen is
    // touched, so a bad file leaves it as it was.
    const QFileInfo info(path);
    if (!info.exists()) {
        ShowMessage(CannotOpen(path, QStringLiteral("the file does not exist.")),
                    QMessageBox::Warning);
        return;
    }
    if (!info.isFile()) {
        ShowMessage(CannotOpen(path, QStringLiteral("it is not a file.")), QMessageBox::Warning);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessage(CannotOpen(path, file.errorString()), QMessageBox::Warning);
        return;
    }
    // One byte more than the largest file, so a larger one shows as such.
    const QByteArray data = file.read(qint64(civfile::kMaxFileSize) + 1);
    if (file.error() != QFileDevice::NoError) {
        ShowMessage(CannotOpen(path, file.errorString()), QMessageBox::Warning);
        return;
    }
    const civfile::ReadResult read = civfile::DecodeCivFile(
        {reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size())});
    if (!read.content) {
        ShowMessage(QStringLiteral("\"%1\" is not a Civilization file: %2")
                        .arg(ShownPath(path), FromUtf8(civfile::DescribeReadError(read.error))),
                    QMessageBox::Warning);
        return;
    }

    ApplyOpenedCivilization(QStringLiteral("Open %1").arg(QFileInfo(path).fileName()),
                            FromUtf8(civfile::Cp1252ToUtf8(read.content->name)), read.content->ids);
}

void CTarnvaleCivilizationEditorDlg::ApplyOpenedCivilization(const QString& /*stepText*/,
                                                             const QString& name,
                                                             const std::vector<std::int32_t>& ids) {
    ResetCivilization();
    m_civ.ApplyFileIds(ids);
    // The field keeps at most its own length. Set, not typed in, so its undo
    // cannot bring back the previous civilization's name over this one's
    // bonuses. (The reset above also starts the catalog afresh, which the
    // ids' application does again; both are cheap and keep the steps apart.)
    m_editCivName->setText(name);
    ShowPoints();
    OnSelchangeCategory();
    RebuildChosenList();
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
