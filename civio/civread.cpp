#include "civio/civread.h"

#include "civfile/cp1252.h"
#include "civio/pathtext.h"

#include <QCoreApplication>

namespace civ {

CivRead ReadCivBytes(std::span<const std::uint8_t> bytes) {
    const civfile::ReadResult decoded = civfile::DecodeCivFile(bytes);
    if (!decoded.content) {
        return {std::nullopt, {civfile::FileReadStatus::Ok, {}, decoded.error}};
    }
    CivRead read{CivContent{QString::fromStdString(civfile::Cp1252ToUtf8(decoded.content->name)),
                            decoded.content->ids, CCivilization()},
                 {}};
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
    return ReadCivBytes(
        {reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()});
}

QString ReadErrorText(civfile::ReadError error) {
    // The file format's own reasons, word for word, in the player's language.
    const int maxFileSize = int(civfile::kMaxFileSize);
    switch (error) {
    case civfile::ReadError::None:
        break;
    case civfile::ReadError::TooLarge:
        return QCoreApplication::translate(
            "civ::CivRead", "it is larger than any Civilization file can be (%n bytes at most).",
            nullptr, maxFileSize);
    case civfile::ReadError::NoNameLength:
        return QCoreApplication::translate("civ::CivRead",
                                           "it is too short to hold the length of a name.");
    case civfile::ReadError::NameCut:
        return QCoreApplication::translate("civ::CivRead", "it ends within the name.");
    case civfile::ReadError::NoCount:
        return QCoreApplication::translate("civ::CivRead", "it ends before the number of bonuses.");
    case civfile::ReadError::IdsCut:
        return QCoreApplication::translate("civ::CivRead", "it ends within the list of bonuses.");
    }
    return QCoreApplication::translate("civ::CivRead", "it cannot be read.");
}

QString NotACivFileReason(civfile::ReadError error) {
    return QCoreApplication::translate("civ::CivRead", "not a Civilization file: %1")
        .arg(ReadErrorText(error));
}

QString ProblemAsSentence(const CivReadProblem& problem) {
    switch (problem.status) {
    case civfile::FileReadStatus::Ok:
        return problem.decodeError == civfile::ReadError::None
                   ? QString()
                   : QCoreApplication::translate("civ::CivRead",
                                                 "It is not a Civilization file: %1")
                         .arg(ReadErrorText(problem.decodeError));
    case civfile::FileReadStatus::NotFound:
        return QCoreApplication::translate("civ::CivRead", "The file does not exist.");
    case civfile::FileReadStatus::NotRegular:
        return QCoreApplication::translate("civ::CivRead", "It is not a regular file.");
    case civfile::FileReadStatus::TooLarge:
        return QCoreApplication::translate("civ::CivRead", "It is not a Civilization file: %1")
            .arg(ReadErrorText(civfile::ReadError::TooLarge));
    case civfile::FileReadStatus::Failed:
        break;
    }
    return AsSentence(QString::fromStdString(problem.reason));
}

QString ProblemForScripts(const CivReadProblem& problem) {
    if (problem.status == civfile::FileReadStatus::Ok) {
        return NotACivFileReason(problem.decodeError);
    }
    return QString::fromStdString(problem.reason);
}

} // namespace civ
