#pragma once

// File names as Windows compares them. The game runs where names ignore
// letter case, so to it "Rome.civ" and "ROME.civ", or "Users" and "users",
// are one name; on a file system that tells them apart the editor finds them
// as the game would.

#include <string_view>

namespace civ::civfile {

// Whether two file names (UTF-8) are one name where letter case is ignored,
// as Windows compares them, for every letter a civilization name can hold
// (ASCII and the Windows-1252 letters). Bytes that are no UTF-8 compare
// exactly.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

} // namespace civ::civfile
