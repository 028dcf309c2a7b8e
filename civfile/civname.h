#pragma once

// Which names can be saved. The name becomes a file name, and the game reads
// these files on Windows, so a name that Windows cannot hold as a file name
// is refused on every platform, as is one that the file's code page cannot
// hold.

#include <string>
#include <string_view>

namespace civ::civfile {

// The longest name the editor takes (its name field's length), in characters.
constexpr int kMaxNameLength = 22;

enum class NameProblem {
    None,
    Empty,
    NotInCodePage,      // a character Windows-1252 cannot hold, or not UTF-8 at all
    ControlCharacter,   // U+0000-U+001F, U+007F, U+0080-U+009F
    Separator,          // "/" or "\"
    ForbiddenCharacter, // one of : * ? " < > |
    DotName,            // "." or ".."
    ReservedDeviceName, // CON, PRN, AUX, NUL, COM0-9, LPT0-9, ..., also with an extension
};

struct NameCheck {
    NameProblem problem = NameProblem::None;
    std::string cp1252;  // the name as the file stores it, when accepted
    std::string message; // why it is refused, when it is
    std::string detail;  // the character (NotInCodePage, Separator, ForbiddenCharacter) or
                         // the name (DotName, ReservedDeviceName) the message names
};

// `utf8` is the name as typed; the file will be called `<name>.civ`.
NameCheck CheckNameForSaving(std::string_view utf8);

} // namespace civ::civfile
