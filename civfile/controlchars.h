#pragma once

// Control characters made visible, for text that goes where they would act:
// a terminal (which takes ESC, BEL, BS and the C1 controls as commands), a
// message box, a menu. A name read from a .civ file may hold any of them.

#include <string>
#include <string_view>

namespace civ::civfile {

// `utf8` with each control character (C0, DEL and C1) as its code point in
// text: ESC shows as "<U+001B>". Plain ASCII, so every font shows it, and no
// saved name holds '<', so in a name it can only stand for the control.
// Everything else, invalid UTF-8 included, is kept.
std::string ShowControls(std::string_view utf8);

// A file name's bytes, as a menu or message shows them: its controls as
// ShowControls shows them, and each byte that is no part of UTF-8 (a name
// written in Latin-1 on a UTF-8 system) as the code point it has in
// Latin-1, by the same rule: "N\xFF.civ" shows as "N<U+00FF>.civ". The
// result is valid UTF-8, so no decoder turns two names into one.
std::string ShowNameBytes(std::string_view bytes);

} // namespace civ::civfile
