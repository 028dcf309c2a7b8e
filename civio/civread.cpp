/*
 * Turns .civ bytes into a civilization, and failures into words for the player or a script.
 * Reading a file ends in the same decoder as bytes from elsewhere, so both give one kind of
 * result: content, or a problem. A problem keeps the stage that failed: a status other than Ok
 * means the bytes were not obtained, while Ok with a decode error means they were obtained but
 * rejected. The wording functions branch on that status first and look at the decode error only
 * under Ok.
 */
#include "civio/civread.h"

#include "civfile/cp1252.h"
#include "civio/pathtext.h"
#include "civio/translate.h"

namespace civ {

CivRead ReadCivBytes(std::span<const std::uint8_t> bytes) {
    const civfile::ReadResult decoded = civfile::DecodeCivFile(bytes);
    if (!decoded.content) {
        // Ok is deliberate even for a failure: the bytes were there, and the fault is in
        // decoded.error.
        return {std::nullopt, {civfile::FileReadStatus::Ok, {}, decoded.error}};
    }
    CivRead read{CivContent{QString::fromStdString(civfile::Cp1252ToUtf8(decoded.content->name)),
                            decoded.content->ids, CCivilization()},
                 {}};
    // Applied to the civilization already inside the result; `decoded` is const, so the list kept
    // in `ids` stays as the file gave it.
    read.content->civ.ApplyFileIds(decoded.content->ids);
    return read;
}

CivRead ReadCivFile(const std::filesystem::path& path) {
    // One open, of a regular file only, read from the descriptor it checked:
    // a FIFO swapped in cannot block, and the reason is the system's own.
    const civfile::FileRead file = civfile::ReadRegularFile(path, civfile::kMaxFileSize);
    if (file.status != civfile::FileReadStatus::Ok) {
        return {std::nullopt, {file.status, file.reason, civfile::ReadError::None}};
    }
    // The span only borrows file.bytes, which lives until this call returns; the name and ids in
    // the result are copies.
    return ReadCivBytes(
        {reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()});
}

// Each text starts in lower case because callers put it after a colon, as in "not a Civilization
// file: it ends within the name."
QString ReadErrorText(civfile::ReadError error) {
    switch (error) {
    case civfile::ReadError::None:
        // Leaves the switch for the general text at the end, as does a value outside the
        // enumeration. Without a default label, a compiler can warn when a new error has no words
        // here.
        break;
    case civfile::ReadError::TooLarge: {
        const int largest = civfile::kMaxFileSize; // lupdate takes a plain name for the count
        return translate("civ::CivRead",
                         "it is larger than any Civilization file can be (%n bytes at most).",
                         nullptr, largest);
    }
    case civfile::ReadError::NoNameLength:
        return translate("civ::CivRead", "it is too short to hold the length of a name.");
    case civfile::ReadError::NameCut:
        return translate("civ::CivRead", "it ends within the name.");
    case civfile::ReadError::NoCount:
        return translate("civ::CivRead", "it ends before the number of bonuses.");
    case civfile::ReadError::IdsCut:
        return translate("civ::CivRead", "it ends within the list of bonuses.");
    }
    return translate("civ::CivRead", "it cannot be read.");
}

// Translates only reasons whose wording is fixed; the rest come back exactly as given, with no
// period added and empty if `reason` is empty.
QString FileReadReason(civfile::FileReadStatus status, const std::string& reason,
                       std::size_t maxSize) {
    switch (status) {
    case civfile::FileReadStatus::NotRegular:
        // NotRegular covers folders and other non-files alike, so the reason text is what tells
        // them apart. It must equal the reader's constant exactly, or the untranslated reason is
        // returned.
        if (reason == civfile::kFolderReason) {
            return translate("civ::CivRead", "It is a folder, not a file.");
        }
        if (reason == civfile::kNotRegularReason) {
            return translate("civ::CivRead", "It is not a regular file.");
        }
        break;
    case civfile::FileReadStatus::TooLarge: {
        // The plural count is an int, so maxSize has to fit in one.
        const int limit = int(maxSize);
        return translate("civ::CivRead", "It is larger than %n bytes.", nullptr, limit);
    }
    case civfile::FileReadStatus::Ok:
    case civfile::FileReadStatus::NotFound:
    case civfile::FileReadStatus::Failed:
        break;
    }
    return QString::fromStdString(reason);
}

QString NameProblemText(const civfile::NameCheck& check) {
    const QString detail = QString::fromStdString(check.detail);
    switch (check.problem) {
    case civfile::NameProblem::None:
        return {};
    case civfile::NameProblem::Empty:
        return translate("civ::CivRead", "You must enter a Civilization name!");
    case civfile::NameProblem::NotInCodePage:
        return translate("civ::CivRead", "The character \"%1\" cannot be stored in a Civilization "
                                         "file. Please choose a name without it.")
            .arg(detail);
    case civfile::NameProblem::ControlCharacter:
        return translate("civ::CivRead", "A Civilization name cannot contain control characters.");
    case civfile::NameProblem::Separator:
    case civfile::NameProblem::ForbiddenCharacter:
        return translate("civ::CivRead", "A Civilization name cannot contain the character \"%1\".")
            .arg(detail);
    case civfile::NameProblem::DotName:
        return translate("civ::CivRead", "\"%1\" cannot be used as a Civilization name.")
            .arg(detail);
    case civfile::NameProblem::ReservedDeviceName:
        return translate("civ::CivRead", "\"%1\" cannot be used as a Civilization name: Windows "
                                         "reserves it for a device.")
            .arg(detail);
    }
    // Reached only by a problem with no case above; the check's own message then stands in,
    // untranslated.
    return QString::fromStdString(check.message);
}

QString NotACivFileReason(civfile::ReadError error) {
    return translate("civ::CivRead", "not a Civilization file: %1").arg(ReadErrorText(error));
}

// Gives an empty string when there is no problem at all, which is Ok with no decode error.
QString ProblemAsSentence(const CivReadProblem& problem) {
    switch (problem.status) {
    case civfile::FileReadStatus::Ok:
        return problem.decodeError == civfile::ReadError::None
                   ? QString()
                   : translate("civ::CivRead", "It is not a Civilization file: %1")
                         .arg(ReadErrorText(problem.decodeError));
    case civfile::FileReadStatus::NotFound:
        return translate("civ::CivRead", "The file does not exist.");
    case civfile::FileReadStatus::NotRegular:
        return translate("civ::CivRead", "It is not a regular file.");
    // A file over the read cap never reaches the decoder, so the decoder's TooLarge text is
    // borrowed to explain it in the format's terms.
    case civfile::FileReadStatus::TooLarge:
        return translate("civ::CivRead", "It is not a Civilization file: %1")
            .arg(ReadErrorText(civfile::ReadError::TooLarge));
    case civfile::FileReadStatus::Failed:
        break;
    }
    // AsSentence adds a missing period and turns an empty reason into "Unknown error."
    return AsSentence(QString::fromStdString(problem.reason));
}

// Call this only for a read that failed: a default problem (Ok, no decode error) would come out as
// "not a Civilization file: it cannot be read." Unlike ProblemAsSentence, it passes on the
// reader's own reason for a missing file.
QString ProblemForScripts(const CivReadProblem& problem) {
    if (problem.status == civfile::FileReadStatus::Ok) {
        return NotACivFileReason(problem.decodeError);
    }
    return FileReadReason(problem.status, problem.reason, civfile::kMaxFileSize);
}

} // namespace civ
