#pragma once

#include <QIcon>
#include <QString>

namespace civ {

// The caption of every message box and the window's text, whatever the
// executable is called.
inline QString AppTitle() {
    return QStringLiteral("Tarnvale Civilization Editor");
}

// The program's icon, in the sizes it ships.
QIcon AppIcon();

} // namespace civ
