#pragma once

#include <QByteArrayView>
#include <QString>

namespace civ {

struct WriteOutcome {
    bool ok = false;
    // When not ok: why, in the player's terms, as a sentence (a missing
    // folder named, a read-only file said once, Qt's reason otherwise).
    QString reason;
    // When not ok: Qt's own words as they came, for the command line,
    // which reports the system's reasons unchanged.
    QString qtReason;
};

// Replaces `path` with `bytes` whole, or leaves what was there: a temporary
// file beside it, renamed over it only once every byte is written. The
// folder must exist.
WriteOutcome WriteFileAtomically(const QString& path, QByteArrayView bytes);

} // namespace civ
