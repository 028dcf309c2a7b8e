#pragma once

// The folder the program starts in, which is where Save puts a file when
// the game is not found.

namespace civ {

// On Windows, a start in the program's own folder (a shortcut or a file
// association that names no other) moves to the player's Documents folder,
// where the player looks for files and which the uninstaller leaves alone.
// Elsewhere, and from any other folder, the start stays where it is.
// Needs the application object; true when it moved.
bool LeaveTheProgramFolder();

} // namespace civ
