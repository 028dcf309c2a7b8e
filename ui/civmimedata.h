#pragma once

// A civilization on the clipboard or in a drag: the text form for people and
// the .civ bytes for programs, and the way back from whichever is there.

#include "catalog/civilization.h"
#include "civtext/civtext.h"

#include <QString>
#include <cstddef>
#include <memory>
#include <vector>

class QDropEvent;
class QMimeData;

namespace civ {

// The type the desktop integration registers for .civ files.
inline const QString kCivMimeType = QStringLiteral("application/x-tarnvale-civ");

// The text form, its name line in `language` (Qt's code: "de", "pt_BR"),
// and, where the name has a Windows-1252 form, the file's bytes: both what a
// file of the civilization would hold.
std::unique_ptr<QMimeData> CivMimeData(const QString& name, const CCivilization& civ,
                                       const QString& language);

struct CivFromData {
    bool recognised = false; // false: nothing named a civilization
    bool tooLarge = false;   // a text beyond civtext::kMaxTextSize, not read
    QString name;
    CCivilization civ;                           // as Open would show it
    std::vector<civtext::TextLine> unrecognised; // the first lines that matched nothing
    std::size_t unrecognisedCount = 0;           // all of them
};

// The file's bytes when they decode (they say exactly what was copied), else
// the text read as a civilization, keeping at most `keepLines` of the lines
// that match nothing.
CivFromData ReadCivData(const QMimeData& data, std::size_t keepLines);

// The one local file the data names (a drop, a file copied in a file
// manager), or an empty string.
QString CivDataFile(const QMimeData& data);

// Of the lines a pasted text has that match nothing, the message lists
// this many.
inline constexpr std::size_t kListedUnrecognisedLines = 10;
// "3 lines were not recognised: "a", "b", "c"", each line shortened.
QString NotRecognisedText(const std::vector<civtext::TextLine>& lines, std::size_t all);

// Whether the data can be a civilization: one local file, the .civ bytes or
// a text (never several files, nor a web address).
bool CanTakeCivData(const QMimeData* data);
// Takes a drag or drop of such data as a copy, never a move: the source
// keeps what was dragged. False, and the event ignored, otherwise.
bool AcceptAsCopy(QDropEvent* event);
// What of a drop's data a civilization is read from, kept past the drop.
std::shared_ptr<QMimeData> CopyOfCivData(const QMimeData& data);

} // namespace civ
