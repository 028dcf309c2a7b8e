#pragma once

// A civilization on the clipboard or in a drag: the text form for people and
// the .civ bytes for programs, and the way back from whichever is there.

#include "civtext/civtext.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QMimeData;

namespace civ {

// The type the desktop integration registers for .civ files.
inline const QString kCivMimeType = QStringLiteral("application/x-tarnvale-civ");

// The text form and, where the name has a Windows-1252 form, the file's bytes.
std::unique_ptr<QMimeData> CivMimeData(const QString& name, const std::vector<std::int32_t>& ids);

struct CivFromData {
    bool recognised = false; // false: nothing named a civilization
    QString name;
    std::vector<std::int32_t> ids;
    std::vector<civtext::TextLine> unrecognised; // lines of a text that matched nothing
};

// The file's bytes when they decode (they say exactly what was copied), else
// the text read as a civilization.
CivFromData ReadCivData(const QMimeData& data);

// The one local file the data names (a drop, a file copied in a file
// manager), or an empty string.
QString CivDataFile(const QMimeData& data);

} // namespace civ
