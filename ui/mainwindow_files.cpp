// Save and Open.

#include "civfile/casevariant.h"
#include "civfile/civformat.h"
#include "civfile/civname.h"
#include "civfile/cp1252.h"
#include "civfile/safefile.h"
#include "ui/gamefolder.h"
#include "ui/mainwindow.h"
#include "ui/pathtext.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSaveFile>

namespace civ {

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString CannotSave(const QString& path, const QString& reason) {
    return QStringLiteral("Could not save \"%1\": %2").arg(ShownPath(path), reason);
}

QString CannotOpen(const QString& path, const QString& reason) {
    return QStringLiteral("Could not open \"%1\": %2").arg(ShownPath(path), reason);
}

QString NotACivFile(const QString& path, civfile::ReadError error) {
    return QStringLiteral("\"%1\" is not a Civilization file: %2")
        .arg(ShownPath(path), FromUtf8(civfile::DescribeReadError(error)));
}

QString NotText() {
    return QStringLiteral("its name is not valid text in the system's encoding.");
}

// Why the file cannot be written, in the player's terms where Qt's words
// would mislead or repeat the path.
QString WhySaveFailed(const QString& path, const QFileDevice& file) {
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists()) {
        return QStringLiteral("the folder \"%1\" does not exist.")
            .arg(ShownPath(folder.absoluteFilePath()));
    }
    if (info.exists() && !info.isDir() && !info.isWritable()) {
        return QStringLiteral("the existing file is not writable.");
    }
    return AsSentence(file.errorString());
}

// The file the game would take for `path`: itself, or on a file system that
// tells letter case apart the one whose name differs only in case.
QString AsTheGameSeesIt(const QString& path) {
    const std::filesystem::path fsPath = ToFsPath(path);
    const std::u8string name = fsPath.filename().u8string();
    const auto variant = civfile::FindCaseVariant(
        fsPath.parent_path(),
        std::string_view(reinterpret_cast<const char*>(name.data()), name.size()));
    return variant ? FromFsPath(*variant) : path;
}

} // namespace

void CTarnvaleCivilizationEditorDlg::OnSave() {
    const QString civFolder = CivFolder();
    m_strCivName = m_editCivName->text();
    const civfile::NameCheck name = civfile::CheckNameForSaving(m_strCivName.toStdString());
    if (name.problem != civfile::NameProblem::None) {
        // A missing name is a reminder; the others say what cannot be.
        ShowMessage(FromUtf8(name.message), name.problem == civfile::NameProblem::Empty
                                                ? QMessageBox::NoIcon
                                                : QMessageBox::Warning);
        return;
    }
    const QString fileName = m_strCivName + QStringLiteral(".civ");
    if (const std::filesystem::path& folder = m_gameFolder->CivFolderPath();
        !folder.empty() && !IsText(folder)) {
        // Qt cannot name such a folder, so nothing could be written there.
        ShowMessage(QStringLiteral("Could not save \"%1\": the name of the game's civilizations "
                                   "folder is not valid text in the system's encoding. Choose "
                                   "the game folder from the window's menu.")
                        .arg(fileName),
                    QMessageBox::Warning);
        return;
    }
    const QString path = AsTheGameSeesIt(civFolder + fileName);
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
        ShowMessage(CannotSave(path, WhySaveFailed(path, file)), QMessageBox::Warning);
        return;
    }
    const auto size = qint64(bytes->size());
    const qint64 written = file.write(reinterpret_cast<const char*>(bytes->data()), size);
    if (written != size) {
        const QString reason =
            written < 0 ? AsSentence(file.errorString())
                        : QStringLiteral("only %1 of its %2 bytes could be written; the disk may "
                                         "be full.")
                              .arg(written)
                              .arg(size);
        file.cancelWriting();
        ShowMessage(CannotSave(path, reason), QMessageBox::Warning);
        return;
    }
    if (!file.commit()) {
        ShowMessage(CannotSave(path, WhySaveFailed(path, file)), QMessageBox::Warning);
        return;
    }
    MarkSaved();
    ShowMessage(m_strCivName + QStringLiteral(" saved!"), QMessageBox::NoIcon);
}

void CTarnvaleCivilizationEditorDlg::OnOpen() {
    const QString path = AskOpenPath(CivFolder());
    if (!path.isEmpty()) {
        LoadCivFile(path);
    }
}

void CTarnvaleCivilizationEditorDlg::LoadCivFile(const QString& asked) {
    // Everything is read and checked before the civilization on screen is
    // touched, so a bad file leaves it as it was.
    if (LostBytes(asked)) {
        ShowMessage(CannotOpen(asked, NotText()), QMessageBox::Warning);
        return;
    }
    QString path = asked;
    // One open, of a regular file only, read from the descriptor it checked:
    // a FIFO swapped in cannot block, and the reason is the system's own.
    civfile::FileRead read = civfile::ReadRegularFile(ToFsPath(path), civfile::kMaxFileSize);
    if (read.status == civfile::FileReadStatus::NotFound) {
        if (const QString same = AsTheGameSeesIt(path); same != path) {
            path = same;
            read = civfile::ReadRegularFile(ToFsPath(path), civfile::kMaxFileSize);
        }
    }
    switch (read.status) {
    case civfile::FileReadStatus::Ok:
        break;
    case civfile::FileReadStatus::NotFound: {
        const QFileInfo folder(QFileInfo(path).absolutePath());
        ShowMessage(CannotOpen(path, folder.exists()
                                         ? QStringLiteral("the file does not exist.")
                                         : QStringLiteral("the folder \"%1\" does not exist.")
                                               .arg(ShownPath(folder.absoluteFilePath()))),
                    QMessageBox::Warning);
        return;
    }
    case civfile::FileReadStatus::NotRegular:
        ShowMessage(CannotOpen(path, QFileInfo(path).isDir()
                                         ? QStringLiteral("it is a folder, not a file.")
                                         : QStringLiteral("it is not a regular file.")),
                    QMessageBox::Warning);
        return;
    case civfile::FileReadStatus::TooLarge:
        ShowMessage(NotACivFile(path, civfile::ReadError::TooLarge), QMessageBox::Warning);
        return;
    case civfile::FileReadStatus::Failed:
        ShowMessage(CannotOpen(path, AsSentence(FromUtf8(read.reason))), QMessageBox::Warning);
        return;
    }
    const civfile::ReadResult content = civfile::DecodeCivFile(
        {reinterpret_cast<const std::uint8_t*>(read.bytes.data()), read.bytes.size()});
    if (!content.content) {
        ShowMessage(NotACivFile(path, content.error), QMessageBox::Warning);
        return;
    }

    ApplyOpenedCivilization(QStringLiteral("Open %1").arg(QFileInfo(path).fileName()),
                            FromUtf8(civfile::Cp1252ToUtf8(content.content->name)),
                            content.content->ids);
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
