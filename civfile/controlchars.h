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

} // namespace civ::civfile
