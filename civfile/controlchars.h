#pragma once

// Control characters made visible, for text that goes where they would act:
// a terminal (which takes ESC, BEL, BS and the C1 controls as commands), a
// message box, a menu. A name read from a .civ file may hold any of them.

#include <string>
#include <string_view>

namespace civ::civfile {

// `utf8` with each C0 control and DEL as its Unicode control picture
// (U+2400-U+241F, U+2421: ESC shows as U+241B) and each C1
// control (U+0080-U+009F) as "<U+0090>". None of these pictures is in
// Windows-1252, and no saved name holds '<', so in a name each can only
// stand for the control. Everything else, invalid UTF-8 included, is kept.
std::string ShowControls(std::string_view utf8);

} // namespace civ::civfile
