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

// Whose file is written.
enum class FileOwner {
    // A file the player names (a .civ): a link to a regular file is the
    // player's own and is written through; anything else that is not a
    // regular file (a FIFO, a device, a socket, a folder) is refused.
    Player,
    // One of the program's own files (the activation file, the recovery
    // file, what --install-desktop-entry writes): created fresh, so
    // whatever stands in its place, a link included, is replaced by the
    // file itself and never written through. A folder in its place is left
    // alone.
    Program,
};

// Replaces `path` with `bytes` whole, or leaves what was there: a temporary
// file beside it, renamed over it only once every byte is written. The
// folder must exist.
WriteOutcome WriteFileAtomically(const QString& path, QByteArrayView bytes,
                                 FileOwner owner = FileOwner::Player);

// Whether the program's own file at `path` already holds exactly `bytes`, so
// that writing it again can be skipped. A link in its place never does: the
// file is ours, not the target's. Read through the regular-file reader, so a
// FIFO in its place cannot block.
bool ProgramFileHolds(const QString& path, QByteArrayView bytes);

} // namespace civ
