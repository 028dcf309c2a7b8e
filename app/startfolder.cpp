// A start stays in the folder it was given: from a terminal, that is the
// player's choice, and desktop launchers start in the home.
#include "app/startfolder.h"

namespace civ {

bool LeaveTheProgramFolder() {
    return false;
}

} // namespace civ
