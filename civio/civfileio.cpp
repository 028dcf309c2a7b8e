#include "civio/civfileio.h"

#include "civfile/casevariant.h"
#include "civfile/civformat.h"
#include "civfile/civname.h"
#include "civio/atomicwrite.h"
#include "civio/pathtext.h"
#include "civio/translate.h"

#include <QFileInfo>

namespace civ {

namespace {

FileMessage Warning(QString text) {
    return {FileMessageKind::Warning, std::move(text)};
}

QString CannotSave(const QString& path, const QString& reason) {
    return translate("civ::CivFileIo", "Could not save \"%1\": %2").arg(ShownPath(path), reason);
}

// `shown`: the file's path as ShownPath shows it.
QString CannotOpen(const QString& shown, const QString& reason) {
    return translate("civ::CivFileIo", "Could not open \"%1\": %2").arg(shown, reason);
}

QString NotACivFile(const QString& shown, civfile::ReadError error) {
    return translate("civ::CivFileIo", "\"%1\" is not a Civilization file: %2")
        .arg(shown, ReadErrorText(error));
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

// A file Open could not read, as its message names it.
struct UnreadFile {
    QString shown;         // the file, as ShownPath shows it
    QString missingFolder; // its folder, shown, where that does not exist
    bool isFolder = false;
};

UnreadFile Unread(const QString& path) {
    const QFileInfo folder(QFileInfo(path).absolutePath());
    return {ShownPath(path), folder.exists() ? QString() : ShownPath(folder.absoluteFilePath()),
            QFileInfo(path).isDir()};
}

UnreadFile Unread(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(path, error).parent_path();
    return {ShownPath(path), std::filesystem::exists(folder, error) ? QString() : ShownPath(folder),
            std::filesystem::is_directory(path, error)};
}

// Why a read failed, as Open says it.
QString WhyOpenFailed(const UnreadFile& file, const CivReadProblem& problem) {
    switch (problem.status) {
    case civfile::FileReadStatus::NotFound:
        return CannotOpen(file.shown,
                          file.missingFolder.isEmpty()
                              ? translate("civ::CivFileIo", "the file does not exist.")
                              : translate("civ::CivFileIo", "the folder \"%1\" does not exist.")
                                    .arg(file.missingFolder));
    case civfile::FileReadStatus::NotRegular:
        return CannotOpen(file.shown,
                          file.isFolder ? translate("civ::CivFileIo", "it is a folder, not a file.")
                                        : translate("civ::CivFileIo", "it is not a regular file."));
    case civfile::FileReadStatus::TooLarge:
        return NotACivFile(file.shown, civfile::ReadError::TooLarge);
    case civfile::FileReadStatus::Ok:
        return NotACivFile(file.shown, problem.decodeError);
    case civfile::FileReadStatus::Failed:
        break;
    }
    return CannotOpen(file.shown, AsSentence(QString::fromStdString(problem.reason)));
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
                 NameProblemText(check)}};
    }
    const QString fileName = name + QStringLiteral(".civ");
    if (!civFolder.empty() && !IsText(civFolder)) {
        // Qt cannot name such a folder, so nothing could be written there.
        return {false,
                {},
                Warning(translate("civ::CivFileIo",
                                  "Could not save \"%1\": the name of the game's "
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
                Warning(CannotSave(path, translate("civ::CivFileIo",
                                                   "it has more bonuses than a file can "
                                                   "hold.")))};
    }
    // " saved!" only once the new file has replaced the old one.
    const WriteOutcome written = WriteFileAtomically(path, *bytes);
    if (!written.ok) {
        return {false, path, Warning(CannotSave(path, written.reason))};
    }
    QString saved = translate("civ::CivFileIo", "%1 saved!").arg(name);
    if (civFolder.empty()) {
        // The current directory is one the player may not know of.
        saved +=
            translate("civ::CivFileIo", "\n\nThe game's folder is not known, so the file is in "
                                        "the folder the editor started in:\n%1")
                .arg(ShownPath(path));
    }
    return {true, path, {FileMessageKind::Reminder, saved}};
}

OpenAnswer OpenCivFile(const QString& asked) {
    if (LostBytes(asked)) {
        return {std::nullopt,
                Warning(CannotOpen(ShownPath(asked),
                                   translate("civ::CivFileIo", "its name is not valid text in the "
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
        return {std::nullopt, Warning(WhyOpenFailed(Unread(path), read.problem))};
    }
    OpenedCivFile opened{std::move(*read.content), ToFsPath(path)};
    return {std::move(opened), {}};
}

OpenAnswer OpenCivFile(const std::filesystem::path& path) {
    if (IsText(path)) {
        return OpenCivFile(FromFsPath(path));
    }
    // Qt's text would name another file (its bytes became U+FFFD): this
    // one is read by its own bytes, and no case variant is looked for (the
    // game names its files in text).
    CivRead read = ReadCivFile(path);
    if (!read.content) {
        return {std::nullopt, Warning(WhyOpenFailed(Unread(path), read.problem))};
    }
    OpenedCivFile opened{std::move(*read.content), path};
    return {std::move(opened), {}};
}

} // namespace civ
