#include "civio/civfileio.h"

#include "civfile/casevariant.h"
#include "civfile/civformat.h"
#include "civfile/civname.h"
#include "civio/atomicwrite.h"
#include "civio/pathtext.h"

#include <QFileInfo>

namespace civ {

namespace {

FileMessage Warning(QString text) {
    return {FileMessageKind::Warning, std::move(text)};
}

QString CannotSave(const QString& path, const QString& reason) {
    return QStringLiteral("Could not save \"%1\": %2").arg(ShownPath(path), reason);
}

QString CannotOpen(const QString& path, const QString& reason) {
    return QStringLiteral("Could not open \"%1\": %2").arg(ShownPath(path), reason);
}

QString NotACivFile(const QString& path, civfile::ReadError error) {
    return QStringLiteral("\"%1\" is ").arg(ShownPath(path)) + NotACivFileReason(error);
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

// Why a read failed, as Open says it.
QString WhyOpenFailed(const QString& path, const CivReadProblem& problem) {
    switch (problem.status) {
    case civfile::FileReadStatus::NotFound: {
        const QFileInfo folder(QFileInfo(path).absolutePath());
        return CannotOpen(path, folder.exists()
                                    ? QStringLiteral("the file does not exist.")
                                    : QStringLiteral("the folder \"%1\" does not exist.")
                                          .arg(ShownPath(folder.absoluteFilePath())));
    }
    case civfile::FileReadStatus::NotRegular:
        return CannotOpen(path, QFileInfo(path).isDir()
                                    ? QStringLiteral("it is a folder, not a file.")
                                    : QStringLiteral("it is not a regular file."));
    case civfile::FileReadStatus::TooLarge:
        return NotACivFile(path, civfile::ReadError::TooLarge);
    case civfile::FileReadStatus::Ok:
        return NotACivFile(path, problem.decodeError);
    case civfile::FileReadStatus::Failed:
        break;
    }
    return CannotOpen(path, AsSentence(QString::fromStdString(problem.reason)));
}

} // namespace

SaveAnswer SaveCivFile(const std::filesystem::path& civFolder, const QString& name,
                       const std::vector<std::int32_t>& ids) {
    const civfile::NameCheck check = civfile::CheckNameForSaving(name.toStdString());
    if (check.problem != civfile::NameProblem::None) {
        // A missing name is a reminder; the others say what cannot be.
        return {false,
                {},
                {check.problem == civfile::NameProblem::Empty ? FileMessageKind::Reminder
                                                              : FileMessageKind::Warning,
                 QString::fromStdString(check.message)}};
    }
    const QString fileName = name + QStringLiteral(".civ");
    if (!civFolder.empty() && !IsText(civFolder)) {
        // Qt cannot name such a folder, so nothing could be written there.
        return {false,
                {},
                Warning(QStringLiteral("Could not save \"%1\": the name of the game's "
                                       "civilizations folder is not valid text in the system's "
                                       "encoding. Choose the game folder from the window's menu.")
                            .arg(fileName))};
    }
    const QString path = AsTheGameSeesIt(FromFsPath(civFolder) + fileName);
    const auto bytes = civfile::EncodeCivFile(check.cp1252, ids);
    if (!bytes) {
        // Not reached with this catalog and the field's 22 characters; the
        // codec refuses what its reader could not take back.
        return {false, path,
                Warning(CannotSave(path, QStringLiteral("it has more bonuses than a file can "
                                                        "hold.")))};
    }
    // " saved!" only once the new file has replaced the old one.
    const WriteOutcome written = WriteFileAtomically(path, *bytes);
    if (!written.ok) {
        return {false, path, Warning(CannotSave(path, written.reason))};
    }
    return {true, path, {FileMessageKind::Reminder, name + QStringLiteral(" saved!")}};
}

OpenAnswer OpenCivFile(const QString& asked) {
    if (LostBytes(asked)) {
        return {std::nullopt,
                Warning(CannotOpen(asked, QStringLiteral("its name is not valid text in the "
                                                         "system's encoding.")))};
    }
    QString path = asked;
    CivRead read = ReadCivFile(ToFsPath(path));
    if (read.problem.status == civfile::FileReadStatus::NotFound) {
        if (const QString same = AsTheGameSeesIt(path); same != path) {
            path = same;
            read = ReadCivFile(ToFsPath(path));
        }
    }
    if (!read.content) {
        return {std::nullopt, Warning(WhyOpenFailed(path, read.problem))};
    }
    OpenedCivFile opened{std::move(*read.content), path};
    return {std::move(opened), {}};
}

} // namespace civ
