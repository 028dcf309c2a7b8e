#pragma once

// The one reader of civilizations: a .civ file on disk or its bytes from the
// clipboard or a drop, answered whole or not at all, with the reason in a
// form every caller words from (the window's message, a menu entry's
// tooltip, a script's "file: reason" line). Nothing else decodes .civ bytes
// or reads a file for the window (scripts/check-layers.sh holds it so).

#include "catalog/civilization.h"
#include "civfile/civformat.h"
#include "civfile/civname.h"
#include "civfile/safefile.h"

#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace civ {

// What a civilization file holds, as Open shows it.
struct CivContent {
    QString name;                  // the file's Windows-1252 name, as text
    std::vector<std::int32_t> ids; // as the bytes list them
    CCivilization civ;             // the ids applied in catalog order, each once
};

// Why a read gave nothing: the file could not be read (`status` and the
// system's `reason`), or its bytes are no civilization (`decodeError`).
struct CivReadProblem {
    civfile::FileReadStatus status = civfile::FileReadStatus::Ok;
    std::string reason;
    civfile::ReadError decodeError = civfile::ReadError::None;
};

struct CivRead {
    std::optional<CivContent> content; // the whole content, or nothing
    CivReadProblem problem;            // why not, when there is no content
};

// Reads the regular file at `path` (never more than a .civ file can be).
CivRead ReadCivFile(const std::filesystem::path& path);
// Decodes bytes that claim to be a .civ file.
CivRead ReadCivBytes(std::span<const std::uint8_t> bytes);

// The problem in the words of a greyed menu entry: "It is not a regular
// file." and the like.
QString ProblemAsSentence(const CivReadProblem& problem);
// The problem after "file: " in a script's error line.
QString ProblemForScripts(const CivReadProblem& problem);
// "not a Civilization file" and the decoder's reason, as both say it.
QString NotACivFileReason(civfile::ReadError error);
// The words of the core's reasons in the player's language, where they are
// fixed words (the system's own reasons stay as the system gave them):
// the decoder's ("it ends within the name."),
QString ReadErrorText(civfile::ReadError error);
// civfile::ReadRegularFile's, for a read capped at `maxSize` bytes,
QString FileReadReason(civfile::FileReadStatus status, const std::string& reason,
                       std::size_t maxSize);
// and why a name cannot be saved.
QString NameProblemText(const civfile::NameCheck& check);

} // namespace civ
